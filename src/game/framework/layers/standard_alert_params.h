// The parameters of the game's standard alerts, which any part of the game may raise: simple, dual choice, the three
// network alerts and the stand-in advert. Their views are the title's.
#pragma once

#include <functional>
#include <string>

#include "game/framework/layers/alerts.h"

namespace Tessarine {

using AlertCallback = std::function<void()>;  // may be empty

struct SimpleAlertParams final : AlertParams {
    SimpleAlertParams(std::string zTitle, std::string zMessage, std::string zButton, AlertCallback zCallback)
        : Title(std::move(zTitle)),
          Message(std::move(zMessage)),
          ButtonString(std::move(zButton)),
          Callback(std::move(zCallback)) {}
    eAlertType AlertType() const override { return eAlertType::simple; }
    const std::string Title;
    const std::string Message;
    const std::string ButtonString;
    const AlertCallback Callback;
};

struct DualChoiceAlertParams final : AlertParams {
    DualChoiceAlertParams(std::string zTitle, std::string zMessage, std::string zLeft, std::string zRight,
                          AlertCallback zLeftCallback, AlertCallback zRightCallback)
        : TitleString(std::move(zTitle)),
          MessageString(std::move(zMessage)),
          LeftButtonString(std::move(zLeft)),
          RightButtonString(std::move(zRight)),
          LeftButtonCallback(std::move(zLeftCallback)),
          RightButtonCallback(std::move(zRightCallback)) {}
    eAlertType AlertType() const override { return eAlertType::dual_choice; }
    const std::string TitleString;
    const std::string MessageString;
    const std::string LeftButtonString;
    const std::string RightButtonString;
    const AlertCallback LeftButtonCallback;
    const AlertCallback RightButtonCallback;
};

// Waits on one backend request queue, by the queue's name.
struct NetworkSpinnerAlertParams final : AlertParams {
    explicit NetworkSpinnerAlertParams(std::string zQueueName) : WaitingQueueName(std::move(zQueueName)) {}
    eAlertType AlertType() const override { return eAlertType::network_spinner; }
    const std::string WaitingQueueName;
};

struct NetworkRetryOfflineAlertParams final : AlertParams {
    eAlertType AlertType() const override { return eAlertType::network_retry_offline; }
};

struct NetworkRestartAlertParams final : AlertParams {
    eAlertType AlertType() const override { return eAlertType::network_restart; }
};

struct FakeWatchAdParams final : AlertParams {
    NAMED_ENUM(eAdvertResult, none, success, failure);
    using AdvertCallback = std::function<void(eAdvertResult)>;
    explicit FakeWatchAdParams(AdvertCallback zCallback) : Callback(std::move(zCallback)) {}
    eAlertType AlertType() const override { return eAlertType::fake_advert; }
    const AdvertCallback Callback;
};

using SimpleAlertState = AlertState<eAlertType::simple, SimpleAlertParams>;
using DualChoiceAlertState = AlertState<eAlertType::dual_choice, DualChoiceAlertParams>;
using NetworkSpinnerAlertState = AlertState<eAlertType::network_spinner, NetworkSpinnerAlertParams>;
using NetworkRetryOfflineAlertState = AlertState<eAlertType::network_retry_offline, NetworkRetryOfflineAlertParams>;
using NetworkRestartAlertState = AlertState<eAlertType::network_restart, NetworkRestartAlertParams>;
using FakeWatchAdState = AlertState<eAlertType::fake_advert, FakeWatchAdParams>;

// What the spinner asks of the backend: whether the named queue still holds a request. Unset, none does.
struct NetworkQueues {
    using Probe = bool (*)(const std::string& zQueueName);
    static void SetProbe(Probe zProbe) { s_probe = zProbe; }
    static bool IsQueueWaitingForResponse(const std::string& zQueueName) { return s_probe && s_probe(zQueueName); }

private:
    static inline Probe s_probe = nullptr;
};

// What the retry-or-offline alert asks of the backend once it has closed.
struct NetworkRetryActions {
    std::function<void()> retry;   // sends the cached messages again
    std::function<void()> cancel;  // discards them and plays offline
    static NetworkRetryActions& Instance();
};

}  // namespace Tessarine
