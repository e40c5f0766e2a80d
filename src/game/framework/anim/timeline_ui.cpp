/*
 * Applies progress values to interface elements and transforms: alpha, colour, layout size,
 * position, scale, rotation and active state. UpdateTransition receives an already eased value and
 * writes the matching state straight to the target, so a call does not build on the previous one.
 * Targets are looked up again on each call, and a missing one makes the call do nothing. The kinds
 * that override Initialise prepare start values there, so it has to run before their first update.
 */
#include "game/framework/anim/timeline.h"

#include <algorithm>
#include <cmath>

// The kinds that act on interface elements and transforms; apart, so that a timeline's own logic needs no more.
namespace Tessarine {

float UIAnimationEventCurved::GetEval(float zProportion) { return m_animationCurve.Evaluate(zProportion); }

namespace {
// The factor is held to 0..1, so a curve that overshoots cannot push a slide past its ends: from x
// 10 to x 30, a factor of 1.5 still gives 30.
platform::Vec2 LerpClamped2(platform::Vec2 zFrom, platform::Vec2 zTo, float zFactor) {
    return zFrom + (zTo - zFrom) * std::clamp(zFactor, 0.0f, 1.0f);
}
}  // namespace

void UIAnimationEventCanvasGroupFade::UpdateTransition(float zEval) {
    if (platform::ui::CanvasGroup* group = CanvasGroup()) group->SetAlpha(LerpClamped(fromAlpha, toAlpha, zEval));
}

void UIAnimationEventImageAlpha::UpdateTransition(float zEval) {
    platform::ui::Graphic* image = m_image.Get();
    if (!image) return;
    // The current colour is read back first so that only alpha changes and a tint set elsewhere
    // survives.
    platform::Color colour = image->GetColor();
    colour.a = LerpClamped(m_startAlpha, m_endAlpha, zEval);
    image->SetColor(colour);
}

void UIAnimationEventStyledTextColour::UpdateTransition(float zEval) {
    platform::ui::Text* label = m_styledTextLabel.Get();
    if (!label) return;
    label->SetColor(
        {LerpClamped(m_startColour.r, m_endColour.r, zEval), LerpClamped(m_startColour.g, m_endColour.g, zEval),
         LerpClamped(m_startColour.b, m_endColour.b, zEval), LerpClamped(m_startColour.a, m_endColour.a, zEval)});
}

void UIAnimationEventLayoutElementSize::UpdateTransition(float zEval) {
    platform::ui::LayoutElement* element = m_layoutElement.Get();
    if (!element) return;
    element->preferredWidth = LerpClamped(m_startSize.x, m_endSize.x, zEval);
    element->preferredHeight = LerpClamped(m_startSize.y, m_endSize.y, zEval);
}

void UIAnimationEventTransformSlide::UpdateTransition(float zEval) {
    if (platform::Node* target = TargetTransform()) {
        platform::ui::RectOf(*target).SetAnchoredPosition(LerpClamped2(fromPos, toPos, zEval));
    }
}

void UIAnimationEventTransformSlideToTarget::Initialise() {
    UIAnimationEvent::Initialise();
    // Slides start from the anchored origin, whatever was stored here before.
    fromPosition = {0.0f, 0.0f};
}

void UIAnimationEventTransformSlideToTarget::UpdateTransition(float zEval) {
    platform::Node* target = TargetTransform();
    platform::Node* destination = toTransform.Get();
    if (!target || !destination) return;
    platform::ui::RectTransform& moving = platform::ui::RectOf(*target);
    // The two rects may have different parents, so the destination's origin goes through screen
    // space into the moving rect's parent space. This is redone on each update, which lets the
    // slide follow a destination that moves.
    const platform::Vec2 screenPoint = platform::ui::RectOf(*destination).LocalToScreen({0.0f, 0.0f});
    platform::Vec2 local{0.0f};
    if (platform::ui::RectTransform* parent = moving.ParentRect()) parent->ScreenToLocal(screenPoint, local);
    moving.SetAnchoredPosition(LerpClamped2(fromPosition, local, zEval));
}

void UIAnimationEventTransformScale::UpdateTransition(float zEval) {
    platform::Node* target = TargetTransform();
    if (!target) return;
    // A clamped blend alone would stop at toScale, so an overshooting value enlarges the end
    // instead: with toScale 2 and zEval 1.1 the end becomes 2.2.
    const platform::Vec3 end = zEval > 1.0f ? toScale * zEval : toScale;
    target->SetLocalScale({LerpClamped(fromScale.x, end.x, zEval), LerpClamped(fromScale.y, end.y, zEval), 0.0f});
}

void UIAnimationEventTransformRotate::UpdateTransition(float zEval) {
    platform::Node* target = TargetTransform();
    if (!target) return;
    // The angles are blended per axis in degrees, not as quaternions, so a turn from 0 to 360
    // passes through 180 halfway instead of standing still.
    const platform::Vec3 degrees{LerpClamped(m_startRot.x, m_endRot.x, zEval),
                                 LerpClamped(m_startRot.y, m_endRot.y, zEval),
                                 LerpClamped(m_startRot.z, m_endRot.z, zEval)};
    target->SetLocalRotation(platform::Quat(glm::radians(degrees)));
}

void UIAnimationEventTransformRotateRepeat::Initialise() {
    // At least one cycle, set before the division below, which a count of zero would break.
    m_repeatCount = std::max(1, m_repeatCount);
    m_cycleEvalDuration = 1.0f / static_cast<float>(m_repeatCount);
    UIAnimationEventTransformRotate::Initialise();
}

float UIAnimationEventTransformRotateRepeat::GetEval(float zProportion) {
    // The remainder restarts at each cycle and is not stretched back to 0..1: with 4 repeats the
    // cycle is 0.25, so a proportion of 0.6 reads the curve at 0.1.
    return m_animationCurve.Evaluate(std::fmod(zProportion, m_cycleEvalDuration));
}

void UIAnimationEventObjectEnable::Initialise() {
    UIAnimationEvent::Initialise();
    // Starts in the opposite state, so that reaching the end is a visible switch.
    if (platform::Node* target = TargetTransform()) target->SetActive(!turnOn);
}

void UIAnimationEventObjectEnable::UpdateTransition(float zEval) {
    // There is no halfway state: the switch happens at 1, and a value that drops below 1 again
    // undoes it.
    if (platform::Node* target = TargetTransform()) target->SetActive(zEval >= 1.0f ? turnOn : !turnOn);
}

}  // namespace Tessarine
