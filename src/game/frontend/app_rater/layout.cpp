/*
 * Builds the feedback popup's node tree in code and wires its buttons. The dialog frame holds an
 * alert card, the card holds the icon, the wrapped message and the buttons, and the popup and
 * input components sit on the root. The buttons have to exist before the final Bind, which
 * connects them to their handlers.
 */
#include "game/frontend/app_rater/app_rater_popup.h"
#include "game/frontend/purchase/dialog_parts.h"
#include "game/services/localization.h"
#include "game/shell/theme/frames.h"
#include "game/shell/theme/theme.h"

namespace Tessarine {

namespace {
using platform::Node;
using namespace theme;
using L = Localization;

constexpr float CARD_HEIGHT = 1260.0f;
// The card's inner width: one margin is taken off each side.
constexpr float WIDE = POPUP_WIDTH - 2 * MARGIN;

std::string Text(const LocString& zEntry) { return std::string(zEntry.Str); }
}  // namespace

AppRaterFeedbackPopup& BuildAppRaterFeedbackPopup() {
    Node& root = Node::Create("AppRaterFeedbackPopup");
    Frame frame = DialogFrame(root);
    Card card = AlertCard(frame.panel, Text(L::Popup_AppRaterFeeback_Title), CARD_HEIGHT);
    Icon(Placed(card.body, "Icon", {0.5f, 1.0f}, {200.0f, 200.0f}, {0.0f, -10.0f}), "icon_achievement");
    Label(Placed(card.body, "Message", {0.5f, 1.0f}, {WIDE, 260.0f}, {0.0f, -230.0f}),
          Text(L::Popup_AppRaterFeedback_Message), eType::body)
        .SetWrap(true);
    // The way out that keeps asking sits beside the main action; "never" is the quiet one above them.
    Node& neverNode = Placed(card.body, "Never", {0.5f, 0.0f}, {WIDE, BUTTON_HEIGHT}, {0.0f, 0.0f});
    ButtonParts never = Button(neverNode, Text(L::Popup_AppRaterFeedback_Button_Never), eButton::neutral);
    // The last two arguments give the slot and the row's length: this is slot 0 of 2, and the
    // submit button takes slot 1.
    ButtonParts notNow =
        RowButton(card, "NotNow", Text(L::Popup_AppRaterFeedback_Button_NotNow), eButton::neutral, 0, 2);
    ButtonParts submit =
        RowButton(card, "Submit", Text(L::Popup_AppRaterFeedback_Button_Submit), eButton::accent, 1, 2);
    auto& close = CloseButton(card);
    auto& popup = root.Add<AppRaterFeedbackPopup>();
    // All four parameters have the same type, so swapped arguments would still compile and give a
    // button another's action.
    root.Add<AppRaterFeedbackPopupInputs>().Bind(&submit.button, &notNow.button, &never.button, &close);
    return popup;
}

}  // namespace Tessarine
