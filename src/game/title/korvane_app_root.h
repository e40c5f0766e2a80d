// The title's app root: it owns the processor tree, the controllers, the state tree and the managers.
#pragma once

#include <memory>

#include "game/framework/app/app_root.h"

namespace Tessarine {

class KorvaneEventProcessor;
class KorvaneGameController;
class KorvaneStateManager;
class NavigationManager;
class UserInputManager;
class PopupsManager;
class AlertsManager;
class OverlaysManager;
class MonitorsManager;
class StagesManager;

// Owns the long-lived objects of the game through unique pointers and overrides the base root's
// init and per-frame steps. The members start out null and are filled by InitGameEventProcessor,
// InitGameController and InitManagers.
class KorvaneGameManagerObject final : public GameManagerObject {
public:
    static constexpr const char* VERSION = "1.0.0";

    KorvaneGameManagerObject();
    // Defined in the source file, where the member types are complete; unique_ptr can't delete the
    // forward-declared classes above.
    ~KorvaneGameManagerObject() override;

    // This and the other reference accessors dereference a pointer that InitManagers fills, so
    // they must not be called earlier.
    NavigationManager& ModeNavigationManager() const { return *m_navigation; }
    UserInputManager& InputManager() const { return *m_userInput; }
    PopupsManager& PopupManager() const { return *m_popups; }
    AlertsManager& AlertManager() const { return *m_alerts; }
    OverlaysManager& OverlayManager() const { return *m_overlays; }
    MonitorsManager& MonitorManager() const { return *m_monitors; }
    // Unlike MonitorManager, this returns a pointer, which is null until InitManagers has run.
    MonitorsManager* Monitors() const override { return m_monitors.get(); }
    StagesManager& StageManager() const { return *m_stages; }

protected:
    void GetVersionning() override;
    void InitGameEventProcessor() override;
    void InitGameController() override;
    void InitPlugins() override;
    void LoadGameData() override;
    void InitManagers() override;
    void StartGame() override;
    void StartManual() override;
    void FixedStepManual() override;
    void UpdateManual(float zDt, float zRdt) override;
    void PostUpdateManual() override;
    void GuiPassManual() override;

private:
    // Members are destroyed in reverse order: the managers go first, then the state tree, the
    // controllers and finally the processors. Keep that in mind before reordering them.
    std::unique_ptr<KorvaneEventProcessor> m_eventProcessor;
    std::unique_ptr<KorvaneGameController> m_gameController;
    std::unique_ptr<KorvaneStateManager> m_stateManager;
    std::unique_ptr<NavigationManager> m_navigation;
    std::unique_ptr<UserInputManager> m_userInput;
    std::unique_ptr<PopupsManager> m_popups;
    std::unique_ptr<AlertsManager> m_alerts;
    std::unique_ptr<OverlaysManager> m_overlays;
    std::unique_ptr<MonitorsManager> m_monitors;
    std::unique_ptr<StagesManager> m_stages;
    // Starts at 0, so no final render runs while UpdateCount() is still 0.
    uint32_t m_LastUpdateCountGuiPass = 0;
};

}  // namespace Tessarine
