/*
 * Builds the node tree of the credits popup and connects its components. Each row builder fills a
 * node it is given with a height, a view and empty labels, whose text comes later from the entry.
 * BuildCreditsPopup makes the frame, the card and the scroll list, then hands the row builders to
 * CreditsScrollView as templates, so no row exists yet when it returns. The popup component gets
 * its reference to the scroll view last.
 */
#include "game/frontend/credits/credits_popup.h"
#include "game/services/localization.h"
#include "game/shell/theme/frames.h"
#include "game/shell/theme/theme.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace Tessarine {

namespace {
using platform::Node;
using namespace theme;
using Anchor = platform::ui::eTextAnchor;

constexpr float CARD_HEIGHT = 1640.0f;
// The margin is taken off on both sides.
constexpr float LIST_WIDTH = POPUP_WIDTH - 2 * MARGIN;
// Row heights in canvas units.
constexpr float TITLE_ROW = 120.0f;
constexpr float MESSAGE_ROW = 100.0f;
constexpr float ROLE_ROW = 64.0f;
constexpr float PERSON_ROW = 76.0f;
// Holds a role and a name together: 64 + 76 = 140, which leaves 10 units between the two labels.
constexpr float ROLE_PERSON_ROW = 150.0f;

// Returns the element so that a caller can keep it; padding rows change their height through it
// later.
platform::ui::LayoutElement& Row(Node& zNode, float zHeight) {
    platform::ui::RectOf(zNode);
    auto& element = zNode.Add<platform::ui::LayoutElement>();
    element.preferredHeight = zHeight;
    return element;
}

// Title and message rows differ only in the height, type and colour passed in here.
void TitleRow(Node& zNode, float zHeight, eType zType, platform::Color zColour) {
    Row(zNode, zHeight);
    auto& view = zNode.Add<CreditsTitleView>();
    view.m_titleLabel = &Label(Stretched(zNode, "Label"), "", zType, Anchor::middleCenter, zColour);
}

// The studios' names large and warm; the closing words like a heading; roles dim above the names that fill them.
void BuildTitle(Node& zNode) { TitleRow(zNode, TITLE_ROW, eType::heading, ACCENT); }
void BuildMessage(Node& zNode) { TitleRow(zNode, MESSAGE_ROW, eType::caption, TEXT); }

void BuildRole(Node& zNode) {
    Row(zNode, ROLE_ROW);
    zNode.Add<CreditsRoleView>().m_categoryLabel =
        &Label(Stretched(zNode, "Label"), "", eType::small, Anchor::middleCenter, TEXT_DIM);
}

void BuildPerson(Node& zNode) {
    Row(zNode, PERSON_ROW);
    zNode.Add<CreditsPersonView>().m_nameLabel = &Label(Stretched(zNode, "Label"), "", eType::body);
}

void BuildRolePerson(Node& zNode) {
    Row(zNode, ROLE_PERSON_ROW);
    auto& view = zNode.Add<CreditsRolePersonView>();
    // The role hangs from the top edge and the name stands on the bottom edge, so a change to
    // ROLE_PERSON_ROW alters only the gap between them.
    view.m_roleLabel = &Label(Placed(zNode, "Role", {0.5f, 1.0f}, {LIST_WIDTH, ROLE_ROW}), "", eType::small,
                              Anchor::middleCenter, TEXT_DIM);
    view.m_nameLabel = &Label(Placed(zNode, "Name", {0.5f, 0.0f}, {LIST_WIDTH, PERSON_ROW}), "", eType::body);
}

void BuildPadding(Node& zNode) {
    // Zero is a starting height; the padding view needs the element itself to apply the size of
    // its entry.
    auto& element = Row(zNode, 0.0f);
    zNode.Add<CreditsPaddingView>().m_layoutElement = &element;
}
}  // namespace

CreditsPopup& BuildCreditsPopup() {
    Node& root = Node::Create("CreditsPopup");
    Frame frame = DialogFrame(root);
    Card card = AlertCard(frame.panel, std::string(Localization::Settings_Button_Credits.Str), CARD_HEIGHT);

    ScrollList list = VerticalScrollList(Stretched(card.body, "Viewport"));

    // Sits on the card rather than on the list, so it needs explicit references to the scroll rect
    // and the content node.
    auto& scroll = card.node.Add<CreditsScrollView>();
    scroll.m_titleTemplate = &BuildTitle;
    scroll.m_messageTemplate = &BuildMessage;
    scroll.m_roleTemplate = &BuildRole;
    scroll.m_personTemplate = &BuildPerson;
    scroll.m_rolePersonTemplate = &BuildRolePerson;
    scroll.m_paddingTemplate = &BuildPadding;
    scroll.m_scrollRect = &list.scroll;
    scroll.m_content = &list.content;

    ButtonParts close = RowButton(card, "Close", std::string(Localization::Button_Close.Str), eButton::accent, 0, 1);
    auto& popup = root.Add<CreditsPopup>();
    popup.m_scrollView = &scroll;
    root.Add<CreditsPopupInputs>().Bind(&close.button);
    return popup;
}

}  // namespace Tessarine
