#pragma once
// The game server's state in <data folder>/game.sqlite: accounts and their tokens, profiles with crystals,
// tickets and the ad box, social bindings, pending pack actions, bought packs, saves, per-book lobby state,
// quests and reports. Every method is called inside a Transaction on db().
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <httplib.h>

#include "servers/Database.h"
#include "servers/GameContent.h"
#include "servers/TimeText.h"

namespace servers {

/// Who a request speaks for: the account of its token and that account's active profile.
struct Session {
    std::int64_t account = 0;
    std::string profile;
};

struct StoredSave {
    std::string data;
    std::string version;
    std::string clientUpdatedAt;
};

enum class SaveKind { Book, InkBook };

class GameStore {
public:
    GameStore(const std::filesystem::path& dataDir, const GameContent& content);

    Database& db() { return _db; }
    const GameContent& content() const { return _content; }

    /// The session of an "Authorization: Bearer <token>" header; throws a 401 ApiError otherwise.
    Session authenticate(const httplib::Request& request);
    /// Runs `work(session)` in one transaction after checking the request's token; commits its changes only
    /// when it returns.
    template <typename Work>
    auto withSession(const httplib::Request& request, Work work) {
        Transaction transaction(_db);
        Session session = authenticate(request);
        auto result = work(session);
        transaction.commit();
        return result;
    }

    /// Finds or creates the account and returns a new token for it.
    std::string login(const std::string& accountId, const std::string& accountType, const std::string& deviceId,
                      const std::string& legacyProfile, TimePoint now);

    std::int64_t crystals(const std::string& profile);
    std::int64_t tickets(const std::string& profile);
    void addCrystals(const std::string& profile, std::int64_t change);
    void addTickets(const std::string& profile, std::int64_t change);

    /// Appends pending actions in order.
    void queueActions(const std::string& profile, const std::vector<std::string>& actionIds);
    /// Pending action keys, oldest first.
    std::vector<std::string> pendingActions(const std::string& profile);
    /// Claims the oldest pending action `actionId`: 404 when none is pending, 409 when its content is not of
    /// `type` (or belongs to another book than `book`, when given). Returns its content.
    const ActionContent& claimAction(const std::string& profile, const std::string& actionId, const std::string& type,
                                     const std::string& book = "");

    void storeSave(const std::string& profile, SaveKind kind, const std::string& book, const StoredSave& save);
    std::optional<StoredSave> findSave(const std::string& profile, SaveKind kind, const std::string& book);

    /// Creates the book's lobby state when missing and makes it the last opened book.
    void touchBook(const std::string& profile, const std::string& book);
    void setCurrentChapter(const std::string& profile, const std::string& book, int chapter);

    bool isBought(const std::string& profile, const std::string& pack);
    void markBought(const std::string& profile, const std::string& pack);

private:
    void createSchema();
    void createProfile(const std::string& id);
    std::string newProfileId(const std::string& accountId);
    void grantDailyReward(const std::string& profile, TimePoint now);

    const GameContent& _content;
    Database _db;
};

const char* saveKindName(SaveKind kind);

} // namespace servers
