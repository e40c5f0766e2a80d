/*
 * Raises one-time hints, shows them as alerts and records their completion. The monitor picks a
 * step from the current mode and raises a show event; the processor hands it to the controller,
 * which shows the alert and marks the step in progress. Dismissing the alert completes the step: a
 * request goes to the backend, the step is marked done locally, and the request's callback
 * replaces the local list with the player's progress. The monitor stays quiet while a step is in
 * progress. InstallOnBoarding has to run before the createBackend hook is called, since that hook
 * attaches the processor and the monitor.
 */
#include "game/shell/onboarding/onboarding.h"

#include <algorithm>
#include <array>

#include "game/backend/requests.h"
#include "game/data/data_seams.h"
#include "game/data/user_data.h"
#include "game/framework/app/app_root.h"
#include "game/framework/app/title_hooks.h"
#include "game/framework/navigation/navigation.h"
#include "game/services/localization.h"
#include "game/shell/alerts/standard_alerts.h"
#include "game/shell/login/login_mode.h"
#include "platform/core/run_scope.h"

namespace Tessarine::Game {
namespace {

using eOnBoarding = OnBoardingGameData::eOnBoarding;
using L = Localization;

// A step's hint alert: its three texts; the dismissal completes the step itself.
struct Hint {
    eOnBoarding step;
    // Pointers to the static Localization entries, so the text is read when the hint is shown, not
    // when the table is built.
    const LocString* title;
    const LocString* message;
    const LocString* button;
};

// A hint's three entries share one key in the string table: Alert_OnBoarding_ and the hint's name, then _Title,
// _Message or _Button.
#define KORVANE_HINT(zStep, zKey) \
    { eOnBoarding::zStep, &L::zKey##_Title, &L::zKey##_Message, &L::zKey##_Button }

// Classic's unlock and its first pre-race visit share one explanation, and complete different steps.
const std::array<Hint, 11>& Hints() {
    // The size is fixed by hand: a row too many fails to compile, but a row too few leaves an
    // entry whose text pointers are null.
    static const std::array<Hint, 11> s_hints{{
        KORVANE_HINT(first_crate, Alert_OnBoarding_FirstCrate),
        KORVANE_HINT(challenge_unlocked, Alert_OnBoarding_Challenge),
        KORVANE_HINT(classic_unlocked, Alert_OnBoarding_Classic),
        KORVANE_HINT(classic_intro, Alert_OnBoarding_Classic),
        KORVANE_HINT(unlock_car, Alert_OnBoarding_UnlockCar),
        KORVANE_HINT(upgrade_car, Alert_OnBoarding_UpgradeCar),
        KORVANE_HINT(levelup_car, Alert_OnBoarding_LevelUpCar),
        KORVANE_HINT(use_fasttravel, Alert_OnBoarding_UseFastTravel),
        KORVANE_HINT(can_upgrade_car, Alert_OnBoarding_CanUpgradeCar),
        KORVANE_HINT(can_unlock_car, Alert_OnBoarding_CanUnlockCar),
        KORVANE_HINT(can_custom_car, Alert_OnBoarding_CanCustomCar),
    }};
    return s_hints;
}
#undef KORVANE_HINT

// Null means the step has no alert, as with intro_level or appRater. The pointer stays valid
// because the table is static.
const Hint* FindHint(eOnBoarding zStep) {
    const auto& hints = Hints();
    const auto found = std::ranges::find(hints, zStep, &Hint::step);
    return found == hints.end() ? nullptr : &*found;
}

// The boost steps are never shown; neither is anything outside the named steps.
bool StaysInProgress(eOnBoarding zStep) {
    // Relies on the enumerators' order: a new step must sit between intro_level and appRater to
    // count as in progress.
    const int value = static_cast<int>(zStep);
    if (value < static_cast<int>(eOnBoarding::intro_level) || value > static_cast<int>(eOnBoarding::appRater)) {
        return false;
    }
    return zStep != eOnBoarding::select_boost && zStep != eOnBoarding::use_boost;
}

// The callback data is ignored, so success and failure both end in the same sync.
void OnCompleteOnBoardingComplete(const MetaEngineRequestBase::RequestCallbackData&) {
    // A refused or offline completion has already been stored on the device, so the sync lists it either way.
    OnBoardingController::Instance().SyncOnBoarding();
}

bool InTransition() { return StateManager::Common().Transitions().IsTransitioning(); }

}  // namespace

OnBoardingState& OnBoardingState::Instance() { return platform::RunScoped<OnBoardingState>(); }

// Asks only for presence, so a step held twice in the list does no harm.
bool OnBoardingState::IsOnBoardingDone(eOnBoarding zStep) const {
    return std::ranges::find(m_completeOnBoarding, zStep) != m_completeOnBoarding.end();
}

OnBoardingController& OnBoardingController::Instance() { return platform::RunScoped<OnBoardingController>(); }

void OnBoardingController::BeginOnBoarding(eOnBoarding zStep) {
    if (const Hint* hint = FindHint(zStep)) {
        // The callback captures just the step and looks the controller up again when it runs, so
        // the alert holds no pointer to this object.
        auto params = std::make_shared<SimpleAlertParams>(
            std::string(hint->title->Str), std::string(hint->message->Str), std::string(hint->button->Str),
            [zStep] { OnBoardingController::Instance().CompleteOnBoarding(zStep); });
        EventProcessor::TriggerEvent(ShowAlertEvent(std::move(params)));
    }
    // Set even for a step without an alert: intro_level stays in progress, and holds back the
    // monitor, until a completion, a restart or another step replaces it. A boost step stores
    // none, which also clears whatever was in progress.
    State().SetOnBoardingInProgress(StaysInProgress(zStep) ? zStep : eOnBoarding::none);
}

void OnBoardingController::CompleteOnBoarding(eOnBoarding zStep) {
    OnBoardingMetaEvent request(zStep);
    request.SetCallbackMethod(&OnCompleteOnBoardingComplete);
    EventProcessor::TriggerEvent(request);
    // Marked done without waiting for the backend, so the monitor does not raise the hint again
    // meanwhile. If the callback runs inside TriggerEvent, its sync comes first and this line may
    // add a step the list already has.
    State().CompletedOnBoarding().push_back(zStep);
    State().SetOnBoardingInProgress(eOnBoarding::none);
}

void OnBoardingController::SyncOnBoarding() {
    // Replaces the list instead of merging: a step marked done locally but absent from the
    // player's progress counts as not done afterwards.
    State().CompletedOnBoarding() = MetaData::Instance().User().Progress().OnBoardingCompleted;
}

void OnBoardingController::Restart() { State().SetOnBoardingInProgress(eOnBoarding::none); }

void OnBoardingEventProcessor::HandleEvent(OnBoardingShowEvent& zEvent) {
    Controller().BeginOnBoarding(zEvent.OnBoardingToShow);
}
void OnBoardingEventProcessor::HandleEvent(OnBoardingCompleteEvent& zEvent) {
    Controller().CompleteOnBoarding(zEvent.OnBoardingToComplete);
}
void OnBoardingEventProcessor::HandleEvent(OnBoardingSyncEvent&) { Controller().SyncOnBoarding(); }

bool GameModeOnBoardingMonitor::IsActive() {
    // No hint is raised while a transition runs, when the current mode may be about to change.
    if (InTransition()) return false;
    const ModesStateHolder& modes = StateManager::Common().Modes();
    // The same four modes as the branches of Update; a hint for another mode needs both places
    // changed.
    return modes.IsCurrentMode(eMode::Home) || modes.IsCurrentMode(eMode::Endless) ||
           modes.IsCurrentMode(eMode::Classic) || modes.IsCurrentMode(eMode::ChallengeSelect);
}

void GameModeOnBoardingMonitor::Update() {
    const OnBoardingState& state = OnBoardingState::Instance();
    // Without this the same hint would be raised again at each update until the player dismissed
    // it.
    if (state.OnBoardingInProgress() != eOnBoarding::none) return;
    const ModesStateHolder& modes = StateManager::Common().Modes();
    eOnBoarding step = eOnBoarding::none;
    if (modes.IsCurrentMode(eMode::Home)) {
        // Home offers nothing until Classic is unlocked; then classic_unlocked is raised here, and
        // classic_intro separately on the Classic screen.
        if (MetaData::Instance().User().IsClassicModeUnlocked()) step = eOnBoarding::classic_unlocked;
    } else if (modes.IsCurrentMode(eMode::Classic)) {
        step = eOnBoarding::classic_intro;
    } else if (modes.IsCurrentMode(eMode::ChallengeSelect)) {
        step = eOnBoarding::challenge_unlocked;
    } else if (modes.IsCurrentMode(eMode::Endless)) {
        if (MetaData::Instance().User().Progress().HasPlayedAnyStageOtherThanDefault()) {
            step = eOnBoarding::use_fasttravel;
        }
    }
    if (step == eOnBoarding::none || state.IsOnBoardingDone(step)) return;
    // Nothing is recorded here. The step becomes in progress only when BeginOnBoarding handles the
    // event; until then the next update raises it again.
    EventProcessor::TriggerUserInputEvent(OnBoardingShowEvent(step));
}

// Each half is skipped quietly if its owner does not exist yet. Call it once per title, as nothing
// here looks for an earlier processor or monitor.
void AttachOnBoarding() {
    if (KorvaneEventProcessor* root = KorvaneEventProcessor::GameInstance) {
        root->GameProcessor().AddChild<OnBoardingEventProcessor>();
    }
    if (MonitorsManager* monitors = GameManagerObject::Instance ? GameManagerObject::Instance->Monitors() : nullptr) {
        monitors->RegisterMonitor(std::make_unique<GameModeOnBoardingMonitor>());
    }
}

void InstallOnBoarding() {
    TitleHooks& hooks = TitleHooks::Instance();
    // The capture copies the present hook before the assignment replaces it, so hooks installed
    // earlier still run, and run first.
    hooks.createBackend = [previous = hooks.createBackend] {
        if (previous) previous();
        AttachOnBoarding();
    };
    hooks.restartOnBoarding = [] { OnBoardingController::Instance().Restart(); };
    LoginLinks& login = LoginLinks::Instance();
    login.isIntroDone = [] { return OnBoardingState::Instance().IsOnBoardingDone(eOnBoarding::intro_level); };
    // Goes through the event processor, so it takes effect only once AttachOnBoarding has added
    // that processor.
    login.syncOnBoarding = [] { EventProcessor::TriggerEvent(OnBoardingSyncEvent()); };
    DataSeams::IsAppRaterOnBoardingDone = [] {
        return OnBoardingState::Instance().IsOnBoardingDone(eOnBoarding::appRater);
    };
}

}  // namespace Tessarine::Game
