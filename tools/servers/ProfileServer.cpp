/*
 * Stores player profiles in SQLite and serves them, together with encrypted static data, through
 * an HttpHost. The constructor prepares the tables and registers the routes, and each route's
 * handler reads its form, works inside one Transaction and builds a JSON reply. A handler that
 * throws leaves its transaction uncommitted, and the host turns the exception into a refusal.
 * Crystal balances change only by what the Ledger reports as new, so clients may repeat an upload.
 */
#include "servers/ProfileServer.h"

#include <fstream>
#include <stdexcept>

#include "servers/Crypto.h"
#include "servers/FormFields.h"
#include "servers/Ledger.h"
#include "servers/SocialTypes.h"

namespace servers {
namespace {

// Matches exactly one path segment and captures it, which is why handlers read the id from
// matches[1].
constexpr const char* Id = "([^/]+)";

} // namespace

ProfileConfig ProfileConfig::load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        throw std::runtime_error("servers: cannot read " + file.string());
    }
    // Parsing without exceptions lets the error below name the file.
    nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded()) {
        throw std::runtime_error("servers: " + file.string() + " is not JSON");
    }
    return fromJson(json);
}

ProfileConfig ProfileConfig::fromJson(const nlohmann::json& json) {
    ProfileConfig config;
    if (!json.is_object() || !json.contains("staticDataKey") || !json["staticDataKey"].is_string() ||
        json["staticDataKey"].get<std::string>().size() < 32) {
        throw std::runtime_error("servers: the profile server needs a \"staticDataKey\" of 32 characters");
    }
    config.staticDataKey = json["staticDataKey"].get<std::string>();
    config.staticData = json.value("staticData", nlohmann::json::object());
    // Both variants are required at startup because staticData() looks them up without checking. A
    // "staticData" that is not an object fails here too, since contains() is then false.
    for (const char* variant : {"Debug", "Release"}) {
        if (!config.staticData.contains(variant) || !config.staticData[variant].is_object()) {
            throw std::runtime_error(std::string("servers: \"staticData\" needs a \"") + variant + "\" object");
        }
    }
    return config;
}

// Only prepares the server; nothing here starts the host. The routes keep a pointer to this
// object, so it must outlive the host's serving.
ProfileServer::ProfileServer(HostOptions host, const std::filesystem::path& dataDir, ProfileConfig config)
    : _config(std::move(config)), _db(dataDir / "profiles.sqlite"), _host(std::move(host)) {
    createSchema();
    addRoutes();
}

void ProfileServer::createSchema() {
    // IF NOT EXISTS keeps the data of an earlier run. The key of socials gives each (type,
    // social_id) pair a single owner, and data_updated_at holds seconds since the epoch, with 0
    // for a profile that has no data yet.
    _db.execute("CREATE TABLE IF NOT EXISTS users(id TEXT PRIMARY KEY, crystals INTEGER NOT NULL, "
                "data TEXT NOT NULL, data_updated_at INTEGER NOT NULL);"
                "CREATE TABLE IF NOT EXISTS socials(type TEXT NOT NULL, social_id TEXT NOT NULL, "
                "user TEXT NOT NULL, PRIMARY KEY(type, social_id));"
                "CREATE TABLE IF NOT EXISTS reports(id INTEGER PRIMARY KEY, user TEXT NOT NULL, email TEXT NOT NULL,"
                " message TEXT NOT NULL, build TEXT NOT NULL, platform TEXT NOT NULL, os_version TEXT NOT NULL,"
                " save_data TEXT NOT NULL, received_at INTEGER NOT NULL);");
    Ledger::createSchema(_db);
}

void ProfileServer::addRoutes() {
    auto bind = [this](Reply (ProfileServer::*method)(const httplib::Request&)) { return bindMethod(this, method); };
    _host.get("/static/general/(Debug|Release)", "StaticData", bind(&ProfileServer::staticData));
    _host.post("/profiles", "CreateProfile", bind(&ProfileServer::createProfile));
    // Both report routes share one endpoint name, so a fault set for "Report" covers reports with
    // and without a profile id.
    _host.post("/profiles/reports", "Report", bind(&ProfileServer::report));
    _host.get(std::string("/profiles/") + Id, "GetProfile", bind(&ProfileServer::getProfile));
    _host.post(std::string("/profiles/") + Id + "/update", "UploadProfile", bind(&ProfileServer::uploadProfile));
    _host.post(std::string("/profiles/") + Id + "/socials", "AddSocialId", bind(&ProfileServer::addSocialId));
    _host.post(std::string("/profiles/") + Id + "/reports", "Report", bind(&ProfileServer::report));
}

Reply ProfileServer::staticData(const httplib::Request& request) {
    Reply reply;
    // The route's pattern allows only Debug or Release, and ProfileConfig::fromJson() has made
    // sure both exist, so operator[] never inserts a member here.
    reply.text = _config.staticData[request.matches[1].str()].dump();
    reply.contentType = "text/plain";
    std::string key = _config.staticDataKey;
    // Encryption is left to the host, which runs it after any body fault has edited the reply and
    // can skip it. The lambda holds its own copy of the key.
    reply.encode = [key](const std::string& plain) { return encryptAesEnvelope(plain, key); };
    return reply;
}

Reply ProfileServer::createProfile(const httplib::Request& request) {
    std::string data = FormFields(request).text("data");
    Transaction transaction(_db);
    std::string id = randomHex(16);
    Statement(_db, "INSERT INTO users(id, crystals, data, data_updated_at) VALUES(?, 0, ?, ?)")
        .bindAll(id, data, data.empty() ? 0 : _host.now().time_since_epoch().count())
        .run();
    transaction.commit();
    return Reply::ofJson({{"id", id}});
}

Reply ProfileServer::getProfile(const httplib::Request& request) {
    std::string id = request.matches[1].str();
    // profileReply() makes two queries, one for the user and one for the socials; the transaction
    // makes them one consistent view.
    Transaction transaction(_db);
    Reply reply = profileReply(id);
    transaction.commit();
    return reply;
}

// Merges a device's movements into the server's balance and replaces the stored profile data. With
// 100 crystals, a new spend of 30 and a new accrual of 50 give a change of -30 + 50 = 20 and a
// balance of 120. Sending the same upload again gives a change of 0, so the balance stays at 120
// while the data and its time are written again.
Reply ProfileServer::uploadProfile(const httplib::Request& request) {
    std::string id = request.matches[1].str();
    FormFields form(request);
    form.integer("crystals"); // the device's count; the server keeps its own
    nlohmann::json profile = form.json("data");
    if (!profile.is_object()) {
        throw badRequest("Form field data is not a profile object");
    }
    nlohmann::json spends = form.json("paidItems");
    nlohmann::json accruals = form.json("accruals");
    // Movements and balance must be committed together. If the movements were kept without the
    // balance update, a repeated upload would count them as known and their crystals would be
    // lost. The form's JSON is parsed before this, so malformed input never opens a transaction.
    Transaction transaction(_db);
    // An unknown id gets its 404 before any movement is recorded for it.
    requireUser(id);
    std::int64_t change = Ledger::recordAll(_db, id, MovementKind::Spend, spends, "crystalPrice") +
                          Ledger::recordAll(_db, id, MovementKind::Accrual, accruals, "crystals");
    Statement(_db, "UPDATE users SET crystals = crystals + ?, data = ?, data_updated_at = ? WHERE id = ?")
        .bindAll(change, form.text("data"), _host.now().time_since_epoch().count(), id)
        .run();
    Reply reply = profileReply(id);
    transaction.commit();
    return reply;
}

// Binds a social id to the profile, or finds the profile that already has it. If A owns the id and
// B sends it, nothing is written and the reply carries A's id, crystals and socials, so the client
// must compare the returned id with its own.
Reply ProfileServer::addSocialId(const httplib::Request& request) {
    std::string id = request.matches[1].str();
    FormFields form(request);
    std::string socialId = form.nonEmpty("id");
    std::string type = form.text("type");
    if (!isSocialType(type)) {
        throw badRequest("Unknown social id type " + type);
    }
    Transaction transaction(_db);
    requireUser(id);
    Statement owner(_db, "SELECT user FROM socials WHERE type = ? AND social_id = ?");
    std::string ownerId = id;
    if (owner.bindAll(type, socialId).step()) {
        ownerId = owner.text(0);
    } else {
        Statement(_db, "INSERT INTO socials(type, social_id, user) VALUES(?, ?, ?)").bindAll(type, socialId, id).run();
    }
    Statement crystals(_db, "SELECT crystals FROM users WHERE id = ?");
    // The owner's row exists: it is either the id checked above or one that passed the same check
    // when it was bound, and no code here deletes users.
    crystals.bindAll(ownerId).step();
    nlohmann::json body = {{"id", ownerId}, {"crystals", crystals.integer(0)}, {"socials", socialsOf(ownerId)}};
    transaction.commit();
    return Reply::ofJson(body);
}

Reply ProfileServer::report(const httplib::Request& request) {
    // The route without an id has no capture group, so matches holds just the whole path and the
    // report is stored with an empty user. An id that is given is stored without checking that the
    // profile exists.
    std::string user = request.matches.size() > 1 ? request.matches[1].str() : "";
    FormFields form(request);
    Transaction transaction(_db);
    Statement(_db, "INSERT INTO reports(user, email, message, build, platform, os_version, save_data, received_at) "
                   "VALUES(?, ?, ?, ?, ?, ?, ?, ?)")
        .bindAll(user, form.text("email"), form.text("message"), form.text("buildGUID"), form.text("platform"),
                 form.text("os_version"), form.text("saveData"), _host.now().time_since_epoch().count())
        .run();
    transaction.commit();
    return Reply::ofJson(nlohmann::json::object());
}

// Shared by reading and uploading, so both answer in the same shape. Call it inside a Transaction;
// after an update it reads back the new balance.
Reply ProfileServer::profileReply(const std::string& userId) {
    Statement user(_db, "SELECT crystals, data, data_updated_at FROM users WHERE id = ?");
    if (!user.bindAll(userId).step()) {
        throw notFound("No profile " + userId);
    }
    TimePoint updated{std::chrono::seconds(user.integer(2))};
    Reply reply = Reply::ofJson({{"id", userId},
                                 {"crystals", user.integer(0)},
                                 {"socials", socialsOf(userId)},
                                 {"data", user.text(1)},
                                 {"dataUpdatedAt", isoText(updated)}});
    // A time of 0 means no data was ever stored, so there is no modification date to announce,
    // although the body still carries the epoch as dataUpdatedAt.
    if (user.integer(2) > 0) {
        reply.headers.emplace("Last-Modified", httpDate(updated));
    }
    return reply;
}

nlohmann::json ProfileServer::socialsOf(const std::string& userId) {
    nlohmann::json socials = nlohmann::json::array();
    // Rows are only ever added to this table here, so rowid order is the order in which the ids
    // were bound.
    Statement rows(_db, "SELECT type, social_id FROM socials WHERE user = ? ORDER BY rowid");
    rows.bindAll(userId);
    while (rows.step()) {
        socials.push_back({{"type", rows.text(0)}, {"id", rows.text(1)}});
    }
    return socials;
}

// Throws a 404 for an unknown profile. Call it inside the transaction that does the writing, so
// the answer still holds when the write happens.
void ProfileServer::requireUser(const std::string& userId) {
    Statement user(_db, "SELECT 1 FROM users WHERE id = ?");
    if (!user.bindAll(userId).step()) {
        throw notFound("No profile " + userId);
    }
}

} // namespace servers
