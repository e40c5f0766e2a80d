/*
 * Builds the node trees of the two goal popups and hands their changing parts to the views that
 * drive them. Each builder makes a root, has BuildCard lay out the dialog and its scroll list,
 * then adds the popup component and the close handling. No row is made here: BuildCard stores
 * BuildRow as a template, for the scroll view to make its rows from. BuildRow in turn calls
 * ProgressBar and RewardSlot and gives the parts to a GoalRowView. Texts that depend on a goal
 * start empty.
 */
#include "platform/ui/layout.h"
#include "game/framework/ui_kit/gated_controls.h"
#include "game/frontend/goals/goals_popups.h"
#include "game/frontend/purchase/dialog_parts.h"
#include "game/services/localization.h"
#include "game/shell/theme/frames.h"
#include "game/shell/theme/theme.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace Tessarine {

namespace {
using platform::Node;
using namespace theme;
using L = Localization;
using Anchor = platform::ui::eTextAnchor;

// Canvas units.
constexpr float CARD_HEIGHT = 1700.0f;
// Also taken as the width of a row: the name and the bar get what is left of it after RIGHT_WIDTH
// and their gaps.
constexpr float LIST_WIDTH = POPUP_WIDTH - 2 * MARGIN;
constexpr float ROW_HEIGHT = 300.0f;
constexpr float NAME_TOP = 16.0f;
constexpr float NAME_HEIGHT = 150.0f;  // two lines at the caption size, so that a long name wraps before it shrinks
constexpr float ROW_GAP = 20.0f;
constexpr float RIGHT_WIDTH = 300.0f;  // the rewards, or the collect button, or the claimed mark
constexpr float BAR_HEIGHT = 34.0f;
// The right column is 300 - 40 = 260 high and three slots of 60 take 180 of it. A reward past the
// third has no view to go in.
constexpr int REWARD_SLOTS = 3;
constexpr float SLOT_HEIGHT = 60.0f;
constexpr platform::Color ROW = Rgb(0x1A2340, 0.94f);
constexpr platform::Color BAR_TRACK = Rgb(0x000000, 0.45f);
constexpr platform::Color BAR_FILL = Rgb(0x47C95A);

std::string Text(const LocString& zEntry) { return std::string(zEntry.Str); }

// The 80 taken off the width is the bar's inset of 30 on the left, the right column's own inset of
// 20 and a gap of 30 between the two.
platform::ui::Slider& ProgressBar(Node& zRow) {
    const float width = LIST_WIDTH - RIGHT_WIDTH - 80.0f;
    // Just under the name's two lines.
    const float top = NAME_TOP + NAME_HEIGHT + 4.0f;
    // The offset counts upwards, hence the minus: 16 + 150 + 4 puts the bar 170 below the row's
    // top, and it ends at 204, just clear of the progress label that starts at 210.
    Node& track = Placed(zRow, "Progress", {0.0f, 1.0f}, {width, BAR_HEIGHT}, {30.0f, -top});
    Panel(track, BAR_TRACK);
    Node& fillArea = Stretched(track, "FillArea", 4.0f);
    Node& fill = Stretched(fillArea, "Fill");
    Fill(fill, BAR_FILL);  // flat, so that an empty bar shows no stub
    auto& slider = track.Add<platform::ui::Slider>();
    slider.SetFillRect(&platform::ui::RectOf(fill));
    // For display only: a drag by the player must not move the progress.
    slider.SetInteractable(false);
    // The value is a fraction, so a count has to be divided by its goal first: 3 of 12 is 0.25.
    slider.SetRange(0.0f, 1.0f);
    return slider;
}

// The icon covers 40 to 100 from the left; the label is 300 - 60 - 70 = 170 wide against the right
// edge, so it starts at 130 and leaves 30 between them.
DailyTaskRewardView& RewardSlot(Node& zColumn, int zIndex) {
    Node& slot = Element(zColumn, "Reward" + std::to_string(zIndex));
    auto& element = slot.Add<platform::ui::LayoutElement>();
    element.preferredHeight = SLOT_HEIGHT;
    auto& icon = Icon(Placed(slot, "Icon", {0.0f, 0.5f}, {SLOT_HEIGHT, SLOT_HEIGHT}, {40.0f, 0.0f}));
    auto& value = Label(Placed(slot, "Value", {1.0f, 0.5f}, {RIGHT_WIDTH - SLOT_HEIGHT - 70.0f, SLOT_HEIGHT}), "",
                        eType::body, Anchor::middleLeft);
    auto& view = slot.Add<DailyTaskRewardView>();
    view.m_currencyIcon = &icon;
    view.m_valueLabel = &value;
    return view;
}

// Works on a node its caller has made and keeps nothing between calls, so the one function serves
// the rows of both popups.
void BuildRow(Node& zNode) {
    platform::ui::RectOf(zNode);
    zNode.Add<platform::ui::LayoutElement>().preferredHeight = ROW_HEIGHT;
    Panel(zNode, ROW);
    auto& name =
        Label(Placed(zNode, "Name", {0.0f, 1.0f}, {LIST_WIDTH - RIGHT_WIDTH - 60.0f, NAME_HEIGHT}, {30.0f, -NAME_TOP}),
              "", eType::caption, Anchor::middleLeft);
    name.SetWrap(true);
    auto& slider = ProgressBar(zNode);
    auto& progress = Label(Placed(zNode, "ProgressLabel", {0.0f, 0.0f}, {400.0f, 70.0f}, {30.0f, 20.0f}), "",
                           eType::small, Anchor::middleLeft, TEXT_DIM);

    // The rewards, the collect button and the claimed mark are stacked in this one rectangle, and
    // none is hidden here; the row view has to show the one that applies.
    Node& right = Placed(zNode, "Right", {1.0f, 0.5f}, {RIGHT_WIDTH, ROW_HEIGHT - 40.0f}, {-20.0f, 0.0f});
    Node& rewardsContainer = Stretched(right, "Rewards");
    Node& rewardsState = Stretched(rewardsContainer, "Unfinished");
    auto& column = rewardsState.Add<platform::ui::VerticalLayoutGroup>();
    column.controlChildWidth = true;
    column.controlChildHeight = true;
    column.childForceExpandWidth = true;
    column.childAlignment = platform::ui::eChildAlignment::middleCenter;
    std::vector<DailyTaskRewardView*> slots;
    for (int i = 0; i < REWARD_SLOTS; ++i) slots.push_back(&RewardSlot(rewardsState, i));

    Node& collectNode = Stretched(right, "Collect", 10.0f);
    ButtonParts collect = Button(collectNode, Text(L::Button_Collect), eButton::accent);
    collect.caption.SetFontSize(TypeSize(eType::caption));
    // Read only after Button has set up the node, and dereferenced unchecked, so the component has
    // to be there by now.
    auto& interactivity = *collectNode.Get<InteractivityObject>();

    Node& collected = Stretched(right, "Collected");
    Icon(Placed(collected, "Tick", {0.5f, 1.0f}, {110.0f, 110.0f}, {0.0f, -10.0f}), "icon_tick");
    Label(Placed(collected, "Label", {0.5f, 0.0f}, {RIGHT_WIDTH, 70.0f}, {0.0f, 10.0f}), Text(L::Button_Collected),
          eType::small, Anchor::middleCenter, TEXT_DIM);

    auto& view = zNode.Add<GoalRowView>();
    view.Bind(&collect.button);
    view.m_interactivityObject = &interactivity;
    view.m_taskNameLabel = &name;
    view.m_taskProgressSlider = &slider;
    view.m_taskProgressLabel = &progress;
    view.m_rewardsState = &rewardsState;
    view.m_collectedState = &collected;
    view.m_rewardsContainer = &rewardsContainer;
    // Kept in the order the slots were added to the column, so an index here is also the slot's
    // place in it.
    for (DailyTaskRewardView* slot : slots) view.m_rewardsViews.emplace_back(slot);
}

struct GoalsCard {
    Card card;
    GoalsScrollView& scroll;
};

// The list's viewport fills the card's body, while the scroll view component sits on the card's
// node and reaches the list through m_scrollView.
GoalsCard BuildCard(Node& zRoot, const LocString& zTitle, const char* zRowName) {
    Frame frame = DialogFrame(zRoot);
    Card card = AlertCard(frame.panel, Text(zTitle), CARD_HEIGHT);
    ScrollList list = VerticalScrollList(Stretched(card.body, "Viewport"));
    list.column.spacing = ROW_GAP;
    auto& scroll = card.node.Add<GoalsScrollView>();
    scroll.m_rowTemplate = &BuildRow;
    scroll.m_rowName = zRowName;
    scroll.m_scrollView = &list.scroll;
    return {card, scroll};
}
}  // namespace

DailyTasksPopup& BuildDailyTasksPopup() {
    Node& root = Node::Create("DailyTasksPopup");
    GoalsCard parts = BuildCard(root, L::Popup_DailyTask_Title, "DailyTaskItem");
    // Shares the body with the list, so the two would overlap if both had something to show.
    Node& completed = Stretched(parts.card.body, "Completed");
    Icon(Placed(completed, "Icon", {0.5f, 0.5f}, {220.0f, 220.0f}, {0.0f, 140.0f}), "icon_daily_tasks");
    Label(Placed(completed, "Message", {0.5f, 0.5f}, {LIST_WIDTH - 80.0f, 200.0f}, {0.0f, -100.0f}),
          Text(L::Popup_DailyTask_Completed_Message), eType::caption)
        .SetWrap(true);
    completed.SetActive(false);
    auto& close = CloseButton(parts.card);
    auto& popup = root.Add<DailyTasksPopup>();
    popup.m_scollView = &parts.scroll;
    popup.m_completedView = &completed;
    ButtonParts ok = RowButton(parts.card, "Close", Text(L::Button_Close), eButton::neutral, 0, 1);
    auto& inputs = root.Add<GoalsPopupInputs>();
    inputs.Bind(ePopupTypes::dailyTasks, &close);
    // The reference stays good because the component hangs on the same root as the button.
    ok.button.SetOnClick([&inputs] { inputs.OnClosePressed(); });
    return popup;
}

// Follows the daily-task builder, but has no message for an empty list.
AchievementsPopup& BuildAchievementsPopup() {
    Node& root = Node::Create("AchievementsPopup");
    GoalsCard parts = BuildCard(root, L::Popup_Achievements_Title, "AchievementView");
    auto& close = CloseButton(parts.card);
    auto& popup = root.Add<AchievementsPopup>();
    popup.m_scollView = &parts.scroll;
    ButtonParts ok = RowButton(parts.card, "Close", Text(L::Button_Close), eButton::neutral, 0, 1);
    auto& inputs = root.Add<GoalsPopupInputs>();
    inputs.Bind(ePopupTypes::achievements, &close);
    ok.button.SetOnClick([&inputs] { inputs.OnClosePressed(); });
    return popup;
}

}  // namespace Tessarine
