// The daily-task and achievement popups: twin scroll lists of goals with a progress bar, their rewards and one
// collect button per finished goal, each claim a backend request. They differ in the rows listed and the claim sent.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/backend/meta_engine.h"
#include "game/data/records/game_types.h"
#include "game/framework/layers/popups.h"
#include "game/services/ui_atlas.h"
#include "game/services/ui_sprite.h"
#include "platform/ui/controls.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"

namespace Tessarine {

class InteractivityObject;
using eDailyTask = Game::DailyTaskTypes::eDailyTask;

// What the rows of both popups show.
class GoalRowState {
public:
    struct RewardState {
        Atlas::UISpriteDetails Sprite;
        int Value = 0;
    };

    const std::string& RowID() const { return m_rowID; }
    const std::string& Name() const { return m_name; }
    int Current() const { return m_current; }
    int Goal() const { return m_goal; }
    const std::vector<RewardState>& Rewards() const { return m_rewards; }
    bool CanBeCollected() const { return m_canBeCollected; }
    bool Collected() const { return m_collected; }

    // Claimable rows first, then by the key: a strict weak ordering, so a sort never trips over it.
    static bool ComesBefore(const GoalRowState& zA, const GoalRowState& zB);

protected:
    GoalRowState() = default;
    void AddReward(Atlas::UISpriteDetails zSprite, int zValue);

    std::string m_rowID;
    std::string m_name;
    int m_current = 0;  // never above the goal
    int m_goal = 0;
    std::vector<RewardState> m_rewards;
    bool m_canBeCollected = false;
    bool m_collected = false;
    int m_sortKey = 0;  // the task's enum value, or the achievement's catalogue index
};

// A row's reward slot is the same for a task and an achievement.
using DailyTaskRewardState = GoalRowState::RewardState;
using AchievementRewardState = GoalRowState::RewardState;

class DailyTaskState final : public GoalRowState {
public:
    explicit DailyTaskState(eDailyTask zTask);
    eDailyTask TaskID() const { return m_taskID; }

private:
    eDailyTask m_taskID = eDailyTask::None;
};

class AchievementState final : public GoalRowState {
public:
    explicit AchievementState(int zIndex);
    int Index() const { return m_sortKey; }
    const std::string& AchievementID() const { return m_rowID; }
};

struct DailyTasksPopupParams final : PopupParams {
    DailyTasksPopupParams() : PopupParams(ePopupTypes::dailyTasks, true) {}
};
struct AchievementsPopupParams final : PopupParams {
    AchievementsPopupParams() : PopupParams(ePopupTypes::achievements, true) {}
};

// The rows, sorted; the writable part is the one refresh.
class IWritableDailyTasksPopupState {
public:
    virtual void RefreshTasks() = 0;

protected:
    ~IWritableDailyTasksPopupState() = default;
};
class IWritableAchievementsPopupState {
public:
    virtual void RefreshAchievements() = 0;

protected:
    ~IWritableAchievementsPopupState() = default;
};

class DailyTasksPopupState final : public PopupState<ePopupTypes::dailyTasks, DailyTasksPopupParams>,
                                   public IWritableDailyTasksPopupState {
public:
    explicit DailyTasksPopupState(std::shared_ptr<const DailyTasksPopupParams> zParams);
    const std::vector<DailyTaskState>& TasksState() const { return m_tasksState; }
    void RefreshTasks() override;
    // The tasks listed now: not collected; the Classic task only with Classic unlocked and no progress on AllTasks.
    static std::vector<DailyTaskState> GenerateTasks();

private:
    std::vector<DailyTaskState> m_tasksState;
};

class AchievementsPopupState final : public PopupState<ePopupTypes::achievements, AchievementsPopupParams>,
                                     public IWritableAchievementsPopupState {
public:
    explicit AchievementsPopupState(std::shared_ptr<const AchievementsPopupParams> zParams);
    const std::vector<AchievementState>& AchievementsData() const { return m_achievementsData; }
    void RefreshAchievements() override;
    static std::vector<AchievementState> GenerateAchievements();

private:
    std::vector<AchievementState> m_achievementsData;
};

// One reward slot of a row.
class DailyTaskRewardView final : public platform::Component {
public:
    void Set(const Atlas::UISpriteDetails& zSprite, int zValue);
    platform::Ref<Atlas::UISprite> m_currencyIcon;
    platform::Ref<platform::ui::Text> m_valueLabel;
};

using GoalRowCallback = std::function<void(const std::string& zRowID)>;

// One goal; the daily and achievement rows are the same view.
class GoalRowView final : public platform::Component {
public:
    void Bind(platform::ui::Button* zCollect);
    void UpdateView(const GoalRowState& zState);
    void SetCallback(GoalRowCallback zCallback) { m_callback = std::move(zCallback); }
    const std::string& RowID() const { return m_rowID; }

    platform::Ref<platform::ui::Button> m_collectButton;
    platform::Ref<InteractivityObject> m_interactivityObject;
    platform::Ref<platform::ui::Text> m_taskNameLabel;
    platform::Ref<platform::ui::Slider> m_taskProgressSlider;
    platform::Ref<platform::ui::Text> m_taskProgressLabel;
    platform::Ref<platform::Node> m_rewardsState;    // while the goal is unfinished
    platform::Ref<platform::Node> m_collectedState;  // once claimed
    platform::Ref<platform::Node> m_rewardsContainer;
    std::vector<platform::Ref<DailyTaskRewardView>> m_rewardsViews;

private:
    void OnCollectPressed();
    std::string m_rowID;
    GoalRowCallback m_callback;
};

// The list of rows under a scroll list's content, one row per state.
class GoalsScrollView final : public platform::Component {
public:
    void BuildRows(size_t zCount, const GoalRowCallback& zCallback);
    void DestroyRows();
    void ScrollToTop();
    template <class S>
    void Fill(const std::vector<S>& zStates) {
        for (size_t i = 0; i < zStates.size() && i < m_rowViews.size(); ++i) {
            if (GoalRowView* row = m_rowViews[i].Get()) row->UpdateView(zStates[i]);
        }
        ShareNameSize();
    }
    size_t RowCount() const { return m_rowViews.size(); }
    const std::vector<platform::Ref<GoalRowView>>& Rows() const { return m_rowViews; }

    platform::Template m_rowTemplate;
    std::string m_rowName;  // "DailyTaskItem" or "AchievementView"
    platform::Ref<platform::ui::ScrollRect> m_scrollView;

private:
    // Every row's name at one size: the largest at which the longest name still fits its row.
    void ShareNameSize();
    std::vector<platform::Ref<GoalRowView>> m_rowViews;
};

class DailyTasksPopup final : public PopupBase {
public:
    ePopupTypes getPopupType() const override { return ePopupTypes::dailyTasks; }
    void BeforeFirstFrame(const PopupBaseState& zState) override;
    void OnShow() override {}  // the rows are built before the first frame
    void UpdatePopup(const PopupBaseState& zState) override;
    void OnHide() override;

    platform::Ref<GoalsScrollView> m_scollView;
    platform::Ref<platform::Node> m_completedView;  // shown when no task is left
    GoalRowCallback m_callback;

private:
    void ShowCompleted(bool zEmpty);
};

class AchievementsPopup final : public PopupBase {
public:
    ePopupTypes getPopupType() const override { return ePopupTypes::achievements; }
    void BeforeFirstFrame(const PopupBaseState& zState) override;
    void OnShow() override {}  // the rows are built before the first frame
    void UpdatePopup(const PopupBaseState& zState) override;
    void OnHide() override;

    platform::Ref<GoalsScrollView> m_scollView;
    GoalRowCallback m_callback;
};

class DailyTasksPopupController final : public PopupControllerBase {
public:
    ePopupTypes PopupType() const override { return ePopupTypes::dailyTasks; }
    DailyTasksPopupState* State() const;
    void CollectTask(eDailyTask zTask);
    void OnCollectComplete(const MetaEngineRequestBase::RequestCallbackData& zData);
    static DailyTasksPopupController* Find();
};

class AchievementsPopupController final : public PopupControllerBase {
public:
    ePopupTypes PopupType() const override { return ePopupTypes::achievements; }
    AchievementsPopupState* State() const;
    void CollectAchievement(const std::string& zID);
    void OnCollectComplete(const MetaEngineRequestBase::RequestCallbackData& zData);
    static AchievementsPopupController* Find();
};

struct DailyTasksPopupCollectEvent;
struct AchievementsPopupCollectEvent;

class DailyTasksPopupEventProcessor final : public EventProcessorNode {
public:
    void HandleEvent(DailyTasksPopupCollectEvent& zEvent);
};
class AchievementsPopupEventProcessor final : public EventProcessorNode {
public:
    void HandleEvent(AchievementsPopupCollectEvent& zEvent);
};

using DailyTasksPopupEventBase = EventArea<PopupsEventBase, DailyTasksPopupEventProcessor>;
using AchievementsPopupEventBase = EventArea<PopupsEventBase, AchievementsPopupEventProcessor>;

struct DailyTasksPopupCollectEvent final : UserInput<DailyTasksPopupCollectEvent, DailyTasksPopupEventBase> {
    explicit DailyTasksPopupCollectEvent(eDailyTask zTask) : TaskID(zTask) {}
    const eDailyTask TaskID;
};
struct AchievementsPopupCollectEvent final : UserInput<AchievementsPopupCollectEvent, AchievementsPopupEventBase> {
    explicit AchievementsPopupCollectEvent(std::string zID) : AchievementID(std::move(zID)) {}
    const std::string AchievementID;
};

// The close button and the rows' presses of either popup.
class GoalsPopupInputs final : public platform::Component {
public:
    void Bind(ePopupTypes zType, platform::ui::Button* zClose);
    void OnTaskPressed(const std::string& zRowID);
    void OnClosePressed();

private:
    ePopupTypes m_popupType = ePopupTypes::none;
};

// The twins' own names for the shared parts.
using DailyTaskView = GoalRowView;
using AchievementView = GoalRowView;
using DailyTasksScrollView = GoalsScrollView;
using AchievementsScrollView = GoalsScrollView;
using DailyTasksPopupInputs = GoalsPopupInputs;
using AchievementsPopupInputs = GoalsPopupInputs;

DailyTasksPopup& BuildDailyTasksPopup();
AchievementsPopup& BuildAchievementsPopup();
void RegisterGoalsPopupStates();
void AddGoalsPopupProcessors(PopupsEventProcessor& zPopups);
void AddGoalsPopupControllers(class KorvanePopupsControllerHolder& zHolder);

}  // namespace Tessarine
