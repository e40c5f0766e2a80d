// The number, price, time and distance texts of every screen, the same on every device.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/clock.h"

namespace Tessarine {

struct GameUtils {
    static constexpr int CANVAS_DEFAULT_SORTING_ORDER = 100;
    static constexpr float CANVAS_SCREEN_HEIGHT = 2048.0f;  // canvas units from bottom to top
    static constexpr float MAX_CANVAS_DISTANCE = 3000.0f;

    static float ScreenHeight() { return CANVAS_SCREEN_HEIGHT; }
    // The canvas's width at the screen's aspect ratio.
    static float ScreenWidth();

    // "1,234.50", with the generic currency sign of the invariant culture.
    static std::string ConvertToPriceString(double zValue);
    // The store's own text, with no-break spaces made plain and ":" made ","; "???" when there is none.
    static std::string FormatAppStorePrice(const std::optional<std::string>& zPrice);
    // "hh:mm:ss" below a day, total hours from a day on ("26:03:04"). A negative span shows as zero.
    static std::string FormatInGameLongTime(platform::TimeSpan zTime);
    // "mm:ss.fff", milliseconds truncated; whole hours are not shown.
    static std::string FormatInGameCountdown(platform::TimeSpan zTime);
    static std::string FormatInGameDistance(int64_t zDistanceFeet);
};

}  // namespace Tessarine
