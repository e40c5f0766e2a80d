#include "game/framework/ui_kit/currency_view.h"
#include "game/garage/custom_item/custom_item_popup.h"
#include "game/garage/popup_parts.h"
#include "game/services/localization.h"

namespace Tessarine {

namespace {
using platform::Node;
using namespace theme;
using L = Localization;

constexpr float CARD_HEIGHT = 1100.0f;
constexpr float ITEM_PICTURE = 360.0f;
constexpr float PRICE_WIDTH = 300.0f;
}  // namespace

PurchaseCustomItemPopup& BuildPurchaseCustomItemPopup() {
    GaragePopups::Shell shell = GaragePopups::PopupShell("PurchaseCustomItemPopup", CARD_HEIGHT);
    Node& body = shell.card.body;
    auto& view = shell.root.Add<PurchaseCustomItemPopup>();
    view.m_title = &shell.card.title;
    Node& picture = Placed(body, "Item", {0.5f, 1.0f}, {ITEM_PICTURE, ITEM_PICTURE}, {0.0f, -ITEM_PICTURE / 2});
    Panel(picture, NEUTRAL);
    view.m_customItemIcon =
        &GaragePopups::Icon(Stretched(picture, "Sprite", 24.0f), Atlas::UIAtlas::eAtlases::CustomizationAtlas, "");
    view.m_costView = &GaragePopups::PriceTag(body, "Cost", {0.0f, -ITEM_PICTURE / 2 - 20.0f}, PRICE_WIDTH);
    ButtonParts buy = RowButton(shell.card, "Buy", std::string(L::Button_Buy.Str), eButton::accent, 0, 1);
    shell.root.Add<PurchaseCustomItemPopupInputs>().Bind(shell.card.close, &buy.button);
    return view;
}

}  // namespace Tessarine
