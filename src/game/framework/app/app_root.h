// The app root: the one component the scene drives. It builds everything else in a fixed order and hands each
// frame to the managers; the title fills in the steps that name its own classes.
#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/node.h"

namespace Tessarine {

class MonitorsManager;

struct GameManagerContainerHelper {
    // "ContainerPersistent_" or "ContainerTransient_" + name. With no node, an existing top-level one is reused.
    static platform::Node& CreateContainer(const std::string& zName, bool zPersistent, platform::Node* zNode = nullptr);
};

class GameManagerObject : public platform::Component {
public:
    static constexpr float FIXED_STEP = 0.016666668f;  // seconds: the physics runs at 60 steps a second
    static constexpr int TARGET_FRAME_RATE = 60;

    static inline GameManagerObject* Instance = nullptr;

    ~GameManagerObject() override;

    const std::string& VersionNumber() const { return m_versionNumber; }
    const std::string& BuildNumber() const { return m_buildNumber; }
    uint32_t UpdateCount() const { return m_updateCount; }

    platform::Node& ContainerTheGame() const { return *m_containerTheGame; }
    platform::Node& ContainerPopups() const { return *m_containerPopups; }
    platform::Node& ContainerTemplates() const { return *m_containerTemplates; }
    platform::Node& ContainerActiveAlert() const { return *m_containerActiveAlert; }
    platform::Node& ContainerOther() const { return *m_containerOther; }
    platform::Node& ContainerOverlays() const { return *m_containerOverlays; }

    // The scene's hooks, which run the steps below.
    void OnCreate() override;
    void OnStart() override { StartManual(); }
    void OnFixedStep() override { FixedStepManual(); }
    void OnUpdate() override;
    void OnLateUpdate() override { PostUpdateManual(); }
    void OnGuiPass() override { GuiPassManual(); }

    // One frame update with the scaled and the unscaled frame time, in seconds; tests drive the root by it.
    void Frame(float zDt, float zRdt);

    // The UI drag threshold in pixels for a screen density in dots per inch.
    static int DragThresholdForDpi(float zDpi);

    // The area over the boost button where touches skip the simulation, for a screen width in pixels.
    struct ExcludeArea {
        int x, y, width, height;
    };
    static ExcludeArea InputExcludeAreaFor(int zScreenWidth);

    // The monitors that run each frame, once the title has made its managers; null before.
    virtual MonitorsManager* Monitors() const { return nullptr; }

protected:
    virtual void SetTimeSettings();
    virtual void SetTargetFrameRate() {}
    virtual void SetGameConfiguration() {}
    virtual void GetVersionning();
    virtual void InitGameEventProcessor() = 0;
    virtual void InitGameController() = 0;
    virtual void InitPlugins() {}
    virtual void InitGameContainers();
    virtual void LoadGameData() {}
    virtual void InitManagers() = 0;
    virtual void StartGame() = 0;
    virtual void StartManual() {}
    virtual void FixedStepManual() {}
    virtual void UpdateManual(float /*zDt*/, float /*zRdt*/) {}
    virtual void PostUpdateManual() {}
    virtual void GuiPassManual() {}

    std::string m_versionNumber;
    std::string m_buildNumber;

private:
    uint32_t m_updateCount = 0;
    platform::Ref<platform::Node> m_containerTheGame;
    platform::Ref<platform::Node> m_containerPopups;
    platform::Ref<platform::Node> m_containerTemplates;
    platform::Ref<platform::Node> m_containerActiveAlert;
    platform::Ref<platform::Node> m_containerOther;
    platform::Ref<platform::Node> m_containerOverlays;
};

// Re-checks the server clock when the game comes back to the foreground with a signed-in backend session.
class FocusManager final : public platform::Component {
public:
    using SessionCheck = bool (*)();
    using ServerTimeCheck = void (*)();
    // The backend supplies both; until then focus changes do nothing.
    static void SetBackend(SessionCheck zIsAuthenticated, ServerTimeCheck zCheckServerTime);
    void OnFocusChanged(bool zHasFocus) override;

private:
    static inline SessionCheck s_isAuthenticated = nullptr;
    static inline ServerTimeCheck s_checkServerTime = nullptr;
};

}  // namespace Tessarine
