// The player's cars: one record per car mirrored from the server, with the garage's questions about upgrades,
// timers, stars, ratings and blueprints.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/data/records/refresh_records.h"
#include "game/data/records/vehicle_rules.h"
#include "platform/core/clock.h"

namespace Tessarine::Game {

class IVehicleData {
public:
    virtual void Update(const VehicleCallbackData& zData) = 0;
    virtual void UpdateCustomisationData() = 0;

protected:
    ~IVehicleData() = default;
};

class VehicleData final : public IVehicleData {
public:
    using eCarUpgrade = UpgradeGameData::eCarUpgrade;
    using eCustomisation = GameDataTypes::eCustomisation;
    static constexpr int MAX_NUM_STARS = 5;  // display stars

    explicit VehicleData(const VehicleCallbackData& zData);
    IVehicleData& Edit() { return *this; }

    VehicleTypes::eVehicle VehicleID = VehicleTypes::eVehicle::none;
    std::string Name;  // as the server sent it
    bool IsUnlocked = false;
    int Blueprints = 0;  // toward unlocking; 0 once unlocked
    IntArray DecalBlueprints;
    IntArray RimBlueprints;
    IntArray LightingBlueprints;
    IntArray SmokeBlueprints;
    int Decal = 0;
    int Rim = 0;
    int Lighting = 0;
    int Smoke = 0;

    // The counts and timers behind the rules, indexed by upgrade type.
    const VehicleUpgradeState& Upgrades() const { return m_state; }

    int GetStarLevel() const { return m_state.GetStarLevel(); }
    int GetNumDisplayStars() const { return GetStarLevel() + 1; }
    int GetNumCompletedUpgrades(eCarUpgrade zType) const { return m_state.GetNumCompletedUpgrades(zType); }
    int GetNumUpgradesForCurrentStarLevel() const { return m_state.GetNumUpgradesForCurrentStarLevel(); }

    // Timers run on the estimated server clock.
    bool IsBeingUpgraded(eCarUpgrade zType) const;
    platform::TimeSpan GetUpgradeTimeRemaining(eCarUpgrade zType) const;
    platform::DateTime GetUpgradeEndDate(eCarUpgrade zType) const;  // on the device's local clock
    // Completes every timer whose end has come, without a request; true when one did.
    bool CheckForFinishedUpgrades();
    bool CanBuyUpgrade(eCarUpgrade zType, bool zIgnoreCash) const;
    bool CanAccelerateUpgrade(eCarUpgrade zType) const;

    int GetEffectiveUpgrades(eCarUpgrade zType) const;
    int GetEffectiveUpgrades(eCarUpgrade zType, int zStarRating) const;
    int GetMaximumEffectiveUpgrades(eCarUpgrade zType) const;
    // 0 to 1, for the driving engine and the upgrade screen.
    float GetEffectiveUpgrades01(eCarUpgrade zType) const;
    int GetNumCompletedUpgrades() const;

    int GetBlueprints() const { return Blueprints; }
    bool CanUnlockByBlueprints() const;
    int GetNumCustomBlueprints(eCustomisation zKind, int zVariant) const;
    // Variants not owned whose blueprints now suffice.
    int GetNumberCustomisationUnlocked(eCustomisation zKind) const;
    bool CanUnlockCustomisationByBlueprints() const;

private:
    void Update(const VehicleCallbackData& zData) override;
    void UpdateCustomisationData() override;
    // The current catalogue's table, looked up afresh so that a server replacement reaches the garage.
    std::shared_ptr<const UpgradeGameData> Table() const;

    VehicleUpgradeState m_state;
};

class IGarageData {
public:
    virtual void AddVehicle(const VehicleCallbackData& zData) = 0;
    virtual void RemoveVehicle(const VehicleCallbackData& zData) = 0;
    virtual void UpdateVehicle(const VehicleCallbackData& zData) = 0;
    virtual void UpdateCustomisationData() = 0;

protected:
    ~IGarageData() = default;
};

class GarageData final : public IGarageData {
public:
    IGarageData& Edit() { return *this; }

    int NumberOfVehicles() const { return static_cast<int>(m_vehicles.size()); }
    VehicleData* GetVehicle(int zIndex) const;
    VehicleData* GetVehicle(VehicleTypes::eVehicle zVehicleID) const;
    VehicleData* GetVehicle(std::string_view zName) const;
    int GetNumberOfUnlockedVehicles() const;
    bool HasGotVehicleWithAtLeastThisManyStars(int zRequirement) const;
    int GetMostVehicleDisplayStars() const;
    int GetTotalUpgrades() const;

private:
    void AddVehicle(const VehicleCallbackData& zData) override;
    void RemoveVehicle(const VehicleCallbackData& zData) override;
    void UpdateVehicle(const VehicleCallbackData& zData) override;
    void UpdateCustomisationData() override;

    std::vector<std::unique_ptr<VehicleData>> m_vehicles;  // in the order the cars first arrived
};

}  // namespace Tessarine::Game
