// The enumerations that the game, its catalogues and the backend service share; each name is also its JSON text.
#pragma once

#include <array>

#include "platform/core/enum_names.h"

namespace Tessarine::Game {

// Held by GameData, so that the game writes GameData::eCurrency.
struct GameDataTypes {
    NAMED_ENUM(eCurrency, None = 0, Gold, Cash, NitrousParts, EngineParts, WeightParts, TiresParts, StarParts,
               TravelTokens, ClassicTokens);
    NAMED_ENUM(eRaceType, None = -1, Endless, Challenge, Classic);
    NAMED_ENUM(eCustomisation, None = -1, Decal, Rim, Lighting, Smoke, Number);
    NAMED_ENUM(eItemRarity, Common = 0, Rare, UltraRare);
};

// Held by VehicleGameData.
struct VehicleTypes {
    NAMED_ENUM(eVehicle, none = 0, Car1, Car2, Car3, Car4, Car5, Car6, Car7, Car8, number);
    NAMED_ENUM(eVehicleModel, None = 0, AmericanFerrigno, BuckRogairer, Lamberani, Lemons, MUSCLECAR_GT, Panthertura,
               Snakehipster, Vetaweta);

    static constexpr int NUM_VEHICLES = 8;

    // Logs and gives None for a value that is no car.
    static eVehicleModel GetModelForVehicleID(eVehicle zVehicleID);
};

struct BoostGameData {
    NAMED_ENUM(eBoost, none = -1, nitrous, shield, repellent, health, number);
};

struct CratesGameData {
    NAMED_ENUM(eCrate, none = -1, regular, special, epic, monster, legendary, number);

    static constexpr int SHARDS_PER_CRATE = 5;

    // Only the regular and special crates have a free-crate timer.
    static bool CanHaveFreeCrate(eCrate zCrateID) { return zCrateID == eCrate::regular || zCrateID == eCrate::special; }
};

struct RewardsGameData {
    NAMED_ENUM(eRewards, none = -1, crateShard, crate0, crate1, crate2, crate3, crate4, cash, gold, classicEntryToken,
               fastTravelToken, blueprint2, blueprint3, blueprint4, blueprint5, blueprint6, blueprint7, blueprint8,
               nitrous, shield, repellent, health, nitrousParts, engineParts, weightParts, tiresParts, starParts,
               continueGame, customDecal, customLights, customTires, customRims);
};

struct StoreGameData {
    NAMED_ENUM(eStoreItem, none = -1, S99, S299, S999, S1999, S9999, H99, H299, H999, H1999, H9999, BSTARTER, BVETERAN,
               BVALUE, B99, B999, B1999, B4999, B9999);
};

// Held by OnBoardingGameData.
struct OnBoardingTypes {
    NAMED_ENUM(eOnBoarding, none = 0, intro_level, enter_name, first_crate, challenge_unlocked, classic_unlocked,
               classic_intro, unlock_car, upgrade_car, levelup_car, select_boost, use_boost, use_fasttravel,
               can_upgrade_car, can_unlock_car, can_custom_car, ChallengeCasino, ChallengeDesert, ChallengeHarbour,
               ChallengeIndustrial, ChallengeRural, ChallengeMarina, ChallengeNeonHighway, appRater, NUMBER);
    NAMED_ENUM(eOnBoardingLevelPhases, none = 0, acceleration, dodge, drift, decceleration, complete);
};

// Held by DailyTaskGameData.
struct DailyTaskTypes {
    NAMED_ENUM(eDailyTask, None = 0, Endless, Challenge, Classic, Upgrade, Crate, DriveMiles, UseBoost, AllTasks);

    // The order of the daily-task popup's rows and of the badge count.
    static constexpr std::array<eDailyTask, 8> DailyTaskDisplayOrder = {
        eDailyTask::Endless, eDailyTask::Challenge,  eDailyTask::Classic,  eDailyTask::Upgrade,
        eDailyTask::Crate,   eDailyTask::DriveMiles, eDailyTask::UseBoost, eDailyTask::AllTasks};

    static std::string GetTaskIDForEnum(eDailyTask zTask) { return platform::EnumName(zTask); }
    static eDailyTask GetTaskEnumForID(std::string_view zID) { return platform::ParseEnumOrNone<eDailyTask>(zID); }
};

}  // namespace Tessarine::Game
