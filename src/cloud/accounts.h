// Profiles, their identities and log-in sessions: who is asking, and the authentication operations.
#pragma once

#include <stdexcept>
#include <string>

#include "cloud/database.h"
#include "platform/core/backend_wire.h"

namespace cloud {

// A request that the service answers with a failure reply.
struct ServiceFailure : std::runtime_error {
    ServiceFailure(int zStatus, int zReason, const std::string& zMessage)
        : runtime_error(zMessage), status(zStatus), reason(zReason) {}
    int status;
    int reason;
};

struct AccountClock {
    int64_t now;  // milliseconds since 1970
    int sessionMinutes;
};

// The three authentications; each answers the authentication record as the reply's data.
std::string Authenticate(Database& zDatabase, const platform::wire::Request& zRequest, const AccountClock& zClock);
std::string AttachIdentity(Database& zDatabase, const std::string& zProfileId, const platform::wire::Request& zRequest);
std::string ListIdentities(Database& zDatabase, const std::string& zProfileId);
std::string LogOut(Database& zDatabase, const std::string& zSessionId);

// The profile that a session belongs to, alive or not; empty when the session is unknown.
std::string SessionOwner(Database& zDatabase, const std::string& zSessionId);
// Throws the failure of a dead session; a live one is extended.
void RequireLiveSession(Database& zDatabase, const std::string& zSessionId, const AccountClock& zClock);
// A live session lasts at least until zUntil (milliseconds since 1970); a later expiry stays.
void KeepSessionUntil(Database& zDatabase, const std::string& zSessionId, int64_t zUntil);

// The player's name and tester flag, which only the service writes.
void RenameProfile(Database& zDatabase, const std::string& zProfileId, const std::string& zName);
std::string ProfileName(Database& zDatabase, const std::string& zProfileId);
bool IsTester(Database& zDatabase, const std::string& zProfileId);

// A reply with the failure's whole text.
std::string FailureReply(int zStatus, int zReason, const std::string& zMessage);

}  // namespace cloud
