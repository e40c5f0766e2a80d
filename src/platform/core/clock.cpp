/*
 * Converts numbers to time spans and tells the time, either from the system or from one simulated
 * clock that the whole process shares. LocalNow adds up the other two readings, so it follows the
 * simulation without a case of its own.
 */
#include "platform/core/clock.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <optional>

namespace platform {
namespace {

namespace chrono = std::chrono;

// About 3.2e18 ticks, roughly a third of what 64 bits hold, which leaves room to add such a span
// to a calendar date.
constexpr int64_t LONGEST_MILLISECONDS = ToMilliseconds(chrono::years(10'000));

struct SimulatedClock {
    DateTime utc;
    TimeSpan localOffset;
};
std::optional<SimulatedClock> s_simulated;

}  // namespace

TimeSpan FromSeconds(double zSeconds) {
    constexpr double LONGEST = LONGEST_MILLISECONDS / 1000.0;
    // NaN would pass through clamp unchanged, and converting it to an integer is undefined.
    const double seconds = std::isnan(zSeconds) ? 0.0 : std::clamp(zSeconds, -LONGEST, LONGEST);
    return chrono::round<TimeSpan>(chrono::duration<double>(seconds));
}

TimeSpan FromMilliseconds(int64_t zMilliseconds) {
    return chrono::milliseconds(std::clamp(zMilliseconds, -LONGEST_MILLISECONDS, LONGEST_MILLISECONDS));
}

// Floor, not truncation: one tick before 1970 belongs to 31 December 1969.
chrono::year_month_day DateOf(DateTime zTime) { return chrono::floor<chrono::days>(zTime); }

chrono::weekday WeekdayOf(DateTime zTime) { return chrono::floor<chrono::days>(zTime); }

DateTime Clock::UtcNow() {
    return s_simulated ? s_simulated->utc : chrono::floor<TimeSpan>(chrono::system_clock::now());
}

DateTime Clock::LocalNow() { return UtcNow() + LocalOffset(); }

TimeSpan Clock::LocalOffset() {
    if (s_simulated) return s_simulated->localOffset;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return chrono::seconds(local.tm_gmtoff);
}

void Clock::Simulate(DateTime zUtc, TimeSpan zLocalOffset) { s_simulated = {zUtc, zLocalOffset}; }

void Clock::Advance(TimeSpan zSpan) {
    if (s_simulated) s_simulated->utc += zSpan;
}

void Clock::UseSystemClock() { s_simulated.reset(); }

}  // namespace platform
