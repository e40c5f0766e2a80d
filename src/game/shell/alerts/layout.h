// The templates of the standard alerts: drawn without atlas sprites, since alerts stay open across Loading.
#pragma once

namespace Tessarine {

class AlertsManager;

void RegisterStandardAlertTemplates(AlertsManager& zAlerts);

}  // namespace Tessarine
