/*
 * Collects one event at a time and passes it to the analytics service, while listening to the log
 * for errors to report as events of their own. ResetProperties names the event, AddProperty fills
 * its list, and SendEvent goes through Send and Deliver, where each value becomes a service
 * parameter. The name, the properties and the flags are shared, so the public steps take one
 * recursive lock. It has to be recursive, since an error logged during a step comes back into
 * HandleLogMessage on the same thread.
 */
#include "game/services/analytics.h"

#include "game/framework/core/console_out.h"
#include "platform/core/run_scope.h"
#include "platform/core/text.h"
#include "platform/sdk/analytics_service.h"

namespace Tessarine {
namespace {

// Deployment settings: the attribution service's key for this title, and how the title is known to it.
constexpr std::string_view ATTRIBUTION_DEVELOPER_KEY = "KorvaneAttributionKeyA";
constexpr std::string_view APPLICATION_PACKAGE_ID = "com.vantor.mobile.korvane";
constexpr std::string_view ATTRIBUTION_CALLBACK_OBJECT = "AttributionCallbacks";

// Counted in characters: 47 of the head, one "?" and 46 of the tail make 94, which stays within
// REPORT_LIMIT.
constexpr size_t REPORT_HEAD = 47;
constexpr size_t REPORT_TAIL = 46;

// Integers widen to 64 bits and floats to double. An empty value matches none of the branches and
// goes out as an empty string, so the parameter still appears under its name.
platform::AnalyticsParameter ToParameter(const std::string& zName, const Analytics::Value& zValue) {
    return std::visit(
        [&](const auto& zHeld) -> platform::AnalyticsParameter {
            using Held = std::decay_t<decltype(zHeld)>;
            if constexpr (std::is_same_v<Held, int32_t>) return {zName, static_cast<int64_t>(zHeld)};
            if constexpr (std::is_same_v<Held, float> || std::is_same_v<Held, double>) {
                return {zName, static_cast<double>(zHeld)};
            }
            if constexpr (std::is_same_v<Held, std::string>) return {zName, zHeld};
            if constexpr (std::is_same_v<Held, Analytics::OtherValue>) return {zName, zHeld.text};
            return {zName, std::string()};
        },
        zValue);
}

}  // namespace

Analytics& Analytics::Instance() { return platform::RunScoped<Analytics>(); }

// The listener is the last member, so it is built after the lock and flags that its callback uses,
// and is destroyed before them. It passes no stack trace.
Analytics::Analytics()
    : m_logListener(
          [this](platform::eLogLevel zLevel, std::string_view zText) { HandleLogMessage(zText, "", zLevel); }) {}

// Must come before the first property of each event. Send leaves the property list filled and the
// cancelled flag set, and this is where a new event gets rid of both.
void Analytics::ResetProperties(std::string_view zEventName, bool /*zCheckName*/) {
    std::lock_guard guard(m_lock);
    mEventWasCancelled = false;
    mEventInProgress = zEventName;
    mEventProperties.clear();
}

void Analytics::AddProperty(std::string_view zName, Value zValue) {
    std::lock_guard guard(m_lock);
    // A repeated name is merged into its first entry. Integers add up, so 2 and then 3 are sent as
    // 5; if either value is empty, the first stays without a word; other pairs keep the first and
    // log an error.
    const auto found = std::ranges::find(mEventProperties, zName, &std::pair<std::string, Value>::first);
    if (found == mEventProperties.end()) {
        mEventProperties.emplace_back(std::string(zName), std::move(zValue));
        return;
    }
    Value& stored = found->second;
    if (std::holds_alternative<std::monostate>(stored) || std::holds_alternative<std::monostate>(zValue)) return;
    if (std::holds_alternative<int32_t>(stored) && std::holds_alternative<int32_t>(zValue)) {
        // An event may count one property in several steps.
        std::get<int32_t>(stored) += std::get<int32_t>(zValue);
        return;
    }
    ConsoleOut::LogError("Analytics property {} of {} was added twice", zName, mEventInProgress);
}

void Analytics::SendEvent(std::string_view zEventName, bool zCheckName) {
    std::lock_guard guard(m_lock);
    Send(zEventName, zCheckName);
}

void Analytics::Send(std::string_view zEventName, bool zCheckName) {
    // The flag stays set here, so further sends are dropped as well until ResetProperties starts
    // another event.
    if (mEventWasCancelled) {
        mEventInProgress.clear();
        return;
    }
    // What Send logs reaches HandleLogMessage at once, on this thread; the flag keeps that report off this event.
    const bool wasSending = std::exchange(mInSend, true);
    // A mismatch is only logged: the event still goes out, under the name given to the send.
    if (zEventName != mEventInProgress && zCheckName) {
        ConsoleOut::LogError("Analytics event does not match expected value. {} {}", mEventInProgress, zEventName);
    }
    mEventInProgress.clear();
    Deliver(zEventName, mEventProperties, zCheckName);
    mInSend = wasSending;
}

void Analytics::Deliver(std::string_view zEventName, const Properties& zProperties, bool zCheckName) {
    std::vector<platform::AnalyticsParameter> parameters;
    for (const auto& [name, value] : zProperties) {
        if (zCheckName && std::holds_alternative<OtherValue>(value)) {
            ConsoleOut::LogError("Analytics property {} is sent as text", name);
        }
        parameters.push_back(ToParameter(name, value));
    }
    // The log-in event goes out under the service's own constant; other names pass unchanged.
    const std::string name =
        zEventName == "LogIn" ? std::string(platform::AnalyticsService::LOG_IN_EVENT) : std::string(zEventName);
    platform::AnalyticsService::Instance().LogEvent(name, std::move(parameters));
}

void Analytics::InitAttribution() {
    Instance();
    platform::AttributionService& service = platform::AttributionService::Instance();
    service.SetDeveloperKey(std::string(ATTRIBUTION_DEVELOPER_KEY));
    service.SetDebugMode(false);
    service.SetSandboxMode(false);
    service.SetApplicationId(std::string(APPLICATION_PACKAGE_ID));
    service.Start(std::string(ATTRIBUTION_DEVELOPER_KEY), std::string(ATTRIBUTION_CALLBACK_OBJECT));
}

void Analytics::HandleLogMessage(std::string_view zText, std::string_view zStackTrace, platform::eLogLevel zType) {
    std::lock_guard guard(m_lock);
    // The count allows one report per run with mMaxErrors at 1. The last test stops recursion: an
    // error logged while the report goes out arrives here again on the same thread, and the
    // recursive lock would let it in.
    if (mErrorCount >= mMaxErrors || zType != platform::eLogLevel::error || mInHandleLogMessage) return;
    mInHandleLogMessage = true;
    ++mErrorCount;
    const Properties report = {{"Log", ShortenForReport(zText)}, {"Stack", CleanStackTrace(zStackTrace)}};
    if (mInSend) {
        // Logged while an event goes out: that event is past its cancelling and keeps its properties.
        Deliver("Error", report, false);
    } else {
        // The event being built when the error came is lost: its own send must find it cancelled, even after the
        // report has started and sent an event of its own.
        const bool interrupted = !mEventInProgress.empty();
        // Clears any earlier cancellation too, without which Send would drop the report. If
        // "RaceEnd" was being built, its properties are gone from here on, and its own SendEvent
        // later returns without sending.
        ResetProperties("Error", false);
        mEventProperties = report;
        Send("Error", false);
        mEventWasCancelled = interrupted;
    }
    mInHandleLogMessage = false;
}

// Lengths are measured on decoded characters, not bytes, so a cut cannot split a UTF-8 sequence.
std::string Analytics::ShortenForReport(std::string_view zText) {
    const std::u32string text = platform::DecodeUtf8(zText);
    if (text.size() <= REPORT_LIMIT) return std::string(zText);
    const size_t tailStart = text.size() - REPORT_HEAD;
    return platform::EncodeUtf8(text.substr(0, REPORT_HEAD)) + "?" +
           platform::EncodeUtf8(text.substr(tailStart, REPORT_TAIL));
}

std::string Analytics::CleanStackTrace(std::string_view zStackTrace) {
    if (platform::DecodeUtf8(zStackTrace).size() <= REPORT_LIMIT) return std::string(zStackTrace);
    // The longer prefix goes first: removing "Tessarine." before it would leave a stray "Game." in
    // each such name.
    std::string stack = platform::ReplaceAll(zStackTrace, "Tessarine.Game.", "");
    stack = platform::ReplaceAll(stack, "Tessarine.", "");
    stack = platform::ReplaceAll(stack, "platform::", "");
    stack = platform::ReplaceAll(stack, "\n", "|");
    // Each pass removes one bracketed argument list, so "Run(int)|Go()" becomes "Run|Go". The text
    // shrinks each time, and the loop ends when no "(" is left or the first one has no ")" after
    // it.
    for (;;) {
        const size_t open = stack.find('(');
        const size_t close = open == std::string::npos ? open : stack.find(')', open);
        if (close == std::string::npos) break;
        stack.erase(open, close - open + 1);
    }
    return ShortenForReport(stack);
}

}  // namespace Tessarine
