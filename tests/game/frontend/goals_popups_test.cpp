// The daily-task and achievement popups: which tasks are listed and in what order, what a row shows, and a claim
// refused offline, refused when unfinished, refused by the server, or answered after the popup has closed.
#include "game/frontend/goals/goals_popups.h"

#include "game/backend/backend_fixture.h"
#include "game/backend/requests.h"
#include "game/data/game_data.h"
#include "game/framework/events/korvane_events.h"
#include "game/shell/theme/theme.h"
#include "platform/ui/rect_transform.h"

namespace Tessarine::test {
namespace {

using testing::ElementsAre;

struct GoalsPopupsBuilt {
    DailyTasksPopup& daily = BuildDailyTasksPopup();
    AchievementsPopup& achievements = BuildAchievementsPopup();
};

class GoalsPopupsTest : protected GoalsPopupsBuilt, public BackendTest {
protected:
    GoalsPopupsTest() {
        RegisterGoalsPopupStates();  // in place of the stand-ins the fixture puts in
        SignIn();
        Settle();
        errors.Take();
    }

    // The player's progress as a server reply would give it: task id, progress, collected.
    void Progress(std::vector<Game::DailyTaskItem> zTasks) {
        User().DailyTasks().Edit().SetDataFromCallback(Game::DailyTaskCallbackData{std::move(zTasks)});
    }
    static std::vector<eDailyTask> Ids(const std::vector<DailyTaskState>& zRows) {
        std::vector<eDailyTask> ids;
        for (const DailyTaskState& row : zRows) ids.push_back(row.TaskID());
        return ids;
    }
    const DailyTasksPopupState* DailyState() const {
        return dynamic_cast<const DailyTasksPopupState*>(Game().Popups().GetActiveState(ePopupTypes::dailyTasks));
    }
    void OpenDaily() {
        EventProcessor::TriggerEvent(ShowPopupEvent(std::make_shared<DailyTasksPopupParams>()));
        Frames(2);
    }
    bool Waiting() const { return KorvaneStateManager::Game().IsWaitingForNetwork(); }
    size_t AlertCount() const { return Game().Alerts().ActiveAlerts().size(); }
};

TEST_F(GoalsPopupsTest, ClaimableTasksComeFirstThenTheRestByTaskAndCollectedOnesAreGone) {
    using enum Game::DailyTaskTypes::eDailyTask;
    Progress({{"Crate", 1, false}, {"Endless", 3, false}, {"UseBoost", 1, true}, {"DriveMiles", 25, false}});
    const std::vector<DailyTaskState> rows = DailyTasksPopupState::GenerateTasks();
    // No car has a star level, so the Classic task is not listed.
    EXPECT_THAT(Ids(rows), ElementsAre(Endless, Crate, DriveMiles, Challenge, Upgrade, AllTasks));
    const DailyTaskState& miles = rows[2];
    EXPECT_EQ(miles.Current(), miles.Goal()) << "progress past the goal shows the goal";
    EXPECT_TRUE(miles.CanBeCollected());

    // The comparison is a strict order: a row never comes before itself, and never both ways.
    for (const DailyTaskState& a : rows) {
        EXPECT_FALSE(GoalRowState::ComesBefore(a, a));
        for (const DailyTaskState& b : rows) {
            EXPECT_FALSE(GoalRowState::ComesBefore(a, b) && GoalRowState::ComesBefore(b, a));
        }
    }
}

TEST_F(GoalsPopupsTest, TheRowsShowTheirProgressRewardsAndCollectButtonAndTheEmptyListItsMessage) {
    Progress({{"Crate", 1, false}});
    OpenDaily();
    ASSERT_TRUE(DailyState());
    const auto& rows = daily.m_scollView->Rows();
    ASSERT_EQ(rows.size(), DailyState()->TasksState().size());
    const GoalRowView& first = *rows.front();
    EXPECT_EQ(first.RowID(), "Crate");
    EXPECT_EQ(first.m_taskProgressLabel->GetText(), "1/1");
    EXPECT_FLOAT_EQ(first.m_taskProgressSlider->Value(), 1.0f);
    EXPECT_TRUE(first.m_collectButton->GetNode().IsActive());
    EXPECT_FALSE(first.m_rewardsState->IsActive());
    const GoalRowView& second = *rows[1];
    EXPECT_FALSE(second.m_collectButton->GetNode().IsActive());
    EXPECT_TRUE(second.m_rewardsState->IsActive());
    EXPECT_TRUE(second.m_rewardsViews[0]->GetNode().IsActive());
    EXPECT_FALSE(second.m_rewardsViews[1]->GetNode().IsActive()) << "one reward, one slot";
    EXPECT_FALSE(daily.m_completedView->IsActive());

    std::vector<Game::DailyTaskItem> all;
    for (eDailyTask task : Game::DailyTaskTypes::DailyTaskDisplayOrder) {
        all.push_back({Game::DailyTaskTypes::GetTaskIDForEnum(task), 0, true});
    }
    Progress(all);
    EventProcessor::TriggerEvent(ChangePopupPhaseEvent(ePopupTypes::dailyTasks, ePopupPhase::DISMISSED));
    Frames(2);
    OpenDaily();
    EXPECT_TRUE(daily.m_completedView->IsActive());
    EXPECT_FALSE(daily.m_scollView->m_scrollView->GetNode().IsActive());
}

TEST_F(GoalsPopupsTest, AClaimIsRefusedOfflineAndWhenUnfinishedAndARefusedClaimLeavesTheListAsItWas) {
    Progress({{"Crate", 1, false}});
    OpenDaily();
    EventProcessor::TriggerEvent(SetGameOfflineEvent(true));
    const size_t alerts = AlertCount();
    EventProcessor::TriggerEvent(DailyTasksPopupCollectEvent(eDailyTask::Crate));
    EXPECT_EQ(AlertCount(), alerts + 1) << "the offline alert";
    EXPECT_FALSE(Waiting());
    EventProcessor::TriggerEvent(SetGameOfflineEvent(false));

    EventProcessor::TriggerEvent(DailyTasksPopupCollectEvent(eDailyTask::Endless));
    EXPECT_FALSE(Waiting()) << "unfinished: the fail cue and nothing sent";

    // The device believes the crate task done; the server, which has seen no crate opened, refuses it.
    EventProcessor::TriggerEvent(DailyTasksPopupCollectEvent(eDailyTask::Crate));
    EXPECT_TRUE(Waiting());
    Frames(6);
    EXPECT_FALSE(Waiting());
    ASSERT_TRUE(DailyState());
    // The list is built again from what the server now says: no task is ready, so none leads.
    for (const DailyTaskState& row : DailyState()->TasksState()) EXPECT_FALSE(row.CanBeCollected());
    EXPECT_EQ(DailyState()->TasksState().front().TaskID(), eDailyTask::Endless);
    EXPECT_EQ(AlertCount(), alerts + 1) << "no alert for a refused claim beside the offline one";
}

TEST_F(GoalsPopupsTest, AClaimAnsweredAfterItsPopupClosedSwitchesTheWaitOffAndTouchesNothingElse) {
    Progress({{"Crate", 1, false}});
    OpenDaily();
    EventProcessor::TriggerEvent(DailyTasksPopupCollectEvent(eDailyTask::Crate));
    EventProcessor::TriggerEvent(RemovePopupEvent(ePopupTypes::dailyTasks));
    ASSERT_FALSE(DailyState());
    Frames(6);
    EXPECT_FALSE(Waiting());

    const int count = Game::GameData::Instance().Achievements.GetNum();
    ASSERT_GT(count, 0);
    EventProcessor::TriggerEvent(ShowPopupEvent(std::make_shared<AchievementsPopupParams>()));
    Frames(2);
    EXPECT_EQ(achievements.m_scollView->RowCount(), static_cast<size_t>(count)) << "every achievement has a row";
    EXPECT_EQ(achievements.m_scollView->Rows().front()->m_taskNameLabel->GetText(), "REACH STAGE: CASINO")
        << "a goal reads in capitals, like the stage's name within it";
    AchievementsPopupController* controller = AchievementsPopupController::Find();
    ASSERT_TRUE(controller);
    controller->CollectAchievement(Game::GameData::Instance().Achievements.GetAchievement(0).Data().ID);
    EventProcessor::TriggerEvent(RemovePopupEvent(ePopupTypes::achievements));
    Frames(6);
    EXPECT_FALSE(Waiting());
}

// A name too long for one line wraps or shrinks, and every row of the list then reads at that one size, whole.
TEST_F(GoalsPopupsTest, EveryRowsNameReadsAtOneSizeAndFitsItsRow) {
    const auto readsAtOneSize = [](const GoalsScrollView& zList) {
        ASSERT_GT(zList.RowCount(), 1u);
        const float shared = zList.Rows().front()->m_taskNameLabel->ShownSize();
        EXPECT_GE(shared, theme::TypeSize(theme::eType::small));
        for (const auto& row : zList.Rows()) {
            platform::ui::Text& name = *row->m_taskNameLabel;
            EXPECT_FLOAT_EQ(name.ShownSize(), shared) << name.GetText();
            const platform::ui::Rect box = name.Transform().LocalRect();
            const platform::ui::Rect text = name.TextBounds();
            EXPECT_LE(text.Width(), box.Width() + 0.5f) << name.GetText();
            EXPECT_LE(text.Height(), box.Height() + 0.5f) << name.GetText();
        }
    };
    OpenDaily();
    readsAtOneSize(*daily.m_scollView);
    EventProcessor::TriggerEvent(RemovePopupEvent(ePopupTypes::dailyTasks));
    EventProcessor::TriggerEvent(ShowPopupEvent(std::make_shared<AchievementsPopupParams>()));
    Frames(2);
    readsAtOneSize(*achievements.m_scollView);
}

}  // namespace
}  // namespace Tessarine::test
