#pragma once
// The node-book game scene for benchmarks: over the test fixture's book and bundles
// (tests/fixtures/nodebook, packed at build time), offscreen at 1080x1920, with the choice windows,
// HUD and wardrobe stood in for so that it has its game controller and runs the game's start graph.
#include "assets/Addressables.h"
#include "content/config/ConfigLoader.h"
#include "content/preferences/PlayerPreferences.h"
#include "content/preferences/PreferencesKey.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Paths.h"
#include "engine/PlayerPrefs.h"
#include "engine/Scene.h"
#include "flownodes/StoryGraphs.h"
#include "loaders/Loaders.h"
#include "nodescreens/GameScene.h"
#include "support/GameSceneDoubles.h"
#include "support/StepUntil.h"
#include "ui/render/Display.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace bench {

/// A fresh engine on the data folder `data` with the stored values in `persistent`, and the offscreen
/// display at 1080x1920; false after SkipWithError.
inline bool OpenOffscreen(benchmark::State& state, const std::filesystem::path& data, const std::filesystem::path& persistent) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine::Debug::SetStderrEnabled(false);
    engine::Application::Reset();
    std::filesystem::create_directories(persistent);
    engine::Paths::SetPersistentDataPath(persistent);
    engine::Paths::SetDataPath(data);
    Talewind::PlayerPreferences::Reload();
    engine::PlayerPrefs::Reload();
    Talewind::PreferencesKey::Reset();
    ui::DisplayOptions o;
    o.mode = ui::DisplayMode::Offscreen;
    o.width = 1080;
    o.height = 1920;
    if (!ui::Display::Open(o)) {
        state.SkipWithError("no offscreen display");
        return false;
    }
    loaders::RegisterAll();
    return true;
}

/// Loads the scene with the fixture book "nb" at `chapterIndex` as the stored current chapter; false
/// after SkipWithError.
inline bool OpenGameScene(benchmark::State& state, int32_t chapterIndex = 0) {
    namespace fs = std::filesystem;
    static const fs::path persistent = fs::temp_directory_path() / ("nodeplayer-bench-" + std::to_string(getpid()));
    if (!OpenOffscreen(state, fs::path(HOUSE_SOURCE_DIR) / "tests" / "fixtures" / "nodebook", persistent)) return false;
    const fs::path catalogue = fs::path(HOUSE_BINARY_DIR) / "fixtures" / "nodebook" / "catalogue.json";
    auto init = assets::Addressables::Initialize({"file://" + catalogue.string(), "", persistent / "cache"});
    auto config = Talewind::Configs::ConfigLoader::Load("content/ConfigData");
    if (!testsupport::StepUntil([&] { return init.IsDone(); }) || !config) {
        state.SkipWithError("the fixture book does not load");
        return false;
    }
    namespace FlowNodes = Talewind::NodeEditor::FlowNodes;
    FlowNodes::StoryGraphs::Add(FlowNodes::StoryGraphs::ReadFile(fs::path(HOUSE_SOURCE_DIR) / "data/resources/flows/game_start.json"));
    testsupport::GameSceneDoubles::Install();
    const auto book = Talewind::Game::Books::Book::Item::Of("nb");
    Talewind::PlayerPreferences::Books.Get().currentBookItem = book;
    Talewind::PlayerPreferences::Books.Get().GetBookInfo(book).currentChapterIndex = chapterIndex;
    Talewind::Game::UI::GameScene::Register(config, 0);
    engine::SceneManager::LoadScene(Talewind::Game::UI::GameScene::kPath);
    engine::Application::Step(1.0 / 60);
    return true;
}

inline void CloseGameScene() {
    engine::Application::Reset();
    testsupport::GameSceneDoubles::Remove();
    assets::Addressables::Shutdown();
    ui::Display::Close();
}

} // namespace bench
