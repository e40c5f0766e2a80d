// The title's backend events, their processor and the controller that turns each into a queued request, with the
// game's answer to network errors: retry, or cancel and play offline.
#pragma once

#include <string>

#include "game/backend/meta_engine.h"
#include "game/framework/events/korvane_events.h"

namespace Tessarine {

class KorvaneMetaEngineEventProcessor;

// Every backend request event carries an optional completion callback.
struct MetaEngineEventFields : KorvaneGameEventBase {
    MetaEngineRequestBase::RequestCallback CallbackMethod;
    void SetCallbackMethod(MetaEngineRequestBase::RequestCallback zCallback) { CallbackMethod = std::move(zCallback); }
};
using MetaEngineEventBase = EventArea<MetaEngineEventFields, KorvaneMetaEngineEventProcessor>;

struct MetaEngineRetryRequestEvent final : Event<MetaEngineRetryRequestEvent, MetaEngineEventBase> {};
struct MetaEngineCancelRequestEvent final : Event<MetaEngineCancelRequestEvent, MetaEngineEventBase> {};

struct AuthenticateUserMetaEvent final : UserInput<AuthenticateUserMetaEvent, MetaEngineEventBase> {
    explicit AuthenticateUserMetaEvent(bool zAnonymous) : IsAnonymous(zAnonymous) {}
    const bool IsAnonymous;
};

struct CreateOrLoadUserMetaEvent final : Event<CreateOrLoadUserMetaEvent, MetaEngineEventBase> {
    CreateOrLoadUserMetaEvent();
    // "A" and the device's local month, day, hour and minute: A03-09:14:05.
    const std::string GeneratedUsername;
};

struct CheckServerTimeMetaEvent final : Event<CheckServerTimeMetaEvent, MetaEngineEventBase> {};

class KorvaneMetaEngineController final : public MetaEngineController {
public:
    static KorvaneMetaEngineController& Instance();

    void AuthenticateAnonymousUser(AuthenticateUserMetaEvent& zEvent);
    void AuthenticateGameCenter(AuthenticateUserMetaEvent& zEvent);
    void CreateUser(CreateOrLoadUserMetaEvent& zEvent);
    void CheckServerTime(CheckServerTimeMetaEvent& zEvent);
    void SetOfflineState(bool zOffline);
    void OnNetworkError();
    void RetryRequest();
    void CancelRequest();
};

class KorvaneMetaEngineEventProcessor final : public EventProcessorNode {
public:
    void HandleEvent(MetaEngineRetryRequestEvent&) { KorvaneMetaEngineController::Instance().RetryRequest(); }
    void HandleEvent(MetaEngineCancelRequestEvent&) { KorvaneMetaEngineController::Instance().CancelRequest(); }
    void HandleEvent(AuthenticateUserMetaEvent& zEvent);
    void HandleEvent(CreateOrLoadUserMetaEvent& zEvent) { KorvaneMetaEngineController::Instance().CreateUser(zEvent); }
    void HandleEvent(CheckServerTimeMetaEvent& zEvent) {
        KorvaneMetaEngineController::Instance().CheckServerTime(zEvent);
    }
    // The request events of requests.h, each with its QueueRequestFor.
    template <class E>
    void HandleEvent(E& zEvent) {
        QueueRequestFor(zEvent);
    }
};

// Plugs the backend into the title: its processor, the manager at start-up, the per-frame pump (the client's answers,
// then the queues), the offline switch, the restart and the network alert's two buttons.
void InstallBackend();

}  // namespace Tessarine
