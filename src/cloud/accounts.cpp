/*
 * Keeps profiles, their identities and their sessions in the database, and answers account
 * requests with finished reply text. A log-in looks up the identity, or creates a profile and adds
 * the identity to it, and then passes through LogIn, which updates the profile, opens a session
 * and reads the reply's data back. Requests that are refused leave by a thrown ServiceFailure
 * carrying a status and a reason. Functions that take a profile or session id don't check that the
 * session is live; RequireLiveSession does that and has to be called first. No function opens a
 * transaction, so grouping the statements is up to the caller.
 */
#include "cloud/accounts.h"

#include <sodium.h>

#include <map>

#include "game/data/records/refresh_records.h"
#include "platform/core/json.h"

namespace cloud {
namespace wire = platform::wire;
namespace {

constexpr int STATUS_OK = 200;
constexpr int STATUS_IDENTITY = 202;  // the identity codes come with this status
constexpr int STATUS_FORBIDDEN = 403;
constexpr int STATUS_BAD_REQUEST = 400;
constexpr int64_t MILLISECONDS_PER_MINUTE = 60'000;
// In bytes, and applied to passwords as well, since they pass through Required too.
constexpr size_t LONGEST_ID = 128;
// The password is already a derived hash, so a light setting of the password hash keeps log-ins quick.
constexpr unsigned long long PASSWORD_OPERATIONS = 2;
// In bytes, so 1 MiB. Each stored hash carries its own cost settings, so changing these two
// affects new hashes only and old ones still verify.
constexpr size_t PASSWORD_MEMORY = 1 << 20;

// The authentication record; the client reads the members it needs and ignores the rest.
// The authentication reply is the game's own record; the service leaves its currency section out.
using AuthenticationData = Tessarine::Game::AuthenticateCallbackData;

struct IdentityList {
    std::map<std::string, std::string> identities;  // type to external id
    JSON_RECORD(identities)
};

template <class T>
std::string SuccessReply(const T& zData) {
    // Doubled braces are fmt's escape for single ones, and the data goes in as ready JSON:
    // {"status":200,"data":{...}}.
    return fmt::format(R"({{"status":{},"data":{}}})", STATUS_OK, platform::ToJson(zData));
}

// Sixteen random bytes become 32 hex digits. With 128 random bits a clash is not a practical
// concern, so callers insert the id without looking for it first.
std::string NewId() {
    unsigned char bytes[16];
    randombytes_buf(bytes, sizeof bytes);
    std::string text;
    for (const unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
    return text;
}

std::string Required(const std::optional<std::string>& zValue, std::string_view zWhat) {
    // Absent, empty and over-long values are refused alike; exactly 128 bytes still passes. The
    // message names the field and never repeats its value.
    if (!zValue || zValue->empty() || zValue->size() > LONGEST_ID) {
        throw ServiceFailure(STATUS_BAD_REQUEST, wire::REASON_MALFORMED,
                             fmt::format("{} is missing or too long", zWhat));
    }
    return *zValue;
}

std::string HashPassword(const std::string& zPassword) {
    char hash[crypto_pwhash_STRBYTES];
    // The result is one text holding the algorithm, cost, a fresh salt and the hash, so a single
    // column is enough. Failure here means the memory could not be had, which is no fault of the
    // request and so is not a ServiceFailure.
    if (crypto_pwhash_str(hash, zPassword.data(), zPassword.size(), PASSWORD_OPERATIONS, PASSWORD_MEMORY) != 0) {
        throw DatabaseFault("out of memory while hashing a password");
    }
    return hash;
}

bool PasswordMatches(const std::string& zHash, const std::string& zPassword) {
    // Two hashes of one password differ by their salts, so they can't be compared as text; the
    // check hashes again with the salt and cost read from zHash.
    return crypto_pwhash_str_verify(zHash.c_str(), zPassword.data(), zPassword.size()) == 0;
}

bool ProfileExists(Database& zDatabase, const std::string& zProfileId) {
    Statement find = zDatabase.Prepare("SELECT 1 FROM profiles WHERE id = ?");
    find.Bind(1, zProfileId);
    return find.Step();
}

struct Identity {
    std::string profileId;
    std::string passwordHash;
};

// Type and external id form the key together, so the same id under two types names two separate
// identities.
std::optional<Identity> FindIdentity(Database& zDatabase, std::string_view zType, const std::string& zExternalId) {
    Statement find =
        zDatabase.Prepare("SELECT profile_id, password_hash FROM identities WHERE type = ? AND external_id = ?");
    find.Bind(1, zType).Bind(2, zExternalId);
    if (!find.Step()) return std::nullopt;
    return Identity{find.Text(0), find.Text(1)};
}

void AddIdentity(Database& zDatabase, std::string_view zType, const std::string& zExternalId,
                 const std::string& zProfileId, const std::optional<std::string>& zPassword) {
    Statement add =
        zDatabase.Prepare("INSERT INTO identities (type, external_id, profile_id, password_hash) VALUES (?, ?, ?, ?)");
    // Hashes the password here, so callers pass it as received; identities without one store an
    // empty text. Callers look the identity up before adding it.
    add.Bind(1, zType).Bind(2, zExternalId).Bind(3, zProfileId).Bind(4, zPassword ? HashPassword(*zPassword) : "");
    add.Run();
}

std::string CreateProfile(Database& zDatabase, int64_t zNow) {
    const std::string id = NewId();
    Statement add = zDatabase.Prepare(
        "INSERT INTO profiles (id, name, created_at, last_login, previous_login, login_count, state) "
        "VALUES (?, '', ?, ?, ?, 0, '{}')");
    // The count starts at 0 and both log-in times at now because LogIn always follows: it raises
    // the count to 1 and leaves the previous log-in equal to the creation time.
    add.Bind(1, id).Bind(2, zNow).Bind(3, zNow).Bind(4, zNow);
    add.Run();
    return id;
}

std::string LogIn(Database& zDatabase, const std::string& zProfileId, bool zNewUser, const AccountClock& zClock,
                  const std::string& zDevice) {
    // SQL takes the right-hand sides from the old row, so previous_login receives the last log-in
    // before it is overwritten: with 1000 stored and now 5000, the row ends as previous 1000 and
    // last 5000.
    Statement update = zDatabase.Prepare(
        "UPDATE profiles SET previous_login = last_login, last_login = ?, login_count = login_count + 1 WHERE id = ?");
    update.Bind(1, zClock.now).Bind(2, zProfileId);
    update.Run();

    AuthenticationData data;
    data.sessionId = NewId();
    Statement session = zDatabase.Prepare(
        "INSERT INTO sessions (id, profile_id, device, started_at, expires_at) VALUES (?, ?, ?, ?, ?)");
    session.Bind(1, data.sessionId)
        .Bind(2, zProfileId)
        .Bind(3, zDevice)
        .Bind(4, zClock.now)
        .Bind(5, zClock.now + zClock.sessionMinutes * MILLISECONDS_PER_MINUTE);
    session.Run();

    // Read after the update, so the reply shows this log-in's count and times.
    Statement read = zDatabase.Prepare(
        "SELECT name, created_at, last_login, previous_login, login_count, is_tester FROM profiles WHERE id = ?");
    read.Bind(1, zProfileId);
    read.Step();
    data.playerName = read.Text(0);
    data.createdAt = read.Integer(1);
    data.lastLogin = read.Integer(2);
    data.previousLogin = read.Integer(3);
    data.loginCount = static_cast<int>(read.Integer(4));
    data.isTester = read.Integer(5) != 0;
    data.serverTime = zClock.now;
    data.id = data.profileId = zProfileId;
    data.newUser = zNewUser ? "true" : "false";
    // In seconds, unlike the stored expiry: 30 minutes give 1800.
    data.playerSessionExpiry = zClock.sessionMinutes * 60;
    return SuccessReply(data);
}

// Log-in by a universal or platform identity, which the device may have to fold into the profile it last used.
std::string AuthenticateExternal(Database& zDatabase, const wire::Request& zRequest, std::string_view zType,
                                 const AccountClock& zClock) {
    const std::string externalId = Required(zRequest.externalId, "the identity");
    const bool universal = zType == wire::IDENTITY_UNIVERSAL;
    const std::string password = universal ? Required(zRequest.password, "the password") : std::string();
    const std::string deviceProfile = zRequest.profileId.value_or("");
    if (const auto identity = FindIdentity(zDatabase, zType, externalId)) {
        // The password is checked before the profiles are compared, so only a caller who knows it
        // learns that the identity belongs to another profile.
        if (universal && !PasswordMatches(identity->passwordHash, password)) {
            throw ServiceFailure(STATUS_FORBIDDEN, wire::REASON_WRONG_PASSWORD, "The password does not match");
        }
        // A device that names no profile, or names this one, goes straight in. Any other gets the
        // identity status and no session, which leaves the choice of profile to the client.
        if (!deviceProfile.empty() && deviceProfile != identity->profileId) {
            throw ServiceFailure(STATUS_IDENTITY, wire::REASON_SWITCHING_PROFILES,
                                 "The identity belongs to another profile than this device's");
        }
        return LogIn(zDatabase, identity->profileId, false, zClock, zRequest.deviceId);
    }
    // Creating takes both forceCreate and a device without an existing profile. If the device's
    // profile is still in the table, even forceCreate is refused; if the device names an id that
    // is no longer there, forceCreate makes a new profile.
    if ((!deviceProfile.empty() && ProfileExists(zDatabase, deviceProfile)) || !zRequest.forceCreate.value_or(false)) {
        throw ServiceFailure(STATUS_IDENTITY, wire::REASON_MISSING_IDENTITY, "No profile has this identity");
    }
    const std::string profile = CreateProfile(zDatabase, zClock.now);
    AddIdentity(zDatabase, zType, externalId, profile, universal ? std::optional(password) : std::nullopt);
    return LogIn(zDatabase, profile, true, zClock, zRequest.deviceId);
}

}  // namespace

std::string FailureReply(int zStatus, int zReason, const std::string& zMessage) {
    return platform::ToJson(wire::Failure{zStatus, zReason, zMessage});
}

// Any operation other than the two named ones is handled as an anonymous log-in, so the caller
// must send only authentication requests here.
std::string Authenticate(Database& zDatabase, const wire::Request& zRequest, const AccountClock& zClock) {
    if (zRequest.op == wire::AUTHENTICATE_UNIVERSAL) {
        return AuthenticateExternal(zDatabase, zRequest, wire::IDENTITY_UNIVERSAL, zClock);
    }
    if (zRequest.op == wire::AUTHENTICATE_PLATFORM) {
        return AuthenticateExternal(zDatabase, zRequest, wire::IDENTITY_PLATFORM, zClock);
    }
    const std::string anonymousId = zRequest.anonymousId.value_or("");
    if (anonymousId.empty() || anonymousId.size() > LONGEST_ID) {
        // A bad anonymous id is answered with the identity status, not with the bad request that
        // Required would give.
        throw ServiceFailure(STATUS_IDENTITY, wire::REASON_MISSING_IDENTITY, "No anonymous identity was given");
    }
    if (const auto identity = FindIdentity(zDatabase, wire::IDENTITY_ANONYMOUS, anonymousId)) {
        return LogIn(zDatabase, identity->profileId, false, zClock, zRequest.deviceId);
    }
    // Unlike the external log-ins, an unknown anonymous id gets a profile at once, without
    // forceCreate.
    const std::string profile = CreateProfile(zDatabase, zClock.now);
    AddIdentity(zDatabase, wire::IDENTITY_ANONYMOUS, anonymousId, profile, std::nullopt);
    return LogIn(zDatabase, profile, true, zClock, zRequest.deviceId);
}

std::string AttachIdentity(Database& zDatabase, const std::string& zProfileId, const wire::Request& zRequest) {
    // Everything that is not the universal attach counts as a platform one, which needs no
    // password.
    const bool universal = zRequest.op == wire::ATTACH_UNIVERSAL;
    const std::string_view type = universal ? wire::IDENTITY_UNIVERSAL : wire::IDENTITY_PLATFORM;
    const std::string externalId = Required(zRequest.externalId, "the identity");
    const std::optional<std::string> password =
        universal ? std::optional(Required(zRequest.password, "the password")) : std::nullopt;
    Statement held = zDatabase.Prepare("SELECT 1 FROM identities WHERE profile_id = ? AND type = ?");
    held.Bind(1, zProfileId).Bind(2, type);
    // A profile holds at most one identity of each type. This check must precede the next: once it
    // has passed, an identity found there can only be another profile's, while attaching the same
    // one twice is reported as a duplicate.
    if (held.Step()) {
        throw ServiceFailure(STATUS_IDENTITY, wire::REASON_DUPLICATE_IDENTITY,
                             "The profile already holds an identity of this type");
    }
    if (FindIdentity(zDatabase, type, externalId)) {
        throw ServiceFailure(STATUS_IDENTITY, wire::REASON_IDENTITY_TAKEN, "Another profile holds this identity");
    }
    AddIdentity(zDatabase, type, externalId, zProfileId, password);
    return R"({"status":200,"data":{}})";
}

std::string ListIdentities(Database& zDatabase, const std::string& zProfileId) {
    // Keyed by type, which loses nothing as long as a profile has one identity per type.
    IdentityList list;
    Statement find = zDatabase.Prepare("SELECT type, external_id FROM identities WHERE profile_id = ?");
    find.Bind(1, zProfileId);
    while (find.Step()) list.identities[find.Text(0)] = find.Text(1);
    return SuccessReply(list);
}

std::string LogOut(Database& zDatabase, const std::string& zSessionId) {
    // The row is flagged and not deleted, so that RequireLiveSession can tell a logged-out session
    // from an unknown one. An unknown id changes no row and still gets the success reply.
    Statement end = zDatabase.Prepare("UPDATE sessions SET logged_out = 1 WHERE id = ?");
    end.Bind(1, zSessionId);
    end.Run();
    return R"({"status":200,"data":{}})";
}

std::string SessionOwner(Database& zDatabase, const std::string& zSessionId) {
    Statement find = zDatabase.Prepare("SELECT profile_id FROM sessions WHERE id = ?");
    find.Bind(1, zSessionId);
    // Also names the owner of an expired or logged-out session; an empty result means the id is
    // unknown.
    return find.Step() ? find.Text(0) : std::string();
}

void RequireLiveSession(Database& zDatabase, const std::string& zSessionId, const AccountClock& zClock) {
    if (zSessionId.empty()) throw ServiceFailure(STATUS_FORBIDDEN, wire::REASON_NO_SESSION, "No session");
    Statement find = zDatabase.Prepare("SELECT expires_at, logged_out FROM sessions WHERE id = ?");
    find.Bind(1, zSessionId);
    // An unknown id is reported as expired. A session whose expiry equals now is still live, and
    // one that is both expired and logged out counts as expired because this test comes first.
    if (!find.Step() || find.Integer(0) < zClock.now) {
        throw ServiceFailure(STATUS_FORBIDDEN, wire::REASON_SESSION_EXPIRED, "The session has expired");
    }
    if (find.Integer(1) != 0) {
        throw ServiceFailure(STATUS_FORBIDDEN, wire::REASON_SESSION_LOGGED_OUT, "The session was logged out");
    }
    // Each accepted call counts the time-out afresh from now, so a session lapses only after
    // sessionMinutes without one.
    Statement extend = zDatabase.Prepare("UPDATE sessions SET expires_at = ? WHERE id = ?");
    extend.Bind(1, zClock.now + zClock.sessionMinutes * MILLISECONDS_PER_MINUTE).Bind(2, zSessionId);
    extend.Run();
}

void KeepSessionUntil(Database& zDatabase, const std::string& zSessionId, int64_t zUntil) {
    // MAX lets this call only lengthen a session: a zUntil earlier than the stored expiry changes
    // nothing.
    Statement keep = zDatabase.Prepare("UPDATE sessions SET expires_at = MAX(expires_at, ?) WHERE id = ?");
    keep.Bind(1, zUntil).Bind(2, zSessionId);
    keep.Run();
}

void RenameProfile(Database& zDatabase, const std::string& zProfileId, const std::string& zName) {
    Statement rename = zDatabase.Prepare("UPDATE profiles SET name = ? WHERE id = ?");
    rename.Bind(1, zName).Bind(2, zProfileId);
    rename.Run();
}

std::string ProfileName(Database& zDatabase, const std::string& zProfileId) {
    Statement find = zDatabase.Prepare("SELECT name FROM profiles WHERE id = ?");
    find.Bind(1, zProfileId);
    // An unknown profile and one that has not been named both give an empty text, so this can't
    // serve as a test of existence.
    return find.Step() ? find.Text(0) : std::string();
}

bool IsTester(Database& zDatabase, const std::string& zProfileId) {
    Statement find = zDatabase.Prepare("SELECT is_tester FROM profiles WHERE id = ?");
    find.Bind(1, zProfileId);
    // An unknown profile counts as no tester.
    return find.Step() && find.Integer(0) != 0;
}

}  // namespace cloud
