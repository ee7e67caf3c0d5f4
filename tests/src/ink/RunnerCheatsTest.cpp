// The book's developer options while a chapter runs, through the developer options panel. Debug builds
// only.
#ifndef NDEBUG
#include "RunnerScene.h"
#include "sdk/DeveloperOptionsPanel.h"

namespace Quorvane::Talewind {
namespace {

using Texts = std::vector<std::string>;
using Panel = sdk::DeveloperOptionsPanel;

// Works the options by name, as the panel does, and checks the result in the running story, the
// log or the scene's doubles.
class RunnerCheatsTest : public testing::RunnerTest {
protected:
    BookCheats* Cheats() { return scene->runner().cheats(); }
    // A failed ASSERT in a helper leaves only the helper. The test is marked as failed but goes on
    // with its next line.
    void Set(const std::string& option, const std::string& text) { ASSERT_TRUE(Panel::SetOption(Cheats(), option, text)); }
    void Invoke(const std::string& option) { ASSERT_TRUE(Panel::InvokeOption(Cheats(), option)); }
    // The value comes back as text, so the number 12 and the text "12" look alike here. A test
    // that cares must check the type as well.
    std::string Variable(const std::string& name) {
        inkrt::Story& story = *scene->runner().story();
        return story.valueToString(story.variablesState().get(name));
    }
};

TEST_F(RunnerCheatsTest, TheOptionsAreOnThePanelWhileTheRunnerRuns) {
    Begin(NewProfile());
    ASSERT_NE(Cheats(), nullptr);
    EXPECT_EQ(Panel::containerCount(), 1u);
    // The panel is opened first, so the last check shows that disposing the runner closes it as
    // well as removing the options.
    Panel::Show();
    scene->runner().InnerDispose();
    EXPECT_EQ(Panel::containerCount(), 0u);
    EXPECT_FALSE(Panel::isShown());
}

// Only a text that is a number as a whole becomes an Int: "12" does, while "12a" stays a String in
// spite of its leading digits.
TEST_F(RunnerCheatsTest, SetVariableSetsAWholeNumberOrTheText) {
    Begin(NewProfile());
    const std::vector<std::pair<std::string, inkrt::ValueType>> cases = {
        {"12", inkrt::ValueType::Int}, {"12a", inkrt::ValueType::String}, {"yes", inkrt::ValueType::String}};
    // Set once before the loop: options keep their values between invocations, so each round
    // changes only VariableValue.
    Set("Variable", "mood");
    for (const auto& [text, type] : cases) {
        Set("VariableValue", text);
        Invoke("SetVariable");
        EXPECT_EQ(Variable("mood"), text);
        EXPECT_EQ(scene->runner().story()->variablesState().get("mood").type, type) << text;
    }
    Set("Variable", "undeclared");
    Invoke("SetVariable"); // nothing to set
    EXPECT_FALSE(scene->runner().story()->variablesState().contains("undeclared"));
}

TEST_F(RunnerCheatsTest, ShowAllVariablesLogsEachWithItsValue) {
    Begin(NewProfile());
    Invoke("ShowAllVariables");
    for (const char* line : {"mainCharacter = Anna", "resetEmotion = 0", "trust = 5", "carried = 0", "asked = 0", "mood = calm"}) {
        EXPECT_EQ(log.Count(engine::LogType::Log, line), 1u) << line;
    }
}

TEST_F(RunnerCheatsTest, GoToKnotJumpsAndProcessesAtOnce) {
    Begin(NewProfile());
    // Starting the chapter may already have saved, so the jump is measured against this count and
    // not against zero.
    const int handOvers = scene->saver.handOvers;
    Set("Knot", "later");
    Invoke("GoToKnot");
    EXPECT_EQ(scene->saver.handOvers, handOvers + 1) << "saved at once";
    Next();
    EXPECT_EQ(LastText(), "ShowText(Bob|bob_spine| Later.\n|0|keep)");

    ExpectLogged("[BookController] No knot \"nowhere\" to jump to");
    Set("Knot", "nowhere");
    Invoke("GoToKnot");
    EXPECT_EQ(log.Count(engine::LogType::Error, "No knot \"nowhere\""), 1u);
}

// Confirming twice and then waiting 120 frames gives a late reaction time to appear. The profile
// must still be on chapter 0 with no resume stored.
TEST_F(RunnerCheatsTest, TheResumePanelOpensButItsConfirmationDoesNotAdvance) {
    Begin(NewProfile());
    Invoke("ShowResumePanel");
    ASSERT_EQ(scene->resumeMenu->opened.size(), 1u);
    scene->resumeMenu->Confirm();
    scene->resumeMenu->Confirm();
    Step(120);
    EXPECT_EQ(scene->profile.chapter, 0);
    EXPECT_TRUE(scene->profile.chapterResumes.empty());
    EXPECT_TRUE(scene->runner().isLoaded());
    EXPECT_EQ(scene->chapterEnded, 0);
}

TEST_F(RunnerCheatsTest, AutoContinueEndsEachTextBatchWithATimedContinue) {
    ExpectLogged("Not found character");
    Begin(NewProfile());
    Set("AutoContinue", "true");
    scene->Tap();
    Step(20);
    auto* parser = scene->container.Resolve<BookParser::IContract>();
    ASSERT_FALSE(parser->Commands().empty());
    const auto& last = parser->Commands().back();
    EXPECT_EQ(last->Name(), "Continue");
    EXPECT_FLOAT_EQ(last->GetExecutionTime(), 0.4f);
    // Without taps at least two more lines must follow, so one line already on its way is not
    // enough to pass.
    const size_t shown = scene->PanelCalls("ShowText").size();
    Step(120); // no taps
    EXPECT_GT(scene->PanelCalls("ShowText").size(), shown + 1);

    Set("AutoContinue", "false"); // the name entry holds the story meanwhile
    // Runs until the name entry opens, with 300 frames as the limit so that a stuck story fails
    // the next check instead of hanging.
    for (int frame = 0; frame < 300 && scene->nameEntries.empty(); ++frame) Step();
    ASSERT_EQ(scene->nameEntries.size(), 1u);
    scene->changeName->OnChangeName.Execute("Maria");
    Step(240);
    // Batches parsed after the switch no longer end in the added Continue, so the line count stays
    // the same over the next 240 frames.
    EXPECT_NE(parser->Commands().back()->Name(), "Continue");
    const size_t stopped = scene->PanelCalls("ShowText").size();
    Step(240);
    EXPECT_EQ(scene->PanelCalls("ShowText").size(), stopped);
}

} // namespace
} // namespace Quorvane::Talewind
#endif
