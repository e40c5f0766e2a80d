// Dates, time spans and the device's wall clock.
#pragma once

#include <chrono>
#include <cstdint>

namespace platform {

// Ticks of 100 ns, which span all calendar years.
using TimeSpan = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
// A calendar reading without a time zone; DateTime{} is 1970-01-01 00:00.
using DateTime = std::chrono::sys_time<TimeSpan>;

inline constexpr DateTime EARLIEST_DATE = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);
inline constexpr DateTime LATEST_DATE = std::chrono::sys_days(std::chrono::year(9999) / 12 / 31);

// Conversions to a span saturate at ten thousand years, so that no stored or received number can overflow a sum.
TimeSpan FromSeconds(double zSeconds);
TimeSpan FromMilliseconds(int64_t zMilliseconds);
constexpr double ToSeconds(TimeSpan zSpan) { return std::chrono::duration<double>(zSpan).count(); }
constexpr int64_t ToMilliseconds(TimeSpan zSpan) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(zSpan).count();
}

std::chrono::year_month_day DateOf(DateTime zTime);
std::chrono::weekday WeekdayOf(DateTime zTime);

// The clock belongs to the device, so a simulated one outlasts a run of the game.
struct Clock {
    static DateTime UtcNow();
    static DateTime LocalNow();
    // The device's offset from UTC now, from one reading of the clock.
    static TimeSpan LocalOffset();
    static int64_t UtcMilliseconds() { return ToMilliseconds(UtcNow().time_since_epoch()); }

    // Stops the clock at zUtc; from then on only Advance moves it.
    static void Simulate(DateTime zUtc, TimeSpan zLocalOffset = {});
    static void Advance(TimeSpan zSpan);
    static void UseSystemClock();
};

}  // namespace platform
