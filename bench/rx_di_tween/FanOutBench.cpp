// One signal delivered to 1,000 subscribers through the signal bus, and the same fan-out on a bare
// subject.
#include "di/Di.h"
#include "rx/Rx.h"

#include <benchmark/benchmark.h>

namespace {

// Compares the cost of delivering a value through the signal bus with that of a bare subject. Both
// benchmarks subscribe the same kind of small lambda before the timed loop, then send a rising
// number on each pass, so the difference between them is what the bus adds.
struct ScoreSignal {
    int value = 0;
};

void BM_SignalFanOut(benchmark::State& state) {
    di::DiContainer container;
    di::SignalBusInstaller::Install(container);
    container.DeclareSignal<ScoreSignal>();
    auto& bus = *container.Resolve<di::SignalBus>();
    int64_t sum = 0;
    for (int64_t i = 0; i < state.range(0); ++i) {
        bus.Subscribe<ScoreSignal>([&sum](const ScoreSignal& s) { sum += s.value; });
    }
    int n = 0;
    for (auto _ : state) {
        bus.Fire(ScoreSignal{++n});
    }
    benchmark::DoNotOptimize(sum);
    // Counts deliveries, not signals: 10 passes with 1000 subscribers are 10,000 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SignalFanOut)->Arg(1000);

void BM_SubjectFanOut(benchmark::State& state) {
    rx::Subject<int> subject;
    int64_t sum = 0;
    for (int64_t i = 0; i < state.range(0); ++i) {
        subject.Subscribe([&sum](int v) { sum += v; });
    }
    int n = 0;
    for (auto _ : state) {
        subject.OnNext(++n);
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SubjectFanOut)->Arg(1000);

} // namespace
