/*
 * Compares fresh counts from the player data with the counts of the last check and switches a pin
 * on where one has grown. CheckForNewContent drives this, through UpdateCount for the general
 * kinds and through UpdateVehicle for the cars. Clearing a single pin leaves its count alone, so
 * the same news does not light it again at the next check. Ids outside the arrays are ignored, or
 * read as 0 or off.
 */
#include "game/data/notifications.h"

#include "game/data/user_data.h"

namespace Tessarine::Game {

void Notifications::ClearAll() {
    mActivationNumber.fill(0);
    mIsEnabled.fill(false);
    ClearAllVehicle();
}

void Notifications::ClearAllVehicle() { mVehicleNotifications.fill(VehicleNotifications{}); }

// After ClearAll the stored counts are 0, so the first check lights the pin of each kind that has
// something to do.
void Notifications::CheckForNewContent() {
    MetaData& meta = MetaData::Instance();
    if (!meta.Session().HasCreatedData()) return;
    const UserData& user = meta.User();
    UpdateCount(eType::DailyTask, user.GetNumDailyTaskCollectable());
    UpdateCount(eType::Achievement, user.GetNumAchievementCollectable());
    UpdateCount(eType::SupplyCrate, user.GetNumCrateCollectable());
    UpdateCount(eType::CarToUnlock, user.GetNumCarUnlockableByBlueprints());
    UpdateCount(eType::CosmeticToUnlock, user.GetNumCustomisationUnlockableByBlueprints());
    UpdateCount(eType::LevelUpCar, user.GetNumVehiclesCanLevelUp());
    UpdateCount(eType::UpgradeCar, user.GetNumVehiclesUpgradeableByParts());
    UpdateCount(eType::ChallengeStage, user.GetNumUnplayedChallengeStage());
    for (auto vehicle : platform::EnumRange(VehicleTypes::eVehicle::Car1, VehicleTypes::eVehicle::Car8)) {
        UpdateVehicle(vehicle);
    }
}

bool Notifications::IsNotificationActive(eType zType) const {
    return IsType(zType) && mIsEnabled[static_cast<int>(zType)];
}

void Notifications::ClearNotification(eType zType) {
    if (IsType(zType)) mIsEnabled[static_cast<int>(zType)] = false;
}

void Notifications::UpdateCount(eType zType, int zNewCount) {
    if (!IsType(zType)) return;
    // Compared before the new count is stored, or growth would never be seen. From a stored 2, a
    // count of 3 lights the pin; a drop to 1 is stored too, so a later 2 lights it again.
    if (GetActivationNumber(zType) < zNewCount) Activate(zType);
    SetActivationNumber(zType, zNewCount);
}

int Notifications::GetActivationNumber(eType zType) const {
    return IsType(zType) ? mActivationNumber[static_cast<int>(zType)] : 0;
}

// Changes the count without touching the pin, so a count set here is just the mark that the next
// UpdateCount has to exceed.
void Notifications::SetActivationNumber(eType zType, int zNum) {
    if (IsType(zType)) mActivationNumber[static_cast<int>(zType)] = zNum;
}

void Notifications::Activate(eType zType) {
    if (IsType(zType)) mIsEnabled[static_cast<int>(zType)] = true;
}

Notifications::VehicleNotifications* Notifications::Slot(VehicleTypes::eVehicle zVehicle) {
    // std::as_const picks the const overload, which holds the range check; a plain call would
    // recurse. Casting const away is valid because this object is not const here.
    return const_cast<VehicleNotifications*>(std::as_const(*this).Slot(zVehicle));
}

const Notifications::VehicleNotifications* Notifications::Slot(VehicleTypes::eVehicle zVehicle) const {
    const int index = static_cast<int>(zVehicle);
    // Car ids run from 1 to 8, and 0 is refused although the array has that slot.
    return index >= 1 && index < NUM_VEHICLE_SLOTS ? &mVehicleNotifications[index] : nullptr;
}

namespace {

// The count and pin of one kind in a car's slot, or nothing for a kind without pins.
template <class Slot>
auto PinOf(Slot& zSlot, GameDataTypes::eCustomisation zKind) {
    using Count = std::conditional_t<std::is_const_v<Slot>, const int, int>;
    using Flag = std::conditional_t<std::is_const_v<Slot>, const bool, bool>;
    using Pin = std::pair<Count*, Flag*>;
    // A const slot yields pointers to const and a mutable one pointers that can be written
    // through, so reading and updating share this one mapping.
    switch (zKind) {
        case GameDataTypes::eCustomisation::Rim: return Pin{&zSlot.RimActivationNumber, &zSlot.RimNotificationEnabled};
        case GameDataTypes::eCustomisation::Decal:
            return Pin{&zSlot.DecalsActivationNumber, &zSlot.DecalsNotificationEnabled};
        case GameDataTypes::eCustomisation::Lighting:
            return Pin{&zSlot.LightingActivationNumber, &zSlot.LightingNotificationEnabled};
        case GameDataTypes::eCustomisation::Smoke:
            return Pin{&zSlot.SmokeActivationNumber, &zSlot.SmokeNotificationEnabled};
        default: return Pin{nullptr, nullptr};
    }
}

}  // namespace

bool Notifications::IsNotificationActive(VehicleTypes::eVehicle zVehicle, eCustomisation zCustomisation) const {
    const VehicleNotifications* slot = Slot(zVehicle);
    if (!slot) return false;
    const auto pin = PinOf(*slot, zCustomisation);
    return pin.second && *pin.second;
}

void Notifications::ClearNotification(VehicleTypes::eVehicle zVehicle, eCustomisation zCustomisation) {
    VehicleNotifications* slot = Slot(zVehicle);
    if (!slot) return;
    if (const auto pin = PinOf(*slot, zCustomisation); pin.second) *pin.second = false;
}

void Notifications::UpdateVehicle(VehicleTypes::eVehicle zVehicle) {
    VehicleNotifications* slot = Slot(zVehicle);
    const VehicleData* vehicle = MetaData::Instance().User().Garage().GetVehicle(zVehicle);
    // A car the garage does not return keeps its old counts and pins.
    if (!slot || !vehicle) return;
    for (eCustomisation kind :
         {eCustomisation::Lighting, eCustomisation::Decal, eCustomisation::Rim, eCustomisation::Smoke}) {
        const int unlockable = vehicle->GetNumberCustomisationUnlocked(kind);
        // Used without a null check, since the four kinds listed all have a case in PinOf; a kind
        // added to the list needs one too.
        const auto [count, enabled] = PinOf(*slot, kind);
        if (*count < unlockable) *enabled = true;
        *count = unlockable;
    }
}

}  // namespace Tessarine::Game
