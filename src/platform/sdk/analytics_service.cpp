#include "platform/sdk/analytics_service.h"

#include <fmt/format.h>

#include "platform/core/random.h"
#include "platform/core/run_scope.h"

namespace platform {

AnalyticsService& AnalyticsService::Instance() { return RunScoped<AnalyticsService>(); }

void AnalyticsService::LogEvent(std::string zName, std::vector<AnalyticsParameter> zParameters) {
    if (m_sent.size() == KEPT_EVENTS) m_sent.erase(m_sent.begin());
    m_sent.push_back({std::move(zName), std::move(zParameters)});
}

AttributionService& AttributionService::Instance() { return RunScoped<AttributionService>(); }

void AttributionService::Start(std::string zDeveloperKey, std::string zCallbackObject) {
    m_developerKey = std::move(zDeveloperKey);
    m_callbackObject = std::move(zCallbackObject);
    // An install is known by a number the service makes up once; nothing here leaves the machine.
    Random& random = Random::Shared();
    m_attributionId = fmt::format("{:08x}-{:08x}", random.Next(), random.Next());
}

}  // namespace platform
