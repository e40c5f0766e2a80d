// The rows of a leaderboard as the game shows them: rank, name and score as texts, the player's own marked.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/enum_names.h"

namespace Tessarine {

NAMED_ENUM(eLeaderboard, None, Global, Friend);

// One row, as texts.
class LeaderboardEntryState {
public:
    static constexpr size_t MAX_NAME_CODE_POINTS = 12;

    // A negative rank or score shows dashes; a time-format score is read as milliseconds.
    LeaderboardEntryState(bool zIsPlayer, int64_t zRank, std::string_view zUsername, int64_t zScore, bool zTimeFormat,
                          std::string zPictureUrl);
    void UdpateDisplayIndex(int zDisplayIndex) { DisplayIndex = zDisplayIndex; }

    bool IsPlayer;
    int DisplayIndex = 0;
    std::string Rank;
    std::string Username;
    std::string Score;
    std::string PictureUrl;  // carried, not drawn
};
using LeaderboardEntries = std::shared_ptr<const std::vector<LeaderboardEntryState>>;

}  // namespace Tessarine
