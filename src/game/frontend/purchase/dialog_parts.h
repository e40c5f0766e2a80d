// The pieces that the front end's small popups share beyond the theme's card: the card's close button and a price
// tag.
#pragma once

#include <string_view>

#include "game/services/ui_atlas.h"
#include "game/shell/theme/theme.h"

namespace Atlas {
class UISprite;
}

namespace Tessarine {

class CurrencyView;

namespace theme {

inline constexpr float CLOSE_BUTTON = 120.0f;  // canvas units, the card's corner target
inline constexpr float PRICE_HEIGHT = 130.0f;

// A square target in the card's top right corner with the close cross.
platform::ui::Button& CloseButton(const Card& zCard);
// An icon and a figure on a dark pill, centred on zOffset from the bottom middle of zParent.
CurrencyView& PriceTag(platform::Node& zParent, platform::Vec2 zOffset);

}  // namespace theme
}  // namespace Tessarine
