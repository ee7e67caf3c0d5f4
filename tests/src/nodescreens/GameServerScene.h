#pragma once
// The game scene with its own HUD and choice windows against the local game server (in-process over
// HTTPS, a seed with three packs offered in the fixture book's first chapter, every request recorded),
// a player signed in on it, and stand-in lobby, settings and shop scenes that record their opening
// (the shop unloads itself a frame later).
#include "ServerTestSupport.h"

#include "content/preferences/PlayerPreferences.h"
#include "engine/Scene.h"
#include "net/CurlMulti.h"
#include "net/TrustStore.h"
#include "nodeplayer/PlayerController.h"
#include "nodescreens/GameScene.h"
#include "nodescreens/UIChoiceDialog.h"
#include "nodescreens/UIGame.h"
#include "support/GameSceneDoubles.h"
#include "support/GameSceneTest.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

namespace nodescreenstest {

using Talewind::Game::UI::UIGame;
using PackItem = Talewind::Packs::Pack::Item;

/// The packs of the fixture book's first chapter and their prices (the book's wardrobe sells wd_a for
/// 20, wd_b for 15 and wd_c for 10).
inline constexpr const char* kPackA = "ch_nb_0_a"; // 30
inline constexpr const char* kPackB = "ch_nb_0_b"; // 20
inline constexpr const char* kPackC = "ch_nb_0_c"; // 10

class GameServerScene : public testsupport::GameSceneTest {
public:
    void SetUp() override {
        GameSceneTest::SetUp();
        ASSERT_TRUE(net::TrustStore::SetExtraCaFile(servers::testing::testCaDir() / "ca.pem"));
        WriteSeed();
        servers::HostOptions options = servers::testing::testHostOptions();
        options.clock = clock.clock();
        server = std::make_unique<servers::GameServer>(options, data.path(),
                                                       servers::GameContent::load(data.path() / "seed.json"));
        server->setObserver([this](const servers::ObservedRequest& request) {
            std::lock_guard<std::mutex> guard(seenLock);
            seen.push_back(request);
            if (onRequest) onRequest(request);
        });
        server->start();
        config->serverUrl = server->baseUrl();
        auto login = http.post(server->baseUrl() + "user/login",
                               {{"accountID", "player-1"}, {"accountType", "GooglePlayGames"}, {"deviceId", "d1"}});
        ASSERT_EQ(login.status, 200) << login.body;
        token = login.json().at("token").get<std::string>();
        http.setToken(token);
        Talewind::PlayerPreferences::UserToken.Set(token);
        Talewind::PlayerPreferences::PlayerCrystals.Set(100);
        // A checkpoint of the book was saved once (the upload's time field needs a real date).
        Talewind::PlayerPreferences::Books.Get().GetBookInfo(Talewind::Game::Books::Book::Item::Of("nb")).Modify().value =
            base::DateTime(2026, 3, 4, 10, 20, 30, base::DateTimeKind::Utc);
        RegisterStandIns();
        testsupport::GameSceneDoubles::InstallWardrobe();
    }
    void TearDown() override {
        // The token may appear in no log entry, whatever failed.
        if (!token.empty()) {
            for (const auto& entry : log.entries()) EXPECT_EQ(entry.message.find(token), std::string::npos) << entry.message;
        }
        onRequest = nullptr;
        testsupport::GameSceneDoubles::Remove();
        GameSceneTest::TearDown();
        net::CurlMulti::CloseIdleConnections();
        http.closeConnection();
        server.reset();
        net::TrustStore::ClearExtraCa();
    }

    /// Loads the scene and waits until the HUD's two pack lists arrived and its ad box was asked for,
    /// so no request of the start reaches the server after the test's own.
    void LoadAndWaitForPacks() {
        LoadGameScene();
        hud = Find<UIGame>("GameCanvas/Hud");
        ASSERT_NE(hud, nullptr);
        ASSERT_TRUE(testsupport::StepUntil([&] { return Requests().size() >= 3 && !Waiting(); }));
    }
    /// Buys a pack on the server directly, as another device of the player would have.
    void BuyOnServer(const char* pack) {
        auto r = http.post(server->baseUrl() + "user/packs/" + pack);
        ASSERT_EQ(r.status, 200) << r.body;
    }
    int ServerCrystals() { return http.get(server->baseUrl() + "user/crystals").json().at("crystals").get<int>(); }

    /// "METHOD path" after the base address, in arrival order.
    std::vector<std::string> Requests() {
        std::lock_guard<std::mutex> guard(seenLock);
        std::vector<std::string> out;
        for (const auto& r : seen) {
            if (r.target.find("/user/login") != std::string::npos) continue;
            out.push_back(r.method + " " + r.target.substr(r.target.find("user/")));
        }
        return out;
    }
    std::vector<servers::ObservedRequest> Seen() {
        std::lock_guard<std::mutex> guard(seenLock);
        return seen;
    }
    void ClearSeen() {
        std::lock_guard<std::mutex> guard(seenLock);
        seen.clear();
    }
    void SetFault(const std::string& endpoint, const servers::Fault& fault) { server->faults().set(endpoint, fault); }

    /// Draws offscreen at the phone's full size from now on.
    static void OpenPhoneSizeDisplay() {
        ui::Display::Close();
        ui::DisplayOptions o;
        o.width = 1080;
        o.height = 1920;
        o.mode = ui::DisplayMode::Offscreen;
        ASSERT_TRUE(ui::Display::Open(o));
    }
    /// Saves the last frame as <build>/screens/<name>, for a look at it.
    static void SaveScreen(const std::string& name) {
        const auto dir = std::filesystem::path(HOUSE_BINARY_DIR) / "screens";
        std::filesystem::create_directories(dir);
        ASSERT_TRUE(ui::Display::SaveFrame((dir / name).string()));
    }

    bool Waiting() { return Find("GameCanvas/Popups/WaitPopup")->activeSelf(); }
    Talewind::Common::UI::UIReconnectPopup* Repeat() {
        return Find<Talewind::Common::UI::UIReconnectPopup>("GameCanvas/Popups/RepeatPopup");
    }
    bool RepeatShown() { return Repeat()->gameObject()->activeSelf(); }
    Talewind::Game::PlayerController* Player() { return Find<Talewind::Game::PlayerController>("Player"); }

    static inline int lobbyOpened = 0;
    static inline int shopOpened = 0;
    static inline int settingsOpened = 0;

    testsupport::TempDir data;
    servers::testing::ManualClock clock;
    servers::testing::HttpClient http;
    std::unique_ptr<servers::GameServer> server;
    std::string token;
    UIGame* hud = nullptr;
    /// Called on the server's thread for every request, before its fault switches.
    std::function<void(const servers::ObservedRequest&)> onRequest;

private:
    void WriteSeed() {
        std::ifstream in(servers::testing::seedFile());
        nlohmann::json seed = nlohmann::json::parse(in);
        seed["books"].push_back({{"id", "nb"}, {"kind", "node"}, {"chapters", 2}, {"comingSoon", false}, {"rating", 4.0},
                                 {"languages", {{{"lang", "English"}, {"maxChapter", 2}}}}});
        for (auto [id, price] : {std::pair{kPackA, 30}, {kPackB, 20}, {kPackC, 10}}) {
            seed["packs"].push_back({{"id", id}, {"kind", "chapter"}, {"book", "nb"}, {"chapter", 0},
                                     {"crystalsPrice", price}, {"sale", 0}, {"actions", nlohmann::json::array()}});
        }
        for (auto [id, price] : {std::pair{"wd_a", 20}, {"wd_b", 15}, {"wd_c", 10}}) {
            seed["packs"].push_back({{"id", id}, {"kind", "wardrobe"}, {"book", "nb"}, {"crystalsPrice", price}, {"sale", 0},
                                     {"labels", nlohmann::json::array()}, {"actions", nlohmann::json::array()}});
        }
        std::ofstream(data.path() / "seed.json") << seed.dump();
    }
    static void RegisterStandIns() {
        lobbyOpened = shopOpened = settingsOpened = 0;
        engine::SceneManager::RegisterScene("NodeLobby", Talewind::Game::UI::GameScene::kLobbyScenePath, 1,
                                            [](engine::Scene&) { ++lobbyOpened; });
        engine::SceneManager::RegisterScene("Settings", Talewind::Game::UI::GameScene::kSettingsScenePath, 2,
                                            [](engine::Scene&) { ++settingsOpened; });
        engine::SceneManager::RegisterScene("Shop", Talewind::Game::UI::GameScene::kShopScenePath, 3,
                                            [](engine::Scene& scene) {
                                                ++shopOpened;
                                                engine::GameObject::Create("Shop")->AddComponent<ShopCloser>();
                                                (void)scene;
                                            });
    }
    /// The stand-in shop leaves on its first frame.
    struct ShopCloser : engine::Component {
        void Update() override {
            if (!done) (void)engine::SceneManager::UnloadSceneAsync(gameObject()->scene());
            done = true;
        }
        bool done = false;
    };

    std::mutex seenLock;
    std::vector<servers::ObservedRequest> seen;
};

} // namespace nodescreenstest
