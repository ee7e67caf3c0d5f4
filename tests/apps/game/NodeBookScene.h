#pragma once
// The developer entry into a node book, in-process and offscreen against the local game server (over
// HTTPS, seeded with the game's seed), on the game's data with the built sample node book b1; the
// scene's objects by path and what a player would tap.
#include "NodeBook.h"
#include "ServerTestSupport.h"

#include "assets/Addressables.h"
#include "content/preferences/PlayerPreferences.h"
#include "engine/GameObject.h"
#include "engine/Paths.h"
#include "engine/Scene.h"
#include "flownodes/StoryGraphs.h"
#include "loaders/Loaders.h"
#include "net/CurlMulti.h"
#include "net/TrustStore.h"
#include "nodescreens/GameScene.h"
#include "nodescreens/UIChapterFinish.h"
#include "nodescreens/UIChoiceDialog.h"
#include "nodescreens/UISetNameDialog.h"
#include "nodescreens/UITextBubble.h"
#include "nodescreens/wardrobe/UIWardrobe.h"
#include "platform/ui/UITest.h"
#include "servers/GameServer.h"
#include "support/StepUntil.h"
#include "support/StoredPreferences.h"
#include "support/TempDir.h"
#include "support/UiTap.h"
#include "ui/Button.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace nodebooks {

class NodeBookScene : public uitest::UITest {
protected:
    using Language = Talewind::Localization::Language;

    void SetUp() override {
        UITest::SetUp();
        engine::Paths::SetDataPath(HOUSE_GAME_DATA_DIR);
        engine::Paths::SetPersistentDataPath(persistent.path());
        testsupport::StoredPreferences::NewProcess();
        Talewind::NodeEditor::FlowNodes::StoryGraphs::Clear();
        loaders::RegisterAll();
        ASSERT_TRUE(net::TrustStore::SetExtraCaFile(servers::testing::testCaDir() / "ca.pem"));
        StartServer();
    }
    void TearDown() override {
        const std::string token = Talewind::PlayerPreferences::UserToken.Get();
        for (const auto& entry : log.entries()) {
            if (!token.empty()) {
                EXPECT_EQ(entry.message.find(token), std::string::npos) << entry.message;
            }
        }
        UITest::TearDown();
        assets::Addressables::Shutdown();
        Talewind::Game::UI::GameScene::SetScreens(nullptr);
        engine::SceneManager::ClearRegistry();
        ::unsetenv("GAME_SERVER_URL");
        net::CurlMulti::CloseIdleConnections();
        server.reset();
        net::TrustStore::ClearExtraCa();
        testsupport::StoredPreferences::NewProcess();
        engine::Paths::Reset();
    }

    /// The local game server on `serverData` with the game's seed (again after a stop: the same data).
    void StartServer() {
        server = std::make_unique<servers::GameServer>(servers::testing::testHostOptions(), serverData.path(),
                                                       servers::GameContent::load(servers::testing::seedFile()));
        server->start();
        ::setenv("GAME_SERVER_URL", server->baseUrl().c_str(), 1);
    }

    /// Registers the entry for `book` and loads it.
    void Enter(const std::string& book = "b1", Language language = Language::English) {
        std::string error;
        ASSERT_TRUE(game::NodeBook::Register(book, language, error)) << error;
        ASSERT_TRUE(engine::SceneManager::LoadScene(game::NodeBook::kEntryScenePath));
    }

    /// The component T on the active scene's object at `path` ("GameCanvas/Dialogs/AuthorDialog").
    template <class T>
    static T* Find(const std::string& path) {
        const size_t slash = path.find('/');
        for (engine::GameObject* root : engine::SceneManager::GetActiveScene()->GetRootGameObjects()) {
            if (root->name != path.substr(0, slash)) continue;
            engine::Transform* child = slash == std::string::npos ? root->transform() : root->transform()->Find(path.substr(slash + 1));
            return child ? child->gameObject()->GetComponent<T>() : nullptr;
        }
        return nullptr;
    }
    static bool Shown(const engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    /// The path of the active scene; "" before the first load.
    static std::string Active() {
        const engine::Scene* scene = engine::SceneManager::GetActiveScene();
        return scene ? scene->path() : "";
    }

    /// What a player taps next: the name entry or the chapter's title card (a tap on the window takes
    /// it), the wardrobe's Apply, the first free answer of a question shown, else a bubble shown;
    /// nullptr while nothing waits.
    static engine::Component* Waiting() {
        for (auto* dialog : engine::FindObjectsOfType<Talewind::Game::UI::UISetNameDialog>()) {
            if (Shown(dialog)) return dialog;
        }
        for (auto* dialog : engine::FindObjectsOfType<Talewind::Game::UI::UIChapterDescriptionDialog>()) {
            if (Shown(dialog)) return dialog;
        }
        for (auto* wardrobe : engine::FindObjectsOfType<Talewind::Game::UI::UIWardrobe>()) {
            if (Shown(wardrobe) && Shown(wardrobe->applyPanel.Get())) return wardrobe->applyPanel.Get();
        }
        for (auto* window : engine::FindObjectsOfType<Talewind::Game::UI::UIChoiceWindow>()) {
            if (!Shown(window)) continue;
            for (const auto& ref : window->ChoiceItems()) {
                if (auto* item = ref.Get(); item && !item->crystals.Get()->gameObject()->activeSelf()) return item;
            }
        }
        for (auto* bubble : engine::FindObjectsOfType<Talewind::Game::UI::UITextBubble>()) {
            if (Shown(bubble) && bubble->CanvasGroup()->interactable) return bubble;
        }
        return nullptr;
    }
    static bool FinishShown() { return Shown(engine::FindObjectOfType<Talewind::Game::UI::UIChapterFinish>()); }
    static void TapButton(const std::string& path) {
        auto* button = Find<ui::Button>(path);
        ASSERT_NE(button, nullptr) << path;
        testsupport::TapRect(*ui::RectOf(button->gameObject()));
    }
    /// The server's crystal balance of the signed-in player.
    int ServerCrystals() {
        servers::testing::HttpClient http;
        http.setToken(Talewind::PlayerPreferences::UserToken.Get());
        const int crystals = http.get(server->baseUrl() + "user/crystals").json()["crystals"].get<int>();
        http.closeConnection();
        return crystals;
    }

    testsupport::TempDir persistent;
    testsupport::TempDir serverData;
    std::unique_ptr<servers::GameServer> server;
};

} // namespace nodebooks
