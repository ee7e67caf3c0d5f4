#pragma once
// Crystal movements sent by the clients: each one counted once, however often it is sent again.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "servers/Database.h"

namespace servers {

enum class MovementKind { Spend, Accrual };

class Ledger {
public:
    /// Creates the movements table when missing.
    static void createSchema(Database& database);

    /// Records one movement of `owner` (a user or profile id) identified by its (kind, datetime, data);
    /// returns the balance change to apply: -amount for a new spend, +amount for a new accrual, 0 for a
    /// movement already recorded. Call inside a Transaction.
    static std::int64_t record(Database& database, const std::string& owner, MovementKind kind,
                               const std::string& datetime, const std::string& data, std::int64_t amount);

    /// Records a JSON array of movement objects, each with the text members "datetime" and "data" (null reads
    /// as "") and the count member `amountMember` (0 or more); returns the summed balance change. Throws a 400
    /// ApiError for a list or member of the wrong shape.
    static std::int64_t recordAll(Database& database, const std::string& owner, MovementKind kind,
                                  const nlohmann::json& movements, const char* amountMember);
};

} // namespace servers
