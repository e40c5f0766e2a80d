/*
 * Holds the title's event handlers and the controller logic behind them, with the offline and
 * restart flow at its centre. An offline event reaches KorvaneGameEventProcessor, which calls the
 * controller, which writes the state; OfflineMonitor watches that state and triggers the alert
 * event, and this comes back through the processor to the controller. The processor and the
 * controller are found through static GameInstance pointers set in their constructors, so the
 * handlers need a live controller.
 */
#include "game/framework/app/title_hooks.h"
#include "game/framework/core/console_out.h"
#include "game/framework/events/korvane_events.h"
#include "game/framework/layers/alerts.h"
#include "game/framework/layers/popups.h"
#include "game/framework/state/korvane_controller.h"
#include "game/frontend/daily_login/loyalty_popup.h"
#include "game/frontend/enter_name/enter_name_popup.h"
#include "game/frontend/home/home_mode.h"
#include "game/frontend/store/store_mode.h"
#include "game/shell/alerts/alert_builders.h"
#include "game/shell/login/login_mode.h"
#include "game/shell/startup/startup_modes.h"

namespace Tessarine {

TitleHooks& TitleHooks::Instance() {
    // Built on the first call, so it is ready whichever caller comes first.
    static TitleHooks s_hooks;
    return s_hooks;
}

KorvaneEventProcessor::KorvaneEventProcessor() {
    // Set before the child is added, so the instance can already be found while the child is
    // constructed.
    GameInstance = this;
    m_game = &AddChild<KorvaneGameEventProcessor>();
}

KorvaneEventProcessor::~KorvaneEventProcessor() {
    // Assigning a new processor to a unique_ptr that holds an old one builds the new one first.
    // The check stops the old one's destructor from clearing the new pointer.
    if (GameInstance == this) GameInstance = nullptr;
}

void KorvaneGameEventProcessor::HandleEvent(SetGameOfflineEvent& zEvent) {
    KorvaneGameController::GameInstance->SetOffline(zEvent.Offline);
}

void KorvaneGameEventProcessor::HandleEvent(SetGameWaitingForNetworkEvent& zEvent) {
    KorvaneGameController::GameInstance->SetWaitingForNetwork(zEvent.IsWaitingForNetwork);
}

void KorvaneGameEventProcessor::HandleEvent(SetGameRebootingEvent& zEvent) {
    KorvaneGameController::GameInstance->SetRebooting(zEvent.Rebooting);
}

void KorvaneGameEventProcessor::HandleEvent(ShowOfflineOrRestartAlertEvent&) {
    KorvaneGameController::GameInstance->ShowOfflineOrRestartAlert();
}

// The showroom car survives only in the four modes listed. Any other mode, including one added
// later, destroys it once the transition is over, so a new mode that needs the car must be listed
// here.
void KorvaneNavigationController::OnTransitionComplete() {
    switch (State().CurrentModeID()) {
        case eMode::Garage:
        case eMode::Endless:
        case eMode::Classic:
        case eMode::Challenge: break;
        default: TitleHooks::Call(&TitleHooks::destroyShowroomCar); break;
    }
}

KorvaneModesControllerHolder::KorvaneModesControllerHolder() {
    CreateController<BootModeController>();
    CreateController<LoadingModeController>();
    CreateController<LoginModeController>();
    CreateController<HomeModeController>();
}

KorvanePopupsControllerHolder::KorvanePopupsControllerHolder() {
    AddController(std::make_unique<LoyaltyPopupController>());
    AddController(std::make_unique<EnterNamePopupController>());
}

void KorvanePopupsControllerHolder::AddController(std::unique_ptr<PopupControllerBase> zController) {
    m_controllers.push_back(std::move(zController));
}

// Returns the first controller with a matching type, so a second one for the same popup would
// never be found. The holder keeps ownership, and callers must be ready for null, which follows
// the logged error.
PopupControllerBase* KorvanePopupsControllerHolder::GetPopupController(ePopupTypes zType) const {
    for (const auto& controller : m_controllers) {
        if (controller->PopupType() == zType) return controller.get();
    }
    ConsoleOut::LogError(
        "Fail to find controller for popup {}, try adding it in the KorvanePopupsController constructor", zType);
    return nullptr;
}

KorvaneGameController::KorvaneGameController() {
    GameInstance = this;
    ReplaceNavigation(std::make_unique<KorvaneNavigationController>());
    m_gameModes = std::make_unique<KorvaneModesControllerHolder>();
    m_gamePopups = std::make_unique<KorvanePopupsControllerHolder>();
}

KorvaneGameController::~KorvaneGameController() {
    if (GameInstance == this) GameInstance = nullptr;
}

void KorvaneGameController::SetOffline(bool zOffline) {
    WritableState().SetInOffline(zOffline);
    TitleHooks::Call(&TitleHooks::setBackendOffline, zOffline);
}

void KorvaneGameController::ShowOfflineOrRestartAlert() {
    // Without a current state the mode is NONE, which falls to the default alert.
    const ModeStateBase* current = StateManager::Common().Modes().CurrentState();
    const eMode mode = current ? current->ModeID() : eMode::NONE;
    switch (mode) {
        case eMode::EndlessPlay:
        case eMode::EndlessResults:
        case eMode::ClassicPlay:
        case eMode::ClassicResults:
        case eMode::ChallengePlay:
        case eMode::ChallengeResults:
            // During play and on the results screens the alert gets only the offline action;
            // elsewhere it also offers a restart.
            EventProcessor::TriggerEvent(ShowAlertEvent(GameAlertHelper::GetNowOfflineInGameAlert(&OnOfflinePressed)));
            break;
        default:
            EventProcessor::TriggerEvent(
                ShowAlertEvent(GameAlertHelper::GetNowOfflineAlert(&OnOfflinePressed, &OnRestartPressed)));
            break;
    }
}

void KorvaneGameController::OnRestartPressed() { EventProcessor::TriggerEvent(RestartGameEvent()); }

void KorvaneGameController::OnRestartBegin() {
    SetRebooting(true);
    SetWaitingForNetwork(false);
}

void KorvaneGameController::RestartGameControllers() {
    TitleHooks::Call(&TitleHooks::restartBackend);
    TitleHooks::Call(&TitleHooks::restartSessions);
    TitleHooks::Call(&TitleHooks::restartOnBoarding);
    StoreModeInputs::Restart();
}

// A restart goes through the loading mode, which carries the frontend stage and the boot
// parameters, whereas StartGame changes to boot directly.
void KorvaneGameController::OnRestartEnd() {
    auto loading =
        std::make_shared<LoadingModeParams>(StagesState::eStages::frontend, std::make_shared<BootModeParams>());
    EventProcessor::TriggerEvent(ChangeModeEvent(std::move(loading), eNavStackAction::CLEAR));
}

// Acts only on the change from online to offline. With a last value of false, the readings true,
// true, false, true trigger the alert at the first and the fourth, not on every update spent
// offline.
void OfflineMonitor::Update() {
    const bool offline = KorvaneStateManager::Game().InOfflineMode();
    if (offline && !m_offlineLast) EventProcessor::TriggerEvent(ShowOfflineOrRestartAlertEvent());
    m_offlineLast = offline;
}

}  // namespace Tessarine
