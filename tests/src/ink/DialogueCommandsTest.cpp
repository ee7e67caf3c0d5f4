// The dialogue and choice commands against the book scene's doubles.
#include "BookSceneDoubles.h"
#include "support/EngineTest.h"

namespace Quorvane::Talewind {
namespace {

using Texts = std::vector<std::string>;
using Analytics::MAnalytics;

// Runs commands made by the scene's own factory against doubles that record their calls as text,
// so a test compares whole call lists, order included.
class DialogueCommandsTest : public testing::BookSceneTest {
protected:
    // Makes and runs a command in one go. The result is true when the command completed at once.
    // Tests that need something to happen between creation and run call Make and RunNow
    // themselves.
    bool Run(const std::string& name, std::vector<std::string> parameters = {}) {
        return scene->RunNow(scene->Make(name, std::move(parameters)));
    }
    // Makes the phone panels current for both dialogue and choices. Calls on the current panel are
    // then recorded in `scene->phone`, while a command that took its panel at creation still
    // reaches `scene->panel`.
    void SwitchToPhone() {
        scene->container.Resolve<DialogueFactory::Contract>()->Create(DialogueFactory::DialogueType::Phone);
        scene->container.Resolve<ChoicesFactory::Contract>()->Create(ChoicesFactory::ChoicesType::Phone);
    }
};

TEST_F(DialogueCommandsTest, PanelCommandsActOnThePanelCurrentWhenTheyRun) {
    // Both are made while the ordinary panel is current and run after the switch. Their calls land
    // on the phone, so the panel is looked up in Run and not in the constructor.
    auto hide = scene->Make("HideDialog");
    auto think = scene->Make("Think");
    SwitchToPhone();
    EXPECT_TRUE(scene->RunNow(hide));
    EXPECT_TRUE(scene->RunNow(think));
    // The leading space is passed on as it is; the command does not trim its parameter.
    EXPECT_TRUE(Run("SetEmotion", {" sad"}));
    EXPECT_TRUE(Run("ShowDialog"));
    EXPECT_TRUE(scene->panel.calls.empty());
    EXPECT_EQ(scene->phone.calls, (Texts{"Hide", "SetBubbleType(1)", "SetEmotion( sad)", "Show"}));
    // Hiding and showing the dialog also hides and shows the characteristics; "Think" and
    // "SetEmotion" leave them alone.
    EXPECT_EQ(scene->characteristicCalls, (Texts{"Hide", "Show"}));
    // +1 puts it behind the other commands of its batch, so the dialog appears after they have
    // been applied.
    EXPECT_EQ(scene->Make("ShowDialog")->OrderPriority(), 1);
}

TEST_F(DialogueCommandsTest, AlertJoinsItsParametersOnThePanelOfItsCreation) {
    // The opposite of the commands above: an alert keeps the panel that was current when it was
    // made. The parts are joined with a bare comma, and the space in "Door, open" comes from the
    // second parameter.
    auto alert = scene->Make("Alert", {"Door", " open"});
    SwitchToPhone();
    EXPECT_TRUE(scene->RunNow(alert));
    EXPECT_EQ(scene->panel.calls, (Texts{"ShowAlert(Door, open)"}));
    EXPECT_EQ(scene->sound.sounds, (Texts{"Alert"}));
    EXPECT_TRUE(scene->phone.calls.empty());
}

TEST_F(DialogueCommandsTest, TimerProgressCompletesAtOnceAndSetsTheTimerTwoSecondsLater) {
    auto timer = scene->Make("TimerProgress", {"2", "10"});
    SwitchToPhone(); // the panel of its creation gets the timer
    EXPECT_TRUE(scene->RunNow(timer));
    // 95 steps of 0.02 s make 1.9 s, and the 10 that follow make 2.1 s, so the two checks stand on
    // either side of the two-second delay.
    Step(95, 0.02);
    EXPECT_TRUE(scene->panel.calls.empty());
    Step(10, 0.02);
    // The parameters arrive in the other order: "2", "10" becomes SetTimer(10,2).
    EXPECT_EQ(scene->panel.calls, (Texts{"SetTimer(10,2)"}));
    EXPECT_TRUE(scene->phone.calls.empty());
}

TEST_F(DialogueCommandsTest, TimerProgressSetsNoTimerAfterAnAnswer) {
    EXPECT_TRUE(Run("TimerProgress", {"2", "10"}));
    Step(50, 0.02);
    // One second in, halfway through the delay. The further 2 seconds would be enough for the
    // timer to be set if the answer had not prevented it.
    EXPECT_TRUE(Run("ChooseAnswer", {"0"}));
    Step(100, 0.02);
    EXPECT_TRUE(scene->panel.calls.empty());
}

TEST_F(DialogueCommandsTest, TimerProgressAfterTheSceneIsGoneDoesNothing) {
    EXPECT_TRUE(Run("TimerProgress", {"2", "10"}));
    // Destroys the scene with its panels and runner while the delay is still running. Nothing is
    // left to inspect afterwards, so getting through the steps is itself the check.
    scene.reset();
    Step(150, 0.02); // the timer fires without touching what went
}

TEST_F(DialogueCommandsTest, ABadNumberWarnsAndCompletesWithoutActing) {
    struct Case {
        std::string name;
        Texts parameters;
        std::string warning;
    };
    // A parameter that was not given is reported as an empty one, as the second case shows. The
    // warning's prefix is a name of its own and can differ from the command's: "SetPaidResponse"
    // warns as "CmdPaidResponce".
    for (const Case& c : {Case{"TimerProgress", {"two", "10"}, "[CmdTimerProgress] Bad parameter 'two'"},
                          Case{"SetPaidResponse", {"2"}, "[CmdPaidResponce] Bad parameter ''"},
                          Case{"ChooseAnswer", {"first"}, "[CmdChooseAnswer] Bad parameter 'first'"}}) {
        // Makes the count below belong to this case alone.
        log.Clear();
        EXPECT_TRUE(Run(c.name, c.parameters)) << c.name;
        EXPECT_EQ(log.Count(engine::LogType::Warning, c.warning), 1u) << c.name;
    }
    // Three seconds outlast the delay of "TimerProgress", so a timer started in spite of the bad
    // number would show up in the panel's calls.
    Step(150, 0.02);
    EXPECT_TRUE(scene->panel.calls.empty());
    EXPECT_TRUE(scene->runner.paid.empty());
    EXPECT_TRUE(scene->runner.chosen.empty());
}

TEST_F(DialogueCommandsTest, RunnerCommandsCallTheRunner) {
    // Text parameters keep their spaces, while numbers are read past a leading one: " 15" below
    // becomes 15.
    EXPECT_TRUE(Run("QuestionID", {" way "}));
    EXPECT_TRUE(Run("SetPaidResponse", {"2", " 15"}));
    EXPECT_TRUE(Run("ChooseAnswer", {"1"}));
    EXPECT_TRUE(Run("Continue"));
    EXPECT_EQ(scene->runner.questionId, " way ");
    EXPECT_EQ(scene->runner.paid, (std::vector<std::pair<int32_t, int32_t>>{{2, 15}}));
    EXPECT_EQ(scene->runner.chosen, (std::vector<int32_t>{1}));
    EXPECT_EQ(scene->runner.continues, 1);
}

TEST_F(DialogueCommandsTest, ImportantMomentSendsEachParameterAsAnArgument) {
    EXPECT_TRUE(Run("ImportantMoment", {"kiss", " first"}));
    EXPECT_TRUE(Run("ImportantMoment"));
    ASSERT_EQ(scene->events.size(), 2u);
    EXPECT_EQ(scene->events[0].type, MAnalytics::EventType::ImportantMoment);
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(scene->events[0].parameters, (Pairs{{"Arg0", "kiss"}, {"Arg1", " first"}}));
    // Without parameters the event still carries a list, an empty one, which is not the same as
    // carrying no list at all.
    ASSERT_TRUE(scene->events[1].parameters.has_value());
    EXPECT_TRUE(scene->events[1].parameters->empty());
}

struct PriceCase {
    std::string title;
    // Pairs of answer number and price. Numbers count from 1 while answers are indexed from 0, so
    // {2, 15} prices "Right" at index 1. When a number occurs twice the first price counts: 15,
    // not 30.
    std::vector<std::pair<int32_t, int32_t>> paid;
    std::vector<std::string> chosenPaths; // this chapter's chosen answers
    std::vector<int32_t> answeredIndexes; // of the current question in this chapter
    Texts expected;
};

class AddChoicesPricing : public DialogueCommandsTest, public ::testing::WithParamInterface<PriceCase> {};

// An answer can be known as chosen in two ways, by its path or by its index under the current
// question, and either one makes it free. Both are looked up for the current chapter, 2.
TEST_P(AddChoicesPricing, PricesAnAnswerUnlessItWasChosenBeforeInTheChapter) {
    const PriceCase& c = GetParam();
    scene->profile.chapter = 2;
    scene->profile.chosenResponces[1] = {"k.c-1"}; // another chapter counts for nothing
    scene->profile.questions[1] = {Question{"way", {1}}};
    if (!c.chosenPaths.empty()) scene->profile.chosenResponces[2] = c.chosenPaths;
    // "other" has index 1 answered as well. It must not make index 1 of "way" free, so the lookup
    // has to go by the question's id.
    if (!c.answeredIndexes.empty()) scene->profile.questions[2] = {Question{"other", {1}}, Question{"way", c.answeredIndexes}};
    scene->runner.questionId = "way";
    scene->runner.paid = c.paid;
    scene->runner.openChoices = {"k.c-0", "k.c-1", "k.c-2"};
    SwitchToPhone();
    // The parameters alternate between an answer's text and its path.
    EXPECT_TRUE(Run("AddChoices", {"Left", "k.c-0", "Right", "k.c-1", "Back", "k.c-2"}));
    EXPECT_EQ(scene->phone.calls, c.expected);
}

// The last case mixes both rules. "Back" has a price of 5 but its path was chosen, so it is free;
// "Right" matches neither the chosen path nor the answered index 0, so it still costs 15.
INSTANTIATE_TEST_SUITE_P(
    Prices, AddChoicesPricing,
    ::testing::Values(
        PriceCase{"free", {}, {}, {}, {"AddChoice(Left,0,0)", "AddChoice(Right,1,0)", "AddChoice(Back,2,0)"}},
        PriceCase{"second paid", {{2, 15}, {2, 30}}, {}, {}, {"AddChoice(Left,0,0)", "AddChoice(Right,1,15)", "AddChoice(Back,2,0)"}},
        PriceCase{"path chosen before", {{2, 15}}, {"k.c-1"}, {}, {"AddChoice(Left,0,0)", "AddChoice(Right,1,0)", "AddChoice(Back,2,0)"}},
        PriceCase{"index answered before", {{2, 15}}, {}, {1}, {"AddChoice(Left,0,0)", "AddChoice(Right,1,0)", "AddChoice(Back,2,0)"}},
        PriceCase{"another answer chosen", {{2, 15}, {3, 5}}, {"k.c-2"}, {0}, {"AddChoice(Left,0,0)", "AddChoice(Right,1,15)", "AddChoice(Back,2,0)"}}));

TEST_F(DialogueCommandsTest, AddChoicesWithoutParametersAddsNothing) {
    // There was no switch to the phone, so an added answer would be recorded on the ordinary
    // panel.
    EXPECT_TRUE(Run("AddChoices"));
    EXPECT_TRUE(scene->panel.calls.empty());
}

TEST_F(DialogueCommandsTest, SetNameAsksForTheNameAndStoresItCapitalised) {
    struct Case {
        std::string entered;
        std::string stored;
    };
    // The first letter is raised and the rest lowered. The Cyrillic case needs that done by
    // character, since its letters take two bytes each in UTF-8.
    for (const Case& c : {Case{"mARIA", "Maria"}, Case{"мАРИЯ", "Мария"}}) {
        // Both cases share one scene, so the calls recorded by the first would spoil the exact
        // lists expected in the second.
        scene->panel.calls.clear();
        std::vector<std::string> shown;
        auto showing = scene->changeName->Show.Subscribe([&](const std::string& name) { shown.push_back(name); });
        auto setName = scene->Make("SetName", {"anna"});
        int completions = 0;
        setName->OnComplete().AddListener([&] { ++completions; });
        setName->Run();
        setName.reset(); // the runner may drop it: it waits for the name all the same
        EXPECT_EQ(scene->panel.calls, (Texts{"Hide"}));
        // The name from the script is stored as soon as the command runs, before the player has
        // entered anything.
        EXPECT_EQ(scene->profile.mainCharacterName, "anna");
        // Nothing is shown after 0.2 s and the request is there after 0.32 s, so the panel has
        // time to go first. The same pause follows the entered name before the command completes.
        Step(10, 0.02);
        EXPECT_TRUE(shown.empty());
        Step(6, 0.02);
        EXPECT_EQ(shown, (Texts{"anna"}));
        scene->changeName->OnChangeName.Execute(c.entered);
        EXPECT_EQ(scene->profile.mainCharacterName, c.stored);
        Step(10, 0.02);
        EXPECT_EQ(completions, 0);
        Step(6, 0.02);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(scene->panel.calls, (Texts{"Hide", "Show"}));
        scene->changeName->OnChangeName.Execute("Someone"); // no longer listened to
        // 0.4 s is longer than that pause, so a second completion would have been counted by now.
        Step(20, 0.02);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(scene->profile.mainCharacterName, c.stored);
        // The subscription writes to this pass's `shown`, while `changeName` lives on into the
        // next pass.
        showing.Dispose();
    }
}

} // namespace
} // namespace Quorvane::Talewind
