/*
 * Builds the challenge list from the catalogue and the player's progress, shows it as groups of
 * rows, and turns a tap into a choice of race. ChallengeSelectModeState takes a snapshot on
 * construction, and the scroll view reads it before the mode's first update to create groups and
 * rows from templates. A tap goes from the row's callback through the inputs component to a
 * SelectChallengeEvent, whose processor checks the lock again and either selects the challenge or
 * shows an alert. The callback must be attached before the views are built, because it is copied
 * down from scroll view to group to row.
 */
#include "game/race/challenge_select/challenge_select_mode.h"

#include "game/data/game_data.h"
#include "game/data/game_data_helper.h"
#include "game/data/user_data.h"
#include "game/framework/layers/alerts.h"
#include "game/race/challenge_session.h"
#include "game/race/race_screen_kit.h"
#include "game/services/localization.h"
#include "game/shell/alerts/alert_builders.h"
#include "platform/core/clock.h"

namespace Tessarine::Game {

using eStage = StageGameData::eStage;
using eChallengeMedals = ChallengeGameData::eChallengeMedals;

namespace {
// The tints of a locked and an open row; the row's card keeps the panel colour and only darkens when locked.
constexpr platform::Color LOCKED_TINT = platform::Rgb(0x808080);
constexpr platform::Color ROW_CARD = platform::Rgb(0x2B3552, 0.92f);
constexpr platform::Color LOCKED_ROW_CARD = platform::Rgb(0x151A28, 0.92f);

bool HasPlayedStage(eStage zStage) { return MetaData::Instance().User().Progress().HasPlayedStage(zStage); }

void Tint(const platform::Ref<platform::ui::Image>& zImage, bool zLocked) {
    if (platform::ui::Image* image = zImage.Get()) image->SetColor(zLocked ? LOCKED_TINT : platform::WHITE);
}
}  // namespace

// Medal and lock are read from the player's data here and not refreshed later, so a row keeps what
// was true when the list was built. The medal is looked up by challenge type and stage, not by
// UID, so two challenges that share both show the same one.
ChallengeItemState::ChallengeItemState(const ChallengeGameData& zChallenge)
    : m_challengeUID(zChallenge.ChallengeUID()),
      m_isLimitedTimeEvent(zChallenge.IsLimitedTimeEvent()),
      m_endDate(zChallenge.EndDate()),
      m_stageID(zChallenge.StageID()),
      m_challengeIndex(zChallenge.ChallengeIndex()),
      m_challengeType(zChallenge.ChallengeType()),
      m_challengeMedal(MetaData::Instance().User().GetChallengeMedal(zChallenge.ChallengeType(), zChallenge.StageID())),
      m_locked(zChallenge.StageID() != eStage::Classic && !HasPlayedStage(zChallenge.StageID())) {}

ChallengeSelectModeState::ChallengeSelectModeState(ModeParamsPtr zParams) : ModeState(std::move(zParams)) {
    const ChallengesGameData& challenges = GameData::Instance().Challenges;
    // Copies each catalogue record into an item, so the views work on plain values and do not hold
    // catalogue objects.
    auto group = [](std::string zName, bool zLocked, const auto& zList) {
        ChallengeGroupState made{std::move(zName), {}, zLocked};
        for (const auto& challenge : zList) made.Challenges.emplace_back(*challenge);
        return made;
    };
    // The limited-time group comes first and is passed as unlocked, so its title stays bright. Its
    // rows still work out their own locks and can be grey.
    if (MetaData::Instance().User().IsClassicModeUnlocked()) {
        const auto limited = challenges.GetLimitedTimeChallenges();
        if (!limited.empty()) {
            m_groups.push_back(
                group(std::string(Localization::Screen_ChallengeSelect_LimitedTimeEvent_Title.Str), false, limited));
        }
    }
    for (const eStage stage : StageGameData::ChallengeOrder) {
        if (stage == eStage::none) continue;
        const auto permanent = challenges.GetChallengesForStage(stage);
        // A stage without challenges gets no group, so no title stands over an empty list.
        if (permanent.empty()) continue;
        m_groups.push_back(group(GameDataHelper::GetStageDisplayName(stage), !HasPlayedStage(stage), permanent));
    }
}

void ChallengeSelectModeController::OnBack() { EventProcessor::TriggerEvent(SessionEndEvent(eSession::Challenge)); }

void ChallengeSelectModeEventProcessor::HandleEvent(SelectChallengeEvent& zEvent) {
    // A tap on the list while it comes in or is being left (back to Home) picks nothing: the screen it asks for
    // could not start, and on the way out the challenge would be set on a session that is ending.
    if (StateManager::Common().Transitions().IsTransitioning()) return;
    const auto challenge = GameData::Instance().Challenges.GetChallenge(zEvent.SelectChallengeUID);
    if (!challenge) return;
    // The lock is worked out afresh from the player's progress, as the event carries only the UID
    // and not the row's own flag.
    if (challenge->StageID() == eStage::Classic || HasPlayedStage(challenge->StageID())) {
        // The selection goes out before the mode change, so the session is told its challenge
        // before the next mode is asked for.
        EventProcessor::TriggerEvent(ChallengeSessionSelectChallengeEvent(zEvent.SelectChallengeUID));
        EventProcessor::TriggerEvent(ChangeModeEvent(std::make_shared<ChallengeModeParams>(), eNavStackAction::STACK));
        return;
    }
    EventProcessor::TriggerEvent(ShowAlertEvent(GameAlertHelper::GetUnlockChallengeInstructionAlert()));
}

void ChallengeView::BeforeFirstRefresh(const ChallengeItemState& zItem) {
    // The handler captures a bare pointer to this view, so the button must not fire once the view
    // is gone. The layout puts both on the same node.
    if (platform::ui::Button* button = m_button.Get()) button->SetOnClick([this] { OnChallengePressed(); });
    m_challengeUID = zItem.m_challengeUID;
    m_locked = zItem.m_locked;
    SetSprite(m_stagePreview, GameDataHelper::GetStageSpriteNameForID(zItem.m_stageID));
    SetSprite(m_challengeIcon, GameDataHelper::GetChallengeIcon(zItem.m_challengeType));
    SetText(m_stageName, GameDataHelper::GetStageDisplayName(zItem.m_stageID));
    Tint(m_challengeIcon, m_locked);
    Tint(m_stagePreview, m_locked);
    if (platform::ui::Image* background = m_background.Get()) {
        background->SetColor(m_locked ? LOCKED_ROW_CARD : ROW_CARD);
    }
    if (platform::ui::Text* name = m_stageName.Get()) name->SetColor(m_locked ? LOCKED_TINT : platform::WHITE);
    // The row holds a single medal value, so at most one icon is shown; with no medal all three
    // are hidden.
    SetShown(m_rewardGoldIcon, zItem.m_challengeMedal == eChallengeMedals::gold);
    SetShown(m_rewardSilverIcon, zItem.m_challengeMedal == eChallengeMedals::silver);
    SetShown(m_rewardBronzeIcon, zItem.m_challengeMedal == eChallengeMedals::bronze);
}

void ChallengeView::OnChallengePressed() {
    // Calling a copy keeps the callable alive even if the handler replaces the member while it
    // runs.
    if (const auto select = m_selectCallback) select(m_challengeUID);
}

void ChallengesGroupView::BeforeFirstRefresh(const ChallengeGroupState& zGroup, RowTemplate zTemplate) {
    if (platform::ui::Text* title = m_groupTitleLabel.Get()) {
        title->SetText(zGroup.Name);
        title->SetColor(zGroup.GroupLocked ? LOCKED_TINT : platform::WHITE);
    }
    platform::Node* rows = m_challengesGroup.Get();
    // The title is already set at this point, so a group without a row container or template still
    // shows its name.
    if (!rows || !zTemplate) return;
    for (const ChallengeItemState& item : zGroup.Challenges) {
        ChallengeView& row = zTemplate(*rows);
        row.GetNode().SetName("ChallengeItem");
        // Each row gets its own copy of the callback. A listener added to the group later does not
        // reach rows that already exist.
        row.AddListener(m_selectChallengeCallback);
        row.BeforeFirstRefresh(item);
        m_challenges.emplace_back(&row);
    }
}

// Destroys the rows one by one and leaves the group's node to the caller. A row that is already
// gone gives a null reference and is skipped.
void ChallengesGroupView::AfterLastRefresh() {
    for (const auto& row : m_challenges) {
        if (ChallengeView* view = row.Get()) view->GetNode().DestroyNow();
    }
    m_challenges.clear();
}

void ChallengesScrollView::BeforeFirstRefresh() {
    // The cast gives null when another mode is current, and the list then stays empty, so this
    // must run while the challenge list is the current mode.
    const auto* state = dynamic_cast<const ChallengeSelectModeState*>(StateManager::Common().Modes().CurrentState());
    platform::Node* content = m_content.Get();
    if (!state || !content || !m_groupTemplate) return;
    for (const ChallengeGroupState& groupState : state->Groups()) {
        ChallengesGroupView& group = m_groupTemplate(*content);
        group.GetNode().SetName("ChallengeGroup");
        group.AddListener(m_selectChallengeCallback);
        group.BeforeFirstRefresh(groupState, m_challengeTemplate);
        m_groups.emplace_back(&group);
    }
}

void ChallengesScrollView::AfterLastRefresh() {
    for (const auto& group : m_groups) {
        if (ChallengesGroupView* view = group.Get()) {
            // Rows go before the group's node, since the layout makes them children of that node.
            view->AfterLastRefresh();
            view->GetNode().DestroyNow();
        }
    }
    m_groups.clear();
}

void ChallengeSelectMode::BeforeFirstUpdate() {
    ModeBase::BeforeFirstUpdate();
    if (ChallengesScrollView* scroll = m_scrollView.Get()) scroll->BeforeFirstRefresh();
    MetaData::Instance().Notification().ClearNotification(Notifications::eType::ChallengeStage);
}

void ChallengeSelectMode::AfterLastUpdate() {
    ModeBase::AfterLastUpdate();
    if (ChallengesScrollView* scroll = m_scrollView.Get()) scroll->AfterLastRefresh();
}

void ChallengeSelectModeInputs::Bind(ChallengesScrollView& zScrollView) {
    zScrollView.AddListener(&ChallengeSelectModeInputs::OnChallengeSelected);
}

// Static, so Bind can store it as a plain function pointer and the callback does not depend on the
// lifetime of this component.
void ChallengeSelectModeInputs::OnChallengeSelected(const std::string& zChallengeUID) {
    EventProcessor::TriggerUserInputEvent(SelectChallengeEvent(zChallengeUID));
}

}  // namespace Tessarine::Game
