// A frame of the node-book game scene as the developer entry opens the sample node book b1, offscreen
// at 1080x1920 against the local game server (in-process, plain HTTP): the lamp room, the keeper
// speaking in her bubble on the left and Teo on the right, both animating, and the HUD; one engine
// frame per iteration.
#include "NodeBook.h"
#include "nodeplayer/GameSceneBench.h"

#include "assets/Addressables.h"
#include "content/preferences/PlayerPreferences.h"
#include "content/preferences/PreferencesKey.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Paths.h"
#include "engine/PlayerPrefs.h"
#include "engine/Scene.h"
#include "loaders/Loaders.h"
#include "nodeplayer/DialogCharacterController.h"
#include "nodescreens/GameScene.h"
#include "nodescreens/UITextBubble.h"
#include "servers/GameServer.h"
#include "support/StepUntil.h"
#include "ui/render/Display.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace Talewind::Game;
using testsupport::StepUntil;

const Books::Book::Item kBook = Books::Book::Item::Of("b1");

void BM_GameSceneFrame(benchmark::State& state) {
    const fs::path persistent = fs::temp_directory_path() / ("game-bench-" + std::to_string(getpid()));
    fs::remove_all(persistent);
    fs::create_directories(persistent / "server");
    if (!bench::OpenOffscreen(state, fs::path(HOUSE_SOURCE_DIR) / "data", persistent)) return;
    servers::HostOptions host;
    host.plainHttp = true;
    auto server = std::make_unique<servers::GameServer>(
        host, persistent / "server", servers::GameContent::load(fs::path(HOUSE_SOURCE_DIR) / "data/servers/game-content.json"));
    server->start();
    setenv("GAME_SERVER_URL", server->baseUrl().c_str(), 1);
    setenv("CONTENT_CATALOGUE_URL", ("file://" + (fs::path(HOUSE_BINARY_DIR) / "content/nodebooks/b1/catalogue.json").string()).c_str(), 1);
    std::string error;
    auto close = [&] {
        engine::Application::Reset();
        assets::Addressables::Shutdown();
        engine::SceneManager::ClearRegistry();
        UI::GameScene::SetScreens(nullptr);
        ui::Display::Close();
        server.reset();
        unsetenv("GAME_SERVER_URL");
        unsetenv("CONTENT_CATALOGUE_URL");
        fs::remove_all(persistent);
    };
    if (!game::NodeBook::Register("b1", Talewind::Localization::Language::English, error) ||
        !engine::SceneManager::LoadScene(game::NodeBook::kEntryScenePath)) {
        state.SkipWithError(error.c_str());
        close();
        return;
    }
    // The first line: the keeper in her bubble; then Teo joins on the right.
    UI::UICharacterDialog* bubble = nullptr;
    const bool speaking = StepUntil([&] {
        const engine::Scene* scene = engine::SceneManager::GetActiveScene();
        if (!scene || scene->path() != UI::GameScene::kPath) return false;
        bubble = engine::FindObjectOfType<UI::UICharacterDialog>();
        return bubble != nullptr;
    });
    auto* characters = engine::FindObjectOfType<DialogCharacterController>();
    bool shown = false;
    if (speaking && characters) {
        characters->Set(kBook, Characters::Character::Item::Of("teo"), [&](Characters::Character*) {
            characters->Show(kBook, 0, CharacterSide::Right, "normal", [&] { shown = true; }, nullptr);
        }, nullptr);
    }
    if (!speaking || !characters || !StepUntil([&] { return shown; })) {
        state.SkipWithError("the first line of b1 does not show");
        close();
        return;
    }
    for (auto _ : state) engine::Application::Step(1.0 / 60);
    state.counters["drawCalls"] = ui::Display::lastDrawCalls();
    close();
}
BENCHMARK(BM_GameSceneFrame)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
