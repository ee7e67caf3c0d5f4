/*
 * Implements prepared statements, the connection and transactions on the SQLite C API, turning
 * error codes into std::runtime_error. A Statement is prepared, bound, stepped and then read, and
 * its destructor finalizes it. Statements do not take the connection's lock themselves;
 * Transaction does, for as long as it lives.
 */
#include "servers/Database.h"

#include <stdexcept>

#include <sqlite3.h>

namespace servers {
namespace {

// SQLite keeps the message of the latest failed call on the connection, so call this before any
// other call on it. Being noreturn, it lets step() end without a return value.
[[noreturn]] void fail(sqlite3* db, const std::string& what) {
    throw std::runtime_error("servers: " + what + ": " + (db ? sqlite3_errmsg(db) : "no database"));
}

} // namespace

Statement::Statement(Database& database, std::string_view sql) : _database(database) {
    if (sqlite3_prepare_v2(database.handle(), sql.data(), static_cast<int>(sql.size()), &_statement, nullptr) !=
        SQLITE_OK) {
        fail(database.handle(), "prepare");
    }
}

Statement::~Statement() { sqlite3_finalize(_statement); }

// Bind before the first step(). SQLite rejects binding on a stepped statement that was not reset,
// and this class has no reset, so each execution needs a new Statement.
Statement& Statement::bind(int index, std::int64_t value) {
    if (sqlite3_bind_int64(_statement, index, value) != SQLITE_OK) {
        fail(_database.handle(), "bind");
    }
    return *this;
}

Statement& Statement::bind(int index, double value) {
    if (sqlite3_bind_double(_statement, index, value) != SQLITE_OK) {
        fail(_database.handle(), "bind");
    }
    return *this;
}

Statement& Statement::bind(int index, std::string_view value) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's string may be destroyed before
    // step().
    if (sqlite3_bind_text64(_statement, index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8) !=
        SQLITE_OK) {
        fail(_database.handle(), "bind");
    }
    return *this;
}

bool Statement::step() {
    int result = sqlite3_step(_statement);
    if (result == SQLITE_ROW) {
        return true;
    }
    if (result == SQLITE_DONE) {
        return false;
    }
    fail(_database.handle(), "step");
}

void Statement::run() {
    while (step()) {
    }
}

std::int64_t Statement::integer(int column) const { return sqlite3_column_int64(_statement, column); }

double Statement::real(int column) const { return sqlite3_column_double(_statement, column); }

std::string Statement::text(int column) const {
    // The text is fetched before its byte count, because fetching may convert the value and change
    // its size. Columns count from 0, unlike parameters.
    const unsigned char* value = sqlite3_column_text(_statement, column);
    int length = sqlite3_column_bytes(_statement, column);
    return value ? std::string(reinterpret_cast<const char*>(value), static_cast<std::size_t>(length)) : "";
}

Database::Database(const std::filesystem::path& file) {
    if (sqlite3_open_v2(file.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        // SQLite can hand back a connection even when opening fails. Its message is copied before
        // the close, which frees it.
        std::string message = _db ? sqlite3_errmsg(_db) : "out of memory";
        sqlite3_close(_db);
        throw std::runtime_error("servers: cannot open " + file.string() + ": " + message);
    }
    sqlite3_busy_timeout(_db, 5000);
    // WAL keeps every committed transaction across a crash of the process; NORMAL skips the sync per commit.
    execute("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA foreign_keys=ON;");
}

// Every Statement must be gone by now, as sqlite3_close refuses to close a connection with
// unfinalized statements.
Database::~Database() { sqlite3_close(_db); }

void Database::execute(const std::string& sql) {
    char* message = nullptr;
    if (sqlite3_exec(_db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        std::string text = message ? message : "unknown error";
        sqlite3_free(message);
        throw std::runtime_error("servers: " + text);
    }
}

int Database::changes() const { return sqlite3_changes(_db); }

std::int64_t Database::lastInsertId() const { return sqlite3_last_insert_rowid(_db); }

// The mutex is not recursive, so a second Transaction on the same thread would deadlock. IMMEDIATE
// takes SQLite's write lock at once instead of at the first write.
Transaction::Transaction(Database& database) : _guard(database.lock()), _database(database) {
    _database.execute("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    // The guard member is released after this body, so the rollback still runs under the lock.
    if (!_done) {
        try {
            _database.execute("ROLLBACK");
        } catch (...) {
            // Nothing more can be done: SQLite has already undone a failed transaction.
        }
    }
}

void Transaction::commit() {
    _database.execute("COMMIT");
    // Set only after COMMIT succeeded; if it throws, the destructor rolls back.
    _done = true;
}

} // namespace servers
