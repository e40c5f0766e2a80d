/*
 * Builds the root of the state tree and runs the controllers that work on it. Controllers of modes
 * live in a list that is searched by mode, and the common ones belong to GameController, which
 * publishes itself as the shared Instance. A restart passes through a begin hook, the common
 * controllers, the title's controllers and an end hook, in that order. The monitors manager
 * updates its active monitors in list order and drops those that say they are finished.
 */
#include "game/framework/state/state.h"

#include <algorithm>

#include "game/framework/core/console_out.h"
#include "game/framework/layers/alerts.h"
#include "game/framework/layers/overlays.h"
#include "game/framework/layers/popups.h"
#include "game/framework/navigation/navigation.h"
#include "game/framework/navigation/navigation_manager.h"
#include "game/framework/stages/assets.h"
#include "game/framework/stages/stages.h"
#include "game/framework/state/controllers.h"

namespace Tessarine {

// False as long as no mode state has been registered, so callers need no null check of their own.
bool ModesStateHolder::IsCurrentMode(eMode zMode) const { return m_currentState && m_currentState->ModeID() == zMode; }

// The header only forward-declares most of these parts, so they are created here, where their full
// types are known.
GameStateBase::GameStateBase()
    : m_modes(std::make_unique<ModesStateHolder>()),
      m_stages(std::make_unique<StagesState>()),
      m_assets(std::make_unique<AssetState>()),
      m_transitions(std::make_unique<NavigationState>()),
      m_popups(std::make_unique<PopupsState>()),
      m_inputs(std::make_unique<UserInputState>()),
      m_alerts(std::make_unique<AlertsState>()),
      m_overlays(std::make_unique<OverlaysState>()) {}

GameStateBase::~GameStateBase() = default;

ModesControllerHolder::~ModesControllerHolder() = default;

void ModesControllerHolder::AddController(std::unique_ptr<ModeController> zController) {
    m_controllers.push_back(std::move(zController));
}

// Removes every controller of the mode and destroys it, so pointers from GetModeController for
// that mode dangle afterwards.
void ModesControllerHolder::RemoveControllers(eMode zMode) {
    std::erase_if(m_controllers, [zMode](const auto& zController) { return zController->getMode() == zMode; });
}

// With several controllers for one mode, the one added first wins. A miss is logged and gives
// null, which the title's GetController passes on through its cast.
ModeController* ModesControllerHolder::GetModeController(eMode zMode) const {
    for (const auto& controller : m_controllers) {
        if (controller->getMode() == zMode) return controller.get();
    }
    ConsoleOut::LogError("Fail to find controller for mode {}, try adding it in the KorvaneModesController constructor",
                         zMode);
    return nullptr;
}

GameController::GameController()
    : m_navigation(std::make_unique<NavigationController>()),
      m_assets(std::make_unique<AssetController>()),
      m_camera(std::make_unique<CameraController>()),
      m_userInput(std::make_unique<UserInputController>()),
      m_popups(std::make_unique<PopupsController>()),
      m_alerts(std::make_unique<AlertsController>()),
      m_overlays(std::make_unique<OverlaysController>()),
      m_stages(std::make_unique<StagesController>()) {
    Instance = this;
}

GameController::~GameController() {
    // A controller built later may have taken over Instance, and its registration must survive
    // this one's end.
    if (Instance == this) Instance = nullptr;
}

// The old navigation controller is destroyed here, so references to it must not be kept across the
// call.
void GameController::ReplaceNavigation(std::unique_ptr<NavigationController> zNavigation) {
    m_navigation = std::move(zNavigation);
}

void GameController::Restart() {
    OnRestartBegin();
    RestartCommonControllers();
    RestartGameControllers();
    OnRestartEnd();
}

void GameController::RestartCommonControllers() {
    m_assets->Restart();
    m_camera->Restart();
    m_userInput->Restart();
    m_popups->Restart();
    m_alerts->Restart();
    m_overlays->Restart();
    m_stages->Restart();
}

void MonitorsManager::DeregisterMonitor(const MonitorBase& zMonitor) {
    std::erase_if(m_monitors,
                  [&zMonitor](const std::unique_ptr<MonitorBase>& zEntry) { return zEntry.get() == &zMonitor; });
}

void MonitorsManager::Update() {
    for (size_t i = 0; i < m_monitors.size(); ++i) {
        MonitorBase& monitor = *m_monitors[i];
        if (!monitor.IsActive()) continue;
        monitor.Update();
        // A monitor may deregister itself in its Update and be destroyed by that, so its address
        // is compared with the slot before CanDeregister is called on it.
        if (i < m_monitors.size() && m_monitors[i].get() == &monitor && monitor.CanDeregister()) {
            m_monitors.erase(m_monitors.begin() + static_cast<std::ptrdiff_t>(i));
            // The next monitor has moved into this slot. At index 0 the unsigned value wraps
            // round, and the loop's increment brings it back to 0.
            --i;
        }
    }
}

}  // namespace Tessarine
