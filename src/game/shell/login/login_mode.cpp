/*
 * Runs the log-in from the games-service sign-in to the change into the next mode. The view's
 * update steps a small state machine up to the authentication request; from there the request
 * callbacks carry on, through profile loading and a possible merge, to FinishLogin. Those
 * callbacks are free functions, so progress is kept outside the view. FinishLogin raises a leaving
 * event, which the controller stores as an exit request in the mode's state, and CheckExit acts on
 * it after a delay. A failed authentication or profile load still completes the log-in, but
 * offline.
 */
#include "game/shell/login/login_mode.h"

#include "game/backend/backend_controller.h"
#include "game/backend/requests.h"
#include "game/data/user_data.h"
#include "game/framework/core/utils.h"
#include "game/framework/events/korvane_events.h"
#include "game/framework/layers/overlays.h"
#include "game/framework/state/korvane_controller.h"
#include "game/services/ads.h"
#include "game/services/localization.h"
#include "game/services/notifications.h"
#include "game/services/social.h"
#include "game/shell/ad_screens.h"
#include "platform/core/run_scope.h"
#include "platform/sdk/backend_client.h"

namespace Tessarine {
namespace {

using eState = LoginMode::eState;
using eStages = StagesState::eStages;
using eStagePhase = StagesState::eStagePhase;
using Outcome = MetaEngineRequestBase::RequestCallbackData;

// The service's code for a stored anonymous id that it no longer knows.
constexpr std::string_view MISSING_IDENTITY = R"("reason_code":40206)";

void OnLoginComplete();

// Success goes online and on to the profile. An unknown stored identity is dropped and
// authentication is asked for again, with this same function as its callback. Other failures go
// offline and complete the log-in.
void OnAuthComplete(const Outcome& zOutcome) {
    if (zOutcome.Success) {
        EventProcessor::TriggerEvent(SetGameOfflineEvent(false));
        LoginMode::CreateLoadProfile();
        return;
    }
    if (zOutcome.Info.find(MISSING_IDENTITY) != std::string::npos) {
        // Cleared before the retry, so that the rejected id is not offered again.
        platform::BackendClient::Instance().ResetStoredAnonymousId();
        // True is also what AuthenticateUser passes when the games service is not signed in.
        AuthenticateUserMetaEvent retry(true);
        retry.SetCallbackMethod(&OnAuthComplete);
        EventProcessor::TriggerEvent(retry);
        return;
    }
    EventProcessor::TriggerEvent(SetGameOfflineEvent(true));
    OnLoginComplete();
}

// Settles a pending merge, then completes; the merge's own outcome does not stop the log-in.
void SettleMergeThenComplete() {
    Game::MetaData& meta = Game::MetaData::Instance();
    if (meta.WantToDoMerge()) {
        MergeMetaEvent merge(meta.GetMergeId());
        merge.SetCallbackMethod([](const Outcome&) { SettleMergeThenComplete(); });
        // Cleared after the merge id has been read and before the event goes out. The callback
        // runs this function again; with the request still pending it would send the same merge
        // over and over, and now it goes on to OnLoginComplete.
        meta.ClearMergeRequest();
        EventProcessor::TriggerEvent(merge);
        return;
    }
    OnLoginComplete();
}

void OnCreateLoadComplete(const Outcome& zOutcome) {
    if (!zOutcome.Success) {
        // No profile came: play on from the saved server state, as a failed authentication does, and never on with
        // whatever the data held before.
        Utils::StoreServerTimeDifference(0);
        Game::MetaData::Instance().User().LoadLocal();
        EventProcessor::TriggerEvent(SetGameOfflineEvent(true));
        OnLoginComplete();
        return;
    }
    SettleMergeThenComplete();
}

void SetAdUserIdFromProfile() { Ads::SetUserId(platform::BackendClient::Instance().ProfileId()); }

// The advertising id is used only when tracking is enabled; otherwise the backend's profile id
// takes its place.
void AdvertisingIdCallback(const std::string& zAdvertisingId, bool zTrackingEnabled, const std::string&) {
    if (zTrackingEnabled) {
        Ads::SetUserId(zAdvertisingId);
    } else {
        SetAdUserIdFromProfile();
    }
}

// A linked check takes precedence over the saved on-boarding progress.
bool IsIntroDone() {
    const LoginLinks& links = LoginLinks::Instance();
    if (links.isIntroDone) return links.isIntroDone();
    return Game::MetaData::Instance().User().Progress().IsOnBoardingComplete(
        Game::OnBoardingTypes::eOnBoarding::intro_level);
}

void FinishLogin() {
    const LoginLinks& links = LoginLinks::Instance();
    LoginMode::ShowProgress(Localization::Screen_Login_Complete.Str, LoginMode::COMPLETE_VALUE);
    if (platform::BackendClient::Instance().IsAuthenticated()) {
        const auto request = links.requestAdvertisingId;
        // The profile id is also the fallback when no request function is linked or when the
        // request returns false. With no authenticated user this whole step is left out.
        if (!request || !request(&AdvertisingIdCallback)) SetAdUserIdFromProfile();
    }
    EventProcessor::TriggerEvent(InitLocalUserEvent());
    // Home if the intro is done, else the tutorial. The event only records the wish to leave;
    // CheckExit makes the change.
    EventProcessor::TriggerEvent(LeavingLoginModeEvent(IsIntroDone() ? eMode::Home : eMode::OnBoardingPlay));
}

// The on-boarding sync comes first because FinishLogin reads the intro's progress to choose the
// exit.
void OnLoginComplete() {
    const auto sync = LoginLinks::Instance().syncOnBoarding;
    if (sync) sync();
    NotificationHandler::ReportStartUpAnalytics();
    NotificationHandler::RecreateAll();
    FinishLogin();
}

// Without a linked maker the result is plain parameters that carry just the mode. A mode other
// than Home uses the tutorial's maker.
ModeParamsPtr ExitParams(eMode zMode) {
    const LoginLinks& links = LoginLinks::Instance();
    const auto make = zMode == eMode::Home ? links.homeParams : links.tutorialParams;
    return make ? make() : std::make_shared<ModeParams>(zMode);
}

}  // namespace

// One set of optional hooks for the whole process. Users here test a hook before they call it, so
// it may stay unset.
LoginLinks& LoginLinks::Instance() {
    static LoginLinks s_links;
    return s_links;
}

LoginMode::Progress& LoginMode::Shared() { return platform::RunScoped<Progress>(); }

// Without a current state the request is dropped.
void LoginModeController::SetExit(eMode zMode) {
    if (LoginModeState* state = State()) state->SetExitRequest(zMode);
}

void LoginModeEventProcessor::HandleEvent(LeavingLoginModeEvent& zEvent) {
    auto* controller =
        KorvaneGameController::GameInstance
            ? KorvaneGameController::GameInstance->GameModes().GetController<LoginModeController>(eMode::Login)
            : nullptr;
    if (controller) controller->SetExit(zEvent.ExitMode);
}

// Stores the progress before it looks for a view, so a callback may report with no view present;
// the next transition in shows what was stored.
void LoginMode::ShowProgress(std::string_view zLabel, float zValue) {
    Progress& progress = Shared();
    progress.label = std::string(zLabel);
    progress.value = zValue;
    if (LoginMode* view = s_view.Get()) view->RefreshProgressBar(zLabel, zValue);
}

void LoginMode::RefreshProgressBar(std::string_view zLabel, float zValue) {
    if (platform::ui::Slider* slider = m_progressSlider.Get()) slider->SetValueWithoutNotify(zValue);
    if (platform::ui::Text* text = m_progressText.Get()) text->SetText(std::string(zLabel));
}

void LoginMode::Transition(const ModeStateBase& zModeState) {
    ModeBase::Transition(zModeState);
    s_view = this;
    // The rest runs only on the first frame of the transition in, so one entry starts the sequence
    // once.
    if (!zModeState.TransitionFirstFrame() || zModeState.TransitionPhase() != eTransitionPhase::TRANSITIONING_IN)
        return;
    RefreshProgressBar(Shared().label, Shared().value);
    OnTransitionIn();
}

void LoginMode::OnTransitionIn() {
    // Loaded on both paths below, before any log-in step runs.
    Game::MetaData::Instance().User().LoadLocalPrefs();
    Progress& progress = Shared();
    if (progress.s_State != eState::Start_GameCenter) {
        progress.s_State = eState::Start_Login;  // the games-service sign-in is not repeated
        return;
    }
    GameCenter::StartSocial();
    progress.s_State = eState::WaitingFor_GameCenter;
}

void LoginMode::UpdateWhenFullyActive(float zRealDT, float zDT) {
    ModeBase::UpdateWhenFullyActive(zRealDT, zDT);
    // Renewed on each active update, so ShowProgress reaches the view that is in use.
    s_view = this;
    StepLogIn(zRealDT);
    CheckExit();
}

// Start_Login sends the request once and moves on at once. WaitingFor_Login has no case of its
// own, because the request callbacks take over from there.
void LoginMode::StepLogIn(float zRealDT) {
    Progress& progress = Shared();
    switch (progress.s_State) {
        case eState::Start_Login:
            InitAds();
            AuthenticateUser();
            progress.s_State = eState::WaitingFor_Login;
            break;
        case eState::WaitingFor_GameCenter:
            if (GameCenter::IsConnecting()) {
                // Once the limit is passed the log-in goes on without the games service, which is
                // marked as broken. The time is added after the test, so the first waiting update
                // compares the value from before it.
                if (progress.s_GiveUpOnGameCenterTimer > MAX_GAMECENTER_TIME) {
                    progress.s_State = eState::Start_Login;
                    GameCenter::TreatAsBroken();
                }
            } else {
                progress.s_State = eState::Start_Login;
            }
            // The time counted per frame is capped, so one long stall cannot use up the whole
            // wait.
            progress.s_GiveUpOnGameCenterTimer += std::min(zRealDT, MAX_FRAME_COUNTED);
            break;
        default: break;
    }
}

void LoginMode::CheckExit() {
    const GameStateBase& game = StateManager::Common();
    const auto* state = dynamic_cast<const LoginModeState*>(game.Modes().CurrentState());
    // NONE means that no exit has been asked for yet.
    if (!state || state->ExitMode() == eMode::NONE) return;
    const auto waited = std::chrono::duration<float>(platform::Clock::LocalNow() - state->ExitRequestTime());
    // The exit waits until more than EXIT_DELAY has passed since the request; until then each
    // update comes back here.
    if (waited.count() <= EXIT_DELAY) return;
    if (KorvaneStateManager::GameInstance && KorvaneStateManager::Game().IsRebooting()) {
        EventProcessor::TriggerEvent(SetGameRebootingEvent(false));
    }
    EventProcessor::TriggerEvent(RefreshTopBarDisplayEvent(true, true));
    if (state->ExitMode() == eMode::OnBoardingPlay) {
        const StagesState& stages = game.Stages();
        // The tutorial's loading is held back until the current stage is loaded and is not already
        // the play stage. The request stays in the state, so the next update tries again.
        if (stages.CurrentStage() == eStages::play || stages.StagePhase() != eStagePhase::loaded) return;
        const auto begin = LoginLinks::Instance().beginTutorialSession;
        // The session begins just before the mode change, after the stage check, so a wait does
        // not begin it early.
        if (begin) begin();
        EventProcessor::TriggerUserInputEvent(
            ChangeModeEvent(std::make_shared<LoadingModeParams>(eStages::play, ExitParams(eMode::OnBoardingPlay)),
                            eNavStackAction::CLEAR));
        return;
    }
    EventProcessor::TriggerEvent(ChangeModeEvent(
        std::make_shared<LoadingModeParams>(eStages::frontend, ExitParams(eMode::Home)), eNavStackAction::CLEAR));
}

void LoginMode::InitAds() {
    // The ad screens are in place before the ad service starts.
    InstallAdScreens();
    Ads::Init();
}

void LoginMode::AuthenticateUser() {
    ShowProgress(Localization::Screen_Login_Authentification.Str, AUTH_BAR_VALUE);
    AuthenticateUserMetaEvent event(!GameCenter::IsAuthenticated());
    // The callback is attached before the event is triggered, since the log-in goes on only from
    // that callback.
    event.SetCallbackMethod(&OnAuthComplete);
    EventProcessor::TriggerEvent(event);
}

// Static, because OnAuthComplete calls it without a view.
void LoginMode::CreateLoadProfile() {
    ShowProgress(Localization::Screen_Login_CreatingProfile.Str, PROFILE_BAR_VALUE);
    CreateOrLoadUserMetaEvent event;
    event.SetCallbackMethod(&OnCreateLoadComplete);
    EventProcessor::TriggerEvent(event);
}

}  // namespace Tessarine
