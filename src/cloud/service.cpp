/*
 * Answers JSON requests one at a time from a single SQLite database. Handle parses the text,
 * checks the application's id and secret, opens a transaction and passes the request to Dispatch,
 * which authenticates it or checks its session, then runs the operation or a registered script.
 * Failures travel as exceptions: a ServiceFailure undoes one request, while a DatabaseFault also
 * closes the database, and later operations are answered as unavailable until StartAfresh
 * succeeds. The clock offset and the dice are shared state that test controls can change, so time
 * is read through Now() and not straight from the device.
 */
#include "cloud/service.h"

#include <sodium.h>

#include "cloud/accounts.h"
#include "platform/core/clock.h"
#include "platform/core/json.h"
#include "platform/core/log.h"

namespace cloud {
namespace wire = platform::wire;
namespace {

constexpr int STATUS_BAD_REQUEST = 400;
constexpr int STATUS_FORBIDDEN = 403;
constexpr int STATUS_UNAVAILABLE = 503;
constexpr std::string_view VERSION_SUFFIX = "_v2";
// A resent message is answered from its stored reply for this long.
constexpr int64_t MESSAGE_MEMORY_MS = 24 * 60 * 60 * 1000;

// zResponse is spliced in unquoted, so it must already be valid JSON: {"a":1} gives
// {"status":200,"data":{"response":{"a":1},"success":true}}.
std::string ScriptReply(std::string_view zResponse) {
    return fmt::format(R"({{"status":200,"data":{{"response":{},"success":true}}}})", zResponse);
}

// The outer status stays 200 because the request itself was handled; only "success" tells the
// client that the script refused. ToJson quotes and escapes the reason, so any text can be passed.
// Dispatch stores this reply like any other, so a resent message gets the same refusal again.
std::string RefusalReply(std::string_view zWhy) {
    return fmt::format(R"({{"status":200,"data":{{"response":{{"reason":{}}},"success":false}}}})",
                       platform::ToJson(std::string(zWhy)));
}

}  // namespace

// m_file is built from m_settings, so m_settings must stay declared before it in the class.
// Nothing is thrown for a failed start: m_database stays null and m_problem holds the reason.
Service::Service(ServiceSettings zSettings, platform::Path zFolder)
    : m_settings(std::move(zSettings)),
      m_file(std::move(zFolder) / m_settings.databaseName),
      m_dice(randombytes_random()) {
    // Only a negative result is a failure; sodium_init returns 1 when the library was already
    // started, as with a second Service.
    if (sodium_init() < 0) {
        m_problem = "the cryptography library could not start";
        return;
    }
    OpenDatabase();
}

Service::~Service() = default;

void Service::OpenDatabase() {
    Database::eOpened opened{};
    std::string problem;
    m_database = Database::Open(m_file, m_settings.durable, opened, problem);
    if (!m_database) {
        m_problem = fmt::format("The backend's database {} is damaged ({}); it has been left as it was",
                                m_file.filename().string(), problem);
        platform::Log::Error(m_problem);
    }
}

bool Service::StartAfresh() {
    // The database object is destroyed before its files are moved, so that they are not renamed
    // while it still uses them.
    m_database.reset();
    // SQLite's -wal and -shm files belong to the database they were written beside. They are set
    // aside with it, so that the new file does not start next to another database's log.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const platform::Path file = platform::Path(m_file) += suffix;
        // On failure m_database stays null and m_problem keeps its earlier text, so Health still
        // reports damage.
        if (platform::Files::Exists(file) && !platform::Files::KeepAside(file)) return false;
    }
    m_problem.clear();
    OpenDatabase();
    return m_database != nullptr;
}

void Service::AddScript(std::string zName, Script zScript) { m_scripts[std::move(zName)] = std::move(zScript); }

int64_t Service::Now() const { return platform::Clock::UtcMilliseconds() + m_clockOffset; }

std::string Service::Handle(std::string_view zRequestJson) {
    std::string error;
    const auto request = platform::TryFromJson<wire::Request>(zRequestJson, &error);
    if (!request) return FailureReply(STATUS_BAD_REQUEST, wire::REASON_MALFORMED, "Malformed request: " + error);
    if (request->appId != m_settings.appId || request->secret != m_settings.appSecret) {
        return FailureReply(STATUS_FORBIDDEN, wire::REASON_BAD_APP, "Unknown application or wrong secret");
    }
    // Controls are handled ahead of the database check and outside the transaction, so the clock
    // and dice can be set even while the database is unusable.
    if (request->op == wire::CONTROL) {
        if (!m_settings.acceptTestControls) {
            return FailureReply(STATUS_FORBIDDEN, wire::REASON_BAD_APP, "This service takes no test controls");
        }
        // Moves add up: two moves of 1000 leave the clock 2000 milliseconds further ahead.
        if (request->moveClockMilliseconds) m_clockOffset += *request->moveClockMilliseconds;
        if (request->seed) m_dice.Seed(*request->seed);
        if (request->profileId && m_database) {
            Statement mark = m_database->Prepare("UPDATE profiles SET is_tester = 1 WHERE id = ?");
            mark.Bind(1, *request->profileId);
            mark.Run();
        }
        return R"({"status":200,"data":{}})";
    }
    if (!m_database) return FailureReply(STATUS_UNAVAILABLE, wire::REASON_SERVICE_DOWN, m_problem);
    try {
        m_database->Begin();
        std::string reply = Dispatch(*request);
        // The commit comes before the return, so a success reply leaves only once the work is
        // stored.
        m_database->Commit();
        return reply;
    } catch (const ServiceFailure& failure) {
        m_database->Rollback();
        return FailureReply(failure.status, failure.reason, failure.what());
    } catch (const DatabaseFault& fault) {
        m_database->Rollback();
        // Dropping the database makes later operations stop at the null check above, which answers
        // them with the m_problem text set here.
        m_database.reset();
        m_problem = fmt::format("The backend's database failed ({}); it is no longer used", fault.what());
        platform::Log::Error(m_problem);
        return FailureReply(STATUS_UNAVAILABLE, wire::REASON_SERVICE_DOWN, m_problem);
    }
}

std::string Service::Dispatch(const wire::Request& zRequest) {
    // One reading of the clock serves both the session check and the age of stored messages.
    const AccountClock clock{Now(), m_settings.sessionMinutes};
    const std::string& op = zRequest.op;
    // Authentication is dispatched first because the steps below need a session, which such a
    // request does not have yet.
    if (op == wire::AUTHENTICATE_ANONYMOUS || op == wire::AUTHENTICATE_UNIVERSAL || op == wire::AUTHENTICATE_PLATFORM) {
        return Authenticate(*m_database, zRequest, clock);
    }
    const bool known = op == wire::ATTACH_UNIVERSAL || op == wire::ATTACH_PLATFORM || op == wire::LIST_IDENTITIES ||
                       op == wire::LOG_OUT || op == wire::RUN_SCRIPT;
    if (!known) throw ServiceFailure(STATUS_BAD_REQUEST, wire::REASON_MALFORMED, "Unknown operation " + op);

    // A message already applied is answered as it was the first time, even when its session has ended since.
    const std::string profile = SessionOwner(*m_database, zRequest.session);
    if (!profile.empty() && !zRequest.messageId.empty()) {
        Statement stored = m_database->Prepare("SELECT reply FROM messages WHERE profile_id = ? AND message_id = ?");
        stored.Bind(1, profile).Bind(2, zRequest.messageId);
        if (stored.Step()) return stored.Text(0);
    }
    RequireLiveSession(*m_database, zRequest.session, clock);

    std::string reply;
    if (op == wire::RUN_SCRIPT) {
        reply = RunScript(zRequest);
    } else if (op == wire::LIST_IDENTITIES) {
        reply = ListIdentities(*m_database, profile);
    } else if (op == wire::LOG_OUT) {
        reply = LogOut(*m_database, zRequest.session);
    } else {
        reply = AttachIdentity(*m_database, profile, zRequest);
    }
    if (!zRequest.messageId.empty()) {
        Statement forget = m_database->Prepare("DELETE FROM messages WHERE profile_id = ? AND at < ?");
        // The bound is strict and covers this profile only: 86,400,000 milliseconds are taken from
        // now, and a reply exactly that old is kept.
        forget.Bind(1, profile).Bind(2, clock.now - MESSAGE_MEMORY_MS);
        forget.Run();
        Statement keep =
            m_database->Prepare("INSERT INTO messages (profile_id, message_id, reply, at) VALUES (?, ?, ?, ?)");
        // The reply is written in the same transaction as the operation's own changes, so both are
        // kept or neither is. A ServiceFailure skips this step, so a resend of that message runs
        // again.
        keep.Bind(1, profile).Bind(2, zRequest.messageId).Bind(3, reply).Bind(4, clock.now);
        keep.Run();
    }
    return reply;
}

std::string Service::RunScript(const wire::Request& zRequest) {
    const std::string whole = zRequest.script.value_or("");
    std::string_view name = whole;
    // "RegainFocus_v2" and "RegainFocus" both find the script "RegainFocus". The name is a view
    // into whole, which must outlive it.
    if (name.ends_with(VERSION_SUFFIX)) name.remove_suffix(VERSION_SUFFIX.size());
    const auto script = m_scripts.find(name);
    if (script == m_scripts.end()) {
        throw ServiceFailure(STATUS_BAD_REQUEST, wire::REASON_UNKNOWN_SCRIPT,
                             fmt::format("No cloud script is called {}", whole));
    }
    const std::string profile = SessionOwner(*m_database, zRequest.session);
    const std::string arguments = zRequest.arguments.value_or("");
    // The call holds references and a view into these locals, so a script must not keep it after
    // returning.
    ScriptCall call{*m_database, profile, zRequest, Now(), m_dice, arguments};
    // A script that refuses or meets bad arguments leaves everything it wrote undone.
    m_database->Execute("SAVEPOINT script");
    try {
        std::string response = script->second(call);
        m_database->Execute("RELEASE script");
        return ScriptReply(response);
    } catch (const ScriptRefusal& refusal) {
        // ROLLBACK TO undoes the script's writes but leaves the savepoint open, so RELEASE must
        // follow. The outer transaction survives, which lets Dispatch still store the refusal.
        // Other exceptions pass on to Handle.
        m_database->Execute("ROLLBACK TO script");
        m_database->Execute("RELEASE script");
        return RefusalReply(refusal.what());
    } catch (const platform::JsonError& error) {
        m_database->Execute("ROLLBACK TO script");
        m_database->Execute("RELEASE script");
        return RefusalReply(fmt::format("malformed arguments: {}", error.what()));
    }
}

}  // namespace cloud
