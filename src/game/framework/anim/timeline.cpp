#include "game/framework/anim/timeline.h"

#include <algorithm>
#include <cmath>

#include "game/framework/core/console_out.h"

namespace Tessarine {

float AnimationCurve::Evaluate(float zTime) const {
    if (keys.empty()) return zTime;
    if (zTime <= keys.front().time) return keys.front().value;
    if (zTime >= keys.back().time) return keys.back().value;
    size_t next = 1;
    while (keys[next].time < zTime) ++next;
    const Key& a = keys[next - 1];
    const Key& b = keys[next];
    const float span = b.time - a.time;
    if (span <= 0.0f) return b.value;
    const float t = (zTime - a.time) / span;
    const float t2 = t * t;
    const float t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * a.value + (t3 - 2 * t2 + t) * span * a.outTangent + (-2 * t3 + 3 * t2) * b.value +
           (t3 - t2) * span * b.inTangent;
}

float LerpClamped(float zFrom, float zTo, float zFactor) {
    return zFrom + (zTo - zFrom) * std::clamp(zFactor, 0.0f, 1.0f);
}

void UIAnimationEvent::UpdateEvent(float zProportion) {
    if (IsComplete) {
        ConsoleOut::LogError("Trying to update completed animation event");
        return;
    }
    IsComplete = zProportion >= 1.0f;
    UpdateTransition(GetEval(zProportion));
}

void UIAnimationEvent::Initialise() {
    IsComplete = false;
    UpdateEvent(0.0f);
}

void UIAnimationEventTransformScale::UpdateTransition(float zEval) {
    platform::Node* target = TargetTransform();
    if (!target) return;
    const platform::Vec3 end = zEval > 1.0f ? toScale * zEval : toScale;
    target->SetLocalScale({LerpClamped(fromScale.x, end.x, zEval), LerpClamped(fromScale.y, end.y, zEval), 0.0f});
}

void UIAnimationEventTransformRotate::UpdateTransition(float zEval) {
    platform::Node* target = TargetTransform();
    if (!target) return;
    const platform::Vec3 degrees{LerpClamped(m_startRot.x, m_endRot.x, zEval),
                                 LerpClamped(m_startRot.y, m_endRot.y, zEval),
                                 LerpClamped(m_startRot.z, m_endRot.z, zEval)};
    target->SetLocalRotation(platform::Quat(glm::radians(degrees)));
}

void UIAnimationEventTransformRotateRepeat::Initialise() {
    m_repeatCount = std::max(1, m_repeatCount);
    m_cycleEvalDuration = 1.0f / static_cast<float>(m_repeatCount);
    UIAnimationEventTransformRotate::Initialise();
}

float UIAnimationEventTransformRotateRepeat::GetEval(float zProportion) {
    return m_animationCurve.Evaluate(std::fmod(zProportion, m_cycleEvalDuration));
}

void UIAnimationEventObjectEnable::Initialise() {
    UIAnimationEvent::Initialise();
    if (platform::Node* target = TargetTransform()) target->SetActive(!turnOn);
}

void UIAnimationEventObjectEnable::UpdateTransition(float zEval) {
    if (platform::Node* target = TargetTransform()) target->SetActive(zEval >= 1.0f ? turnOn : !turnOn);
}

UIAnimationEventControllerAsEvent& UIAnimationEventControllerAsEvent::Create(
    UIAnimationController& zParentController, UIAnimationController& zControllerAsEvent) {
    platform::Node& parent = zParentController.GetNode();
    platform::Node& holder = parent.AddChild(parent.Name() + "AsEvent");
    auto& event = holder.Add<UIAnimationEventControllerAsEvent>();
    event.m_targetController = zControllerAsEvent;
    return event;
}

void UIAnimationEventControllerAsEvent::Initialise() {
    IsComplete = false;
    if (UIAnimationController* target = m_targetController.Get()) {
        target->UpdateProportion(0.0f);
        target->Initialise();
    }
}

void UIAnimationEventControllerAsEvent::UpdateTransition(float zEval) {
    if (UIAnimationController* target = m_targetController.Get()) target->UpdateProportion(zEval);
}

void AnimationEventData::Destroy() {
    if (UIAnimationEvent* event = m_event.Get()) event->GetNode().Destroy();
}

float UIAnimationController::GetAdjustedDuration() {
    float end = MIN_DURATION;
    for (AnimationEventData& entry : m_eventsData) {
        if (entry.m_duration < MIN_DURATION) entry.m_duration = MIN_DURATION;
        end = std::max(end, entry.m_delay + entry.m_duration);
    }
    return std::max(m_duration, end);
}

void UIAnimationController::SortEvents() {
    std::sort(m_eventsData.begin(), m_eventsData.end(), [](const AnimationEventData& zA, const AnimationEventData& zB) {
        return zA.m_delay != zB.m_delay ? zA.m_delay < zB.m_delay : zA.m_duration < zB.m_duration;
    });
}

void UIAnimationController::Initialise() {
    m_duration = GetAdjustedDuration();
    SortEvents();
    // Last to first, so that of two entries on one property the earliest one's starting value stands.
    for (auto entry = m_eventsData.rbegin(); entry != m_eventsData.rend(); ++entry) {
        if (UIAnimationEvent* event = entry->Event()) event->Initialise();
    }
    m_timer = 0.0f;
}

bool UIAnimationController::GetProportionForEventData(float zTimer, const AnimationEventData& zEvData,
                                                      float& oProportion) {
    const float elapsed = zTimer - zEvData.m_delay;
    if (elapsed < 0.0f) return false;
    oProportion = elapsed / zEvData.m_duration;
    // The quotient can fall a hair short of 1 at the entry's very end; the end is reached all the same.
    if (zTimer >= zEvData.m_delay + zEvData.m_duration) oProportion = std::max(oProportion, 1.0f);
    if (oProportion < 1.0f) return true;
    const UIAnimationEvent* event = zEvData.Event();
    return event && !event->IsComplete;
}

void UIAnimationController::UpdateEvents() {
    for (size_t i = 0; i < m_eventsData.size(); ++i) {
        float proportion = 0.0f;
        if (!GetProportionForEventData(m_timer, m_eventsData[i], proportion)) continue;
        if (UIAnimationEvent* event = m_eventsData[i].Event()) event->UpdateEvent(proportion);
    }
}

void UIAnimationController::UpdateProportion(float zProportion) {
    m_timer = m_duration * std::clamp(zProportion, 0.0f, 1.0f);
    UpdateEvents();
}

void UIAnimationController::UpdateTime(float zDt) {
    m_timer += zDt;
    UpdateEvents();
}

void UIAnimationController::AddDelay(float zDelay) {
    for (AnimationEventData& entry : m_eventsData) entry.AddDelay(zDelay);
    m_duration += zDelay;
}

void UIAnimationController::AddEvent(UIAnimationEvent& zEvent, float zDelay, float zDuration) {
    m_eventsData.push_back({platform::Ref<UIAnimationEvent>(zEvent), zDelay, zDuration});
}

void UIAnimationController::AddAnimation(UIAnimationController& zAnimation, float zDelay, float zDuration) {
    AddEvent(UIAnimationEventControllerAsEvent::Create(*this, zAnimation), zDelay, zDuration);
}

void UIAnimationController::Clear() {
    for (AnimationEventData& entry : m_eventsData) entry.Destroy();
    m_eventsData.clear();
}

}  // namespace Tessarine
