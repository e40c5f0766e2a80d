/*
 * Wraps SQLite so that failures surface as DatabaseFault and handles are released by destructors.
 * Database::Open checks an existing file before it changes anything, sets the connection up, and
 * creates the tables when there are none. Afterwards queries go through Prepare, Bind and Step,
 * while Execute runs plain SQL text without parameters, including the transaction commands.
 * Columns may be read only after Step has returned true, and their values belong to that row until
 * the next Step.
 */
#include "cloud/database.h"

#include <sqlite3.h>

#include <filesystem>

#include <fmt/format.h>

namespace cloud {
namespace {

// Raised by one when the tables change shape; a file of another version is treated like a damaged one.
constexpr int SCHEMA_VERSION = 1;
// How long a statement waits for another connection's lock; after that SQLite reports busy, which
// becomes a DatabaseFault like other errors.
constexpr int BUSY_TIMEOUT_MS = 2000;

// The composite keys carry rules that the code leans on: one score per board and profile, which
// the score upsert names as its conflict target, one reply per profile and message id, and one
// profile per external identity. A change to them must go together with the statements that use
// them.
constexpr std::string_view SCHEMA = R"sql(
CREATE TABLE profiles (
    id TEXT PRIMARY KEY,
    name TEXT NOT NULL,
    created_at INTEGER NOT NULL,
    last_login INTEGER NOT NULL,
    previous_login INTEGER NOT NULL,
    login_count INTEGER NOT NULL,
    is_tester INTEGER NOT NULL DEFAULT 0,
    merged INTEGER NOT NULL DEFAULT 0,
    state TEXT NOT NULL
);
CREATE TABLE identities (
    type TEXT NOT NULL,
    external_id TEXT NOT NULL,
    profile_id TEXT NOT NULL REFERENCES profiles(id),
    password_hash TEXT,
    PRIMARY KEY (type, external_id)
);
CREATE INDEX identities_by_profile ON identities(profile_id);
CREATE TABLE sessions (
    id TEXT PRIMARY KEY,
    profile_id TEXT NOT NULL REFERENCES profiles(id),
    device TEXT NOT NULL,
    started_at INTEGER NOT NULL,
    expires_at INTEGER NOT NULL,
    logged_out INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX sessions_by_device ON sessions(device);
CREATE TABLE messages (
    profile_id TEXT NOT NULL,
    message_id TEXT NOT NULL,
    reply TEXT NOT NULL,
    at INTEGER NOT NULL,
    PRIMARY KEY (profile_id, message_id)
);
CREATE INDEX messages_by_age ON messages(profile_id, at);
CREATE TABLE scores (
    board TEXT NOT NULL,
    profile_id TEXT NOT NULL REFERENCES profiles(id),
    score INTEGER NOT NULL,
    at INTEGER NOT NULL,
    PRIMARY KEY (board, profile_id)
);
CREATE INDEX scores_by_board ON scores(board, score);
CREATE TABLE purchases (
    transaction_id TEXT PRIMARY KEY,
    profile_id TEXT NOT NULL REFERENCES profiles(id),
    product TEXT NOT NULL,
    at INTEGER NOT NULL
);
)sql";

std::string ErrorOf(sqlite3* zDatabase) { return zDatabase ? sqlite3_errmsg(zDatabase) : "out of memory"; }

// A step reports success as a row or as done, so these two codes pass as well as the plain OK.
void Check(sqlite3* zDatabase, int zResult, std::string_view zWhat) {
    if (zResult != SQLITE_OK && zResult != SQLITE_ROW && zResult != SQLITE_DONE) {
        throw DatabaseFault(fmt::format("{}: {}", zWhat, ErrorOf(zDatabase)));
    }
}

}  // namespace

// The length is passed because a string_view need not end in a zero. When preparing fails, SQLite
// leaves the statement null, so the throw, which skips the destructor, leaks nothing.
Statement::Statement(sqlite3* zDatabase, std::string_view zSql) : m_database(zDatabase) {
    Check(m_database, sqlite3_prepare_v2(m_database, zSql.data(), static_cast<int>(zSql.size()), &m_statement, nullptr),
          zSql);
}

Statement::~Statement() { sqlite3_finalize(m_statement); }

Statement& Statement::Bind(int zIndex, int64_t zValue) {
    Check(m_database, sqlite3_bind_int64(m_statement, zIndex, zValue), "bind");
    return *this;
}

// SQLITE_TRANSIENT makes SQLite copy the text during the call, so a temporary string may be bound
// and gone before Step.
Statement& Statement::Bind(int zIndex, std::string_view zValue) {
    Check(m_database,
          sqlite3_bind_text(m_statement, zIndex, zValue.data(), static_cast<int>(zValue.size()), SQLITE_TRANSIENT),
          "bind");
    return *this;
}

bool Statement::Step() {
    const int result = sqlite3_step(m_statement);
    Check(m_database, result, sqlite3_sql(m_statement));
    return result == SQLITE_ROW;
}

void Statement::Run() {
    while (Step()) {
    }
}

int64_t Statement::Integer(int zColumn) const { return sqlite3_column_int64(m_statement, zColumn); }

// The text is fetched before its size, because the fetch may convert the value and the size must
// be that of the converted text. A NULL column reads as an empty string; IsNull tells the two
// apart.
std::string Statement::Text(int zColumn) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, zColumn));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(m_statement, zColumn))) : std::string();
}

bool Statement::IsNull(int zColumn) const { return sqlite3_column_type(m_statement, zColumn) == SQLITE_NULL; }

std::unique_ptr<Database> Database::Open(const platform::Path& zFile, bool zDurable, eOpened& oOpened,
                                         std::string& oProblem) {
    const bool existed = platform::Files::Exists(zFile);
    // SQLite would take an emptied file for a new database, and the profiles in it would be gone without a word. The
    // service never leaves its file empty for long: the first thing it writes is the journal mode, into the header,
    // before any write-ahead log exists.
    std::error_code unknown;
    if (existed && std::filesystem::file_size(zFile, unknown) == 0 && !unknown) {
        oProblem = "the file is empty";
        oOpened = eOpened::damaged;
        return nullptr;
    }
    sqlite3* handle = nullptr;
    // SQLite usually gives a handle even when opening fails. The message is read from it first,
    // then it is closed; closing a null handle does nothing.
    if (sqlite3_open_v2(zFile.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        oProblem = ErrorOf(handle);
        sqlite3_close(handle);
        oOpened = eOpened::damaged;
        return nullptr;
    }
    // From here on the object owns the handle, so the early return after a fault closes it too.
    std::unique_ptr<Database> database(new Database(handle));
    sqlite3_busy_timeout(handle, BUSY_TIMEOUT_MS);
    try {
        // Read-only checks first: nothing is written into a file until it has proved to be ours and whole.
        int64_t version = 0;
        if (existed) {
            // A whole file answers with the single row "ok"; otherwise the rows describe the
            // damage, and the first one becomes the problem text.
            Statement check = database->Prepare("PRAGMA quick_check");
            const std::string verdict = check.Step() ? check.Text(0) : "no answer";
            if (verdict != "ok") throw DatabaseFault(fmt::format("quick check: {}", verdict));
            Statement read = database->Prepare("PRAGMA user_version");
            version = read.Step() ? read.Integer(0) : 0;
            Statement tables = database->Prepare("SELECT count(*) FROM sqlite_schema");
            const int64_t count = tables.Step() ? tables.Integer(0) : 0;
            // A file without tables passes whatever its version: at version 0 it goes on to
            // receive the schema below, as a new file does.
            if (count > 0 && version != SCHEMA_VERSION) {
                throw DatabaseFault(fmt::format("schema version {} is not {}", version, SCHEMA_VERSION));
            }
        }
        // These settings come before Begin because SQLite does not let them take effect inside a
        // transaction.
        database->Execute("PRAGMA journal_mode = WAL");
        database->Execute(zDurable ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF");
        database->Execute("PRAGMA foreign_keys = ON");
        if (version != SCHEMA_VERSION) {
            // The tables and the version number are committed together. An interruption in between
            // leaves neither, and the next start finds a file without tables instead of half a
            // schema.
            database->Begin();
            database->Execute(SCHEMA);
            database->Execute(fmt::format("PRAGMA user_version = {}", SCHEMA_VERSION));
            database->Commit();
            oOpened = eOpened::fresh;
        } else {
            oOpened = eOpened::existing;
        }
    } catch (const DatabaseFault& fault) {
        oProblem = fault.what();
        oOpened = eOpened::damaged;
        return nullptr;
    }
    return database;
}

// The v2 close tolerates statements that are still open and frees the connection once the last of
// them is finalised.
Database::~Database() { sqlite3_close_v2(m_database); }

// Runs every statement in the text, which SCHEMA needs; a Statement compiles only the first one.
// The copy supplies the ending zero that sqlite3_exec expects.
void Database::Execute(std::string_view zSql) {
    char* message = nullptr;
    const int result = sqlite3_exec(m_database, std::string(zSql).c_str(), nullptr, nullptr, &message);
    if (result != SQLITE_OK) {
        // The message is copied before it is freed, since the throw needs its text.
        const std::string text = message ? message : ErrorOf(m_database);
        sqlite3_free(message);
        throw DatabaseFault(fmt::format("{}: {}", zSql.substr(0, 40), text));
    }
}

// Autocommit is on outside a transaction, so a call after a commit, or after SQLite has itself
// rolled back on an error, does nothing.
void Database::Rollback() {
    if (!sqlite3_get_autocommit(m_database)) sqlite3_exec(m_database, "ROLLBACK", nullptr, nullptr, nullptr);
}

}  // namespace cloud
