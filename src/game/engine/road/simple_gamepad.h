// Reads the gamepad's named axes and buttons each frame, for whoever wants them.
#pragma once

#include "platform/scene/component.h"

namespace Tessarine::Host::Components {

class SimpleGamepad final : public platform::Component {
public:
    void OnUpdate() override;

    float m_LStick_AxisX = 0.0f, m_LStick_AxisY = 0.0f, m_RStick_AxisX = 0.0f, m_RStick_AxisY = 0.0f;
    float m_Trg_Combined = 0.0f, m_LTrgger = 0.0f, m_RTrgger = 0.0f, m_DPad_AxisX = 0.0f, m_DPad_AxisY = 0.0f;
    bool m_LBumper = false, m_RBumper = false, m_A = false, m_B = false, m_X = false, m_Y = false, m_Back = false,
         m_Start = false;
};

}  // namespace Tessarine::Host::Components
