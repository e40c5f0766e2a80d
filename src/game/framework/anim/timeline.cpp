/*
 * Plays timelines: a controller turns its timer into a proportion for each entry and passes it to
 * that entry's event, which shapes it in GetEval and applies it in UpdateTransition. Initialise
 * comes before playing, as it settles the length, sorts the entries and puts the events at their
 * starting values. UpdateTime or UpdateProportion then moves the timer. An event can wrap another
 * controller, so timelines nest.
 */
#include "game/framework/anim/timeline.h"

#include <algorithm>
#include <cmath>

#include "game/framework/core/console_out.h"

namespace Tessarine {

float LerpClamped(float zFrom, float zTo, float zFactor) {
    return zFrom + (zTo - zFrom) * std::clamp(zFactor, 0.0f, 1.0f);
}

void UIAnimationEvent::UpdateEvent(float zProportion) {
    if (IsComplete) {
        ConsoleOut::LogError("Trying to update completed animation event");
        return;
    }
    // Completion follows the plain proportion and not the curve's value, so a curve that rises
    // above 1 midway does not end the event early.
    IsComplete = zProportion >= 1.0f;
    UpdateTransition(GetEval(zProportion));
}

void UIAnimationEvent::Initialise() {
    // Has to be cleared first, or UpdateEvent would refuse the starting value of an event that has
    // already run.
    IsComplete = false;
    UpdateEvent(0.0f);
}

UIAnimationEventControllerAsEvent& UIAnimationEventControllerAsEvent::Create(
    UIAnimationController& zParentController, UIAnimationController& zControllerAsEvent) {
    platform::Node& parent = zParentController.GetNode();
    // The event gets a new node of its own, so AnimationEventData::Destroy removes that node and
    // leaves the wrapped controller's alone.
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

// Entries of 0.5 + 0.25 and 0.2 + 0.3 seconds end at 0.75, which wins over a set length of 0.6 but
// not over 1. An empty timeline still lasts MIN_DURATION.
float UIAnimationController::GetAdjustedDuration() {
    float end = MIN_DURATION;
    for (AnimationEventData& entry : m_eventsData) {
        if (entry.m_duration < MIN_DURATION) entry.m_duration = MIN_DURATION;
        end = std::max(end, entry.m_delay + entry.m_duration);
    }
    return std::max(m_duration, end);
}

// Entries equal in both delay and duration may end up in either order, since std::sort is not
// stable.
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

// Tells whether an entry is due an update. With delay 0.5 and duration 0.25, a timer of 0.4 gives
// false and 0.625 gives 0.5; 0.9 gives 1.6, passed on once until the event is complete. The
// duration must be above 0, which Initialise ensures.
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
    // Goes by index and reads the size each time, so an event that changes the list does not leave
    // a stale iterator.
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

// The timer is not clamped here and may run past the end, which is what IsComplete tests for.
void UIAnimationController::UpdateTime(float zDt) {
    m_timer += zDt;
    UpdateEvents();
}

void UIAnimationController::AddDelay(float zDelay) {
    for (AnimationEventData& entry : m_eventsData) entry.AddDelay(zDelay);
    m_duration += zDelay;
}

// Neither sorts nor raises a short duration; the next Initialise does both.
void UIAnimationController::AddEvent(UIAnimationEvent& zEvent, float zDelay, float zDuration) {
    m_eventsData.push_back({platform::Ref<UIAnimationEvent>(zEvent), zDelay, zDuration});
}

void UIAnimationController::AddAnimation(UIAnimationController& zAnimation, float zDelay, float zDuration) {
    AddEvent(UIAnimationEventControllerAsEvent::Create(*this, zAnimation), zDelay, zDuration);
}

// Destroys the events' nodes before dropping the references to them. The length and timer are
// kept.
void UIAnimationController::Clear() {
    for (AnimationEventData& entry : m_eventsData) entry.Destroy();
    m_eventsData.clear();
}

}  // namespace Tessarine
