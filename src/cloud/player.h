// One profile's state as the scripts see it: loaded at the start of a script, changed by its rules, saved before the
// reply, with the rules that every script shares (timers, the day's roll, spending and granting).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cloud/catalogues.h"
#include "cloud/service.h"
#include "game/data/records/refresh_records.h"
#include "game/data/records/vehicle_rules.h"

namespace cloud {

// What only the service knows of a profile.
struct OpenRace {
    std::string type;
    std::string car;
    int64_t registeredAt = 0;
    JSON_RECORD(type, car, registeredAt)
};
struct ServiceOnly {
    std::optional<OpenRace> race;
    std::vector<std::string> friendIds;
    JSON_RECORD(race, friendIds)
};

// The player's own sections; leaderboards are built from the scores of every profile when a reply needs them.
struct PlayerState {
    game::RefreshAllCallbackData sections;
    ServiceOnly service;
    JSON_RECORD(sections, service)
};

// A malformed or out-of-range argument: a script error.
[[noreturn]] void Malformed(std::string_view zWhat);
// The player may not do this now.
[[noreturn]] void Refuse(std::string_view zWhy);

using CurrencyMember = std::optional<game::CurrencyCallbackData> game::CurrenciesCallbackData::*;

class Player {
public:
    using eRewards = game::RewardsGameData::eRewards;
    using eDailyTask = game::DailyTaskTypes::eDailyTask;

    static constexpr int64_t HOUR_MS = 3'600'000;
    static constexpr int64_t DAY_MS = 24 * HOUR_MS;
    static constexpr int64_t REGULAR_CRATE_PERIOD_MS = 12 * HOUR_MS;
    static constexpr int64_t SPECIAL_CRATE_PERIOD_MS = 48 * HOUR_MS;
    static constexpr int64_t STARTER_BUNDLE_MS = 72 * HOUR_MS;
    static constexpr int64_t VETERAN_BUNDLE_AFTER_MS = 7 * DAY_MS;  // counted from the profile's creation
    static constexpr int64_t VALUE_BUNDLE_AFTER_MS = 14 * DAY_MS;
    static constexpr int64_t LATER_BUNDLE_MS = 72 * HOUR_MS;
    static constexpr double FEET_PER_MILE = 5280.0;

    // Loads the profile of the call; a profile that has never been started has no sections.
    Player(ScriptCall& zCall, const Catalogues& zCatalogues);

    bool IsStarted() const { return m_state.sections.currency.has_value(); }
    // The starting profile with fresh times, a new log code and the day's tasks.
    void Start(int zOffsetHours);
    // Before every script: finished timers are settled and a new local day resets the tasks and the log-in reward.
    void Settle();
    void Save();

    PlayerState& State() { return m_state; }
    game::RefreshAllCallbackData& Sections() { return m_state.sections; }
    const Catalogues& Catalogue() const { return m_catalogues; }
    ScriptCall& Call() { return m_call; }
    int64_t Now() const { return m_call.now; }

    int Balance(CurrencyMember zCurrency) const;
    // Refuses when the balance is short.
    void Spend(CurrencyMember zCurrency, int zAmount);
    void Award(CurrencyMember zCurrency, int zAmount);
    void Purchase(CurrencyMember zCurrency, int zAmount);

    game::VehicleCallbackData* FindCar(std::string_view zID);
    // Malformed for a name that is no car; refused for a car the player does not own.
    game::VehicleCallbackData& OwnedCar(std::string_view zID);
    static bool IsOwned(const game::VehicleCallbackData& zCar) { return zCar.Blueprints == game::OWNED_BLUEPRINTS; }
    static game::VehicleUpgradeState UpgradeState(const game::VehicleCallbackData& zCar);
    static void StoreUpgradeState(const game::VehicleUpgradeState& zState, game::VehicleCallbackData& oCar);

    // Grants one reward; false when it cannot be given now (a blueprint of an owned car, no customisation left).
    bool Grant(eRewards zReward, int zQuantity);
    void AddTaskProgress(eDailyTask zTask, float zAmount);
    // Equipped looks as the client sends them: only owned cars and owned variants take effect.
    template <class Custom>
    void ApplyEquipped(const std::vector<Custom>& zCustom) {
        for (const Custom& entry : zCustom)
            ApplyEquipped(entry.ID, {entry.Decal, entry.Rim, entry.Lighting, entry.Smoke});
    }
    void ApplyEquipped(const std::string& zCar, std::array<int, 4> zVariants);

    // The whole state as a full refresh, without boards.
    game::RefreshAllCallbackData Refresh() const;

private:
    void RollDay();
    void NewTasks();
    void AddShards(int zShards);
    int LocalDate() const;  // YYYYMMDD of the player's own day

    ScriptCall& m_call;
    const Catalogues& m_catalogues;
    PlayerState m_state;
};

// The blueprint array of a customisation kind.
game::IntArray& CustomBlueprints(game::VehicleCallbackData& zCar, game::GameDataTypes::eCustomisation zKind);

}  // namespace cloud
