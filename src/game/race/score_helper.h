// The rule book of points: the itemised score of a race, the points of one quantity for the in-race pop-ups, the
// names of the score rows and the challenge high-score comparison. Every value comes from the scoring catalogue.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/race/session_state.h"

namespace Tessarine::Game {

class ScoreHelper {
public:
    NAMED_ENUM(eScoreType, TimeTaken, Pickups, TimeRemaining, TravelDistance, DriftDistance, NearMisses, CleanRun,
               BoostBonus, CarBonus, StarRatingBonus, StageBonus, Accelerate, DodgeObject, CornerDrift, SpeedBonus);

    struct ScoreField {
        // Only a time taken is shown as a time, whatever the caller asks.
        ScoreField(eScoreType zType, int zValue, bool = false)
            : ScoreType(zType), Value(zValue), UseTimeFormat(zType == eScoreType::TimeTaken) {}
        std::string Name() const { return GetScoreResultDisplayName(ScoreType); }
        eScoreType ScoreType;
        int Value;  // points
        bool UseTimeFormat;
    };

    struct Score {
        void AddScoreField(ScoreField zField) {
            TotalScore += zField.Value;
            ScoreComponents.push_back(zField);
        }
        std::vector<ScoreField> ScoreComponents;
        int TotalScore = 0;
    };

    static int GetTravelScore(int zFeet);
    static int GetDriftScore(int zFeet);
    static int GetCollectScore(int zPickups);
    static int GetNearMissesScore(int zTally);
    static int GetCleanRunScore(int zMilliseconds);
    static int GetScore(eScoreType zType, int zValue);

    static Score GetScoreForSession(const GameSessionStateBase& zSession, bool zFinal);
    static bool HasBeatenChallengeHighscore(ChallengeGameData::eChallengeType zType, int zNewScore, int zOldScore);

    static std::string GetScoreResultDisplayName(eScoreType zType);
    static std::string GetScoreBonusGameDisplayName(eScoreType zType);
};

}  // namespace Tessarine::Game
