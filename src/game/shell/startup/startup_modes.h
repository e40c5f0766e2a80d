// The start-up screens: Boot shows the studio logo until the boot scene is in; Loading covers every scene change.
#pragma once

#include <chrono>

#include "platform/core/clock.h"

#include "game/framework/navigation/navigation.h"
#include "game/framework/navigation/navigation_manager.h"
#include "game/framework/stages/stages.h"
#include "game/framework/state/controllers.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"

namespace Tessarine {

// Opens the Login screen; the screen itself comes with the log-in.
struct LoginModeParams final : ModeParams {
    LoginModeParams() : ModeParams(eMode::Login) {}
};

struct BootModeParams final : ModeParams {
    BootModeParams() : ModeParams(eMode::Boot) {}
};

class BootMode;

class BootModeState final : public ModeState<eMode::Boot, BootModeParams> {
public:
    NAMED_ENUM(eBootPhase, VANTOR_LOGO, TESSARINE_LOGO, LEAVE);
    explicit BootModeState(ModeParamsPtr zParams) : ModeState(std::move(zParams)) {}
    eBootPhase BootPhase() const { return m_bootPhase; }
    // Seconds of the device's clock since the phase began; a headless run and tests simulate that clock.
    float GetTimeElapsed() const {
        return static_cast<float>(platform::ToSeconds(platform::Clock::LocalNow() - m_startDate));
    }

private:
    friend class BootModeController;
    // The controller's face: setting the phase restarts its clock.
    struct IWritableBootModeState {
        BootModeState& m_self;
        void BootPhase(eBootPhase zPhase) {
            m_self.m_bootPhase = zPhase;
            m_self.m_startDate = platform::Clock::LocalNow();
        }
    };
    IWritableBootModeState Edit() { return {*this}; }
    platform::DateTime m_startDate = platform::Clock::LocalNow();
    eBootPhase m_bootPhase = eBootPhase::VANTOR_LOGO;
};

class BootModeController final : public ModeController {
public:
    eMode getMode() const override { return eMode::Boot; }
    BootModeState* BootState() const { return dynamic_cast<BootModeState*>(State()); }
    void ChangePhase(BootModeState::eBootPhase zPhase);
    // Only from the studio logo onwards.
    void Skip();
    void OnBack() override {}  // the back key is ignored on this screen
};

struct ChangeBootPhaseEvent;

class BootModeEventProcessor final : public EventProcessorNode {
public:
    void HandleEvent(ChangeBootPhaseEvent& zEvent);
};

using BootModeEventBase = EventArea<ModeEventBase, BootModeEventProcessor>;

struct ChangeBootPhaseEvent final : Event<ChangeBootPhaseEvent, BootModeEventBase> {
    ChangeBootPhaseEvent(BootModeState::eBootPhase zPhase, bool zSkip) : Phase(zPhase), Skip(zSkip) {}
    const BootModeState::eBootPhase Phase;
    const bool Skip;
};

class BootMode final : public ModeBase {
public:
    static constexpr float VANTOR_LOGO_DURATION = 0.0f;     // seconds; the publisher's logo is never shown
    static constexpr float TESSARINE_LOGO_DURATION = 2.0f;  // seconds

    eMode getMode() const override { return eMode::Boot; }
    void Transition(const ModeStateBase& zModeState) override;
    void UpdateWhenFullyActive(float zRealDT, float zDT) override;

    platform::Ref<platform::Node> m_vantorLogo;
    platform::Ref<platform::Node> m_tessarineLogo;
    platform::Ref<platform::ui::Text> m_versionLabel;

private:
    void ShowLogos(const BootModeState& zState);
};

// Binds the Boot screen's buttons once; only the skip button stays in sight, and it does nothing.
class BootModeInputs final : public platform::Component {
public:
    void Bind(platform::ui::Button* zSkip, platform::ui::Button* zLogin, platform::ui::Button* zGoToGame,
              platform::ui::Button* zDebug);
    // The developer shortcut into an Endless race, once the stage has loaded.
    static void OnGoToGamePressed();

private:
    platform::Ref<platform::ui::Button> m_skipButton;
    platform::Ref<platform::ui::Button> m_loginButton;
    platform::Ref<platform::ui::Button> m_goToGameButton;
    platform::Ref<platform::ui::Button> m_debugButton;
};

struct LoadingModeParams final : ModeParams {
    LoadingModeParams(StagesState::eStages zStage, ModeParamsPtr zModeOnExit)
        : ModeParams(eMode::Loading), StageToLoad(zStage), ModeOnExit(std::move(zModeOnExit)) {}
    const StagesState::eStages StageToLoad;
    const ModeParamsPtr ModeOnExit;
};

class LoadingModeState final : public ModeState<eMode::Loading, LoadingModeParams> {
public:
    explicit LoadingModeState(ModeParamsPtr zParams)
        : ModeState(std::move(zParams)),
          StageToLoad(Params() ? Params()->StageToLoad : StagesState::eStages::none),
          ModeOnExit(Params() ? Params()->ModeOnExit : nullptr) {}
    const StagesState::eStages StageToLoad;
    const ModeParamsPtr ModeOnExit;
};

class LoadingModeController final : public ModeController {
public:
    eMode getMode() const override { return eMode::Loading; }
    // The back key is ignored while loading.
    void OnBack() override {}
};

class LoadingMode final : public ModeBase {
public:
    eMode getMode() const override { return eMode::Loading; }
};

// Asks for the Loading screen's stage once the stage layer is free, and moves on once it has loaded.
class LoadingStageMonitor final : public MonitorBase {
public:
    bool IsActive() override;
    void Update() override;
};

}  // namespace Tessarine
