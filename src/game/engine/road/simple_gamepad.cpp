/*
 * Copies the pad's state into public fields on each update, so code that runs earlier in the same
 * frame still reads the previous frame's values.
 */
#include "game/engine/road/simple_gamepad.h"

#include "platform/input/gamepad.h"

namespace Tessarine::Host::Components {

void SimpleGamepad::OnUpdate() {
    using platform::Gamepad;
    m_LStick_AxisX = Gamepad::Axis("Pad_LStick_AxisX");
    m_LStick_AxisY = Gamepad::Axis("Pad_LStick_AxisY");
    m_RStick_AxisX = Gamepad::Axis("Pad_RStick_AxisX");
    m_RStick_AxisY = Gamepad::Axis("Pad_RStick_AxisY");
    m_Trg_Combined = Gamepad::Axis("Pad_Trg_Combined");
    // The string must match the input's name; the spelling of the field does not matter to the
    // lookup.
    m_LTrgger = Gamepad::Axis("Pad_LTrigger");
    m_RTrgger = Gamepad::Axis("Pad_RTrigger");
    m_DPad_AxisX = Gamepad::Axis("Pad_DPad_AxisX");
    m_DPad_AxisY = Gamepad::Axis("Pad_DPad_AxisY");
    m_LBumper = Gamepad::Button("Pad_LBumper");
    m_RBumper = Gamepad::Button("Pad_RBumper");
    m_A = Gamepad::Button("Pad_A");
    m_B = Gamepad::Button("Pad_B");
    m_X = Gamepad::Button("Pad_X");
    m_Y = Gamepad::Button("Pad_Y");
    m_Back = Gamepad::Button("Pad_Back");
    m_Start = Gamepad::Button("Pad_Start");
}

}  // namespace Tessarine::Host::Components
