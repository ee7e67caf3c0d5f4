#pragma once
// The node-book game scene as the game loads it, over the fixture book of tests/fixtures/nodebook:
// its data folder (content configuration, pictures, a test preferences key), stored values in a
// temporary folder, and the asset system on the fixture bundles that the bundle tool packed at build
// time (target node_book_bundles) into <build>/fixtures/nodebook. The scene's own asset controller
// loads from them; nothing is faked.
//
// Header only: the test binaries that use it link nodescreens and loaders and depend on
// node_book_bundles.
#include "platform/ui/UITest.h"

#include "assets/Addressables.h"
#include "content/config/ConfigLoader.h"
#include "content/preferences/PlayerPreferences.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Paths.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "flow/GraphAsset.h"
#include "flownodes/StoryGraphs.h"
#include "loaders/Loaders.h"
#include "nodescreens/GameScene.h"
#include "sdk/SdkRuntime.h"
#include "support/StepUntil.h"
#include "support/StoredPreferences.h"
#include "support/TempDir.h"
#include "support/UiTap.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace testsupport {

class GameSceneTest : public uitest::UITest {
public:
    static std::filesystem::path FixtureData() { return std::filesystem::path(HOUSE_FIXTURES_DIR) / "nodebook"; }
    static std::filesystem::path FixtureBundles() { return std::filesystem::path(HOUSE_BINARY_DIR) / "fixtures" / "nodebook"; }

    /// The fixture's data folder and stored values; the asset system on the fixture catalogue. The
    /// scene itself is loaded by LoadGameScene, so that a test can store values first.
    void SetUp() override {
        UITest::SetUp();
        stored = std::make_unique<StoredPreferences>();
        engine::Paths::SetDataPath(FixtureData());
        StoredPreferences::NewProcess();
        // The scene's ad adapter starts the ad SDK: each test on a fresh one.
        sdk::SdkRuntime::Reset();
        loaders::RegisterAll();
        auto init = assets::Addressables::Initialize(
            {"file://" + (FixtureBundles() / "catalogue.json").string(), "", cache.path()});
        ASSERT_TRUE(StepUntil([&] { return init.IsDone(); }));
        ASSERT_EQ(init.Status(), assets::AsyncOperationStatus::Succeeded) << init.OperationExceptionText();
        config = Talewind::Configs::ConfigLoader::Load("content/ConfigData");
        ASSERT_NE(config, nullptr);
        // The game's own start graph; the fixture holds only its chapter graphs.
        Talewind::NodeEditor::FlowNodes::StoryGraphs::Add(Talewind::NodeEditor::FlowNodes::StoryGraphs::ReadFile(
            std::filesystem::path(HOUSE_SOURCE_DIR) / "data/resources/flows/game_start.json"));
    }
    void TearDown() override {
        engine::Application::Reset(); // the scene's player writes the stored values once more
        sdk::SdkRuntime::Reset();
        assets::Addressables::Shutdown();
        stored.reset();
        UITest::TearDown();
    }

    /// Registers and loads the game scene with `currentBook` as the stored current book, and runs its
    /// first frame.
    void LoadGameScene(const std::string& currentBook = "nb") {
        Talewind::PlayerPreferences::Books.Get().currentBookItem.id = currentBook;
        Talewind::Game::UI::GameScene::Register(config, 0);
        ASSERT_TRUE(engine::SceneManager::LoadScene(Talewind::Game::UI::GameScene::kPath));
        Step();
    }

    /// The component T on the scene object at `path` ("GameCanvas/Dialogs/AuthorDialog"), active or
    /// not; nullptr when there is none.
    template <class T = engine::GameObject>
    static T* Find(std::string_view path) {
        const size_t slash = path.find('/');
        engine::GameObject* go = nullptr;
        for (engine::GameObject* root : engine::SceneManager::GetActiveScene()->GetRootGameObjects()) {
            if (root->name != path.substr(0, slash)) continue;
            go = root;
            if (slash != std::string_view::npos) {
                engine::Transform* child = root->transform()->Find(path.substr(slash + 1));
                go = child ? child->gameObject() : nullptr;
            }
            break;
        }
        if constexpr (std::is_same_v<T, engine::GameObject>) {
            return go;
        } else {
            return go ? go->GetComponent<T>() : nullptr;
        }
    }

    /// Taps the centre of a component's rect.
    static void Tap(const engine::Component* c, double seconds = 1.0 / 60.0) {
        TapRect(*ui::RectOf(c->gameObject()), seconds);
    }

    std::unique_ptr<StoredPreferences> stored;
    TempDir cache;
    std::shared_ptr<Talewind::Configs::ConfigData> config;
};

} // namespace testsupport
