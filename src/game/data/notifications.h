// The pins that mark buttons when something new can be done behind them: a count per kind of news, and a pin that
// comes on when its count grows and goes off only when a screen shows the news.
#pragma once

#include <array>

#include "game/data/records/game_types.h"

namespace Tessarine::Game {

class Notifications {
public:
    NAMED_ENUM(eType, DailyTask = 0, Achievement, SupplyCrate, CarToUnlock, CosmeticToUnlock, ChallengeStage,
               LevelUpCar, UpgradeCar, Number);
    using eCustomisation = GameDataTypes::eCustomisation;

    struct VehicleNotifications {
        int RimActivationNumber = 0;
        bool RimNotificationEnabled = false;
        int DecalsActivationNumber = 0;
        bool DecalsNotificationEnabled = false;
        int LightingActivationNumber = 0;
        bool LightingNotificationEnabled = false;
        int SmokeActivationNumber = 0;
        bool SmokeNotificationEnabled = false;
    };

    Notifications() { ClearAll(); }

    void ClearAll();
    // Recounts every kind from the player data; nothing before the first create-or-load reply.
    void CheckForNewContent();

    bool IsNotificationActive(eType zType) const;
    void ClearNotification(eType zType);
    // Only the four customisation kinds have pins.
    bool IsNotificationActive(VehicleTypes::eVehicle zVehicle, eCustomisation zCustomisation) const;
    void ClearNotification(VehicleTypes::eVehicle zVehicle, eCustomisation zCustomisation);

    // A count that grows switches its pin on; one that falls or stays never changes it.
    void UpdateCount(eType zType, int zNewCount);
    int GetActivationNumber(eType zType) const;
    void SetActivationNumber(eType zType, int zNum);
    void Activate(eType zType);
    void UpdateVehicle(VehicleTypes::eVehicle zVehicle);

private:
    static constexpr int NUM_TYPES = 8;
    static constexpr int NUM_VEHICLE_SLOTS = 9;  // indexed by car id; slot 0 stays empty

    static bool IsType(eType zType) { return static_cast<int>(zType) >= 0 && static_cast<int>(zType) < NUM_TYPES; }
    VehicleNotifications* Slot(VehicleTypes::eVehicle zVehicle);
    const VehicleNotifications* Slot(VehicleTypes::eVehicle zVehicle) const;
    void ClearAllVehicle();

    std::array<int, NUM_TYPES> mActivationNumber{};
    std::array<bool, NUM_TYPES> mIsEnabled{};
    std::array<VehicleNotifications, NUM_VEHICLE_SLOTS> mVehicleNotifications{};
};

}  // namespace Tessarine::Game
