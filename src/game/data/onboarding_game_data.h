// The goals of the tutorial drive's phases and its timing constants.
#pragma once

#include <string>

#include "game/data/records/game_types.h"

namespace Tessarine::Game {

class OnBoardingGameData : public OnBoardingTypes {
public:
    static constexpr float ONBOARDING_COMPLETE_DELAY = 1.5f;            // seconds
    static constexpr float ONBOARDING_INBETWEEN_DELAY = 2.5f;           // seconds
    static constexpr float MINIMUM_CORNER_DRIFT_LENGTH_METERS = 10.0f;  // metres

    struct OnBoardingLevelPhaseData {
        int Goal = 0;
        std::string GoalStringFormat;  // {0} the progress, {1} the goal
    };

    // Goal 0 and no text for a phase without a goal.
    static OnBoardingLevelPhaseData GetOnBoardingLevelPhaseData(eOnBoardingLevelPhases zLevelPhase);
};

}  // namespace Tessarine::Game
