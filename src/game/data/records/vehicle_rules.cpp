/*
 * Works out a car's upgrade progress, whether another upgrade can be bought, and a 0 to 1 rating
 * for a property. The rules read NumUpgrades and UpgradeFinishTimes, both indexed by upgrade type,
 * and take limits and costs from the table passed in. The caller supplies the time.
 * CheckForFinishedUpgrades turns an elapsed finish time into a completed upgrade, so run it before
 * relying on the counts or on CanBuyUpgrade.
 */
#include "game/data/records/vehicle_rules.h"

#include <algorithm>
#include <cmath>

namespace Tessarine::Game {

namespace {

constexpr float RATING_UPGRADE_SHARE = 0.6f;  // of a property's rating, from its upgrades and star level
constexpr float RATING_CAR_SHARE = 0.4f;      // from the car's rank among the eight
constexpr int STAR_LEVELS = 5;

int Index(UpgradeGameData::eCarUpgrade zType) { return static_cast<int>(zType); }
// Guards the array lookups: a type outside the range reads as 0 upgrades and no finish time.
bool IsType(UpgradeGameData::eCarUpgrade zType) {
    return Index(zType) >= 0 && Index(zType) < VehicleUpgradeState::NUM_TYPES;
}
float Clamp01(float zValue) { return std::clamp(zValue, 0.0f, 1.0f); }

}  // namespace

int VehicleUpgradeState::GetNumCompletedUpgrades(eCarUpgrade zType) const {
    return IsType(zType) ? NumUpgrades[Index(zType)] : 0;
}

int VehicleUpgradeState::GetNumUpgradesForCurrentStarLevel() const {
    int sum = 0;
    for (eCarUpgrade type : PROPERTIES) sum += NumUpgrades[Index(type)];
    return sum;
}

int64_t VehicleUpgradeState::FinishTime(eCarUpgrade zType) const {
    return IsType(zType) ? UpgradeFinishTimes[Index(zType)] : 0;
}

// A finish time equal to zNow already counts as done, matching CheckForFinishedUpgrades.
bool VehicleUpgradeState::IsBeingUpgraded(eCarUpgrade zType, int64_t zNow) const {
    const int64_t finish = FinishTime(zType);
    return finish != 0 && zNow < finish;
}

int64_t VehicleUpgradeState::GetUpgradeTimeRemainingMilliseconds(eCarUpgrade zType, int64_t zNow) const {
    return IsBeingUpgraded(zType, zNow) ? FinishTime(zType) - zNow : 0;
}

bool VehicleUpgradeState::CheckForFinishedUpgrades(int64_t zNow) {
    bool finished = false;
    for (int type = 0; type < NUM_TYPES; ++type) {
        if (UpgradeFinishTimes[type] == 0 || zNow < UpgradeFinishTimes[type]) continue;
        ++NumUpgrades[type];
        UpgradeFinishTimes[type] = 0;
        finished = true;
        // A new star level restarts the property counts and drops their running upgrades. A
        // property that finished in this same pass is zeroed too, whichever index comes first.
        if (type == Index(eCarUpgrade::Star)) {
            for (eCarUpgrade property : PROPERTIES) {
                NumUpgrades[Index(property)] = 0;
                UpgradeFinishTimes[Index(property)] = 0;
            }
        }
    }
    return finished;
}

// An empty zCash skips the cash check; parts are checked either way.
bool VehicleUpgradeState::CanBuyUpgrade(const UpgradeGameData& zTable, eCarUpgrade zType, int64_t zNow, int zPartsOwned,
                                        std::optional<int> zCash) const {
    if (!IsType(zType)) return false;
    const int star = GetStarLevel();
    if (IsBeingUpgraded(zType, zNow)) return false;
    if (GetNumCompletedUpgrades(zType) >= zTable.GetMaxUpgradesAvailable(zType, star)) return false;
    if (zType == eCarUpgrade::Star) {
        if (GetNumUpgradesForCurrentStarLevel() < zTable.GetRequiredUpgradesToIncreaseStarLevel(star)) return false;
    } else if (IsBeingUpgraded(eCarUpgrade::Star, zNow)) {
        // The finishing star would zero the property counts, so an upgrade bought meanwhile would
        // be lost.
        return false;
    }
    if (zPartsOwned < zTable.GetUpgradePartsCost(zType, star)) return false;
    return !zCash || *zCash >= zTable.GetUpgradeCashCost(zType, star);
}

// Adds the full allowance of each earlier star level to the current count: a rating of 3 adds
// levels 1 and 2, a rating of 1 adds none.
int VehicleUpgradeState::GetEffectiveUpgrades(const UpgradeGameData& zTable, eCarUpgrade zType, int zStarRating) const {
    int effective = GetNumCompletedUpgrades(zType);
    for (int level = 1; level <= zStarRating - 1; ++level) effective += zTable.GetMaxUpgradesAvailable(zType, level);
    return effective;
}

int VehicleUpgradeState::GetMaximumEffectiveUpgrades(const UpgradeGameData& zTable, eCarUpgrade zType) {
    int maximum = 0;
    for (int level = 1; level < STAR_LEVELS; ++level) maximum += zTable.GetMaxUpgradesAvailable(zType, level);
    return maximum;
}

int VehicleUpgradeState::GetNumCompletedUpgrades(const UpgradeGameData& zTable) const {
    int sum = 0;
    for (eCarUpgrade type : PROPERTIES) sum += GetEffectiveUpgrades(zTable, type, GetStarLevel());
    return sum;
}

// Star level counts as extra upgrades, hence the additional 4 in the divisor. With a at 0.5 and b
// at 0, the rating is the square root of 0.3, about 0.55.
float VehicleUpgradeState::GetEffectiveUpgrades01(const UpgradeGameData& zTable, eCarUpgrade zType) const {
    const float star = static_cast<float>(GetStarLevel());
    const float upgrades = static_cast<float>(GetEffectiveUpgrades(zTable, zType));
    const float most = static_cast<float>(GetMaximumEffectiveUpgrades(zTable, zType) + STAR_LEVELS - 1);
    const float a = most > 0.0f ? Clamp01((upgrades + star) / most) : 0.0f;
    // Maps ID 1 to 0 and ID 8 to 1; the clamp lifts ID 0 to 0.
    const float b = Clamp01(static_cast<float>(static_cast<int>(VehicleID) - 1) / 7.0f);
    return Clamp01(std::sqrt(RATING_UPGRADE_SHARE * a + RATING_CAR_SHARE * b));
}

}  // namespace Tessarine::Game
