// Input gating: a control reacts only when nothing above it (a transition, a popup, an alert, a wait for the
// network) should have the input.
#pragma once

#include "game/framework/screen_types.h"
#include "platform/scene/node.h"
#include "platform/scene/ref.h"

namespace Tessarine {

class PopupBase;
class AlertBase;

// Where a control sits among the layers; found once, refreshed every frame.
class InteractivityConfig {
public:
    NAMED_ENUM(eInteractivityLayer, none, popup, alert);

    InteractivityConfig() = default;
    explicit InteractivityConfig(platform::Node& zObject);
    void RefreshConfig();

    bool IsInPopup() const { return m_interactivityLayer == eInteractivityLayer::popup; }
    bool IsInAlert() const { return m_interactivityLayer == eInteractivityLayer::alert; }
    eAlertType AlertType() const;
    bool IsBeneathInteractivityLayer(eInteractivityLayer zLayer) const { return m_interactivityLayer < zLayer; }
    eInteractivityLayer Layer() const { return m_interactivityLayer; }
    int CanvasSortOrder = 0;

    // For controls built outside a canvas tree, and for tests.
    static InteractivityConfig Of(eInteractivityLayer zLayer, int zSortOrder, eAlertType zAlert = eAlertType::none);

private:
    platform::Ref<platform::Node> m_parentCanvas;
    platform::Ref<PopupBase> m_parentPopup;
    platform::Ref<AlertBase> m_parentAlert;
    eInteractivityLayer m_interactivityLayer = eInteractivityLayer::none;
    eAlertType m_alertType = eAlertType::none;
};

struct InteractivityHelper {
    static bool IsUserInputAllowed(const InteractivityConfig& zConfig);
};

}  // namespace Tessarine
