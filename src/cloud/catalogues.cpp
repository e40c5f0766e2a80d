/*
 * Reads the catalogue files and the loot tables into one Catalogues value and answers look-ups in
 * it. Load works on a local object and hands it out only when every file has been parsed and the
 * rules on rewards and crates hold, so a caller gets a whole set or nothing. The look-ups scan the
 * vectors in order and return pointers into them, which stay valid only while that Catalogues
 * object lives and its vectors are unchanged. An unknown key gives a null pointer.
 */
#include "cloud/catalogues.h"

#include "platform/core/json.h"

namespace cloud {
namespace {

// Assigns oRecord only after the whole text has been parsed; on failure it stays as it was and
// oProblem holds the reason.
template <class T>
bool ReadFile(const platform::Path& zFile, T& oRecord, std::string& oProblem) {
    const auto text = platform::Files::Read(zFile);
    if (!text) {
        oProblem = fmt::format("{} is missing", zFile.string());
        return false;
    }
    std::string error;
    auto record = platform::TryFromJson<T>(*text, &error);
    if (!record) {
        oProblem = fmt::format("{}: {}", zFile.string(), error);
        return false;
    }
    oRecord = std::move(*record);
    return true;
}

}  // namespace

platform::Path Catalogues::GameDataFolder() { return platform::Files::ContentFolder() / "streaming"; }

platform::Path Catalogues::LootFile() { return platform::Files::ContentFolder() / "cloud" / "LootTables.json"; }

std::optional<Catalogues> Catalogues::Load(const platform::Path& zGameData, const platform::Path& zLoot,
                                           std::string& oProblem) {
    Catalogues catalogues;
    game::UpgradesAllDeserialisedJsonData upgrades;
    game::BlueprintsAllDeserialisedJsonData blueprints;
    LootTables loot;
    // The chain stops at the first file that fails, so oProblem keeps that file's message and no
    // later read overwrites it.
    const bool read = ReadFile(zGameData / "Upgrades.json", upgrades, oProblem) &&
                      ReadFile(zGameData / "Blueprints.json", blueprints, oProblem) &&
                      ReadFile(zGameData / "BuyPrices.json", catalogues.prices, oProblem) &&
                      ReadFile(zGameData / "ChallengeRewards.json", catalogues.challenges, oProblem) &&
                      ReadFile(zGameData / "DailyTasks.json", catalogues.dailyTasks, oProblem) &&
                      ReadFile(zGameData / "DailyLoyalty.json", catalogues.dailyLoyalty, oProblem) &&
                      ReadFile(zGameData / "InAppPurchases.json", catalogues.products, oProblem) &&
                      ReadFile(zGameData / "Customisations.json", catalogues.customisations, oProblem) &&
                      ReadFile(zGameData / "Achievements.json", catalogues.achievements, oProblem) &&
                      ReadFile(zLoot, loot, oProblem);
    if (!read) return std::nullopt;
    // The parsed records are only raw material here: each car's record is moved into the table
    // type that the look-ups use.
    for (auto& car : upgrades.Cars) catalogues.upgrades.emplace_back(std::move(car));
    for (auto& car : blueprints.Cars) catalogues.blueprints.emplace_back(std::move(car));
    if (catalogues.dailyLoyalty.DailyLoginRewards.empty()) {
        oProblem = "DailyLoyalty.json lists no reward";
        return std::nullopt;
    }
    for (LootTable& table : loot.tables) {
        // The names none and number parse as crate kinds too, but neither is a slot of the loot
        // array, so both are refused before the value becomes an index.
        const auto crate = platform::ParseEnum<game::CratesGameData::eCrate>(table.crate);
        const bool valid = crate && *crate != game::CratesGameData::eCrate::none &&
                           *crate != game::CratesGameData::eCrate::number && !table.entries.empty() && table.draws > 0;
        if (!valid) {
            oProblem = fmt::format("{}: the table for \"{}\" names no crate, draws nothing or is empty", zLoot.string(),
                                   table.crate);
            return std::nullopt;
        }
        // A second table for the same crate replaces the first one.
        catalogues.loot[static_cast<size_t>(*crate)] = std::move(table);
    }
    // An accepted table has at least one entry, so an empty one here is a slot that no table
    // filled. With tables for kinds 0 to 3 only, the loop stops at kind 4.
    for (size_t kind = 0; kind < catalogues.loot.size(); ++kind) {
        if (catalogues.loot[kind].entries.empty()) {
            oProblem = fmt::format("{}: no table for crate kind {}", zLoot.string(), kind);
            return std::nullopt;
        }
    }
    return catalogues;
}

const game::UpgradeGameData* Catalogues::Upgrades(game::VehicleTypes::eVehicle zCar) const {
    for (const auto& table : upgrades) {
        if (table.CarID() == zCar) return &table;
    }
    return nullptr;
}

const game::BlueprintGameData* Catalogues::Blueprints(game::VehicleTypes::eVehicle zCar) const {
    for (const auto& table : blueprints) {
        if (table.CarID() == zCar) return &table;
    }
    return nullptr;
}

const game::ProductDeserialisedJsonData* Catalogues::Product(std::string_view zID) const {
    for (const auto& product : products.Products) {
        if (product.ID == zID) return &product;
    }
    return nullptr;
}

const game::DailyTaskDeserialisedJsonData* Catalogues::DailyTask(std::string_view zID) const {
    for (const auto& task : dailyTasks.Dailies) {
        if (task.ID == zID) return &task;
    }
    return nullptr;
}

const game::AchievementDeserialisedJsonData* Catalogues::Achievement(std::string_view zID) const {
    for (const auto& achievement : achievements.Achievements) {
        if (achievement.ID == zID) return &achievement;
    }
    return nullptr;
}

}  // namespace cloud
