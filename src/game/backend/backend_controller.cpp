/*
 * Connects the game's events and hooks to the backend client and its request queue. Events reach
 * the event processor, which calls the controller, and the controller wraps each one in a request
 * object and queues it. The controller also decides what a network error does: fail the held
 * messages during log-in, or offer a retry alert elsewhere. InstallBackend fills the hooks through
 * which the rest of the game creates, updates and restarts all this.
 */
#include "game/backend/backend_controller.h"

#include "game/backend/authentication.h"
#include "game/backend/games_service_login.h"
#include "game/backend/requests.h"
#include "game/data/data_seams.h"
#include "game/framework/app/app_root.h"
#include "game/framework/app/title_hooks.h"
#include "game/framework/layers/alerts.h"
#include "game/framework/layers/standard_alert_params.h"
#include "game/framework/state/korvane_state.h"
#include "game/services/social.h"
#include "platform/core/run_scope.h"
#include "platform/sdk/backend_client.h"

namespace Tessarine {
namespace {

using eQueueID = MetaEngineManager::eQueueID;

// Builds a request of the given type from zArgs, gives it the event's callback and queues it. The
// callback is set first, since after the move the request belongs to the queue and this pointer is
// empty. Everything sent through here shares the Default queue.
template <class Request, class EventType, class... Args>
void Queue(KorvaneMetaEngineController& zController, EventType& zEvent, Args&&... zArgs) {
    auto request = std::make_shared<Request>(std::forward<Args>(zArgs)...);
    request->SetCallback(zEvent.CallbackMethod);
    zController.QueueRequest(std::move(request), eQueueID::Default);
}

// Makes a placeholder name from local time, to the minute: 5 March at 14:07 gives "A03-05:14:07",
// and at 9:07 "A03-05:9:07", since the hour is not padded. Two names made within the same minute
// are equal.
std::string GenerateUsername() {
    const platform::DateTime now = platform::Clock::LocalNow();
    const auto day = std::chrono::floor<std::chrono::days>(now);
    const std::chrono::year_month_day date(day);
    // Subtracting the start of the day leaves the time since midnight, which hh_mm_ss splits into
    // hours and minutes.
    const std::chrono::hh_mm_ss time(std::chrono::floor<std::chrono::minutes>(now - day));
    return fmt::format("A{:02}-{:02}:{}:{:02}", static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                       time.hours().count(), time.minutes().count());
}

}  // namespace

// The name is fixed when the event is made, so handling the same event again sends the same name.
CreateOrLoadUserMetaEvent::CreateOrLoadUserMetaEvent() : GeneratedUsername(GenerateUsername()) {}

KorvaneMetaEngineController& KorvaneMetaEngineController::Instance() {
    return platform::RunScoped<KorvaneMetaEngineController>();
}

void KorvaneMetaEngineController::AuthenticateAnonymousUser(AuthenticateUserMetaEvent& zEvent) {
    Queue<AuthenticateAnonymousMetaRequest>(*this, zEvent);
}

void KorvaneMetaEngineController::AuthenticateGameCenter(AuthenticateUserMetaEvent& zEvent) {
    Queue<AuthenticateGameCenterMetaRequest>(*this, zEvent);
}

void KorvaneMetaEngineController::CreateUser(CreateOrLoadUserMetaEvent& zEvent) {
    Queue<CreateOrLoadUserMetaRequest>(*this, zEvent, zEvent.GeneratedUsername);
}

void KorvaneMetaEngineController::CheckServerTime(CheckServerTimeMetaEvent& zEvent) {
    Queue<CheckServerTimeMetaRequest>(*this, zEvent);
}

// Online, the client holds messages that meet a network error and reports the error here, so that
// the player can retry or cancel. Offline, both are switched off: messages are not held, and no
// alert is raised for them.
void KorvaneMetaEngineController::SetOfflineState(bool zOffline) {
    platform::BackendClient& client = platform::BackendClient::Instance();
    client.EnableNetworkErrorMessageCaching(!zOffline);
    if (zOffline) {
        client.ClearNetworkErrorCallback();
    } else {
        // The controller is looked up when the error happens, so the callback stored in the client
        // holds no pointer to this one.
        client.SetNetworkErrorCallback([] { Instance().OnNetworkError(); });
    }
}

void KorvaneMetaEngineController::OnNetworkError() {
    AlertsState& alerts = StateManager::Common().Alerts();
    // The spinner goes first in either case, since the wait it stands for has ended, whether the
    // log-in carries on or the retry alert follows.
    if (alerts.IsShowingAlertOfType(eAlertType::network_spinner)) {
        AlertsController().DismissAlertsOfType(eAlertType::network_spinner);
    }
    // No alert while the log-in screen is current. The held messages then fail at once, so that the log-in learns
    // of it and plays offline, where it would otherwise wait for good.
    if (StateManager::Common().Modes().IsCurrentMode(eMode::Login)) {
        platform::BackendClient::Instance().FlushCachedMessages();
        return;
    }
    EventProcessor::TriggerEvent(ShowAlertEvent(std::make_shared<NetworkRetryOfflineAlertParams>()));
}

void KorvaneMetaEngineController::RetryRequest() { platform::BackendClient::Instance().RetryCachedMessages(); }

void KorvaneMetaEngineController::CancelRequest() {
    // Flushing makes the held messages fail, so the requests behind them end instead of waiting
    // while the game goes offline.
    platform::BackendClient::Instance().FlushCachedMessages();
    EventProcessor::TriggerEvent(SetGameOfflineEvent(true));
}

void KorvaneMetaEngineEventProcessor::HandleEvent(AuthenticateUserMetaEvent& zEvent) {
    if (zEvent.IsAnonymous) {
        Controller().AuthenticateAnonymousUser(zEvent);
        return;
    }
    Controller().AuthenticateGameCenter(zEvent);
}

namespace {
// The games-service sign-in's identity and the social network's friends, as the backend's requests take them.
void InstallSocialSeams() {
    // The requests reach the sign-in through these function pointers, so they need not depend on
    // GameCenter directly. They must be set before a request that reads them is sent.
    GamesServiceIdentity& identity = GamesServiceIdentity::Instance();
    identity.HasUniversalIdLogin = &GameCenter::HasUniversalIdLogin;
    identity.GetUniversalIdLogin = &GameCenter::GetUniversalIdLogin;
    identity.GetUniversalIdLoginPassword = &GameCenter::GetUniversalIdLoginPassword;
    identity.GetSocialId = &GameCenter::GetSocialId;
    SocialNet::FacebookHandler::UploadFriends() = [](const std::string& zSocialId,
                                                     const std::vector<std::string>& zFriends,
                                                     SocialNet::FacebookHandler::GotFriendsCallback zDone) {
        FacebookMetaEvent upload(zSocialId, zFriends);
        // The answer may come after this function has returned, so zDone is captured by value. It
        // may be empty, hence the check before the call.
        upload.SetCallbackMethod([zDone](const MetaEngineRequestBase::RequestCallbackData& zData) {
            if (zDone) zDone({zData.Success, zData.Info});
        });
        EventProcessor::TriggerEvent(upload);
    };
}
}  // namespace

// Only stores functions; no manager is created and no request sent until the hooks are called. The
// focus check at the end re-reads the server's state only for an authenticated client, as the
// request needs a session.
void InstallBackend() {
    TitleHooks& hooks = TitleHooks::Instance();
    hooks.createBackend = [] {
        // Without a game instance there is nowhere to attach the event processor, but the manager
        // and the social functions are still set up.
        if (KorvaneEventProcessor::GameInstance) {
            KorvaneEventProcessor::GameInstance->GameProcessor().AddChild<KorvaneMetaEngineEventProcessor>();
        }
        MetaEngineManager::CreateManager();
        InstallSocialSeams();
    };
    hooks.updateBackendQueues = [] {
        // The client is updated ahead of the queues, so what it completes here can be seen by them
        // in the same pass.
        platform::BackendClient::Instance().Update();
        MetaEngineManager::UpdateEventQueues();
    };
    hooks.setBackendOffline = [](bool zOffline) { KorvaneMetaEngineController::Instance().SetOfflineState(zOffline); };
    hooks.restartBackend = [] { KorvaneMetaEngineController::Instance().Restart(); };
    // This hook and the two below raise events instead of calling the controller, so the data and
    // alert code need not know it.
    Game::DataSeams::RaiseInitLocalUser = [] { EventProcessor::TriggerEvent(InitLocalUserEvent()); };
    NetworkRetryActions::Instance().retry = [] { EventProcessor::TriggerEvent(MetaEngineRetryRequestEvent()); };
    NetworkRetryActions::Instance().cancel = [] { EventProcessor::TriggerEvent(MetaEngineCancelRequestEvent()); };
    // Back in the foreground, the server's clock and the player data are read again: a day may have passed.
    FocusManager::SetBackend([] { return platform::BackendClient::Instance().IsAuthenticated(); },
                             [] { EventProcessor::TriggerEvent(CheckServerTimeMetaEvent()); });
}

}  // namespace Tessarine
