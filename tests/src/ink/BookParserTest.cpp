// The line parser on a scripted story and on a compiled chapter.
#include "ink/BookParser.h"

#include "BookSceneDoubles.h"
#include "RecordingFactory.h"
#include "support/EngineTest.h"

#include <fstream>
#include <sstream>

namespace Quorvane::Talewind {
namespace {

using testing::MadeCommands;
using testing::RecordingFactory;
using Names = std::vector<std::string>;
using Texts = std::vector<std::string>;

// A story whose step the test sets by hand.
class ScriptedStory : public BookParser::IStory {
public:
    // The accessors hand out the public fields by reference, so a field a test changes between
    // frames is what a waiting parse sees at its next look.
    const std::string& currentText() override { return text; }
    const std::vector<std::string>& currentTags() override { return tags; }
    const std::vector<inkrt::Choice>& currentChoices() override { return choices; }
    bool canContinue() const override { return continues; }
    bool hasError() const override { return error; }

    // The index is the list's size before the push, so the first answer gets 0, the next 1, in the
    // order they are added.
    void AddChoice(std::string choiceText, std::string path) {
        inkrt::Choice choice;
        choice.text = std::move(choiceText);
        choice.pathStringOnChoice = std::move(path);
        choice.index = static_cast<int>(choices.size());
        choices.push_back(std::move(choice));
    }

    std::string text;
    std::vector<std::string> tags;
    std::vector<inkrt::Choice> choices;
    // True by default, because a step with text that can't continue and has no answers makes the
    // parser wait; a test for that case turns this off.
    bool continues = true;
    bool error = false;
};

// Builds the parser through the scene's container with a recording factory bound in place of the
// scene's own. Tests then compare batches by command name and parameters. The parser works on this
// fixture's story object, so tests set up a step by changing its fields and not by passing a new
// one.
class BookParserTest : public testing::BookSceneTest {
protected:
    void SetUp() override {
        BookSceneTest::SetUp();
        ExpectLogged("has no implementation"); // the factory's word on classes still to come
        di::DiContainer& container = scene->container;
        container.Bind<MadeCommands>().FromInstance(&made);
        // The factory is swapped before the Resolve below, since the parser is built there from
        // whatever is bound at that moment.
        container.Unbind<CommandFactory::Contract>();
        container.BindFactory<CommandFactory::Contract>().FromFactory<RecordingFactory>();
        container.Bind<BookParser::IContract>().To<BookParser::BookParserImpl>().AsSingle();
        parser = container.Resolve<BookParser::IContract>();
        parser->Init(story, profile);
    }
    /// Parses the current step; the routine must end in this frame.
    const std::vector<CommandFactory::CommandPtr>& ParseNow() {
        engine::Task<void> parse = parser->Parse("");
        EXPECT_TRUE(parse.IsCompleted());
        // This refers to the parser's own batch and is not a copy, so its contents must be read
        // before the next parse.
        return parser->Commands();
    }
    // For tests that start a parse themselves and let it finish over several frames, where
    // ParseNow would fail its same-frame check.
    Names BatchNames() { return made.Names(parser->Commands()); }

    MadeCommands made;
    BookParser::IContract* parser = nullptr;
    ScriptedStory story;
    BookProfileData profile;
};

struct SpeakerCase {
    std::string text;
    std::string name;
    std::string words;
};

class SpeakerLines : public BookParserTest, public ::testing::WithParamInterface<SpeakerCase> {};

// The five parameters are, in order: the speaker, an empty string, the words after the colon, the
// whole untouched line and the number of answers as text. "Anna: Hi\n" gives "Anna", "", " Hi\n",
// "Anna: Hi\n", "0"; the space after the colon and the line end are kept.
TEST_P(SpeakerLines, MakeOneShowTextWithFiveParameters) {
    story.text = GetParam().text;
    const auto& batch = ParseNow();
    ASSERT_EQ(made.Names(batch), (Names{"ShowText"}));
    EXPECT_EQ(made.Parameters(batch[0]), (Texts{GetParam().name, "", GetParam().words, GetParam().text, "0"}));
}

// A colon alone does not make a speaker. "Mary Ann" is accepted, but the four words "Once upon a
// time" are not: the name is then empty and the whole line, colon included, counts as words.
INSTANTIATE_TEST_SUITE_P(Lines, SpeakerLines,
                         ::testing::Values(SpeakerCase{"Anna: Hi\n", "Anna", " Hi\n"},
                                           SpeakerCase{"Mary Ann: Hi\n", "Mary Ann", " Hi\n"},
                                           SpeakerCase{"Once upon a time: Hi\n", "", "Once upon a time: Hi\n"}));

// With only a line end after the colon there is nothing to show, so the step becomes a plain
// Continue, as an empty step does.
TEST_F(BookParserTest, ASpeakerWithoutWordsShowsNoText) {
    story.text = "Anna:\n";
    EXPECT_EQ(made.Names(ParseNow()), (Names{"Continue"}));
}

TEST_F(BookParserTest, ThreeChoicesComeAfterTheTagsAndTheText) {
    story.text = "Anna: Which way?\n";
    story.tags = {"QuestionID(way)", "SetPaidResponse(2,15)"};
    story.AddChoice("Left", "0.c-0");
    story.AddChoice("Right", "0.c-1");
    story.AddChoice("Back", "0.c-2");
    // The story can't continue, yet the parse ends in this frame because answers are present.
    // Auto-continue is on as well, and still no Continue is queued: the reader has to choose
    // first.
    story.continues = false;
    parser->SetAutoContinue(true);
    const auto& batch = ParseNow();
    ASSERT_EQ(made.Names(batch), (Names{"QuestionID", "SetPaidResponse", "ShowText", "AddChoices"}));
    EXPECT_EQ(made.Parameters(batch[0]), (Texts{"way"}));
    // The text command announces how many answers follow it, here three.
    EXPECT_EQ(made.Parameters(batch[2]).at(4), "3");
    // Answers are flattened into pairs of text and path, so answer n sits at positions 2n and 2n +
    // 1.
    EXPECT_EQ(made.Parameters(batch[3]), (Texts{"Left", "0.c-0", "Right", "0.c-1", "Back", "0.c-2"}));
}

TEST_F(BookParserTest, AutoContinueEndsATextBatchWithATimedContinue) {
    story.text = "It rains.\n";
    story.tags = {"PlaySound(rain)"};
    EXPECT_EQ(made.Names(ParseNow()), (Names{"PlaySound", "ShowText"}));
    parser->SetAutoContinue(true);
    EXPECT_EQ(made.Names(ParseNow()), (Names{"PlaySound", "ShowText", "Continue@0.4"}));
    EXPECT_FLOAT_EQ(made.InputOf(parser->Commands().back()).executionTime, 0.4f);
    parser->SetAutoContinue(false);
    EXPECT_EQ(made.Names(ParseNow()), (Names{"PlaySound", "ShowText"}));
}

TEST_F(BookParserTest, AStepWithoutTextOrChoicesIsOneUntimedContinueAndItsTagsAreNotQueued) {
    // A lone line end counts as no text, just like the empty string.
    for (std::string text : {"", "\n"}) {
        story.text = text;
        story.tags = {"WaitTime(1.5)", "CompleteChapter"};
        parser->SetAutoContinue(true);
        const auto& batch = ParseNow();
        ASSERT_EQ(made.Names(batch), (Names{"Continue"}));
        // The parameters are absent altogether, which is different from an empty list.
        EXPECT_FALSE(made.InputOf(batch[0]).parameters.has_value());
        EXPECT_FALSE(made.InputOf(batch[0]).isManagedComplete);
    }
}

// The side is sent as "0" for LEFT and "1" for anything else, so Eve with NONE goes out like Bob
// with RIGHT. These are not the enum's own numbers, which the saved record writes as 1 for LEFT
// and 2 for RIGHT.
TEST_F(BookParserTest, TheOpeningBatchRestoresSidesAndThePhone) {
    profile.charactersPos = {{"Anna", CharacterDirection::LEFT},
                             {"Bob", CharacterDirection::RIGHT},
                             {"Eve", CharacterDirection::NONE}};
    profile.isPhone = true;
    profile.phoneCharacter = "Mia";
    auto opening = parser->Init(story, profile);
    ASSERT_EQ(made.Names(opening), (Names{"InitBook", "SetCharacterSide", "SetCharacterSide", "SetCharacterSide", "ShowPhone"}));
    EXPECT_FALSE(made.InputOf(opening[0]).parameters.has_value());
    EXPECT_EQ(made.Parameters(opening[1]), (Texts{"Anna", "0"}));
    EXPECT_EQ(made.Parameters(opening[2]), (Texts{"Bob", "1"}));
    EXPECT_EQ(made.Parameters(opening[3]), (Texts{"Eve", "1"}));
    EXPECT_EQ(made.Parameters(opening[4]), (Texts{"Mia"}));

    // The phone character is still "Mia" here; the flag alone decides whether ShowPhone is queued.
    profile.isPhone = false;
    profile.charactersPos.clear();
    EXPECT_EQ(made.Names(parser->Init(story, profile)), (Names{"InitBook"}));
    auto closing = parser->Complete();
    EXPECT_EQ(made.Names(closing), (Names{"HideDialog"}));
    EXPECT_FALSE(made.InputOf(closing[0]).parameters.has_value());
}

// A step is stalled when it has text but no way on: no continuation, answers, error or chapter
// end. 245 frames of 0.02 s make 4.9 s, and ten more make 5.1 s, so the limit falls between the
// two checks. After it the batch is empty, although the step had text.
TEST_F(BookParserTest, AStalledStoryIsGivenFiveSecondsAndThenQueuesNothing) {
    story.text = "Anna: Hello?\n";
    story.continues = false;
    engine::Task<void> parse = parser->Parse("");
    Step(245, 0.02); // 4.9 s
    EXPECT_FALSE(parse.IsCompleted());
    Step(10, 0.02);
    EXPECT_TRUE(parse.IsCompleted());
    EXPECT_TRUE(parser->Commands().empty());
}

TEST_F(BookParserTest, AStalledStoryThatMovesDuringTheWaitGoesOn) {
    struct Move {
        bool choices;
        bool continues;
        bool error;
    };
    for (Move move : {Move{true, false, false}, Move{false, true, false}, Move{false, false, true}}) {
        // Assigned into the same object, because the parser was given this story in SetUp and
        // reads it there.
        story = ScriptedStory();
        story.text = "Anna: Hello?\n";
        story.tags = {"SetEmotion(sad)"};
        story.continues = false;
        engine::Task<void> parse = parser->Parse("");
        Step(100, 0.02);
        if (move.choices) story.AddChoice("Yes", "0.c-0");
        story.continues = move.continues;
        story.error = move.error;
        // With the 2 s already passed this makes 5.2 s. The test therefore requires a full batch
        // after the limit, but does not pin how soon the parse goes on once the story moves.
        Step(160, 0.02);
        ASSERT_TRUE(parse.IsCompleted());
        Names expected{"SetEmotion", "ShowText"};
        if (move.choices) expected.push_back("AddChoices");
        EXPECT_EQ(BatchNames(), expected);
        // The text was read before the wait: it announces no answers.
        EXPECT_EQ(made.Parameters(parser->Commands()[1]).at(4), "0");
    }
}

// ParseNow demands an end within the frame, so each call here also proves that no wait began. The
// first step is let through by its CompleteChapter tag, the second by the error flag.
TEST_F(BookParserTest, AChapterEndOrAnErrorIsNotWaitedFor) {
    story.text = "The end.\n";
    story.continues = false;
    story.tags = {"CompleteChapter"};
    EXPECT_EQ(made.Names(ParseNow()), (Names{"CompleteChapter", "ShowText"}));
    story.tags.clear();
    story.error = true;
    EXPECT_EQ(made.Names(ParseNow()), (Names{"ShowText"}));
}

TEST_F(BookParserTest, AParseThatWaitedWhileANewerOneRanEndsWithoutTouchingItsBatch) {
    story.text = "Anna: Hello?\n";
    story.continues = false;
    engine::Task<void> stalled = parser->Parse("");
    Step(50, 0.02);
    story.continues = true;
    story.text = "Bob: Here.\n";
    EXPECT_EQ(made.Names(ParseNow()), (Names{"ShowText"}));
    // An answer is what would let the older parse go on when it next looks at the story. It must
    // notice that a newer parse has run and leave Bob's batch alone, with no AddChoices added.
    story.AddChoice("Yes", "0.c-0");
    Step(250, 0.02);
    EXPECT_TRUE(stalled.IsCompleted());
    EXPECT_EQ(BatchNames(), (Names{"ShowText"}));
    EXPECT_EQ(made.Parameters(parser->Commands()[0]).at(0), "Bob");
}

// A fixture that can't be opened gives an empty string and no failure here; the caller's check of
// the loaded story has to catch it.
std::string ReadFixture(const std::string& name) {
    std::ifstream in(std::string(HOUSE_FIXTURES_DIR) + "/ink/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(BookParserTest, ACompiledChapterBecomesItsBatches) {
    inkrt::Story ink(ReadFixture("lines.json"));
    ASSERT_FALSE(ink.loadFailed()) << ink.loadError();
    BookParser::InkStory adapter(ink);
    parser->Init(adapter, profile);
    std::vector<Names> batches;
    std::vector<CommandFactory::CommandPtr> choices;
    // A step is taken while the story can go on or has answers open. At the question the second
    // answer is chosen, and the Continue after it reads the first line of that branch.
    while (ink.canContinue() || !ink.currentChoices().empty()) {
        if (!ink.canContinue()) ink.ChooseChoiceIndex(1);
        ink.Continue();
        const auto& batch = ParseNow();
        batches.push_back(made.Names(batch));
        for (const auto& command : batch) {
            // The command pointers are copied out, because the batch itself changes with the next
            // parse.
            if (made.InputOf(command).commandName == "AddChoices") choices.push_back(command);
        }
    }
    EXPECT_EQ(batches, (std::vector<Names>{
                           {"SetLeft", "ShowDialog@0.5", "ShowText"},
                           {"ShowText"},
                           {"ShowText"},
                           {"Continue"}, // "Anna:" alone
                           {"Continue"}, // a line of tags
                           {"QuestionID", "SetPaidResponse", "ShowText", "AddChoices"},
                           {"ShowText"},
                           {"ShowText"},
                           {"CompleteChapter", "ShowText"},
                       }));
    ASSERT_EQ(choices.size(), 1u);
    Texts answers = made.Parameters(choices[0]);
    ASSERT_EQ(answers.size(), 6u);
    EXPECT_EQ(answers[0], "Left");
    EXPECT_EQ(answers[2], "Right");
    EXPECT_EQ(answers[4], "Back");
    // The paths come from the compiled story, so the test asks only that the first is not empty
    // and that neighbouring answers differ, not for their exact text.
    EXPECT_FALSE(answers[1].empty());
    EXPECT_NE(answers[1], answers[3]); // each answer's own path
    EXPECT_NE(answers[3], answers[5]);
}

} // namespace
} // namespace Quorvane::Talewind
