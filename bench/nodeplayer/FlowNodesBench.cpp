// Story graphs in the game scene (GameSceneBench.h): a 1,000-node chapter graph of narrator lines,
// each a checkpoint, read, built, started and resumed at its last checkpoint; and the player's tap on
// a line up to the next line's request to the dialogue (its checkpoint included), without the frames
// that hide and show the bubbles; and the search for the game that every node call makes.
#include "GameSceneBench.h"
#include "engine/GameObject.h"
#include "flow/Graph.h"
#include "flow/GraphAsset.h"
#include "flownodes/FlowNodeClasses.h"
#include "flownodes/StoryNode.h"
#include "nodeplayer/GameController.h"
#include "nodescreens/UITextBubble.h"
#include "ui/CanvasGroup.h"

#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>
#include <string>

namespace {

using namespace Talewind::Game;
namespace FlowNodes = Talewind::NodeEditor::FlowNodes;

const Books::Book::Item kBook = Books::Book::Item::Of("nb");
constexpr int32_t kChapter = 2;

/// An entry and `lines` narrator lines in a chain, line i a checkpoint "s<i>" showing one of the
/// fixture chapter's seven blocks.
std::string ChapterOfLines(int lines) {
    const std::string prefix(FlowNodes::kClassPrefix);
    std::string nodes = R"({"id": "entry", "class": ")" + prefix + R"(OnTalewindSubFlowStartFlowNode"})";
    std::string links;
    std::string previous = "entry", output = "Default";
    for (int i = 1; i <= lines; ++i) {
        const std::string id = "t" + std::to_string(i);
        nodes += R"(, {"id": ")" + id + R"(", "class": ")" + prefix + R"(TextBlockFlowNode", "settings": {"mode": 1},)" +
                 R"( "inputs": {"Save Id": "s)" + std::to_string(i) + R"(", "Block Id": "b)" + std::to_string(i % 7 + 1) +
                 R"("}})";
        if (!links.empty()) links += ", ";
        links += R"({"from": ")" + previous + R"(", "output": ")" + output + R"(", "to": ")" + id + R"(", "input": "in"})";
        previous = id;
        output = "out";
    }
    return R"({"version": 1, "name": "bench/chapter", "nodes": [)" + nodes + R"(], "connections": [)" + links + "]}";
}

std::unique_ptr<flow::Graph> BuildChapter(const std::string& text) {
    auto asset = flow::GraphAsset::Load(text, "bench/chapter", &FlowNodes::FlowNodeRegistry());
    auto graph = flow::Graph::Create(asset, {&FlowNodes::FlowNodeRegistry(), FlowNodes::StoryGraphs::Resolver()});
    graph->blackboard().SetValue<flow::Text>("BookId", kBook.id);
    graph->blackboard().SetValue<int32_t>("ChapterIndex", kChapter);
    return graph;
}

UI::UITextBubble* WaitingLine() {
    auto* bubble = engine::FindObjectOfType<UI::UIDialog>(true);
    auto* group = bubble ? bubble->GetComponent<ui::CanvasGroup>() : nullptr;
    return bubble && bubble->gameObject()->activeSelf() && group && group->interactable ? bubble : nullptr;
}

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

SaveBookChapter& WorkingChapter(GameController& game) { return game.Player()->ProgressBooks().Get(kBook).chapters.Get(kChapter); }

void BM_ResumeThousandNodeChapterAtItsLastCheckpoint(benchmark::State& state) {
    if (!bench::OpenGameScene(state)) return;
    auto* game = engine::FindObjectOfType<GameController>();
    const std::string text = ChapterOfLines(999);
    SaveBookChapter& chapter = WorkingChapter(*game);
    chapter.currentSaveId = "s999";
    chapter.currentLocationItem = Locations::Location::Item::Of("park");
    chapter.currentMusicItem = Audios::Audio::Item::Of("a");
    {
        auto first = BuildChapter(text); // the location and the music load once
        first->Start();
        testsupport::StepUntil([&] { return WaitingLine() != nullptr; });
    }
    size_t resumedAtLast = 0;
    for (auto _ : state) {
        auto graph = BuildChapter(text);
        graph->Start();
        resumedAtLast += graph->FindNode("t999")->status() == flow::Status::Running;
        state.PauseTiming();
        graph.reset();
        engine::Application::Step(1.0 / 60);
        state.ResumeTiming();
    }
    state.counters["nodes"] = 1000;
    state.counters["resumedAtLast"] = benchmark::Counter(double(resumedAtLast), benchmark::Counter::kAvgIterations);
    bench::CloseGameScene();
}
BENCHMARK(BM_ResumeThousandNodeChapterAtItsLastCheckpoint)->Unit(benchmark::kMillisecond);

void BM_TapToTheNextLine(benchmark::State& state) {
    if (!bench::OpenGameScene(state)) return;
    auto* game = engine::FindObjectOfType<GameController>();
    const std::string text = ChapterOfLines(999);
    std::unique_ptr<flow::Graph> graph;
    auto restart = [&] {
        graph.reset();
        WorkingChapter(*game).currentSaveId = std::string();
        graph = BuildChapter(text);
        graph->Start();
        testsupport::StepUntil([&] { return WaitingLine() != nullptr; });
    };
    restart();
    int shown = 1;
    for (auto _ : state) {
        UI::UITextBubble* line = WaitingLine();
        const double start = ThreadCpuSeconds();
        line->UI_Close(); // the tap: the line's completion, the next checkpoint and line request
        state.SetIterationTime(ThreadCpuSeconds() - start);
        if (++shown > 999) {
            restart();
            shown = 1;
        } else {
            testsupport::StepUntil([&] { return WaitingLine() != nullptr; });
        }
    }
    bench::CloseGameScene();
}
// The time reported is the main thread's CPU time of the tap alone.
BENCHMARK(BM_TapToTheNextLine)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_FindTheGame(benchmark::State& state) {
    if (!bench::OpenGameScene(state)) return;
    size_t found = 0;
    for (auto _ : state) found += FlowNodes::StoryNode::FindGame() != nullptr;
    state.counters["found"] = benchmark::Counter(double(found), benchmark::Counter::kAvgIterations);
    bench::CloseGameScene();
}
// Every story node call searches the scene for the game anew.
BENCHMARK(BM_FindTheGame)->Unit(benchmark::kMicrosecond);

} // namespace
