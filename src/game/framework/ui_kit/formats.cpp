/*
 * Turns numbers, prices, time spans and distances into display text without consulting the
 * device's locale. Values are first brought to whole cents, seconds or milliseconds and then split
 * with integer arithmetic, so the parts of one text agree with each other. Both time formats clamp
 * negative spans to zero.
 */
#include "game/framework/ui_kit/formats.h"

#include <cmath>

#include <fmt/format.h>

#include "game/framework/core/console_out.h"
#include "game/framework/core/utils.h"
#include "platform/render/screen.h"

namespace Tessarine {

namespace {
constexpr std::string_view NO_BREAK_SPACE = "\u00A0";
constexpr std::string_view GENERIC_CURRENCY_SIGN = "\u00A4";

void ReplaceAll(std::string& zText, std::string_view zFrom, std::string_view zTo) {
    // The search resumes behind the inserted text, so a replacement that contains zFrom is not
    // replaced again.
    for (size_t at = zText.find(zFrom); at != std::string::npos; at = zText.find(zFrom, at + zTo.size())) {
        zText.replace(at, zFrom.size(), zTo);
    }
}
}  // namespace

float GameUtils::ScreenWidth() {
    const int height = platform::Screen::Height();
    // A 1920 by 1080 screen gives 2048 * 1920 / 1080, about 3640.9 units. A height of zero gives 0
    // instead of a division by zero.
    return height > 0
               ? CANVAS_SCREEN_HEIGHT * static_cast<float>(platform::Screen::Width()) / static_cast<float>(height)
               : 0.0f;
}

std::string GameUtils::ConvertToPriceString(double zValue) {
    // Rounding comes before the split, so 1.999 becomes 200 cents and shows as 2.00, with the
    // carry in the whole part.
    const int64_t cents = std::llround(std::fabs(zValue) * 100.0);
    const std::string amount =
        fmt::format("{}{}.{:02}", GENERIC_CURRENCY_SIGN, Extensions::ToNumberString(cents / 100), cents % 100);
    // Negative amounts go in parentheses instead of taking a minus sign. -0.004 rounds to 0 cents
    // and shows as a plain zero.
    return zValue < 0.0 && cents > 0 ? "(" + amount + ")" : amount;
}

std::string GameUtils::FormatAppStorePrice(const std::optional<std::string>& zPrice) {
    // Only an absent price gives the question marks; an empty string is returned empty.
    if (!zPrice) {
        ConsoleOut::LogError("FormatAppStorePrice: null string!");
        return "???";
    }
    std::string price = *zPrice;
    ReplaceAll(price, NO_BREAK_SPACE, " ");
    ReplaceAll(price, ":", ",");
    return price;
}

std::string GameUtils::FormatInGameLongTime(platform::TimeSpan zTime) {
    const int64_t seconds = std::max<int64_t>(0, std::chrono::duration_cast<std::chrono::seconds>(zTime).count());
    const int64_t hours = seconds / 3600;
    // Below a day the hours are those of the day, from a day on the total: the same number either way.
    return fmt::format("{:02}:{:02}:{:02}", hours, seconds / 60 % 60, seconds % 60);
}

std::string GameUtils::FormatInGameCountdown(platform::TimeSpan zTime) {
    const int64_t milliseconds = std::max<int64_t>(0, platform::ToMilliseconds(zTime));
    // 3,725,678 ms is 62 minutes, 5 seconds and 678 ms, and shows as "02:05.678".
    return fmt::format("{:02}:{:02}.{:03}", milliseconds / 60'000 % 60, milliseconds / 1000 % 60, milliseconds % 1000);
}

std::string GameUtils::FormatInGameDistance(int64_t zDistanceFeet) {
    return Extensions::ToNumberString(zDistanceFeet) + "ft";
}

}  // namespace Tessarine
