// 5,000 tweens running at once: the cost of one frame's tween phase.
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "tween/Tweens.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void BM_FloatTweensPerFrame(benchmark::State& state) {
    engine::Application::Reset();
    std::vector<float> values(static_cast<size_t>(state.range(0)));
    for (auto& v : values) {
        tween::To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 1e6f).SetLoops(-1, tween::LoopType::Yoyo);
    }
    engine::Application::Step(1.0 / 60);
    for (auto _ : state) {
        engine::Application::Step(1.0 / 60);
    }
    benchmark::DoNotOptimize(values.data());
    state.SetItemsProcessed(state.iterations() * state.range(0));
    engine::Application::Reset();
}
BENCHMARK(BM_FloatTweensPerFrame)->Arg(5000);

void BM_TransformTweensPerFrame(benchmark::State& state) {
    engine::Application::Reset();
    for (int64_t i = 0; i < state.range(0); ++i) {
        auto* go = engine::GameObject::Create("mover");
        tween::DOLocalMove(go->transform(), {100, 100}, 1e6f);
    }
    engine::Application::Step(1.0 / 60);
    for (auto _ : state) {
        engine::Application::Step(1.0 / 60);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    engine::Application::Reset();
}
BENCHMARK(BM_TransformTweensPerFrame)->Arg(5000);

} // namespace
BENCHMARK_MAIN();
