// The texts that the backend client and the backend service exchange, so that both ends read one definition.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/json_record.h"

namespace platform::wire {

// Operations of a request.
inline constexpr std::string_view AUTHENTICATE_ANONYMOUS = "authenticateAnonymous";
inline constexpr std::string_view AUTHENTICATE_UNIVERSAL = "authenticateUniversal";
inline constexpr std::string_view AUTHENTICATE_PLATFORM = "authenticatePlatform";
inline constexpr std::string_view ATTACH_UNIVERSAL = "attachUniversal";
inline constexpr std::string_view ATTACH_PLATFORM = "attachPlatform";
inline constexpr std::string_view LIST_IDENTITIES = "listIdentities";
inline constexpr std::string_view LOG_OUT = "logOut";
inline constexpr std::string_view RUN_SCRIPT = "runScript";
inline constexpr std::string_view CONTROL = "control";

// Identity types as the identity list names them.
inline constexpr std::string_view IDENTITY_ANONYMOUS = "Anonymous";
inline constexpr std::string_view IDENTITY_UNIVERSAL = "Universal";
inline constexpr std::string_view IDENTITY_PLATFORM = "GameCenter";

// Reason codes of a failure reply.
inline constexpr int REASON_MISSING_IDENTITY = 40206;    // no profile has this identity
inline constexpr int REASON_SWITCHING_PROFILES = 40207;  // the identity belongs to another profile than the device's
inline constexpr int REASON_DUPLICATE_IDENTITY = 40211;  // the profile already holds an identity of that type
inline constexpr int REASON_IDENTITY_TAKEN = 40212;      // another profile holds that identity
inline constexpr int REASON_SESSION_EXPIRED = 40303;
inline constexpr int REASON_NO_SESSION = 40304;
inline constexpr int REASON_BAD_APP = 40305;  // unknown application id or wrong secret
inline constexpr int REASON_WRONG_PASSWORD = 40307;
inline constexpr int REASON_SESSION_LOGGED_OUT = 40356;
inline constexpr int REASON_MALFORMED = 40001;
inline constexpr int REASON_UNKNOWN_SCRIPT = 40002;
inline constexpr int REASON_SERVICE_DOWN = 50301;  // the service keeps no usable database

struct Request {
    std::string op;
    std::string appId;
    std::string secret;
    std::string gameVersion;
    std::string session;
    std::string messageId;  // the same for every send of one message, so that a resent one applies once
    std::string deviceId;   // one run of the client on one device; a profile merge must come from the same one
    std::optional<std::string> anonymousId;
    std::optional<std::string> profileId;  // the profile this device last used
    std::optional<std::string> externalId;
    std::optional<std::string> password;
    std::optional<bool> forceCreate;
    std::optional<std::string> script;
    std::optional<std::string> arguments;  // the script's JSON text
    std::optional<int64_t> moveClockMilliseconds;
    std::optional<uint64_t> seed;
    JSON_RECORD(op, appId, secret, gameVersion, session, messageId, deviceId, anonymousId, profileId, externalId,
                password, forceCreate, script, arguments, moveClockMilliseconds, seed)
};

// A failure's whole text; a success is {"status":200,"data":{...}}.
struct Failure {
    int status = 0;
    int reason_code = 0;
    std::string status_message;
    JSON_RECORD(status, reason_code, status_message)
};

// The check values that the game mixes from the profile's log code, which only the service and the game know. They
// only show that a request came from the game, so a plain multiplicative mix is enough.
constexpr int32_t RaceCheckValue(int32_t zLogCode) {
    return static_cast<int32_t>((static_cast<uint32_t>(zLogCode) * 2654435761u) ^ 0x5A17C0DEu);
}
constexpr int32_t OfferwallCheckSum(int32_t zTokensNow, int32_t zLogCode, int32_t zEarned, int32_t zSpent) {
    uint32_t mix = static_cast<uint32_t>(zLogCode) * 2246822519u;
    for (const int32_t part : {zTokensNow, zEarned, zSpent}) mix = (mix ^ static_cast<uint32_t>(part)) * 3266489917u;
    return static_cast<int32_t>(mix >> 1);
}

}  // namespace platform::wire
