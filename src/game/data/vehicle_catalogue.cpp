/*
 * Fills the catalogues of cars, upgrade tables, blueprints and prices from shipped JSON and
 * answers lookups by scanning them. Cars take two passes: one asset per car gives id and name,
 * then the records of a second file are merged in by id and the list is sorted. Car lookups log a
 * miss, while upgrade and blueprint lookups return null silently and leave the reaction to the
 * caller. Reloading upgrades or blueprints rebuilds the whole list, which matters to anyone still
 * holding an earlier result.
 */
#include "game/data/vehicle_catalogue.h"

#include <algorithm>

#include "game/data/game_data.h"
#include "game/framework/core/console_out.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/resources/resources.h"

namespace Tessarine::Game {

namespace {

constexpr platform::Color UNREADABLE_TINT = platform::WHITE;

StringArray LowerCase(const StringArray& zNames) {
    StringArray lower;
    for (const std::string& name : zNames) lower.push_back(platform::ToLower(name));
    return lower;
}

// Gives one colour per text, in the same order: a readable red followed by an unreadable text
// yields red, then UNREADABLE_TINT, never a shorter list.
std::vector<platform::Color> Tints(const StringArray& zTexts) {
    std::vector<platform::Color> tints;
    for (const std::string& text : zTexts) tints.push_back(platform::ParseHtmlColor(text).value_or(UNREADABLE_TINT));
    return tints;
}

// Each step runs only if the one before it succeeded, so a single test of the id covers a missing
// file, bad JSON and an unknown name. The fault text starts as "unreadable" because a file that
// cannot be read never reaches the parser that could replace it.
std::shared_ptr<VehicleGameData> ReadVehicleAsset(const platform::Path& zFile) {
    std::string fault = "unreadable";
    const auto text = platform::Files::Read(zFile);
    const auto asset = text ? platform::TryFromJson<VehicleGameData::AssetJsonData>(*text, &fault) : std::nullopt;
    const auto id = asset ? platform::ParseEnum<VehicleTypes::eVehicle>(asset->VehicleID) : std::nullopt;
    // none and number are members of the enum and can parse, but neither stands for a car.
    if (!id || *id == VehicleTypes::eVehicle::none || *id == VehicleTypes::eVehicle::number) {
        platform::Log::Error(fmt::format("{}: {}", zFile.string(), asset ? "names no car" : fault));
        return nullptr;
    }
    return std::make_shared<VehicleGameData>(*id, asset->VehicleName);
}

}  // namespace

std::shared_ptr<const UpgradeGameData> VehicleGameData::Upgrades() {
    // A failed lookup is not remembered: while the pointer is null, the next call asks the
    // catalogue again.
    if (!m_upgradeGameData) m_upgradeGameData = GameData::Instance().Upgrades.GetUpgradeGameData(m_carID);
    return m_upgradeGameData;
}

void VehicleGameData::SetAssetData(const VehicleAssetsDeserialisedJsonData& zData) {
    m_rims = LowerCase(zData.Rims);
    m_decals = LowerCase(zData.Decals);
    m_lights = LowerCase(zData.Lights);
    m_smokes = LowerCase(zData.Smokes);
    m_smokesTint = Tints(zData.SmokesTint);
    m_lightsTint = Tints(zData.LightsTint);
}

void VehiclesAllGameData::Load() {
    // The reader is registered before the folder is listed and loaded as this type.
    platform::Resources::AddFileType<VehicleGameData>(".json", ReadVehicleAsset);
    const auto paths = platform::Resources::List<VehicleGameData>(FOLDER);
    auto vehicles = platform::Resources::LoadAll<VehicleGameData>(FOLDER);
    // All or nothing: 11 cars out of 12 files throws. The empty test is separate because 0 of 0
    // would pass the comparison. Throwing here leaves the current list untouched.
    if (vehicles.empty() || vehicles.size() != paths.size()) {
        throw GameDataLoadError(
            fmt::format("{}: {} of {} car assets could be read", FOLDER, vehicles.size(), paths.size()));
    }
    SetFromData(std::move(vehicles), ReadShippedCatalogue<VehicleAssetsAllDeserialisedJsonData>(ASSETS_FILE));
}

void VehiclesAllGameData::SetFromData(std::vector<std::shared_ptr<VehicleGameData>> zVehicles,
                                      const VehicleAssetsAllDeserialisedJsonData& zAssets) {
    // The list must be in place before the loop, since GetVehicle searches it. Entries must not be
    // null, as the lookup and the sort dereference them.
    m_vehicles = std::move(zVehicles);
    for (const VehicleAssetsDeserialisedJsonData& record : zAssets.VehicleAssets) {
        const auto id = platform::ParseEnumOrNone<VehicleTypes::eVehicle>(record.VehicleID);
        // A record without a car is logged and dropped; a car without a record keeps empty sprite
        // and tint lists. If two records share an id, the later one wins.
        if (const auto vehicle = GetVehicle(id)) {
            vehicle->SetAssetData(record);
        } else {
            platform::Log::Error(fmt::format("Couldn't find car data for ID {}", id));
        }
    }
    // Indices passed to GetVehicle(int) follow this order, so they are meaningful only after the
    // sort.
    std::stable_sort(m_vehicles.begin(), m_vehicles.end(),
                     [](const auto& zLeft, const auto& zRight) { return zLeft->VehicleID() < zRight->VehicleID(); });
}

std::shared_ptr<VehicleGameData> VehiclesAllGameData::GetVehicle(VehicleTypes::eVehicle zVehicleID) const {
    for (const auto& vehicle : m_vehicles) {
        if (vehicle->VehicleID() == zVehicleID) return vehicle;
    }
    ConsoleOut::LogError("Failed to find vehicle for vehicle ID: {}", zVehicleID);
    return nullptr;
}

std::shared_ptr<VehicleGameData> VehiclesAllGameData::GetVehicle(int zIndex) const {
    if (zIndex >= 0 && zIndex < TotalVehicles()) return m_vehicles[zIndex];
    ConsoleOut::LogError("Failed to find vehicle with index {}", zIndex);
    return nullptr;
}

// Matches the enum's own name, not the VehicleName text from the asset.
std::shared_ptr<VehicleGameData> VehiclesAllGameData::GetVehicle(std::string_view zName) const {
    for (const auto& vehicle : m_vehicles) {
        if (platform::EnumName(vehicle->VehicleID()) == zName) return vehicle;
    }
    ConsoleOut::LogError("Failed to find vehicle for vehicle name: {}", zName);
    return nullptr;
}

VehicleTypes::eVehicle VehiclesAllGameData::GetVehicleIDForName(std::string_view zName) const {
    const auto vehicle = GetVehicle(zName);
    return vehicle ? vehicle->VehicleID() : VehicleTypes::eVehicle::none;
}

void UpgradesAllGameData::Load() { SetFromData(ReadShippedCatalogue<UpgradesAllDeserialisedJsonData>(FILE)); }

void UpgradesAllGameData::SetFromData(const UpgradesAllDeserialisedJsonData& zData) {
    // Clearing drops only the catalogue's references; a table already handed out lives on with its
    // holder.
    m_upgrades.clear();
    for (const UpgradeDeserialisedJsonData& record : zData.Cars) {
        auto table = std::make_shared<const UpgradeGameData>(record);
        if (table->CarID() == VehicleTypes::eVehicle::none) {
            ConsoleOut::LogError("Skipping the upgrades of an unknown car: {}", record.ID);
            continue;
        }
        m_upgrades.push_back(std::move(table));
    }
}

std::shared_ptr<const UpgradeGameData> UpgradesAllGameData::GetUpgradeGameData(VehicleTypes::eVehicle zCar) const {
    for (const auto& table : m_upgrades) {
        if (table->CarID() == zCar) return table;
    }
    return nullptr;
}

void BlueprintsAllGameData::Load() { SetFromData(ReadShippedCatalogue<BlueprintsAllDeserialisedJsonData>(FILE)); }

void BlueprintsAllGameData::SetFromData(const BlueprintsAllDeserialisedJsonData& zData) {
    m_Blueprints.clear();
    for (const BlueprintDeserialisedJsonData& record : zData.Cars) {
        BlueprintGameData blueprint(record);
        if (blueprint.CarID() == VehicleTypes::eVehicle::none) {
            ConsoleOut::LogError("Skipping the blueprints of an unknown car: {}", record.ID);
            continue;
        }
        m_Blueprints.push_back(std::move(blueprint));
    }
}

// The pointer leads into the vector itself, so it must not be kept across another SetFromData,
// unlike the shared upgrade tables.
const BlueprintGameData* BlueprintsAllGameData::GetBlueprintGameData(VehicleTypes::eVehicle zCar) const {
    for (const BlueprintGameData& blueprint : m_Blueprints) {
        if (blueprint.CarID() == zCar) return &blueprint;
    }
    return nullptr;
}

void BuyPricesGameData::Load() { SetFromData(ReadShippedCatalogue<BuyPricesDeserialisedJsonData>(FILE)); }

}  // namespace Tessarine::Game
