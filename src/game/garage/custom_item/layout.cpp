/*
 * Builds the popup's nodes on the shared garage popup shell, points the view's references at the
 * title, animation, picture and price tag, and connects the buttons.
 */
#include "game/garage/custom_item/custom_item_popup.h"
#include "game/garage/popup_parts.h"
#include "game/services/localization.h"
#include "game/shell/currency_view.h"

namespace Tessarine {

namespace {
using platform::Node;
using namespace theme;
using L = Localization;

constexpr float CARD_HEIGHT = 1100.0f;
constexpr float ITEM_PICTURE = 380.0f;
}  // namespace

PurchaseCustomItemPopup& BuildPurchaseCustomItemPopup() {
    GaragePopups::Shell shell = GaragePopups::PopupShell("PurchaseCustomItemPopup", CARD_HEIGHT);
    Node& body = shell.card.body;
    auto& view = shell.root.Add<PurchaseCustomItemPopup>();
    view.m_title = &shell.card.title;
    view.m_popIn = &shell.popIn;
    view.m_customItemIcon = &GaragePopups::PictureTile(body, "Item", ITEM_PICTURE, {0.0f, 0.0f});
    view.m_costView = &GaragePopups::PriceTag(body, {0.0f, 0.0f});
    ButtonParts buy = RowButton(shell.card, "Buy", std::string(L::Button_Buy.Str), eButton::accent, 0, 1);
    // The close button comes with the shell's card, while the buy button is made just above; both
    // must exist before Bind sets their handlers.
    shell.root.Add<PurchaseCustomItemPopupInputs>().Bind(shell.card.close, &buy.button);
    return view;
}

}  // namespace Tessarine
