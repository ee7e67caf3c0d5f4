// The chapter runner's saved place, its chapter end and the chapters that cannot start, on the compiled
// fixture book.
#include "RunnerScene.h"
#include "app/App.h"
#include "app/GlobalSignals.h"
#include "ink/BookProfileHelper.h"
#include "ink/ChapterStory.h"

namespace Quorvane::Talewind {
namespace {

using Texts = std::vector<std::string>;
using Pairs = std::vector<std::pair<std::string, std::string>>;
using Analytics::MAnalytics;
using testing::RunnerScene;

// Plays the fixture book through a RunnerScene and checks what the chapter runner leaves in the
// profile, the saver double, the analytics events and the log. Begin builds a scene from a profile
// and starts it; Next and Step then move the story on, so a test saves a place by copying the
// scene's profile and resumes by beginning again with that copy. The chapter-end tests go on to
// confirm the summary, which moves the profile to the next chapter and fires the end signal after
// a delay. The last group builds scenes whose story is missing or faulty. App::Buffers is global
// state, so it outlives a single scene.
constexpr int32_t kEnglish = 10;
constexpr int32_t kRussian = 30;

class ChapterResumeTest : public testing::RunnerTest {
protected:
    /// The profile as chapter 0 left it at its question.
    BookProfileData AtQuestion() {
        // The walk to the question passes a line spoken by Stranger, who is not among the book's
        // characters, so this error has to be announced before the story starts.
        ExpectLogged("Not found character");
        Begin(NewProfile());
        ReachQuestion();
        // The profile belongs to the scene, so it is copied out before the reset destroys it.
        // Callers can then begin several scenes from the same saved place, because each one works
        // on its own profile.
        BookProfileData saved = scene->profile;
        scene.reset();
        return saved;
    }
    std::vector<std::string> Statuses() const {
        std::vector<std::string> out;
        // Status is the last pair of a ChapterStatus event, after Book, Chapter and Language, so
        // back().second picks the status word. A new pair added behind it would break the tests
        // that call this helper.
        for (const auto& event : scene->Events(MAnalytics::EventType::ChapterStatus)) out.push_back(event.back().second);
        return out;
    }
};

TEST_F(ChapterResumeTest, EachStepSavesTheStateAndVariablesOfTheReadingLanguage) {
    ExpectLogged("Not found character");
    Begin(NewProfile());
    // Analytics count chapters from one while the profile and the log count from zero: chapter 0
    // is reported here as "1", yet error lines name it "chapter 0".
    EXPECT_EQ(scene->Events(MAnalytics::EventType::GameLoaded),
              (std::vector<Pairs>{{{"Book", "7"}, {"Chapter", "1"}, {"Language", "English"}}}));
    EXPECT_EQ(scene->Events(MAnalytics::EventType::ChapterStatus),
              (std::vector<Pairs>{{{"Book", "7"}, {"Chapter", "1"}, {"Language", "English"}, {"Status", "Start"}}}));
    EXPECT_TRUE(scene->profile.isChapterStarted);
    EXPECT_FALSE(BookProfileHelper::StateByLanguage(scene->profile, kEnglish).empty());
    const auto& variables = scene->profile.inkVariables;
    EXPECT_EQ(variables.find("trust")->second, InkVariableValue(int64_t{5}));
    EXPECT_EQ(variables.find("mood")->second, InkVariableValue(std::string("calm")));
    // The current path is stored among the ink variables under a reserved key, next to the
    // variables that the story itself declares.
    ASSERT_TRUE(variables.contains(BookController::BookControllerImpl::currentPathStr));
    // The double counts two things apart: handOvers for giving the profile to the saver and saves
    // for storing it. A step may raise only the first, so the count is taken here and compared
    // after one more step.
    const int handOvers = scene->saver.handOvers;
    EXPECT_GT(handOvers, 0);
    EXPECT_EQ(scene->saver.last, &scene->profile);
    Next();
    EXPECT_GT(scene->saver.handOvers, handOvers);
    EXPECT_EQ(scene->saver.saves, 0) << "a step hands the profile over without storing it";
    // States are kept per language, so reading in English must leave the Russian slot empty. The
    // resume test below relies on this when it switches language.
    EXPECT_EQ(BookProfileHelper::StateByLanguage(scene->profile, kRussian), "");
}

TEST_F(ChapterResumeTest, AStartedChapterResumesFromTheStateOfItsLanguage) {
    BookProfileData saved = AtQuestion();
    Begin(saved);
    // The resumed scene shows the question itself, not the first line of the chapter, and its
    // choices are listed again with the same price of 15 for Right.
    EXPECT_EQ(LastText(), "ShowText(Bob|bob_spine| Which way?\n|2|keep)");
    EXPECT_EQ(scene->PanelCalls("AddChoice"), (Texts{"AddChoice(Left,0,0)", "AddChoice(Right,1,15)"}));
    EXPECT_EQ(Statuses(), (Texts{"Continue"}));

    Begin(saved, engine::SystemLanguage::Russian); // no Russian state: from the beginning
    EXPECT_EQ(LastText(), "ShowText(||Утро было тихим для Maria.\n|0|keep)");
    // The status follows isChapterStarted and not the presence of a state, so it reads "Continue"
    // although the text starts over. The first line says Maria instead of the story's own Anna
    // because the reader's name is kept in the profile.
    EXPECT_EQ(Statuses(), (Texts{"Continue"}));
}

TEST_F(ChapterResumeTest, AChapterNotStartedBeginsAtItsStartWhateverStateItHolds) {
    BookProfileData saved = AtQuestion();
    // Only the flag changes and the saved English state stays in the profile, which proves that a
    // state alone does not make a chapter resume.
    saved.isChapterStarted = false;
    Begin(saved);
    EXPECT_EQ(LastText(), "ShowText(||The morning was quiet for Maria.\n|0|keep)");
    EXPECT_EQ(Statuses(), (Texts{"Start"}));
    EXPECT_TRUE(scene->profile.isChapterStarted);
}

TEST_F(ChapterResumeTest, AKnotIsJumpedToAfterTheSavedStateAndThenCleared) {
    BookProfileData saved = AtQuestion();
    // The knot is a one-time request held in a global buffer. Begin has to consume it, or the next
    // scene would jump again, which the second Begin below checks.
    App::Buffers::knot = "later";
    Begin(saved);
    EXPECT_EQ(App::Buffers::knot, "");
    Next();
    EXPECT_EQ(LastText(), "ShowText(Bob|bob_spine| Later.\n|0|keep)");
    // The story declares trust as 5 and the saved playthrough had raised it to 8, so 8 here means
    // the jump did not fall back to the starting value.
    EXPECT_EQ(scene->profile.inkVariables.find("trust")->second, InkVariableValue(int64_t{8}))
        << "the saved variables are loaded after the jump";

    Begin(saved); // no second jump
    EXPECT_EQ(LastText(), "ShowText(Bob|bob_spine| Which way?\n|2|keep)");
}

TEST_F(ChapterResumeTest, ADamagedStateIsLoggedAndTheChapterStartsFromItsBeginning) {
    ExpectLogged("the saved English state does not load");
    BookProfileData profile = NewProfile();
    profile.isChapterStarted = true;
    // The profile holds 3 while the story starts trust at 5. The panel must then show 3, so a
    // restart after a damaged state still keeps the parameters the profile had collected.
    profile.parameters["trust"] = 3;
    // The closing brace is missing, so this text is not valid JSON and the load fails while
    // parsing.
    BookProfileHelper::SetStateByLanguage(profile, kEnglish, "{\"flows\": 5");
    Begin(profile);
    EXPECT_EQ(log.Count(engine::LogType::Error, "[BookController] Book 7 chapter 0: the saved English state does not load"), 1u);
    EXPECT_EQ(LastText(), "ShowText(||The morning was quiet for Anna.\n|0|keep)");
    EXPECT_EQ(scene->characteristicCalls, (Texts{"Add(heart,trust)", "Change(trust,3,quiet)"}));
}

TEST_F(ChapterResumeTest, NothingIsSavedWhileSavingIsOff) {
    ExpectLogged("Not found character");
    BookProfileData profile = NewProfile();
    // With saving off, the story still advances, but the variables, the language state and the
    // hand-over to the saver must all be left out. The three checks below cover one of these each.
    profile.enableSaving = false;
    Begin(profile);
    Next();
    Next();
    EXPECT_TRUE(scene->profile.inkVariables.empty());
    EXPECT_EQ(BookProfileHelper::StateByLanguage(scene->profile, kEnglish), "");
    EXPECT_EQ(scene->saver.handOvers, 0);
}

TEST_F(ChapterResumeTest, AStoryVariableSignalSetsWhatTheStoryDeclares) {
    Begin(NewProfile());
    scene->bus->Fire(SetBookVariableSignal{"trust", 9});
    // The story declares no such variable, so the signal must be ignored. The exact comparison of
    // the parameters below would fail if "unknown" had been added.
    scene->bus->Fire(SetBookVariableSignal{"unknown", 1});
    EXPECT_EQ(scene->runner().story()->valueToString(scene->runner().story()->variablesState().get("trust")), "9");
    EXPECT_EQ(scene->characteristicCalls.back(), "Change(trust,9,popup)");
    EXPECT_EQ(scene->profile.parameters, (EntryMap<std::string, int32_t>{{"trust", 9}}));
}

// --- Chapter end --------------------------------------------------------------------------------------

class ChapterEndTest : public ChapterResumeTest {
protected:
    /// Plays chapter 0 to its end: Right, then Left.
    void PlayToTheEnd() {
        ExpectLogged("Not found character");
        Begin(NewProfile());
        ReachQuestion();
        // Right leads to a reply and then back to the same question, so the chapter ends only
        // after the second answer, Left. The steps after each answer give the reply time to show
        // before Next continues.
        scene->Answer(1);
        Step(60);
        Next();
        scene->Answer(0);
        Step(60);
        Next();
    }
};

TEST_F(ChapterEndTest, TheChapterEndOpensTheSummaryAndHidesTheGame) {
    PlayToTheEnd();
    ASSERT_TRUE(scene->runner().isCompleteChapter());
    ASSERT_EQ(scene->resumeMenu->opened.size(), 1u);
    EXPECT_EQ(scene->resumeMenu->opened[0].chapterName, "ch1");
    // No earlier chapter has left a resume in the profile, so the summary has nothing to compare
    // with. The last-chapter test covers the opposite case.
    EXPECT_FALSE(scene->resumeMenu->opened[0].previous.has_value());
    EXPECT_EQ(scene->resumeMenu->opened[0].trust, "8");
    EXPECT_FALSE(scene->topPanel->gameObject()->activeSelf());
    EXPECT_FALSE(scene->gameplay->ViewRoot()->activeSelf());
    EXPECT_TRUE(App::Buffers::needShowBookWindow);
    EXPECT_EQ(LastText(), "ShowText(Bob|bob_spine| Done.\n|0|keep)");
    EXPECT_EQ(scene->panel.calls.back(), "Hide") << "the closing batch hides the dialogue";
    EXPECT_EQ(scene->characteristicCalls.back(), "Hide");

    // The count is taken first because the chapter's lines are already in the list. An equal count
    // afterwards shows that Next added no line.
    const size_t shown = scene->PanelCalls("ShowText").size();
    Next(); // continuing after the chapter end does nothing
    EXPECT_EQ(scene->PanelCalls("ShowText").size(), shown);
}

TEST_F(ChapterEndTest, ConfirmingTheSummaryPreparesAndSavesTheNextChapterAndSignalsOneSecondLater) {
    PlayToTheEnd();
    scene->profile.equipment = Equipment();
    scene->profile.equipment->bodyID = 2;
    scene->profile.equipment->accessoryID = 6;
    scene->profile.equipment->accessoryIDs = {4, 5};
    // Copied by value, because the live outfit is changed further down and the comparison needs
    // the outfit as it was when the summary was confirmed.
    const Equipment worn = *scene->profile.equipment;
    scene->resumeMenu->stars = 4;
    // The playthrough has already stored the profile once for the priced answer Right, so the
    // checks compare with these counts and not with zero.
    const int saves = scene->saver.saves;
    const int handOvers = scene->saver.handOvers;
    scene->resumeMenu->Confirm();

    BookProfileData& profile = scene->profile;
    ASSERT_EQ(profile.chapterResumes.size(), 1u);
    const ChapterResumeProfileData& resume = profile.chapterResumes[0];
    EXPECT_EQ(resume.chapter, 0);
    EXPECT_EQ(resume.stars, 4);
    EXPECT_EQ(resume.equipment, worn);
    EXPECT_EQ(resume.parameters, (EntryMap<std::string, int32_t>{{"trust", 8}}));
    EXPECT_EQ(resume.inkVariables.find("carried")->second, InkVariableValue(int64_t{1}));
    // Changing the live outfit after the snapshot shows whether the two share their accessory
    // list. The resume must still hold 4 and 5 without the new 9.
    profile.equipment->accessoryIDs.push_back(9);
    EXPECT_EQ(resume.equipment->accessoryIDs, (std::vector<int32_t>{4, 5})) << "the snapshot keeps its own outfit";

    EXPECT_EQ(scene->Events(MAnalytics::EventType::ChapterStatus).back(),
              (Pairs{{"Book", "7"}, {"Chapter", "1"}, {"Language", "English"}, {"Status", "Complete"}}));
    EXPECT_EQ(profile.chapter, 1);
    EXPECT_FALSE(profile.isChapterStarted);
    EXPECT_FALSE(profile.isBookComplete);
    // Confirming stores the profile exactly once and hands it over exactly once, although it
    // changes the resume, the chapter number, the flags and the state.
    EXPECT_EQ(scene->saver.saves, saves + 1);
    EXPECT_EQ(scene->saver.handOvers, handOvers + 1);
    EXPECT_FALSE(scene->runner().isLoaded());

    std::string failure;
    // The next chapter's story is loaded here independently of the runner and given the state that
    // Confirm left in the profile. Its first line prints trust and carried, so it proves that the
    // state fits chapter two and holds the carried values.
    auto next = ChapterStory::Load("Books/runner/ch2.en.json", failure);
    ASSERT_TRUE(next) << failure;
    next->state().LoadJson(BookProfileHelper::StateByLanguage(profile, kEnglish));
    EXPECT_EQ(next->Continue(), "Anna: Chapter two: trust 8, carried 1.\n") << "the next story carries the variables";

    // Three steps of 0.25 and one of 0.2 make 0.95 seconds, just short of the delay, so nothing
    // may fire yet. The next 0.05 reaches one second, and the long run after it checks that the
    // signal does not repeat.
    Step(1, 0.25);
    Step(1, 0.25);
    Step(1, 0.25);
    Step(1, 0.2);
    EXPECT_EQ(scene->chapterEnded, 0);
    Step(1, 0.05);
    EXPECT_EQ(scene->chapterEnded, 1);
    Step(120);
    EXPECT_EQ(scene->chapterEnded, 1);
    scene->Tap(); // the runner is disposed
    Step(10);
    EXPECT_TRUE(scene->runner().queue().commands().empty());
}

TEST_F(ChapterEndTest, TheLastChapterCompletesTheBookAndLoadsNothing) {
    BookProfileData profile = NewProfile();
    // The fixture book has two chapters, so index 1 is the last. This chapter reaches its end
    // within Begin, which is why no Next or Answer follows.
    profile.chapter = 1;
    ChapterResumeProfileData first;
    first.chapter = 0;
    first.stars = 3;
    profile.chapterResumes.push_back(first);
    Begin(profile);
    ASSERT_TRUE(scene->runner().isCompleteChapter());
    ASSERT_EQ(scene->resumeMenu->opened.size(), 1u);
    ASSERT_TRUE(scene->resumeMenu->opened[0].previous.has_value());
    EXPECT_EQ(scene->resumeMenu->opened[0].previous->stars, 3);
    // Taken before Confirm, because with no further chapter to prepare the stored state must stay
    // exactly as it was.
    const std::string state = BookProfileHelper::StateByLanguage(scene->profile, kEnglish);
    scene->resumeMenu->Confirm();
    EXPECT_TRUE(scene->profile.isBookComplete);
    // The chapter number still moves on, to one past the last index. A profile left like this is
    // the "finished book" case that cannot start below.
    EXPECT_EQ(scene->profile.chapter, 2);
    EXPECT_EQ(BookProfileHelper::StateByLanguage(scene->profile, kEnglish), state);
    EXPECT_EQ(scene->profile.chapterResumes.size(), 2u);
    Step(61);
    EXPECT_EQ(scene->chapterEnded, 1);
}

// --- Chapters that cannot start -----------------------------------------------------------------------

struct StartFault {
    const char* title;
    int32_t chapter;
    engine::SystemLanguage language;
    const char* path; // replaces chapter 0's English path when given
    const char* logged;
};

class ChapterStartFaultsTest : public testing::RunnerTest {};
// Adds the parameter needed by TEST_P. The plain fixture above stays separate for the TEST_F
// cases, which take no StartFault.
class ChapterStartFaults : public ChapterStartFaultsTest, public ::testing::WithParamInterface<StartFault> {};

TEST_P(ChapterStartFaults, AreLoggedWithTheBookChapterAndPathAndTheRunnerStaysUnloaded) {
    const StartFault& c = GetParam();
    ExpectLogged("cannot start");
    ExpectLogged("Resources: refused");
    LibBook book = RunnerScene::FixtureBook();
    if (c.path) book.chapters[0].inkByLanguage[0].inkPath = c.path;
    BookProfileData profile = NewProfile();
    profile.chapter = c.chapter;
    scene = std::make_unique<RunnerScene>(profile, c.language, book);
    // Checked before Start, because the runner already tries to load its chapter while the scene
    // is built. The failure must be logged once, not again for each later input.
    EXPECT_EQ(log.Count(engine::LogType::Error, c.logged), 1u) << c.title;
    EXPECT_EQ(scene->runner().story(), nullptr);
    // Start, a tap and an answer reach a runner without a story. They must queue no command, touch
    // no panel and send no chapter status.
    scene->Start();
    scene->Tap();
    scene->Answer(0);
    Step(30);
    EXPECT_FALSE(scene->runner().isLoaded());
    EXPECT_TRUE(scene->runner().queue().commands().empty());
    EXPECT_TRUE(scene->panel.calls.empty());
    EXPECT_TRUE(scene->Events(MAnalytics::EventType::ChapterStatus).empty());
    scene->runner().InnerDispose();
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ChapterStartFaults,
    ::testing::Values(
        StartFault{"a finished book", 2, engine::SystemLanguage::English, nullptr,
                   "[BookController] Book 7 chapter 2 (ink path \"\") cannot start: the book has 2 chapters"},
        StartFault{"no chapter", -1, engine::SystemLanguage::English, nullptr, "Book 7 chapter -1"},
        StartFault{"no script in the language", 1, engine::SystemLanguage::Russian, nullptr,
                   "Book 7 chapter 1 (ink path \"\") cannot start: no ink path for Russian"},
        StartFault{"a path without .json", 0, engine::SystemLanguage::English, "Books/runner/ch1.en",
                   "Book 7 chapter 0 (ink path \"Books/runner/ch1.en\") cannot start: The chapter ink path"},
        StartFault{"no such resource", 0, engine::SystemLanguage::English, "Books/runner/none.json",
                   "cannot start: No ink story at \"Books/runner/none.json\""},
        StartFault{"a path out of the resources", 0, engine::SystemLanguage::English, "../../ch1.en.json",
                   "cannot start: No ink story"},
        StartFault{"a story that does not load", 0, engine::SystemLanguage::English, "Books/runner/broken.json",
                   "(ink path \"Books/runner/broken.json\") cannot start: The ink story at"}));

TEST_F(ChapterStartFaultsTest, AStoryWithoutTheHeroOrAParametersVariableIsWarnedAbout) {
    ExpectLogged("[CmdShowText] Not found character Anna");
    ExpectLogged("[CmdInitBook] Not found main character ''"); // the stage is not restored
    LibBook book = RunnerScene::FixtureBook();
    book.chapters[0].inkByLanguage[0].inkPath = "Books/runner/bare.en.json";
    // The story declares no courage, so the book now lists two parameters that the story lacks,
    // and each must get its own warning.
    book.parameters.push_back(BookBaseParameter{"Courage", "courage", "lion"});
    book.characters.erase(book.characters.begin()); // no Anna either: the line shows whole
    scene = std::make_unique<RunnerScene>(NewProfile(), engine::SystemLanguage::English, book);
    EXPECT_EQ(log.Count(engine::LogType::Warning, "[BookController] Book 7 chapter 0: the story declares no \"mainCharacter\""), 1u);
    EXPECT_EQ(scene->runner().MainCharacter(), "");
    EXPECT_EQ(scene->profile.mainCharacterName, "");
    scene->Start();
    Step(60);
    EXPECT_EQ(log.Count(engine::LogType::Warning, "the story declares no \"trust\""), 1u);
    EXPECT_EQ(log.Count(engine::LogType::Warning, "the story declares no \"courage\""), 1u);
    // A parameter the story does not declare is still added to the panel and shown as 0. That 0 is
    // for display only: the profile's parameters stay empty, as checked at the end.
    EXPECT_EQ(scene->characteristicCalls,
              (Texts{"Add(heart,trust)", "Change(trust,0,quiet)", "Add(lion,courage)", "Change(courage,0,quiet)"}));
    EXPECT_EQ(LastText(), "ShowText(||Hello there.\n|0|reset)");
    Next();
    EXPECT_EQ(LastText(), "ShowText(||Anna: Hi.\n|0|reset)");
    EXPECT_TRUE(scene->profile.parameters.empty());
}

TEST_F(ChapterStartFaultsTest, AStoryErrorIsLoggedWhenTheReaderContinuesAndTheBookStaysWhereItIs) {
    ExpectLogged("INK STORY ERROR");
    LibBook book = RunnerScene::FixtureBook();
    book.chapters[0].inkByLanguage[0].inkPath = "Books/runner/error.en.json"; // an external nobody binds
    scene = std::make_unique<RunnerScene>(NewProfile(), engine::SystemLanguage::English, book);
    scene->Start();
    Step(60);
    EXPECT_EQ(log.Count(engine::LogType::Error,
                        "INK STORY ERROR Missing function binding for external 'shake' (ink fallbacks disabled)"),
              1u);
    Next(); // the last command was a "Continue" too: dropped
    EXPECT_EQ(log.Count(engine::LogType::Error, "INK STORY ERROR"), 1u);
    EXPECT_TRUE(scene->PanelCalls("ShowText").empty());
    // A story error does not unload the runner. The book stays open at its place, with no line
    // shown and the error logged only once.
    EXPECT_TRUE(scene->runner().isLoaded());
}

} // namespace
} // namespace Quorvane::Talewind
