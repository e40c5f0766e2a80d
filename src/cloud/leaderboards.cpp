/*
 * Stores one score per board and profile and builds the ranked lists from those rows. SubmitScore
 * is the single writer, and MergeScores goes through it, so both follow the same rule of what is
 * better. The readers take the direction from LowestFirst as well, rank the earlier of two equal
 * scores higher, and leave merged profiles out of the lists and counts. A new kind of board that
 * ranks low scores first must therefore be added to LowestFirst, or writing and reading both treat
 * it the wrong way round.
 */
#include "cloud/leaderboards.h"

#include <fmt/format.h>

#include "platform/core/json.h"

namespace cloud {
namespace {

constexpr int TOP_ROWS = 10;
constexpr int CHALLENGE_BOARDS = 9;  // eight stages and the limited-time row

}  // namespace

// Built once, on the first call, and shared by reference afterwards: 2 single boards and 3 kinds
// of 9 give 29 names.
const std::vector<std::string>& AllBoards() {
    static const std::vector<std::string> s_boards = [] {
        std::vector<std::string> boards = {"ENDLESS", "CLASSIC"};
        for (const char* kind : {"BEATCLOCK_", "SURVIVAL_", "COLLECTION_"}) {
            for (int number = 1; number <= CHALLENGE_BOARDS; ++number)
                boards.push_back(fmt::format("{}{}", kind, number));
        }
        return boards;
    }();
    return s_boards;
}

bool LowestFirst(std::string_view zBoard) { return zBoard.starts_with("BEATCLOCK_"); }

void SubmitScore(Database& zDatabase, const std::string& zBoard, const std::string& zProfileId, int zScore,
                 int64_t zNow) {
    // The comparison is written out twice so that the statement binds values only.
    Statement keep = zDatabase.Prepare(
        LowestFirst(zBoard) ? "INSERT INTO scores (board, profile_id, score, at) VALUES (?, ?, ?, ?) "
                              "ON CONFLICT (board, profile_id) DO UPDATE SET score = excluded.score, at = excluded.at "
                              "WHERE excluded.score < scores.score"
                            : "INSERT INTO scores (board, profile_id, score, at) VALUES (?, ?, ?, ?) "
                              "ON CONFLICT (board, profile_id) DO UPDATE SET score = excluded.score, at = excluded.at "
                              "WHERE excluded.score > scores.score");
    // The comparison in the statement is strict, so an equal score leaves the old row and its
    // earlier time in place. With 90 stored, a 95 is ignored on BEATCLOCK_1 but replaces the 90 on
    // ENDLESS.
    keep.Bind(1, zBoard).Bind(2, zProfileId).Bind(3, zScore).Bind(4, zNow);
    keep.Run();
}

game::LeaderboardCallbackData ReadBoard(Database& zDatabase, const std::string& zBoard, const std::string& zProfileId) {
    game::LeaderboardCallbackData board;
    board.ID = zBoard;
    const bool lowest = LowestFirst(zBoard);
    Statement top = zDatabase.Prepare(
        lowest ? "SELECT s.score, p.name, s.profile_id FROM scores s JOIN profiles p ON p.id = s.profile_id "
                 "WHERE s.board = ? AND p.merged = 0 ORDER BY s.score ASC, s.at ASC LIMIT ?"
               : "SELECT s.score, p.name, s.profile_id FROM scores s JOIN profiles p ON p.id = s.profile_id "
                 "WHERE s.board = ? AND p.merged = 0 ORDER BY s.score DESC, s.at ASC LIMIT ?");
    top.Bind(1, zBoard).Bind(2, TOP_ROWS);
    while (top.Step()) {
        // The index counts from 0 and the place beside it from 1, so the first row gets 0 and 1.
        const int index = static_cast<int>(board.topTen.size());
        board.topTen.push_back({static_cast<int>(top.Integer(0)), top.Text(1), index, index + 1, top.Text(2)});
    }
    // The same join and merged filter as in the top list, so the total counts exactly the rows
    // that could appear there.
    Statement count = zDatabase.Prepare(
        "SELECT count(*) FROM scores s JOIN profiles p ON p.id = s.profile_id WHERE s.board = ? AND p.merged = 0");
    count.Bind(1, zBoard);
    board.totalNumber = count.Step() ? static_cast<int>(count.Integer(0)) : 0;

    // The player's place comes from counting the rows ahead: a better score, or an equal one set
    // earlier. On a highest-first board with 50, 40 and 40, the later 40 has two rows ahead, so
    // index 2 and place 3. This test must match the ORDER BY of the top list, or the player's row
    // would disagree with it.
    Statement own = zDatabase.Prepare(
        lowest ? "SELECT s.score, p.name, (SELECT count(*) FROM scores b JOIN profiles q ON q.id = b.profile_id "
                 "WHERE b.board = s.board AND q.merged = 0 AND (b.score < s.score OR (b.score = s.score AND b.at < "
                 "s.at))) "
                 "FROM scores s JOIN profiles p ON p.id = s.profile_id WHERE s.board = ? AND s.profile_id = ?"
               : "SELECT s.score, p.name, (SELECT count(*) FROM scores b JOIN profiles q ON q.id = b.profile_id "
                 "WHERE b.board = s.board AND q.merged = 0 AND (b.score > s.score OR (b.score = s.score AND b.at < "
                 "s.at))) "
                 "FROM scores s JOIN profiles p ON p.id = s.profile_id WHERE s.board = ? AND s.profile_id = ?");
    own.Bind(1, zBoard).Bind(2, zProfileId);
    // Without a score on this board there is no row, and board.player stays unset.
    if (own.Step()) {
        const int ahead = static_cast<int>(own.Integer(2));
        board.player =
            game::LeaderboardEntry{static_cast<int>(own.Integer(0)), own.Text(1), ahead, ahead + 1, zProfileId};
    }
    return board;
}

// Each board costs three statements, so one call runs 87 of them for the 29 boards.
std::vector<game::LeaderboardCallbackData> ReadAllBoards(Database& zDatabase, const std::string& zProfileId) {
    std::vector<game::LeaderboardCallbackData> boards;
    for (const std::string& board : AllBoards()) boards.push_back(ReadBoard(zDatabase, board, zProfileId));
    return boards;
}

// Friends are found by the facebookId inside each profile's stored state, so that path must follow
// any change in the layout of the state. The player's own row matches by profile id instead and
// needs no social id. The list has no row limit.
game::SocialLeaderboardCallbackData ReadSocialBoard(Database& zDatabase, const std::string& zBoard,
                                                    const std::string& zProfileId,
                                                    const std::vector<std::string>& zFriendIds) {
    game::SocialLeaderboardCallbackData board;
    board.leaderboardId = zBoard;
    // The friends' ids travel as one bound JSON array.
    Statement rows = zDatabase.Prepare(
        LowestFirst(zBoard)
            ? "SELECT s.score, p.name, p.id FROM scores s JOIN profiles p ON p.id = s.profile_id "
              "WHERE s.board = ? AND p.merged = 0 AND (p.id = ? OR json_extract(p.state, "
              "'$.sections.profile.facebookId') IN (SELECT value FROM json_each(?))) ORDER BY s.score ASC, s.at ASC"
            : "SELECT s.score, p.name, p.id FROM scores s JOIN profiles p ON p.id = s.profile_id "
              "WHERE s.board = ? AND p.merged = 0 AND (p.id = ? OR json_extract(p.state, "
              "'$.sections.profile.facebookId') IN (SELECT value FROM json_each(?))) ORDER BY s.score DESC, s.at ASC");
    // One parameter holds the whole list whatever its length; with an empty list only the player's
    // own row can match.
    rows.Bind(1, zBoard).Bind(2, zProfileId).Bind(3, platform::ToJson(zFriendIds));
    while (rows.Step())
        board.leaderboard.push_back({static_cast<int>(rows.Integer(0)), rows.Text(1), rows.Text(2), ""});
    return board;
}

// The rows of zFrom are copied, not deleted; the boards stop showing them once that profile is
// marked as merged, which is not done here. A score that wins gets zNow as its time and so ranks
// behind equal scores set earlier.
void MergeScores(Database& zDatabase, const std::string& zFrom, const std::string& zInto, int64_t zNow) {
    // This select is still running while SubmitScore writes to the same table. The written rows
    // belong to zInto, so they do not match its condition.
    Statement scores = zDatabase.Prepare("SELECT board, score FROM scores WHERE profile_id = ?");
    scores.Bind(1, zFrom);
    while (scores.Step()) SubmitScore(zDatabase, scores.Text(0), zInto, static_cast<int>(scores.Integer(1)), zNow);
}

}  // namespace cloud
