// Leaderboards: each profile's best score per board, ranked among real profiles only.
#pragma once

#include <string>
#include <vector>

#include "cloud/database.h"
#include "game/data/records/refresh_records.h"

namespace cloud {

namespace game = Tessarine::Game;

// ENDLESS, CLASSIC, then BEATCLOCK_, SURVIVAL_ and COLLECTION_ 1 to 9.
const std::vector<std::string>& AllBoards();
// Beat-the-clock boards rank the lowest time first.
bool LowestFirst(std::string_view zBoard);

// Keeps the better of the stored and the new score.
void SubmitScore(Database& zDatabase, const std::string& zBoard, const std::string& zProfileId, int zScore,
                 int64_t zNow);
// The top ten (never absent, maybe empty), the player's own row when there is one, and the number of rows.
game::LeaderboardCallbackData ReadBoard(Database& zDatabase, const std::string& zBoard, const std::string& zProfileId);
std::vector<game::LeaderboardCallbackData> ReadAllBoards(Database& zDatabase, const std::string& zProfileId);
// The board among the player and the friends whose social-network ids are in zFriendIds, best first.
game::SocialLeaderboardCallbackData ReadSocialBoard(Database& zDatabase, const std::string& zBoard,
                                                    const std::string& zProfileId,
                                                    const std::vector<std::string>& zFriendIds);
// Moves a merged profile's scores to the profile it joins, keeping the better of each.
void MergeScores(Database& zDatabase, const std::string& zFrom, const std::string& zInto, int64_t zNow);

}  // namespace cloud
