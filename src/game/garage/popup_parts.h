// What the garage's popups share: the star row, the look of their parts, and the safe way for a late completion
// to reach a popup or a garage that may have gone.
#pragma once

#include <string>

#include "game/framework/layers/popups.h"
#include "game/services/ui_sprite.h"
#include "game/shell/theme/theme.h"
#include "platform/scene/component.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls.h"

namespace Tessarine {

// A row of star sprites showing a star level: star i is lit when i <= level, so level 0 lights one.
class StarLevelView final : public platform::Component {
public:
    static constexpr int STAR_COUNT = 5;
    void SetStarLevel(int zLevel);
    // Every sprite under the view's object, collected once.
    const std::vector<platform::Ref<Atlas::UISprite>>& GetStars();

private:
    std::vector<platform::Ref<Atlas::UISprite>> m_stars;
    bool m_collected = false;
};

namespace GaragePopups {

// The active state of a popup type when it is of class S, else null: a completion may find it gone.
template <class S>
const S* ActiveState(ePopupTypes zType) {
    return dynamic_cast<const S*>(StateManager::Common().Popups().GetActiveState(zType));
}
// Closes the popup when it is still open; a late completion finds nothing to close.
void DismissIfOpen(ePopupTypes zType);
// Has the garage rebuild its records when it is on screen; elsewhere the purchase needs no more.
void RefreshGarage(bool zAfterPurchase);

// The card's short grow-and-fade as its popup opens.
class PopIn final : public platform::Component {
public:
    static constexpr float DURATION = 0.18f;  // seconds, unscaled: a paused game still opens its popups
    static constexpr float START_SCALE = 0.9f;
    void Restart();
    void OnUpdate() override;

private:
    void Apply();
    float m_time = DURATION;
};

// The objects of a popup: its frame, its card with the close button, and the card's pop-in.
struct Shell {
    platform::Node& root;
    theme::Card card;
    PopIn& popIn;
};
Shell PopupShell(std::string zName, float zCardHeight);
// A square tile with a picture inside, hung from the top middle of zParent: an upgrade's or an item's picture.
Atlas::UISprite& PictureTile(platform::Node& zParent, std::string zName, float zSize, platform::Vec2 zOffset,
                             const Atlas::UISpriteDetails& zSprite = {});
// A bar that shows a value, without taking drags.
platform::ui::Slider& LevelBar(platform::Node& zNode, platform::Color zFill,
                               platform::ui::Image** oFillImage = nullptr);
// StarLevelView::STAR_COUNT stars across the middle of zNode, as large as its height.
StarLevelView& StarRow(platform::Node& zNode);
// An icon and a figure together in the middle of zNode, as a button's price.
CurrencyView& ButtonPrice(platform::Node& zNode, platform::Color zFigure);
// An icon and a figure on a dark pill, its foot zOffset above the bottom middle of zParent.
CurrencyView& PriceTag(platform::Node& zParent, platform::Vec2 zOffset);

}  // namespace GaragePopups

}  // namespace Tessarine
