/*
 * Runs the Challenge pre-race screen, from showing the chosen challenge to registering its race.
 * The state takes the car and both leaderboards when it is made, while the challenge itself is
 * read from the session each time it is needed. Button presses become events, the event processor
 * finds the controller, and the controller either flips the leaderboard flag or starts the race.
 * The screen reads that flag back on each active update to show or hide the button bar. The car
 * preview is set up before the first update and torn down after the last.
 */
#include "game/race/challenge_prerace/challenge_mode.h"

#include "game/data/game_data.h"
#include "game/data/leaderboard_game_data.h"
#include "game/data/user_data.h"
#include "game/engine/controller.h"
#include "game/framework/core/utils.h"
#include "game/framework/layers/alerts.h"
#include "game/framework/state/korvane_state.h"
#include "game/race/challenge_session.h"
#include "game/race/pre_race/race_pickers.h"
#include "game/race/race_screen_kit.h"
#include "game/services/audio.h"
#include "game/shell/alerts/alert_builders.h"

namespace Tessarine::Game {

using KVEngine::Controller;
using eChallengeType = ChallengeGameData::eChallengeType;
using eChallengeMedals = ChallengeGameData::eChallengeMedals;

namespace {
// Null both without a session and when the session has no challenge data, so callers have to test
// the result before using it.
const ChallengeGameData* SessionChallenge() {
    const ChallengeSessionState* session = ChallengeSessionHelper::ObtainSessionState();
    return session ? session->ChallengeData() : nullptr;
}

// Medal targets and the best score both pass through here with the challenge's own time flag,
// which keeps them in one format and comparable at a glance.
std::string TargetText(int zScore, bool zAsTime) {
    return zAsTime ? GameDataHelper::FormatScoreToChallengeTargetTime(zScore) : Extensions::ToNumberString(zScore);
}

// The instance is tested before Game() is called; while there is none, the answer is false and the
// player counts as online.
bool IsOffline() { return KorvaneStateManager::GameInstance && KorvaneStateManager::Game().InOfflineMode(); }
}  // namespace

// The car index is set before the early return, so it holds even without a challenge, whereas the
// two leaderboards then stay as default-constructed. The class has no setter for the index: a car
// chosen later needs a new state to be shown and raced.
ChallengeModeState::ChallengeModeState(ModeParamsPtr zParams)
    : ModeState(std::move(zParams)), m_vehicleDisplayIndex(GameDataHelper::GetCurrentVehicleDisplayIndex()) {
    const ChallengeGameData* challenge = SessionChallenge();
    if (!challenge) return;
    // The board is identified by stage and kind, not by the challenge's UID, so challenges that
    // share both also share a leaderboard.
    const std::string id =
        LeaderboardGameData::GetChallengeLeaderboardID(challenge->StageID(), challenge->ChallengeType());
    const LeaderboardData& boards = MetaData::Instance().User().Leaderboards();
    const bool asTime = challenge->TargetFormatAsTime();
    m_leaderboardState = std::make_shared<const std::vector<LeaderboardEntryState>>(
        LeaderboardGameData::GetLeaderboardEntriesForData(boards.GetLeaderboard(id), asTime));
    m_socialLeaderboardState = std::make_shared<const std::vector<LeaderboardEntryState>>(
        LeaderboardGameData::GetSocialLeaderboardEntriesForData(boards.GetSocialLeaderboard(id), asTime));
}

void ChallengeModeController::ToggleLeaderboard() {
    if (ChallengeModeState* state = ChallengeState()) state->Edit().SetShowLeaderboard(!state->ShowLeaderboard());
}

// Returns before touching any setting if the state or the challenge is missing. The Controller's
// values are static and outlive a race, so each is written on every drive, even when false or 0,
// and all of them before the race is registered.
void ChallengeModeController::Drive() {
    const ChallengeModeState* state = ChallengeState();
    const ChallengeGameData* challenge = SessionChallenge();
    if (!state || !challenge) return;
    const StageGameData::eStage stage = challenge->StageID();
    const eChallengeType type = challenge->ChallengeType();
    Controller::SetIsTutorial(false);
    Controller::SetIsClassicMap(stage == StageGameData::eStage::Classic);
    Controller::SetChallengeType(type);
    // Collection races get 0 and the other kinds 5. Setting it in both cases keeps a collection
    // race's 0 from carrying over into the next challenge.
    Controller::SetMaxPlayTraffic(type == eChallengeType::Collection ? 0 : 5);
    // The car comes from the index held by the state, so the one raced is the one whose name and
    // preview the screen shows. The params choose the play mode's side of the race, and no boost
    // is passed.
    m_registration.RegisterRace(GameDataTypes::eRaceType::Challenge,
                                GameDataHelper::GetVehicleForDisplayIndex(state->VehicleDisplayIndex()), stage,
                                BoostGameData::eBoost::none, std::make_shared<ChallengePlayModeParams>());
}

// Without a Challenge controller the event is dropped silently; the toggle below behaves the same
// way.
void ChallengeModeEventProcessor::HandleEvent(ChallengeDriveEvent&) {
    if (auto* controller = ModeControllerOf<ChallengeModeController>(eMode::Challenge)) controller->Drive();
}

void ChallengeModeEventProcessor::HandleEvent(ChallengeToggleLeaderboardEvent&) {
    if (auto* controller = ModeControllerOf<ChallengeModeController>(eMode::Challenge)) controller->ToggleLeaderboard();
}

void ChallengeMedalTargetView::BeforeFirstRefresh(int zTargetScore, bool zConvertToTime) {
    SetText(m_scoreLabel, TargetText(zTargetScore, zConvertToTime));
}

// An unknown UID leaves the card as it was built, with empty texts and no pictures.
void ChallengeDetailsView::BeforeFirstRefresh(const std::string& zChallengeUID) {
    const auto challenge = GameData::Instance().Challenges.GetChallenge(zChallengeUID);
    if (!challenge) return;
    const bool asTime = challenge->TargetFormatAsTime();
    for (const eChallengeMedals medal : {eChallengeMedals::bronze, eChallengeMedals::silver, eChallengeMedals::gold}) {
        // The medal's enum value is the index into the three views, so bronze, silver and gold
        // must stay within 0 to 2 and in the order in which the layout assigns its medal icons.
        m_targetViews[static_cast<size_t>(medal)].BeforeFirstRefresh(challenge->GetMedalTarget(medal), asTime);
    }
    SetSprite(m_challengeTypeIcon, GameDataHelper::GetChallengeIcon(challenge->ChallengeType()));
    SetText(m_challengeDescLabel, GameDataHelper::GetChallengeDesc(challenge->ChallengeType()));
    SetSprite(m_stageSprite, GameDataHelper::GetStageSpriteNameForID(challenge->StageID()));
    SetText(m_stageName, GameDataHelper::GetStageDisplayName(challenge->StageID()));
    // The best score is kept by kind and stage, like the leaderboard, and not by UID.
    const int best =
        MetaData::Instance().User().GetChallengeHighScore(challenge->ChallengeType(), challenge->StageID());
    SetText(m_bestScoreLabel, TargetText(best, asTime));
}

// The two halves have different sources: car name and preview need the mode's state, the card
// needs the session. Either may be missing without stopping the other.
void ChallengeMode::BeforeFirstUpdate() {
    ModeBase::BeforeFirstUpdate();
    const auto* state = dynamic_cast<const ChallengeModeState*>(StateManager::Common().Modes().CurrentState());
    if (state) {
        SetText(m_carName, GameDataHelper::GetVehicleDisplayNameFromID(
                               GameDataHelper::GetVehicleForDisplayIndex(state->VehicleDisplayIndex())));
        const PreRaceCarPreview& preview = PreRaceCarPreview::Instance();
        // The preview is a hook that may be unset, in which case the panel stays empty.
        if (platform::Node* panel = m_carSelectView.Get(); panel && preview.setUp) {
            preview.setUp(*panel, state->VehicleDisplayIndex());
        }
    }
    const ChallengeSessionState* session = ChallengeSessionHelper::ObtainSessionState();
    if (ChallengeDetailsView* details = m_challengeDetails.Get(); details && session) {
        details->BeforeFirstRefresh(session->ChallengeUID());
    }
    SetShown(m_bottomContainer, true);
}

void ChallengeMode::UpdateWhenFullyActive(float zRealDT, float zDT) {
    ModeBase::UpdateWhenFullyActive(zRealDT, zDT);
    const auto* state = dynamic_cast<const ChallengeModeState*>(StateManager::Common().Modes().CurrentState());
    // Checked on each update instead of on the toggle event, so the bar follows the flag whoever
    // changes it. Without a state the bar is shown.
    SetShown(m_bottomContainer, !state || !state->ShowLeaderboard());
}

void ChallengeMode::AfterLastUpdate() {
    ModeBase::AfterLastUpdate();
    const PreRaceCarPreview& preview = PreRaceCarPreview::Instance();
    // Undoes setUp on the same panel; it has its own test because either hook can be unset
    // independently.
    if (platform::Node* panel = m_carSelectView.Get(); panel && preview.tearDown) preview.tearDown(*panel);
}

// The handlers are static functions, so the buttons hold no pointer to this component.
void ChallengeModeInputs::Bind(platform::ui::Button& zChange, platform::ui::Button& zLeaderboard,
                               platform::ui::Button& zDrive) {
    zChange.SetOnClick(&OnChangePressed);
    zLeaderboard.SetOnClick(&OnLeaderboardPressed);
    zDrive.SetOnClick(&OnDrivePressed);
}

// The connection is tested here and not in Drive: offline, the alert replaces the drive event and
// the controller is never reached.
void ChallengeModeInputs::OnDrivePressed() {
    if (IsOffline()) {
        EventProcessor::TriggerUserInputEvent(ShowAlertEvent(GameAlertHelper::GetOfflineAlert()));
        return;
    }
    EventProcessor::TriggerUserInputEvent(ChallengeDriveEvent());
}

void ChallengeModeInputs::OnChangePressed() {
    Audio::GoToNewMenuScreen();
    RaceModeScreens::OpenGarage();
}

// One button both opens and closes the board, so the same sound plays either way.
void ChallengeModeInputs::OnLeaderboardPressed() {
    Audio::OpenSubMenu();
    EventProcessor::TriggerUserInputEvent(ChallengeToggleLeaderboardEvent());
}

}  // namespace Tessarine::Game
