/*
 * Takes requests from queueing to callback. A queue works on its front request only, while
 * separate queues advance side by side in the same pump. Starting a request raises its queue's
 * count and an answer lowers it; the pump that finds the count at zero marks the request finished,
 * and the next one runs the callback and removes it. Callbacks thus run from the pump and not from
 * inside the client's answer. Session errors and time-outs take a shorter way through
 * HandleErrorReport.
 */
#include "game/backend/meta_engine.h"

#include <algorithm>

#include "game/framework/events/korvane_events.h"
#include "game/framework/layers/alerts.h"
#include "game/framework/layers/standard_alert_params.h"
#include "game/framework/state/korvane_state.h"
#include "platform/core/backend_wire.h"
#include "platform/sdk/backend_client.h"

namespace Tessarine {
namespace {

namespace wire = platform::wire;
using eEventStatus = MetaEngineRequestBase::eEventStatus;

// Without a game state manager the answer is no, so requests started that early are sent online.
bool InOfflineMode() { return KorvaneStateManager::GameInstance && KorvaneStateManager::Game().InOfflineMode(); }

bool IsShowingAlertOfType(eAlertType zType) {
    return StateManager::Instance && StateManager::Common().Alerts().IsShowingAlertOfType(zType);
}

// The named parameter is an lvalue, which lets callers pass a temporary event. With no event
// processor the event is dropped.
void Raise(EventBase&& zEvent) {
    if (EventProcessor::Instance) EventProcessor::TriggerEvent(zEvent);
}

}  // namespace

// Manager

MetaEngineManager& MetaEngineManager::CreateManager() {
    if (!s_metaEngineManager) s_metaEngineManager = new MetaEngineManager();
    return *s_metaEngineManager;
}

void MetaEngineManager::Destroy() {
    delete s_metaEngineManager;
    s_metaEngineManager = nullptr;
}

// The static pointer is set only after this constructor returns, so nothing run from here may call
// CreateManager: it would build a second manager.
MetaEngineManager::MetaEngineManager() : m_state(std::make_unique<MetaEngineState>()) {
    InitAPIService();
    // The probe reads the static pointer on each call instead of capturing this, and answers false
    // when there is no manager.
    NetworkQueues::SetProbe([](const std::string& zName) {
        return s_metaEngineManager && s_metaEngineManager->State().IsQueueWaitingForResponse(zName);
    });
}

MetaEngineManager::~MetaEngineManager() { NetworkQueues::SetProbe(nullptr); }

void MetaEngineManager::InitAPIService() {
    platform::BackendClient& client = platform::BackendClient::Instance();
    client.Settings() = {std::string(SECRET_KEY), std::string(GAME_ID), std::string(BACKEND_GAME_VERSION)};
    client.Initialise();
}

void MetaEngineManager::UpdateEventQueues() {
    if (!s_metaEngineManager) return;
    auto& queues = s_metaEngineManager->State().m_requestQueueList;
    // By index: a request's callback may queue a request on a new queue during the pump.
    for (size_t i = 0; i < queues.size(); ++i) {
        // A copy of the pointer, because a callback may restart the game and clear the list, or
        // add a queue and move its storage, while this queue is still updating.
        const MetaEngineState::QueuePtr queue = queues[i];
        queue->Update();
    }
    // After the loop, so that no index shifts during it. The default queue stays even when empty;
    // an immediate queue goes once its requests are done.
    std::erase_if(queues, [](const MetaEngineState::QueuePtr& zQueue) {
        return zQueue->QueueID != eQueueID::Default && zQueue->IsEmpty();
    });
}

// State

MetaEngineRequestQueue& MetaEngineState::GetCreateEventManager(MetaEngineManager::eQueueID zID) {
    // Returns the first queue with this ID. For UniqueID that could be another request's queue,
    // which is why AddEventToQueueImmediate calls CreateEventManager directly.
    for (const QueuePtr& queue : m_requestQueueList) {
        if (queue->QueueID == zID) return *queue;
    }
    return CreateEventManager(zID);
}

MetaEngineRequestQueue& MetaEngineState::CreateEventManager(MetaEngineManager::eQueueID zID) {
    m_requestQueueList.push_back(std::make_shared<MetaEngineRequestQueue>(zID));
    return *m_requestQueueList.back();
}

bool MetaEngineState::IsQueueWaitingForResponse(const std::string& zName) const {
    for (const QueuePtr& queue : m_requestQueueList) {
        // Any request still in the queue counts, even a finished one whose callback has not run
        // yet.
        if (queue->GetName() == zName) return queue->IsActive();
    }
    return false;
}

void MetaEngineController::Restart() {
    MetaEngineState& state = State();
    // Emptied as well as dropped: the queue being pumped outlives the list for a moment and must
    // find nothing left to do. Requests already sent live on in the client's callbacks, but their
    // own callbacks are not run.
    for (const auto& queue : state.m_requestQueueList) queue->ClearQueue();
    state.m_requestQueueList.clear();
}

// Queue

MetaEngineRequestQueue::MetaEngineRequestQueue(MetaEngineManager::eQueueID zQueueID)
    : QueueID(zQueueID), m_queueUniqueID(s_queueUniqueID++) {}

std::string MetaEngineRequestQueue::GetName() const {
    // Every queue takes a number, the default one too. If the default queue is made first it takes
    // 0, and the first immediate queue is ImmediateQueue_1.
    return QueueID == MetaEngineManager::eQueueID::Default ? "Default"
                                                           : fmt::format("ImmediateQueue_{}", m_queueUniqueID);
}

void MetaEngineRequestQueue::AddRequestToQueue(RequestPtr zRequest) {
    const bool wasEmpty = m_requestQueue.empty();
    // Must precede Start, which finds the count through the owner. weak_from_this works because
    // CreateEventManager holds each queue in a shared_ptr.
    zRequest->m_owner = weak_from_this();
    zRequest->Status = eEventStatus::Pending;
    m_requestQueue.push_back(zRequest);
    // Sent at once, without waiting for a pump. Behind another request it stays pending until
    // Update finds it at the front.
    if (wasEmpty) zRequest->Start();
}

void MetaEngineRequestQueue::Update() {
    if (m_requestQueue.empty()) return;
    const RequestPtr request = m_requestQueue.front();  // kept alive while its callback may restart the game
    switch (request->Status) {
        case eEventStatus::Pending: request->Start(); break;
        case eEventStatus::InProgress:
            request->Update();
            // The spinner is raised once and not on each late frame, and not over the retry
            // question.
            if (request->IsLateResponse() && !IsShowingAlertOfType(eAlertType::network_spinner) &&
                !IsShowingAlertOfType(eAlertType::network_retry_offline)) {
                Raise(ShowAlertEvent(std::make_shared<NetworkSpinnerAlertParams>(GetName())));
            }
            if (request->GetErrorReport()) HandleErrorReport(*request);
            break;
        case eEventStatus::Finished:
            // A request that the callback queues waits behind this one; a restart in the callback empties the queue.
            request->ExecuteCallback();
            // Erased by value, since the callback may have emptied the queue; erasing a request
            // that is no longer there does nothing.
            std::erase(m_requestQueue, request);
            break;
        case eEventStatus::Killed: std::erase(m_requestQueue, request); break;
        case eEventStatus::None: break;
    }
}

void MetaEngineRequestQueue::HandleErrorReport(MetaEngineRequestBase& zRequest) {
    const int reason = zRequest.GetErrorReport()->ReasonCode;
    const bool sessionEnded = reason == wire::REASON_SESSION_EXPIRED || reason == wire::REASON_SESSION_LOGGED_OUT;
    // Other failures, such as a script error with reason 0, return here and end the normal way,
    // with the callback on the next pump.
    if (!sessionEnded && reason != wire::REASON_NO_SESSION && reason != platform::REASON_NETWORK_TIMEOUT) return;
    zRequest.ExecuteCallback();
    // Replaces the finished status that Update may just have set; otherwise the next pump would
    // run the callback a second time.
    zRequest.Kill();
    if (sessionEnded) Raise(SetGameOfflineEvent(true));
}

// Request

void MetaEngineRequestBase::Start() {
    Status = eEventStatus::InProgress;
    m_startDate = platform::Clock::UtcNow();
    // Counted before the send, so that an answer given during the send brings the count back to where it was.
    if (const auto owner = m_owner.lock()) owner->RegisterProcessStart();
    // Decided when the request starts, not when it is queued, so a waiting request follows a
    // switch to offline made meanwhile.
    InOfflineMode() ? SendOfflineRequest() : SendRequest();
}

MetaEngineRequestBase::CallbackObject MetaEngineRequestBase::GetCallbackObject() const {
    auto holder = std::make_shared<OwnerAndCallbackHolderData>();
    holder->Owner = m_owner;
    return holder;
}

bool MetaEngineRequestBase::IsLateResponse() const {
    // Strictly more than the limit: exactly one second is not late yet, 1.1 seconds is.
    return !m_awaitingPlayer && platform::Clock::UtcNow() - m_startDate > LATE_RESPONSE;
}

void MetaEngineRequestBase::PlayerAnswered() {
    m_awaitingPlayer = false;
    m_startDate = platform::Clock::UtcNow();
}

void MetaEngineRequestBase::ExecuteCallback() {
    // Works on a copy, so the callback stays valid while it runs even if it sets a new one on the
    // request.
    if (const RequestCallback callback = m_callback) callback(m_callbackData);
}

void MetaEngineRequestBase::Update() {
    const auto owner = m_owner.lock();
    // A request whose queue is gone has no count to wait for and is finished too.
    if (!owner || owner->ItemsBeingProcessed() <= 0) Status = eEventStatus::Finished;
}

// By default an offline request fails on the spot. Reason 0 is none of the session codes, so the
// callback still comes through the pump.
void MetaEngineRequestBase::SendOfflineRequest() { OnRequestFailure(0, 0, "Offline", std::any(GetCallbackObject())); }

void MetaEngineRequestBase::RegisterProcessEnd() {
    if (const auto owner = m_owner.lock()) owner->RegisterProcessEnd();
}

void MetaEngineRequestBase::Fail(int zStatus, int zReasonCode, const std::string& zText,
                                 const std::any& zCallbackObject) {
    m_callbackData = {false, zText};
    if (const auto holder = std::any_cast<CallbackObject>(&zCallbackObject); holder && *holder) {
        (*holder)->CallbackData = m_callbackData;
    }
    OnFailure(zStatus, zReasonCode, zText, zCallbackObject);
    m_errorReport = ErrorReport{TypeName(), zStatus, zReasonCode, zText};
    // The end is registered here, so a caller of Fail must not register it again.
    RegisterProcessEnd();
}

void MetaEngineRequestBase::RunScript(std::string_view zScript, std::string_view zArguments, bool zVersioned) {
    // The request lives until the client has answered, even when a restart has dropped its queue.
    std::shared_ptr<MetaEngineRequestBase> self = shared_from_this();
    // With zVersioned the suffix is joined to the name: a script "example" is called as
    // "example_v2".
    platform::BackendClient::Instance().RunScript(
        zVersioned ? fmt::format("{}{}", zScript, VERSION_STRING) : std::string(zScript), zArguments,
        [self](const std::string& zReply, const std::any& zObject) { self->OnRequestSuccess(zReply, zObject); },
        [self](int zStatus, int zReason, const std::string& zError, const std::any& zObject) {
            self->OnRequestFailure(zStatus, zReason, zError, zObject);
        },
        std::any(GetCallbackObject()));
}

}  // namespace Tessarine
