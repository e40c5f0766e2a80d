// A button or toggle that swaps its sprite, and its tint, with its state: normal, pressed, highlighted, disabled.
#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/ui/controls.h"

// The sprite image of the atlases.
namespace Atlas {
class UISprite;
}  // namespace Atlas

namespace Tessarine {

// The kit's controls report their own state, so the game's interactive controls are the kit's.
using IInteractiveSelectable = platform::ui::Selectable;
using InteractiveButton = platform::ui::Button;
using InteractiveToggle = platform::ui::Toggle;
using SelectableStateDelegate = platform::ui::Selectable::StateListener;

class UISpriteButton final : public platform::Component {
public:
    UISpriteButton(std::string zAtlas, std::string zNormal, std::string zPressed, std::string zHighlighted,
                   std::string zDisabled)
        : m_atlas(std::move(zAtlas)),
          m_normalSprite(std::move(zNormal)),
          m_pressedSprite(std::move(zPressed)),
          m_highlightedSprite(std::move(zHighlighted)),
          m_disabledSprite(std::move(zDisabled)) {}

    void OnCreate() override { RetrieveComponents(); }
    void OnEnable() override { RetrieveComponents(); }
    // Finds the control (a toggle before a button) and the sprite on its target graphic, once each.
    void RetrieveComponents();
    void OnStateChanged(platform::ui::eSelectableState zState);

private:
    platform::Ref<IInteractiveSelectable> m_selectable;
    platform::Ref<Atlas::UISprite> m_targetSprite;
    std::string m_atlas;
    std::string m_normalSprite;
    std::string m_pressedSprite;
    std::string m_highlightedSprite;
    std::string m_disabledSprite;
};

}  // namespace Tessarine
