// The schedule of local reminders: recomputed at log-in, after purchases and claims that move the next interesting
// moment, and every five minutes on the home screen. This platform hands no notification to the system.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/clock.h"

namespace Tessarine {

class NotificationHandler {
public:
    struct Reminder {
        std::string_view TextKey;   // the string table's key
        platform::DateTime Moment;  // on the device's local clock
    };

    static constexpr platform::TimeSpan RECREATE_INTERVAL = std::chrono::minutes(5);
    static constexpr platform::TimeSpan FIRST_USE_GRACE = std::chrono::hours(24);

    // What the schedule holds at a moment on the local clock; the player data provides it. Unset, nothing.
    using ScheduleSource = std::vector<Reminder> (*)(platform::DateTime zNow);
    static void SetScheduleSource(ScheduleSource zSource);

    static void RecreateAll();
    // Each frame on the home screen.
    static void CheckTimer();
    static void ReportStartUpAnalytics() {}  // this platform schedules nothing and reports nothing
    static void AddNotification(std::string_view, int, platform::DateTime) {
    }                          // likewise: the schedule is only computed
    static void ClearAll() {}  // likewise

    // When the schedule was last made with an authenticated session; a day after first use until then.
    static platform::DateTime LastCreationTime();
    static const std::vector<Reminder>& Schedule();
    static int Recreations();

private:
    static void CreateAll();
};

// The component the app root keeps for the notification system; nothing reads its flag here.
class NotificationManager {
public:
    static void InitNotificationSystem() {}  // no system to start on this platform
    static bool Authenticated();
    static void SetAuthenticated(bool zAuthenticated);
};

}  // namespace Tessarine
