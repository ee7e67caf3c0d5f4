// The chapter runner on the compiled fixture book, headless through Step: the real parser, command
// factory, queue and commands, with doubles for the screens and the host.
#include "RunnerScene.h"
#include "app/App.h"
#include "engine/GameObject.h"
#include "ink/BookProfileHelper.h"

namespace Quorvane::Talewind {
namespace {

using Texts = std::vector<std::string>;
using Pairs = std::vector<std::pair<std::string, std::string>>;
using Analytics::MAnalytics;
using testing::RunnerScene;

// Runs chapters of the fixture book through the runner and checks what reaches the panel, the
// profile, the analytics and the saver. Next and Tap continue the story, while Answer and Send
// feed answers and tag commands into the same queue. Step advances the time that those commands
// need to finish. Most tests share one route: narration, the name entry, then a question with a
// free and a priced answer that comes back after each reply. Errors a test expects are announced
// with ExpectLogged before the step that causes them.
class ChapterRunnerTest : public testing::RunnerTest {};

struct LanguageCase {
    engine::SystemLanguage language;
    const char* entered;
    Texts lines;
};

class ChapterRunnerLanguages : public ChapterRunnerTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(ChapterRunnerLanguages, ShowsSpeakersNarrationAndTheHerosNameInTheReadingLanguage) {
    const LanguageCase& c = GetParam();
    ExpectLogged("[CmdShowText] Not found character Stranger");
    Begin(NewProfile(), c.language);
    // The profile is new, so the name comes from the story and is the Latin "Anna" even when
    // reading in Russian. That is why the Russian narration says Anna while the speaker's title is
    // Анна.
    EXPECT_EQ(scene->profile.mainCharacterName, "Anna"); // from the story's hero
    // The first line is already showing after Begin. Four more calls reach the fifth line, where
    // Bob asks for the name and the name entry opens.
    for (int i = 0; i < 4; ++i) Next();
    EXPECT_EQ(scene->nameEntries, (Texts{c.language == engine::SystemLanguage::Russian ? "анна" : "anna"}));
    // The names are typed with the wrong case on purpose. "mARIA" has to come back as "Maria" and
    // "мАРИЯ" as "Мария", so the change of case must also work on Cyrillic letters.
    scene->changeName->OnChangeName.Execute(c.entered);
    Step(60);
    Next();
    EXPECT_EQ(scene->PanelCalls("ShowText"), c.lines);
    EXPECT_EQ(log.Count(engine::LogType::Error, "[CmdShowText] Not found character Stranger"), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, ChapterRunnerLanguages,
    ::testing::Values(LanguageCase{engine::SystemLanguage::English, "mARIA",
                                   {"ShowText(||The morning was quiet for Anna.\n|0|keep)",
                                    "ShowText(Anna|anna_spine| Hi, Anna!\n|0|keep)",
                                    "ShowText(||Stranger: Who are you?\n|0|keep)",
                                    "ShowText(Bob|bob_spine| Trailing blanks.\n|0|keep)",
                                    "ShowText(Bob|bob_spine| What is your name?\n|0|keep)",
                                    "ShowText(Maria|anna_spine| I am Maria.\n|0|keep)"}},
                      LanguageCase{engine::SystemLanguage::Russian, "мАРИЯ",
                                   {"ShowText(||Утро было тихим для Anna.\n|0|keep)",
                                    "ShowText(Анна|anna_spine| Привет, Anna!\n|0|keep)",
                                    "ShowText(||Stranger: Кто ты?\n|0|keep)",
                                    "ShowText(Боб|bob_spine| Пробелы в конце.\n|0|keep)",
                                    "ShowText(Боб|bob_spine| Как тебя зовут?\n|0|keep)",
                                    "ShowText(Мария|anna_spine| Я Мария.\n|0|keep)"}}));

TEST_F(ChapterRunnerTest, ALineCompletesFourHundredFiftyMillisecondsAfterItShows) {
    Begin(NewProfile());
    scene->Tap();
    double waited = 0;
    // Waits in steps of 0.01 until the second line appears, so that timing starts close to the
    // moment it shows. The one-second limit keeps a line that never comes from hanging the test.
    while (scene->PanelCalls("ShowText").size() < 2 && waited < 1) {
        Step(1, 0.01);
        waited += 0.01;
    }
    ASSERT_EQ(scene->PanelCalls("ShowText").size(), 2u);
    Step(1, 0.01);
    EXPECT_TRUE(scene->runner().queue().commandsIsRunned());
    // With the step before, this makes 0.44 seconds since the line showed, so the command still
    // runs. Two more steps give 0.46, past the 0.45 limit.
    Step(43, 0.01);
    EXPECT_TRUE(scene->runner().queue().commandsIsRunned());
    Step(2, 0.01);
    EXPECT_FALSE(scene->runner().queue().commandsIsRunned());
}

TEST_F(ChapterRunnerTest, TagsRunBeforeTheirLineAndBookParametersFollowTheStory) {
    ExpectLogged("Not found character");
    Begin(NewProfile());
    EXPECT_EQ(scene->characteristicCalls, (Texts{"Add(heart,trust)", "Change(trust,5,quiet)"}));
    ReachQuestion();
    // The tag before the question raises trust from 5 to 8. The starting value is set quietly, and
    // only a change during the story asks for a popup.
    EXPECT_EQ(scene->characteristicCalls, (Texts{"Add(heart,trust)", "Change(trust,5,quiet)", "Change(trust,8,popup)"}));
    EXPECT_EQ(scene->profile.parameters, (EntryMap<std::string, int32_t>{{"trust", 8}}));
    EXPECT_EQ(scene->sound.sounds, (Texts{"Alert"}));
    EXPECT_EQ(scene->PanelCalls("ShowAlert"), (Texts{"ShowAlert(Door, open)"}));
    EXPECT_EQ(scene->PanelCalls("SetEmotion"), (Texts{"SetEmotion(happy)"}));
    auto moments = scene->Events(MAnalytics::EventType::ImportantMoment);
    // Tag arguments keep their leading blank, as " first" shows; they are split but not trimmed.
    EXPECT_EQ(moments, (std::vector<Pairs>{{{"Arg0", "kiss"}, {"Arg1", " first"}}}));
    EXPECT_EQ(LastText(), "ShowText(Bob|bob_spine| Which way?\n|2|keep)");
    EXPECT_EQ(scene->PanelCalls("AddChoice"), (Texts{"AddChoice(Left,0,0)", "AddChoice(Right,1,15)"}));
}

TEST_F(ChapterRunnerTest, TheAnswerTimerReachesThePanelTwoSecondsLaterUnlessTheReaderAnswered) {
    ExpectLogged("Not found character");
    Begin(NewProfile());
    ReachQuestion();
    Step(70); // 2 s after the command ran
    EXPECT_EQ(scene->PanelCalls("SetTimer"), (Texts{"SetTimer(10,2)"}));

    scene->Answer(0);
    Step(60);
    Next(); // the question again
    // The panel keeps its whole call list, so two choices shown twice make four entries. This
    // confirms that the question is open again before it is answered.
    ASSERT_EQ(scene->PanelCalls("AddChoice").size(), 4u);
    scene->Answer(1);
    // Waits far longer than the two-second delay. The list still holds only the entry from the
    // first question, so answering has cancelled the second timer.
    Step(240);
    EXPECT_EQ(scene->PanelCalls("SetTimer"), (Texts{"SetTimer(10,2)"})) << "no timer after the answer";
}

struct AnswerCase {
    const char* title;
    std::vector<std::pair<int32_t, int32_t>> alsoPaid; // sent before the answer
    int32_t answer;
    Pairs cost; // QuestionType, Cost, CostNum
    int saves;
};

class RunnerAnswers : public ChapterRunnerTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(RunnerAnswers, AnAnswerIsReportedWithItsPriceAndSavedWhenItWasListed) {
    const AnswerCase& c = GetParam();
    ExpectLogged("Not found character");
    Begin(NewProfile());
    ReachQuestion();
    // The path is read before answering, because the story's current choices are replaced once one
    // is taken. It is compared with chosenResponces afterwards.
    const std::string path = scene->runner().story()->currentChoices()[c.answer].pathStringOnChoice;
    // The index in this tag counts from one while answers count from zero: sending 1 with price 10
    // gives answer 0 a cost of 10.
    for (auto [idx, price] : c.alsoPaid) scene->Send("SetPaidResponse", {std::to_string(idx), std::to_string(price)});
    scene->Answer(c.answer);
    Step(30);
    auto answers = scene->Events(MAnalytics::EventType::PayedDialogue);
    ASSERT_EQ(answers.size(), 1u);
    Pairs expected = {{"Book", "7"}, {"Chapter", "1"}, {"QuestionID", "way"}, {"AnswerID", std::to_string(c.answer)}};
    expected.insert(expected.end(), c.cost.begin(), c.cost.end());
    expected.emplace_back("Crystals", "40");
    EXPECT_EQ(answers[0], expected);
    // Being listed as paid decides the save, not the amount. An answer listed at price 0 stores
    // the profile once, while the unlisted free answer does not store it.
    EXPECT_EQ(scene->saver.saves, c.saves);
    EXPECT_EQ(scene->profile.questions, (EntryMap<int32_t, std::vector<Question>>{{0, {Question{"way", {c.answer}}}}}));
    EXPECT_EQ(scene->profile.chosenResponces, (EntryMap<int32_t, std::vector<std::string>>{{0, {path}}}));
    // The question id and the price list belong to one question, so both must be empty after the
    // answer or they would carry over to the next one.
    EXPECT_EQ(scene->runner().QuestionID(), "");
    EXPECT_TRUE(scene->runner().PaidResponces().empty());
    EXPECT_EQ(scene->runner().AnswerCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Prices, RunnerAnswers,
    ::testing::Values(AnswerCase{"the paid second answer", {}, 1, {{"QuestionType", "paid"}, {"Cost", "Expensive"}, {"CostNum", "15"}}, 1},
                      AnswerCase{"the free first answer", {}, 0, {{"QuestionType", "free"}, {"Cost", "Free"}, {"CostNum", "0"}}, 0},
                      AnswerCase{"listed at price 0", {{1, 0}}, 0, {{"QuestionType", "free"}, {"Cost", "Free"}, {"CostNum", "0"}}, 1},
                      AnswerCase{"ten crystals", {{1, 10}}, 0, {{"QuestionType", "paid"}, {"Cost", "Free"}, {"CostNum", "10"}}, 1}));

TEST_F(ChapterRunnerTest, AnAnswerChosenBeforeInTheChapterCostsNothingTheNextTime) {
    ExpectLogged("Not found character");
    Begin(NewProfile());
    ReachQuestion();
    scene->Answer(1);
    Step(60);
    EXPECT_EQ(LastText(), "ShowText(Bob|bob_spine| Right it is.\n|0|keep)");
    Next(); // the question again
    // Right costs 15 the first time and 0 the second, because its path is already among the
    // chapter's chosen answers. Left was free from the start and does not change.
    EXPECT_EQ(scene->PanelCalls("AddChoice"),
              (Texts{"AddChoice(Left,0,0)", "AddChoice(Right,1,15)", "AddChoice(Left,0,0)", "AddChoice(Right,1,0)"}));
    scene->Answer(0);
    Step(60);
    EXPECT_EQ(scene->profile.questions, (EntryMap<int32_t, std::vector<Question>>{{0, {Question{"way", {1, 0}}}}}));
    EXPECT_EQ(scene->profile.chosenResponces[0].size(), 2u);
}

TEST_F(ChapterRunnerTest, AnAnswerWithoutOpenChoicesIsLoggedAndDropped) {
    // With no choices the upper bound is 0 - 1, hence [0, -1]. Unlike an index that is too high
    // for open choices, this answer records nothing and is not counted.
    ExpectLogged("[BookController] Answer index 0 if out of range [0, -1]. Value dropped to 0");
    Begin(NewProfile());
    scene->Send("ChooseAnswer", {"0"});
    Step(10);
    EXPECT_EQ(log.Count(engine::LogType::Exception, "Answer index 0 if out of range [0, -1]. Value dropped to 0"), 1u);
    EXPECT_TRUE(scene->Events(MAnalytics::EventType::PayedDialogue).empty());
    EXPECT_TRUE(scene->profile.questions.empty());
    EXPECT_TRUE(scene->profile.chosenResponces.empty());
    EXPECT_EQ(scene->saver.saves, 0);
    EXPECT_EQ(scene->runner().AnswerCount(), 0);
}

TEST_F(ChapterRunnerTest, AnAnswerOutOfRangeTakesTheFirstChoice) {
    ExpectLogged("Not found character");
    ExpectLogged("[BookController] Answer index 5 if out of range [0, 1]. Value dropped to 0");
    Begin(NewProfile());
    ReachQuestion();
    scene->Answer(5);
    Step(60);
    EXPECT_EQ(LastText(), "ShowText(Bob|bob_spine| Left it is.\n|0|keep)");
    // The profile records the answer that was taken, 0, and not the 5 that was sent.
    EXPECT_EQ(scene->profile.questions, (EntryMap<int32_t, std::vector<Question>>{{0, {Question{"way", {0}}}}}));
}

TEST_F(ChapterRunnerTest, LeavingTheBookWhileTheNameEntryIsOpenLeavesNoCommandBehind) {
    ExpectLogged("Not found character");
    Begin(NewProfile());
    for (int i = 0; i < 4; ++i) Next();
    ASSERT_EQ(scene->nameEntries.size(), 1u);
    // A weak pointer, so the test does not keep the command alive itself. SetName is at the front
    // of the queue because it waits for the reader's name.
    std::weak_ptr<CommandFactory::ICommand> setName = scene->runner().queue().commands().front();
    ASSERT_EQ(setName.lock()->Name(), "SetName");
    engine::GameObject* entry = scene->changeName->gameObject();
    scene->runner().InnerDispose();
    scene.reset();
    // The entry's object is fetched while the scene still exists and destroyed last. Only then is
    // the command checked, when the runner, the scene and the entry are all gone and none of them
    // can still hold it.
    engine::Object::DestroyImmediate(entry);
    EXPECT_TRUE(setName.expired());
}

} // namespace
} // namespace Quorvane::Talewind
