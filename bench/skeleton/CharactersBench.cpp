// Twenty sample characters animating and drawing offscreen, one frame per iteration.
#include "skeleton/SkeletonRenderers.h"
#include "skeleton/Skin.h"

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "ui/Camera.h"
#include "ui/render/Display.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

using namespace skeleton;

namespace {

// A fresh engine, an offscreen display and a camera at the stage's centre; false when no display.
bool OpenStage(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::Debug::SetStderrEnabled(false);
    engine::Application::Reset();
    ui::DisplayOptions o;
    o.mode = ui::DisplayMode::Offscreen;
    if (!ui::Display::Open(o)) {
        state.SkipWithError("no offscreen display");
        return false;
    }
    engine::GameObject::Create("camera")->AddComponent<ui::Camera>()->transform()->localPosition = {0, 0, -10};
    return true;
}

void BM_TwentyCharactersPerFrame(benchmark::State& state) {
    if (!OpenStage(state)) return;
    std::string error;
    auto asset = SkeletonDataAsset::Load(std::string(HOUSE_BINARY_DIR) + "/data/characters/hero_girl/hero_girl.skeleton.json", error);
    if (!asset) {
        state.SkipWithError(error.c_str());
        return;
    }
    const char* emotions[] = {"Normal", "Smile", "Happy", "Sad", "Angry"};
    for (int i = 0; i < 20; ++i) {
        auto* go = engine::GameObject::Create("c");
        go->SetActive(false);
        go->transform()->localPosition = {-4.0f + (i % 5) * 2.0f, -4.6f + (i / 5) * 0.5f, 0};
        go->transform()->localScale = {0.4f, 0.4f, 1};
        auto* r = go->AddComponent<SkeletonStateRenderer>();
        r->rig().skeletonDataAsset = asset;
        r->animated.startingAnimation = emotions[i % 5];
        go->SetActive(true);
        auto skin = std::make_shared<Skin>("outfit");
        for (const char* p : {"body/light", i % 2 ? "wear/red_dress" : "wear/office_suit", "hair/long/blond"}) {
            skin->AddSkin(*asset->data->FindSkin(p));
        }
        r->skeleton()->SetSkin(skin);
        r->skeleton()->SetSlotsToSetupPose();
    }
    for (auto _ : state) engine::Application::Step(1.0 / 60);
    state.counters["draw_calls"] = ui::Display::lastDrawCalls();
    engine::Application::Reset();
    ui::Display::Close();
}
BENCHMARK(BM_TwentyCharactersPerFrame)->Unit(benchmark::kMillisecond);

// The same frame without characters: what the display itself costs.
void BM_EmptyFrame(benchmark::State& state) {
    if (!OpenStage(state)) return;
    for (auto _ : state) engine::Application::Step(1.0 / 60);
    engine::Application::Reset();
    ui::Display::Close();
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
