/*
 * Builds the list of local reminders from the player's data as it stands at zNow. Every entry
 * pairs a notification key with an absolute time, and the order is fixed by the code, not by time.
 * Nothing is scheduled here; the caller gets the list and decides what to do with it.
 */
#include "game/data/reminder_schedule.h"

#include "game/data/user_data.h"

namespace Tessarine::Game {
namespace {

using namespace std::chrono_literals;
using platform::DateTime;
using platform::TimeSpan;

constexpr TimeSpan STARTER_LAST_DAY = 24h;  // before the starter bundle ends
constexpr TimeSpan RETENTION_AFTER[] = {48h, 96h, 192h};
constexpr TimeSpan NEW_BUNDLE_AFTER_CREATION = 14 * 24h;
constexpr TimeSpan MORNING = 9h;     // local time of the morning reminder
constexpr TimeSpan EVENING = 19h;    // local time of the evening reminder
constexpr TimeSpan LATE_NIGHT = 3h;  // before this hour, the reminders are for the same day

}  // namespace

std::vector<NotificationHandler::Reminder> ComputeReminderSchedule(DateTime zNow) {
    UserData& user = MetaData::Instance().User();
    std::vector<NotificationHandler::Reminder> reminders;
    reminders.push_back(
        {"NOTIFICATION_FREE_MYSTERY_BOX", user.Inventory().GetNextFreeCrateDate(CratesGameData::eCrate::special)});
    if (user.Profile().IsBundleAvailable("BSTARTER")) {
        // With 30 hours left the reminder lands 6 hours from now; with 20 hours left the result is
        // negative and none is added.
        const TimeSpan left = user.Profile().GetBundleTimeRemaining("BSTARTER") - STARTER_LAST_DAY;
        if (left > TimeSpan::zero()) reminders.push_back({"NOTIFICATION_STARTER_BUNDLE_LAST_DAY", zNow + left});
    }
    const GarageData& garage = user.Garage();
    const int unlocked = garage.GetNumberOfUnlockedVehicles();
    for (int i = 0; i < unlocked && i < garage.NumberOfVehicles(); ++i) {
        const VehicleData* car = garage.GetVehicle(i);
        if (!car) continue;
        const TimeSpan left = car->GetUpgradeTimeRemaining(UpgradeGameData::eCarUpgrade::Star);
        if (left > TimeSpan::zero()) {
            reminders.push_back({"NOTIFICATION_FINISHED_STAR_LEVEL_UPGRADE", zNow + left});
            // One star reminder at most: the first running timer in garage order, even if a later
            // car finishes sooner.
            break;
        }
    }
    if (user.GetNextDailyLoyaltyRewardNumber() > 0) {
        const DateTime midnight = std::chrono::floor<std::chrono::days>(zNow);
        // At 02:00 both reminders fall on the same day, at 09:00 and 19:00; at 10:00 they move to
        // the next day.
        const DateTime day = zNow - midnight < LATE_NIGHT ? midnight : midnight + 24h;
        reminders.push_back({"NOTIFICATION_MORNING_LOYALTY", day + MORNING});
        reminders.push_back({"NOTIFICATION_EVENING_LOYALTY", day + EVENING});
    }
    for (const TimeSpan after : RETENTION_AFTER) reminders.push_back({"NOTIFICATION_RETENTION", zNow + after});
    reminders.push_back({"NOTIFICATION_NEW_BUNDLE", user.GetCreatedTime() + NEW_BUNDLE_AFTER_CREATION});
    return reminders;
}

}  // namespace Tessarine::Game
