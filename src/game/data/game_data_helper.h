// Turns the game's ids into what the player sees: names, descriptions, sprites, display orders, rarities and the
// quantities the player owns. An id outside a mapping never stops the game: it gives a visible placeholder.
#pragma once

#include <array>
#include <string>

#include "game/data/records/catalogue_rules.h"
#include "game/services/ui_atlas.h"
#include "sim/entry_points.h"

namespace Tessarine::Game {

// The driving engine's and the race sessions' types that the helper maps to; they sit above the data, so they are
// only declared here and the mappings that need them are defined beside them.
namespace KVEngine {
enum class eFactoryModel;
enum class eFactoryWheelModel;
enum class eFactoryPaintJob;
}  // namespace KVEngine
enum class eHowRaceEnded;
class GameSessionStateBase;

class GameDataHelper {
public:
    using eVehicle = VehicleTypes::eVehicle;
    using eStage = StageGameData::eStage;
    using eRewards = RewardsGameData::eRewards;
    using eCrate = CratesGameData::eCrate;
    using eBoost = BoostGameData::eBoost;
    using eCarUpgrade = UpgradeGameData::eCarUpgrade;
    using eStoreItem = StoreGameData::eStoreItem;
    using eCurrency = GameDataTypes::eCurrency;
    using eItemRarity = GameDataTypes::eItemRarity;
    using eChallengeType = ChallengeGameData::eChallengeType;
    using eChallengeMedals = ChallengeGameData::eChallengeMedals;
    using Sprite = Atlas::UISpriteDetails;

    static constexpr int NextDirection = 1;
    static constexpr int PreviousDirection = -1;
    static constexpr int DAY_IN_SECONDS = 86400;
    static constexpr int HOUR_IN_SECONDS = 3600;
    static constexpr int MINUTE_IN_SECONDS = 60;

    static constexpr std::array<eVehicle, 8> VehicleDisplayOrder = {eVehicle::Car1, eVehicle::Car2, eVehicle::Car3,
                                                                    eVehicle::Car4, eVehicle::Car5, eVehicle::Car6,
                                                                    eVehicle::Car7, eVehicle::Car8};
    static constexpr std::array<eRewards, 24> InventoryDisplayOrder = {
        eRewards::cash,       eRewards::gold,         eRewards::fastTravelToken, eRewards::classicEntryToken,
        eRewards::crate0,     eRewards::crate1,       eRewards::crate2,          eRewards::crate3,
        eRewards::crate4,     eRewards::nitrousParts, eRewards::engineParts,     eRewards::weightParts,
        eRewards::tiresParts, eRewards::nitrous,      eRewards::shield,          eRewards::repellent,
        eRewards::health,     eRewards::blueprint2,   eRewards::blueprint3,      eRewards::blueprint4,
        eRewards::blueprint5, eRewards::blueprint6,   eRewards::blueprint7,      eRewards::blueprint8};

    // Cars
    static int GetVehicleDisplayIndex(eVehicle zVehicleID);
    static int GetCurrentVehicleDisplayIndex();
    static eVehicle GetVehicleForDisplayIndex(int zIndex);
    // Wraps around at both ends.
    static int CycleVehicleDisplayIndex(int zCurrentIndex, int zCycleDirection);
    static eVehicle GetVehicleIDFromName(std::string_view zName);
    static std::string GetVehicleNameFromID(eVehicle zVehicleID) { return platform::EnumName(zVehicleID); }
    static std::string GetVehicleDisplayNameFromID(eVehicle zVehicleID);
    static Sprite GetBlueprintSpriteForVehicleID(eVehicle zVehicleID);
    static eVehicle GetVehicleIDfromRewardID(eRewards zReward);
    // The engine's model of a car (VehicleFactory::eModel); AmericanFerrigno for a car without one.
    static KVEngine::eFactoryModel GetCarModel(eVehicle zVehicleID);
    // The engine's wheel set of a rim variant and paint job of a decal variant; _NotSet outside the variants.
    static KVEngine::eFactoryWheelModel GetCarWheel(int zWheelIndex);
    static KVEngine::eFactoryPaintJob GetCarPaintjob(int zPaintjobIndex);
    // The tints of a car's lighting and smoke variants; a car or variant outside the catalogue is logged and gives
    // opaque white.
    static platform::Color GetCarLighting(eVehicle zVehicleID, int zlightingIndex);
    static platform::Color GetCarSmoke(eVehicle zVehicleID, int zSmokeIndex);

    // Stages
    static Sprite GetStageSpriteNameForID(eStage zStage);
    static std::string GetStageDisplayName(eStage zStage);
    // The driving engine numbers the same stages differently: these convert by name.
    static ::eStage GetInGameStageFromDataStage(eStage zStage);
    static eStage GetDataStageFromInGameStage(::eStage zStage);
    // The engine stage a race starts on: its starting stage for Endless and Challenge, Classic for Classic.
    static ::eStage GetStageFromData(const GameSessionStateBase& zSessionState);
    // Metres of road; the data stages' table lives with StageGameData, the engine's here since only it knows Split.
    static float GetStageLengthMeters(::eStage zStage);

    // Boosts and upgrades
    static Sprite GetBoostSpriteNameForID(eBoost zBoost);
    static std::string GetBoostName(eBoost zBoost);
    static std::string GetUpgradeStringForUpgradeID(eCarUpgrade zUpgrade);
    static Sprite GetUpgradeSprite(eCarUpgrade zUpgrade);
    static std::string GetStringFromUpgradeTimeLeft(platform::TimeSpan zTimeLeft);

    // Store items
    static std::string GetStoreItemSpriteNameForID(eStoreItem zItem);
    static std::string GetStoreItemNameForID(eStoreItem zItem) { return GetStoreItemSpriteNameForID(zItem); }
    static std::string GetStoreItemDisplayNameForID(eStoreItem zItem);

    // Rewards
    static std::string GetRewardName(eRewards zReward);
    static std::string GetRewardDescription(eRewards zReward);
    static eRewards GetRewardType(std::string_view zRewardName);
    static Sprite GetRewardSprite(eRewards zReward);
    static eItemRarity GetItemRarity(eRewards zRewardID, int zQuantity);
    static Sprite GetBackgroundForRarity(eItemRarity zRarity);
    static int GetInventoryQuantity(eRewards zReward);

    // Crates
    static std::string GetCrateName(eCrate zCrate);
    static Sprite GetCrateSprite(eCrate zCrate) { return CrateSprite(zCrate, "error_crate_", true); }
    static Sprite GetCloseCrateSprite(eCrate zCrate) { return CrateSprite(zCrate, "error_crate_closed_", true); }
    static Sprite GetOpenCrateSprite(eCrate zCrate) { return CrateSprite(zCrate, "error_crate_open_", false); }
    static eRewards GetRewardIDForCrateRarity(int zRarity);
    static std::string GetStringFromNextCrateTimeLeft(platform::TimeSpan zTimeLeft);

    // Currencies, medals and challenges
    static Sprite GetSpriteForCurrency(eCurrency zCurrency);
    static Sprite GetMedalSprite(eChallengeMedals zMedal);
    static Sprite GetChallengeIcon(eChallengeType zType);
    static std::string GetChallengeDesc(eChallengeType zType);
    static std::string FormatScoreToChallengeTargetTime(int zMilliseconds);
    // The banner of a finished race; the empty text for every other ending.
    static std::string GetGameOverMessage(eHowRaceEnded zHowEnded);

private:
    static Sprite CrateSprite(eCrate zCrate, std::string_view zPlaceholder, bool zClosed);
};

}  // namespace Tessarine::Game
