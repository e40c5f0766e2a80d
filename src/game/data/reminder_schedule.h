// The local reminders that the player's data calls for: free crate, the starter bundle's last day, a star upgrade
// done, the daily reward, coming back, and a new bundle.
#pragma once

#include <vector>

#include "game/services/notifications.h"

namespace Tessarine::Game {

std::vector<NotificationHandler::Reminder> ComputeReminderSchedule(platform::DateTime zNow);

}  // namespace Tessarine::Game
