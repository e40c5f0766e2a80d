// The upgrade, timer and rating rules of one car, as plain functions of its counts and its upgrade table.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "game/data/records/catalogue_rules.h"

namespace Tessarine::Game {

// What the rules need of a car; indexed by UpgradeGameData::eCarUpgrade, Star holding the star level.
struct VehicleUpgradeState {
    using eCarUpgrade = UpgradeGameData::eCarUpgrade;
    static constexpr int NUM_TYPES = 5;
    static constexpr std::array<eCarUpgrade, 4> PROPERTIES = {eCarUpgrade::Nitrous, eCarUpgrade::Engine,
                                                              eCarUpgrade::Weight, eCarUpgrade::Tires};

    VehicleTypes::eVehicle VehicleID = VehicleTypes::eVehicle::none;
    std::array<int, NUM_TYPES> NumUpgrades{};             // at the current star level; Star is the star level
    std::array<int64_t, NUM_TYPES> UpgradeFinishTimes{};  // server milliseconds, 0 when nothing runs

    int GetStarLevel() const { return NumUpgrades[static_cast<int>(eCarUpgrade::Star)]; }
    int GetNumCompletedUpgrades(eCarUpgrade zType) const;
    int GetNumUpgradesForCurrentStarLevel() const;
    int64_t FinishTime(eCarUpgrade zType) const;

    // zNow is the estimated server time in milliseconds.
    bool IsBeingUpgraded(eCarUpgrade zType, int64_t zNow) const;
    int64_t GetUpgradeTimeRemainingMilliseconds(eCarUpgrade zType, int64_t zNow) const;
    // Completes every timer whose end has come; a finished star starts the new level with no property upgrades.
    bool CheckForFinishedUpgrades(int64_t zNow);

    // zCash empty ignores the price in cash, as the notification pins ask.
    bool CanBuyUpgrade(const UpgradeGameData& zTable, eCarUpgrade zType, int64_t zNow, int zPartsOwned,
                       std::optional<int> zCash) const;

    // Upgrades done at lower star levels keep counting toward a property's strength.
    int GetEffectiveUpgrades(const UpgradeGameData& zTable, eCarUpgrade zType, int zStarRating) const;
    int GetEffectiveUpgrades(const UpgradeGameData& zTable, eCarUpgrade zType) const {
        return GetEffectiveUpgrades(zTable, zType, GetStarLevel());
    }
    static int GetMaximumEffectiveUpgrades(const UpgradeGameData& zTable, eCarUpgrade zType);
    // Over the four properties.
    int GetNumCompletedUpgrades(const UpgradeGameData& zTable) const;
    // The 0-to-1 rating of a property that the driving engine and the upgrade screen use.
    float GetEffectiveUpgrades01(const UpgradeGameData& zTable, eCarUpgrade zType) const;
};

}  // namespace Tessarine::Game
