// The backend request pipeline: queues pumped each frame, the request base with its status machine, the reply
// envelope, the offline short-cut, the late-reply spinner and the service's session reason codes.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/enum_names.h"
#include "platform/core/json.h"
#include "platform/core/text.h"

namespace Tessarine {

class MetaEngineRequestQueue;
class MetaEngineState;

class MetaEngineManager {
public:
    // Deployment values of the backend service; the embedded service carries the same placeholders.
    static constexpr std::string_view SECRET_KEY = "00000000-0000-4000-8000-000000000000";
    static constexpr std::string_view GAME_ID = "10001";
    static constexpr std::string_view BACKEND_GAME_VERSION = "1.0";

    NAMED_ENUM(eQueueID, Default = 0, UniqueID);
    NAMED_ENUM(eAuthenticationIdentity, Anonymous = 0, GameCenter);

    // Made on the first call, with the client configured and initialised.
    static MetaEngineManager& CreateManager();
    static MetaEngineManager* Instance() { return s_metaEngineManager; }
    static void Destroy();

    // The per-frame pump.
    static void UpdateEventQueues();
    MetaEngineState& State() { return *m_state; }

    ~MetaEngineManager();

private:
    MetaEngineManager();
    void InitAPIService();

    static inline MetaEngineManager* s_metaEngineManager = nullptr;
    std::unique_ptr<MetaEngineState> m_state;
};

class MetaEngineRequestBase : public std::enable_shared_from_this<MetaEngineRequestBase> {
public:
    NAMED_ENUM(eEventStatus, None = 0, Pending, InProgress, Finished, Killed);

    struct RequestCallbackData {
        bool Success = false;
        std::string Info;
    };
    using RequestCallback = std::function<void(const RequestCallbackData&)>;
    // The object the client hands back with each answer. The queue may be gone by then.
    struct OwnerAndCallbackHolderData {
        RequestCallbackData CallbackData;
        std::weak_ptr<MetaEngineRequestQueue> Owner;
    };
    using CallbackObject = std::shared_ptr<OwnerAndCallbackHolderData>;

    struct ErrorReport {
        std::string FunctionName;
        int Status = 0;
        int ReasonCode = 0;
        std::string ResultData;
    };

    static constexpr std::string_view VERSION_STRING = "_v2";
    static constexpr platform::TimeSpan LATE_RESPONSE = std::chrono::seconds(1);

    virtual ~MetaEngineRequestBase() = default;

    eEventStatus Status = eEventStatus::None;
    const std::optional<ErrorReport>& GetErrorReport() const { return m_errorReport; }

    void Start();
    void SetCallback(RequestCallback zCallback) { m_callback = std::move(zCallback); }
    CallbackObject GetCallbackObject() const;
    bool IsLateResponse() const;
    void Kill() { Status = eEventStatus::Killed; }
    virtual void ExecuteCallback();
    virtual void Update();

    // The name used in error reports, which the reason-code handling reads.
    virtual std::string TypeName() const = 0;
    virtual std::string BuildJson() = 0;
    virtual void SendOfflineRequest();
    virtual void SendRequest() = 0;
    virtual void OnRequestSuccess(const std::string& zReply, const std::any& zCallbackObject) = 0;
    virtual void OnRequestFailure(int zStatus, int zReasonCode, const std::string& zError,
                                  const std::any& zCallbackObject) = 0;
    // What the request itself does on a failure; many do nothing.
    virtual void OnFailure(int zStatus, int zReasonCode, const std::string& zError,
                           const std::any& zCallbackObject) = 0;

protected:
    friend class MetaEngineRequestQueue;

    // Runs a cloud script through the backend client with this request's success and failure paths.
    void RunScript(std::string_view zScript, std::string_view zArguments, bool zVersioned = true);
    void RegisterProcessEnd();
    // A request that first waits for the player, such as a purchase that the device asks them to confirm, is not
    // waiting for the network meanwhile: no spinner covers the question, however long they take. The late-reply
    // clock starts when it goes to the network.
    void AwaitPlayer() { m_awaitingPlayer = true; }
    void PlayerAnswered();
    void Fail(int zStatus, int zReasonCode, const std::string& zText, const std::any& zCallbackObject);

    std::weak_ptr<MetaEngineRequestQueue> m_owner;
    platform::DateTime m_startDate{};
    bool m_awaitingPlayer = false;
    RequestCallback m_callback;
    RequestCallbackData m_callbackData;
    std::optional<ErrorReport> m_errorReport;
};

// The reply envelope and the body of a cloud-script reply.
template <class T>
struct MetaResponse {
    int status = 0;
    std::optional<T> data;
    JSON_RECORD(status, data)
};
template <class R>
struct ScriptCallbackData {
    std::optional<R> response;
    bool success = false;
    JSON_RECORD(response, success)
};

// A request whose reply's data is a T; it reads the envelope once for every request.
template <class T>
class MetaEngineRequest : public MetaEngineRequestBase {
public:
    using Reply = MetaResponse<T>;

    void OnRequestSuccess(const std::string& zReply, const std::any& zCallbackObject) override;
    void OnRequestFailure(int zStatus, int zReasonCode, const std::string& zError,
                          const std::any& zCallbackObject) override {
        Fail(zStatus, zReasonCode, zError, zCallbackObject);
    }

    virtual void OnSuccess(const Reply& zReply, const std::any& zCallbackObject) = 0;
};

class MetaEngineRequestQueue : public std::enable_shared_from_this<MetaEngineRequestQueue> {
public:
    using RequestPtr = std::shared_ptr<MetaEngineRequestBase>;

    explicit MetaEngineRequestQueue(MetaEngineManager::eQueueID zQueueID);

    const MetaEngineManager::eQueueID QueueID;

    void AddRequestToQueue(RequestPtr zRequest);
    void Update();
    std::string GetName() const;
    MetaEngineRequestBase* GetCurrentRequest() const {
        return m_requestQueue.empty() ? nullptr : m_requestQueue.front().get();
    }
    bool IsEmpty() const { return m_requestQueue.empty(); }
    bool IsActive() const { return !m_requestQueue.empty(); }
    void HandleErrorReport(MetaEngineRequestBase& zRequest);
    void ClearQueue() { m_requestQueue.clear(); }
    void RegisterProcessEnd() { --m_itemsBeingProcessed; }
    int ItemsBeingProcessed() const { return m_itemsBeingProcessed; }
    void RegisterProcessStart() { ++m_itemsBeingProcessed; }

private:
    static inline int s_queueUniqueID = 0;
    int m_queueUniqueID;
    std::vector<RequestPtr> m_requestQueue;
    int m_itemsBeingProcessed = 0;
};

class MetaEngineState {
public:
    using QueuePtr = std::shared_ptr<MetaEngineRequestQueue>;

    const std::vector<QueuePtr>& RequestQueueList() const { return m_requestQueueList; }
    MetaEngineRequestQueue& GetCreateEventManager(MetaEngineManager::eQueueID zID);
    MetaEngineRequestQueue& CreateEventManager(MetaEngineManager::eQueueID zID);
    bool IsQueueWaitingForResponse(const std::string& zName) const;

    // IWritableMetaEngineState
    void AddEventToQueue(MetaEngineRequestQueue::RequestPtr zRequest, MetaEngineManager::eQueueID zID) {
        GetCreateEventManager(zID).AddRequestToQueue(std::move(zRequest));
    }
    void AddEventToQueueImmediate(MetaEngineRequestQueue::RequestPtr zRequest) {
        CreateEventManager(MetaEngineManager::eQueueID::UniqueID).AddRequestToQueue(std::move(zRequest));
    }

private:
    friend class MetaEngineManager;
    friend class MetaEngineController;
    std::vector<QueuePtr> m_requestQueueList;
};

// The base of the title's backend controller: it queues requests and empties the queues at a restart.
class MetaEngineController {
public:
    virtual ~MetaEngineController() = default;
    MetaEngineState& State() const { return MetaEngineManager::CreateManager().State(); }
    void QueueRequest(MetaEngineRequestQueue::RequestPtr zRequest, MetaEngineManager::eQueueID zID) {
        State().AddEventToQueue(std::move(zRequest), zID);
    }
    void QueueImmediateRequest(MetaEngineRequestQueue::RequestPtr zRequest) {
        State().AddEventToQueueImmediate(std::move(zRequest));
    }
    void Restart();
};

// The texts that the reply handling looks for, with their quotes.
inline constexpr std::string_view SCRIPT_FAILED = R"("success":false)";
inline constexpr std::string_view QUOTED_NAN = R"("NaN")";
inline constexpr std::string_view SCRIPT_ERROR = "script error";

template <class T>
void MetaEngineRequest<T>::OnRequestSuccess(const std::string& zReply, const std::any& zCallbackObject) {
    const auto holder = std::any_cast<CallbackObject>(&zCallbackObject);
    if (zReply.find(SCRIPT_FAILED) != std::string::npos) {
        m_callbackData = {false, std::string(SCRIPT_ERROR)};
        if (holder && *holder) (*holder)->CallbackData = m_callbackData;
        OnFailure(200, 0, std::string(SCRIPT_ERROR), zCallbackObject);
        m_errorReport = ErrorReport{TypeName(), 200, 0, std::string(SCRIPT_ERROR)};
        RegisterProcessEnd();
        return;
    }
    const std::string text = platform::ReplaceAll(zReply, QUOTED_NAN, "0");
    std::string error;
    const auto reply = platform::TryFromJson<Reply>(text, &error);
    if (!reply) {
        // An unreadable reply still ends the request, as a failure, so that the queue moves on.
        Fail(200, 0, "unreadable reply: " + error, zCallbackObject);
        return;
    }
    m_callbackData = {true, text};
    if (holder && *holder) (*holder)->CallbackData = m_callbackData;
    OnSuccess(*reply, zCallbackObject);
    RegisterProcessEnd();
}

}  // namespace Tessarine
