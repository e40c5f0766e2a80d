/*
 * Builds the rows of a board from a server reply, then numbers them from 0 once their order is
 * final. The global board puts the player first, whether or not they are in the top ten, while the
 * social board keeps the reply's order.
 */
#include "game/data/leaderboard_game_data.h"

#include "game/data/user_data.h"

namespace Tessarine::Game {

namespace {

void Number(std::vector<LeaderboardEntryState>& oRows) {
    for (size_t i = 0; i < oRows.size(); ++i) oRows[i].UdpateDisplayIndex(static_cast<int>(i));
}

}  // namespace

std::vector<LeaderboardEntryState> LeaderboardGameData::GetLeaderboardEntriesForData(
    const LeaderboardCallbackData* zData, bool zTimeFormat) {
    std::vector<LeaderboardEntryState> rows;
    if (!zData) return rows;
    bool playerInTopTen = false;
    for (const LeaderboardEntry& entry : zData->topTen) {
        LeaderboardEntryState row(false, entry.rank, entry.name, entry.score, zTimeFormat, "");
        // Matched by player id rather than by name. The row moves to the front but keeps its rank
        // text: a player ranked third gives the ranks 3, 1, 2, 4.
        if (zData->player && zData->player->playerId == entry.playerId) {
            playerInTopTen = true;
            rows.insert(rows.begin(), std::move(row));
        } else {
            rows.push_back(std::move(row));
        }
    }
    if (!playerInTopTen) {
        const std::string& localName = MetaData::Instance().User().PlayerName;
        // Without a player row in the reply the local name stands in, and the negative values
        // become dashes in the row.
        const LeaderboardEntry own = zData->player.value_or(LeaderboardEntry{-1, localName, 0, -1, ""});
        rows.insert(rows.begin(), LeaderboardEntryState(true, own.rank, own.name, own.score, zTimeFormat, ""));
    }
    // Has to come last, since inserting at the front shifts the rows already there.
    Number(rows);
    return rows;
}

std::vector<LeaderboardEntryState> LeaderboardGameData::GetSocialLeaderboardEntriesForData(
    const SocialLeaderboardCallbackData* zData, bool zTimeFormat) {
    std::vector<LeaderboardEntryState> rows;
    if (!zData) return rows;
    for (size_t i = 0; i < zData->leaderboard.size(); ++i) {
        const SocialLeaderboardEntry& entry = zData->leaderboard[i];
        rows.emplace_back(false, static_cast<int64_t>(i + 1), entry.playerName, entry.score, zTimeFormat,
                          entry.pictureUrl);
    }
    Number(rows);
    return rows;
}

}  // namespace Tessarine::Game
