#pragma once
// A small SQLite layer: one connection per server, values only as bound parameters, every change inside a
// Transaction (which also holds the connection's lock, so handlers on several threads take turns).
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace servers {

class Database;

/// One prepared statement; valid while its Database lives. Parameters are numbered from 1.
class Statement {
public:
    Statement(Database& database, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& bind(int index, std::int64_t value);
    Statement& bind(int index, int value) { return bind(index, static_cast<std::int64_t>(value)); }
    Statement& bind(int index, double value);
    Statement& bind(int index, std::string_view value);
    Statement& bind(int index, const char* value) { return bind(index, std::string_view(value)); }
    Statement& bind(int index, const std::string& value) { return bind(index, std::string_view(value)); }

    /// Binds every argument in order, from parameter 1.
    template <typename... Values>
    Statement& bindAll(const Values&... values) {
        int index = 0;
        (bind(++index, values), ...);
        return *this;
    }

    /// Runs to the next row: true with a row to read, false when done. Throws on an SQLite error.
    bool step();
    /// Runs a statement that returns no rows.
    void run();

    std::int64_t integer(int column) const;
    double real(int column) const;
    std::string text(int column) const;

private:
    Database& _database;
    sqlite3_stmt* _statement = nullptr;
};

/// The connection to one database file (created when missing), in WAL mode.
class Database {
public:
    explicit Database(const std::filesystem::path& file);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// Runs SQL text without parameters (schema statements).
    void execute(const std::string& sql);
    /// Rows changed by the last statement.
    int changes() const;
    std::int64_t lastInsertId() const;

    sqlite3* handle() const { return _db; }
    std::mutex& lock() { return _lock; }

private:
    sqlite3* _db = nullptr;
    std::mutex _lock;
};

/// Holds the database's lock and an SQLite transaction; rolls back unless commit() ran.
class Transaction {
public:
    explicit Transaction(Database& database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();

private:
    std::lock_guard<std::mutex> _guard;
    Database& _database;
    bool _done = false;
};

} // namespace servers
