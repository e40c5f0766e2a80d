// The Login screen: signs in to the games service, authenticates with the backend, creates or loads the profile,
// settles a pending merge, and leaves for the tutorial drive or Home; offline when the backend cannot be reached.
#pragma once

#include <functional>
#include <string>

#include "game/framework/navigation/navigation.h"
#include "game/framework/navigation/navigation_manager.h"
#include "game/framework/state/controllers.h"
#include "game/shell/startup/startup_modes.h"
#include "platform/core/clock.h"
#include "platform/ui/controls.h"
#include "platform/ui/text.h"

namespace Tessarine {

// What the Login screen asks of the tutorial and the screens after it, which their own steps build. Each hook falls
// back as its comment says while it is unset.
struct LoginLinks {
    // The tutorial drive is done. Unset: the player data's completed steps decide.
    std::function<bool()> isIntroDone;
    // Copies the completed steps into the on-boarding state. Unset: nothing.
    std::function<void()> syncOnBoarding;
    // Begins the tutorial's session with its car, stage and no boost, and shows its intro. Unset: nothing.
    std::function<void()> beginTutorialSession;
    // The screens to open once the scene is in. Unset: plain params of Home and OnBoardingPlay.
    std::function<ModeParamsPtr()> homeParams;
    std::function<ModeParamsPtr()> tutorialParams;
    // Asks the device for its advertising id, answered later (id, tracking allowed, error); false when refused. Unset:
    // refused, as on this platform.
    std::function<bool(std::function<void(std::string, bool, std::string)>)> requestAdvertisingId;

    static LoginLinks& Instance();
};

class LoginModeState final : public ModeState<eMode::Login, LoginModeParams> {
public:
    explicit LoginModeState(ModeParamsPtr zParams) : ModeState(std::move(zParams)) {}
    eMode ExitMode() const { return m_exitMode; }
    platform::DateTime ExitRequestTime() const { return m_exitRequestTime; }

private:
    friend class LoginModeController;  // IWritableLoginModeState
    void SetExitRequest(eMode zMode) {
        m_exitMode = zMode;
        m_exitRequestTime = platform::Clock::LocalNow();
    }
    eMode m_exitMode = eMode::NONE;
    platform::DateTime m_exitRequestTime = platform::DateTime::min();
};

class LoginModeController final : public ModeController {
public:
    eMode getMode() const override { return eMode::Login; }
    LoginModeState* State() const { return dynamic_cast<LoginModeState*>(ModeController::State()); }
    void SetExit(eMode zMode);
    // The back key is ignored while logging in.
    void OnBack() override {}
};

struct LeavingLoginModeEvent;

class LoginModeEventProcessor final : public EventProcessorNode {
public:
    void HandleEvent(LeavingLoginModeEvent& zEvent);
};

using LoginModeEventBase = EventArea<ModeEventBase, LoginModeEventProcessor>;

struct LeavingLoginModeEvent final : Event<LeavingLoginModeEvent, LoginModeEventBase> {
    explicit LeavingLoginModeEvent(eMode zExitMode) : ExitMode(zExitMode) {}
    const eMode ExitMode;
};

class LoginMode final : public ModeBase {
public:
    NAMED_ENUM(eState, Start_GameCenter = 0, WaitingFor_GameCenter, Done_GameCenter, Start_Login, WaitingFor_Login);

    static constexpr float EXIT_DELAY = 0.5f;  // seconds of the device clock between the exit request and leaving
    static constexpr float AUTH_BAR_VALUE = 0.2f;
    static constexpr float PROFILE_BAR_VALUE = 0.4f;
    static constexpr float COMPLETE_VALUE = 1.0f;
    static constexpr float MAX_GAMECENTER_TIME = 40.0f;  // seconds of waiting for the games-service sign-in
    static constexpr float MAX_FRAME_COUNTED = 0.5f;     // seconds: a stalled frame cannot end that wait at once

    // The log-in's progress outlives the screen: every visit in a run shares it.
    struct Progress {
        eState s_State = eState::Start_GameCenter;
        float s_GiveUpOnGameCenterTimer = 0.0f;  // seconds waited, never reset
        std::string label;                       // what the bar last showed
        float value = 0.0f;
    };
    static Progress& Shared();

    eMode getMode() const override { return eMode::Login; }
    void Transition(const ModeStateBase& zModeState) override;
    void UpdateWhenFullyActive(float zRealDT, float zDT) override;
    void RefreshProgressBar(std::string_view zLabel, float zValue);

    // The screen's own steps, without its objects: the first frame in, then each fully active frame.
    static void OnTransitionIn();
    static void StepLogIn(float zRealDT);
    static void CheckExit();
    // The log-in steps; each later one runs from a backend completion.
    static void InitAds();
    static void AuthenticateUser();
    static void CreateLoadProfile();
    // Onto the bar of the screen, if one is shown, and into the shared progress.
    static void ShowProgress(std::string_view zLabel, float zValue);

    platform::Ref<platform::ui::Slider> m_progressSlider;
    platform::Ref<platform::ui::Text> m_progressText;

private:
    static inline platform::Ref<LoginMode> s_view;
};

}  // namespace Tessarine
