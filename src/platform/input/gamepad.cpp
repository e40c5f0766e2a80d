/*
 * Answers reads of pad axes and buttons by name, asking SDL at the moment of the call. Both
 * lookups share one lazily opened handle, and give zero or false when there is no pad or the name
 * is unknown. Nothing here pumps events, so values are as fresh as SDL's last event update.
 */
#include "platform/input/gamepad.h"

#include <SDL2/SDL.h>

#include <array>
#include <utility>

namespace platform {
namespace {

// SDL's largest axis value, so a fully pulled trigger reads exactly 1.
constexpr float AXIS_RANGE = 32767.0f;

// Opens the first pad on first use; one that is unplugged is looked for again.
SDL_GameController* Pad() {
    static SDL_GameController* s_pad = nullptr;
    if (s_pad && SDL_GameControllerGetAttached(s_pad)) return s_pad;
    // The device starts only video and events, so the controller subsystem is started here; the
    // check keeps repeated calls from raising its reference count.
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER) && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return nullptr;
    s_pad = nullptr;
    // Takes the first device that opens, skipping joysticks SDL has no controller mapping for.
    // While none is found, each call scans again.
    for (int i = 0; i < SDL_NumJoysticks() && !s_pad; ++i) {
        if (SDL_IsGameController(i)) s_pad = SDL_GameControllerOpen(i);
    }
    return s_pad;
}

float Read(SDL_GameController* zPad, SDL_GameControllerAxis zAxis) {
    return static_cast<float>(SDL_GameControllerGetAxis(zPad, zAxis)) / AXIS_RANGE;
}

float Pressed(SDL_GameController* zPad, SDL_GameControllerButton zButton) {
    return SDL_GameControllerGetButton(zPad, zButton) ? 1.0f : 0.0f;
}

}  // namespace

float Gamepad::Axis(std::string_view zName) {
    SDL_GameController* pad = Pad();
    if (!pad) return 0.0f;
    if (zName == "Pad_LStick_AxisX") return Read(pad, SDL_CONTROLLER_AXIS_LEFTX);
    // SDL's stick y grows downward; negated, a raw -32767 reads as 1, which is up.
    if (zName == "Pad_LStick_AxisY") return -Read(pad, SDL_CONTROLLER_AXIS_LEFTY);
    if (zName == "Pad_RStick_AxisX") return Read(pad, SDL_CONTROLLER_AXIS_RIGHTX);
    if (zName == "Pad_RStick_AxisY") return -Read(pad, SDL_CONTROLLER_AXIS_RIGHTY);
    if (zName == "Pad_LTrigger") return Read(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT);
    if (zName == "Pad_RTrigger") return Read(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
    // Right minus left: 1.0 and 0.25 give 0.75, and equal pulls cancel to 0.
    if (zName == "Pad_Trg_Combined") {
        return Read(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT) - Read(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT);
    }
    if (zName == "Pad_DPad_AxisX") {
        return Pressed(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT) - Pressed(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    }
    if (zName == "Pad_DPad_AxisY") {
        return Pressed(pad, SDL_CONTROLLER_BUTTON_DPAD_UP) - Pressed(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    }
    return 0.0f;
}

bool Gamepad::Button(std::string_view zName) {
    static constexpr std::array<std::pair<std::string_view, SDL_GameControllerButton>, 8> BUTTONS = {{
        {"Pad_LBumper", SDL_CONTROLLER_BUTTON_LEFTSHOULDER},
        {"Pad_RBumper", SDL_CONTROLLER_BUTTON_RIGHTSHOULDER},
        {"Pad_A", SDL_CONTROLLER_BUTTON_A},
        {"Pad_B", SDL_CONTROLLER_BUTTON_B},
        {"Pad_X", SDL_CONTROLLER_BUTTON_X},
        {"Pad_Y", SDL_CONTROLLER_BUTTON_Y},
        {"Pad_Back", SDL_CONTROLLER_BUTTON_BACK},
        {"Pad_Start", SDL_CONTROLLER_BUTTON_START},
    }};
    SDL_GameController* pad = Pad();
    if (!pad) return false;
    for (const auto& [name, button] : BUTTONS) {
        if (name == zName) return SDL_GameControllerGetButton(pad, button) != 0;
    }
    return false;
}

}  // namespace platform
