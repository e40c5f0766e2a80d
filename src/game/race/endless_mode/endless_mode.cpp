/*
 * Keeps the picks made before an Endless race and turns Drive into a registered race.
 * EndlessModeInputs turns taps into user input events, EndlessModeEventProcessor passes them to
 * EndlessModeController, and the controller writes through the state's Edit() face. EndlessMode
 * never writes the state: it reads it again on each active update and pushes the values into its
 * views. Drive checks the token balance, sets the engine up, then asks for registration. The race
 * starts only when the reply succeeds and the Endless session still exists.
 */
#include "game/race/endless_mode/endless_mode.h"

#include "game/backend/requests.h"
#include "game/data/game_data.h"
#include "game/data/game_data_helper.h"
#include "game/data/leaderboard_game_data.h"
#include "game/data/user_data.h"
#include "game/engine/controller.h"
#include "game/framework/core/console_out.h"
#include "game/framework/events/korvane_events.h"
#include "game/framework/layers/alerts.h"
#include "game/framework/layers/popups.h"
#include "game/framework/state/korvane_controller.h"
#include "game/framework/state/korvane_state.h"
#include "game/race/endless_play/endless_play_mode.h"
#include "game/race/endless_session.h"
#include "game/race/race_modes.h"
#include "game/race/session_events.h"
#include "game/services/audio.h"
#include "game/services/ui_atlas.h"
#include "game/shell/alerts/alert_builders.h"
#include "game/shell/currency_view.h"
#include "game/shell/login/login_mode.h"
#include "game/shell/startup/startup_modes.h"

namespace Tessarine {

namespace {
using Game::GameDataHelper;
using Game::MetaData;
using Game::StageGameData;
using eCurrency = Game::GameDataTypes::eCurrency;
using eAtlases = Atlas::UIAtlas::eAtlases;

// The native engine's traffic cap for an Endless race.
constexpr int ENDLESS_MAX_PLAY_TRAFFIC = 5;

// Before the title's state exists this answers false, so a missing game counts as online; the
// pointer has to be tested before Game() is used.
bool IsOffline() { return KorvaneStateManager::GameInstance && KorvaneStateManager::Game().InOfflineMode(); }

// Read from the user data at each call, unlike the state's own count, which is taken once when the
// screen opens.
int TravelTokenBalance() { return MetaData::Instance().User().TravelTokens.Balance; }

void ShowOfflineAlert() { EventProcessor::TriggerUserInputEvent(ShowAlertEvent(GameAlertHelper::GetOfflineAlert())); }

// The rows become immutable and shared, so the state's getters can return the board by value while
// copying just a pointer.
LeaderboardEntries Entries(std::vector<LeaderboardEntryState> zRows) {
    return std::make_shared<const std::vector<LeaderboardEntryState>>(std::move(zRows));
}

// Linear search that returns the first match. The pointer leads into the caller's vector, so it
// must not outlive the state or any change to that vector's size. A miss is logged with the id's
// name and gives null.
template <class T, class Id, class GetId>
const T* FindEntry(const std::vector<T>& zEntries, Id zId, GetId zGetId, const char* zMessage) {
    for (const T& entry : zEntries) {
        if (zGetId(entry) == zId) return &entry;
    }
    ConsoleOut::LogError("{}{}", zMessage, platform::EnumName(zId));
    return nullptr;
}

// An unset reference is skipped, so a screen built without one of the bumpers or arrows still
// refreshes the others.
void SetSprite(const platform::Ref<Atlas::UISprite>& zSprite, eAtlases zAtlas, const char* zName) {
    if (Atlas::UISprite* sprite = zSprite.Get()) sprite->SetSprite(zAtlas, zName);
}
}  // namespace

// State

EndlessModeState::EndlessModeState(ModeParamsPtr zParams) : ModeState(std::move(zParams)) {
    // Everything below is a snapshot taken as the state is built. Later changes arrive through
    // Edit(), apart from the token balance, which the view reads live.
    m_vehicleDisplayIndex = GameDataHelper::GetCurrentVehicleDisplayIndex();
    const Game::EndlessSessionState* session = Game::EndlessSessionHelper::ObtainSessionState();
    // With no session the boost is none, which equals no entry in the list below, so nothing
    // starts armed.
    const eRaceBoost sessionBoost = session ? session->SelectedBoost() : eRaceBoost::none;
    const Game::UserData& user = MetaData::Instance().User();
    const auto& prices = Game::GameData::Instance().BuyPrices;
    for (const eRaceBoost boost :
         {eRaceBoost::nitrous, eRaceBoost::shield, eRaceBoost::repellent, eRaceBoost::health}) {
        m_boostsStates.emplace_back(boost, user.Inventory().GetBoostQuantity(boost), eCurrency::Cash,
                                    prices.GetBoostPrice(boost), boost == sessionBoost);
    }
    // City starts selected, which agrees with the fast travel cost starting at 0. SelectStage
    // changes the two together, and a new way of selecting must do the same.
    for (const eRaceStage stage : StageGameData::StageOrder) {
        m_stagesStates.emplace_back(stage, user.Progress().HasPlayedStage(stage), stage == eRaceStage::City);
    }
    m_numberOfTravelTokens = user.TravelTokens.Balance;
    const std::string board = Game::LeaderboardGameData::GetEndlessLeaderboardID();
    m_leaderboardState = Entries(
        Game::LeaderboardGameData::GetLeaderboardEntriesForData(user.Leaderboards().GetLeaderboard(board), false));
    m_socialLeaderboardState = Entries(Game::LeaderboardGameData::GetSocialLeaderboardEntriesForData(
        user.Leaderboards().GetSocialLeaderboard(board), false));
}

const BoostViewState* EndlessModeState::GetBoostForID(eRaceBoost zBoost) const {
    return FindEntry(
        m_boostsStates, zBoost, [](const BoostViewState& zEntry) { return zEntry.BoostID(); },
        "Error finding boost view state for id ");
}

const StageViewState* EndlessModeState::GetStageForID(eRaceStage zStage) const {
    return FindEntry(
        m_stagesStates, zStage, [](const StageViewState& zEntry) { return zEntry.StageID(); },
        "Error finding stage view state for id ");
}

// Gives none when no entry is selected, which happens after SelectStage was given an id that the
// list does not hold.
eRaceStage EndlessModeState::GetSelectedStage() const {
    for (const StageViewState& entry : m_stagesStates) {
        if (entry.Selected()) return entry.StageID();
    }
    return eRaceStage::none;
}

// None is an ordinary answer here: it means the race is driven without a boost.
eRaceBoost EndlessModeState::GetSelectedBoost() const {
    for (const BoostViewState& entry : m_boostsStates) {
        if (entry.Selected()) return entry.BoostID();
    }
    return eRaceBoost::none;
}

// Only quantities are rewritten; the selection stays, even for a boost whose count has dropped to
// 0. SelectBoost settles the selection afterwards.
void EndlessModeState::IWritableEndlessModeState::RefreshBoosts() {
    const Game::InventoryData& inventory = MetaData::Instance().User().Inventory();
    for (BoostViewState& entry : m_self.m_boostsStates) {
        entry.Edit().SetQuantity(inventory.GetBoostQuantity(entry.BoostID()));
    }
}

// Controller

EndlessModeController* EndlessmodeController() {
    // Null until the game controller exists, so callers test the result before using it.
    KorvaneGameController* game = KorvaneGameController::GameInstance;
    return game ? game->GameModes().GetController<EndlessModeController>(eMode::Endless) : nullptr;
}

// Keeps at most one boost armed. With shield armed, tapping an owned nitrous arms nitrous and
// disarms shield, and tapping nitrous again leaves none armed. Tapping a boost with quantity 0
// also disarms the others, then offers to sell it.
void EndlessModeController::SelectBoost(eRaceBoost zBoost) {
    EndlessModeState* state = State();
    if (!state) return;
    auto writable = state->Edit();
    // Has to come before the loop, which decides by quantity: a boost bought since the screen
    // opened would otherwise still count as 0 and be offered again.
    writable.RefreshBoosts();
    bool offerPurchase = false;
    for (BoostViewState& entry : writable.Boosts()) {
        auto edit = entry.Edit();
        if (entry.BoostID() != zBoost) {
            edit.SetSelected(false);
        } else if (entry.Quantity() >= 1) {
            edit.SetSelected(!edit.Selected());
        } else {
            edit.SetSelected(false);
            offerPurchase = true;
        }
    }
    // The offer waits until the loop is over, so the popup hook runs with the selection already
    // settled. The hook is copied first, and an unset one means nothing opens.
    if (const auto offer = EndlessPurchases::OfferBoost; offerPurchase && offer) offer(zBoost);
}

void EndlessModeController::SelectStage(eRaceStage zStage) {
    EndlessModeState* state = State();
    if (!state) return;
    auto writable = state->Edit();
    // Selecting one stage clears the rest in the same pass. Neither the token balance nor whether
    // the stage was played is checked here; the balance is tested on Drive.
    for (StageViewState& entry : writable.Stages()) entry.Edit().SetSelected(entry.StageID() == zStage);
    // The cost shown is 0 for City and the flat fast travel cost for any other stage.
    writable.SetCostOfFastTravel(zStage != eRaceStage::City ? StageGameData::FAST_TRAVEL_COST : 0);
}

// Compares with the live balance, so tokens bought while the screen is open count at once. Without
// a state the cost is asked for stage none.
bool EndlessModeController::HasEnoughTokenForSelectedStage() const {
    const EndlessModeState* state = State();
    const eRaceStage stage = state ? state->GetSelectedStage() : eRaceStage::none;
    return TravelTokenBalance() >= StageGameData::GetFastTravelCostToStage(stage);
}

void EndlessModeController::RegisterRace(Game::VehicleTypes::eVehicle zVehicle, eRaceStage zStage, eRaceBoost zBoost) {
    Audio::GoToRace();
    // The set-up is stored before the request goes out because OnRaceRegistered takes it from
    // these fields; the reply itself carries only success or failure.
    m_raceVehicleID = zVehicle;
    m_raceStageID = zStage;
    m_raceBoostID = zBoost;
    // Paired with the false sent at the top of OnRaceRegistered. Any new path that ends the
    // request has to send it too, or the game stays waiting.
    EventProcessor::TriggerEvent(SetGameWaitingForNetworkEvent(true));
    const EndlessModeState* state = State();
    // The cost follows the state's selected stage, not zStage. The two agree because the Drive
    // handler passes that same selection.
    const int tokenCost = StageGameData::GetFastTravelCostToStage(state ? state->GetSelectedStage() : eRaceStage::none);
    EventProcessor::TriggerEvent(RegisterRaceMetaEvent(
        Game::GameDataTypes::eRaceType::Endless,
        [](bool zSuccess) {
            // The controller is looked up again when the reply lands instead of being captured, so
            // a reply that comes after the title's controllers are gone does nothing.
            if (EndlessModeController* controller = EndlessmodeController()) controller->OnRaceRegistered(zSuccess);
        },
        tokenCost));
}

void EndlessModeController::OnRaceRegistered(bool zSuccess) {
    // Cleared before the outcome is looked at, so a failed registration leaves the player on this
    // screen with the wait lifted and free to try again.
    EventProcessor::TriggerEvent(SetGameWaitingForNetworkEvent(false));
    if (!zSuccess) return;
    // The reply may land after the player has backed out, which ended the session: there is nothing to start then.
    if (!Game::EndlessSessionHelper::HasSession()) {
        ConsoleOut::LogError("The race was registered after its Endless session ended");
        return;
    }
    // The session is given its car, stage and boost before the mode change is triggered, so the
    // set-up goes ahead of the loading that leads into play.
    EventProcessor::TriggerEvent(Game::GameCompleteSetupEvent(m_raceVehicleID, m_raceStageID, m_raceBoostID));
    auto loading = std::make_shared<LoadingModeParams>(StagesState::eStages::play,
                                                       std::make_shared<Game::EndlessPlayModeParams>());
    EventProcessor::TriggerEvent(ChangeModeEvent(std::move(loading), eNavStackAction::CLEAR));
}

void EndlessModeController::ToggleLeaderboard() {
    if (EndlessModeState* state = State()) state->Edit().SetShowLeaderboard(!state->ShowLeaderboard());
}

// Ending the session here is what makes OnRaceRegistered drop a reply that is still on its way.
void EndlessModeController::OnBack() { EventProcessor::TriggerEvent(Game::SessionEndEvent(Game::eSession::Endless)); }

// Processor

void EndlessModeEventProcessor::HandleEvent(EndlessDriveEvent&) {
    EndlessModeController* controller = EndlessmodeController();
    const EndlessModeState* state = controller ? controller->State() : nullptr;
    if (!state) return;
    // Too few tokens stops the drive before any engine setting is touched. The true asks the popup
    // to drive at once after a purchase.
    if (!controller->HasEnoughTokenForSelectedStage()) {
        if (const auto offer = EndlessPurchases::OfferTravelTokens) offer(true);
        return;
    }
    const auto vehicle = GameDataHelper::GetVehicleForDisplayIndex(state->VehicleDisplayIndex());
    const eRaceStage stage = state->GetSelectedStage();
    const eRaceBoost boost = state->GetSelectedBoost();
    using Game::KVEngine::Controller;
    // Each setting is written outright because these are static engine values, and one left by
    // another kind of race would carry into this one. They are set before registration and are not
    // put back if it fails.
    Controller::SetIsTutorial(false);
    Controller::SetIsClassicMap(false);
    Controller::SetChallengeType(Game::ChallengeGameData::eChallengeType::None);
    Controller::SetMaxPlayTraffic(ENDLESS_MAX_PLAY_TRAFFIC);
    controller->RegisterRace(vehicle, stage, boost);
}

void EndlessModeEventProcessor::HandleEvent(EndlessSelectBoostEvent& zEvent) {
    Audio::ScrollItem();
    if (EndlessModeController* controller = EndlessmodeController()) controller->SelectBoost(zEvent.BoostID);
}

void EndlessModeEventProcessor::HandleEvent(EndlessSelectStageEvent& zEvent) {
    Audio::ScrollItem();
    if (EndlessModeController* controller = EndlessmodeController()) controller->SelectStage(zEvent.StageID);
}

void EndlessModeEventProcessor::HandleEvent(EndlessToggleLeaderboardEvent&) {
    if (EndlessModeController* controller = EndlessmodeController()) controller->ToggleLeaderboard();
}

// Inputs

void EndlessModeInputs::Bind(const Controls& zControls) {
    // The references are kept for this component, while the callbacks are static functions that
    // hold no pointer to it. Any control may be null and is then left unwired.
    m_changeButton = zControls.changeCar;
    m_boostSelectView = zControls.boosts;
    m_stageSelectScrollView = zControls.stages;
    m_getTravelTokensButton = zControls.getTravelTokens;
    m_driveButton = zControls.drive;
    m_leaderboardButton = zControls.leaderboard;
    if (zControls.changeCar) zControls.changeCar->SetOnClick(&OnChangeCarPressed);
    if (zControls.getTravelTokens) zControls.getTravelTokens->SetOnClick(&OnGetTravelTokensPressed);
    if (zControls.drive) zControls.drive->SetOnClick(&OnDrivePressed);
    if (zControls.leaderboard) zControls.leaderboard->SetOnClick(&OnLeaderboardPressed);
    if (zControls.boosts) zControls.boosts->SetSelectCallback(&OnBoostPressed);
    if (zControls.stages) zControls.stages->SetSelectCallback(&OnStagePressed);
}

void EndlessModeInputs::OnChangeCarPressed() {
    Audio::GoToNewMenuScreen();
    Game::RaceModeScreens::OpenGarage();
}

void EndlessModeInputs::OnGetTravelTokensPressed() {
    if (IsOffline()) {
        ShowOfflineAlert();
        return;
    }
    Audio::GoToNewMenuScreen();
    // False means that buying from this button does not start the race, unlike the offer made when
    // Drive finds too few tokens.
    if (const auto offer = EndlessPurchases::OfferTravelTokens) offer(false);
}

void EndlessModeInputs::OnDrivePressed() { EventProcessor::TriggerUserInputEvent(EndlessDriveEvent()); }

// Offline the tap ends in the alert and no event is sent, so the armed boost stays as it was.
void EndlessModeInputs::OnBoostPressed(eRaceBoost zBoost) {
    if (IsOffline()) {
        ShowOfflineAlert();
        return;
    }
    EventProcessor::TriggerUserInputEvent(EndlessSelectBoostEvent(zBoost));
}

void EndlessModeInputs::OnStagePressed(eRaceStage zStage) {
    if (IsOffline()) {
        Audio::Fail();
        ShowOfflineAlert();
        return;
    }
    // Only the sound differs between the two kinds of stage; both send the same event, and
    // SelectStage works out the cost.
    if (StageGameData::IsFastTravelStage(zStage)) {
        Audio::OpenSubMenu();
    } else {
        Audio::ScrollItem();
    }
    EventProcessor::TriggerUserInputEvent(EndlessSelectStageEvent(zStage));
}

void EndlessModeInputs::OnLeaderboardPressed() {
    Audio::OpenSubMenu();
    EventProcessor::TriggerUserInputEvent(EndlessToggleLeaderboardEvent());
}

// View

const EndlessModeState* EndlessMode::CurrentState() const {
    // The cast gives null while another mode's state is current, which is why the per-frame
    // methods return early on null.
    return dynamic_cast<const EndlessModeState*>(StateManager::Common().Modes().CurrentState());
}

void EndlessMode::BeforeFirstUpdate() {
    ModeBase::BeforeFirstUpdate();
    const EndlessModeState* state = CurrentState();
    if (!state) return;
    // True picks the preview's setUp hook, which has to run once before the refresh hook used on
    // later updates.
    RefreshCar(*state, true);
    if (BoostSelectView* boosts = m_boostSelectView.Get()) boosts->BeforeFirstFrame(state->BoostsStates());
    if (StageSelectScrollView* stages = m_stageSelectView.Get()) stages->BeforeFirstRefresh(state->StagesStates());
    RefreshCost(*state);
    if (CurrencyView* balance = m_travelTokens.Get()) balance->Set(eCurrency::TravelTokens, state->TravelTokensCount());
    if (platform::ui::ScrollRect* scroll = m_stageScrollRect.Get()) scroll->SetHorizontalNormalizedPosition(0.0f);
    RefreshScrollIndicators();
    if (platform::Node* bottom = m_bottomContainer.Get()) bottom->SetActive(true);
}

// Nothing notifies the view of a change: a selection made by the controller shows up because the
// whole screen is read again here.
void EndlessMode::UpdateWhenFullyActive(float zRealDT, float zDT) {
    ModeBase::UpdateWhenFullyActive(zRealDT, zDT);
    const EndlessModeState* state = CurrentState();
    if (!state) return;
    RefreshCar(*state, false);
    if (BoostSelectView* boosts = m_boostSelectView.Get()) boosts->RefreshView(*state);
    if (StageSelectScrollView* stages = m_stageSelectView.Get()) stages->RefreshView(*state);
    RefreshCost(*state);
    RefreshScrollIndicators();
    // The board and the pre-race controls exclude each other. The leaderboard button sits outside
    // this container, so it can still close the board.
    if (platform::Node* bottom = m_bottomContainer.Get()) bottom->SetActive(!state->ShowLeaderboard());
}

void EndlessMode::AfterLastUpdate() {
    ModeBase::AfterLastUpdate();
    const PreRaceCarPreview& preview = PreRaceCarPreview::Instance();
    // Closes what setUp opened in RefreshCar. It needs both a living panel and a wired hook.
    if (platform::Node* panel = m_carSelectView.Get(); panel && preview.tearDown) preview.tearDown(*panel);
    if (BoostSelectView* boosts = m_boostSelectView.Get()) boosts->AfterLastRefresh();
    if (StageSelectScrollView* stages = m_stageSelectView.Get()) stages->AfterLastRefresh();
}

void EndlessMode::RefreshCar(const EndlessModeState& zState, bool zFirst) {
    const int index = zState.VehicleDisplayIndex();
    if (platform::ui::Text* name = m_carNameLabel.Get()) {
        name->SetText(GameDataHelper::GetVehicleDisplayNameFromID(GameDataHelper::GetVehicleForDisplayIndex(index)));
    }
    const PreRaceCarPreview& preview = PreRaceCarPreview::Instance();
    // Binds to the chosen hook without copying it. If it is unset, the car's name still updates
    // and the panel is left alone.
    const auto& hook = zFirst ? preview.setUp : preview.refresh;
    if (platform::Node* panel = m_carSelectView.Get(); panel && hook) hook(*panel, index);
}

void EndlessMode::RefreshCost(const EndlessModeState& zState) {
    CurrencyView* cost = m_costView.Get();
    if (!cost) return;
    // At cost 0 the whole node is hidden, and the caption placed under it in the layout goes with
    // it.
    cost->SetNodeActive(zState.CostOfFastTravel() > 0);
    cost->Set(eCurrency::TravelTokens, zState.CostOfFastTravel());
}

void EndlessMode::RefreshScrollIndicators() {
    bool leftLit = false;
    bool rightLit = false;
    platform::ui::ScrollRect* scroll = m_stageScrollRect.Get();
    const platform::ui::RectTransform* content = scroll ? scroll->Content() : nullptr;
    // The size comes from the scroll rect's own node, so this works only while the ScrollRect sits
    // on the viewport node, as the layout builds it.
    const platform::ui::RectTransform* viewport =
        scroll ? scroll->GetNode().Get<platform::ui::RectTransform>() : nullptr;
    // When all the tiles fit there is nowhere to scroll, and both sides stay unlit whatever the
    // position says.
    if (content && viewport && content->Size().x > viewport->Size().x) {
        const float position = scroll->HorizontalNormalizedPosition();
        // A side is lit while there is more to see that way. At position 0 only the right is lit,
        // at 0.5 both are, and at 1 only the left. The small margins keep a row resting almost at
        // its end from lighting that side.
        leftLit = position > SCROLL_END_LEFT;
        rightLit = position < SCROLL_END_RIGHT;
    }
    SetSprite(m_leftBar, eAtlases::LayoutAtlas, leftLit ? "scroll_bumper_lit_left" : "scroll_bumper_unlit_left");
    SetSprite(m_leftArrow, eAtlases::IconAtlas, leftLit ? "icon_arrow" : "icon_arrow_unlit");
    SetSprite(m_rightBar, eAtlases::LayoutAtlas, rightLit ? "scroll_bumper_lit_right" : "scroll_bumper_unlit_right");
    SetSprite(m_rightArrow, eAtlases::IconAtlas, rightLit ? "icon_arrow" : "icon_arrow_unlit");
    // The balance is refreshed with the indicators from the live user data, so a purchase shows on
    // the next active update.
    if (CurrencyView* balance = m_travelTokens.Get()) balance->Set(eCurrency::TravelTokens, TravelTokenBalance());
}

// Wiring

void RegisterEndlessModeState() {
    // The factory is given a function, not a state, so the constructor's snapshot is taken when
    // the factory calls it.
    ModeStateFactory::Register(eMode::Endless, &ModeStateFactory::Create<EndlessModeState>);
}

void AddEndlessModeController(KorvaneModesControllerHolder& zHolder) {
    zHolder.CreateController<EndlessModeController>();
}

void AddEndlessModeProcessor(ModeEventProcessor& zModes) { zModes.AddChild<EndlessModeEventProcessor>(); }

}  // namespace Tessarine
