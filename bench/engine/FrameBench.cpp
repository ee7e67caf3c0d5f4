// One frame of the engine loop with many active components and pending tasks.
#include "engine/Application.h"
#include "engine/Component.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Task.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

// Update does almost nothing, so the measured time is mostly the engine's own cost of reaching
// each component.
struct Spinner : Component {
    float angle = 0;
    void Update() override { angle += 1.0f; }
};

// Suspends once per frame. With 1 << 30 frames, over a billion, the wait outlasts the benchmark.
Task<void> Wait(int frames) {
    for (int i = 0; i < frames; ++i) co_await NextFrame();
}

Task<void> Sleep(double seconds) { co_await Delay(seconds); }

void BM_FrameWithComponents(benchmark::State& state) {
    Application::Reset();
    const int components = static_cast<int>(state.range(0));
    // Ten components per object: an argument of 10000 makes 1,000 objects. Keep the argument a
    // multiple of ten so that the counters match what was created.
    for (int i = 0; i < components / 10; ++i) {
        GameObject* go = GameObject::Create("o");
        for (int j = 0; j < 10; ++j) go->AddComponent<Spinner>();
    }
    // Holds the 1,000 tasks through the measured loop, half of them waiting on a frame count and
    // half on a delay.
    std::vector<Task<void>> tasks;
    for (int i = 0; i < 500; ++i) tasks.push_back(Wait(1 << 30));
    for (int i = 0; i < 500; ++i) tasks.push_back(Sleep(1e9));
    // An untimed frame takes the first-frame work out of the measurement.
    Application::Step(1.0 / 60);
    for (auto _ : state) {
        Application::Step(1.0 / 60);
    }
    state.counters["components"] = components;
    state.counters["pending_tasks"] = static_cast<double>(TaskScheduler::pendingCount());
    // The inverted rate is time divided by thousands of components updated: 200 us a frame with
    // 10,000 components reads as 20 us.
    state.counters["us_per_1000_components"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * components / 1000.0,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
    Application::Reset();
}
BENCHMARK(BM_FrameWithComponents)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_CreateAndDestroyObjects(benchmark::State& state) {
    Application::Reset();
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) {
            GameObject* go = GameObject::Create("o");
            go->AddComponent<Spinner>();
            Object::Destroy(go);
        }
        // The step is inside the timed loop, so work that Destroy leaves for the frame is counted
        // too.
        Application::Step(1.0 / 60);
    }
    Application::Reset();
}
BENCHMARK(BM_CreateAndDestroyObjects)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
