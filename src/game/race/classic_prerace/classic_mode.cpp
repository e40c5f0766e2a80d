/*
 * Runs the Classic pre-race screen from its buttons to the registration of a race. The state takes
 * the car, the token balance and both leaderboards once, when it is created, and the mode paints
 * from it. The Drive and token buttons test for offline play and then raise events, which the
 * processor passes to the controller or to the token purchase. Whether a race may start is decided
 * in the controller, from the live balance and not from the state's copy.
 */
#include "game/race/classic_prerace/classic_mode.h"
#include "game/shell/currency_view.h"

#include "game/data/leaderboard_game_data.h"
#include "game/data/user_data.h"
#include "game/engine/controller.h"
#include "game/framework/layers/alerts.h"
#include "game/framework/state/korvane_state.h"
#include "game/race/pre_race/race_pickers.h"
#include "game/race/race_screen_kit.h"
#include "game/race/session_events.h"
#include "game/services/audio.h"
#include "game/shell/alerts/alert_builders.h"

namespace Tessarine::Game {

using KVEngine::Controller;
using eCurrency = GameDataTypes::eCurrency;

namespace {
// Reads the user data afresh on each call, so tokens bought while the screen is open count at
// once.
int TokenBalance() { return static_cast<int>(MetaData::Instance().User().ClassicTokens.Balance); }

// True, with the offline alert raised, when the game plays offline.
bool RefuseOffline() {
    // With no game instance the answer is false and no alert is raised, just as in online play.
    if (!KorvaneStateManager::GameInstance || !KorvaneStateManager::Game().InOfflineMode()) return false;
    EventProcessor::TriggerUserInputEvent(ShowAlertEvent(GameAlertHelper::GetOfflineAlert()));
    return true;
}

void OpenTokenPurchase(bool zExitToGame) {
    // The opener is a hook filled by WireClassicPurchases; until then the call does nothing. Drive
    // passes true, so that a purchase leads on to the race, and the token button passes false.
    if (const auto open = RaceModeScreens::Instance().openClassicTokens) open(zExitToGame);
}
}  // namespace

ClassicModeState::ClassicModeState(ModeParamsPtr zParams)
    : ModeState(std::move(zParams)),
      m_classicTokens(TokenBalance()),
      m_vehicleDisplayIndex(GameDataHelper::GetCurrentVehicleDisplayIndex()) {
    const std::string id = LeaderboardGameData::GetClassicLeaderboardID();
    const LeaderboardData& boards = MetaData::Instance().User().Leaderboards();
    // The lists are built once and held as const, so readers can share them without one changing
    // what another sees.
    m_leaderboardState = std::make_shared<const std::vector<LeaderboardEntryState>>(
        LeaderboardGameData::GetLeaderboardEntriesForData(boards.GetLeaderboard(id), false));
    m_socialLeaderboardState = std::make_shared<const std::vector<LeaderboardEntryState>>(
        LeaderboardGameData::GetSocialLeaderboardEntriesForData(boards.GetSocialLeaderboard(id), false));
}

void ClassicModeController::Drive() {
    // Matches ENTRY_COST of 1 without reading it: a balance of 1 passes and 0 opens the purchase.
    // A higher price would need this test changed as well.
    if (TokenBalance() <= 0) {
        OpenTokenPurchase(true);
        return;
    }
    const ClassicModeState* state = ClassicState();
    if (!state) return;
    // These settings are made through static calls, not carried by the registration, so each is
    // set again before the race is registered. Otherwise a value from an earlier race could
    // remain.
    Controller::SetIsTutorial(false);
    Controller::SetIsClassicMap(true);
    Controller::SetChallengeType(ChallengeGameData::eChallengeType::None);
    Controller::SetMaxPlayTraffic(0);
    // Whatever the Endless screen chose, Classic starts at City with no boost.
    m_registration.RegisterRace(
        GameDataTypes::eRaceType::Classic, GameDataHelper::GetVehicleForDisplayIndex(state->VehicleDisplayIndex()),
        StageGameData::eStage::City, BoostGameData::eBoost::none, std::make_shared<ClassicPlayModeParams>());
}

void ClassicModeController::ToggleLeaderboard() {
    // Sets the flag and never clears it, so a second call does not hide the board.
    if (ClassicModeState* state = ClassicState()) state->Edit().SetShowLeaderboard(true);
}

void ClassicModeController::OnBack() { EventProcessor::TriggerEvent(SessionEndEvent(eSession::Classic)); }

void ClassicModeEventProcessor::HandleEvent(ClassicDriveEvent&) {
    if (auto* controller = ModeControllerOf<ClassicModeController>(eMode::Classic)) controller->Drive();
}

void ClassicModeEventProcessor::HandleEvent(GetClassicTokensEvent&) { OpenTokenPurchase(false); }

void ClassicModeEventProcessor::HandleEvent(ClassicToggleLeaderboardEvent&) {
    if (auto* controller = ModeControllerOf<ClassicModeController>(eMode::Classic)) controller->ToggleLeaderboard();
}

void ClassicMode::BeforeFirstUpdate() {
    ModeBase::BeforeFirstUpdate();
    const auto* state = dynamic_cast<const ClassicModeState*>(StateManager::Common().Modes().CurrentState());
    if (!state) return;
    SetText(m_carName, GameDataHelper::GetVehicleDisplayNameFromID(
                           GameDataHelper::GetVehicleForDisplayIndex(state->VehicleDisplayIndex())));
    const PreRaceCarPreview& preview = PreRaceCarPreview::Instance();
    // Both the panel and the hook are optional; without either one the rest of the screen still
    // fills.
    if (platform::Node* panel = m_carSelectView.Get(); panel && preview.setUp) {
        preview.setUp(*panel, state->VehicleDisplayIndex());
    }
    // The price is a constant, so it is set once, unlike the balance, which is set again on each
    // active update.
    if (CurrencyView* cost = m_costView.Get()) cost->Set(eCurrency::ClassicTokens, ClassicModeController::ENTRY_COST);
    if (CurrencyView* tokens = m_classicTokens.Get()) tokens->Set(eCurrency::ClassicTokens, state->ClassicTokens());
}

void ClassicMode::UpdateWhenFullyActive(float zRealDT, float zDT) {
    ModeBase::UpdateWhenFullyActive(zRealDT, zDT);
    // Polling the live balance makes a purchase show up without an event to announce it.
    if (CurrencyView* tokens = m_classicTokens.Get()) tokens->Set(eCurrency::ClassicTokens, TokenBalance());
}

void ClassicMode::AfterLastUpdate() {
    ModeBase::AfterLastUpdate();
    const PreRaceCarPreview& preview = PreRaceCarPreview::Instance();
    // Hands the hook the same panel that setUp was given, so the preview can release what it put
    // there.
    if (platform::Node* panel = m_carSelectView.Get(); panel && preview.tearDown) preview.tearDown(*panel);
}

void ClassicModeInputs::Bind(platform::ui::Button& zChangeCar, platform::ui::Button& zGetTokens,
                             platform::ui::Button& zDrive) {
    // The handlers are static, so the buttons keep no link to this component.
    zChangeCar.SetOnClick(&OnChangeCarPressed);
    zGetTokens.SetOnClick(&OnGetTokensPressed);
    zDrive.SetOnClick(&OnDrivePressed);
}

void ClassicModeInputs::OnChangeCarPressed() {
    Audio::GoToNewMenuScreen();
    RaceModeScreens::OpenGarage();
}

void ClassicModeInputs::OnGetTokensPressed() {
    // Tested first, so that a refused press gives the alert alone, with no menu sound and no
    // purchase.
    if (RefuseOffline()) return;
    Audio::GoToNewMenuScreen();
    EventProcessor::TriggerUserInputEvent(GetClassicTokensEvent());
}

// The purchase link raises the same event without coming through here, so a rule for every start
// belongs in Drive.
void ClassicModeInputs::OnDrivePressed() {
    if (RefuseOffline()) return;
    EventProcessor::TriggerUserInputEvent(ClassicDriveEvent());
}

}  // namespace Tessarine::Game
