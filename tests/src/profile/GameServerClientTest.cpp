/*
 * Runs a local game server for each test and connects ServerController objects to it through one
 * shared configuration. SetUp trusts the test CA, starts the server and then stores its address in
 * the configuration before adding the first controller. An observer appends each request to a list
 * that Seen copies and ClearSeen empties, all under one lock. Login keeps the tokens it receives
 * in a list that lasts for the whole run.
 */
#include "GameServerClientTest.h"

#include "content/config/ConfigData.h"
#include "engine/GameObject.h"
#include "net/TrustStore.h"


namespace profiletest {

std::vector<std::string>& IssuedTokens() {
    static std::vector<std::string> tokens;
    return tokens;
}

void GameServerClientTest::SetUp() {
    NetTest::SetUp();
    ASSERT_TRUE(net::TrustStore::SetExtraCaFile(servers::testing::testCaDir() / "ca.pem"));
    servers::HostOptions options = servers::testing::testHostOptions();
    options.clock = _clock.clock();
    _server = std::make_unique<servers::GameServer>(options, _data.path(),
                                                    servers::GameContent::load(servers::testing::seedFile()));
    // Set before the start, so that no request goes unrecorded.
    _server->setObserver([this](const servers::ObservedRequest& request) {
        std::lock_guard<std::mutex> guard(_seenLock);
        _seen.push_back(request);
    });
    _server->start();
    _config = std::make_shared<Talewind::Configs::ConfigData>();
    _config->serverUrl = _server->baseUrl();
    _controller = AddController("Server");
}

void GameServerClientTest::TearDown() {
    NetTest::TearDown(); // closes the kept connections, so the server stops at once
    _server.reset();
    net::TrustStore::ClearExtraCa();
}

ServerController* GameServerClientTest::AddController(const std::string& name) {
    auto* object = engine::GameObject::Create(name);
    // The object stays inactive until the configuration is assigned, so the controller never
    // becomes active without one.
    object->SetActive(false);
    auto* controller = object->AddComponent<ServerController>();
    controller->config = _config;
    object->SetActive(true);
    return controller;
}

std::string GameServerClientTest::Login(const std::string& account) {
    std::string token = Value<std::string>([&](auto ok, auto fail) {
        _controller->Login(account, "GooglePlayGames", "device-1", "", ok, fail);
    });
    IssuedTokens().push_back(token);
    return token;
}

std::vector<servers::ObservedRequest> GameServerClientTest::Seen() {
    std::lock_guard<std::mutex> guard(_seenLock);
    return _seen;
}

void GameServerClientTest::ClearSeen() {
    std::lock_guard<std::mutex> guard(_seenLock);
    _seen.clear();
}

} // namespace profiletest
