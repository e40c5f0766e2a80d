// The catalogues of the cars and what they cost: car assets, upgrade tables, unlock prices and the item price list.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/data/records/catalogue_rules.h"
#include "platform/core/maths.h"

namespace Tessarine::Game {

// One car, authored as a data asset of "GameData/Vehicles" and completed by "VehicleAssets.json".
class VehicleGameData : public VehicleTypes {
public:
    // The asset's own file.
    struct AssetJsonData {
        std::string VehicleID;
        std::string VehicleName;
        JSON_RECORD(VehicleID, VehicleName)
    };

    VehicleGameData(eVehicle zCarID, std::string zVehicleName)
        : m_carID(zCarID), m_vehicleName(std::move(zVehicleName)) {}

    eVehicle VehicleID() const { return m_carID; }
    const std::string& VehicleName() const { return m_vehicleName; }
    // Looked up on first use and kept, so a later replacement of the upgrade catalogue does not reach it.
    std::shared_ptr<const UpgradeGameData> Upgrades();
    const StringArray& Rims() const { return m_rims; }
    const StringArray& Decals() const { return m_decals; }
    const StringArray& Lights() const { return m_lights; }
    const StringArray& Smokes() const { return m_smokes; }
    const std::vector<platform::Color>& SmokesTint() const { return m_smokesTint; }
    const std::vector<platform::Color>& LightsTint() const { return m_lightsTint; }

    // Sprite names are kept in lower case; a tint that is no colour becomes opaque white, keeping the variants aligned.
    void SetAssetData(const VehicleAssetsDeserialisedJsonData& zData);

private:
    eVehicle m_carID;
    std::string m_vehicleName;
    std::shared_ptr<const UpgradeGameData> m_upgradeGameData;
    StringArray m_rims;
    StringArray m_decals;
    StringArray m_lights;
    StringArray m_smokes;
    std::vector<platform::Color> m_smokesTint;
    std::vector<platform::Color> m_lightsTint;
};

class VehiclesAllGameData {
public:
    using VehicleAssetsAllDeserialisedJsonData = Game::VehicleAssetsAllDeserialisedJsonData;
    using VehicleAssetsDeserialisedJsonData = Game::VehicleAssetsDeserialisedJsonData;

    static constexpr const char* FOLDER = "GameData/Vehicles";
    static constexpr const char* ASSETS_FILE = "VehicleAssets.json";

    // The assets, then their sprite names and tints; sorted by car id.
    void Load();
    // For the loader and for tests: the assets as given, completed by the assets file's record.
    void SetFromData(std::vector<std::shared_ptr<VehicleGameData>> zVehicles,
                     const VehicleAssetsAllDeserialisedJsonData& zAssets);

    std::shared_ptr<VehicleGameData> GetVehicle(VehicleTypes::eVehicle zVehicleID) const;
    std::shared_ptr<VehicleGameData> GetVehicle(int zIndex) const;
    // Exact case.
    std::shared_ptr<VehicleGameData> GetVehicle(std::string_view zName) const;
    VehicleTypes::eVehicle GetVehicleIDForName(std::string_view zName) const;
    int TotalVehicles() const { return static_cast<int>(m_vehicles.size()); }

private:
    std::vector<std::shared_ptr<VehicleGameData>> m_vehicles;
};

class UpgradesAllGameData {
public:
    using UpgradesAllDeserialisedJsonData = Game::UpgradesAllDeserialisedJsonData;
    static constexpr const char* FILE = "Upgrades.json";

    void Load();
    // A record whose car id names no car is logged and skipped.
    void SetFromData(const UpgradesAllDeserialisedJsonData& zData);
    // Null without a message.
    std::shared_ptr<const UpgradeGameData> GetUpgradeGameData(VehicleTypes::eVehicle zCar) const;
    const std::vector<std::shared_ptr<const UpgradeGameData>>& All() const { return m_upgrades; }

private:
    std::vector<std::shared_ptr<const UpgradeGameData>> m_upgrades;
};

class BlueprintsAllGameData {
public:
    using BlueprintsAllDeserialisedJsonData = Game::BlueprintsAllDeserialisedJsonData;
    static constexpr const char* FILE = "Blueprints.json";

    void Load();
    void SetFromData(const BlueprintsAllDeserialisedJsonData& zData);
    const BlueprintGameData* GetBlueprintGameData(VehicleTypes::eVehicle zCar) const;

private:
    std::vector<BlueprintGameData> m_Blueprints;
};

class BuyPricesGameData {
public:
    using BuyPricesDeserialisedJsonData = Game::BuyPricesDeserialisedJsonData;
    using eRewards = RewardsGameData::eRewards;
    static constexpr const char* FILE = "BuyPrices.json";

    void Load();
    void SetFromData(const BuyPricesDeserialisedJsonData& zData) { m_data = zData; }
    const BuyPricesDeserialisedJsonData& Data() const { return m_data; }

    int GetCashPrice(eRewards zReward) const { return BuyPriceRules::GetCashPrice(m_data, zReward); }
    int GetGoldPrice(eRewards zReward) const { return BuyPriceRules::GetGoldPrice(m_data, zReward); }
    int GetCratesGoldPrice(CratesGameData::eCrate zCrate) const {
        return BuyPriceRules::GetCratesGoldPrice(m_data, zCrate);
    }
    bool IsBoostSoldForGold(BoostGameData::eBoost zBoost) const {
        return BuyPriceRules::IsBoostSoldForGold(m_data, zBoost);
    }
    int GetBoostPrice(BoostGameData::eBoost zBoost) const { return BuyPriceRules::GetBoostPrice(m_data, zBoost); }
    float GetAccelerateMultiplier() const { return m_data.accelerateUpgradeSparkPlugCostPerMinute; }
    // Gold to finish an upgrade now, at the current price list.
    int GetAccelerateGoldCost(int zSecondsRemaining) const {
        return UpgradeGameData::GetAccelerateGoldCost(zSecondsRemaining, GetAccelerateMultiplier());
    }

private:
    BuyPricesDeserialisedJsonData m_data;
};

}  // namespace Tessarine::Game
