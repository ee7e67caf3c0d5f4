// The local profile server: profile_server --data DIR --config FILE (--cert FILE --key FILE | --plain-http) ...
#include <iostream>

#include "servers/CommandLine.h"
#include "servers/ProfileServer.h"

// Bad arguments end in exit code 2 with the usage text, other standard exceptions in 1.
int main(int argc, char** argv) {
    try {
        servers::CommandLine line = servers::CommandLine::parse(argc, argv);
        // Unlike the game server, this one has no default configuration: the static data and its
        // key come from the file.
        if (line.config.empty()) {
            throw std::invalid_argument("--config is required");
        }
        std::filesystem::create_directories(line.dataDir);
        // The configuration is loaded before the constructor body runs, so a bad file stops the
        // program before anything is served.
        servers::ProfileServer server(line.host, line.dataDir, servers::ProfileConfig::load(line.config));
        return servers::serveUntilSignal(
            line, "profile server",
            [&] {
                server.start();
                return server.baseUrl();
            },
            [&] { return server.port(); }, [&] { server.stop(); });
    } catch (const std::invalid_argument& error) {
        std::cerr << "profile_server: " << error.what() << "\n" << servers::usageText("profile_server");
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "profile_server: " << error.what() << "\n";
        return 1;
    }
}
