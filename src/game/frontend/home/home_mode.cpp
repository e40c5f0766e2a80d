/*
 * Runs the home screen, from its button presses to the prompts it raises by itself. A press
 * becomes an event, and HomeModeEventProcessor changes the mode, shows an alert or passes the call
 * on to HomeModeController. HomeModeState holds the notification pins; HomeMode copies them to the
 * nodes on its updates, along with what the offline and unlock flags imply for the buttons.
 * HomeMonitor picks the next prompt once the screen has settled. On-boarding, race sessions, the
 * offerwall and the params of other screens are reached through the replaceable functions in
 * HomeLinks.
 */
#include "game/frontend/home/home_mode.h"

#include "game/backend/backend_controller.h"
#include "game/backend/requests.h"
#include "game/data/game_data.h"
#include "game/data/game_data_helper.h"
#include "game/data/user_data.h"
#include "game/engine/controller.h"
#include "game/framework/events/korvane_events.h"
#include "game/framework/layers/alerts.h"
#include "game/framework/layers/overlays.h"
#include "game/framework/state/korvane_controller.h"
#include "game/frontend/app_rater/app_rater_popup.h"
#include "game/frontend/daily_login/loyalty_popup.h"
#include "game/frontend/enter_name/enter_name_popup.h"
#include "game/frontend/goals/goals_popups.h"
#include "game/frontend/reward_links.h"
#include "game/services/ads.h"
#include "game/services/analytics.h"
#include "game/services/audio.h"
#include "game/services/notifications.h"
#include "game/shell/alerts/alert_builders.h"
#include "game/shell/login/login_mode.h"
#include "game/shell/onboarding/onboarding.h"
#include "platform/device/device.h"
#include "platform/sdk/ad_mediation.h"
#include "platform/sdk/backend_client.h"

namespace Tessarine {

namespace {
using eNotification = Game::Notifications::eType;
using eStage = Game::StageGameData::eStage;
using Game::MetaData;

// Challenge stages in the order their alerts follow one another; City and Classic have none.
constexpr eStage CHALLENGE_STAGES[] = {eStage::Casino, eStage::Desert, eStage::Harbour,    eStage::Industrial,
                                       eStage::Rural,  eStage::Marina, eStage::NeonHighway};
// The stage and step enums have to keep the same order for this to hold: a stage with value 2 maps
// to step 17.
constexpr int CHALLENGE_STEP_OFFSET = 15;  // stage s unlocks its challenges with on-boarding step s + 15

// Reads as online while there is no game instance yet.
bool IsOffline() { return KorvaneStateManager::GameInstance && KorvaneStateManager::Game().InOfflineMode(); }
bool Pin(eNotification zType) { return MetaData::Instance().Notification().IsNotificationActive(zType); }

// Null when the game does not exist, so callers test the result; it is looked up for each use
// rather than kept.
HomeModeController* FindController() {
    KorvaneGameController* game = KorvaneGameController::GameInstance;
    return game ? game->GameModes().GetController<HomeModeController>(eMode::Home) : nullptr;
}

template <class F, class... Args>
auto Call(const F& zLink, Args&&... zArgs) {
    const F link = zLink;  // a copy: installing links from inside one must not pull it from under the call
    return link(std::forward<Args>(zArgs)...);
}

// The params come from a link, so a destination can be given its own type without this code
// knowing it.
void GoTo(eMode zMode) {
    EventProcessor::TriggerEvent(ChangeModeEvent(Call(HomeLinks::Instance().modeParams, zMode), eNavStackAction::STACK,
                                                 eAnimationType::Default_Out, eAnimationType::Default_In));
}

void ShowAlert(AlertParamsPtr zParams) { EventProcessor::TriggerEvent(ShowAlertEvent(std::move(zParams))); }

// The race and garage screens' own params come with the title's links.
ModeParamsPtr ScreenParams(eMode zMode) { return std::make_shared<ModeParams>(zMode); }

// The listed popups have a params type of their own, and the state of the goal popups takes
// exactly that type; a plain PopupParams would not do for them. Add a case here when a popup gets
// its own params.
PopupParamsPtr PopupParamsOf(ePopupTypes zType) {
    switch (zType) {
        case ePopupTypes::dailyTasks: return std::make_shared<DailyTasksPopupParams>();
        case ePopupTypes::achievements: return std::make_shared<AchievementsPopupParams>();
        case ePopupTypes::appRaterFeedback: return std::make_shared<AppRaterFeedbackPopupParams>();
        default: return std::make_shared<PopupParams>(zType, true);
    }
}

// The defaults look up their singletons when called, not when the links are built, so building the
// set does not depend on those objects being ready.
HomeLinks MakeDefaultLinks() {
    using Game::OnBoardingState;
    HomeLinks links;
    links.isOnBoardingDone = [](eOnBoarding zStep) { return OnBoardingState::Instance().IsOnBoardingDone(zStep); };
    links.onBoardingInProgress = [] { return OnBoardingState::Instance().OnBoardingInProgress(); };
    links.completeOnBoarding = [](eOnBoarding zStep) {
        EventProcessor::TriggerEvent(Game::OnBoardingCompleteEvent(zStep));
    };
    links.showOnBoarding = [](eOnBoarding zStep) { EventProcessor::TriggerEvent(Game::OnBoardingShowEvent(zStep)); };
    links.syncOnBoarding = [] { EventProcessor::TriggerEvent(Game::OnBoardingSyncEvent()); };
    links.beginSession = [](RaceLink::eSession) {};  // the race sessions' link comes with the title's
    links.modeParams = &ScreenParams;
    links.popupParams = &PopupParamsOf;
    // Through the backend's queue, which the offerwall holds while it is open; its completion runs whatever the
    // outcome.
    links.showOfferwall = [](std::function<void()> zClosed) {
        OfferwallEvent request;
        // zClosed is captured by value because the request may wait in the queue long after this
        // function has returned.
        request.SetCallbackMethod([zClosed](const auto&) { zClosed(); });
        EventProcessor::TriggerEvent(request);
    };
    links.hasInternet = [] { return platform::BackendClient::Instance().IsLinkUp(); };
    links.openLink = [](const std::string& zLink) { platform::Device::OpenLink(zLink); };
    return links;
}
}  // namespace

// Built on first use and returned as a mutable reference, so single links can be replaced while
// the others keep their defaults.
HomeLinks& HomeLinks::Instance() {
    static HomeLinks s_links = MakeDefaultLinks();
    return s_links;
}

// Assigns over the existing object: a reference to the set stays valid, but the functions in it
// are replaced. That is why Call runs a copy.
void HomeLinks::Reset() { Instance() = MakeDefaultLinks(); }

// The pins are filled here so that the first update already has them to show. The app rater
// decision is taken once, at this point; RefreshPins leaves it alone.
HomeModeState::HomeModeState(ModeParamsPtr zParams) : ModeState(std::move(zParams)) {
    RefreshPins();
    const Game::UserData& user = MetaData::Instance().User();
    m_showAppRater = user.IsAppRaterRequested && user.CanShowAppRater();
}

void HomeModeState::RefreshPins() {
    // A running upgrade is no reason to visit the garage.
    m_showGaragePin = Pin(eNotification::SupplyCrate) || Pin(eNotification::CosmeticToUnlock) ||
                      Pin(eNotification::CarToUnlock) || Pin(eNotification::LevelUpCar);
    m_showTasksPin = Pin(eNotification::DailyTask);
    m_showChallengePin = Pin(eNotification::ChallengeStage);
    m_showAchievementPin = Pin(eNotification::Achievement);
}

// Null when there is no current state or it is of another type.
HomeModeState* HomeModeController::HomeState() const { return dynamic_cast<HomeModeState*>(State()); }

void HomeModeController::RefreshPins() {
    if (HomeModeState* state = HomeState()) IWritableHomeModeState(*state).RefreshPins();
}

// The two answers part ways: the positive one records the step with the backend, the negative one
// opens the feedback popup and sends no completion from here.
void HomeModeController::ShowAppRater() {
    Call(HomeLinks::Instance().showOnBoarding, eOnBoarding::appRater);
    ShowAlert(GameAlertHelper::GetAppRaterAlert(&HomeModeController::OnPositivePressed,
                                                &HomeModeController::OnNegativePressed));
}

void HomeModeController::OnPositivePressed() {
    // The server may replace the link; only the kinds the device can open safely are opened.
    const std::string& link = Game::GameData::Instance().AppRaterReviewLink;
    if (platform::Device::IsOpenableLink(link)) Call(HomeLinks::Instance().openLink, link);
    // Runs even when the link was refused, so a bad link does not leave the step open.
    RegisterAppRaterComplete();
}

void HomeModeController::OnNegativePressed() {
    EventProcessor::TriggerEvent(
        ShowPopupEvent(Call(HomeLinks::Instance().popupParams, ePopupTypes::appRaterFeedback)));
}

// The local on-boarding is synced only from the request's callback, once the backend has dealt
// with it. The callback does not look at the result.
void HomeModeController::RegisterAppRaterComplete() {
    OnBoardingMetaEvent request(eOnBoarding::appRater);
    request.SetCallbackMethod(
        [](const MetaEngineRequestBase::RequestCallbackData&) { Call(HomeLinks::Instance().syncOnBoarding); });
    EventProcessor::TriggerEvent(request);
}

// Shows one alert at a time, for the first stage in the list that has been played and whose step
// is neither done nor in progress. With Casino done and both Desert and Rural played, Desert comes
// first; dismissing it completes its step and calls this again, which then finds Rural, and a last
// call finds nothing and ends the chain.
void HomeModeController::ShowChallengeUnlocked() {
    const HomeLinks& links = HomeLinks::Instance();
    const eOnBoarding inProgress = Call(links.onBoardingInProgress);
    const Game::ProgressData& progress = MetaData::Instance().User().Progress();
    for (eStage stage : CHALLENGE_STAGES) {
        const auto step = static_cast<eOnBoarding>(static_cast<int>(stage) + CHALLENGE_STEP_OFFSET);
        // A stage that does not qualify is skipped, not taken as the end, so a later one still
        // gets its turn.
        if (!progress.HasPlayedStage(stage) || Call(links.isOnBoardingDone, step) || step == inProgress) continue;
        // Set before the alert goes up, because the dismissal reads it to know which step to
        // complete.
        m_showingOnBoarding = step;
        // The callback captures nothing and finds the controller again, since it may be gone by
        // the time the player dismisses the alert.
        ShowAlert(GameAlertHelper::GetChallengesUnlockedAlert(Game::GameDataHelper::GetStageDisplayName(stage), [] {
            if (HomeModeController* controller = FindController()) controller->OnChallengeAlertDismissed();
        }));
        Call(links.showOnBoarding, step);
        return;
    }
}

// The field is copied and cleared first because the call at the end may set it for the next stage;
// clearing it afterwards would lose that step. The completion must have taken effect before that
// call, or the same stage could be chosen again.
void HomeModeController::OnChallengeAlertDismissed() {
    const eOnBoarding shown = m_showingOnBoarding;
    m_showingOnBoarding = eOnBoarding::none;
    Call(HomeLinks::Instance().completeOnBoarding, shown);
    ShowChallengeUnlocked();
}

void HomeModeController::ShowOfferwall() { Call(HomeLinks::Instance().showOfferwall, &OnOfferwallDismissed); }

// Also reached when the offerwall closes with nothing earned, so a balance of zero or less ends
// here with no event and no claim. The claim carries the total earned, not the balance: with 500
// earned and 120 left, analytics gets both numbers and the request gets 500.
void HomeModeController::OnOfferwallDismissed() {
    const Game::ProfileData& profile = MetaData::Instance().User().Profile();
    const int balance = profile.GetOfferwallTokensBalance();
    if (balance <= 0) return;
    Analytics& analytics = Analytics::Instance();
    analytics.ResetProperties("Offerwall", true);
    analytics.AddProperty("TokenTotal", profile.GetOfferwallTokensEarned());
    analytics.AddProperty("TokenBalance", balance);
    analytics.SendEvent("Offerwall", true);
    ClaimOfferwallTokensMetaEvent request(profile.GetOfferwallTokensEarned());
    request.SetCallbackMethod(&OnOfferwallRewardsApplied);
    EventProcessor::TriggerEvent(request);
}

// The top bar waits for this callback, because before the claim is answered there is nothing new
// for it to show.
void HomeModeController::OnOfferwallRewardsApplied(const MetaEngineRequestBase::RequestCallbackData&) {
    EventProcessor::TriggerEvent(RefreshTopBarDisplayEvent(true, true));
}

// The only one of the three race modes that is open offline, hence no check.
void HomeModeEventProcessor::HandleEvent(HomeGoToEndlessEvent&) {
    Audio::GoToNewMenuScreen();
    Call(HomeLinks::Instance().beginSession, RaceLink::eSession::Endless);
    GoTo(eMode::Endless);
}

// The offline button is wired to the same press as the live one, so this check is what turns that
// press into an explanation.
void HomeModeEventProcessor::HandleEvent(HomeGoToChallengeEvent&) {
    Audio::GoToNewMenuScreen();
    if (IsOffline()) {
        ShowAlert(GameAlertHelper::GetChallengeModeUnavailableOfflineAlert());
        return;
    }
    // The session is begun after the check, so a refused press leaves it untouched, and before the
    // mode change, so the next screen finds it set.
    Call(HomeLinks::Instance().beginSession, RaceLink::eSession::Challenge);
    GoTo(eMode::ChallengeSelect);
}

// Offline is tested before the unlock: a player who is both offline and locked out sees the
// offline alert.
void HomeModeEventProcessor::HandleEvent(HomeGoToClassicEvent&) {
    Audio::GoToNewMenuScreen();
    if (IsOffline()) {
        ShowAlert(GameAlertHelper::GetClassicModeUnavailableOfflineAlert());
    } else if (!MetaData::Instance().User().IsClassicModeUnlocked()) {
        ShowAlert(GameAlertHelper::GetClassicModeRequirementAlert());
    } else {
        Call(HomeLinks::Instance().beginSession, RaceLink::eSession::Classic);
        GoTo(eMode::Classic);
    }
}

void HomeModeEventProcessor::HandleEvent(HomeGoToGarageEvent&) {
    Audio::GoToNewMenuScreen();
    GoTo(eMode::Garage);
}

// This and the three handlers below only pass the call on; without a controller the event is
// dropped.
void HomeModeEventProcessor::HandleEvent(HomeShowOfferwallEvent&) {
    if (HomeModeController* controller = FindController()) controller->ShowOfferwall();
}

void HomeModeEventProcessor::HandleEvent(HomeRefreshNotificationsEvent&) {
    if (HomeModeController* controller = FindController()) controller->RefreshPins();
}

void HomeModeEventProcessor::HandleEvent(HomeShowAppRaterEvent&) {
    if (HomeModeController* controller = FindController()) controller->ShowAppRater();
}

void HomeModeEventProcessor::HandleEvent(HomeShowChallengeUnlockedEvent&) {
    if (HomeModeController* controller = FindController()) controller->ShowChallengeUnlocked();
}

// The engine may still be paused when Home opens, so the pause is lifted first. The three updates
// also run here because UpdateWhenFullyActive comes later, and the screen would otherwise appear
// with stale buttons and pins.
void HomeMode::BeforeFirstUpdate() {
    ModeBase::BeforeFirstUpdate();
    if (Game::KVEngine::Controller::IsPaused()) Game::KVEngine::Controller::PauseGame(false);
    UpdateOffline();
    UpdatePins();
    UpdateButtons();
    if (MusicManager* music = MusicManager::Instance()) music->PlayMusic(MusicManager::Track::Menu, false);
}

// Polls instead of waiting for events, so a change of connection, unlock or pin shows up on the
// next update without anyone announcing it.
void HomeMode::UpdateWhenFullyActive(float zRealDT, float zDT) {
    ModeBase::UpdateWhenFullyActive(zRealDT, zDT);
    UpdateOffline();
    UpdatePins();
    UpdateButtons();
    NotificationHandler::CheckTimer();
}

void HomeMode::UpdateOffline() {
    const bool offline = IsOffline();
    if (platform::Node* reconnect = m_reconnectButton.Get()) reconnect->SetActive(offline);
    if (Atlas::UISprite* icon = m_reconnectIcon.Get()) {
        icon->SetSprite(Atlas::UIAtlas::eAtlases::IconAtlas, offline ? "icon_wifi_off" : "icon_wifi_on");
    }
    // Switched off on each pass, whatever the mode, so turning the node on elsewhere does not
    // last.
    if (platform::Node* toggle = m_toggleOfflineButton.Get()) toggle->SetActive(false);
}

// The current state may belong to another mode; the cast then gives null and the pins stay as they
// were. The values are those of the last RefreshPins on the state, not a fresh count.
void HomeMode::UpdatePins() {
    const auto* state = dynamic_cast<const HomeModeState*>(StateManager::Common().Modes().CurrentState());
    if (!state) return;
    const std::pair<platform::Node*, bool> pins[] = {
        {m_garageNotificationPin.Get(), state->ShowGaragePin()},
        {m_dailyTaskNotificationPin.Get(), state->ShowTasksPin()},
        {m_challengeNotificationPin.Get(), state->ShowChallengePin()},
        {m_achievementNotificationPin.Get(), state->ShowAchievementPin()},
    };
    for (const auto& [pin, shown] : pins) {
        if (pin) pin->SetActive(shown);
    }
}

// Each pair's conditions are exact opposites, so one button of the two is active at any time.
// Unlocked but offline, for example, gives the disabled Classic button, and its press leads to the
// offline alert.
void HomeMode::UpdateButtons() {
    const bool offline = IsOffline();
    const bool unlocked = MetaData::Instance().User().IsClassicModeUnlocked();
    if (platform::Node* button = m_challengeButton.Get()) button->SetActive(!offline);
    if (platform::Node* button = m_challengeButtonDisabled.Get()) button->SetActive(offline);
    if (platform::Node* button = m_classicButton.Get()) button->SetActive(unlocked && !offline);
    if (platform::Node* button = m_classicButtonDisabled.Get()) button->SetActive(offline || !unlocked);
}

void HomeModeInputs::Bind(const HomeButtons& zButtons) {
    m_endlessButton = zButtons.endless;
    m_garageButton = zButtons.garage;
    m_challengeButton = zButtons.challenge;
    m_challengeButtonOffline = zButtons.challengeOffline;
    m_classicButton = zButtons.classic;
    m_classicButtonOffline = zButtons.classicOffline;
    m_dailyTasksButton = zButtons.dailyTasks;
    m_achievementsButton = zButtons.achievements;
    m_offerwallButton = zButtons.offerwall;
    m_reconnectButton = zButtons.reconnect;
    m_toggleOfflineButton = zButtons.toggleOffline;
    m_debugButton = zButtons.debug;
    // The handlers are plain functions that hold no pointer to this component. The live and the
    // disabled button of a pair share one, as the event handler decides what the press may do.
    const std::pair<platform::ui::Button*, void (*)()> bindings[] = {
        {zButtons.endless, &OnEndlessPressed},           {zButtons.garage, &OnGaragePressed},
        {zButtons.challenge, &OnChallengePressed},       {zButtons.challengeOffline, &OnChallengePressed},
        {zButtons.classic, &OnClassicPressed},           {zButtons.classicOffline, &OnClassicPressed},
        {zButtons.reconnect, &OnReconnectPressed},       {zButtons.dailyTasks, &OnDailyTasksPressed},
        {zButtons.achievements, &OnAchievementsPressed}, {zButtons.offerwall, &OnOfferwallPressed},
    };
    for (const auto& [button, handler] : bindings) {
        // A layout may leave a button out; its entry is then null and is skipped.
        if (button) button->SetOnClick(handler);
    }
    // These two get no click handler here and are hidden instead.
    if (zButtons.debug) zButtons.debug->SetNodeActive(false);
    if (zButtons.toggleOffline) zButtons.toggleOffline->SetNodeActive(false);
}

// The presses below only raise the event; whether the mode is open is decided in
// HomeModeEventProcessor.
void HomeModeInputs::OnEndlessPressed() { EventProcessor::TriggerUserInputEvent(HomeGoToEndlessEvent()); }
void HomeModeInputs::OnGaragePressed() { EventProcessor::TriggerUserInputEvent(HomeGoToGarageEvent()); }
void HomeModeInputs::OnChallengePressed() { EventProcessor::TriggerUserInputEvent(HomeGoToChallengeEvent()); }
void HomeModeInputs::OnClassicPressed() { EventProcessor::TriggerUserInputEvent(HomeGoToClassicEvent()); }

void HomeModeInputs::OnDailyTasksPressed() {
    Audio::OpenSubMenu();
    EventProcessor::TriggerUserInputEvent(
        ShowPopupEvent(Call(HomeLinks::Instance().popupParams, ePopupTypes::dailyTasks)));
}

void HomeModeInputs::OnAchievementsPressed() {
    Audio::OpenSubMenu();
    EventProcessor::TriggerUserInputEvent(
        ShowPopupEvent(Call(HomeLinks::Instance().popupParams, ePopupTypes::achievements)));
}

// Unlike the mode buttons, this one checks for offline itself. The handler of
// HomeShowOfferwallEvent does not, so any other sender has to check first.
void HomeModeInputs::OnOfferwallPressed() {
    if (IsOffline()) {
        EventProcessor::TriggerUserInputEvent(ShowAlertEvent(GameAlertHelper::GetOfflineAlert()));
        return;
    }
    Audio::OpenSubMenu();
    EventProcessor::TriggerUserInputEvent(HomeShowOfferwallEvent());
}

// Asks whether the device has a link now, which is not the same as the game's offline mode: the
// game can stay offline after the connection is back, and a restart is the way out. With no link
// the player gets an alert and stays on Home.
void HomeModeInputs::OnReconnectPressed() {
    if (Call(HomeLinks::Instance().hasInternet)) {
        // The music is stopped ahead of the restart.
        if (MusicManager* music = MusicManager::Instance()) music->PlayMusic(MusicManager::Track::None, false);
        EventProcessor::TriggerUserInputEvent(RestartGameEvent());
    } else {
        ShowAlert(GameAlertHelper::GetNoInternetAlert());
    }
}

void HomeModeInputs::OnTestScreenPressed() {
    EventProcessor::TriggerUserInputEvent(ChangeModeEvent(std::make_shared<TestModeParams>(), eNavStackAction::STACK,
                                                          eAnimationType::Default_Out, eAnimationType::Default_In));
}

void HomeModeInputs::OnAuthPressed() { EventProcessor::TriggerUserInputEvent(AuthenticateUserMetaEvent(true)); }

void HomeModeInputs::OnTogglePressed() { EventProcessor::TriggerEvent(SetGameOfflineEvent(!IsOffline())); }

void HomeModeInputs::OnDebugPressed() { EventProcessor::TriggerEvent(CheatMetaEvent()); }

// True only online, with the overall transition complete and Home itself fully in, so that prompts
// do not open over a moving screen. The null test on the current state has to come before its
// members are read.
bool HomeMonitor::IsActive() {
    if (IsOffline()) return false;
    const GameStateBase& game = StateManager::Common();
    const ModeStateBase* current = game.Modes().CurrentState();
    return game.Transitions().TransitionPhase() == eModeTransProgressPhase::COMPLETE && current &&
           current->TransitionPhase() == eTransitionPhase::IN && current->ModeID() == eMode::Home;
}

// Raises at most one prompt per call. The order of the blocks is their priority, and each returns
// once it has shown something, so the later ones wait for a following call.
void HomeMonitor::Update() {
    const auto* state = dynamic_cast<const HomeModeState*>(StateManager::Common().Modes().CurrentState());
    if (!state) return;
    const HomeLinks& links = HomeLinks::Instance();
    Game::UserData& user = MetaData::Instance().User();
    const auto done = [&links](eOnBoarding zStep) { return Call(links.isOnBoardingDone, zStep); };
    // The step completes as the popup opens, not when a name is accepted.
    if (!done(eOnBoarding::enter_name) && Call(links.onBoardingInProgress) == eOnBoarding::none) {
        // Completed before the popup is requested, so the next call finds the step done and does
        // not open it a second time.
        Call(links.completeOnBoarding, eOnBoarding::enter_name);
        EventProcessor::TriggerEvent(RefreshTopBarDisplayEvent(true, true));
        EventProcessor::TriggerEvent(ShowPopupEvent(std::make_shared<EnterNamePopupParams>(false)));
        return;
    }
    const std::pair<eOnBoarding, eNotification> garagePrompts[] = {
        {eOnBoarding::can_upgrade_car, eNotification::UpgradeCar},
        {eOnBoarding::can_unlock_car, eNotification::CarToUnlock},
        {eOnBoarding::can_custom_car, eNotification::CosmeticToUnlock},
    };
    // The first match wins: with an upgrade and a new cosmetic both waiting, the upgrade is shown.
    // The step is not completed here, so while it stays undone and its pin stays on, nothing below
    // this loop runs.
    for (const auto& [step, pin] : garagePrompts) {
        if (!done(step) && Pin(pin)) {
            Call(links.showOnBoarding, step);
            return;
        }
    }
    // Holds back the prompts below for as long as the reward can be collected.
    if (user.IsDailyLoyaltyCollectable()) {
        EventProcessor::TriggerEvent(ShowPopupEvent(std::make_shared<LoyaltyPopupParams>()));
        return;
    }
    if (user.IsAppRaterRequested) {
        if (state->ShowAppRater()) {
            EventProcessor::TriggerEvent(HomeShowAppRaterEvent());
            return;
        }
        // The request is there but the state says not to show it, so it is withdrawn. There is no
        // return, as nothing was shown and the challenge prompt may still follow.
        EventProcessor::TriggerEvent(CancelAppRaterMetaEvent());
    }
    if (state->ShowChallengePin()) EventProcessor::TriggerEvent(HomeShowChallengeUnlockedEvent());
}

// Fills in links that belong to the login and reward code, so neither needs to know the home
// screen. It has to run before either of them uses its link.
void WireHomeScreen() {
    LoginLinks::Instance().homeParams = [] { return std::make_shared<HomeModeParams>(); };
    // The task and achievement popups clear their pins and have Home count them again.
    RewardLinks::Instance().refreshHomeNotifications = [] {
        EventProcessor::TriggerEvent(HomeRefreshNotificationsEvent());
    };
}

}  // namespace Tessarine
