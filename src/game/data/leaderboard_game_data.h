// The leaderboard ids, and the display rows of the server's leaderboard replies with the player's own row first.
#pragma once

#include <vector>

#include "game/data/leaderboard_entries.h"
#include "game/data/records/catalogue_rules.h"
#include "game/data/records/refresh_records.h"

namespace Tessarine::Game {

class LeaderboardGameData : public LeaderboardIds {
public:
    using eLeaderboard = Tessarine::eLeaderboard;

    // The first row is always the player's: their own top-ten row, or a highlighted one (with dashes when the
    // server sent no row of theirs). A null reply gives no rows.
    static std::vector<LeaderboardEntryState> GetLeaderboardEntriesForData(const LeaderboardCallbackData* zData,
                                                                           bool zTimeFormat);
    // Ranked by position, whatever the scores.
    static std::vector<LeaderboardEntryState> GetSocialLeaderboardEntriesForData(
        const SocialLeaderboardCallbackData* zData, bool zTimeFormat);
};

}  // namespace Tessarine::Game
