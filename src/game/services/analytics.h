// The one way the game reports what players do: start an event by name, add named properties, send. The first
// error of each run that reaches the log becomes an "Error" event.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/enum_names.h"
#include "platform/core/log.h"

namespace Tessarine {

class Analytics {
public:
    // A value of no kind the service knows; it is sent as its text.
    struct OtherValue {
        std::string text;
    };
    using Value = std::variant<std::monostate, int32_t, float, double, std::string, OtherValue>;

    static Analytics& Instance();

    void ResetProperties(std::string_view zEventName, bool zCheckName);
    void AddProperty(std::string_view zName, Value zValue);
    template <platform::NamedEnum E>
    void AddProperty(std::string_view zName, E zValue) {
        AddProperty(zName, OtherValue{platform::EnumName(zValue)});
    }
    void AddProperty(std::string_view zName, const char* zText) { AddProperty(zName, std::string(zText)); }
    void SendEvent(std::string_view zEventName, bool zCheckName);

    // Makes the builder, so that it hears the log from start-up on, and starts the attribution service.
    static void InitAttribution();
    // Called for every line of the log, on the thread that wrote it.
    void HandleLogMessage(std::string_view zText, std::string_view zStackTrace, platform::eLogLevel zType);

    // The texts of a report, cut to fit the service's limit.
    static std::string ShortenForReport(std::string_view zText);
    static std::string CleanStackTrace(std::string_view zStackTrace);

    Analytics();

private:
    static constexpr size_t REPORT_LIMIT = 98;  // characters of one text parameter

    using Properties = std::vector<std::pair<std::string, Value>>;

    void Send(std::string_view zEventName, bool zCheckName);
    // Hands the properties to the service under the name; logs a property sent as text when zCheckName.
    static void Deliver(std::string_view zEventName, const Properties& zProperties, bool zCheckName);

    std::recursive_mutex m_lock;  // the log may report from another thread
    std::string mEventInProgress;
    Properties mEventProperties;  // in insertion order
    bool mEventWasCancelled = false;
    int mErrorCount = 0;
    int mMaxErrors = 1;
    bool mInHandleLogMessage = false;
    bool mInSend = false;  // an event is going out: a report made meanwhile must leave its name and properties alone
    platform::LogListener m_logListener;
};

}  // namespace Tessarine
