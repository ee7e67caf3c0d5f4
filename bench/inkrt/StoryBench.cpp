// Load time and playing throughput of the ink runtime on the long benchmark story
// (bench/inkrt/long_story.json, made by make_story.py and compiled by tools/ink). The side by side
// comparison with the reference runtime under node is bench/inkrt/compare.sh.
#include "inkrt/Story.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

const std::string& storyJson() {
    static const std::string json = [] {
        std::ifstream in(std::string(HOUSE_SOURCE_DIR) + "/bench/inkrt/long_story.json", std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }();
    return json;
}

void BM_LoadStory(benchmark::State& state) {
    const std::string& json = storyJson();
    for (auto _ : state) {
        inkrt::Story story(json);
        benchmark::DoNotOptimize(story.canContinue());
    }
    state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)json.size());
}
BENCHMARK(BM_LoadStory)->Unit(benchmark::kMillisecond);

// Plays the story to its end with the seeded picker, one seed per iteration (as inkplay --bench).
void BM_PlayToEnd(benchmark::State& state) {
    inkrt::Story story(storyJson());
    long long lines = 0;
    long long seed = 1;
    for (auto _ : state) {
        story.ResetState();
        story.state().storySeed = 0;
        story.state().previousRandom = 0;
        long long s = seed++ % 2147483647;
        while (true) {
            while (story.canContinue()) {
                benchmark::DoNotOptimize(story.Continue());
                ++lines;
            }
            const auto& choices = story.currentChoices();
            if (choices.empty()) break;
            s = s * 48271 % 2147483647;
            story.ChooseChoiceIndex((int)(s % (long long)choices.size()));
        }
    }
    state.counters["lines_per_s"] = benchmark::Counter((double)lines, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PlayToEnd)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
