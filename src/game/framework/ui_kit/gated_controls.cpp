/*
 * Applies the input gating to controls and scroll areas each frame, and turns the busy indicator.
 * The gated components note the authored colours or scroll directions at start, because their
 * updates overwrite those on the control itself. Each update then refreshes the node's place among
 * the layers, asks InteractivityHelper and writes the result back. The spinner is independent of
 * the gating and runs between StartSpin and StopSpin.
 */
#include "game/framework/ui_kit/gated_controls.h"

#include "platform/scene/time.h"

namespace Tessarine {

void InteractivityObject::OnStart() {
    if (platform::ui::Selectable* control = Control()) m_baseColorBlock = control->Colors();
    // Repeated here because SetInteractable may have run before the base colours were read.
    ComputeLockedBlock();
    m_config = InteractivityConfig(GetNode());
}

platform::ui::Selectable* InteractivityObject::Control() {
    // Components join a node at its end and leave it only by being destroyed, which clears the reference: the one
    // kept stays the first for as long as it lives.
    if (platform::ui::Selectable* kept = m_control) return kept;
    m_control = GetNode().Get<platform::ui::Selectable>();
    return m_control;
}

void InteractivityObject::ComputeLockedBlock() {
    m_lockedColorBlock = m_baseColorBlock;
    // A gated control is set non-interactable, which would bring up its disabled colour. Giving
    // all three states the normal colour hides that, unless the screen itself switched the control
    // off.
    const platform::Color shown =
        m_manualOverride && !m_manualInteractable ? m_baseColorBlock.disabled : m_baseColorBlock.normal;
    m_lockedColorBlock.pressed = shown;
    m_lockedColorBlock.highlighted = shown;
    m_lockedColorBlock.disabled = shown;
}

void InteractivityObject::OnUpdate() {
    platform::ui::Selectable* control = Control();
    if (!control) return;
    m_config.RefreshConfig();
    m_isAllowed = InteractivityHelper::IsUserInputAllowed(m_config);
    control->SetColors(m_isAllowed ? m_baseColorBlock : m_lockedColorBlock);
    // Both the gating and the screen must agree; without a call to SetInteractable the gating
    // alone decides.
    control->SetInteractable(m_isAllowed && (!m_manualOverride || m_manualInteractable));
}

// Only records the wish; the control follows at the next OnUpdate. Once called, the override stays
// on, and passing true merely lifts the screen's own block.
void InteractivityObject::SetInteractable(bool zState) {
    const bool unchanged = m_manualOverride && m_manualInteractable == zState;
    m_manualOverride = true;
    m_manualInteractable = zState;
    if (!unchanged) ComputeLockedBlock();
}

void InteractivityScrollRect::OnStart() {
    if (auto* scroll = GetNode().Get<platform::ui::ScrollRect>()) {
        m_allowVertical = scroll->vertical;
        m_allowHorizontal = scroll->horizontal;
    }
    m_config = InteractivityConfig(GetNode());
}

void InteractivityScrollRect::OnUpdate() {
    auto* scroll = GetNode().Get<platform::ui::ScrollRect>();
    if (!scroll) return;
    m_config.RefreshConfig();
    const bool allowed = InteractivityHelper::IsUserInputAllowed(m_config);
    // A direction that was off when the component started stays off even when input is allowed.
    scroll->vertical = allowed && m_allowVertical;
    scroll->horizontal = allowed && m_allowHorizontal;
}

void ActivitySpinner::StartSpin(const std::string& zMessage) {
    // A second start is ignored along with its message; SetText changes the text of a running
    // spinner.
    if (m_isSpinning) return;
    if (platform::Node* spinner = m_spinner.Get()) {
        spinner->SetActive(true);
        spinner->SetLocalRotation(platform::Quat());
    }
    m_angle = 0.0f;
    SetText(zMessage);
    m_updateStep = STEP_DEGREES;
    m_timer = 0.0f;
    m_isSpinning = true;
}

void ActivitySpinner::SetText(const std::string& zMessage) {
    platform::ui::Text* label = m_messageText.Get();
    if (!label) return;
    // An empty message hides the label and leaves its old text in place.
    label->SetNodeActive(!zMessage.empty());
    if (!zMessage.empty()) label->SetText(zMessage);
}

void ActivitySpinner::StopSpin() {
    m_isSpinning = false;
    if (platform::Node* spinner = m_spinner.Get()) spinner->SetActive(false);
}

void ActivitySpinner::OnUpdate() {
    if (!m_isSpinning) return;
    // At most one step is taken per frame, and the time left over is kept. With frames of 0.02 s
    // the timer reaches 0.06 after three updates, so the fourth turns by 30 degrees and carries
    // 0.01 s on.
    if (m_timer >= m_updateDelay) {
        m_angle += m_updateStep;
        // Clockwise on screen: the kit's z axis points into the screen.
        if (platform::Node* spinner = m_spinner.Get()) {
            spinner->SetLocalRotation(platform::Quat(platform::Vec3(0.0f, 0.0f, glm::radians(m_angle))));
        }
        m_timer -= m_updateDelay;
    }
    m_timer += platform::Time::UnscaledDelta();
}

}  // namespace Tessarine
