// The JSON shapes of the shipped catalogues and of the server's catalogue update: member names are the keys.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/json_record.h"

namespace Tessarine::Game {

using IntArray = std::vector<int>;
using StringArray = std::vector<std::string>;

// One car of "VehicleAssets.json": customisation sprite names and tints by variant, 0 being the stock look.
struct VehicleAssetsDeserialisedJsonData {
    std::string VehicleID;  // any case
    StringArray Rims;
    StringArray Lights;
    StringArray Decals;
    StringArray Smokes;
    StringArray SmokesTint;  // "#RRGGBB" or "#RRGGBBAA"
    StringArray LightsTint;
    JSON_RECORD(VehicleID, Rims, Lights, Decals, Smokes, SmokesTint, LightsTint)
};
struct VehicleAssetsAllDeserialisedJsonData {
    std::vector<VehicleAssetsDeserialisedJsonData> VehicleAssets;
    JSON_RECORD(VehicleAssets)
};

// One car of "Upgrades.json"; every array is indexed by the car's star level.
struct UpgradeDeserialisedJsonData {
    std::string ID;  // exact case
    IntArray UpgradesRequired;
    IntArray StarPartsRequired;
    IntArray StarUpgradeSeconds;
    IntArray StarCost;
    IntArray EngineUpgradesAvailable;
    IntArray EnginePartsRequired;
    IntArray EngineCost;
    IntArray EngineUpgradeSeconds;
    IntArray TiresUpgradesAvailable;
    IntArray TiresPartsRequired;
    IntArray TiresCost;
    IntArray TiresUpgradeSeconds;
    IntArray WeightUpgradesAvailable;
    IntArray WeightPartsRequired;
    IntArray WeightCost;
    IntArray WeightUpgradeSeconds;
    IntArray NitrousUpgradesAvailable;
    IntArray NitrousPartsRequired;
    IntArray NitrousCost;
    IntArray NitrousUpgradeSeconds;
    JSON_RECORD(ID, UpgradesRequired, StarPartsRequired, StarUpgradeSeconds, StarCost, EngineUpgradesAvailable,
                EnginePartsRequired, EngineCost, EngineUpgradeSeconds, TiresUpgradesAvailable, TiresPartsRequired,
                TiresCost, TiresUpgradeSeconds, WeightUpgradesAvailable, WeightPartsRequired, WeightCost,
                WeightUpgradeSeconds, NitrousUpgradesAvailable, NitrousPartsRequired, NitrousCost,
                NitrousUpgradeSeconds)
};
struct UpgradesAllDeserialisedJsonData {
    std::vector<UpgradeDeserialisedJsonData> Cars;
    JSON_RECORD(Cars)
};

struct BlueprintDeserialisedJsonData {
    std::string ID;  // exact case
    int BlueprintsRequired = 0;
    int HardCost = 0;  // gold to unlock outright
    JSON_RECORD(ID, BlueprintsRequired, HardCost)
};
struct BlueprintsAllDeserialisedJsonData {
    std::vector<BlueprintDeserialisedJsonData> Cars;
    JSON_RECORD(Cars)
};

// "Hard" is gold and "soft" cash; 0 means not sold for that currency.
struct BuyPricesDeserialisedJsonData {
    int continueHardCost = 0;
    int fastTravelTokenSoftCost = 0;
    int classicEntryTokenHardCost = 0;
    int fastTravelTokenHardCost = 0;
    int classicEntryTokenSoftCost = 0;
    int nitrousSoftCost = 0;
    int shieldSoftCost = 0;
    int repellentSoftCost = 0;
    int healthSoftCost = 0;
    int healthHardCost = 0;
    int nitrousHardCost = 0;
    int repellentHardCost = 0;
    int shieldHardCost = 0;
    int crate0HardCost = 0;
    int crate1HardCost = 0;
    int crate2HardCost = 0;
    int crate3HardCost = 0;
    int crate4HardCost = 0;
    int facebookGoldReward = 0;
    int twitterGoldReward = 0;
    float accelerateUpgradeSparkPlugCostPerMinute = 0.0f;  // gold per started minute
    JSON_RECORD(continueHardCost, fastTravelTokenSoftCost, classicEntryTokenHardCost, fastTravelTokenHardCost,
                classicEntryTokenSoftCost, nitrousSoftCost, shieldSoftCost, repellentSoftCost, healthSoftCost,
                healthHardCost, nitrousHardCost, repellentHardCost, shieldHardCost, crate0HardCost, crate1HardCost,
                crate2HardCost, crate3HardCost, crate4HardCost, facebookGoldReward, twitterGoldReward,
                accelerateUpgradeSparkPlugCostPerMinute)
};

// One stage row of "ChallengeRewards.json".
struct ChallengeRewardGameData {
    std::string StageID;  // any case
    bool LimitedTimeEvent = false;
    StringArray DaysAvailable;  // English day names, any case
    IntArray BeatTheClock;      // bronze, silver, gold in milliseconds; lower is better
    IntArray Survival;          // bronze, silver, gold scores
    IntArray Collection;
    JSON_RECORD(StageID, LimitedTimeEvent, DaysAvailable, BeatTheClock, Survival, Collection)
};
struct ChallengeRewardsDeserialisedJsonData {
    std::vector<ChallengeRewardGameData> TargetScores;  // in challenge order, then the limited-time row
    IntArray CollectionTimeAvailable;                   // seconds, by row
    IntArray FirstTimeRewardCash;
    IntArray RepeatRewardCash;
    IntArray FirstTimeRewardGold;
    IntArray RepeatRewardGold;
    JSON_RECORD(TargetScores, CollectionTimeAvailable, FirstTimeRewardCash, RepeatRewardCash, FirstTimeRewardGold,
                RepeatRewardGold)
};

struct VehicleMultipliersDeserializedData {
    std::string VehicleID;  // any case
    float BaseMultiplier = 0.0f;
    std::vector<float> StarRatingMultiplier;  // by star level
    JSON_RECORD(VehicleID, BaseMultiplier, StarRatingMultiplier)
};
// "Scoring.json". The factors are added bonuses: 0 means none.
struct ScoreDeserialisedJsonData {
    int PointPerFeet = 0;
    int DriftPointPerFeet = 0;
    int PickupPoint = 0;
    int NearMissPoint = 0;
    int BoostUsedPoint = 0;
    float CleanRunPointPerSecond = 0.0f;
    std::vector<float> StageMultipliers;  // by stage number
    std::vector<VehicleMultipliersDeserializedData> VehicleMultipliers;
    JSON_RECORD(PointPerFeet, DriftPointPerFeet, PickupPoint, NearMissPoint, BoostUsedPoint, CleanRunPointPerSecond,
                StageMultipliers, VehicleMultipliers)
};

struct DailyTaskDeserialisedJsonData {
    std::string ID;  // exact case
    int Required = 0;
    int HardReward = 0;
    int SoftReward = 0;
    int TokenReward = 0;  // Classic entry tokens
    JSON_RECORD(ID, Required, HardReward, SoftReward, TokenReward)
};
struct DailyTasksAllDeserialisedJsonData {
    std::vector<DailyTaskDeserialisedJsonData> Dailies;
    JSON_RECORD(Dailies)
};

struct ProductReward {
    std::string reward;  // a reward name; cash is written "Cash"
    int quantity = 0;
    JSON_RECORD(reward, quantity)
};
struct ProductDeserialisedJsonData {
    std::string ID;  // a store item name
    int iOSTier = 0;
    float USD = 0.0f;
    float GBP = 0.0f;
    std::vector<ProductReward> Rewards;
    JSON_RECORD(ID, iOSTier, USD, GBP, Rewards)

    // The quantity of the first reward named exactly "Cash", or 0.
    int GetCashReward() const;
};
struct InAppDeserialisedJsonData {
    std::vector<ProductDeserialisedJsonData> Products;
    JSON_RECORD(Products)
};

// Each array is indexed by variant, 0 being the stock look; a cost array's length is the number of variants.
struct CustomisationGameDataDeserialisedJsonData {
    IntArray DecalBlueprintsRequired;
    IntArray DecalCost;
    IntArray RimBlueprintsRequired;
    IntArray RimCost;
    IntArray LightingBlueprintsRequired;
    IntArray LightingCost;
    IntArray SmokeBlueprintsRequired;
    IntArray SmokeCost;
    JSON_RECORD(DecalBlueprintsRequired, DecalCost, RimBlueprintsRequired, RimCost, LightingBlueprintsRequired,
                LightingCost, SmokeBlueprintsRequired, SmokeCost)
};

struct AchievementDeserialisedJsonData {
    std::optional<std::string> Type;  // a rule name; absent counts as unknown
    std::string ID;
    int Required = 0;
    int SoftReward = 0;
    int HardReward = 0;
    JSON_RECORD(Type, ID, Required, SoftReward, HardReward)
};
struct AchievementsAllDeserialisedJsonData {
    std::vector<AchievementDeserialisedJsonData> Achievements;
    JSON_RECORD(Achievements)
};

struct CreditsEntryData {
    std::string Title;  // a string-table key: the role
    std::optional<StringArray> Names;
    JSON_RECORD(Title, Names)
    bool HasNames() const { return Names && !Names->empty(); }
};
struct CreditsData {
    std::string Title;  // a string-table key
    std::optional<std::vector<CreditsEntryData>> Persons;
    std::optional<std::vector<CreditsEntryData>> Roles;
    bool Small = false;
    JSON_RECORD(Title, Persons, Roles, Small)
    bool HasPersons() const { return Persons && !Persons->empty(); }
    bool HasRoles() const { return Roles && !Roles->empty(); }
};
struct CreditsDeserialiseData {
    std::vector<CreditsData> Credits;
    JSON_RECORD(Credits)
};

// "Type" is "ClassicToken", "TravelToken", "SupplyCrate" or a currency name.
struct DailyLoyaltyItem {
    std::string Type;
    int Value = 0;  // for a supply crate, the crate kind's number
    JSON_RECORD(Type, Value)
};
struct DailyLoyaltiesAllDeserialisedJsonData {
    std::vector<DailyLoyaltyItem> DailyLoginRewards;
    JSON_RECORD(DailyLoginRewards)
};

// The server's newer catalogues; an absent section leaves its catalogue as loaded.
struct GameDataCallback {
    std::optional<std::string> appRaterReviewIOS;
    std::optional<std::string> appRaterReviewAndroid;
    std::optional<std::string> appRaterFeedback;
    std::optional<platform::RawJson> challenges;
    std::optional<platform::RawJson> upgrades;
    std::optional<platform::RawJson> dailyTasks;
    std::optional<platform::RawJson> achievements;
    std::optional<platform::RawJson> dailyLoyalties;
    std::optional<platform::RawJson> blueprints;
    std::optional<platform::RawJson> customisations;
    std::optional<platform::RawJson> buyPrices;
    std::optional<platform::RawJson> inAppPurchases;
    JSON_RECORD(appRaterReviewIOS, appRaterReviewAndroid, appRaterFeedback, challenges, upgrades, dailyTasks,
                achievements, dailyLoyalties, blueprints, customisations, buyPrices, inAppPurchases)
};

}  // namespace Tessarine::Game
