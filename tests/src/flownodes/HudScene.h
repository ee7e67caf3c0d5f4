#pragma once
// Story nodes over the real game scene with its own HUD and choice windows (only the wardrobe is
// stood in for), the HUD talking to the local game server in-process (the fixture book seeded with
// its three chapters, a player signed in): the windows, toasts and the characteristics panel the nodes
// reach are the scene's.
#include "StagingScene.h"

#include "ServerTestSupport.h"

#include "content/preferences/PlayerPreferences.h"
#include "net/CurlMulti.h"
#include "net/TrustStore.h"
#include "nodescreens/UIAlertDialog.h"
#include "nodescreens/UIChangedCharacteristic.h"
#include "nodescreens/UISetNameDialog.h"
#include "nodescreens/UITextBubble.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <string>

namespace flownodes_test {

class HudScene : public StagingScene {
protected:
    void SetUp() override {
        StoryScene::SetUp();
        ASSERT_TRUE(net::TrustStore::SetExtraCaFile(servers::testing::testCaDir() / "ca.pem"));
        std::ifstream in(servers::testing::seedFile());
        nlohmann::json seed = nlohmann::json::parse(in);
        seed["books"].push_back({{"id", "nb"}, {"kind", "node"}, {"chapters", 3}, {"comingSoon", false}, {"rating", 4.0},
                                 {"languages", {{{"lang", "English"}, {"maxChapter", 3}}}}});
        std::ofstream(data.path() / "seed.json") << seed.dump();
        server = std::make_unique<servers::GameServer>(servers::testing::testHostOptions(), data.path(),
                                                       servers::GameContent::load(data.path() / "seed.json"));
        server->start();
        config->serverUrl = server->baseUrl();
        auto login = http.post(server->baseUrl() + "user/login",
                               {{"accountID", "player-1"}, {"accountType", "GooglePlayGames"}, {"deviceId", "d1"}});
        ASSERT_EQ(login.status, 200) << login.body;
        Talewind::PlayerPreferences::UserToken.Set(login.json().at("token").get<std::string>());
        testsupport::GameSceneDoubles::InstallWardrobe();
        Open(0);
        // The HUD's scene start: its pack lists arrive.
        ASSERT_TRUE(testsupport::StepUntil([] { return !Find("GameCanvas/Popups/WaitPopup")->activeSelf(); }));
    }
    void TearDown() override {
        StoryScene::TearDown();
        net::CurlMulti::CloseIdleConnections();
        http.closeConnection();
        server.reset();
        net::TrustStore::ClearExtraCa();
    }

    static bool Shown(const engine::Component* c) { return c->gameObject()->activeSelf(); }
    static Talewind::Game::UI::UIDialog* Narrator() {
        return Find<Talewind::Game::UI::UIDialog>("GameCanvas/Dialogs/AuthorDialog");
    }
    static Talewind::Game::UI::UISetNameDialog* NameWindow() {
        return Find<Talewind::Game::UI::UISetNameDialog>("GameCanvas/Windows/SetNameDialog");
    }
    /// The toast "ChangedCharacteristicPositive" and the like.
    static Talewind::Game::UI::UIChangedValue* Toast(const std::string& name) {
        return Find<Talewind::Game::UI::UIChangedValue>("GameCanvas/Hud/" + name);
    }
    /// A narrator's line on screen, waiting for its tap.
    void ShowLine() {
        game->ShowAuthorDialog(0, nb, 0, Talewind::BookBlocks::BookBlockItem::Of("line"), {}, [] {});
        ASSERT_TRUE(testsupport::StepUntil([] { return Shown(Narrator()) && Narrator()->CanvasGroup()->interactable; }));
    }

    testsupport::TempDir data;
    servers::testing::HttpClient http;
    std::unique_ptr<servers::GameServer> server;
};

} // namespace flownodes_test
