// CPU time of whole frames at phone resolution on the offscreen renderer: the book stage at 1080x1920
// and 540x960, the 300-widget UI frame and twenty characters at 1080x1920. Each iteration is one
// engine frame (animation, layout and drawing).
#include "BookStageScene.h"
#include "InkStageScene.h"
#include "DialogueStageScene.h"

#include "inkstage/ScreenFxRig.h"

#include "assets/Addressables.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "ui/Camera.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"
#include "ui/render/Display.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

const std::string kCharacters = std::string(HOUSE_BINARY_DIR) + "/data/characters";

bool Open(benchmark::State& state, int width, int height) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine::Debug::SetStderrEnabled(false);
    engine::Application::Reset();
    ui::DisplayOptions o;
    o.mode = ui::DisplayMode::Offscreen;
    o.width = width;
    o.height = height;
    if (!ui::Display::Open(o)) {
        state.SkipWithError("no offscreen display");
        return false;
    }
    return true;
}

void Run(benchmark::State& state) {
    engine::Application::Step(1.0 / 60); // the first frame lays out and rasterises the labels
    for (auto _ : state) engine::Application::Step(1.0 / 60);
    state.counters["drawCalls"] = ui::Display::lastDrawCalls();
    engine::Application::Reset();
    ui::Display::Close();
}

void BM_BookStage(benchmark::State& state) {
    if (!Open(state, int(state.range(0)), int(state.range(1)))) return;
    stagescene::BookStage stage;
    std::string error;
    if (!stagescene::BuildBookStage(kCharacters, stage, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    Run(state);
}
BENCHMARK(BM_BookStage)->Args({1080, 1920})->Args({540, 960})->Unit(benchmark::kMillisecond);

/// The 1080x1920 book stage with the book scene's screen effects on its camera: idle (0), the sleep
/// vignette half closed and closing (1), a fade to black half way and running (2). The effects run
/// over 1000 s and are brought half way by one long frame, so every measured frame moves them.
void BM_BookStageScreenFx(benchmark::State& state) {
    using Quorvane::Talewind::MScreenFX;
    using Quorvane::Talewind::ScreenFxRig;
    if (!Open(state, 1080, 1920)) return;
    stagescene::BookStage stage;
    std::string error;
    if (!stagescene::BuildBookStage(kCharacters, stage, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    MScreenFX* effects = ScreenFxRig::Build(*engine::FindObjectOfType<ui::Camera>());
    engine::Application::Step(1.0 / 60);
    constexpr float kTime = 1000;
    if (state.range(0) == 1) {
        effects->ShowSleep(kTime);
        engine::Application::Step(0.4 * kTime); // the blending is done, the radius half way
        state.counters["radius"] = effects->colorfulVignette->radius;
    } else if (state.range(0) == 2) {
        effects->FadeOut(kTime, "000000");
        engine::Application::Step(0.5 * kTime);
        state.counters["alpha"] = effects->faderImage->color.a;
    }
    Run(state);
}
BENCHMARK(BM_BookStageScreenFx)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

/// The same frame with the ink stage's own location and two characters loaded from bundles, their
/// poses stepped by their manual updaters at 24 frames per second.
void BM_InkBookStage(benchmark::State& state) {
    if (!Open(state, 1080, 1920)) return;
    inkstagescene::InkStage stage;
    inkstagescene::Options options;
    options.charactersDir = kCharacters;
    options.workDir = std::string(HOUSE_BINARY_DIR) + "/bench/inkstage";
    options.silhouette = state.range(0) != 0;
    std::string error;
    if (!inkstagescene::BuildInkStage(options, stage, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    Run(state);
    stage = {};
    assets::Addressables::Shutdown();
}
BENCHMARK(BM_InkBookStage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
/// The ink stage with the real dialogue panel: the left bubble mid-show (its show stretched, and
/// half done when the measured frames start, so every frame moves, scales, unfolds and types it) and
/// its three answer buttons.
void BM_BookStageDialoguePanel(benchmark::State& state) {
    if (!Open(state, 1080, 1920)) return;
    auto scene = std::make_unique<dialoguescene::DialogueStage>();
    std::string error;
    if (!dialoguescene::BuildDialogueStage(kCharacters, std::string(HOUSE_BINARY_DIR) + "/bench/dialoguestage", *scene,
                                           true, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    const int halfway = int(dialoguescene::kSlowShowSeconds / 2 * 60);
    for (int i = 0; i < halfway; ++i) engine::Application::Step(1.0 / 60);
    Run(state);
    scene.reset();
    assets::Addressables::Shutdown();
}
BENCHMARK(BM_BookStageDialoguePanel)->Unit(benchmark::kMillisecond);

void BM_TwentyCharacters(benchmark::State& state) {
    if (!Open(state, 1080, 1920)) return;
    stagescene::BookStage stage;
    std::string error;
    if (!stagescene::BuildCrowd(kCharacters, stage, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    Run(state);
}
BENCHMARK(BM_TwentyCharacters)->Unit(benchmark::kMillisecond);

/// 300 widgets on the 1080x1920 canvas: 150 images and 150 rich-text labels in rows.
void BM_Ui300Widgets(benchmark::State& state) {
    if (!Open(state, 1080, 1920)) return;
    auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<ui::Canvas>();
    for (int i = 0; i < 150; ++i) {
        engine::GameObject* row = engine::GameObject::Create("Row", canvas->transform());
        auto* img = row->AddComponent<ui::Image>();
        img->color = engine::Color{0.2f + 0.004f * float(i), 0.3f, 0.5f, 1};
        ui::RectTransform* rt = ui::RectOf(row);
        rt->SetSizeDelta({500, 60});
        rt->SetAnchoredPosition({i % 2 == 0 ? -270.0f : 270.0f, 900.0f - 24.0f * float(i / 2)});
        auto* label = engine::GameObject::Create("Label", row->transform())->AddComponent<ui::Text>();
        label->SetFontSize(28);
        label->SetText("Row " + std::to_string(i) + " <b>label</b> — Строка");
        ui::RectTransform* lr = label->rectTransform();
        lr->SetAnchors({0, 0}, {1, 1});
        lr->SetSizeDelta({-20, 0});
    }
    Run(state);
}
BENCHMARK(BM_Ui300Widgets)->Unit(benchmark::kMillisecond);

/// Nothing but the cleared frame.
void BM_EmptyFrame(benchmark::State& state) {
    if (!Open(state, 1080, 1920)) return;
    engine::GameObject::Create("Canvas")->AddComponent<ui::Canvas>();
    Run(state);
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
