// The views of the game's standard alerts: simple, dual choice, the three network alerts and the stand-in advert.
#pragma once

#include <functional>
#include <string>

#include "game/framework/layers/alerts.h"
#include "game/framework/layers/standard_alert_params.h"
#include "platform/ui/controls.h"
#include "platform/ui/text.h"

namespace Tessarine {

// An alert view with its buttons: a button first closes the alert, and only then runs what it stands for.
template <eAlertType Type, class State>
class StandardAlert : public AlertBase {
public:
    eAlertType getAlertType() const override { return Type; }
    // The network and advert alerts keep these: their texts are fixed in the layout.
    void BeforeFirstFrame(const AlertBaseState&) override {}
    void OnShow() override {}

protected:
    // The state of this alert, looked up afresh: it may be gone by the time a button reacts.
    const State* GetState() const;
    // The button lives on this alert's own copy, so the two go together.
    template <class Self>
    void BindButton(platform::ui::Button* zButton, void (Self::*zHandler)()) {
        if (zButton) zButton->SetOnClick([self = static_cast<Self*>(this), zHandler] { (self->*zHandler)(); });
    }
};

class SimpleAlert final : public StandardAlert<eAlertType::simple, SimpleAlertState> {
public:
    void BeforeFirstFrame(const AlertBaseState& zState) override;
    // Its one button and the back key close it alike, so what the button settles is settled either way.
    void UpdateAlert(const AlertBaseState& zState) override;
    void Bind(platform::ui::Text* zTitle, platform::ui::Text* zMessage, platform::ui::Text* zButtonLabel,
              platform::ui::Button* zDismiss, platform::ui::Button* zDismissEdge);
    void OnDismissPressed();

    platform::Ref<platform::ui::Text> m_titleLabel;
    platform::Ref<platform::ui::Text> m_messageLabel;
    platform::Ref<platform::ui::Text> m_buttonLabel;
};

class DualChoiceAlert final : public StandardAlert<eAlertType::dual_choice, DualChoiceAlertState> {
public:
    void OnShow() override;
    void Bind(platform::ui::Text* zTitle, platform::ui::Text* zMessage, platform::ui::Text* zLeftLabel,
              platform::ui::Text* zRightLabel, platform::ui::Button* zLeft, platform::ui::Button* zRight);
    void OnLeftPressed();
    void OnRightPressed();

    platform::Ref<platform::ui::Text> m_title;
    platform::Ref<platform::ui::Text> m_message;
    platform::Ref<platform::ui::Text> m_leftButton;
    platform::Ref<platform::ui::Text> m_rightButton;
};

// Closes itself once its queue is idle; it takes no back key and never dims itself.
class NetworkSpinnerAlert final : public StandardAlert<eAlertType::network_spinner, NetworkSpinnerAlertState> {
public:
    void UpdateAlert(const AlertBaseState& zState) override;
};

// Only its buttons close it: the back key would leave the request neither retried nor cancelled.
class NetworkRetryOfflineAlert final
    : public StandardAlert<eAlertType::network_retry_offline, NetworkRetryOfflineAlertState> {
public:
    void UpdateAlert(const AlertBaseState& zState) override;
    void Bind(platform::ui::Button* zRetry, platform::ui::Button* zCancel);
    void OnRetryPressed();
    void OnCancelPressed();
};

class NetworkRestartAlert final : public StandardAlert<eAlertType::network_restart, NetworkRestartAlertState> {
public:
    void Bind(platform::ui::Button* zRestart);
    // The restart itself closes every alert, this one included.
    static void OnRestartPressed();
};

class FakeWatchAdAlert final : public StandardAlert<eAlertType::fake_advert, FakeWatchAdState> {
public:
    using eAdvertResult = FakeWatchAdParams::eAdvertResult;
    using AdvertCallback = FakeWatchAdParams::AdvertCallback;
    void Bind(platform::ui::Button* zFailure, platform::ui::Button* zSuccess);
    void OnSuccessPressed() { Report(eAdvertResult::success); }
    void OnFailurePressed() { Report(eAdvertResult::failure); }

private:
    void Report(eAdvertResult zResult);
};

// Each standard alert binds its own buttons, so an alert's inputs are the alert itself.
using SimpleAlertInputs = SimpleAlert;
using DualChoiceAlertInputs = DualChoiceAlert;
using NetworkRetryOfflineAlertInputs = NetworkRetryOfflineAlert;
using NetworkRestartAlertInputs = NetworkRestartAlert;
using FakeWatchAdInputs = FakeWatchAdAlert;

// Puts the six standard kinds into the alert state factory.
void RegisterStandardAlertStates();

}  // namespace Tessarine
