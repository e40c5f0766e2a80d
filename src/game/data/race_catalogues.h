// The catalogues of the races: stage and boost assets, the challenges with their medal targets, and scoring.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/data/records/catalogue_rules.h"

namespace Tessarine::Game {

class StagesGameData {
public:
    static constexpr const char* FOLDER = "GameData/Stages";
    static constexpr int FAST_TRAVEL_COST = StageGameData::FAST_TRAVEL_COST;

    // Every stage asset of the folder; nothing reads them further, the rules are StageGameData's tables.
    void Load();
    int Count() const { return static_cast<int>(m_stages.size()); }

private:
    std::vector<std::shared_ptr<StageGameData>> m_stages;
};

class BoostsGameData {
public:
    static constexpr const char* FOLDER = "GameData/Boosts";

    void Load();
    int Count() const { return static_cast<int>(m_boosts.size()); }

private:
    std::vector<std::shared_ptr<BoostGameData>> m_boosts;
};

class ChallengesGameData {
public:
    using ChallengeRewardsDeserialisedJsonData = Game::ChallengeRewardsDeserialisedJsonData;
    using eChallengeType = ChallengeGameData::eChallengeType;
    using eChallengeMedals = ChallengeGameData::eChallengeMedals;
    static constexpr const char* FILE = "ChallengeRewards.json";

    void Load();
    // Draws new ids and windows from the device's local time.
    void SetFromData(const ChallengeRewardsDeserialisedJsonData& zData);
    const ChallengeRewardsDeserialisedJsonData& Data() const { return m_data; }
    const std::vector<std::shared_ptr<ChallengeGameData>>& All() const { return m_challenges; }

    std::shared_ptr<ChallengeGameData> GetChallenge(std::string_view zUID) const;
    // The stage's permanent challenges.
    std::vector<std::shared_ptr<ChallengeGameData>> GetChallengesForStage(StageGameData::eStage zStageID) const;
    // The limited-time challenges whose window is open now.
    std::vector<std::shared_ptr<ChallengeGameData>> GetLimitedTimeChallenges() const;
    eChallengeMedals GetMedalForScore(eChallengeType zType, StageGameData::eStage zStage, int zScore) const {
        return ChallengeRules::GetMedalForScore(m_data, zType, zStage, zScore);
    }
    int GetTimeLimitMilliseconds(eChallengeType zType, int zRow) const {
        return ChallengeRules::GetTimeLimitMilliseconds(m_data, zType, zRow);
    }

private:
    ChallengeRewardsDeserialisedJsonData m_data;
    std::vector<std::shared_ptr<ChallengeGameData>> m_challenges;
};

class ScoreGameData {
public:
    using ScoreDeserialisedJsonData = Game::ScoreDeserialisedJsonData;
    using VehicleMultiplierData = Game::VehicleMultiplierData;
    static constexpr const char* FILE = "Scoring.json";

    void Load();
    // An entry whose car names no car is logged and skipped.
    void SetFromData(const ScoreDeserialisedJsonData& zData);

    int GetPointsPerFeet() const { return m_deserialisedData.PointPerFeet; }
    int GetDriftPointPerFeet() const { return m_deserialisedData.DriftPointPerFeet; }
    int GetPickupPoint() const { return m_deserialisedData.PickupPoint; }
    int GetNearMissPoint() const { return m_deserialisedData.NearMissPoint; }
    int GetBoostUsedPoint() const { return m_deserialisedData.BoostUsedPoint; }
    float GetCleanRunPointPerSecond() const { return m_deserialisedData.CleanRunPointPerSecond; }
    // 0, no bonus, past the end of the list.
    float GetStageMultiplier(StageGameData::eStage zStage) const;
    const VehicleMultiplierData* GetVehicleData(VehicleTypes::eVehicle zVehicle) const;

private:
    ScoreDeserialisedJsonData m_deserialisedData;
    std::vector<VehicleMultiplierData> m_vehicleMultipliersList;
};

}  // namespace Tessarine::Game
