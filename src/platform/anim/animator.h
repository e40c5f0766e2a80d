// Animators: clips of keyframed curves on named properties of a node's tree, grouped into states that play by name.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/curve.h"
#include "platform/core/enum_names.h"
#include "platform/scene/component.h"

namespace platform::ui {
struct Sprite;
}

namespace platform::anim {

// Positions and sizes are those of the node's RectTransform (anchored position, size), in canvas units; rotation is
// about z in degrees; alpha is the node's CanvasGroup's; colour is the node's Graphic's; active is on at 0.5 or more.
NAMED_ENUM(eProperty, positionX, positionY, scaleX, scaleY, rotation, sizeX, sizeY, alpha, colorR, colorG, colorB,
           colorA, active, sprite, custom);

// One property of one node. zPath is from the animator's node ("" for itself, "Panel/Icon" for a descendant).
struct Track {
    std::string path;
    eProperty property = eProperty::positionX;
    Curve curve;
    std::string customName;  // for custom floats, which the animator reports to its listener
    // For sprite swaps: each shows from its time on.
    std::vector<std::pair<float, std::shared_ptr<ui::Sprite>>> sprites;
};

// Seconds long; a looping clip starts over at its end.
struct Clip {
    std::string name;
    float length = 1.0f;
    bool loops = false;
    std::vector<Track> tracks;
};

// Builds a clip in code, as layouts do:
//     auto pop = ClipBuilder("Pop", 0.3f).Curve("", eProperty::scaleX, Curve::EaseInOut(0, 0, 0.3f, 1)).Build();
class ClipBuilder {
public:
    ClipBuilder(std::string zName, float zLength, bool zLoops = false);
    ClipBuilder& Curve(std::string zPath, eProperty zProperty, anim::Curve zCurve);
    // Both scale axes, or all four colour channels, with the same shape.
    ClipBuilder& Scale(std::string zPath, const anim::Curve& zCurve);
    ClipBuilder& Color(std::string zPath, const anim::Curve& zRed, const anim::Curve& zGreen, const anim::Curve& zBlue,
                       const anim::Curve& zAlpha);
    ClipBuilder& Active(std::string zPath, std::vector<std::pair<float, bool>> zSwitches);
    ClipBuilder& Sprites(std::string zPath, std::vector<std::pair<float, std::shared_ptr<ui::Sprite>>> zSprites);
    ClipBuilder& Custom(std::string zPath, std::string zName, anim::Curve zCurve);
    std::shared_ptr<const Clip> Build();

private:
    std::shared_ptr<Clip> m_clip;
};

// A state plays one clip at a speed; when it has played to its exit time (normalised, 1 = one whole clip) it moves on
// to its next state by itself.
struct AnimatorState {
    std::string name;
    std::shared_ptr<const Clip> clip;
    float speed = 1.0f;
    std::string next;       // empty: stays, holding the last frame or looping
    float exitTime = 1.0f;  // normalised time at which it moves on to next
};

class AnimatorController {
public:
    // The first state added is the one an animator starts in.
    AnimatorController& AddState(AnimatorState zState);
    AnimatorController& AddState(std::string zName, std::shared_ptr<const Clip> zClip, std::string zNext = {},
                                 float zExitTime = 1.0f, float zSpeed = 1.0f);
    const AnimatorState* Find(std::string_view zName) const;
    const std::vector<AnimatorState>& States() const { return m_states; }

private:
    std::vector<AnimatorState> m_states;
};

// Plays a controller's states on its node's tree, on unscaled time unless told otherwise, so it runs while paused.
class Animator final : public Component {
public:
    void SetController(std::shared_ptr<const AnimatorController> zController);
    const AnimatorController* Controller() const { return m_controller.get(); }

    // Starts a state from its beginning, unless it is already the current one, which goes on undisturbed.
    void Play(std::string_view zState);
    // Starts a state at a normalised time, also when it is the current one.
    void Play(std::string_view zState, float zNormalizedTime);
    // Applies the current time at once, without waiting for the next update.
    void Sample();

    // Empty before anything has played.
    const std::string& CurrentState() const { return m_state; }
    bool IsInState(std::string_view zState) const { return m_state == zState; }
    // Time in the current state in clip lengths: 0.5 halfway through the first pass, 1.5 halfway through a second.
    float NormalizedTime() const;

    float speed = 1.0f;  // multiplies every state's own
    bool usesScaledTime = false;
    // Hears custom float tracks each time they are applied.
    std::function<void(const std::string& zName, float zValue)> onCustom;

    // Advances by zSeconds (after speeds) and applies; OnUpdate calls it with the frame's time.
    void Advance(float zSeconds);

    void OnUpdate() override;
    void OnCreate() override;

private:
    const AnimatorState* Current() const;
    void Enter(const AnimatorState& zState, float zNormalizedTime);
    void Apply();

    std::shared_ptr<const AnimatorController> m_controller;
    std::string m_state;
    float m_time = 0.0f;  // seconds of clip time in the current state
};

}  // namespace platform::anim
