// Timelines of timed interface animations: each entry changes one property of one object over its own span.
#pragma once

#include <string>
#include <vector>

#include "game/framework/screen_types.h"
#include "platform/anim/curve.h"
#include "platform/core/maths.h"
#include "platform/scene/component.h"
#include "platform/scene/node.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout.h"
#include "platform/ui/text.h"

namespace Tessarine {

// Linear interpolation whose factor is clamped to 0..1.
float LerpClamped(float zFrom, float zTo, float zFactor);

// One kind of change to one object. Complete from its first update at a proportion of 1 or more.
class UIAnimationEvent : public platform::Component {
public:
    bool IsComplete = false;

    virtual void UpdateEvent(float zProportion);
    virtual float GetEval(float zProportion) { return zProportion; }
    virtual void Initialise();
    virtual void UpdateTransition(float zEval) = 0;
};

class UIAnimationEventCurved : public UIAnimationEvent {
public:
    platform::anim::Curve m_animationCurve = platform::anim::Curve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float GetEval(float zProportion) override;
};

class UIAnimationEventCanvasGroup : public UIAnimationEventCurved {
public:
    platform::Ref<platform::ui::CanvasGroup> m_canvasGroup;
    platform::ui::CanvasGroup* CanvasGroup() const { return m_canvasGroup.Get(); }
};

class UIAnimationEventCanvasGroupFade final : public UIAnimationEventCanvasGroup {
public:
    float fromAlpha = 0.0f;
    float toAlpha = 1.0f;
    void UpdateTransition(float zEval) override;
};

// Keeps the image's red, green and blue.
class UIAnimationEventImageAlpha final : public UIAnimationEventCurved {
public:
    platform::Ref<platform::ui::Graphic> m_image;
    float m_startAlpha = 0.0f;
    float m_endAlpha = 1.0f;
    void UpdateTransition(float zEval) override;
};

class UIAnimationEventStyledTextColour final : public UIAnimationEventCurved {
public:
    platform::Ref<platform::ui::Text> m_styledTextLabel;
    platform::Color m_startColour{1.0f};
    platform::Color m_endColour{1.0f};
    void UpdateTransition(float zEval) override;
};

// Preferred width and height, in canvas units.
class UIAnimationEventLayoutElementSize final : public UIAnimationEventCurved {
public:
    platform::Ref<platform::ui::LayoutElement> m_layoutElement;
    platform::Vec2 m_startSize{0.0f};
    platform::Vec2 m_endSize{0.0f};
    void UpdateTransition(float zEval) override;
};

// Acts on a node's transform.
class UIAnimationEventTransform : public UIAnimationEventCurved {
public:
    platform::Ref<platform::Node> m_targetObject;
    platform::Node* TargetTransform() const { return m_targetObject.Get(); }
};

// Anchored position, in canvas units.
class UIAnimationEventTransformSlide final : public UIAnimationEventTransform {
public:
    platform::Vec2 fromPos{0.0f};
    platform::Vec2 toPos{0.0f};
    void UpdateTransition(float zEval) override;
};

// Towards wherever another node is now: the destination is taken again on every update, so it follows a mover.
class UIAnimationEventTransformSlideToTarget final : public UIAnimationEventTransform {
public:
    platform::Vec2 fromPosition{0.0f};
    platform::Ref<platform::Node> toTransform;
    void SetToTransform(platform::Node* zTransform) { toTransform = zTransform; }
    void Initialise() override;
    void UpdateTransition(float zEval) override;
};

// Local scale; a curve that rises above 1 enlarges beyond the end scale in proportion, and z is always 0.
class UIAnimationEventTransformScale final : public UIAnimationEventTransform {
public:
    platform::Vec3 fromScale{1.0f};
    platform::Vec3 toScale{1.0f};
    void UpdateTransition(float zEval) override;
};

// Local rotation by Euler angles in degrees.
class UIAnimationEventTransformRotate : public UIAnimationEventTransform {
public:
    platform::Vec3 m_startRot{0.0f};
    platform::Vec3 m_endRot{0.0f};
    const platform::Vec3& StartRot() const { return m_startRot; }
    const platform::Vec3& EndRot() const { return m_endRot; }
    void UpdateTransition(float zEval) override;
};

// Plays the first 1/n of its curve n times.
class UIAnimationEventTransformRotateRepeat final : public UIAnimationEventTransformRotate {
public:
    int m_repeatCount = 1;
    float m_cycleEvalDuration = 1.0f;
    void Initialise() override;
    float GetEval(float zProportion) override;
};

// Switches the target to `turnOn` when the curve reaches 1, and to the opposite before.
class UIAnimationEventObjectEnable final : public UIAnimationEventTransform {
public:
    bool turnOn = true;
    void Initialise() override;
    void UpdateTransition(float zEval) override;
};

class UIAnimationController;

// Drives another timeline by the plain proportion.
class UIAnimationEventControllerAsEvent final : public UIAnimationEvent {
public:
    platform::Ref<UIAnimationController> m_targetController;
    static UIAnimationEventControllerAsEvent& Create(UIAnimationController& zParentController,
                                                     UIAnimationController& zControllerAsEvent);
    void Initialise() override;
    void UpdateTransition(float zEval) override;
};

struct AnimationEventData {
    platform::Ref<UIAnimationEvent> m_event;
    float m_delay = 0.0f;     // seconds from the timeline's start
    float m_duration = 0.0f;  // seconds

    UIAnimationEvent* Event() const { return m_event.Get(); }
    float Delay() const { return m_delay; }
    float Duration() const { return m_duration; }
    void AddDelay(float zDelay) { m_delay += zDelay; }
    void AdjustDuration(float zDuration) { m_duration = zDuration; }
    void Destroy();
};

class UIAnimationController final : public platform::Component {
public:
    static constexpr float MIN_DURATION = 0.016666668f;  // one frame at 60 a second: the shortest span and timeline

    explicit UIAnimationController(eAnimationType zType = eAnimationType::None, float zDuration = 0.0f)
        : m_animationType(zType), m_duration(zDuration) {}

    eAnimationType AnimationType() const { return m_animationType; }
    // The adjusted length, computed on every read; it raises too short spans for good.
    float Duration() { return GetAdjustedDuration(); }
    float Timer() const { return m_timer; }
    float RawDuration() const { return m_duration; }
    bool IsComplete() const { return !(m_duration > m_timer); }
    const std::vector<AnimationEventData>& Entries() const { return m_eventsData; }

    void Initialise();
    void UpdateProportion(float zProportion);
    void UpdateTime(float zDt);

    float GetAdjustedDuration();
    void SortEvents();
    static bool GetProportionForEventData(float zTimer, const AnimationEventData& zEvData, float& oProportion);

    // Editing.
    void AddDelay(float zDelay);
    void AddEvent(UIAnimationEvent& zEvent, float zDelay, float zDuration);
    void AddAnimation(UIAnimationController& zAnimation, float zDelay, float zDuration);
    void Clear();

private:
    void UpdateEvents();

    eAnimationType m_animationType;
    std::vector<AnimationEventData> m_eventsData;
    float m_duration;  // seconds; the adjusted length once initialised
    float m_timer = 0.0f;
};

}  // namespace Tessarine
