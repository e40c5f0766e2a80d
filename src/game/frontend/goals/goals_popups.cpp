/*
 * Lists the daily tasks and the achievements and claims their rewards. Each popup's state builds
 * sorted row states from the catalogue and the user's progress, and the views copy them into row
 * objects. A press on a row's collect button goes through the callback set by GoalsPopupInputs and
 * becomes a collect event; the processor checks it and a controller sends the request. The reply
 * ends the network wait, rebuilds the state's rows and refreshes the top bar, and UpdatePopup
 * draws the result. The reply looks its controller and state up afresh, since the popup may have
 * closed by then.
 */
#include "game/frontend/goals/goals_popups.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/backend/requests.h"
#include "game/data/game_data.h"
#include "game/data/game_data_helper.h"
#include "game/data/user_data.h"
#include "game/framework/core/console_out.h"
#include "game/framework/core/utils.h"
#include "game/framework/events/korvane_events.h"
#include "game/framework/layers/alerts.h"
#include "game/framework/layers/overlays.h"
#include "game/framework/state/korvane_controller.h"
#include "game/framework/state/korvane_state.h"
#include "game/framework/ui_kit/gated_controls.h"
#include "game/frontend/frontend_kit.h"
#include "game/frontend/reward_links.h"
#include "game/services/audio.h"
#include "game/shell/alerts/alert_builders.h"
#include "game/shell/theme/theme.h"

namespace Tessarine {

namespace {
using Game::GameData;
using Game::GameDataHelper;
using Game::MetaData;
using eRewards = Game::RewardsGameData::eRewards;
using eNotification = Game::Notifications::eType;

Game::UserData& User() { return MetaData::Instance().User(); }
// Without a game instance this answers false, so the collect handlers treat the game as online.
bool IsOffline() { return KorvaneStateManager::GameInstance && KorvaneStateManager::Game().InOfflineMode(); }

void SetShown(const platform::Ref<platform::Node>& zNode, bool zShown) {
    if (platform::Node* node = zNode.Get()) node->SetActive(zShown);
}

template <class S>
void SortRows(std::vector<S>& zRows) {
    // Stable, so rows that compare equal keep the order in which they were generated.
    std::stable_sort(zRows.begin(), zRows.end(), &GoalRowState::ComesBefore);
}

// Clears the stored notification first and then has the home screen's link refresh, so that the
// refresh finds it already cleared.
void ClearPin(eNotification zType) {
    MetaData::Instance().Notification().ClearNotification(zType);
    RewardLinks::Call(&RewardLinks::refreshHomeNotifications);
}

// Ends the wait that CollectTask or CollectAchievement began. Every path through their replies has
// to reach this, or the game would go on waiting.
void AfterClaim() { EventProcessor::TriggerEvent(SetGameWaitingForNetworkEvent(false)); }
}  // namespace

// Rows

bool GoalRowState::ComesBefore(const GoalRowState& zA, const GoalRowState& zB) {
    // Collectable rows come first, and the sort key decides within each group: keys 1 (not
    // collectable), 5 and 3 (both collectable) end up as 3, 5, 1.
    if (zA.m_canBeCollected != zB.m_canBeCollected) return zA.m_canBeCollected;
    return zA.m_sortKey < zB.m_sortKey;
}

void GoalRowState::AddReward(Atlas::UISpriteDetails zSprite, int zValue) {
    // A reward of zero or less is left out, so the remaining ones fill the row's slots from the
    // first without gaps.
    if (zValue > 0) m_rewards.push_back({std::move(zSprite), zValue});
}

DailyTaskState::DailyTaskState(eDailyTask zTask) : m_taskID(zTask) {
    const std::string id = Game::DailyTaskTypes::GetTaskIDForEnum(zTask);
    m_rowID = id;
    // The enum's value sets the row's final place, whatever its position in DailyTaskDisplayOrder.
    m_sortKey = static_cast<int>(zTask);
    m_name = Game::DailyTaskGameData::GetTaskDisplayName(zTask);
    const Game::DailyTaskGameData* task = GameData::Instance().DailyTasks.GetDailyTaskGameData(id);
    // A task the catalogue doesn't know keeps the default goal and shows no rewards.
    if (task) {
        const auto& data = task->Data();
        m_goal = data.Required;
        AddReward(GameDataHelper::GetRewardSprite(eRewards::cash), data.SoftReward);
        AddReward(GameDataHelper::GetRewardSprite(eRewards::gold), data.HardReward);
        AddReward(GameDataHelper::GetRewardSprite(eRewards::classicEntryToken), data.TokenReward);
    }
    // Capped at the goal, so 7 of 5 shows as 5/5. The goal must be set before this line.
    m_current = std::min(User().GetDailyTaskProgress(id), m_goal);
    m_canBeCollected = User().IsDailyTaskCollectable(id);
    m_collected = User().IsDailyTaskCollected(id);
}

// The index must lie within the catalogue, from 0 to GetNum() - 1, as GenerateAchievements
// supplies it. It is also the sort key, so the catalogue's order holds within the collectable rows
// and within the rest.
AchievementState::AchievementState(int zIndex) {
    const Game::AchievementsAllGameData& catalogue = GameData::Instance().Achievements;
    const auto& data = catalogue.GetAchievement(zIndex).Data();
    m_sortKey = zIndex;
    m_rowID = data.ID;
    m_name = catalogue.GetAchievementName(data.ID, data.Required);
    m_goal = catalogue.GetAchievementGoal(data.ID, data.Required);
    const Game::AchievementData& progress = User().Achievements();
    // The cap is the goal the row displays, taken from the catalogue's lookup, and not the raw
    // Required value.
    m_current = std::min(progress.GetAchievementProgress(data.Type.value_or(""), data.Required), m_goal);
    AddReward(GameDataHelper::GetRewardSprite(eRewards::cash), data.SoftReward);
    AddReward(GameDataHelper::GetRewardSprite(eRewards::gold), data.HardReward);
    m_canBeCollected = progress.CanAchievementBeCollected(data.ID);
    m_collected = progress.IsAchievementCollected(data.ID);
}

// States

DailyTasksPopupState::DailyTasksPopupState(std::shared_ptr<const DailyTasksPopupParams> zParams)
    : PopupState(std::move(zParams)), m_tasksState(GenerateTasks()) {}

// Replaces the whole list, so references to earlier rows are no longer valid after this call.
void DailyTasksPopupState::RefreshTasks() { m_tasksState = GenerateTasks(); }

std::vector<DailyTaskState> DailyTasksPopupState::GenerateTasks() {
    std::vector<DailyTaskState> tasks;
    // The Classic task appears only while Classic mode is unlocked and the AllTasks progress is
    // still zero.
    const bool classicShown =
        User().IsClassicModeUnlocked() &&
        User().GetDailyTaskProgress(Game::DailyTaskTypes::GetTaskIDForEnum(eDailyTask::AllTasks)) == 0;
    for (eDailyTask task : Game::DailyTaskTypes::DailyTaskDisplayOrder) {
        // Collected tasks are left out altogether, so a claim can shorten the list;
        // DailyTasksPopup::UpdatePopup relies on the row count to notice it.
        if (User().IsDailyTaskCollected(Game::DailyTaskTypes::GetTaskIDForEnum(task))) continue;
        if (task == eDailyTask::Classic && !classicShown) continue;
        tasks.emplace_back(task);
    }
    SortRows(tasks);
    return tasks;
}

AchievementsPopupState::AchievementsPopupState(std::shared_ptr<const AchievementsPopupParams> zParams)
    : PopupState(std::move(zParams)), m_achievementsData(GenerateAchievements()) {}

void AchievementsPopupState::RefreshAchievements() { m_achievementsData = GenerateAchievements(); }

// Collected achievements stay in the list, so its length is always that of the catalogue. This is
// why AchievementsPopup::UpdatePopup can fill the existing rows without rebuilding them.
std::vector<AchievementState> AchievementsPopupState::GenerateAchievements() {
    std::vector<AchievementState> rows;
    const int count = GameData::Instance().Achievements.GetNum();
    for (int i = 0; i < count; ++i) rows.emplace_back(i);
    SortRows(rows);
    return rows;
}

// Views

void DailyTaskRewardView::Set(const Atlas::UISpriteDetails& zSprite, int zValue) {
    if (Atlas::UISprite* icon = m_currencyIcon.Get()) icon->SetSprite(zSprite);
    if (platform::ui::Text* value = m_valueLabel.Get()) value->SetText(Extensions::ToNumberString(zValue));
}

void GoalRowView::Bind(platform::ui::Button* zCollect) {
    m_collectButton = zCollect;
    if (zCollect) zCollect->SetOnClick([this] { OnCollectPressed(); });
}

void GoalRowView::OnCollectPressed() {
    if (!m_callback) return;
    // Called through a local copy, so the function being run stays alive even if m_callback is
    // replaced during the call.
    const GoalRowCallback callback = m_callback;
    callback(m_rowID);
}

void GoalRowView::UpdateView(const GoalRowState& zState) {
    // The row remembers the id it now shows, because the same row object can be filled with
    // another goal later; a press reports the latest one.
    m_rowID = zState.RowID();
    const bool claimable = zState.CanBeCollected();
    const bool claimed = zState.Collected();
    if (InteractivityObject* interactivity = m_interactivityObject.Get()) interactivity->SetInteractable(claimable);
    if (platform::ui::Text* name = m_taskNameLabel.Get()) name->SetText(frontend::Capitals(zState.Name()));
    if (platform::ui::Slider* slider = m_taskProgressSlider.Get()) {
        // A goal of zero gives an empty bar instead of a division by zero; 3 of 4 gives 0.75.
        // Setting the value without notifying keeps this redraw from looking like a change made by
        // the player.
        slider->SetValueWithoutNotify(zState.Goal() > 0 ? static_cast<float>(zState.Current()) / zState.Goal() : 0.0f);
    }
    if (platform::ui::Text* progress = m_taskProgressLabel.Get()) {
        progress->SetText(fmt::format("{0}/{1}", Extensions::ToNumberString(zState.Current()),
                                      Extensions::ToNumberString(zState.Goal())));
    }
    // A row shows one of three things: the in-progress part while it is neither claimable nor
    // claimed, the collect button while it is claimable, and the collected mark once claimed. The
    // rewards stay visible through the first two.
    SetShown(m_rewardsState, !claimable && !claimed);
    if (platform::ui::Button* collect = m_collectButton.Get()) collect->SetNodeActive(claimable && !claimed);
    SetShown(m_collectedState, claimed);
    SetShown(m_rewardsContainer, !claimed);
    const auto& rewards = zState.Rewards();
    // Each slot is switched on or off on every fill, since a reused row may have shown more or
    // fewer rewards before. With one reward and three slots, the last two are hidden; rewards
    // beyond the last slot are not drawn.
    for (size_t i = 0; i < m_rewardsViews.size(); ++i) {
        DailyTaskRewardView* slot = m_rewardsViews[i].Get();
        if (!slot) continue;
        slot->SetNodeActive(i < rewards.size());
        if (i < rewards.size()) slot->Set(rewards[i].Sprite, rewards[i].Value);
    }
}

// Appends to the rows already there, so callers first make sure the list is empty. Each row
// receives the callback as it is at this moment.
void GoalsScrollView::BuildRows(size_t zCount, const GoalRowCallback& zCallback) {
    platform::ui::ScrollRect* scroll = m_scrollView.Get();
    platform::Node* content = scroll && scroll->Content() ? &scroll->Content()->GetNode() : nullptr;
    // With no content node or no template nothing is built, and the row count stays as it was.
    if (!content || !m_rowTemplate) return;
    for (size_t i = 0; i < zCount; ++i) {
        platform::Node& node = platform::Node::Instantiate(m_rowTemplate, m_rowName, content);
        if (GoalRowView* row = node.Get<GoalRowView>()) {
            row->SetCallback(zCallback);
            m_rowViews.emplace_back(row);
        }
    }
}

// Gives all the names one size, in two passes. The first lets each name fit itself between the
// small and caption sizes and keeps the smallest result; the second pins every name to it. Names
// that would fit at 30, 26 and 28 all end at 26. The names need their texts beforehand, because
// the fitted size depends on them.
void GoalsScrollView::ShareNameSize() {
    const float largest = theme::TypeSize(theme::eType::caption);
    const float smallest = theme::TypeSize(theme::eType::small);
    float shared = largest;
    for (const auto& row : m_rowViews) {
        platform::ui::Text* name = row.Get() ? row.Get()->m_taskNameLabel.Get() : nullptr;
        if (!name) continue;
        name->SetBestFit(true, smallest, largest);
        // Read only after best fit has been switched on with the full range, so that a size pinned
        // by an earlier call doesn't carry over.
        shared = std::min(shared, name->ShownSize());
    }
    for (const auto& row : m_rowViews) {
        // Equal lower and upper limits leave best fit no choice of size.
        if (platform::ui::Text* name = row.Get() ? row.Get()->m_taskNameLabel.Get() : nullptr)
            name->SetBestFit(true, shared, shared);
    }
}

void GoalsScrollView::DestroyRows() {
    for (const auto& row : m_rowViews) {
        // Destroyed at once, so that rows built straight afterwards, as in
        // DailyTasksPopup::UpdatePopup, don't share the content node with the old ones. A
        // reference whose row has already gone is skipped.
        if (GoalRowView* view = row.Get()) view->GetNode().DestroyNow();
    }
    m_rowViews.clear();
}

void GoalsScrollView::ScrollToTop() {
    // A vertical position of 1 is the top of the list and 0 the bottom.
    if (platform::ui::ScrollRect* scroll = m_scrollView.Get()) scroll->SetVerticalNormalizedPosition(1.0f);
}

// The completed view and the list exclude each other. Only the list's scroll area is hidden, not
// the node that holds GoalsScrollView.
void DailyTasksPopup::ShowCompleted(bool zEmpty) {
    SetShown(m_completedView, zEmpty);
    if (GoalsScrollView* scroll = m_scollView.Get()) {
        if (platform::ui::ScrollRect* list = scroll->m_scrollView.Get()) list->SetNodeActive(!zEmpty);
    }
}

void DailyTasksPopup::BeforeFirstFrame(const PopupBaseState&) {
    // Read afresh through the controller, which refreshes the list first.
    DailyTasksPopupController* controller = DailyTasksPopupController::Find();
    DailyTasksPopupState* state = controller ? controller->State() : nullptr;
    // With no state the notification isn't cleared either, as the player has seen no list.
    if (!state) return;
    state->RefreshTasks();
    if (GoalsScrollView* scroll = m_scollView.Get()) {
        // OnHide destroys the rows, so a new opening starts from an empty list and builds as many
        // as there are tasks. Fill comes after this because it needs the row objects.
        if (scroll->RowCount() == 0) scroll->BuildRows(state->TasksState().size(), m_callback);
        scroll->ScrollToTop();
        scroll->Fill(state->TasksState());
    }
    ClearPin(eNotification::DailyTask);
    ShowCompleted(state->TasksState().empty());
}

void DailyTasksPopup::UpdatePopup(const PopupBaseState& zState) {
    PopupBase::UpdatePopup(zState);
    const auto* state = dynamic_cast<const DailyTasksPopupState*>(&zState);
    GoalsScrollView* scroll = m_scollView.Get();
    if (!state || !scroll) return;
    // After a claim the state may hold, say, three tasks against four rows on screen, and the rows
    // are then rebuilt. While the counts agree, the existing rows are only refilled.
    if (scroll->RowCount() != state->TasksState().size()) {
        scroll->DestroyRows();
        scroll->BuildRows(state->TasksState().size(), m_callback);
    }
    scroll->Fill(state->TasksState());
    ShowCompleted(state->TasksState().empty());
}

void DailyTasksPopup::OnHide() {
    PopupBase::OnHide();
    if (GoalsScrollView* scroll = m_scollView.Get()) {
        scroll->ScrollToTop();
        // The number of tasks can differ at the next opening, so the rows are not kept.
        scroll->DestroyRows();
    }
}

void AchievementsPopup::BeforeFirstFrame(const PopupBaseState& zState) {
    const auto* state = dynamic_cast<const AchievementsPopupState*>(&zState);
    if (!state) return;
    if (GoalsScrollView* scroll = m_scollView.Get()) {
        // OnHide keeps these rows, so they are usually reused and built only at the first opening,
        // or when the count differs.
        if (scroll->RowCount() != state->AchievementsData().size()) {
            scroll->DestroyRows();
            scroll->BuildRows(state->AchievementsData().size(), m_callback);
        }
        scroll->ScrollToTop();
        scroll->Fill(state->AchievementsData());
    }
    ClearPin(eNotification::Achievement);
}

void AchievementsPopup::UpdatePopup(const PopupBaseState& zState) {
    PopupBase::UpdatePopup(zState);
    const auto* state = dynamic_cast<const AchievementsPopupState*>(&zState);
    if (GoalsScrollView* scroll = m_scollView.Get(); state && scroll) scroll->Fill(state->AchievementsData());
}

void AchievementsPopup::OnHide() {
    PopupBase::OnHide();
    if (GoalsScrollView* scroll = m_scollView.Get()) scroll->ScrollToTop();  // kept for the next opening
}

// Controllers and processors

DailyTasksPopupState* DailyTasksPopupController::State() const {
    // Common() is not asked for before the state manager exists; callers get null and treat it as
    // a closed popup.
    if (!StateManager::Instance) return nullptr;
    return dynamic_cast<DailyTasksPopupState*>(StateManager::Common().Popups().GetActiveState(ePopupTypes::dailyTasks));
}

// Static, so that a reply can find the controller without having held a pointer to it; null while
// there is no game controller.
DailyTasksPopupController* DailyTasksPopupController::Find() {
    KorvaneGameController* game = KorvaneGameController::GameInstance;
    return game ? game->GamePopups().GetController<DailyTasksPopupController>(ePopupTypes::dailyTasks) : nullptr;
}

void DailyTasksPopupController::CollectTask(eDailyTask zTask) {
    // Raised before the request goes out, so that a reply that comes at once can't lower it first.
    EventProcessor::TriggerEvent(SetGameWaitingForNetworkEvent(true));
    DailyTaskMetaEvent request(Game::DailyTaskTypes::GetTaskIDForEnum(zTask));
    // The callback captures nothing, since the controller might not outlive the request. It is set
    // before the event is triggered, and if no controller is found it still ends the wait.
    request.SetCallbackMethod([](const MetaEngineRequestBase::RequestCallbackData& zData) {
        if (DailyTasksPopupController* self = Find()) {
            self->OnCollectComplete(zData);
        } else {
            AfterClaim();
        }
    });
    EventProcessor::TriggerEvent(request);
}

// The reply's data is not read: the rows are rebuilt from the user's data as it stands, whether
// the claim succeeded or not.
void DailyTasksPopupController::OnCollectComplete(const MetaEngineRequestBase::RequestCallbackData&) {
    AfterClaim();
    // The popup may have closed while the claim travelled: there is then no list to refresh.
    if (DailyTasksPopupState* state = State()) state->RefreshTasks();
    EventProcessor::TriggerEvent(RefreshTopBarDisplayEvent(true, true));
}

AchievementsPopupState* AchievementsPopupController::State() const {
    if (!StateManager::Instance) return nullptr;
    return dynamic_cast<AchievementsPopupState*>(
        StateManager::Common().Popups().GetActiveState(ePopupTypes::achievements));
}

AchievementsPopupController* AchievementsPopupController::Find() {
    KorvaneGameController* game = KorvaneGameController::GameInstance;
    return game ? game->GamePopups().GetController<AchievementsPopupController>(ePopupTypes::achievements) : nullptr;
}

void AchievementsPopupController::CollectAchievement(const std::string& zID) {
    EventProcessor::TriggerEvent(SetGameWaitingForNetworkEvent(true));
    AchievementMetaEvent request(zID);
    // Works as in CollectTask: no captured pointer, and the wait ends even when the controller has
    // gone.
    request.SetCallbackMethod([](const MetaEngineRequestBase::RequestCallbackData& zData) {
        if (AchievementsPopupController* self = Find()) {
            self->OnCollectComplete(zData);
        } else {
            AfterClaim();
        }
    });
    EventProcessor::TriggerEvent(request);
}

void AchievementsPopupController::OnCollectComplete(const MetaEngineRequestBase::RequestCallbackData&) {
    AfterClaim();
    // State() is null once the popup has closed; the top bar is refreshed all the same.
    if (AchievementsPopupState* state = State()) state->RefreshAchievements();
    EventProcessor::TriggerEvent(RefreshTopBarDisplayEvent(true, true));
}

void DailyTasksPopupEventProcessor::HandleEvent(DailyTasksPopupCollectEvent& zEvent) {
    // Tested first, so an offline press gets the alert and never starts a network wait.
    if (IsOffline()) {
        EventProcessor::TriggerEvent(ShowAlertEvent(GameAlertHelper::GetOfflineAlert()));
        return;
    }
    const std::string id = Game::DailyTaskTypes::GetTaskIDForEnum(zEvent.TaskID);
    const Game::DailyTaskGameData* task = GameData::Instance().DailyTasks.GetDailyTaskGameData(id);
    // Checked against the user's data and not the row, which may be out of date. With 5 required,
    // a progress of 4 is refused and 5 passes unless already collected. The null test on the task
    // must stay first, as the goal is read through it.
    const bool claimable =
        task && User().GetDailyTaskProgress(id) >= task->Data().Required && !User().DailyTasks().HasBeenCollected(id);
    if (!claimable) {
        Audio::Fail();
        return;
    }
    // Played when the claim is accepted here, before the backend has answered.
    Audio::Prize();
    if (DailyTasksPopupController* controller = DailyTasksPopupController::Find())
        controller->CollectTask(zEvent.TaskID);
}

void AchievementsPopupEventProcessor::HandleEvent(AchievementsPopupCollectEvent& zEvent) {
    if (IsOffline()) {
        EventProcessor::TriggerEvent(ShowAlertEvent(GameAlertHelper::GetOfflineAlert()));
        return;
    }
    // The row's collect button already follows this rule, but the data may have changed since it
    // was drawn.
    if (!User().Achievements().CanAchievementBeCollected(zEvent.AchievementID)) {
        Audio::Fail();
        return;
    }
    Audio::Prize();
    if (AchievementsPopupController* controller = AchievementsPopupController::Find()) {
        controller->CollectAchievement(zEvent.AchievementID);
    }
}

// Inputs

void GoalsPopupInputs::Bind(ePopupTypes zType, platform::ui::Button* zClose) {
    m_popupType = zType;
    if (zClose) zClose->SetOnClick([this] { OnClosePressed(); });
    // The popups pass this callback to their rows as they build them, so Bind has to run before
    // the first rows are made and after the popup component is on this node. A row without a
    // callback ignores presses.
    const GoalRowCallback callback = [this](const std::string& zRowID) { OnTaskPressed(zRowID); };
    if (auto* daily = GetNode().Get<DailyTasksPopup>()) daily->m_callback = callback;
    if (auto* achievements = GetNode().Get<AchievementsPopup>()) achievements->m_callback = callback;
}

void GoalsPopupInputs::OnTaskPressed(const std::string& zRowID) {
    // Rows report a text id. For daily tasks it is turned back into the enum the event carries;
    // for any other type it is sent as an achievement id.
    if (m_popupType == ePopupTypes::dailyTasks) {
        EventProcessor::TriggerUserInputEvent(
            DailyTasksPopupCollectEvent(Game::DailyTaskTypes::GetTaskEnumForID(zRowID)));
    } else {
        EventProcessor::TriggerUserInputEvent(AchievementsPopupCollectEvent(zRowID));
    }
}

void GoalsPopupInputs::OnClosePressed() {
    Audio::ClosePopup();
    EventProcessor::TriggerUserInputEvent(ChangePopupPhaseEvent(m_popupType, ePopupPhase::DISMISSED));
}

// Ties each popup type to the state class created for it; these must match the types that the
// controllers' State() methods cast to.
void RegisterGoalsPopupStates() {
    PopupsStateFactory::Register(ePopupTypes::dailyTasks, &PopupsStateFactory::Create<DailyTasksPopupState>);
    PopupsStateFactory::Register(ePopupTypes::achievements, &PopupsStateFactory::Create<AchievementsPopupState>);
}

void AddGoalsPopupProcessors(PopupsEventProcessor& zPopups) {
    zPopups.AddChild<DailyTasksPopupEventProcessor>();
    zPopups.AddChild<AchievementsPopupEventProcessor>();
}

// Find() looks these controllers up by popup type when a collect event or a reply arrives.
void AddGoalsPopupControllers(KorvanePopupsControllerHolder& zHolder) {
    zHolder.AddController(std::make_unique<DailyTasksPopupController>());
    zHolder.AddController(std::make_unique<AchievementsPopupController>());
}

}  // namespace Tessarine
