/*
 * Turns client-reported spends and accruals into one signed balance change, using the table's
 * primary key to recognise repeats. recordAll() checks each JSON item and passes it to record(),
 * which inserts it and returns its effect. The balance itself is not touched here: the caller must
 * apply the returned sum in the same transaction.
 */
#include "servers/Ledger.h"

#include <cstdint>

#include "servers/ApiError.h"

namespace servers {
namespace {

std::string textMember(const nlohmann::json& item, const char* name) {
    const auto found = item.find(name);
    if (found == item.end() || found->is_null()) {
        return "";
    }
    if (!found->is_string()) {
        throw badRequest(std::string("Movement member ") + name + " is not text");
    }
    return found->get<std::string>();
}

std::int64_t amountMember(const nlohmann::json& item, const char* name) {
    const auto found = item.find(name);
    // Accepts 0 to 2147483647, so negating an amount cannot overflow; 5.0 is refused because it is
    // stored as a float.
    if (found == item.end() || !found->is_number_integer() || found->get<std::int64_t>() < 0 ||
        found->get<std::int64_t>() > INT32_MAX) {
        throw badRequest(std::string("Movement member ") + name + " is not a count of 0 or more");
    }
    return found->get<std::int64_t>();
}

} // namespace

void Ledger::createSchema(Database& database) {
    database.execute("CREATE TABLE IF NOT EXISTS movements(owner TEXT NOT NULL, kind TEXT NOT NULL, "
                     "datetime TEXT NOT NULL, data TEXT NOT NULL, amount INTEGER NOT NULL, "
                     "PRIMARY KEY(owner, kind, datetime, data))");
}

std::int64_t Ledger::record(Database& database, const std::string& owner, MovementKind kind,
                            const std::string& datetime, const std::string& data, std::int64_t amount) {
    const char* kindName = kind == MovementKind::Spend ? "spend" : "accrual";
    Statement insert(database,
                     "INSERT OR IGNORE INTO movements(owner, kind, datetime, data, amount) VALUES(?, ?, ?, ?, ?)");
    insert.bindAll(owner, kindName, datetime, data, amount).run();
    // OR IGNORE skips a row whose key exists, leaving no change to count. The amount is not part
    // of the key, so a repeat with another amount also returns 0.
    if (database.changes() == 0) {
        return 0;
    }
    return kind == MovementKind::Spend ? -amount : amount;
}


std::int64_t Ledger::recordAll(Database& database, const std::string& owner, MovementKind kind,
                               const nlohmann::json& movements, const char* amountName) {
    if (!movements.is_array()) {
        throw badRequest("A movement list is not a JSON array");
    }
    std::int64_t change = 0;
    for (const auto& item : movements) {
        if (!item.is_object()) {
            throw badRequest("A movement is not a JSON object");
        }
        // A bad item throws after earlier ones were inserted, so the caller's transaction must
        // roll those back.
        change += record(database, owner, kind, textMember(item, "datetime"), textMember(item, "data"),
                         amountMember(item, amountName));
    }
    return change;
}

} // namespace servers
