// The Home screen, the hub of the game: the three race kinds, the garage, daily tasks, achievements and the
// offerwall, the reconnect button while offline, and at most one prompt for each arrival here.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/backend/meta_engine.h"
#include "game/data/records/game_types.h"
#include "game/framework/layers/popups.h"
#include "game/framework/navigation/navigation.h"
#include "game/framework/navigation/navigation_manager.h"
#include "game/framework/state/controllers.h"
#include "game/services/ui_sprite.h"
#include "game/shell/overlays/race_link.h"
#include "platform/scene/component.h"
#include "platform/ui/controls.h"
#include "platform/ui/text.h"

namespace Tessarine {

using eOnBoarding = Game::OnBoardingTypes::eOnBoarding;

// What Home reaches of the parts of the game that own them: the on-boarding steps, the race sessions, the screens
// and popups it opens, the offerwall, the device's reachability and its link opener. Each default is the real one;
// tests put recorders in their place.
struct HomeLinks {
    std::function<bool(eOnBoarding)> isOnBoardingDone;
    std::function<eOnBoarding()> onBoardingInProgress;
    std::function<void(eOnBoarding)> completeOnBoarding;
    // The on-boarding hints show the step's prompt.
    std::function<void(eOnBoarding)> showOnBoarding;
    std::function<void()> syncOnBoarding;
    // The race sessions begin one of the kind, not for debugging.
    std::function<void(RaceLink::eSession)> beginSession;
    // The params of the screens Home opens: Endless, ChallengeSelect, Classic, Garage.
    std::function<ModeParamsPtr(eMode)> modeParams;
    // The params of the popups Home opens: dailyTasks, achievements, appRaterFeedback.
    std::function<PopupParamsPtr(ePopupTypes)> popupParams;
    // Shows the advertising service's offerwall; zClosed runs when it closes or fails to show.
    std::function<void(std::function<void()> zClosed)> showOfferwall;
    // The device's link to the backend is up.
    std::function<bool()> hasInternet;
    // Hands a link to the device's programs.
    std::function<void(const std::string&)> openLink;

    static HomeLinks& Instance();
    // Back to the real ones, after a test has put its own in.
    static void Reset();
};

struct HomeModeParams final : ModeParams {
    HomeModeParams() : ModeParams(eMode::Home) {}
};

class IWritableHomeModeState;

class HomeModeState final : public ModeState<eMode::Home, HomeModeParams> {
public:
    explicit HomeModeState(ModeParamsPtr zParams);

    bool ShowGaragePin() const { return m_showGaragePin; }
    bool ShowTasksPin() const { return m_showTasksPin; }
    bool ShowChallengePin() const { return m_showChallengePin; }
    bool ShowAchievementPin() const { return m_showAchievementPin; }
    bool ShowAppRater() const { return m_showAppRater; }

private:
    friend class IWritableHomeModeState;
    void RefreshPins();

    bool m_showGaragePin = false;
    bool m_showTasksPin = false;
    bool m_showChallengePin = false;  // also: look for newly unlocked challenge stages
    bool m_showAchievementPin = false;
    bool m_showAppRater = false;  // the app-rater question may be asked on this visit
};

class IWritableHomeModeState {
public:
    explicit IWritableHomeModeState(HomeModeState& zState) : m_state(zState) {}
    void RefreshPins() { m_state.RefreshPins(); }

private:
    HomeModeState& m_state;
};

class HomeModeController final : public ModeController {
public:
    eMode getMode() const override { return eMode::Home; }
    void OnBack() override {}
    // Null unless Home is the current screen.
    HomeModeState* HomeState() const;

    void RefreshPins();
    void ShowAppRater();
    void ShowChallengeUnlocked();
    void ShowOfferwall();

    // The completions may come after the player has left Home: they touch no Home state.
    static void OnPositivePressed();
    static void OnNegativePressed();
    static void RegisterAppRaterComplete();
    static void OnOfferwallDismissed();
    static void OnOfferwallRewardsApplied(const MetaEngineRequestBase::RequestCallbackData& zData);

private:
    void OnChallengeAlertDismissed();

    eOnBoarding m_showingOnBoarding = eOnBoarding::none;  // the challenge step whose alert is on screen
};

struct HomeGoToEndlessEvent;
struct HomeGoToChallengeEvent;
struct HomeGoToClassicEvent;
struct HomeGoToGarageEvent;
struct HomeShowOfferwallEvent;
struct HomeRefreshNotificationsEvent;
struct HomeShowAppRaterEvent;
struct HomeShowChallengeUnlockedEvent;

class HomeModeEventProcessor final : public EventProcessorNode {
public:
    void HandleEvent(HomeGoToEndlessEvent& zEvent);
    void HandleEvent(HomeGoToChallengeEvent& zEvent);
    void HandleEvent(HomeGoToClassicEvent& zEvent);
    void HandleEvent(HomeGoToGarageEvent& zEvent);
    void HandleEvent(HomeShowOfferwallEvent& zEvent);
    void HandleEvent(HomeRefreshNotificationsEvent& zEvent);
    void HandleEvent(HomeShowAppRaterEvent& zEvent);
    void HandleEvent(HomeShowChallengeUnlockedEvent& zEvent);
};

using HomeModeEventBase = EventArea<ModeEventBase, HomeModeEventProcessor>;

struct HomeGoToEndlessEvent final : UserInput<HomeGoToEndlessEvent, HomeModeEventBase> {};
struct HomeGoToChallengeEvent final : UserInput<HomeGoToChallengeEvent, HomeModeEventBase> {};
struct HomeGoToClassicEvent final : UserInput<HomeGoToClassicEvent, HomeModeEventBase> {};
struct HomeGoToGarageEvent final : UserInput<HomeGoToGarageEvent, HomeModeEventBase> {};
struct HomeShowOfferwallEvent final : UserInput<HomeShowOfferwallEvent, HomeModeEventBase> {};
struct HomeRefreshNotificationsEvent final : Event<HomeRefreshNotificationsEvent, HomeModeEventBase> {};
struct HomeShowAppRaterEvent final : Event<HomeShowAppRaterEvent, HomeModeEventBase> {};
struct HomeShowChallengeUnlockedEvent final : Event<HomeShowChallengeUnlockedEvent, HomeModeEventBase> {};

class HomeMode final : public ModeBase {
public:
    eMode getMode() const override { return eMode::Home; }
    void BeforeFirstUpdate() override;
    void UpdateWhenFullyActive(float zRealDT, float zDT) override;

    platform::Ref<platform::Node> m_challengeButton;
    platform::Ref<platform::Node> m_challengeButtonDisabled;
    platform::Ref<platform::Node> m_classicButton;
    platform::Ref<platform::Node> m_classicButtonDisabled;
    platform::Ref<platform::Node> m_toggleOfflineButton;
    platform::Ref<platform::Node> m_reconnectButton;
    platform::Ref<Atlas::UISprite> m_reconnectIcon;
    platform::Ref<platform::ui::Text> m_reconnectLabel;
    platform::Ref<platform::Node> m_garageNotificationPin;
    platform::Ref<platform::Node> m_dailyTaskNotificationPin;
    platform::Ref<platform::Node> m_challengeNotificationPin;
    platform::Ref<platform::Node> m_achievementNotificationPin;

private:
    void UpdateOffline();
    void UpdatePins();
    void UpdateButtons();
};

struct HomeButtons {
    platform::ui::Button* endless = nullptr;
    platform::ui::Button* garage = nullptr;
    platform::ui::Button* challenge = nullptr;
    platform::ui::Button* challengeOffline = nullptr;
    platform::ui::Button* classic = nullptr;
    platform::ui::Button* classicOffline = nullptr;
    platform::ui::Button* dailyTasks = nullptr;
    platform::ui::Button* achievements = nullptr;
    platform::ui::Button* offerwall = nullptr;
    platform::ui::Button* reconnect = nullptr;
    platform::ui::Button* toggleOffline = nullptr;
    platform::ui::Button* debug = nullptr;
};

// Binds the screen's buttons once. The developer handlers exist but no control is bound to them.
class HomeModeInputs final : public platform::Component {
public:
    void Bind(const HomeButtons& zButtons);

    static void OnEndlessPressed();
    static void OnGaragePressed();
    static void OnChallengePressed();
    static void OnClassicPressed();
    static void OnDailyTasksPressed();
    static void OnAchievementsPressed();
    static void OnOfferwallPressed();
    static void OnReconnectPressed();
    static void OnTestScreenPressed();
    static void OnAuthPressed();
    static void OnTogglePressed();
    static void OnDebugPressed();

private:
    platform::Ref<platform::ui::Button> m_endlessButton, m_garageButton, m_challengeButton, m_challengeButtonOffline,
        m_classicButton, m_classicButtonOffline, m_dailyTasksButton, m_achievementsButton, m_offerwallButton,
        m_reconnectButton, m_toggleOfflineButton, m_debugButton;
};

// Gives the player at most one prompt each time a transition into Home completes while online.
class HomeMonitor final : public MonitorBase {
public:
    bool IsActive() override;
    void Update() override;
};

// Makes Home the screen that log-in and the end of a race open, with its own params.
void WireHomeScreen();

}  // namespace Tessarine
