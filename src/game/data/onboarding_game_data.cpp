/*
 * Pairs a tutorial phase with the number to reach and the text that shows it, copied into a string
 * at the time of the call.
 */
#include "game/data/onboarding_game_data.h"

#include "game/services/localization.h"

namespace Tessarine::Game {

namespace {

// The goals are in different units, feet for the distances and a plain count for the hazards, so
// the progress put beside a goal has to be measured in the same one; 500 feet are 152.4 metres.
constexpr int ACCELERATION_GOAL_FEET = 500;
constexpr int DODGE_GOAL_HAZARDS = 5;
constexpr int DRIFT_GOAL_FEET = 750;
constexpr int DECELERATION_GOAL_FEET = 200;

}  // namespace

OnBoardingGameData::OnBoardingLevelPhaseData OnBoardingGameData::GetOnBoardingLevelPhaseData(
    eOnBoardingLevelPhases zLevelPhase) {
    const auto phase = [](int zGoal, const LocString& zFormat) {
        return OnBoardingLevelPhaseData{zGoal, std::string(zFormat.Str)};
    };
    switch (zLevelPhase) {
        case eOnBoardingLevelPhases::acceleration:
            return phase(ACCELERATION_GOAL_FEET, Localization::OnBoarding_AccelerationGoalFormat);
        case eOnBoardingLevelPhases::dodge:
            return phase(DODGE_GOAL_HAZARDS, Localization::OnBoarding_TrafficGoalFormat);
        case eOnBoardingLevelPhases::drift: return phase(DRIFT_GOAL_FEET, Localization::OnBoarding_DriftGoalFormat);
        case eOnBoardingLevelPhases::decceleration:
            return phase(DECELERATION_GOAL_FEET, Localization::OnBoarding_DecelerationGoalFormat);
        default: return {};
    }
}

}  // namespace Tessarine::Game
