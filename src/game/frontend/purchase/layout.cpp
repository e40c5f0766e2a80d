/*
 * Builds the node trees of the boost and token purchase popups. Both follow one pattern: a dialog
 * frame, a card with an empty title, the goods with their price, two row buttons and the corner
 * close button. The popup component then receives the title, picture and price so that it can fill
 * them before the first frame, and the inputs component receives the buttons.
 */
#include "game/frontend/purchase/dialog_parts.h"
#include "game/frontend/purchase/purchase_popups.h"
#include "game/services/localization.h"
#include "game/services/ui_sprite.h"
#include "game/shell/theme/frames.h"

namespace Tessarine {

namespace {
using platform::Node;
using namespace theme;
using L = Localization;

constexpr float CARD_HEIGHT = 1080.0f;
constexpr float PICTURE_SIZE = 340.0f;

std::string Text(const LocString& zEntry) { return std::string(zEntry.Str); }

// The thing bought, large in the middle of the card, with its price under it.
struct Goods {
    Atlas::UISprite& picture;
    CurrencyView& price;
};
Goods GoodsOnCard(const Card& zCard) {
    // The glow is 340 + 60 = 400 units square, and the picture's inset of 30 on each side brings
    // the picture back to 340.
    Node& glow = Placed(zCard.body, "Glow", {0.5f, 1.0f}, {PICTURE_SIZE + 60.0f, PICTURE_SIZE + 60.0f}, {0.0f, 0.0f});
    Panel(glow, Rgb(0xFF8A1F, 0.10f));
    auto& picture = Icon(Stretched(glow, "Picture", 30.0f));
    return {picture, PriceTag(zCard.body, {0.0f, 10.0f})};
}
}  // namespace

PurchaseBoostPopup& BuildPurchaseBoostPopup() {
    Node& root = Node::Create("PurchaseBoostPopup");
    Frame frame = DialogFrame(root);
    Card card = AlertCard(frame.panel, "", CARD_HEIGHT);
    Goods goods = GoodsOnCard(card);
    ButtonParts refuse = RowButton(card, "Refuse", Text(L::Popup_PurchaseBoost_Cancel), eButton::neutral, 0, 2);
    ButtonParts confirm = RowButton(card, "Confirm", Text(L::Popup_PurchaseBoost_Confirm), eButton::accent, 1, 2);
    auto& dismiss = CloseButton(card);
    auto& popup = root.Add<PurchaseBoostPopup>();
    popup.m_titleLabel = &card.title;
    popup.m_boostIcon = &goods.picture;
    popup.m_costView = &goods.price;
    // Bind reads the popup type from the PopupBase on this node, so the popup component has to be
    // added before this call.
    root.Add<PurchaseBoostPopupInputs>().Bind(&confirm.button, &refuse.button, &dismiss);
    return popup;
}

PurchaseTokensPopup& BuildPurchaseTokensPopup() {
    Node& root = Node::Create("PurchaseTokensPopup");
    Frame frame = DialogFrame(root);
    Card card = AlertCard(frame.panel, "", CARD_HEIGHT);
    Goods goods = GoodsOnCard(card);
    ButtonParts cancel = RowButton(card, "Cancel", Text(L::Button_Cancel), eButton::neutral, 0, 2);
    ButtonParts purchase = RowButton(card, "Purchase", Text(L::Button_Buy), eButton::accent, 1, 2);
    auto& dismiss = CloseButton(card);
    auto& popup = root.Add<PurchaseTokensPopup>();
    popup.m_title = &card.title;
    popup.m_icon = &goods.picture;
    popup.m_costView = &goods.price;
    // The three arguments share one type, so a swapped pair would still compile.
    root.Add<PurchaseTokensPopupInputs>().Bind(&purchase.button, &cancel.button, &dismiss);
    return popup;
}

}  // namespace Tessarine
