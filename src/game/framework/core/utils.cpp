/*
 * Estimates the server's clock from the device's, and supplies file, scene-tree and number-text
 * helpers. StoreServerTimeDifference records how far device UTC and the local wall clock are from
 * a server time, and the later time queries apply those static differences to fresh clock readings
 * or given timestamps. A stored server time of 0 marks an offline start, which changes what timers
 * show.
 */
#include "game/framework/core/utils.h"

#include <algorithm>

#include "game/framework/core/console_out.h"
#include "platform/core/files.h"

namespace Tessarine {
namespace {

constexpr int64_t TICKS_PER_MILLISECOND = 10'000;

int64_t MillisecondsOf(DateTime zTime) { return platform::ToMilliseconds(zTime.time_since_epoch()); }

DateTime EpochPlus(int64_t zMilliseconds) { return DateTime{} + platform::FromMilliseconds(zMilliseconds); }

}  // namespace

void Utils::StoreServerTimeDifference(int64_t zServerTime) {
    // With the device at 10,500 ms and the server at 10,000 the difference is 500, which later
    // estimates subtract from the device's UTC.
    sServerTimeDifference = MillisecondsOf(platform::Clock::UtcNow()) - zServerTime;
    sServerTimeDifferenceLocal = MillisecondsOf(platform::Clock::LocalNow()) - zServerTime;
    sServerTimeDifferenceIsSet = true;
    // A server time of 0 makes the estimate count up from 0, so the real device time is kept here
    // for GetTimeLeftShown.
    sTakenAsZeroSince = zServerTime == 0 ? MillisecondsOf(platform::Clock::UtcNow()) : 0;
}

int64_t Utils::GetEstimatedServerTimeTicksNow() {
    // Only logged: the difference is still 0 then, so the caller gets plain device UTC. Despite
    // the name, the result is in milliseconds.
    if (!sServerTimeDifferenceIsSet) ConsoleOut::LogError("GetEstimatedServerTimeTicksNow called too early.");
    return MillisecondsOf(platform::Clock::UtcNow()) - sServerTimeDifference;
}

DateTime Utils::GetEstimatedServerTimeNow() {
    return EpochPlus(MillisecondsOf(platform::Clock::UtcNow()) - sServerTimeDifference);
}

DateTime Utils::GetDateTimeFromJavaScriptTime(int64_t zMilliseconds) { return EpochPlus(zMilliseconds); }

DateTime Utils::GetLocalDateTimeFromJavaScriptTime(int64_t zServerMilliseconds) {
    return EpochPlus(zServerMilliseconds + sServerTimeDifferenceLocal);
}

DateTime Utils::GetLocalDateTimeNow() {
    // The UTC difference cancels out, leaving device UTC plus the local offset at the last store.
    // A time zone change shows only after the next store.
    return EpochPlus(GetEstimatedServerTimeTicksNow() + sServerTimeDifferenceLocal);
}

int64_t Utils::GetKnownServerTimeTicksNow() {
    // The flag is tested first, so asking too early gives 0 without logging an error.
    return sServerTimeDifferenceIsSet && sTakenAsZeroSince == 0 ? GetEstimatedServerTimeTicksNow() : 0;
}

void Utils::StoreLastKnownServerTime(int64_t zServerTime) { sLastKnownServerTime = zServerTime; }

TimeSpan Utils::GetTimeLeftShown(DateTime zLocalEnd) {
    // Online, a timer that has ended gives a negative span.
    if (sTakenAsZeroSince == 0) return zLocalEnd - GetLocalDateTimeNow();
    const int64_t shownAt = sLastKnownServerTime > 0 ? sLastKnownServerTime : sTakenAsZeroSince;
    // An end converted with the same local difference cancels it out: server times of 5,000 for
    // the end and 2,000 for shownAt leave 3 seconds. An end at 2,500 would leave half a second and
    // is raised to one.
    return std::max(zLocalEnd - GetLocalDateTimeFromJavaScriptTime(shownAt), SHORTEST_LEFT_OFFLINE);
}

TimeSpan Utils::GetTimeSpanFromJavaScriptTime(int64_t zMilliseconds) {
    return platform::FromMilliseconds(zMilliseconds);
}

int64_t Utils::GetJavaScriptTimeFromDateTime(DateTime zTime) {
    // Integer division drops the part below a millisecond: 25,000 ticks give 2.
    return zTime.time_since_epoch().count() / TICKS_PER_MILLISECOND;
}

int64_t Utils::GetTimestamp() {
    // Device time, without the server difference.
    return std::chrono::duration_cast<std::chrono::seconds>(platform::Clock::UtcNow().time_since_epoch()).count();
}

std::string Utils::ReadStreamingAssetsJson(std::string_view zFileName) {
    // A missing file and an empty one look the same to the caller.
    return platform::Files::ReadContent(platform::Path("streaming") / zFileName).value_or("");
}

platform::Node& Utils::GetRootParent(platform::Node& zNode) {
    platform::Node* node = &zNode;
    while (node->Parent()) node = node->Parent();
    return *node;
}

platform::Node& Utils::InstantiateTemplateAtIdentity(const platform::Template& zTemplate, std::string zName,
                                                     platform::Node* zParent) {
    platform::Node& instance = platform::Node::Instantiate(zTemplate, std::move(zName), zParent);
    // Written after instancing, so the placement saved in the template's root is replaced.
    instance.SetLocalPosition(platform::Vec3(0.0f));
    instance.SetLocalScale(platform::Vec3(1.0f));
    instance.SetLocalRotation(platform::Quat{});
    return instance;
}

void Utils::SetLayer(platform::Node& zNode, int zLayer, bool zRecursive) {
    if (!zRecursive) return zNode.SetLayer(zLayer);
    zNode.Walk([zLayer](platform::Node& zEach) { zEach.SetLayer(zLayer); });
}

std::string Utils::GetParentingString(const platform::Node& zNode) {
    std::string text = zNode.Name();
    for (const platform::Node* node = zNode.Parent(); node; node = node->Parent()) text = node->Name() + "->" + text;
    return text;
}

// The values are cleared together because the time queries combine them; a leftover
// sTakenAsZeroSince would keep timers held after the restart.
void Utils::ResetServerTime() {
    sServerTimeDifference = 0;
    sServerTimeDifferenceLocal = 0;
    sServerTimeDifferenceIsSet = false;
    sTakenAsZeroSince = 0;
    sLastKnownServerTime = 0;
}

std::string Extensions::ToNumberString(int64_t zNumber) {
    // Negated as unsigned, because the lowest int64_t has no positive counterpart.
    const std::string digits = std::to_string(zNumber < 0 ? -static_cast<uint64_t>(zNumber) : zNumber);
    std::string text = zNumber < 0 ? "-" : "";
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits left are a multiple of three: 1234567 gets one before
        // the 2 and one before the 5. The test on i keeps 123456 from starting with a comma.
        if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return text;
}

}  // namespace Tessarine
