/*
 * Turns raw leaderboard values into the finished texts of a row once, at construction, so that
 * drawing needs no formatting. The display index is set later, when the list is in its final
 * order.
 */
#include "game/data/leaderboard_entries.h"

#include "game/framework/core/utils.h"
#include "game/framework/ui_kit/formats.h"

namespace Tessarine {

namespace {
// The first zCount code points, so that a name is never cut inside a character.
std::string FirstCodePoints(std::string_view zText, size_t zCount) {
    size_t end = 0;
    for (size_t points = 0; end < zText.size() && points < zCount; ++points) {
        // In UTF-8 the bytes 0x80 to 0xBF continue a character, so they are taken along with the
        // byte before them: 0xC3 0xA9 counts as one point, not two.
        ++end;
        while (end < zText.size() && (static_cast<unsigned char>(zText[end]) & 0xC0) == 0x80) ++end;
    }
    return std::string(zText.substr(0, end));
}
}  // namespace

LeaderboardEntryState::LeaderboardEntryState(bool zIsPlayer, int64_t zRank, std::string_view zUsername, int64_t zScore,
                                             bool zTimeFormat, std::string zPictureUrl)
    : IsPlayer(zIsPlayer),
      Rank(zRank < 0 ? "--" : Extensions::ToNumberString(zRank)),
      Username(FirstCodePoints(zUsername, MAX_NAME_CODE_POINTS)),
      Score(zScore < 0    ? "------"
            : zTimeFormat ? GameUtils::FormatInGameCountdown(std::chrono::milliseconds(zScore))
                          : Extensions::ToNumberString(zScore)),
      PictureUrl(std::move(zPictureUrl)) {}

}  // namespace Tessarine
