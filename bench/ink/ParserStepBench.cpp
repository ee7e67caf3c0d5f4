// One story step made into its batch: a speaker line, six tags and three choices, eight commands
// through the command factory.
#include "engine/Debug.h"
#include "ink/BookParser.h"

#include <benchmark/benchmark.h>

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
    std::vector<std::string> tags = {"SetLeft(Anna,happy)", "SetEmotion(worried)", "PlaySound(wind)@0",
                                     "QuestionID(crossroads)", "SetPaidResponse(2,15)", "TimerProgress(3,10)"};
    std::vector<inkrt::Choice> choices;
};

void BM_ParseStepWithTagsAndChoices(benchmark::State& state) {
    engine::Debug::SetStderrEnabled(false);
    di::DiContainer container;
    container.BindFactory<CommandFactory::Contract>().FromFactory<CommandFactory::CommandFactoryImpl>();
    container.Bind<BookParser::IContract>().To<BookParser::BookParserImpl>().AsSingle();
    auto* parser = container.Resolve<BookParser::IContract>();
    StepStory story;
    parser->Init(story, BookProfileData{});
    for (auto _ : state) {
        engine::Task<void> parse = parser->Parse("");
        benchmark::DoNotOptimize(parser->Commands().data());
    }
    if (parser->Commands().size() != 8) state.SkipWithError("the batch does not hold eight commands");
    engine::Debug::SetStderrEnabled(true);
}
BENCHMARK(BM_ParseStepWithTagsAndChoices)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
