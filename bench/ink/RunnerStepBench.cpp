// One story step of the chapter runner on a chapter whose saved state is about 40 KB: the story
// continues one line, the ink variables and the state are saved into the book profile and handed to the
// host, the parser makes the batch and the queue takes it and starts its first command (the goal is
// under 1 ms).
#include "BookBenchScene.h"

namespace {

using namespace Quorvane::Talewind;
using inkbench::Scene;
using inkbench::kEnglish;

void BM_RunnerStep(benchmark::State& state) {
    engine::Application::Reset();
    engine::Debug::SetStderrEnabled(false); // the stage's opening command is not in this module
    engine::Paths::SetDataPath(HOUSE_SOURCE_DIR "/bench/ink/runner");
    {
        Scene scene;
        for (auto _ : state) {
            scene.runner->Continue();
            engine::Application::Step(1.0 / 60);
            state.PauseTiming();
            scene.Drain();
            state.ResumeTiming();
        }
        state.counters["state_bytes"] = static_cast<double>(BookProfileHelper::StateByLanguage(scene.profile, kEnglish).size());
        state.counters["variables"] = static_cast<double>(scene.profile.inkVariables.size());
    }
    engine::Application::Reset();
    engine::Paths::Reset();
    engine::Debug::SetStderrEnabled(true);
}
BENCHMARK(BM_RunnerStep)->Unit(benchmark::kMicrosecond);

} // namespace
