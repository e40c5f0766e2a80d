#include "game/framework/ui_kit/interactivity.h"

#include "game/framework/layers/alerts.h"
#include "game/framework/layers/canvas_setup.h"
#include "game/framework/layers/popups.h"
#include "game/framework/navigation/navigation.h"
#include "platform/ui/canvas.h"

namespace Tessarine {

using eLayer = InteractivityConfig::eInteractivityLayer;

InteractivityConfig::InteractivityConfig(platform::Node& zObject) {
    for (platform::Node* node = &zObject; node; node = node->Parent()) {
        if (!m_parentCanvas && node->Get<platform::ui::Canvas>()) m_parentCanvas = node;
        if (!m_parentPopup) m_parentPopup = node->Get<PopupBase>();
        if (!m_parentAlert) m_parentAlert = node->Get<AlertBase>();
    }
    RefreshConfig();
}

InteractivityConfig InteractivityConfig::Of(eInteractivityLayer zLayer, int zSortOrder, eAlertType zAlert) {
    InteractivityConfig config;
    config.m_interactivityLayer = zLayer;
    config.CanvasSortOrder = zSortOrder;
    config.m_alertType = zAlert;
    return config;
}

void InteractivityConfig::RefreshConfig() {
    if (const platform::Node* canvas = m_parentCanvas.Get()) CanvasSortOrder = CanvasSetup::SortOrder(*canvas);
    // Never back to none: a control keeps the layer it was found in.
    if (m_parentPopup) m_interactivityLayer = eLayer::popup;
    if (const AlertBase* alert = m_parentAlert.Get()) {
        m_interactivityLayer = eLayer::alert;
        m_alertType = alert->AlertType();
    }
}

eAlertType InteractivityConfig::AlertType() const { return m_alertType; }

bool InteractivityHelper::IsUserInputAllowed(const InteractivityConfig& zConfig) {
    const GameStateBase& game = StateManager::Common();
    const eLayer layer = zConfig.Layer();
    // An alert stands above the screens and stays put while they change, so its buttons answer from the frame it
    // shows: otherwise a question that arrives with a screen change would be read long before it could be answered.
    if (game.Transitions().IsTransitioning() && layer != eLayer::alert) return false;
    const AlertsState& alerts = game.Alerts();
    if (game.IsWaitingForNetwork()) {
        const eAlertType type = zConfig.AlertType();
        const bool isNetworkAlert = type == eAlertType::network_spinner || type == eAlertType::network_retry_offline ||
                                    type == eAlertType::network_restart;
        return layer == eLayer::alert && isNetworkAlert && zConfig.CanvasSortOrder == alerts.CurrentSortOrder();
    }
    const PopupsState& popups = game.Popups();
    if (popups.HasActivePopups()) {
        if (layer == eLayer::none) return false;
        if (layer == eLayer::popup && zConfig.CanvasSortOrder < popups.CurrentSortOrder()) return false;
    }
    if (!alerts.HasActiveAlerts()) return true;
    return layer == eLayer::alert && zConfig.CanvasSortOrder >= alerts.CurrentSortOrder();
}

}  // namespace Tessarine
