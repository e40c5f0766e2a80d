#include "platform/input/input.h"

#include <SDL.h>

#include <algorithm>
#include <deque>
#include <map>
#include <utility>

#include "platform/core/run_scope.h"

namespace platform {
namespace {

enum class ePointerEvent { down, move, up };

struct PointerEvent {
    ePointerEvent kind;
    Vec2 position;
};

// One finger, or the mouse: what it has been fed and where this frame left it.
struct Finger {
    std::deque<PointerEvent> pending;  // a press and its release in one frame are reported in two frames
    bool isDown = false;
    Vec2 position{0.0f};
};

// What the device has fed since the last frame began, and what this frame reports.
struct InputState {
    std::map<int, Finger> fingers;  // by finger id, so the touches come in finger order; the mouse is always there
    int backPresses = 0;
    int developerPresses = 0;
    std::string text;
    float scroll = 0.0f;
    bool backspace = false;
    bool enter = false;
    bool focus = true;

    std::vector<Touch> touches;
    float frameScroll = 0.0f;
    bool frameBack = false;
    bool frameDeveloper = false;
    std::string frameText;
    bool frameBackspace = false;
    bool frameReturn = false;
    bool hasFocus = true;
};

InputState& State() { return RunScoped<InputState>(); }

// Takes one finger's events of one frame: they stop before a second change between pressed and released. Its touch,
// when it was or is down, goes to zTouches.
void ReadFinger(int zId, Finger& zFinger, std::vector<Touch>& zTouches) {
    const bool wasDown = zFinger.isDown;
    const Vec2 previous = zFinger.position;
    bool changed = false;
    while (!zFinger.pending.empty()) {
        const PointerEvent event = zFinger.pending.front();
        const bool pressEdge = event.kind == ePointerEvent::down && !zFinger.isDown;
        const bool releaseEdge = event.kind == ePointerEvent::up && zFinger.isDown;
        if ((pressEdge || releaseEdge) && changed) break;
        zFinger.pending.pop_front();
        if (event.kind != ePointerEvent::up) zFinger.position = event.position;
        if (pressEdge || releaseEdge) {
            zFinger.isDown = pressEdge;
            changed = true;
        }
    }

    if (!wasDown && !zFinger.isDown) return;
    Touch touch;
    touch.fingerId = zId;
    touch.position = zFinger.position;
    if (!wasDown) {
        touch.phase = eTouchPhase::began;
    } else {
        touch.deltaPosition = zFinger.position - previous;
        touch.phase = !zFinger.isDown                  ? eTouchPhase::ended
                      : touch.deltaPosition != Vec2(0) ? eTouchPhase::moved
                                                       : eTouchPhase::stationary;
    }
    zTouches.push_back(touch);
}

void ReadFingers(InputState& zState) {
    zState.touches.clear();
    for (auto finger = zState.fingers.begin(); finger != zState.fingers.end();) {
        ReadFinger(finger->first, finger->second, zState.touches);
        const bool isIdle = !finger->second.isDown && finger->second.pending.empty();
        // A lifted finger is forgotten once its release is reported; the mouse keeps its place for the wheel.
        if (isIdle && finger->first != MOUSE_FINGER) {
            finger = zState.fingers.erase(finger);
        } else {
            ++finger;
        }
    }
}

// Away, a finger's press cannot go on: the desktop may never tell of its release, as a phone cancels the touches
// of a game sent to the background. Each held finger is lifted where it was, and what else it was fed is dropped;
// the release is reported on the first frame back, so whatever the press held lets go then.
void LiftFingersAway(InputState& zState) {
    zState.touches.clear();
    for (auto& [id, finger] : zState.fingers) {
        const bool pressed = finger.isDown || std::ranges::any_of(finger.pending, [](const PointerEvent& zEvent) {
                                 return zEvent.kind == ePointerEvent::down;
                             });
        finger.pending.clear();
        if (pressed) finger.pending.push_back({ePointerEvent::up, finger.position});
    }
}

void Push(int zFinger, ePointerEvent zKind, Vec2 zPixels) {
    State().fingers[zFinger].pending.push_back({zKind, zPixels});
}

}  // namespace

const std::vector<Touch>& Input::Touches() { return State().touches; }
Vec2 Input::PointerPosition() { return State().fingers[MOUSE_FINGER].position; }
float Input::ScrollDelta() { return State().frameScroll; }
bool Input::BackPressed() { return State().frameBack; }
bool Input::DeveloperKeyPressed() { return State().frameDeveloper; }
const std::string& Input::TypedText() { return State().frameText; }
bool Input::BackspacePressed() { return State().frameBackspace; }
bool Input::ReturnPressed() { return State().frameReturn; }
bool Input::HasFocus() { return State().hasFocus; }

void Input::SetTextInputActive(bool zActive) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    zActive ? SDL_StartTextInput() : SDL_StopTextInput();
}

void Input::Feed::BeginFrame() {
    InputState& state = State();
    if (state.focus) {
        ReadFingers(state);
    } else {
        LiftFingersAway(state);
    }
    state.frameScroll = std::exchange(state.scroll, 0.0f);
    state.frameBack = state.backPresses > 0;
    if (state.frameBack) --state.backPresses;
    state.frameDeveloper = state.developerPresses > 0;
    if (state.frameDeveloper) --state.developerPresses;
    state.frameText = std::exchange(state.text, {});
    state.frameBackspace = std::exchange(state.backspace, false);
    state.frameReturn = std::exchange(state.enter, false);
    state.hasFocus = state.focus;
}

void Input::Feed::FingerDown(int zFinger, Vec2 zPixels) { Push(zFinger, ePointerEvent::down, zPixels); }
void Input::Feed::FingerMove(int zFinger, Vec2 zPixels) { Push(zFinger, ePointerEvent::move, zPixels); }
void Input::Feed::FingerUp(int zFinger) { Push(zFinger, ePointerEvent::up, {}); }
void Input::Feed::Scroll(float zNotches) { State().scroll += zNotches; }
void Input::Feed::Back() { ++State().backPresses; }
void Input::Feed::DeveloperKey() { ++State().developerPresses; }
void Input::Feed::Text(std::string_view zUtf8) { State().text += zUtf8; }
void Input::Feed::Backspace() { State().backspace = true; }
void Input::Feed::Return() { State().enter = true; }
void Input::Feed::Focus(bool zHasFocus) { State().focus = zHasFocus; }

}  // namespace platform
