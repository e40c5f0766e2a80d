/*
 * Keeps the computed reminder list in run-scoped state and rebuilds it from the installed source.
 * RecreateAll and the timer check both end in CreateAll, which changes nothing without an
 * authenticated backend session. The source pointer lives outside that state, so a new run finds
 * it still set.
 */
#include "game/services/notifications.h"

#include "platform/core/run_scope.h"
#include "platform/sdk/backend_client.h"

namespace Tessarine {
namespace {

using platform::DateTime;

struct ScheduleState {
    // Starts a day ahead, so the timer stays quiet until 24 hours and 5 minutes after first use
    // unless CreateAll gets through earlier.
    DateTime lastCreation = platform::Clock::LocalNow() + NotificationHandler::FIRST_USE_GRACE;
    std::vector<NotificationHandler::Reminder> reminders;
    int recreations = 0;
    bool authenticated = false;
};
ScheduleState& Reminders() { return platform::RunScoped<ScheduleState>(); }
// Set once for the process, as the player data is wired.
NotificationHandler::ScheduleSource s_scheduleSource = nullptr;

}  // namespace

void NotificationHandler::RecreateAll() { CreateAll(); }

void NotificationHandler::CreateAll() {
    ScheduleState& state = Reminders();
    // Returning here leaves lastCreation alone, so a timer that is overdue tries again at its next
    // check.
    if (!platform::BackendClient::Instance().IsAuthenticated()) return;
    const DateTime now = platform::Clock::LocalNow();
    // Nothing is handed to the system on this platform; the schedule is kept for whoever shows it.
    state.reminders = s_scheduleSource ? s_scheduleSource(now) : std::vector<NotificationHandler::Reminder>();
    ++state.recreations;
    state.lastCreation = now;
}

void NotificationHandler::CheckTimer() {
    if (platform::Clock::LocalNow() > Reminders().lastCreation + RECREATE_INTERVAL) RecreateAll();
}

void NotificationHandler::SetScheduleSource(ScheduleSource zSource) { s_scheduleSource = zSource; }

DateTime NotificationHandler::LastCreationTime() { return Reminders().lastCreation; }
const std::vector<NotificationHandler::Reminder>& NotificationHandler::Schedule() { return Reminders().reminders; }
int NotificationHandler::Recreations() { return Reminders().recreations; }

bool NotificationManager::Authenticated() { return Reminders().authenticated; }
void NotificationManager::SetAuthenticated(bool zAuthenticated) { Reminders().authenticated = zAuthenticated; }

}  // namespace Tessarine
