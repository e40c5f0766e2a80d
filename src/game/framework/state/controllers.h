// The game controller with its area controllers, the mode controller holder, and the per-frame monitors.
#pragma once

#include <memory>
#include <vector>

#include "game/framework/state/state.h"

namespace Tessarine {

class NavigationController;
class AssetController;
class PopupsController;
class AlertsController;
class OverlaysController;
class StagesController;
class ModeController;

// The only writer of the user-input slot.
class UserInputController {
public:
    UserInputState& State() const { return StateManager::Common().Inputs(); }
    IWritableUserInputState& WritableState() const { return State(); }
    // Replaces whatever the slot held: the last one raised before the next frame update wins.
    void RegisterUserInput(std::shared_ptr<IUserInputEvent> zEvent) {
        WritableState().RegisterUserInput(std::move(zEvent));
    }
    void ClearUserInput() { WritableState().ClearUserInput(); }
    void Restart() { ClearUserInput(); }
};

// The camera area is wired like the others but has nothing to do yet.
class CameraController {
public:
    void Restart() {}
};

class ModesControllerHolder {
public:
    virtual ~ModesControllerHolder();
    void AddController(std::unique_ptr<ModeController> zController);
    // Takes out the mode's controllers, so that one added later stands in for them.
    void RemoveControllers(eMode zMode);
    // The first controller added for the mode; a miss is logged.
    ModeController* GetModeController(eMode zMode) const;
    const std::vector<std::unique_ptr<ModeController>>& ModeControllers() const { return m_controllers; }

private:
    std::vector<std::unique_ptr<ModeController>> m_controllers;
};

class GameController {
public:
    static inline GameController* Instance = nullptr;

    GameController();
    virtual ~GameController();
    GameController(const GameController&) = delete;
    GameController& operator=(const GameController&) = delete;

    NavigationController& Navigation() const { return *m_navigation; }
    AssetController& Assets() const { return *m_assets; }
    CameraController& Camera() const { return *m_camera; }
    UserInputController& UserInput() const { return *m_userInput; }
    PopupsController& Popups() const { return *m_popups; }
    AlertsController& Alerts() const { return *m_alerts; }
    OverlaysController& Overlays() const { return *m_overlays; }
    StagesController& Stages() const { return *m_stages; }

    virtual ModesControllerHolder& Modes() = 0;

    void Initialise() {}
    // Resets the controllers' data and goes back through the Loading screen; the objects themselves stay.
    void Restart();

protected:
    virtual void OnRestartBegin() {}
    virtual void RestartGameControllers() {}
    virtual void OnRestartEnd() {}
    void RestartCommonControllers();
    // The title puts its own navigation controller in place.
    void ReplaceNavigation(std::unique_ptr<NavigationController> zNavigation);

private:
    std::unique_ptr<NavigationController> m_navigation;
    std::unique_ptr<AssetController> m_assets;
    std::unique_ptr<CameraController> m_camera;
    std::unique_ptr<UserInputController> m_userInput;
    std::unique_ptr<PopupsController> m_popups;
    std::unique_ptr<AlertsController> m_alerts;
    std::unique_ptr<OverlaysController> m_overlays;
    std::unique_ptr<StagesController> m_stages;
};

// Watches the state once a frame and raises events when something calls for it.
class MonitorBase {
public:
    virtual ~MonitorBase() = default;
    virtual bool CanDeregister() { return false; }
    virtual bool IsActive() = 0;
    virtual void Update() = 0;
};

class MonitorsManager {
public:
    void RegisterMonitor(std::unique_ptr<MonitorBase> zMonitor) { m_monitors.push_back(std::move(zMonitor)); }
    void DeregisterMonitor(const MonitorBase& zMonitor);
    // Walks by index: a monitor may register or remove others while it updates.
    void Update();
    int Count() const { return static_cast<int>(m_monitors.size()); }

private:
    std::vector<std::unique_ptr<MonitorBase>> m_monitors;
};

// Runs first in every frame update: the deferred event, then the clearing of the slot.
class UserInputManager {
public:
    void Update();
};

}  // namespace Tessarine
