/*
 * Builds the node tree of the challenge list and wires its components together.
 * BuildChallengeSelectScreen lays out the title and the scrolling viewport once, then hands
 * BuildGroup and BuildRow to the scroll view as templates, which it calls later for each group and
 * row. The builders only create nodes and fill in references; texts, stage pictures and colours
 * that depend on the data are set when the views refresh.
 */
#include "platform/ui/layout.h"
#include "game/race/challenge_select/challenge_select_mode.h"
#include "game/services/localization.h"
#include "game/services/ui_sprite.h"
#include "game/shell/theme/frames.h"
#include "game/shell/theme/theme.h"
#include "platform/ui/scroll_rect.h"

namespace Tessarine::Game {
namespace {
using platform::Node;
using namespace theme;
using Anchor = platform::ui::eTextAnchor;

// Canvas units; the list sits under the 210-unit top bar.
constexpr float CONTENT_WIDTH = 1040.0f;
constexpr float TITLE_TOP = 230.0f;
constexpr float LIST_TOP = 370.0f;
constexpr float LIST_BOTTOM = 40.0f;
constexpr float GROUP_TITLE = 90.0f;
constexpr float ROW_HEIGHT = 190.0f;
constexpr float ROW_GAP = 18.0f;
constexpr float PREVIEW_WIDTH = 300.0f;
constexpr float KIND_ICON = 120.0f;
constexpr float MEDAL_ICON = 120.0f;

Atlas::UISprite& Sprite(Node& zNode) {
    platform::ui::RectOf(zNode);
    auto& sprite = zNode.Add<Atlas::UISprite>();
    sprite.SetPreserveAspect(true);
    return sprite;
}

// The offsets grow from PREVIEW_WIDTH: the kind icon sits at 300 + 50 = 350 and the stage name at
// 300 + 200 = 500, so a wider preview pushes both along. The medal is anchored to the right edge
// and does not move with them.
ChallengeView& BuildRow(Node& zParent) {
    Node& row = Element(zParent, "ChallengeItem");
    row.Add<platform::ui::LayoutElement>().preferredHeight = ROW_HEIGHT;
    auto& background = Panel(row, NEUTRAL);
    auto& button = row.Add<platform::ui::Button>();
    button.SetTargetGraphic(&background);
    button.SetPressedScale(PRESSED_SCALE);
    auto& view = row.Add<ChallengeView>();
    view.m_button = &button;
    view.m_background = &background;
    Node& preview = Placed(row, "StagePreview", {0.0f, 0.5f}, {PREVIEW_WIDTH, ROW_HEIGHT - 30.0f}, {15.0f, 0.0f});
    view.m_stagePreview = &Sprite(preview);
    view.m_challengeIcon =
        &Sprite(Placed(row, "Kind", {0.0f, 0.5f}, {KIND_ICON, KIND_ICON}, {PREVIEW_WIDTH + 50.0f, 0.0f}));
    view.m_stageName = &Label(Placed(row, "Stage", {0.0f, 0.5f}, {380.0f, ROW_HEIGHT}, {PREVIEW_WIDTH + 200.0f, 0.0f}),
                              "", eType::caption, Anchor::middleLeft);
    // The three medal images are stretched over the same box and overlap, so the view has to hide
    // all but the earned one.
    Node& medal = Placed(row, "Medal", {1.0f, 0.5f}, {MEDAL_ICON, MEDAL_ICON}, {-30.0f, 0.0f});
    auto medalIcon = [&](const char* zName, const char* zSprite) {
        auto& icon = Sprite(Stretched(medal, zName));
        icon.SetSprite(Atlas::UIAtlas::eAtlases::IconAtlas, zSprite);
        return &icon;
    };
    view.m_rewardBronzeIcon = medalIcon("Bronze", "icon_medal_bronze");
    view.m_rewardSilverIcon = medalIcon("Silver", "icon_medal_silver");
    view.m_rewardGoldIcon = medalIcon("Gold", "icon_medal_gold");
    return view;
}

ChallengesGroupView& BuildGroup(Node& zParent) {
    Node& group = Element(zParent, "ChallengeGroup");
    // The fitter takes its height from the column's children. A group with three rows needs 90 for
    // the title, 3 * 190 for the rows and 3 * 18 for the gaps, 714 units before any padding.
    auto& column = group.Add<platform::ui::VerticalLayoutGroup>();
    column.spacing = ROW_GAP;
    column.controlChildWidth = column.controlChildHeight = column.childForceExpandWidth = true;
    group.Add<platform::ui::ContentSizeFitter>().vertical = platform::ui::ContentSizeFitter::eFit::preferredSize;
    Node& title = Element(group, "Title");
    title.Add<platform::ui::LayoutElement>().preferredHeight = GROUP_TITLE;
    auto& view = group.Add<ChallengesGroupView>();
    view.m_groupTitleLabel = &Label(title, "", eType::heading, Anchor::middleLeft);
    // Rows are added to the group's own node, so they follow the title in the same column.
    view.m_challengesGroup = &group;
    return view;
}
}  // namespace

ChallengeSelectMode& BuildChallengeSelectScreen() {
    Frame frame = ModeFrame("ChallengeSelectScreen");
    Node& panel = frame.panel;
    Fill(Stretched(panel, "Veil"), Rgb(0x05070E, 0.55f));
    Label(Placed(panel, "Title", {0.5f, 1.0f}, {CONTENT_WIDTH, 130.0f}, {0.0f, -TITLE_TOP}),
          std::string(Localization::Screen_ChallengeSelect_Title.Str), eType::title);

    Node& viewport = Placed(panel, "Viewport", {0.5f, 0.5f}, {CONTENT_WIDTH, 0.0f});
    // Stretches the viewport with its parent's height. The size delta is -(370 + 40) = -410 and
    // the centre moves by (40 - 370) / 2 = -165, which with a centred pivot leaves 370 units free
    // above and 40 below. A parent 1920 high gives a list 1510 high.
    platform::ui::RectOf(viewport)
        .SetAnchors({0.5f, 0.0f}, {0.5f, 1.0f})
        .SetSizeDelta({CONTENT_WIDTH, -(LIST_TOP + LIST_BOTTOM)})
        .SetAnchoredPosition({0.0f, (LIST_BOTTOM - LIST_TOP) / 2.0f});
    ScrollList list = VerticalScrollList(viewport);
    list.column.spacing = ROW_GAP;

    auto& scroll = viewport.Add<ChallengesScrollView>();
    scroll.m_groupTemplate = &BuildGroup;
    scroll.m_challengeTemplate = &BuildRow;
    scroll.m_content = &list.content;

    Node& screen = frame.root.AddChild("Screen");
    auto& mode = screen.Add<ChallengeSelectMode>();
    mode.m_scrollView = &scroll;
    // Bind has to run before the scroll view's first refresh, because the groups copy the callback
    // as they are created.
    screen.Add<ChallengeSelectModeInputs>().Bind(scroll);
    return mode;
}

}  // namespace Tessarine::Game
