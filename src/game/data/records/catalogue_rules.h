// The rules that the catalogues compute, as plain functions on their records, so that the game and the backend
// service share one copy of every price, upgrade and medal formula.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/data/records/catalogue_records.h"
#include "game/data/records/game_types.h"
#include "platform/core/clock.h"
#include "platform/core/random.h"

namespace Tessarine::Game {

class UpgradeGameData {
public:
    NAMED_ENUM(eCarUpgrade, None = -1, Nitrous, Engine, Weight, Tires, Star, Number);

    static constexpr int MAX_STAR_UPGRADES = 4;  // star levels 0 to 4
    static constexpr int CASH_PER_GOLD = 120;    // an upgrade's gold price is its cash price over this, rounded down

    explicit UpgradeGameData(UpgradeDeserialisedJsonData zData);

    VehicleTypes::eVehicle CarID() const { return m_carID; }
    const UpgradeDeserialisedJsonData& Data() const { return m_data; }

    // -1 outside the star levels of the table.
    int GetRequiredUpgradesToIncreaseStarLevel(int zStarLevel) const;
    int GetMaxUpgradesAvailable(eCarUpgrade zType, int zStarLevel) const;
    int GetUpgradePartsCost(eCarUpgrade zType, int zStarLevel) const;
    int GetUpgradeCashCost(eCarUpgrade zType, int zStarLevel) const;
    int GetUpgradeGoldCost(eCarUpgrade zType, int zStarLevel) const;

    static int GoldForCash(int zCash) { return zCash / CASH_PER_GOLD; }
    // Every started minute counts, and finishing now always costs at least 1 gold.
    static int GetAccelerateGoldCost(int zSecondsRemaining, float zGoldPerMinute);

private:
    // Zero outside the table, so that a short server table cannot read past its end.
    static int At(const IntArray& zArray, int zStarLevel);

    UpgradeDeserialisedJsonData m_data;
    VehicleTypes::eVehicle m_carID;
};

class BlueprintGameData {
public:
    explicit BlueprintGameData(BlueprintDeserialisedJsonData zData);
    VehicleTypes::eVehicle CarID() const { return m_carID; }
    int GetRequiredBlueprintsToUnlock() const { return m_data.BlueprintsRequired; }
    int GetRequiredGoldToUnlock() const { return m_data.HardCost; }

private:
    BlueprintDeserialisedJsonData m_data;
    VehicleTypes::eVehicle m_carID;
};

// Parses a car id of "Upgrades.json" or "Blueprints.json", whose case must match; none when it names no car.
VehicleTypes::eVehicle ParseExactCarID(const std::string& zID);

struct BuyPriceRules {
    using eRewards = RewardsGameData::eRewards;
    // Logs and gives 0 for a kind that is not sold for cash.
    static int GetCashPrice(const BuyPricesDeserialisedJsonData& zPrices, eRewards zReward);
    static int GetGoldPrice(const BuyPricesDeserialisedJsonData& zPrices, eRewards zReward);
    static int GetCratesGoldPrice(const BuyPricesDeserialisedJsonData& zPrices, CratesGameData::eCrate zCrate);
    static bool IsBoostSoldForGold(const BuyPricesDeserialisedJsonData& zPrices, BoostGameData::eBoost zBoost);
    // Cash for nitrous, shield and repellent; gold for health.
    static int GetBoostPrice(const BuyPricesDeserialisedJsonData& zPrices, BoostGameData::eBoost zBoost);
    static eRewards RewardForBoost(BoostGameData::eBoost zBoost);
};

struct CustomisationRules {
    using eCustomisation = GameDataTypes::eCustomisation;
    static int GetBlueprintsRequired(const CustomisationGameDataDeserialisedJsonData& zData, eCustomisation zWhich,
                                     int zVariant);
    static int GetCashCost(const CustomisationGameDataDeserialisedJsonData& zData, eCustomisation zWhich, int zVariant);
    // Stock variant included.
    static int GetNumVariants(const CustomisationGameDataDeserialisedJsonData& zData, eCustomisation zWhich);
};

// "ClassicToken", "TravelToken" and "SupplyCrate" compare exactly; a supply crate gives None.
GameDataTypes::eCurrency GetCurrencyType(const DailyLoyaltyItem& zItem);

class StageGameData {
public:
    NAMED_ENUM(eStage, none = -1, City, Casino, Desert, Harbour, Industrial, Rural, Marina, NeonHighway, Classic,
               number);

    static constexpr int FAST_TRAVEL_COST = 1;  // tokens
    static constexpr std::array<eStage, 8> StageOrder = {eStage::City,    eStage::Casino,     eStage::Marina,
                                                         eStage::Desert,  eStage::Industrial, eStage::Rural,
                                                         eStage::Harbour, eStage::NeonHighway};
    static constexpr std::array<eStage, 8> ChallengeOrder = StageOrder;

    // The position in ChallengeOrder; 8 for any other stage.
    static int GetChallengeDifficulty(eStage zStage);
    static int GetFastTravelCostToStage(eStage zStage);
    static bool IsFastTravelStage(eStage zStage);
    static float GetStageTimeDuration(eStage zStage);  // seconds
};

class ChallengeGameData {
public:
    NAMED_ENUM(eChallengeType, None = -1, BeatTheClock, Survival, Collection);
    NAMED_ENUM(eChallengeMedals, none = -1, bronze, silver, gold);

    static constexpr int COLLECTION_TOTAL = 100;  // pick-ups laid out in a collection challenge

    // Three challenges a row, in row order: beat the clock, collection, survival. Ids are six digits, unique within
    // the list; windows are whole local days counted from zLocalNow.
    static std::vector<std::shared_ptr<ChallengeGameData>> GetListOfChallenges(
        const ChallengeRewardsDeserialisedJsonData& zData, platform::DateTime zLocalNow, platform::Random& zRandom);

    // The next occurrence of that day (today included) at midnight, and the midnight after it.
    static platform::DateTime GetStartDateForDay(platform::DateTime zFrom, std::chrono::weekday zDay);
    static platform::DateTime GetEndDateForDay(platform::DateTime zFrom, std::chrono::weekday zDay);

    // Logs and gives none for a type without targets. Lower is better for beat the clock.
    static eChallengeMedals MedalForScore(eChallengeType zType, const IntArray& zTargets, int zScore);

    const std::string& ChallengeUID() const { return m_uid; }
    StageGameData::eStage StageID() const { return m_stage; }
    eChallengeType ChallengeType() const { return m_type; }
    int ChallengeIndex() const { return m_index; }
    const IntArray& Targets() const { return m_targets; }
    const IntArray& SoftRewards() const { return m_softRewards; }
    const IntArray& GoldRewards() const { return m_goldRewards; }
    bool IsLimitedTimeEvent() const { return m_isLimitedTime; }
    platform::DateTime StartDate() const { return m_startDate; }
    platform::DateTime EndDate() const { return m_endDate; }
    int TotalCollectables() const { return m_totalCollectables; }
    int TimeLimitMilliseconds() const { return m_timeLimitMilliseconds; }
    bool HasTimeLimit() const { return m_timeLimitMilliseconds > 0; }
    bool TargetFormatAsTime() const { return m_type == eChallengeType::BeatTheClock; }

    eChallengeMedals GetMedalForScore(int zScore) const { return MedalForScore(m_type, m_targets, zScore); }
    // The medal that the race is heading for.
    eChallengeMedals GetTargetMedalForScore(int zScore) const;
    int GetMedalTarget(eChallengeMedals zMedal) const;
    bool IsActiveLimitedTimeEvent(platform::DateTime zLocalNow) const;

private:
    std::string m_uid;
    StageGameData::eStage m_stage = StageGameData::eStage::none;
    eChallengeType m_type = eChallengeType::None;
    int m_index = 0;  // 1 beat the clock, 2 collection, 3 survival
    IntArray m_targets;
    IntArray m_softRewards;
    IntArray m_goldRewards;
    bool m_isLimitedTime = false;
    platform::DateTime m_startDate = platform::LATEST_DATE;
    platform::DateTime m_endDate = platform::EARLIEST_DATE;
    int m_totalCollectables = 0;
    int m_timeLimitMilliseconds = 0;
};

struct ChallengeRules {
    // CollectionTimeAvailable of the row in milliseconds for collection; 0 for the other types.
    static int GetTimeLimitMilliseconds(const ChallengeRewardsDeserialisedJsonData& zData,
                                        ChallengeGameData::eChallengeType zType, int zRow);
    // The medal of a best score against the row of the stage's challenge difficulty; a time of 0 is no medal.
    static ChallengeGameData::eChallengeMedals GetMedalForScore(const ChallengeRewardsDeserialisedJsonData& zData,
                                                                ChallengeGameData::eChallengeType zType,
                                                                StageGameData::eStage zStage, int zScore);
};

struct LeaderboardIds {
    static std::string GetClassicLeaderboardID() { return "CLASSIC"; }
    static std::string GetEndlessLeaderboardID() { return "ENDLESS"; }
    // "SURVIVAL_3" for Marina: the stage's challenge difficulty plus one.
    static std::string GetChallengeLeaderboardID(StageGameData::eStage zStage,
                                                 ChallengeGameData::eChallengeType zChallengeType);
};

struct VehicleMultiplierData {
    VehicleTypes::eVehicle VehicleID = VehicleTypes::eVehicle::none;
    float BaseMultiplier = 0.0f;
    std::vector<float> StarRatingMultiplier;
};

}  // namespace Tessarine::Game
