#include "platform/input/input.h"

#include <SDL.h>

#include <deque>
#include <utility>

#include "platform/core/run_scope.h"

namespace platform {
namespace {

enum class ePointerEvent { down, move, up };

struct PointerEvent {
    ePointerEvent kind;
    Vec2 position;
};

// What the device has fed since the last frame began, and what this frame reports.
struct InputState {
    std::deque<PointerEvent> pointer;  // a press and its release in one frame are reported in two frames
    int backPresses = 0;
    int developerPresses = 0;
    std::string text;
    float scroll = 0.0f;
    bool backspace = false;
    bool enter = false;
    bool focus = true;

    std::vector<Touch> touches;
    bool isDown = false;
    Vec2 position{0.0f};
    float frameScroll = 0.0f;
    bool frameBack = false;
    bool frameDeveloper = false;
    std::string frameText;
    bool frameBackspace = false;
    bool frameReturn = false;
    bool hasFocus = true;
};

InputState& State() { return RunScoped<InputState>(); }

// Takes the pointer events of one frame: they stop before a second change between pressed and released.
void ReadPointer(InputState& zState) {
    const bool wasDown = zState.isDown;
    const Vec2 previous = zState.position;
    bool changed = false;
    while (!zState.pointer.empty()) {
        const PointerEvent event = zState.pointer.front();
        const bool pressEdge = event.kind == ePointerEvent::down && !zState.isDown;
        const bool releaseEdge = event.kind == ePointerEvent::up && zState.isDown;
        if ((pressEdge || releaseEdge) && changed) break;
        zState.pointer.pop_front();
        if (event.kind != ePointerEvent::up) zState.position = event.position;
        if (pressEdge || releaseEdge) {
            zState.isDown = pressEdge;
            changed = true;
        }
    }

    zState.touches.clear();
    if (!wasDown && !zState.isDown) return;
    Touch touch;
    touch.position = zState.position;
    if (!wasDown) {
        touch.phase = eTouchPhase::began;
    } else {
        touch.deltaPosition = zState.position - previous;
        touch.phase = !zState.isDown                   ? eTouchPhase::ended
                      : touch.deltaPosition != Vec2(0) ? eTouchPhase::moved
                                                       : eTouchPhase::stationary;
    }
    zState.touches.push_back(touch);
}

}  // namespace

const std::vector<Touch>& Input::Touches() { return State().touches; }
Vec2 Input::PointerPosition() { return State().position; }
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
    ReadPointer(state);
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

void Input::Feed::PointerDown(Vec2 zPixels) { State().pointer.push_back({ePointerEvent::down, zPixels}); }
void Input::Feed::PointerMove(Vec2 zPixels) { State().pointer.push_back({ePointerEvent::move, zPixels}); }
void Input::Feed::PointerUp() { State().pointer.push_back({ePointerEvent::up, {}}); }
void Input::Feed::Scroll(float zNotches) { State().scroll += zNotches; }
void Input::Feed::Back() { ++State().backPresses; }
void Input::Feed::DeveloperKey() { ++State().developerPresses; }
void Input::Feed::Text(std::string_view zUtf8) { State().text += zUtf8; }
void Input::Feed::Backspace() { State().backspace = true; }
void Input::Feed::Return() { State().enter = true; }
void Input::Feed::Focus(bool zHasFocus) { State().focus = zHasFocus; }

}  // namespace platform
