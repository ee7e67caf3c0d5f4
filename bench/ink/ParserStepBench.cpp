// One story step made into its batch: a speaker line, six tags and three choices, eight commands
// through the command factory of the runner's book scene (the choice commands take the runner when
// they are made).
#include "BookBenchScene.h"

namespace {

using namespace Quorvane::Talewind;

class StepStory : public BookParser::IStory {
public:
    StepStory() {
        for (const char* text : {"Left", "Right", "Back"}) {
            inkrt::Choice choice;
            choice.text = text;
            choice.pathStringOnChoice = std::string("crossroads.0.c-") + text;
            choices.push_back(choice);
        }
    }
    const std::string& currentText() override { return text; }
    const std::vector<std::string>& currentTags() override { return tags; }
    const std::vector<inkrt::Choice>& currentChoices() override { return choices; }
    bool canContinue() const override { return false; }
    bool hasError() const override { return false; }

    std::string text = "Anna: Which way do we go now?\n";
    // Dialogue and choice tags, whose commands the runner's scene makes without the stage.
    std::vector<std::string> tags = {"SetEmotion(worried)", "ShowDialog", "ImportantMoment",
                                     "QuestionID(crossroads)", "SetPaidResponse(2,15)", "TimerProgress(3,10)"};
    std::vector<inkrt::Choice> choices;
};

void BM_ParseStepWithTagsAndChoices(benchmark::State& state) {
    engine::Application::Reset();
    engine::Debug::SetStderrEnabled(false); // the stage's opening command is not in this module
    engine::Paths::SetDataPath(HOUSE_SOURCE_DIR "/bench/ink/runner");
    {
        inkbench::Scene scene;
        auto* parser = scene.container.Resolve<BookParser::IContract>();
        StepStory story;
        parser->Init(story, BookProfileData{});
        for (auto _ : state) {
            engine::Task<void> parse = parser->Parse("");
            benchmark::DoNotOptimize(parser->Commands().data());
        }
        if (parser->Commands().size() != 8) state.SkipWithError("the batch does not hold eight commands");
    }
    engine::Application::Reset();
    engine::Paths::Reset();
    engine::Debug::SetStderrEnabled(true);
}
BENCHMARK(BM_ParseStepWithTagsAndChoices)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
