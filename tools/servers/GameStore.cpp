/*
 * Keeps the players' state in one SQLite database. login finds or creates an account and hands out
 * a token; authenticate turns that token back into the account and its active profile, and most
 * other methods work on a profile id. Rewards pass through a queue: queueActions adds rows,
 * pendingActions lists them and claimAction takes one off. Rows hold only the ids of actions, and
 * what an action does is looked up in the content when it is claimed.
 */
#include "servers/GameStore.h"

#include "servers/ApiError.h"
#include "servers/Crypto.h"
#include "servers/Ledger.h"

namespace servers {
namespace {

// Runs at each start, so every statement is IF NOT EXISTS. A table that already exists is left as
// it is: changing a column here does not change a database made earlier. The keys carry rules the
// methods rely on, such as one save per profile, kind and book. The actions table has no such key
// on profile and action, so the same action can wait several times.
constexpr const char* Schema = R"sql(
CREATE TABLE IF NOT EXISTS accounts(id INTEGER PRIMARY KEY, account_id TEXT NOT NULL, account_type TEXT NOT NULL,
  device_id TEXT NOT NULL, legacy_profile TEXT NOT NULL, active_profile TEXT NOT NULL,
  UNIQUE(account_id, account_type));
CREATE TABLE IF NOT EXISTS account_profiles(account INTEGER NOT NULL, profile TEXT NOT NULL,
  PRIMARY KEY(account, profile));
CREATE TABLE IF NOT EXISTS tokens(token_sha256 TEXT PRIMARY KEY, account INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS profiles(id TEXT PRIMARY KEY, crystals INTEGER NOT NULL, tickets INTEGER NOT NULL,
  ad_count INTEGER NOT NULL, ad_time INTEGER NOT NULL, last_interstitial INTEGER NOT NULL,
  last_open_book TEXT NOT NULL, last_daily TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS socials(id INTEGER PRIMARY KEY AUTOINCREMENT, profile TEXT NOT NULL,
  social_id TEXT NOT NULL, social_type TEXT NOT NULL, UNIQUE(social_type, social_id));
CREATE TABLE IF NOT EXISTS actions(seq INTEGER PRIMARY KEY AUTOINCREMENT, profile TEXT NOT NULL,
  action TEXT NOT NULL, consumed INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS bought(profile TEXT NOT NULL, pack TEXT NOT NULL, PRIMARY KEY(profile, pack));
CREATE TABLE IF NOT EXISTS saves(profile TEXT NOT NULL, kind TEXT NOT NULL, book TEXT NOT NULL, data TEXT NOT NULL,
  version TEXT NOT NULL, client_updated_at TEXT NOT NULL, PRIMARY KEY(profile, kind, book));
CREATE TABLE IF NOT EXISTS book_states(profile TEXT NOT NULL, book TEXT NOT NULL, current_chapter INTEGER NOT NULL,
  readtime REAL NOT NULL, PRIMARY KEY(profile, book));
CREATE TABLE IF NOT EXISTS quest_states(profile TEXT NOT NULL, quest TEXT NOT NULL, day TEXT NOT NULL,
  status TEXT NOT NULL, PRIMARY KEY(profile, quest, day));
CREATE TABLE IF NOT EXISTS quest_saves(profile TEXT PRIMARY KEY, data TEXT NOT NULL, version TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS reports(id INTEGER PRIMARY KEY, profile TEXT NOT NULL, name TEXT NOT NULL,
  email TEXT NOT NULL, message TEXT NOT NULL, received_at INTEGER NOT NULL);
)sql";

// The trailing space belongs to the prefix, since authenticate cuts off exactly this length to get
// the token.
constexpr const char* BearerPrefix = "Bearer ";

// One reply for a missing header, a wrong scheme and an unknown token, so the client is not told
// which it was.
ApiError unauthorized() { return ApiError(401, ServerStatus::Unauthorized, "Missing or unknown token"); }

} // namespace

// These texts are stored in the kind column and are part of the saves key; with other names,
// existing saves would no longer be found.
const char* saveKindName(SaveKind kind) { return kind == SaveKind::Book ? "book" : "inkbook"; }

GameStore::GameStore(const std::filesystem::path& dataDir, const GameContent& content)
    : _content(content), _db(dataDir / "game.sqlite") {
    createSchema();
}

void GameStore::createSchema() {
    _db.execute(Schema);
    // The ledger keeps its tables in the same database.
    Ledger::createSchema(_db);
}

Session GameStore::authenticate(const httplib::Request& request) {
    if (request.get_header_value_count("Authorization") != 1) {
        throw unauthorized();
    }
    std::string header = request.get_header_value("Authorization");
    // rfind from position 0 can match only at the start, so this is a case-sensitive "starts with"
    // test.
    if (header.rfind(BearerPrefix, 0) != 0) {
        throw unauthorized();
    }
    Statement session(_db, "SELECT accounts.id, accounts.active_profile FROM tokens JOIN accounts "
                           "ON accounts.id = tokens.account WHERE tokens.token_sha256 = ?");
    // Tokens are stored as digests, so the one received is hashed the same way before the lookup.
    // The join also refuses a token whose account row is gone.
    if (!session.bindAll(sha256Hex(header.substr(std::string(BearerPrefix).size()))).step()) {
        throw unauthorized();
    }
    return {session.integer(0), session.text(1)};
}

// The account id and type together identify an account. A known one gets only its device id
// updated, and legacyProfile is stored at the first login alone. Every login adds a new token and
// leaves earlier ones in place, so several devices can stay logged in.
std::string GameStore::login(const std::string& accountId, const std::string& accountType,
                             const std::string& deviceId, const std::string& legacyProfile, TimePoint now) {
    Statement existing(_db, "SELECT id, active_profile FROM accounts WHERE account_id = ? AND account_type = ?");
    std::int64_t account = 0;
    std::string profile;
    if (existing.bindAll(accountId, accountType).step()) {
        account = existing.integer(0);
        profile = existing.text(1);
        Statement(_db, "UPDATE accounts SET device_id = ? WHERE id = ?").bindAll(deviceId, account).run();
    } else {
        profile = newProfileId(accountId);
        createProfile(profile);
        Statement(_db, "INSERT INTO accounts(account_id, account_type, device_id, legacy_profile, active_profile) "
                       "VALUES(?, ?, ?, ?, ?)")
            .bindAll(accountId, accountType, deviceId, legacyProfile, profile)
            .run();
        // Must be read before the next INSERT, which would replace it with the id of the
        // account_profiles row.
        account = _db.lastInsertId();
        Statement(_db, "INSERT INTO account_profiles(account, profile) VALUES(?, ?)").bindAll(account, profile).run();
    }
    // Comes after both branches because the profile row must exist by now; a new player is
    // rewarded at the first login too.
    grantDailyReward(profile, now);
    std::string token = randomHex(32);
    // Only the token's digest is stored: the database never holds a usable token.
    Statement(_db, "INSERT INTO tokens(token_sha256, account) VALUES(?, ?)").bindAll(sha256Hex(token), account).run();
    return token;
}

// An account's own profile is named after its account id (the client chooses it back by that id); a
// profile of that name that already exists belongs to someone else, so the new one gets a random name.
std::string GameStore::newProfileId(const std::string& accountId) {
    Statement taken(_db, "SELECT 1 FROM profiles WHERE id = ?");
    return taken.bindAll(accountId).step() ? randomHex(16) : accountId;
}

// ad_count starts at the rules' maximum, not at 0. last_daily starts empty, which differs from
// every day's text, so the first daily reward is due at once.
void GameStore::createProfile(const std::string& id) {
    Statement(_db, "INSERT INTO profiles(id, crystals, tickets, ad_count, ad_time, last_interstitial, "
                   "last_open_book, last_daily) VALUES(?, ?, ?, ?, 0, 0, '', '')")
        .bindAll(id, _content.rules.startCrystals, _content.rules.startTickets, _content.rules.adMaxCount)
        .run();
}

void GameStore::grantDailyReward(const std::string& profile, TimePoint now) {
    if (_content.rules.dailyRewardAction.empty()) {
        return;
    }
    // The last_daily condition makes the UPDATE both the test and the mark. The first login of a
    // day changes one row and queues the reward; a second login that day matches no row, changes()
    // is 0 and nothing is queued.
    Statement(_db, "UPDATE profiles SET last_daily = ? WHERE id = ? AND last_daily <> ?")
        .bindAll(dayText(now), profile, dayText(now))
        .run();
    // changes() describes the latest write, so no other statement may come between it and the
    // UPDATE.
    if (_db.changes() > 0) {
        queueActions(profile, {_content.rules.dailyRewardAction});
    }
}

std::int64_t GameStore::crystals(const std::string& profile) {
    Statement row(_db, "SELECT crystals FROM profiles WHERE id = ?");
    // An unknown profile reads as a balance of 0, not as an error.
    return row.bindAll(profile).step() ? row.integer(0) : 0;
}

std::int64_t GameStore::tickets(const std::string& profile) {
    Statement row(_db, "SELECT tickets FROM profiles WHERE id = ?");
    return row.bindAll(profile).step() ? row.integer(0) : 0;
}

// Adds within the database instead of writing back a balance read earlier. A negative change
// spends; the result is not checked here, so a caller that spends must compare the balance first.
void GameStore::addCrystals(const std::string& profile, std::int64_t change) {
    Statement(_db, "UPDATE profiles SET crystals = crystals + ? WHERE id = ?").bindAll(change, profile).run();
}

void GameStore::addTickets(const std::string& profile, std::int64_t change) {
    Statement(_db, "UPDATE profiles SET tickets = tickets + ? WHERE id = ?").bindAll(change, profile).run();
}

// One row per entry: an id listed twice is queued twice and has to be claimed twice. seq keeps the
// order given.
void GameStore::queueActions(const std::string& profile, const std::vector<std::string>& actionIds) {
    for (const auto& id : actionIds) {
        Statement(_db, "INSERT INTO actions(profile, action, consumed) VALUES(?, ?, 0)").bindAll(profile, id).run();
    }
}

std::vector<std::string> GameStore::pendingActions(const std::string& profile) {
    std::vector<std::string> ids;
    Statement rows(_db, "SELECT action FROM actions WHERE profile = ? AND consumed = 0 ORDER BY seq");
    rows.bindAll(profile);
    while (rows.step()) {
        ids.push_back(rows.text(0));
    }
    return ids;
}

// Takes the oldest pending row with this id and marks only that row, so duplicates stay queued.
// Books are compared only when both the request and the action name one: an action without a book
// accepts "b2", while an action for "b1" refuses it with a 409. The result refers to the content's
// definition, not to the row.
const ActionContent& GameStore::claimAction(const std::string& profile, const std::string& actionId,
                                            const std::string& type, const std::string& book) {
    Statement pending(_db, "SELECT seq FROM actions WHERE profile = ? AND action = ? AND consumed = 0 "
                           "ORDER BY seq LIMIT 1");
    if (!pending.bindAll(profile, actionId).step()) {
        throw ApiError(404, ServerStatus::NothingToConsume, "No pending action " + actionId);
    }
    const ActionContent* action = _content.findAction(actionId);
    if (!action || action->type != type || (!book.empty() && !action->book.empty() && action->book != book)) {
        throw ApiError(409, ServerStatus::WrongAction, "Action " + actionId + " cannot be consumed this way");
    }
    // Marked only after the checks, so a refused claim leaves the action pending.
    Statement(_db, "UPDATE actions SET consumed = 1 WHERE seq = ?").bindAll(pending.integer(0)).run();
    return *action;
}

// A second save for the same profile, kind and book overwrites the first; excluded is the row that
// could not be inserted. Versions are not compared, so the latest call wins. Storing a save also
// makes the book the last opened one.
void GameStore::storeSave(const std::string& profile, SaveKind kind, const std::string& book,
                          const StoredSave& save) {
    Statement(_db, "INSERT INTO saves(profile, kind, book, data, version, client_updated_at) VALUES(?, ?, ?, ?, ?, ?) "
                   "ON CONFLICT(profile, kind, book) DO UPDATE SET data = excluded.data, version = excluded.version, "
                   "client_updated_at = excluded.client_updated_at")
        .bindAll(profile, saveKindName(kind), book, save.data, save.version, save.clientUpdatedAt)
        .run();
    touchBook(profile, book);
}

std::optional<StoredSave> GameStore::findSave(const std::string& profile, SaveKind kind, const std::string& book) {
    Statement row(_db, "SELECT data, version, client_updated_at FROM saves WHERE profile = ? AND kind = ? AND book = ?");
    if (!row.bindAll(profile, saveKindName(kind), book).step()) {
        return std::nullopt;
    }
    return StoredSave{row.text(0), row.text(1), row.text(2)};
}

void GameStore::touchBook(const std::string& profile, const std::string& book) {
    // OR IGNORE keeps an existing row, with its chapter and reading time; only a book new to this
    // profile starts at 0.
    Statement(_db, "INSERT OR IGNORE INTO book_states(profile, book, current_chapter, readtime) VALUES(?, ?, 0, 0)")
        .bindAll(profile, book)
        .run();
    Statement(_db, "UPDATE profiles SET last_open_book = ? WHERE id = ?").bindAll(book, profile).run();
}

void GameStore::setCurrentChapter(const std::string& profile, const std::string& book, int chapter) {
    // Creates the row if needed. Without it, the UPDATE would match nothing for a new book and the
    // chapter would be lost silently.
    touchBook(profile, book);
    Statement(_db, "UPDATE book_states SET current_chapter = ? WHERE profile = ? AND book = ?")
        .bindAll(chapter, profile, book)
        .run();
}

bool GameStore::isBought(const std::string& profile, const std::string& pack) {
    Statement row(_db, "SELECT 1 FROM bought WHERE profile = ? AND pack = ?");
    return row.bindAll(profile, pack).step();
}

// A plain INSERT: the primary key admits each pack once per profile, so callers ask isBought
// first.
void GameStore::markBought(const std::string& profile, const std::string& pack) {
    Statement(_db, "INSERT INTO bought(profile, pack) VALUES(?, ?)").bindAll(profile, pack).run();
}

} // namespace servers
