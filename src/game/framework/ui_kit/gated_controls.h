// Components that put the input gating onto the interface kit's controls, and the busy indicator.
#pragma once

#include <string>

#include "game/framework/ui_kit/interactivity.h"
#include "platform/scene/component.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphic.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"

namespace Tessarine {

// Lets its control react only when the gating allows; a screen may also switch it off for its own reasons.
class InteractivityObject final : public platform::Component {
public:
    void OnStart() override;
    void OnUpdate() override;
    // A control switched off by its screen shows its disabled colour; one only gated keeps its normal look.
    void SetInteractable(bool zState);

private:
    // The node's first control, kept once found: asking the node casts each of its components, every frame.
    platform::ui::Selectable* Control();
    void ComputeLockedBlock();

    platform::Ref<platform::ui::Selectable> m_control;
    InteractivityConfig m_config;
    platform::ui::ColorBlock m_baseColorBlock;
    platform::ui::ColorBlock m_lockedColorBlock;
    bool m_manualOverride = false;
    bool m_manualInteractable = true;
    bool m_isAllowed = false;
};

// Scrolls only when the gating allows, in the directions it was authored with.
class InteractivityScrollRect final : public platform::Component {
public:
    void OnStart() override;
    void OnUpdate() override;

private:
    InteractivityConfig m_config;
    bool m_allowVertical = true;
    bool m_allowHorizontal = true;
};

// A busy indicator that jumps a step at a time, on unscaled time, so it turns while the game is paused.
class ActivitySpinner final : public platform::Component {
public:
    static constexpr float STEP_DEGREES = 30.0f;

    void Bind(platform::Node* zSpinner, platform::ui::Text* zMessage) {
        m_spinner = zSpinner;
        m_messageText = zMessage;
    }
    void StartSpin(const std::string& zMessage);
    void StopSpin();
    void SetText(const std::string& zMessage);
    bool IsSpinning() const { return m_isSpinning; }
    void OnUpdate() override;

private:
    platform::Ref<platform::Node> m_spinner;
    platform::Ref<platform::ui::Text> m_messageText;
    float m_timer = 0.0f;         // seconds
    float m_updateDelay = 0.05f;  // seconds between steps
    float m_updateStep = STEP_DEGREES;
    float m_angle = 0.0f;  // degrees
    bool m_isSpinning = false;
};

}  // namespace Tessarine
