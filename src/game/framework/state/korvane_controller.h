// The title's game controller with its holders of mode and popup controllers, its navigation hook and monitors.
#pragma once

#include <memory>
#include <vector>

#include "game/framework/layers/popups.h"
#include "game/framework/navigation/navigation.h"
#include "game/framework/state/controllers.h"
#include "game/framework/state/korvane_state.h"

namespace Tessarine {

class KorvaneNavigationController final : public NavigationController {
public:
    // The showroom car lives only while the garage or a pre-race screen shows it.
    void OnTransitionComplete() override;
};

// One controller per mode. Each mode's issue adds its controller in the constructor.
class KorvaneModesControllerHolder final : public ModesControllerHolder {
public:
    KorvaneModesControllerHolder();

    template <class C, class... Args>
    C& CreateController(Args&&... zArgs) {
        auto controller = std::make_unique<C>(std::forward<Args>(zArgs)...);
        C& created = *controller;
        AddController(std::move(controller));
        return created;
    }
    template <class C>
    C* GetController(eMode zMode) const {
        return dynamic_cast<C*>(GetModeController(zMode));
    }
};

class KorvanePopupsControllerHolder final {
public:
    KorvanePopupsControllerHolder();
    void AddController(std::unique_ptr<PopupControllerBase> zController);
    // The first controller for the type; a miss is logged.
    PopupControllerBase* GetPopupController(ePopupTypes zType) const;
    template <class C>
    C* GetController(ePopupTypes zType) const {
        return dynamic_cast<C*>(GetPopupController(zType));
    }
    const std::vector<std::unique_ptr<PopupControllerBase>>& PopupControllers() const { return m_controllers; }

private:
    std::vector<std::unique_ptr<PopupControllerBase>> m_controllers;
};

class KorvaneGameController final : public GameController {
public:
    static inline KorvaneGameController* GameInstance = nullptr;

    KorvaneGameController();
    ~KorvaneGameController() override;

    ModesControllerHolder& Modes() override { return *m_gameModes; }
    KorvaneModesControllerHolder& GameModes() { return *m_gameModes; }
    KorvanePopupsControllerHolder& GamePopups() { return *m_gamePopups; }
    const KorvaneGameState& State() const { return KorvaneStateManager::Game(); }
    static IWritableKorvaneGameState& WritableState() { return KorvaneStateManager::Game(); }

    void SetOffline(bool zOffline);
    void SetWaitingForNetwork(bool zWaiting) { WritableState().SetIsWaitingForNetwork(zWaiting); }
    void SetRebooting(bool zRebooting) { WritableState().SetIsRebooting(zRebooting); }
    // The in-race screens get a one-button alert, every other screen the offline-or-restart choice.
    void ShowOfflineOrRestartAlert();
    static void OnOfflinePressed() {}  // the alert closes and play goes on offline
    static void OnRestartPressed();

protected:
    void OnRestartBegin() override;
    void RestartGameControllers() override;
    void OnRestartEnd() override;

private:
    std::unique_ptr<KorvaneModesControllerHolder> m_gameModes;
    std::unique_ptr<KorvanePopupsControllerHolder> m_gamePopups;
};

// Shows the offline alert once for each change from online to offline, whatever caused it.
class OfflineMonitor final : public MonitorBase {
public:
    bool IsActive() override { return true; }
    void Update() override;

private:
    bool m_offlineLast = false;
};

}  // namespace Tessarine
