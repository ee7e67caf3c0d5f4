/*
 * Assembles the game server from its content, configuration, database, HTTP host and three groups
 * of routes. It also answers the editor's id lists itself, straight from the content and without
 * touching the database. The route handlers call back into this object, which is why the header
 * forbids copying and stops the host before the members are destroyed.
 */
#include "servers/GameServer.h"

#include <fstream>
#include <set>
#include <stdexcept>

namespace servers {
namespace {

template <typename Item>
std::vector<std::string> idsOf(const std::vector<Item>& items) {
    std::vector<std::string> ids;
    for (const auto& item : items) {
        ids.push_back(item.id);
    }
    return ids;
}

// Distinct texts in order of first appearance.
void appendDistinct(std::vector<std::string>& ids, std::set<std::string>& seen, const std::vector<std::string>& more) {
    for (const auto& id : more) {
        if (seen.insert(id).second) {
            ids.push_back(id);
        }
    }
}

std::vector<std::string> editorIds(const GameContent& content, const std::string& member) {
    std::vector<std::string> ids;
    std::set<std::string> seen;
    if (member == "books") return idsOf(content.books);
    if (member == "packs") return idsOf(content.packs);
    if (member == "actions") return idsOf(content.actions);
    if (member == "quests") return idsOf(content.quests);
    if (member == "events") return idsOf(content.events);
    // Labels are not items with ids, so they are gathered from the packs: ["new", "hot"] and
    // ["hot", "sale"] give new, hot, sale.
    if (member == "labels") {
        for (const auto& pack : content.packs) {
            appendDistinct(ids, seen, pack.labels);
        }
    }
    if (member == "questActions") {
        for (const auto& quest : content.quests) {
            appendDistinct(ids, seen, quest.questActions);
        }
    }
    return ids;
}

} // namespace

GameConfig GameConfig::load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        throw std::runtime_error("servers: cannot read " + file.string());
    }
    nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    // A discarded parse result is not an object either, so this one test also covers text that is
    // not JSON.
    if (!json.is_object()) {
        throw std::runtime_error("servers: " + file.string() + " is not a JSON object");
    }
    GameConfig config;
    config.editorToken = json.value("editorToken", "");
    return config;
}

// Members are built in the header's order of declaration, not in the order written here. _store
// needs _content, and the routes need _host and _store, so those declarations must keep their
// order.
GameServer::GameServer(HostOptions host, const std::filesystem::path& dataDir, GameContent content, GameConfig config)
    : _content(std::move(content)),
      _config(std::move(config)),
      _store(dataDir, _content),
      _host(std::move(host)),
      _accounts(_host, _store, BasePath),
      _books(_host, _store, BasePath),
      _shop(_host, _store, BasePath) {
    addEditorRoutes();
}

void GameServer::addEditorRoutes() {
    for (const char* member : {"books", "packs", "actions", "labels", "quests", "questActions", "events"}) {
        std::string name = member;
        // The handler runs long after the loop has ended, so it holds its own copy of name.
        _host.get(std::string(BasePath) + "editor/" + name, "Editor",
                  [this, name](const httplib::Request& request) { return editorList(request, name); });
    }
}

Reply GameServer::editorList(const httplib::Request& request, const std::string& member) {
    std::string expected = "Bearer " + _config.editorToken;
    // The empty-token test is needed because expected would otherwise be just "Bearer ", which a
    // header without a token could equal.
    if (_config.editorToken.empty() || request.get_header_value_count("Authorization") != 1 ||
        request.get_header_value("Authorization") != expected) {
        throw ApiError(401, ServerStatus::Unauthorized, "Missing or unknown editor token");
    }
    nlohmann::json list = nlohmann::json::array();
    for (const auto& id : editorIds(_content, member)) {
        // For "books" the reply has the shape {"books": [{"id": "..."}]}.
        list.push_back({{"id", id}});
    }
    return Reply::ofJson({{member, list}});
}

} // namespace servers
