// Stand-ins for the analytics and install-attribution services: they send nothing anywhere and remember what they
// were given, so that tests can read it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

struct AnalyticsParameter {
    std::string name;
    std::variant<int64_t, double, std::string> value;
    bool operator==(const AnalyticsParameter&) const = default;
};

struct AnalyticsEvent {
    std::string name;
    std::vector<AnalyticsParameter> parameters;
};

class AnalyticsService {
public:
    static AnalyticsService& Instance();

    // The service's own name for a player logging in.
    static constexpr std::string_view LOG_IN_EVENT = "login";

    void LogEvent(std::string zName, std::vector<AnalyticsParameter> zParameters);
    const std::vector<AnalyticsEvent>& Sent() const { return m_sent; }

private:
    static constexpr size_t KEPT_EVENTS = 256;  // a long run keeps only the latest
    std::vector<AnalyticsEvent> m_sent;
};

class AttributionService {
public:
    static AttributionService& Instance();

    void SetDeveloperKey(std::string zKey) { m_developerKey = std::move(zKey); }
    void SetDebugMode(bool zOn) { m_isDebug = zOn; }
    void SetSandboxMode(bool zOn) { m_isSandbox = zOn; }
    void SetApplicationId(std::string zId) { m_applicationId = std::move(zId); }
    void Start(std::string zDeveloperKey, std::string zCallbackObject);
    // Known once the service has started.
    std::optional<std::string> AttributionId() const { return m_attributionId; }

    bool IsStarted() const { return m_attributionId.has_value(); }
    const std::string& ApplicationId() const { return m_applicationId; }
    const std::string& CallbackObject() const { return m_callbackObject; }

private:
    std::string m_developerKey;
    std::string m_applicationId;
    std::string m_callbackObject;
    std::optional<std::string> m_attributionId;
    bool m_isDebug = false;
    bool m_isSandbox = false;
};

}  // namespace platform
