/*
 * Builds the enter-name dialog as a tree of nodes: a dialog frame, an alert card with its close
 * button, the name field with two overlaid labels, the error line, a note and one submit button.
 * The view component then gets references to the parts it works on, and the inputs component is
 * bound to the three controls the player uses. That wiring comes last because it needs the
 * finished parts.
 */
#include "game/frontend/enter_name/layout.h"

#include "game/frontend/enter_name/enter_name_popup.h"
#include "game/services/localization.h"
#include "game/shell/theme/frames.h"
#include "game/shell/theme/theme.h"

namespace Tessarine {

namespace {
using platform::Node;
using namespace theme;
using L = Localization;
using Anchor = platform::ui::eTextAnchor;

constexpr float CARD_HEIGHT = 1160.0f;
constexpr float BODY_WIDTH = POPUP_WIDTH - 2 * MARGIN;
constexpr float FIELD_HEIGHT = 170.0f;
constexpr int FIELD_CHARACTER_LIMIT = 24;  // twice the longest name, so that a too-long name can be typed and refused

std::string Text(const LocString& zEntry) { return std::string(zEntry.Str); }
}  // namespace

EnterNamePopup& BuildEnterNamePopup() {
    Node& root = Node::Create("EnterNamePopup");
    Frame frame = DialogFrame(root);
    Card card = AlertCard(frame.panel, Text(L::Popup_EnterName_Title), CARD_HEIGHT);
    auto& close = IconButton(card.node, "Close", "icon_close", {1.0f, 1.0f}, {-24.0f, -24.0f});

    Label(Placed(card.body, "Instructions", {0.5f, 1.0f}, {BODY_WIDTH, 170.0f}), Text(L::Popup_EnterName_Instructions),
          eType::body);

    // Measured from the top of the card body: the instructions take 170, the field runs from 200
    // to 370 and the error line starts at 390, so a change of one height moves what lies below it.
    Node& fieldNode = Placed(card.body, "NameField", {0.5f, 1.0f}, {BODY_WIDTH, FIELD_HEIGHT}, {0.0f, -200.0f});
    Panel(fieldNode, NEUTRAL);
    // The typed text and the placeholder share the same 36 inset, so both start at the same spot
    // in the field.
    Node& typed = Stretched(fieldNode, "Text", 36.0f);
    auto& typedText = Label(typed, "", eType::heading, Anchor::middleLeft);
    auto& placeholder = Label(Stretched(fieldNode, "Placeholder", 36.0f), Text(L::Popup_EnterName_Placeholder),
                              eType::heading, Anchor::middleLeft, TEXT_DIM);
    auto& field = fieldNode.Add<platform::ui::InputField>();
    field.SetTextComponent(&typedText);
    field.SetPlaceholder(&placeholder);
    field.SetCharacterLimit(FIELD_CHARACTER_LIMIT);

    Node& error = Placed(card.body, "Error", {0.5f, 1.0f}, {BODY_WIDTH, 110.0f}, {0.0f, -390.0f});
    auto& errorText = Label(error, Text(L::Popup_EnterName_Invalid_Size), eType::caption, Anchor::middleCenter, ACCENT);
    Node& note = Placed(card.body, "ChangeLater", {0.5f, 0.0f}, {BODY_WIDTH, 90.0f});
    Label(note, Text(L::Popup_EnterName_ChangeLater), eType::small, Anchor::middleCenter, TEXT_DIM);

    ButtonParts submit = RowButton(card, "Submit", Text(L::Button_Ok), eButton::accent, 0, 1);

    auto& view = root.Add<EnterNamePopup>();
    view.m_closeButton = &close.GetNode();
    view.m_changeInSettingsLabel = &note;
    view.m_placeholderLabel = &placeholder;
    view.m_errorLabel = &errorText;
    view.m_inputField = &field;
    // The close button goes to both components: its node to the view, the button itself to the
    // inputs.
    root.Add<EnterNamePopupInputs>().Bind(&submit.button, &field, &close);
    return view;
}

}  // namespace Tessarine
