/*
 * Mirrors the player's cars from server records and answers what can be bought, hurried or
 * unlocked. A garage call finds the car by the name the server sent and passes the record on to
 * it; the car copies the values and settles timers that have already run out. The upgrade
 * arithmetic lives in m_state, to which this code supplies the current table, the server time and
 * the user's balances. Changes go through the interface returned by Edit(), because the overrides
 * themselves are private. The game data must be loaded before a car is built, since its id comes
 * from the vehicle catalogue.
 */
#include "game/data/vehicle_data.h"

#include "game/data/game_data.h"
#include "game/data/user_data.h"
#include "game/framework/core/console_out.h"
#include "game/framework/core/utils.h"

namespace Tessarine::Game {

namespace {

int64_t Now() { return Utils::GetEstimatedServerTimeTicksNow(); }

}  // namespace

VehicleData::VehicleData(const VehicleCallbackData& zData) : Name(zData.ID) {
    // An exact-case match against the catalogue; a name it lacks leaves the id at none, while Name
    // still holds the server's text.
    VehicleID = GameData::Instance().Vehicles.GetVehicleIDForName(zData.ID);
    m_state.VehicleID = VehicleID;
    VehicleData::Update(zData);
}

void VehicleData::Update(const VehicleCallbackData& zData) {
    // Both lists are positional and must keep the same order, nitrous, engine, weight, tires,
    // star, or a count would be paired with another upgrade's timer.
    m_state.NumUpgrades = {zData.NitrousUpgrades, zData.EngineUpgrades, zData.WeightUpgrades, zData.TiresUpgrades,
                           zData.StarUpgrades};
    m_state.UpgradeFinishTimes = {zData.NitrousUpgradeFinish, zData.EngineUpgradeFinish, zData.WeightUpgradeFinish,
                                  zData.TiresUpgradeFinish, zData.StarUpgradeFinish};
    DecalBlueprints = zData.DecalBlueprints;
    RimBlueprints = zData.RimBlueprints;
    LightingBlueprints = zData.LightingBlueprints;
    SmokeBlueprints = zData.SmokeBlueprints;
    Decal = zData.Decal;
    Rim = zData.Rim;
    Lighting = zData.Lighting;
    Smoke = zData.Smoke;
    Blueprints = zData.Blueprints;
    // OWNED_BLUEPRINTS is a marker, not a quantity. It is turned into the flag first and then
    // cleared, so that Blueprints can be read as a plain count; swapping the two lines would lose
    // the ownership.
    IsUnlocked = Blueprints == OWNED_BLUEPRINTS;
    if (IsUnlocked) Blueprints = 0;
    // Must come after the counts and finish times are copied: a timer that ended before the record
    // arrived is completed at once.
    CheckForFinishedUpgrades();
}

// Replaces the four fitted variants with the locally stored choice. The next Update puts the
// server's values back, so the order of the two calls decides which one shows.
void VehicleData::UpdateCustomisationData() {
    const UserLocalData& local = MetaData::Instance().User().Local();
    Decal = local.GetCustomization(VehicleID, eCustomisation::Decal);
    Rim = local.GetCustomization(VehicleID, eCustomisation::Rim);
    Lighting = local.GetCustomization(VehicleID, eCustomisation::Lighting);
    Smoke = local.GetCustomization(VehicleID, eCustomisation::Smoke);
}

// The shared pointer keeps the table alive for the length of a calculation even if the catalogue
// is replaced meanwhile.
std::shared_ptr<const UpgradeGameData> VehicleData::Table() const {
    return GameData::Instance().Upgrades.GetUpgradeGameData(VehicleID);
}

bool VehicleData::IsBeingUpgraded(eCarUpgrade zType) const { return m_state.IsBeingUpgraded(zType, Now()); }

platform::TimeSpan VehicleData::GetUpgradeTimeRemaining(eCarUpgrade zType) const {
    return platform::FromMilliseconds(m_state.GetUpgradeTimeRemainingMilliseconds(zType, Now()));
}

platform::DateTime VehicleData::GetUpgradeEndDate(eCarUpgrade zType) const {
    // Adds the time left to the local clock instead of converting the server's end time, so a
    // wrongly set device still counts down correctly: 90 seconds left at 14:00:00 local gives
    // 14:01:30.
    return platform::Clock::LocalNow() + GetUpgradeTimeRemaining(zType);
}

bool VehicleData::CheckForFinishedUpgrades() { return m_state.CheckForFinishedUpgrades(Now()); }

bool VehicleData::CanBuyUpgrade(eCarUpgrade zType, bool zIgnoreCash) const {
    const auto table = Table();
    if (!table) return false;
    const UserData& user = MetaData::Instance().User();
    // An empty optional tells the rule that there is no cash balance to compare, which differs
    // from a balance of 0.
    const std::optional<int> cash = zIgnoreCash ? std::nullopt : std::optional(user.Cash.Balance);
    return m_state.CanBuyUpgrade(*table, zType, Now(), user.GetNumOwnedUpgradeParts(zType), cash);
}

bool VehicleData::CanAccelerateUpgrade(eCarUpgrade zType) const {
    if (!IsBeingUpgraded(zType)) return false;
    // The cast drops any fraction, so 90.7 seconds left is priced as 90. A balance equal to the
    // cost is enough.
    const int seconds = static_cast<int>(platform::ToSeconds(GetUpgradeTimeRemaining(zType)));
    return MetaData::Instance().User().Gold.Balance >= GameData::Instance().BuyPrices.GetAccelerateGoldCost(seconds);
}

int VehicleData::GetEffectiveUpgrades(eCarUpgrade zType) const { return GetEffectiveUpgrades(zType, GetStarLevel()); }

int VehicleData::GetEffectiveUpgrades(eCarUpgrade zType, int zStarRating) const {
    const auto table = Table();
    // Without a table this falls back to the raw completed count, whereas the other table-based
    // figures fall back to zero.
    return table ? m_state.GetEffectiveUpgrades(*table, zType, zStarRating) : GetNumCompletedUpgrades(zType);
}

int VehicleData::GetMaximumEffectiveUpgrades(eCarUpgrade zType) const {
    const auto table = Table();
    return table ? VehicleUpgradeState::GetMaximumEffectiveUpgrades(*table, zType) : 0;
}

float VehicleData::GetEffectiveUpgrades01(eCarUpgrade zType) const {
    const auto table = Table();
    return table ? m_state.GetEffectiveUpgrades01(*table, zType) : 0.0f;
}

int VehicleData::GetNumCompletedUpgrades() const {
    const auto table = Table();
    return table ? m_state.GetNumCompletedUpgrades(*table) : 0;
}

bool VehicleData::CanUnlockByBlueprints() const {
    // An owned car has its count reset to 0, so ownership has to be ruled out before the count is
    // compared.
    if (IsUnlocked) return false;
    const BlueprintGameData* unlock = GameData::Instance().Blueprints.GetBlueprintGameData(VehicleID);
    return unlock && Blueprints >= unlock->GetRequiredBlueprintsToUnlock();
}

int VehicleData::GetNumCustomBlueprints(eCustomisation zKind, int zVariant) const {
    // Variant 0 counts as owned for every kind, and is answered before the kind is even looked at.
    if (zVariant == 0) return OWNED_BLUEPRINTS;
    const IntArray* counts = nullptr;
    switch (zKind) {
        case eCustomisation::Decal: counts = &DecalBlueprints; break;
        case eCustomisation::Rim: counts = &RimBlueprints; break;
        case eCustomisation::Lighting: counts = &LightingBlueprints; break;
        case eCustomisation::Smoke: counts = &SmokeBlueprints; break;
        default: ConsoleOut::LogError("Unknown customisation {}", zKind); return 0;
    }
    // Variants outside the server's list read as 0 blueprints: with four entries, variant 3 reads
    // the last one, while 4 and -1 give 0.
    return zVariant > 0 && zVariant < static_cast<int>(counts->size()) ? (*counts)[zVariant] : 0;
}

int VehicleData::GetNumberCustomisationUnlocked(eCustomisation zKind) const {
    const CustomisationGameData& costs = GameData::Instance().Customisations;
    int count = 0;
    for (int variant = 0; variant < costs.GetNumVariants(zKind); ++variant) {
        const int blueprints = GetNumCustomBlueprints(zKind, variant);
        // Owned variants carry the marker and are left out. With an owned variant 0 and two others
        // holding 12 and 5 where 10 are needed, the result is 1.
        if (blueprints != OWNED_BLUEPRINTS && blueprints >= costs.GetBlueprintsRequired(zKind, variant)) ++count;
    }
    return count;
}

bool VehicleData::CanUnlockCustomisationByBlueprints() const {
    for (eCustomisation kind : platform::EnumRange(eCustomisation::Decal, eCustomisation::Smoke)) {
        if (GetNumberCustomisationUnlocked(kind) > 0) return true;
    }
    return false;
}

// Garage

VehicleData* GarageData::GetVehicle(int zIndex) const {
    // The garage keeps ownership. The pointer survives adding and updating cars, since each car
    // has its own allocation, but not the removal of that car.
    return zIndex >= 0 && zIndex < NumberOfVehicles() ? m_vehicles[zIndex].get() : nullptr;
}

VehicleData* GarageData::GetVehicle(VehicleTypes::eVehicle zVehicleID) const {
    for (const auto& vehicle : m_vehicles) {
        if (vehicle->VehicleID == zVehicleID) return vehicle.get();
    }
    return nullptr;
}

VehicleData* GarageData::GetVehicle(std::string_view zName) const {
    for (const auto& vehicle : m_vehicles) {
        if (vehicle->Name == zName) return vehicle.get();
    }
    return nullptr;
}

int GarageData::GetNumberOfUnlockedVehicles() const {
    return static_cast<int>(
        std::count_if(m_vehicles.begin(), m_vehicles.end(), [](const auto& zVehicle) { return zVehicle->IsUnlocked; }));
}

bool GarageData::HasGotVehicleWithAtLeastThisManyStars(int zRequirement) const {
    // Every car shows at least its star level plus one, but an empty garage reports 0, which would
    // satisfy a requirement of 0; hence the extra test.
    return GetMostVehicleDisplayStars() >= zRequirement && !m_vehicles.empty();
}

int GarageData::GetMostVehicleDisplayStars() const {
    int most = 0;
    for (const auto& vehicle : m_vehicles) most = std::max(most, vehicle->GetNumDisplayStars());
    return most;
}

int GarageData::GetTotalUpgrades() const {
    int total = 0;
    for (const auto& vehicle : m_vehicles) total += vehicle->GetNumCompletedUpgrades();
    return total;
}

void GarageData::AddVehicle(const VehicleCallbackData& zData) {
    // Names stay unique in the garage, which lets the update and removal below stop at the first
    // match.
    if (GetVehicle(std::string_view(zData.ID))) {
        ConsoleOut::LogError("Failed to add vehicle to garage, it already exists!");
        return;
    }
    if (ParseExactCarID(zData.ID) == VehicleTypes::eVehicle::none) {
        ConsoleOut::LogError("Skipping a car that the game does not know: {}", zData.ID);
        return;
    }
    m_vehicles.push_back(std::make_unique<VehicleData>(zData));
}

void GarageData::RemoveVehicle(const VehicleCallbackData& zData) {
    const auto found = std::find_if(m_vehicles.begin(), m_vehicles.end(),
                                    [&](const auto& zVehicle) { return zVehicle->Name == zData.ID; });
    if (found == m_vehicles.end()) {
        ConsoleOut::LogError("Failed to remove vehicle from garage, it is not in in already!");
        return;
    }
    // Destroys the car and moves later ones down: after removing index 1, the car at index 2
    // answers to 1.
    m_vehicles.erase(found);
}

void GarageData::UpdateVehicle(const VehicleCallbackData& zData) {
    VehicleData* vehicle = GetVehicle(std::string_view(zData.ID));
    if (!vehicle) {
        ConsoleOut::LogError("Couldn't find vehicle to update in garage, it doesn't exists.");
        return;
    }
    // Updates the existing object in place, so pointers to the car held elsewhere see the new
    // values.
    vehicle->Edit().Update(zData);
}

void GarageData::UpdateCustomisationData() {
    for (const auto& vehicle : m_vehicles) vehicle->Edit().UpdateCustomisationData();
}

}  // namespace Tessarine::Game
