/*
 * Turns race quantities into points and builds a session's itemised score. GetScoreForSession
 * chooses by session type: on-boarding gets an empty score, Classic scores distance alone, and
 * Challenge and Endless go to a helper after a cast to their own state. Rows are appended through
 * AddScoreField, which also raises the total, so their order matters where a bonus is worked out
 * from that total.
 */
#include "game/race/score_helper.h"

#include <cmath>

#include "game/data/game_data.h"
#include "game/framework/core/console_out.h"
#include "game/race/challenge_session.h"
#include "game/race/endless_session.h"
#include "game/services/localization.h"

namespace Tessarine::Game {
namespace {

const ScoreGameData& Catalogue() { return GameData::Instance().Score; }

std::string Text(const LocString& zEntry) { return std::string(zEntry.Str); }

// The rows measured in the race come first, then three bonuses as shares of their sum. With a
// subtotal of 1000 and multipliers of 0.5, 0.25 and 0.125, the bonuses are 500, 250 and 125 and
// the total is 1875.
ScoreHelper::Score EndlessScore(const EndlessSessionState& zSession) {
    using T = ScoreHelper::eScoreType;
    ScoreHelper::Score score;
    score.AddScoreField({T::TravelDistance, ScoreHelper::GetTravelScore(zSession.TravelDistanceFeet())});
    score.AddScoreField({T::SpeedBonus, static_cast<int>(std::floor(zSession.SpeedBonus()))});
    score.AddScoreField({T::DriftDistance, ScoreHelper::GetDriftScore(zSession.DriftDistanceFeet())});
    score.AddScoreField({T::NearMisses, ScoreHelper::GetNearMissesScore(zSession.NearMisses())});
    score.AddScoreField({T::CleanRun, ScoreHelper::GetCleanRunScore(zSession.CleanRunTimeMilliseconds())});
    // The other rows are added even at zero; this one is left out when no boost was used. It must
    // come before the subtotal is read, or the bonuses would not grow from it.
    if (zSession.UsedBoost()) score.AddScoreField({T::BoostBonus, Catalogue().GetBoostUsedPoint()});

    // The three bonuses all grow from the subtotal, not from each other.
    const auto subtotal = static_cast<float>(score.TotalScore);
    // Without a vehicle state, or catalogue data for the vehicle, both stay 0 and the car and star
    // rows are still added, with no points.
    float base = 0.0f;
    float star = 0.0f;
    if (const VehicleSessionState* car = zSession.VehicleState()) {
        if (const VehicleMultiplierData* multipliers = Catalogue().GetVehicleData(car->VehicleID())) {
            base = multipliers->BaseMultiplier;
            const int level = car->VehicleStarLevel();
            // The star level indexes the table from 0; a level outside it gives no star bonus but
            // keeps the car bonus.
            if (level >= 0 && level < static_cast<int>(multipliers->StarRatingMultiplier.size())) {
                star = multipliers->StarRatingMultiplier[static_cast<size_t>(level)];
            }
        }
    }
    const float stage = Catalogue().GetStageMultiplier(zSession.CurrentStage());
    score.AddScoreField({T::CarBonus, static_cast<int>(std::floor(subtotal * base))});
    score.AddScoreField({T::StarRatingBonus, static_cast<int>(std::floor(subtotal * star))});
    score.AddScoreField({T::StageBonus, static_cast<int>(std::floor(subtotal * stage))});
    return score;
}

// The caller must have checked that ChallengeData() is set, since Collection reads its time limit
// through it. For BeatTheClock the total is a time in milliseconds, so a lower total is better.
ScoreHelper::Score ChallengeScore(const ChallengeSessionState& zSession, bool zFinal) {
    using T = ScoreHelper::eScoreType;
    using C = ChallengeGameData::eChallengeType;
    ScoreHelper::Score score;
    switch (zSession.ChallengeType()) {
        case C::BeatTheClock: score.AddScoreField({T::TimeTaken, zSession.GameTimeMilliseconds()}); break;
        case C::Survival:
            score.AddScoreField({T::TravelDistance, ScoreHelper::GetTravelScore(zSession.TravelDistanceFeet())});
            break;
        case C::Collection:
            score.AddScoreField({T::Pickups, ScoreHelper::GetCollectScore(zSession.CollectedItems())});
            // Time left counts only in the final score, one point per millisecond: a limit of
            // 60000 with 45000 played adds 15000. Running past the limit adds 0.
            if (zFinal) {
                const int limit = zSession.ChallengeData()->TimeLimitMilliseconds();
                score.AddScoreField({T::TimeRemaining, std::max(0, limit - zSession.GameTimeMilliseconds())});
            }
            break;
        default: break;
    }
    return score;
}

}  // namespace

int ScoreHelper::GetTravelScore(int zFeet) { return zFeet * Catalogue().GetPointsPerFeet(); }
int ScoreHelper::GetDriftScore(int zFeet) { return zFeet * Catalogue().GetDriftPointPerFeet(); }
int ScoreHelper::GetCollectScore(int zPickups) { return zPickups * Catalogue().GetPickupPoint(); }
int ScoreHelper::GetNearMissesScore(int zTally) { return zTally * Catalogue().GetNearMissPoint(); }

// Parts of a second count, as only the product is rounded down: 2550 ms at 10 points a second is
// 25.5, so 25 points. A negative result becomes 0.
int ScoreHelper::GetCleanRunScore(int zMilliseconds) {
    const float points = static_cast<float>(zMilliseconds) / 1000.0f * Catalogue().GetCleanRunPointPerSecond();
    return std::max(0, static_cast<int>(std::floor(points)));
}

// The in-race pop-ups get their points here. Types with no case, such as StageBonus, log an error
// and return the value unchanged.
int ScoreHelper::GetScore(eScoreType zType, int zValue) {
    switch (zType) {
        case eScoreType::TimeTaken:
        case eScoreType::Accelerate:
        case eScoreType::DodgeObject:
        case eScoreType::CornerDrift:
        case eScoreType::SpeedBonus: return zValue;
        case eScoreType::Pickups: return GetCollectScore(zValue);
        case eScoreType::TravelDistance: return GetTravelScore(zValue);
        case eScoreType::DriftDistance: return GetDriftScore(zValue);
        case eScoreType::NearMisses: return GetNearMissesScore(zValue);
        case eScoreType::CleanRun: return GetCleanRunScore(zValue);
        default: ConsoleOut::LogError("Couldn't evaluate score of type {}", zType); return zValue;
    }
}

// zFinal matters only to a Collection challenge. A failed cast, or a challenge without its data,
// leaves the switch, logs the error and returns an empty score with a total of 0.
ScoreHelper::Score ScoreHelper::GetScoreForSession(const GameSessionStateBase& zSession, bool zFinal) {
    Score score;
    switch (zSession.SessionType()) {
        case eSession::OnBoarding: return score;
        case eSession::Classic:
            score.AddScoreField({eScoreType::TravelDistance, GetTravelScore(zSession.TravelDistanceFeet())});
            return score;
        case eSession::Challenge:
            if (const auto* challenge = dynamic_cast<const ChallengeSessionState*>(&zSession)) {
                if (challenge->ChallengeData()) return ChallengeScore(*challenge, zFinal);
            }
            break;
        case eSession::Endless:
            if (const auto* endless = dynamic_cast<const EndlessSessionState*>(&zSession))
                return EndlessScore(*endless);
            break;
        default: break;
    }
    ConsoleOut::LogError("Failed to generate score for session {}", zSession.SessionType());
    return score;
}

// Both comparisons are strict, so equalling the old score is no new best. BeatTheClock compares
// times: 58000 beats 60000.
bool ScoreHelper::HasBeatenChallengeHighscore(ChallengeGameData::eChallengeType zType, int zNewScore, int zOldScore) {
    switch (zType) {
        case ChallengeGameData::eChallengeType::Survival:
        case ChallengeGameData::eChallengeType::Collection: return zNewScore > zOldScore;
        case ChallengeGameData::eChallengeType::BeatTheClock: return zNewScore < zOldScore;
        default: return false;
    }
}

// A type with no case, such as Accelerate, returns a marker holding its enum name, so the gap is
// visible in the text.
std::string ScoreHelper::GetScoreResultDisplayName(eScoreType zType) {
    switch (zType) {
        case eScoreType::TimeTaken: return Text(Localization::Score_Results_TimeTaken);
        case eScoreType::Pickups: return Text(Localization::Score_Game_Pickups);
        case eScoreType::TimeRemaining: return Text(Localization::Score_Results_TimeRemaining);
        case eScoreType::TravelDistance: return Text(Localization::Score_Results_Distance);
        case eScoreType::DriftDistance: return Text(Localization::Score_Game_Drift);
        case eScoreType::NearMisses: return Text(Localization::Score_Results_NearMisses);
        case eScoreType::CleanRun: return Text(Localization::Score_Results_CleanRun);
        case eScoreType::BoostBonus: return Text(Localization::Score_Results_Boost);
        case eScoreType::CarBonus: return Text(Localization::Score_Results_CarBonus);
        case eScoreType::StarRatingBonus: return Text(Localization::Score_Results_StarRatingBonus);
        case eScoreType::StageBonus: return Text(Localization::Score_Results_StageBonus);
        case eScoreType::SpeedBonus: return Text(Localization::Score_Results_SpeedBonus);
        default: return "error_score_displayname_" + platform::EnumName(zType);
    }
}

// An empty name is a valid answer for three types here, unlike the error marker that types with no
// case get, such as TravelDistance.
std::string ScoreHelper::GetScoreBonusGameDisplayName(eScoreType zType) {
    switch (zType) {
        case eScoreType::Pickups: return Text(Localization::Score_Game_Pickups);
        case eScoreType::DriftDistance: return Text(Localization::Score_Game_Drift);
        case eScoreType::NearMisses: return Text(Localization::Score_Results_NearMisses);
        case eScoreType::CleanRun: return Text(Localization::Score_Results_CleanRun);
        case eScoreType::SpeedBonus: return Text(Localization::Score_Results_SpeedBonus);
        case eScoreType::Accelerate:
        case eScoreType::DodgeObject:
        case eScoreType::CornerDrift: return {};
        default: return "error_bonus_displayname_" + platform::EnumName(zType);
    }
}

}  // namespace Tessarine::Game
