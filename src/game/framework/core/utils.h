// Small shared services: the estimated server clock, shipped files, scene-tree helpers and number texts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/framework/core/console_out.h"
#include "platform/core/clock.h"
#include "platform/core/enum_names.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"

namespace Tessarine {

using platform::DateTime;
using platform::TimeSpan;

class Utils {
public:
    // Server timestamps are milliseconds since 1970-01-01 00:00 UTC.
    static void StoreServerTimeDifference(int64_t zServerTime);
    static int64_t GetEstimatedServerTimeTicksNow();
    static DateTime GetEstimatedServerTimeNow();
    static DateTime GetDateTimeFromJavaScriptTime(int64_t zMilliseconds);
    // The device's local wall-clock reading at that server moment.
    static DateTime GetLocalDateTimeFromJavaScriptTime(int64_t zServerMilliseconds);
    static DateTime GetLocalDateTimeNow();
    // The estimated server time while a real one is known; 0 before the first and while it is taken as 0.
    static int64_t GetKnownServerTimeTicksNow();
    // The server time of the saved server state that an offline start plays from; 0 when it is not known.
    static void StoreLastKnownServerTime(int64_t zServerTime);
    // What a timer ending at zLocalEnd (on the device's local clock, as the records hold it) shows as left. While the
    // server time is taken as 0, so that no timer ends offline, it shows what it showed at the last known server time
    // (or at the failed log-in, when none is known), held there, and never less than a second, so that it never
    // reads as ended.
    static TimeSpan GetTimeLeftShown(DateTime zLocalEnd);
    static TimeSpan GetTimeSpanFromJavaScriptTime(int64_t zMilliseconds);
    static int64_t GetJavaScriptTimeFromDateTime(DateTime zTime);
    static int64_t GetTimestamp();  // whole seconds

    // The whole text of a file in the content's "streaming" folder, or empty when it cannot be read.
    static std::string ReadStreamingAssetsJson(std::string_view zFileName);

    // 3.28 feet to the metre, as every score and distance of the game counts them.
    static float ConvertMetersToFeet(float zMeters) { return zMeters * FEET_PER_METRE; }
    static double ConvertMetersToFeet(double zMeters) { return zMeters * FEET_PER_METRE; }

    static platform::Node& GetRootParent(platform::Node& zNode);
    // A new instance, the parent's last child, at the parent's origin with unit scale.
    static platform::Node& InstantiateTemplateAtIdentity(const platform::Template& zTemplate, std::string zName,
                                                         platform::Node* zParent);
    // The same, for a template whose root carries a View: that view, or null, logged, with the instance destroyed.
    template <class View>
    static View* InstantiateViewAtIdentity(const platform::Template& zTemplate, std::string zName,
                                           platform::Node* zParent) {
        platform::Node& node = InstantiateTemplateAtIdentity(zTemplate, std::move(zName), zParent);
        if (View* view = node.Get<View>()) return view;
        ConsoleOut::LogError("The {} template has no view", node.Name());
        node.DestroyNow();
        return nullptr;
    }
    static void SetLayer(platform::Node& zNode, int zLayer, bool zRecursive);
    // "Top->Middle->Node".
    static std::string GetParentingString(const platform::Node& zNode);
    template <class T>
    static std::vector<T*> FindObjectsOfType() {
        return platform::Scene::Instance().FindAll<T>();
    }

    // Clears the server clock, for a restart inside one process.
    static void ResetServerTime();

private:
    static constexpr float FEET_PER_METRE = 3.28f;

    static inline int64_t sServerTimeDifference = 0;       // device UTC minus server time, in ms
    static inline int64_t sServerTimeDifferenceLocal = 0;  // device local wall clock minus server time, in ms
    static inline bool sServerTimeDifferenceIsSet = false;
    static inline int64_t sTakenAsZeroSince = 0;     // device UTC in ms when the server time was taken as 0, or 0
    static inline int64_t sLastKnownServerTime = 0;  // ms, of the saved server state; 0 when not known
    static constexpr TimeSpan SHORTEST_LEFT_OFFLINE = std::chrono::seconds(1);
};

struct Extensions {
    // "1,234,567": digits in threes, no decimals, the same on every device.
    static std::string ToNumberString(int64_t zNumber);
    // Ignores case; an unknown name is logged and gives the member called none.
    template <platform::NamedEnum E>
    static E ToEnum(std::string_view zName) {
        return platform::ParseEnumOrNone<E>(zName);
    }
};

}  // namespace Tessarine
