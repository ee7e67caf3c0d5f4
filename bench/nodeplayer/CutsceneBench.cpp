// A cutscene of the node-book game scene offscreen at 1080x1920: its two skeletal figures, its
// backdrop, one of the figures walking across under its animator with a speech bubble following it,
// one engine frame per iteration.
#include "GameSceneBench.h"
#include "anim/Animator.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "nodeplayer/CutsceneController.h"
#include "nodeplayer/CutsceneDialogController.h"
#include "support/StepUntil.h"
#include "ui/render/Display.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Talewind::Game;

void BM_CutsceneFrame(benchmark::State& state) {
    if (!bench::OpenGameScene(state, 2)) return;
    auto* controller = engine::FindObjectOfType<CutsceneController>();
    Cutscenes::Cutscene* cutscene = nullptr;
    controller->Set(Books::Book::Item::Of("nb"), Cutscenes::Cutscene::Item::Of("meeting"),
                    [&](Cutscenes::Cutscene* c) { cutscene = c; }, nullptr, nullptr);
    if (!testsupport::StepUntil([&] { return cutscene != nullptr; })) {
        state.SkipWithError("the cutscene does not load");
        bench::CloseGameScene();
        return;
    }
    // Its graph opens with Anna's line in the left bubble, which follows her while she walks.
    auto* animator = cutscene->GetComponent<anim::Animator>();
    int frame = 0;
    for (auto _ : state) {
        if (frame % 240 == 0) animator->Play("animation", -1, 0.0f); // a 4 s walk, again and again
        engine::Application::Step(1.0 / 60);
        ++frame;
    }
    state.counters["drawCalls"] = ui::Display::lastDrawCalls();
    bench::CloseGameScene();
}
BENCHMARK(BM_CutsceneFrame)->Unit(benchmark::kMillisecond);

} // namespace
