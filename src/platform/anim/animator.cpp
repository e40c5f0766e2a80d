/*
 * Builds clips in code and plays them, state by state, on a node's tree. ClipBuilder gathers
 * tracks into a shared clip, AnimatorController holds the states that name those clips, and
 * Animator keeps the current state's name and its time in seconds. On each update Advance moves
 * that time on, follows transitions and calls Apply, which turns the time into a position within
 * the clip and writes each track's value to its node. The state is looked up by name in the
 * controller whenever it is needed, so a controller must be set before anything plays.
 */
#include "platform/anim/animator.h"

#include <cmath>

#include "platform/core/log.h"
#include "platform/scene/node.h"
#include "platform/scene/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

namespace platform::anim {

namespace {

constexpr int MOST_TRANSITIONS_PER_STEP = 8;  // so that a ring of zero-length states cannot hang a frame

// Writes one track's value at zTime to the node. The rect lambda keeps RectOf to the properties
// that need it. Properties that share a vector are read, changed in one component and written
// back, so that an x track leaves y as it was.
void ApplyTrack(Node& zNode, const Track& zTrack, float zTime, const Animator& zAnimator) {
    const float value = zTrack.curve.Evaluate(zTime);
    const auto rect = [&]() -> ui::RectTransform& { return ui::RectOf(zNode); };
    const auto setColor = [&](int zChannel) {
        // A node without a Graphic is passed over. The other three channels are kept, so four
        // separate tracks add up to one colour.
        if (auto* graphic = zNode.Get<ui::Graphic>()) {
            Color color = graphic->GetColor();
            color[zChannel] = value;
            graphic->SetColor(color);
        }
    };
    switch (zTrack.property) {
        case eProperty::positionX:
        case eProperty::positionY: {
            Vec2 position = rect().AnchoredPosition();
            position[zTrack.property == eProperty::positionX ? 0 : 1] = value;
            rect().SetAnchoredPosition(position);
            break;
        }
        case eProperty::scaleX:
        case eProperty::scaleY: {
            Vec3 scale = zNode.LocalScale();
            scale[zTrack.property == eProperty::scaleX ? 0 : 1] = value;
            zNode.SetLocalScale(scale);
            break;
        }
        // Replaces the whole local rotation, so any turn about x or y is lost.
        case eProperty::rotation: zNode.SetLocalRotation(EulerDegrees({0.0f, 0.0f, value})); break;
        case eProperty::sizeX:
        case eProperty::sizeY: {
            Vec2 size = rect().Size();
            size[zTrack.property == eProperty::sizeX ? 0 : 1] = value;
            rect().SetSize(size);
            break;
        }
        // Unlike colour, alpha does not need its component beforehand: a missing CanvasGroup is
        // added.
        case eProperty::alpha: zNode.GetOrAdd<ui::CanvasGroup>().SetAlpha(value); break;
        case eProperty::colorR: setColor(0); break;
        case eProperty::colorG: setColor(1); break;
        case eProperty::colorB: setColor(2); break;
        case eProperty::colorA: setColor(3); break;
        case eProperty::active: zNode.SetActive(value >= 0.5f); break;
        case eProperty::sprite: {
            auto* image = zNode.Get<ui::Image>();
            const std::shared_ptr<ui::Sprite>* shown = nullptr;
            // Relies on the sprites being in time order: the last one whose time has come wins.
            // The first also shows before its own time, because nothing is chosen yet. With
            // sprites at 0.2 and 0.5, time 0.1 gives the first, 0.3 the first and 0.6 the second.
            for (const auto& [time, sprite] : zTrack.sprites) {
                if (time <= zTime || !shown) shown = &sprite;
            }
            // Set only on a change, so a held sprite is not assigned again on each update.
            if (image && shown && image->GetSprite() != *shown) image->SetSprite(*shown);
            break;
        }
        case eProperty::custom: {
            // Copied before the call, so that a listener which replaces onCustom does not destroy
            // the function that is running.
            const auto listener = zAnimator.onCustom;
            if (listener) listener(zTrack.customName, value);
            break;
        }
    }
}

}  // namespace

ClipBuilder::ClipBuilder(std::string zName, float zLength, bool zLoops) : m_clip(std::make_shared<Clip>()) {
    m_clip->name = std::move(zName);
    m_clip->length = zLength;
    m_clip->loops = zLoops;
}

// Inside the class this method's name hides the type, hence anim::Curve in the signatures. Tracks
// are kept in the order added, and where two drive the same property of a node the later one wins.
ClipBuilder& ClipBuilder::Curve(std::string zPath, eProperty zProperty, anim::Curve zCurve) {
    m_clip->tracks.push_back({std::move(zPath), zProperty, std::move(zCurve), {}, {}});
    return *this;
}

ClipBuilder& ClipBuilder::Scale(std::string zPath, const anim::Curve& zCurve) {
    // The path is copied here and moved only in the last call, which is done with it.
    Curve(zPath, eProperty::scaleX, zCurve);
    return Curve(std::move(zPath), eProperty::scaleY, zCurve);
}

ClipBuilder& ClipBuilder::Color(std::string zPath, const anim::Curve& zRed, const anim::Curve& zGreen,
                                const anim::Curve& zBlue, const anim::Curve& zAlpha) {
    Curve(zPath, eProperty::colorR, zRed);
    Curve(zPath, eProperty::colorG, zGreen);
    Curve(zPath, eProperty::colorB, zBlue);
    return Curve(std::move(zPath), eProperty::colorA, zAlpha);
}

ClipBuilder& ClipBuilder::Active(std::string zPath, std::vector<std::pair<float, bool>> zSwitches) {
    // Constant interpolation holds each switch until the next. With false at 0 and true at 0.5,
    // time 0.49 gives 0 and the node is off; time 0.5 gives 1 and it is on.
    anim::Curve curve({}, eInterpolation::constant);
    for (const auto& [time, on] : zSwitches) curve.Add(time, on ? 1.0f : 0.0f);
    return Curve(std::move(zPath), eProperty::active, std::move(curve));
}

ClipBuilder& ClipBuilder::Sprites(std::string zPath,
                                  std::vector<std::pair<float, std::shared_ptr<ui::Sprite>>> zSprites) {
    // ApplyTrack needs time order. The sort is stable, so of two sprites with the same time the
    // one listed later is shown.
    std::stable_sort(zSprites.begin(), zSprites.end(),
                     [](const auto& zLeft, const auto& zRight) { return zLeft.first < zRight.first; });
    m_clip->tracks.push_back({std::move(zPath), eProperty::sprite, {}, {}, std::move(zSprites)});
    return *this;
}

ClipBuilder& ClipBuilder::Custom(std::string zPath, std::string zName, anim::Curve zCurve) {
    m_clip->tracks.push_back({std::move(zPath), eProperty::custom, std::move(zCurve), std::move(zName), {}});
    return *this;
}

// Hands out the builder's own clip, not a copy: tracks added after this would appear in the clip
// already given away.
std::shared_ptr<const Clip> ClipBuilder::Build() { return m_clip; }

AnimatorController& AnimatorController::AddState(AnimatorState zState) {
    // Adding may move the states in memory, so a pointer from Find holds only until the next
    // AddState.
    m_states.push_back(std::move(zState));
    return *this;
}

AnimatorController& AnimatorController::AddState(std::string zName, std::shared_ptr<const Clip> zClip,
                                                 std::string zNext, float zExitTime, float zSpeed) {
    return AddState({std::move(zName), std::move(zClip), zSpeed, std::move(zNext), zExitTime});
}

// Where two states share a name, the first one added is found. Null when there is none.
const AnimatorState* AnimatorController::Find(std::string_view zName) const {
    for (const AnimatorState& state : m_states) {
        if (state.name == zName) return &state;
    }
    return nullptr;
}

void Animator::SetController(std::shared_ptr<const AnimatorController> zController) {
    m_controller = std::move(zController);
    m_state.clear();
    m_time = 0.0f;
    // Enters the first state without applying it: its pose appears at the next update or Sample. A
    // null or empty controller leaves the animator with no state.
    if (m_controller && !m_controller->States().empty()) Enter(m_controller->States().front(), 0.0f);
}

void Animator::Play(std::string_view zState) {
    // This makes it fine to ask for the same state on every frame. A state that has already played
    // to its end is not restarted either.
    if (m_state == zState) return;
    Play(zState, 0.0f);
}

void Animator::Play(std::string_view zState, float zNormalizedTime) {
    const AnimatorState* state = m_controller ? m_controller->Find(zState) : nullptr;
    // An unknown name is logged and the current state plays on.
    if (!state) {
        Log::Error(fmt::format("Animator on {} has no state {}", GetNode().Name(), zState));
        return;
    }
    Enter(*state, zNormalizedTime);
    Apply();
}

void Animator::Sample() { Apply(); }

float Animator::NormalizedTime() const {
    const AnimatorState* state = Current();
    if (!state || !state->clip || state->clip->length <= 0.0f) return 0.0f;
    // Not wrapped or capped: a clip that does not loop also goes past 1 while it holds its last
    // frame.
    return m_time / state->clip->length;
}

const AnimatorState* Animator::Current() const { return m_controller ? m_controller->Find(m_state) : nullptr; }

// Sets the position only; showing it is left to the caller. Time is kept in seconds, so 0.5 of a
// 0.4 second clip becomes 0.2.
void Animator::Enter(const AnimatorState& zState, float zNormalizedTime) {
    m_state = zState.name;
    m_time = zState.clip ? zNormalizedTime * zState.clip->length : 0.0f;
}

void Animator::Advance(float zSeconds) {
    const AnimatorState* state = Current();
    if (!state) return;
    m_time += zSeconds * speed * state->speed;
    // One long step can cross several states. Say a 0.3 second clip with exit time 1 stands at
    // 0.25 and 0.1 is added: 0.35 is past the exit, so its pose at 0.3 is applied and the next
    // state begins at 0.05. The loop then tests that state's own exit. Transitions beyond the
    // limit wait for the next call.
    for (int i = 0; i < MOST_TRANSITIONS_PER_STEP && !state->next.empty(); ++i) {
        const float length = state->clip ? state->clip->length : 0.0f;
        // A state with no clip or no length counts as played once through, so with the usual exit
        // time of 1 it is left at once.
        const float normalized = length > 0.0f ? m_time / length : 1.0f;
        if (normalized < state->exitTime) break;
        const AnimatorState* next = m_controller->Find(state->next);
        // A next state that the controller does not have leaves the animator where it is.
        if (!next) break;
        // The state ends on its exit frame, and what was played past it carries over into the next state.
        m_time = state->exitTime * length;
        // Properties that the next state does not drive keep what is written here, so the exit
        // pose must be applied even when the step passes well beyond it.
        Apply();
        const float carried = length > 0.0f ? (normalized - state->exitTime) * length : 0.0f;
        const float nextLength = next->clip ? next->clip->length : 0.0f;
        // Enter takes clip lengths, not seconds, hence the division; it multiplies by the same
        // length again.
        Enter(*next, nextLength > 0.0f ? carried / nextLength : 0.0f);
        state = next;
    }
    Apply();
}

void Animator::Apply() {
    const AnimatorState* state = Current();
    if (!state || !state->clip) return;
    const Clip& clip = *state->clip;
    float time = m_time;
    // Only this local copy is wrapped or capped; m_time runs on, which lets NormalizedTime count
    // passes. At 1.0 second a looping 0.4 second clip is sampled at 0.2, and one that does not
    // loop at 0.4, its last frame.
    if (clip.loops && clip.length > 0.0f) {
        time = std::fmod(time, clip.length);
    } else {
        time = std::min(time, clip.length);
    }
    for (const Track& track : clip.tracks) {
        // Looked up on every call, so nodes may come and go while a clip plays; a track whose node
        // is not found is skipped.
        Node* node = track.path.empty() ? &GetNode() : GetNode().Find(track.path);
        if (node) ApplyTrack(*node, track, time, *this);
    }
}

void Animator::OnCreate() {
    // A state entered before creation stands, together with its time.
    if (m_state.empty() && m_controller && !m_controller->States().empty()) {
        Enter(m_controller->States().front(), 0.0f);
    }
}

void Animator::OnUpdate() { Advance(usesScaledTime ? Time::Delta() : Time::UnscaledDelta()); }

}  // namespace platform::anim
