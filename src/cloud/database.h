// The service's SQLite file: opening it, telling a damaged one, statements with bound parameters and transactions.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/files.h"

struct sqlite3;
struct sqlite3_stmt;

namespace cloud {

// A statement failed because the file is damaged or the disk failed; the service stops using the file.
struct DatabaseFault : std::runtime_error {
    using runtime_error::runtime_error;
};

class Statement {
public:
    Statement(sqlite3* zDatabase, std::string_view zSql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Parameters are numbered from 1, in the order of the statement's question marks.
    Statement& Bind(int zIndex, int64_t zValue);
    Statement& Bind(int zIndex, std::string_view zValue);
    // True while a row is there to read.
    bool Step();
    void Run();
    int64_t Integer(int zColumn) const;
    std::string Text(int zColumn) const;
    bool IsNull(int zColumn) const;

private:
    sqlite3* m_database;
    sqlite3_stmt* m_statement = nullptr;
};

class Database {
public:
    enum class eOpened { fresh, existing, damaged };

    // A file that is no database, fails its check or has a schema this service does not know is left untouched.
    static std::unique_ptr<Database> Open(const platform::Path& zFile, bool zDurable, eOpened& oOpened,
                                          std::string& oProblem);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    Statement Prepare(std::string_view zSql) { return Statement(m_database, zSql); }
    void Execute(std::string_view zSql);
    void Begin() { Execute("BEGIN IMMEDIATE"); }
    void Commit() { Execute("COMMIT"); }
    void Rollback();

private:
    explicit Database(sqlite3* zDatabase) : m_database(zDatabase) {}
    sqlite3* m_database;
};

}  // namespace cloud
