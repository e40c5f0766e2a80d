/*
 * Keeps a sprite in step with the state of the toggle or button on the same node.
 * RetrieveComponents caches the control and its target sprite and registers a delegate, through
 * which each state change reaches OnStateChanged to choose the sprite name.
 */
#include "game/services/sprite_button.h"

#include "game/services/ui_sprite.h"
#include "platform/core/log.h"

namespace Tessarine {

using eState = platform::ui::eSelectableState;

void UISpriteButton::RetrieveComponents() {
    if (!m_selectable) {
        IInteractiveSelectable* control = GetNode().Get<InteractiveToggle>();
        if (!control) control = GetNode().Get<InteractiveButton>();
        m_selectable = control;
        // Registered only when the control is first found, so the repeated calls from OnCreate and
        // OnEnable do not add it again.
        if (control) control->SetDelegate([this](eState zState) { OnStateChanged(zState); });
    }
    if (m_targetSprite || !m_selectable) return;
    if (platform::ui::Graphic* target = m_selectable->TargetGraphic()) {
        m_targetSprite = dynamic_cast<Atlas::UISprite*>(target);
    }
    if (!m_targetSprite) platform::Log::Warning("UISpriteButton doesn't have a target sprite");
}

void UISpriteButton::OnStateChanged(eState zState) {
    // Tries again what was not found earlier.
    if (!m_selectable || !m_targetSprite) RetrieveComponents();
    Atlas::UISprite* sprite = m_targetSprite.Get();
    if (!sprite || !m_selectable) return;
    // The kit tints the target by the control's colour block itself; the sprite is all that changes here.
    const std::string& name = zState == eState::pressed       ? m_pressedSprite
                              : zState == eState::highlighted ? m_highlightedSprite
                              : zState == eState::disabled    ? m_disabledSprite
                                                              : m_normalSprite;
    const auto atlas = platform::ParseEnum<Atlas::UIAtlas::eAtlases>(m_atlas, false);
    // An atlas name that does not parse leaves the sprite unchanged.
    if (atlas) sprite->SetSprite(*atlas, name);
}

}  // namespace Tessarine
