#pragma once
// The local game server: every operation of the game-server protocol under "/api/v2/", the editor id lists
// under "/api/v2/editor/", state in <data folder>/game.sqlite, content from the seed.
#include <filesystem>
#include <memory>
#include <string>

#include "servers/AccountRoutes.h"
#include "servers/BookRoutes.h"
#include "servers/GameContent.h"
#include "servers/GameStore.h"
#include "servers/HttpHost.h"
#include "servers/ShopRoutes.h"

namespace servers {

/// The server's configuration file: {"editorToken": text}. Without a token the editor lists refuse every
/// request.
struct GameConfig {
    std::string editorToken;

    /// Reads the file; throws std::runtime_error when it is not a JSON object.
    static GameConfig load(const std::filesystem::path& file);
};

class GameServer {
public:
    static constexpr const char* BasePath = "/api/v2/";

    GameServer(HostOptions host, const std::filesystem::path& dataDir, GameContent content, GameConfig config = {});
    /// Stops serving before the routes go.
    ~GameServer() { _host.stop(); }
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    void start() { _host.start(); }
    void stop() { _host.stop(); }
    int port() const { return _host.port(); }
    /// The base address, ending with "/api/v2/".
    std::string baseUrl() const { return _host.origin() + BasePath; }
    FaultTable& faults() { return _host.faults(); }
    /// Sees every request from now on, as it arrived (tests of the clients).
    void setObserver(RequestObserver observer) { _host.setObserver(std::move(observer)); }

private:
    void addEditorRoutes();
    Reply editorList(const httplib::Request& request, const std::string& member);

    GameContent _content;
    GameConfig _config;
    GameStore _store;
    HttpHost _host;
    AccountRoutes _accounts;
    BookRoutes _books;
    ShopRoutes _shop;
};

} // namespace servers
