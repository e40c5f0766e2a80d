// The first connected gamepad, read by the names of its axes and buttons; all zero and up without one.
#pragma once

#include <string_view>

namespace platform {

struct Gamepad {
    // "Pad_LStick_AxisX", "Pad_LStick_AxisY", "Pad_RStick_AxisX", "Pad_RStick_AxisY", "Pad_Trg_Combined",
    // "Pad_LTrigger", "Pad_RTrigger", "Pad_DPad_AxisX", "Pad_DPad_AxisY": from -1 to 1 (triggers 0 to 1).
    static float Axis(std::string_view zName);
    // "Pad_LBumper", "Pad_RBumper", "Pad_A", "Pad_B", "Pad_X", "Pad_Y", "Pad_Back", "Pad_Start".
    static bool Button(std::string_view zName);
};

}  // namespace platform
