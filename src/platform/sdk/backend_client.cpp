/*
 * Turns each call into a JSON request, hands it to the transport and queues the outcome, so that a
 * message's callbacks run only from Update. Log-ins, identity calls and scripts go through
 * MakeMessage and Send; Send schedules either Receive, which reads the reply and updates the
 * session, or FailForNetwork, which holds the message or reports the failure. The device's
 * anonymous and profile ids live in a file that Initialise reads, so it has to run before the
 * first log-in, which would otherwise make a new anonymous id and save over the old. Control calls
 * skip the queue.
 */
#include "platform/sdk/backend_client.h"

#include <algorithm>
#include <random>
#include <utility>

#include "platform/core/backend_wire.h"
#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/run_scope.h"
#include "platform/scene/time.h"

namespace platform {
namespace {

constexpr std::string_view DEVICE_FILE = "BackendDevice.json";
constexpr int STATUS_OK = 200;

// What the device keeps between runs.
struct DeviceIds {
    std::string anonymousId;
    std::string profileId;
    JSON_RECORD(anonymousId, profileId)
};

// The few members of a reply that the client itself needs.
struct ReplyHead {
    struct Data {
        std::string sessionId;
        std::string profileId;
        JSON_RECORD(sessionId, profileId)
    };
    int status = 0;
    std::optional<int> reason_code;
    std::optional<Data> data;
    JSON_RECORD(status, reason_code, data)
};

// Pads each number to at least eight hex digits, so four words give 32 characters or more.
std::string RandomHex(int zWords) {
    std::string text;
    for (int i = 0; i < zWords; ++i) text += fmt::format("{:08x}", Random::Shared().Next());
    return text;
}

// Message ids must never repeat from one run to the next, or the service would answer a new message with the reply to
// an old one. A seeded source repeats itself by design, so the run's nonce comes from the system's entropy.
std::string RunNonce() {
    std::random_device device;
    return fmt::format("{:08x}{:08x}", device(), device());
}

std::string NetworkFailureText() {
    return ToJson(wire::Failure{STATUS_NETWORK_ERROR, REASON_NETWORK_TIMEOUT, "The service could not be reached"});
}

}  // namespace

// Shared between the queue and the cache of held messages. The request stays with its callbacks so
// that a retry can send it again under the same message id.
struct BackendClient::Message {
    wire::Request request;
    SuccessCallback success;
    FailureCallback failure;
    std::any callbackObject;
};

BackendClient& BackendClient::Instance() { return RunScoped<BackendClient>(); }

BackendClient::BackendClient() : m_deviceNonce(RunNonce()) {}

BackendClient::~BackendClient() = default;

// A missing file leaves both ids empty, as on a new device. An unreadable one is logged and put
// aside before a later save can write over it, and the client still counts as initialised.
void BackendClient::Initialise() {
    const Path file = Files::DataFolder() / DEVICE_FILE;
    if (const auto text = Files::Read(file)) {
        std::string error;
        if (const auto ids = TryFromJson<DeviceIds>(*text, &error)) {
            m_anonymousId = ids->anonymousId;
            m_profileId = ids->profileId;
        } else {
            Log::Error(
                fmt::format("The backend identities of this device are unreadable ({}); starting afresh", error));
            Files::KeepAside(file);
        }
    }
    m_initialised = true;
}

// Without a data folder the ids last only as long as this object.
void BackendClient::SaveDeviceIds() const {
    if (!Files::DataFolder().empty())
        Files::Write(Files::DataFolder() / DEVICE_FILE, ToJson(DeviceIds{m_anonymousId, m_profileId}));
}

std::shared_ptr<BackendClient::Message> BackendClient::MakeMessage(std::string zOperation, SuccessCallback zSuccess,
                                                                   FailureCallback zFailure, std::any zCallbackObject) {
    auto message = std::make_shared<Message>();
    message->request.op = std::move(zOperation);
    // The number is given here and not in Send, so a message that is retried keeps its id. The
    // first message of a run ends in "-1", the second in "-2".
    message->request.messageId = fmt::format("{}-{}", m_deviceNonce, m_nextMessage++);
    message->success = std::move(zSuccess);
    message->failure = std::move(zFailure);
    message->callbackObject = std::move(zCallbackObject);
    return message;
}

void BackendClient::AuthenticateAnonymous(SuccessCallback zSuccess, FailureCallback zFailure,
                                          std::any zCallbackObject) {
    // Made on the first anonymous log-in and saved before the message goes out, so that even if
    // the reply is lost the next run logs in with the same id.
    if (m_anonymousId.empty()) {
        m_anonymousId = RandomHex(4);
        SaveDeviceIds();
    }
    auto message = MakeMessage(std::string(wire::AUTHENTICATE_ANONYMOUS), std::move(zSuccess), std::move(zFailure),
                               std::move(zCallbackObject));
    message->request.anonymousId = m_anonymousId;
    message->request.profileId = m_profileId;
    message->request.forceCreate = true;
    Send(message);
}

void BackendClient::AuthenticateUniversal(std::string_view zLogin, std::string_view zPassword, bool zForceCreate,
                                          SuccessCallback zSuccess, FailureCallback zFailure,
                                          std::any zCallbackObject) {
    auto message = MakeMessage(std::string(wire::AUTHENTICATE_UNIVERSAL), std::move(zSuccess), std::move(zFailure),
                               std::move(zCallbackObject));
    message->request.externalId = std::string(zLogin);
    message->request.password = std::string(zPassword);
    message->request.profileId = m_profileId;
    message->request.forceCreate = zForceCreate;
    Send(message);
}

void BackendClient::AuthenticatePlatform(std::string_view zPlatformId, bool zForceCreate, SuccessCallback zSuccess,
                                         FailureCallback zFailure, std::any zCallbackObject) {
    auto message = MakeMessage(std::string(wire::AUTHENTICATE_PLATFORM), std::move(zSuccess), std::move(zFailure),
                               std::move(zCallbackObject));
    message->request.externalId = std::string(zPlatformId);
    message->request.profileId = m_profileId;
    message->request.forceCreate = zForceCreate;
    Send(message);
}

void BackendClient::AttachUniversalIdentity(std::string_view zLogin, std::string_view zPassword,
                                            SuccessCallback zSuccess, FailureCallback zFailure) {
    auto message =
        MakeMessage(std::string(wire::ATTACH_UNIVERSAL), std::move(zSuccess), std::move(zFailure), std::any());
    message->request.externalId = std::string(zLogin);
    message->request.password = std::string(zPassword);
    Send(message);
}

void BackendClient::AttachPlatformIdentity(std::string_view zPlatformId, SuccessCallback zSuccess,
                                           FailureCallback zFailure) {
    auto message =
        MakeMessage(std::string(wire::ATTACH_PLATFORM), std::move(zSuccess), std::move(zFailure), std::any());
    message->request.externalId = std::string(zPlatformId);
    Send(message);
}

void BackendClient::ListIdentities(SuccessCallback zSuccess, FailureCallback zFailure) {
    Send(MakeMessage(std::string(wire::LIST_IDENTITIES), std::move(zSuccess), std::move(zFailure), std::any()));
}

void BackendClient::LogOut(SuccessCallback zSuccess, FailureCallback zFailure, std::any zCallbackObject) {
    Send(MakeMessage(std::string(wire::LOG_OUT), std::move(zSuccess), std::move(zFailure), std::move(zCallbackObject)));
}

// Forgets the id in memory and on disk but leaves the session open; the next successful log-in
// stores a profile id again.
void BackendClient::ResetStoredProfileId() {
    m_profileId.clear();
    SaveDeviceIds();
}

// The next anonymous log-in then makes a fresh id.
void BackendClient::ResetStoredAnonymousId() {
    m_anonymousId.clear();
    SaveDeviceIds();
}

void BackendClient::RunScript(std::string_view zName, std::string_view zArguments, SuccessCallback zSuccess,
                              FailureCallback zFailure, std::any zCallbackObject) {
    auto message = MakeMessage(std::string(wire::RUN_SCRIPT), std::move(zSuccess), std::move(zFailure),
                               std::move(zCallbackObject));
    message->request.script = std::string(zName);
    message->request.arguments = std::string(zArguments);
    Send(message);
}

// Settings and session are filled in here, at each sending, so a retried message carries the
// session of that moment and not the one it was first sent with.
void BackendClient::Send(std::shared_ptr<Message> zMessage) {
    wire::Request& request = zMessage->request;
    request.appId = m_settings.appId;
    request.secret = m_settings.appSecret;
    request.gameVersion = m_settings.gameVersion;
    request.session = m_sessionId;
    request.deviceId = m_deviceNonce;
    // Scheduled even with no delay, because calling FailForNetwork here would run the caller's
    // callback inside the call that asked.
    if (!m_transport || !m_linkUp) {
        Schedule({}, [this, zMessage] { FailForNetwork(zMessage); });
        return;
    }
    std::string reply = m_transport->Handle(ToJson(request));
    // The transport has handled the request by now, so the service has acted on it although the
    // caller will hear of a timeout. The flag is spent on this one message.
    if (std::exchange(m_loseNextReply, false)) {
        Schedule(REPLY_TIMEOUT, [this, zMessage] { FailForNetwork(zMessage); });
        return;
    }
    // The delay is read at sending; changing it later does not move replies that are already
    // queued.
    Schedule(m_linkDelay, [this, zMessage, reply = std::move(reply)] { Receive(zMessage, reply); });
}

void BackendClient::Schedule(TimeSpan zAfter, std::function<void()> zDeliver) {
    m_deliveries.push_back({m_nextOrder++, Time::FrameCount(), Clock::UtcNow() + zAfter, std::move(zDeliver)});
}

void BackendClient::Receive(const std::shared_ptr<Message>& zMessage, const std::string& zReply) {
    std::string error;
    const auto head = TryFromJson<ReplyHead>(zReply, &error);
    if (!head) {
        Log::Error(fmt::format("The backend sent a reply that is not JSON: {}", error));
        // An unreadable reply goes straight to the failure callback with reason 0. It is not a
        // network failure, so it is not held even while caching is on.
        if (zMessage->failure) zMessage->failure(STATUS_NETWORK_ERROR, 0, zReply, zMessage->callbackObject);
        return;
    }
    const std::string& op = zMessage->request.op;
    if (head->status == STATUS_OK) {
        const bool authenticates = op == wire::AUTHENTICATE_ANONYMOUS || op == wire::AUTHENTICATE_UNIVERSAL ||
                                   op == wire::AUTHENTICATE_PLATFORM;
        if (authenticates && head->data) {
            // Session and profile are stored before the success callback runs, so that the
            // callback can send its next message within the new session.
            m_sessionId = head->data->sessionId;
            m_profileId = head->data->profileId;
            SaveDeviceIds();
        }
        // Cleared only once the service has confirmed; a log-out that fails for the network leaves
        // the session as it was. The profile id stays in either case.
        if (op == wire::LOG_OUT) m_sessionId.clear();
        if (zMessage->success) zMessage->success(zReply, zMessage->callbackObject);
        return;
    }
    const int reason = head->reason_code.value_or(0);
    // These reasons mean that the service no longer accepts the session, so IsAuthenticated turns
    // false before the failure callback runs. Other failures leave the session alone.
    if (reason == wire::REASON_SESSION_EXPIRED || reason == wire::REASON_SESSION_LOGGED_OUT ||
        reason == wire::REASON_NO_SESSION) {
        m_sessionId.clear();
    }
    if (zMessage->failure) zMessage->failure(head->status, reason, zReply, zMessage->callbackObject);
}

void BackendClient::FailForNetwork(const std::shared_ptr<Message>& zMessage) {
    if (m_caching) {
        // The message is held before the callback runs, so a callback that retries or flushes at
        // once finds it in the list. The callback is called through a copy, since it may clear or
        // replace m_networkError.
        m_cached.push_back(zMessage);
        if (auto callback = m_networkError) callback();
        return;
    }
    if (zMessage->failure) {
        zMessage->failure(STATUS_NETWORK_ERROR, REASON_NETWORK_TIMEOUT, NetworkFailureText(), zMessage->callbackObject);
    }
}

void BackendClient::RetryCachedMessages() {
    // Empties the list first; a message that fails again while caching is on joins a new list
    // during a later delivery.
    for (auto& message : std::exchange(m_cached, {})) Send(std::move(message));
}

void BackendClient::FlushCachedMessages() {
    for (auto& message : std::exchange(m_cached, {})) {
        // Calls the failure callback directly, since FailForNetwork would put the message back in
        // the list while caching is on.
        Schedule({}, [message] {
            if (message->failure) {
                message->failure(STATUS_NETWORK_ERROR, REASON_NETWORK_TIMEOUT, NetworkFailureText(),
                                 message->callbackObject);
            }
        });
    }
}

void BackendClient::Update() {
    // Only what was due before this pump began, and sent in an earlier frame: a call made earlier in this frame,
    // before the pump, is answered on the next one, as a remote service would answer it. A caller that pumps again
    // within one frame, or for the first time, gets what was sent before this pump.
    const uint64_t end = m_nextOrder;
    const int64_t frame = Time::FrameCount();
    // Suppose the last pump was in frame 6 and a call is made in frame 7: the first pump of frame
    // 7 passes over it and the pump of frame 8 delivers it. A second pump within frame 7 finds
    // newFrame false and delivers it too, if it is due.
    const bool newFrame = m_lastPumpFrame != NO_PUMP && m_lastPumpFrame != frame;
    m_lastPumpFrame = frame;
    const DateTime now = Clock::UtcNow();
    for (size_t i = 0; i < m_deliveries.size();) {
        const Delivery& delivery = m_deliveries[i];
        // Entries that are not ready are skipped and do not block those behind them, so a reply
        // with a shorter delay can overtake an older one. Callbacks may send new messages during
        // the loop; those get an order of at least end and wait for another pump.
        if (delivery.order >= end || (newFrame && delivery.frame >= frame) || delivery.due > now) {
            ++i;
            continue;
        }
        // Taken out of the queue before it runs, because the callback may add to the queue. The
        // erase ends the use of the delivery reference and moves the next entry to index i, so i
        // is not advanced.
        auto deliver = std::move(m_deliveries[i].deliver);
        m_deliveries.erase(m_deliveries.begin() + static_cast<std::ptrdiff_t>(i));
        deliver();
    }
}

// Passes on the present offset between local time and UTC, so that the time zone stays the same
// while the clock moves. Replies fall due by this clock: a move of ten seconds brings a waiting
// timeout due at the next pump.
void BackendClient::MoveDeviceClock(TimeSpan zSpan) {
    const DateTime utc = Clock::UtcNow();
    Clock::Simulate(utc + zSpan, Clock::LocalNow() - utc);
}

// Answers at once, without the queue, the link switch or the delay. The operation and the app's
// credentials are set after zFields is read, so they replace any that it names.
bool BackendClient::Control(std::string_view zFields) {
    if (!m_transport) return false;
    wire::Request request = FromJson<wire::Request>(zFields);
    request.op = std::string(wire::CONTROL);
    request.appId = m_settings.appId;
    request.secret = m_settings.appSecret;
    const auto head = TryFromJson<ReplyHead>(m_transport->Handle(ToJson(request)));
    return head && head->status == STATUS_OK;
}

bool BackendClient::MoveServerClock(TimeSpan zSpan) {
    // Doubled braces are fmt's escape for single ones: a span of 1.5 seconds becomes
    // {"moveClockMilliseconds":1500}.
    return Control(fmt::format(R"({{"moveClockMilliseconds":{}}})", ToMilliseconds(zSpan)));
}

bool BackendClient::SeedServerDice(uint64_t zSeed) { return Control(fmt::format(R"({{"seed":{}}})", zSeed)); }

std::string DeriveUniversalPassword(std::string_view zLogin) {
    // FNV-1a, twice with different bases, so the text is long enough to look like any other password.
    constexpr uint64_t PRIME = 0x100000001B3;
    // Both bases, the prime and the order of the steps must stay as they are, or the passwords
    // derived here would no longer match those of existing identities.
    uint64_t first = 0xCBF29CE484222325;
    uint64_t second = 0x84222325CBF29CE4;
    for (const char letter : zLogin) {
        // The cast makes letters beyond ASCII hash alike whether char is signed or not. The
        // product wraps at 64 bits, as unsigned arithmetic does.
        first = (first ^ static_cast<uint8_t>(letter)) * PRIME;
        second = (second ^ static_cast<uint8_t>(letter)) * PRIME;
    }
    // Zero padding keeps the length at 32 digits, even when a hash starts with zeros.
    return fmt::format("{:016x}{:016x}", first, second);
}

}  // namespace platform
