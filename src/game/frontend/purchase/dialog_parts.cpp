/*
 * Builds two small parts for popup cards, a corner close button and a pill with a currency icon
 * and an amount, leaving the click handler and the price for the caller to fill in.
 */
#include "game/frontend/purchase/dialog_parts.h"

#include "game/frontend/purchase/purchase_popups.h"
#include "game/services/ui_sprite.h"
#include "platform/ui/rect_transform.h"

namespace Tessarine::theme {

namespace {
constexpr float PRICE_WIDTH = 420.0f;
constexpr float PRICE_ICON = 100.0f;
constexpr float CLOSE_ICON_INSET = 30.0f;
constexpr float CLOSE_INSET = 28.0f;  // from the card's corner
constexpr float TITLE_CLEARANCE = 12.0f;
}  // namespace

// Takes the button's space off the title on both sides, which keeps it centred: 28 + 120 + 12 =
// 160 units a side, so the title is 320 narrower than the popup.
platform::ui::Button& CloseButton(const Card& zCard) {
    platform::Node& node =
        Placed(zCard.node, "Dismiss", {1.0f, 1.0f}, {CLOSE_BUTTON, CLOSE_BUTTON}, {-CLOSE_INSET, -CLOSE_INSET});
    // The title stays centred and clear of the corner button; a long one shrinks to fit.
    platform::ui::RectOf(zCard.title.GetNode())
        .SetWidth(POPUP_WIDTH - 2.0f * (CLOSE_INSET + CLOSE_BUTTON + TITLE_CLEARANCE));
    zCard.title.SetBestFit(true, TypeSize(eType::caption), TypeSize(eType::heading));
    auto& button = Pressable(node, Panel(node, NEUTRAL));
    Icon(Stretched(node, "Icon", CLOSE_ICON_INSET), "icon_close");
    return button;
}

CurrencyView& PriceTag(platform::Node& zParent, platform::Vec2 zOffset) {
    platform::Node& tag = Placed(zParent, "Price", {0.5f, 0.0f}, {PRICE_WIDTH, PRICE_HEIGHT}, zOffset);
    Panel(tag, Rgb(0x000000, 0.35f));
    auto& icon = Icon(Placed(tag, "Icon", {0.0f, 0.5f}, {PRICE_ICON, PRICE_ICON}, {24.0f, 0.0f}));
    // The 72 units are three gaps of 24, left of the icon, between icon and figure, and right of
    // the figure: 420 - 100 - 72 = 248.
    auto& amount =
        Label(Placed(tag, "Figure", {1.0f, 0.5f}, {PRICE_WIDTH - PRICE_ICON - 72.0f, PRICE_HEIGHT}, {-24.0f, 0.0f}), "",
              eType::figure, platform::ui::eTextAnchor::middleCenter);
    auto& view = tag.Add<CurrencyView>();
    view.m_currencyIcon = &icon;
    view.m_valueLabel = &amount;
    return view;
}

}  // namespace Tessarine::theme
