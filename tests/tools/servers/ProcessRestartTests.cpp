// Both executables keep every profile, save, balance and queued action across a restart of the process.
#include <chrono>
#include <fstream>
#include <thread>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include "ServerTestSupport.h"

extern char** environ;

namespace servers::testing {
namespace {

// One server executable run as a child process on a port the system chooses.
class ChildServer {
public:
    ChildServer(const std::string& program, std::vector<std::string> arguments, const std::filesystem::path& dataDir)
        : _portFile(dataDir / "port") {
        std::filesystem::remove(_portFile);
        arguments.insert(arguments.begin(), std::string(SERVERS_BIN_DIR) + "/" + program);
        for (const std::string& extra : {std::string("--data"), dataDir.string(), std::string("--cert"),
                                         (testCaDir() / "server.pem").string(), std::string("--key"),
                                         (testCaDir() / "server.key").string(), std::string("--port-file"),
                                         _portFile.string()}) {
            arguments.push_back(extra);
        }
        std::vector<char*> argv;
        for (auto& argument : arguments) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        EXPECT_EQ(posix_spawn(&_pid, argv[0], nullptr, nullptr, argv.data(), environ), 0);
        for (int waited = 0; !std::filesystem::exists(_portFile) && waited < 10000; waited += 10) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::ifstream(_portFile) >> _port;
    }

    ~ChildServer() {
        kill(_pid, SIGTERM);
        int status = 0;
        waitpid(_pid, &status, 0);
    }

    std::string origin() const { return "https://127.0.0.1:" + std::to_string(_port); }

private:
    std::filesystem::path _portFile;
    pid_t _pid = 0;
    int _port = 0;
};

TEST(ProcessRestartTests, TheGameServerKeepsSavesBalancesAndQueuedActions) {
    testsupport::TempDir data;
    const std::vector<std::string> arguments = {"--seed", seedFile().string()};
    HttpClient client;
    Form account = {{"accountID", "p1"}, {"accountType", "GooglePlayGames"}, {"deviceId", "d1"}};
    {
        ChildServer server("game_server", arguments, data.path());
        std::string base = server.origin() + "/api/v2/";
        client.setToken(client.post(base + "user/login", account).json()["token"]);
        ASSERT_EQ(client.post(base + "user/packs/ev_winter_bundle").status, 200);
        ASSERT_EQ(client.post(base + "user/game/books/b1", {{"data", R"({"kept":true})"}, {"version", "2.0"},
                                                           {"client_updated_at", "2026-03-05 06:00:00"}})
                      .status,
                  200);
        client.closeConnection();
    }
    ChildServer server("game_server", arguments, data.path());
    std::string base = server.origin() + "/api/v2/";
    EXPECT_EQ(client.get(base + "user/crystals").json()["crystals"], 40) << "the token is still valid";
    EXPECT_EQ(client.get(base + "user/game/books/b1").json()["data"], R"({"kept":true})");
    nlohmann::json actions = client.get(base + "user/actions").json()["actions"];
    EXPECT_EQ(actions.size(), 3u) << actions.dump();
    client.closeConnection();
}

TEST(ProcessRestartTests, TheProfileServerKeepsProfilesAndBalances) {
    testsupport::TempDir data;
    const std::vector<std::string> arguments = {"--config", profileConfigFile().string()};
    HttpClient client;
    std::string id;
    {
        ChildServer server("profile_server", arguments, data.path());
        id = client.post(server.origin() + "/profiles", {{"data", R"({"version":"1.0"})"}}).json()["id"];
        nlohmann::json accruals = nlohmann::json::array({{{"crystals", 25}, {"datetime", "t"}, {"data", "gift"}}});
        ASSERT_EQ(client.post(server.origin() + "/profiles/" + id + "/update",
                              {{"crystals", "0"}, {"data", R"({"version":"1.1"})"}, {"paidItems", "[]"},
                               {"accruals", accruals.dump()}})
                      .status,
                  200);
        client.closeConnection();
    }
    ChildServer server("profile_server", arguments, data.path());
    nlohmann::json profile = client.get(server.origin() + "/profiles/" + id).json();
    EXPECT_EQ(profile["crystals"], 25);
    EXPECT_EQ(profile["data"], R"({"version":"1.1"})");
    client.closeConnection();
}

} // namespace
} // namespace servers::testing
