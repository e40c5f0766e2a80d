// The catalogues that the scripts enforce: the game's own files and records, plus the service's crate loot tables.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/data/records/catalogue_rules.h"
#include "platform/core/files.h"

namespace cloud {

namespace game = Tessarine::Game;

// One possible reward of a crate: its kind, a quantity between the two bounds and a weight among the table's entries.
struct LootEntry {
    std::string reward;
    int minimum = 1;
    int maximum = 1;
    int weight = 1;
    JSON_RECORD(reward, minimum, maximum, weight)
};

struct LootTable {
    std::string crate;  // a crate kind's name
    int draws = 1;      // rewards drawn per crate, before equal kinds are merged
    std::vector<LootEntry> entries;
    JSON_RECORD(crate, draws, entries)
};

struct LootTables {
    std::vector<LootTable> tables;
    JSON_RECORD(tables)
};

struct Catalogues {
    std::vector<game::UpgradeGameData> upgrades;
    std::vector<game::BlueprintGameData> blueprints;
    game::BuyPricesDeserialisedJsonData prices;
    game::ChallengeRewardsDeserialisedJsonData challenges;
    game::DailyTasksAllDeserialisedJsonData dailyTasks;
    game::DailyLoyaltiesAllDeserialisedJsonData dailyLoyalty;
    game::InAppDeserialisedJsonData products;
    game::CustomisationGameDataDeserialisedJsonData customisations;
    game::AchievementsAllDeserialisedJsonData achievements;
    std::array<LootTable, 5> loot;  // by crate kind

    // zGameData holds the game's catalogue files and zLoot the loot tables' file. Nothing when one is missing or
    // broken; oProblem then names the file and the fault.
    static std::optional<Catalogues> Load(const platform::Path& zGameData, const platform::Path& zLoot,
                                          std::string& oProblem);
    // Where the shipped files are.
    static platform::Path GameDataFolder();
    static platform::Path LootFile();

    const game::UpgradeGameData* Upgrades(game::VehicleTypes::eVehicle zCar) const;
    const game::BlueprintGameData* Blueprints(game::VehicleTypes::eVehicle zCar) const;
    const game::ProductDeserialisedJsonData* Product(std::string_view zID) const;
    const game::DailyTaskDeserialisedJsonData* DailyTask(std::string_view zID) const;
    const game::AchievementDeserialisedJsonData* Achievement(std::string_view zID) const;
};

}  // namespace cloud
