// The backend-as-a-service client: log-ins, identities and named cloud scripts, answered on a later frame.
#pragma once

#include <any>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/clock.h"

namespace platform {

// Carries one request's JSON text to the service and brings back its reply text. The device plugs the service in.
class BackendTransport {
public:
    virtual ~BackendTransport() = default;
    virtual std::string Handle(std::string_view zRequestJson) = 0;
};

// What the game writes into the client before it initialises it.
struct BackendSettings {
    std::string appSecret;
    std::string appId;
    std::string gameVersion;
};

// Reason codes that the client itself gives; the service gives the others.
inline constexpr int REASON_NETWORK_TIMEOUT = 90001;
inline constexpr int STATUS_NETWORK_ERROR = 900;

class BackendClient {
public:
    // A reply text and the caller's object, handed back unchanged.
    using SuccessCallback = std::function<void(const std::string& zReply, const std::any& zCallbackObject)>;
    // Status, reason code, error text (the compact JSON of the failure) and the caller's object.
    using FailureCallback =
        std::function<void(int zStatus, int zReasonCode, const std::string& zError, const std::any& zCallbackObject)>;

    // The run's client.
    static BackendClient& Instance();

    BackendClient();
    ~BackendClient();
    BackendClient(const BackendClient&) = delete;
    BackendClient& operator=(const BackendClient&) = delete;

    void SetTransport(std::shared_ptr<BackendTransport> zTransport) { m_transport = std::move(zTransport); }
    BackendSettings& Settings() { return m_settings; }
    // Reads the identities this device keeps in its data folder.
    void Initialise();
    bool IsInitialised() const { return m_initialised; }

    void AuthenticateAnonymous(SuccessCallback zSuccess, FailureCallback zFailure, std::any zCallbackObject = {});
    void AuthenticateUniversal(std::string_view zLogin, std::string_view zPassword, bool zForceCreate,
                               SuccessCallback zSuccess, FailureCallback zFailure, std::any zCallbackObject = {});
    void AuthenticatePlatform(std::string_view zPlatformId, bool zForceCreate, SuccessCallback zSuccess,
                              FailureCallback zFailure, std::any zCallbackObject = {});
    void AttachUniversalIdentity(std::string_view zLogin, std::string_view zPassword, SuccessCallback zSuccess,
                                 FailureCallback zFailure);
    void AttachPlatformIdentity(std::string_view zPlatformId, SuccessCallback zSuccess, FailureCallback zFailure);
    // The reply's data holds "identities": {type: id}; the games-service identity's type is "GameCenter".
    void ListIdentities(SuccessCallback zSuccess, FailureCallback zFailure);
    void LogOut(SuccessCallback zSuccess, FailureCallback zFailure, std::any zCallbackObject = {});
    void ResetStoredProfileId();
    void ResetStoredAnonymousId();
    bool IsAuthenticated() const { return !m_sessionId.empty(); }
    const std::string& ProfileId() const { return m_profileId; }

    // zName is the script's whole name, version suffix included; zArguments a JSON text.
    void RunScript(std::string_view zName, std::string_view zArguments, SuccessCallback zSuccess,
                   FailureCallback zFailure, std::any zCallbackObject = {});

    // While caching is on, a message that fails for network reasons is held and the network-error callback is called
    // in place of its failure callback.
    void SetNetworkErrorCallback(std::function<void()> zCallback) { m_networkError = std::move(zCallback); }
    void ClearNetworkErrorCallback() { m_networkError = nullptr; }
    void EnableNetworkErrorMessageCaching(bool zOn) { m_caching = zOn; }
    void RetryCachedMessages();
    // Delivers the held messages' failure callbacks.
    void FlushCachedMessages();
    size_t CachedMessageCount() const { return m_cached.size(); }

    // The client's per-frame processing: every callback is delivered from here, never inside the call that asked.
    void Update();

    // Controls for tests and the scripted player.
    void SetLinkUp(bool zUp) { m_linkUp = zUp; }
    bool IsLinkUp() const { return m_linkUp; }
    // Every reply then takes this long, on the device clock.
    void SetLinkDelay(TimeSpan zDelay) { m_linkDelay = zDelay; }
    TimeSpan LinkDelay() const { return m_linkDelay; }
    // The service acts on the next message but its reply never arrives; the client gives up after REPLY_TIMEOUT.
    void LoseNextReply() { m_loseNextReply = true; }
    static void MoveDeviceClock(TimeSpan zSpan);
    // These two ask the service, which honours them only when its settings accept test controls.
    bool MoveServerClock(TimeSpan zSpan);
    bool SeedServerDice(uint64_t zSeed);

    static constexpr TimeSpan REPLY_TIMEOUT = std::chrono::seconds(10);

private:
    struct Message;
    struct Delivery {
        uint64_t order;
        int64_t frame;  // the frame in which it was sent
        DateTime due;
        std::function<void()> deliver;
    };

    void Send(std::shared_ptr<Message> zMessage);
    void Schedule(TimeSpan zAfter, std::function<void()> zDeliver);
    void Receive(const std::shared_ptr<Message>& zMessage, const std::string& zReply);
    void FailForNetwork(const std::shared_ptr<Message>& zMessage);
    std::shared_ptr<Message> MakeMessage(std::string zOperation, SuccessCallback zSuccess, FailureCallback zFailure,
                                         std::any zCallbackObject);
    void SaveDeviceIds() const;
    bool Control(std::string_view zFields);

    std::shared_ptr<BackendTransport> m_transport;
    BackendSettings m_settings;
    bool m_initialised = false;
    std::string m_anonymousId;
    std::string m_profileId;
    std::string m_sessionId;
    std::string m_deviceNonce;  // keeps this run's message ids apart from another run's
    uint64_t m_nextMessage = 1;

    std::function<void()> m_networkError;
    bool m_caching = false;
    std::vector<std::shared_ptr<Message>> m_cached;

    std::deque<Delivery> m_deliveries;
    uint64_t m_nextOrder = 0;
    static constexpr int64_t NO_PUMP = -1;
    int64_t m_lastPumpFrame = NO_PUMP;  // the frame of the last Update

    bool m_linkUp = true;
    TimeSpan m_linkDelay{};
    bool m_loseNextReply = false;
};

// The password that a login name's universal identity uses: a fixed hash of the name, so every device derives the same
// one. It is no secret; the service keeps only a salted hash of it.
std::string DeriveUniversalPassword(std::string_view zLogin);

}  // namespace platform
