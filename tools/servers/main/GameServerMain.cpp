// The local game server: game_server --data DIR --seed FILE [--config FILE] (--cert FILE --key FILE | --plain-http)
#include <iostream>

#include "servers/CommandLine.h"
#include "servers/GameServer.h"

// Exits with 2 and the usage text on std::invalid_argument, with 1 on other standard exceptions,
// and otherwise with the result of serveUntilSignal.
int main(int argc, char** argv) {
    try {
        servers::CommandLine line = servers::CommandLine::parse(argc, argv);
        if (line.seed.empty()) {
            throw std::invalid_argument("--seed is required");
        }
        // Must precede the server, which is given this directory; one that already exists is no
        // error.
        std::filesystem::create_directories(line.dataDir);
        servers::GameConfig config = line.config.empty() ? servers::GameConfig{} : servers::GameConfig::load(line.config);
        servers::GameServer server(line.host, line.dataDir, servers::GameContent::load(line.seed), config);
        // The callbacks hold the server by reference; it lives until the try block ends, after
        // this call returns.
        return servers::serveUntilSignal(
            line, "game server",
            [&] {
                server.start();
                return server.baseUrl();
            },
            [&] { return server.port(); }, [&] { server.stop(); });
    } catch (const std::invalid_argument& error) {
        // Caught before std::exception, its base class, which would otherwise take these errors
        // and skip the usage text.
        std::cerr << "game_server: " << error.what() << "\n" << servers::usageText("game_server");
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "game_server: " << error.what() << "\n";
        return 1;
    }
}
