// What the garage's popups share: the star row, the look of their parts, and the safe way for a late completion
// to reach a popup or a garage that may have gone.
#pragma once

#include <string>

#include "game/framework/layers/popups.h"
#include "game/framework/theme/theme.h"
#include "game/services/ui_sprite.h"
#include "platform/scene/component.h"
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

// The objects of a popup: its frame, its card and the view component on the root.
struct Shell {
    platform::Node& root;
    theme::Card card;
};
Shell PopupShell(std::string zName, float zCardHeight);
Atlas::UISprite& Icon(platform::Node& zNode, Atlas::UIAtlas::eAtlases zAtlas, std::string_view zSprite);
// A bar that shows a value, without taking drags.
platform::ui::Slider& LevelBar(platform::Node& zNode, platform::Color zFill,
                               platform::ui::Image** oFillImage = nullptr);
StarLevelView& StarRow(platform::Node& zNode);
// A price line: an icon and a figure, centred in its node.
CurrencyView& PriceTag(platform::Node& zParent, std::string zName, platform::Vec2 zOffset, float zWidth);

}  // namespace GaragePopups

}  // namespace Tessarine
