// Where the screens that raise on-boarding steps learn of the on-boarding: Home and the results pacing.
#include "game/frontend/home/home_mode.h"
#include "game/race/onboarding/onboarding.h"
#include "game/race/score_tally.h"

namespace Tessarine::Game {
namespace {

using eOnBoarding = OnBoardingGameData::eOnBoarding;

bool IsDone(eOnBoarding zStep) { return OnBoardingState::Instance().IsOnBoardingDone(zStep); }
eOnBoarding InProgress() { return OnBoardingState::Instance().OnBoardingInProgress(); }
void Show(eOnBoarding zStep) { EventProcessor::TriggerEvent(OnBoardingShowEvent(zStep)); }

}  // namespace

// Queries read the on-boarding state directly, while changes go out as events. The lambdas capture
// nothing, so the slots can outlive this call without holding a dangling reference, and a second
// call merely assigns equivalent targets again.
void LinkOnBoardingToScreens() {
    HomeLinks& home = HomeLinks::Instance();
    home.isOnBoardingDone = &IsDone;
    home.onBoardingInProgress = &InProgress;
    home.completeOnBoarding = [](eOnBoarding zStep) { EventProcessor::TriggerEvent(OnBoardingCompleteEvent(zStep)); };
    home.showOnBoarding = &Show;
    home.syncOnBoarding = [] { EventProcessor::TriggerEvent(OnBoardingSyncEvent()); };

    // Both halves are needed: the step must not be done yet, and no step may be under way. While
    // first_crate itself is in progress the second half is false, so the hint is not offered
    // twice.
    ResultsMonitor::s_canShowFirstCrateHint = [] {
        return !IsDone(eOnBoarding::first_crate) && InProgress() == eOnBoarding::none;
    };
    ResultsMonitor::s_showFirstCrateHint = [] { Show(eOnBoarding::first_crate); };
}

}  // namespace Tessarine::Game
