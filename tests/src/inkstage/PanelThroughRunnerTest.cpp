// The real dialogue panel driven by the real chapter runner, parser, queue and commands on a fixture
// chapter (tests/fixtures/ink/panel): lines, sides, answers, paid answers and the timer, and answers
// that a line's own tags take or word again, through Step.
#include "../ink/RunnerScene.h"
#include "StageDoubles.h"

#include "app/App.h"
#include "app/GlobalSignals.h"
#include "base/Strings.h"
#include "engine/Paths.h"
#include "inkstage/InkStageViews.h"
#include "inkstage/UIDialoguePanel.h"
#include "ui/Camera.h"
#include "ui/Canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace Quorvane::Talewind::testing {
namespace {

using Analytics::MAnalytics;

// The id and the chapter's place in the list must match the profile made in `SetUp` (book 9,
// chapter 0). The chapter's text and the characters' names are filed under the same language key,
// 10, and the spine names are those the stage double is given.
LibBook PanelBook() {
    LibBook book;
    book.id = 9;
    LibChapter chapter;
    chapter.name = "ch1";
    chapter.inkByLanguage = {{10, "ch1.en", "Books/panel/ch1.en.json"}};
    book.chapters = {chapter};
    for (const char* name : {"Mia", "Leo", "Tom"}) {
        LibCharacter character;
        character.name = name;
        character.names = {{10, name}};
        character.spineName = std::string(name) + "_spine";
        book.characters.push_back(character);
    }
    return book;
}

// Puts one real panel into the runner's container as both the dialogue panel and the choices, then
// plays the chapter by clicking its buttons and stepping frames. Commands pass over the bus, where
// their names are collected in `sent`; the stage double records what the panel asks of the
// characters. The helpers wait for a state with a limit on frames, so a stuck chapter fails
// instead of hanging.
class PanelThroughRunnerTest : public RunnerTest {
protected:
    void SetUp() override {
        RunnerTest::SetUp();
        // Read from a member so that a derived fixture can choose another start; it has to be set
        // before `SetUp` runs, for example in the constructor.
        App::Buffers::knot = startKnot;
        // The book's chapter path is relative, so the data path must point at the fixtures before
        // the scene starts loading.
        engine::Paths::SetDataPath(std::filesystem::path(HOUSE_FIXTURES_DIR) / "ink/panel");
        BookProfileData start;
        start.bookID = 9;
        start.chapter = 0;
        scene = std::make_unique<RunnerScene>(start, engine::SystemLanguage::English, PanelBook());
        scene->container.DeclareSignal<ShowShopSignal>();
        scene->bus->Subscribe<ShowShopSignal>([this] { ++shopOpened; }).AddTo(subscriptions);
        scene->bus->Subscribe<BookController::AddCommandSignal>([this](const BookController::AddCommandSignal& s) {
            sent.push_back(s.command->Name());
        }).AddTo(subscriptions);

        engine::GameObject::Create("Main Camera")->AddComponent<ui::Camera>()->gameObject()->tag = "MainCamera";
        auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<ui::Canvas>();
        stage = MakeStage();
        // The side given here decides the bubble: lines of Mia and Leo are expected in the left
        // one.
        stage->Add("Mia_spine", "LeftActor");
        stage->Add("Leo_spine", "LeftActor");
        stage->Add("Tom_spine", "RightActor");
        engine::GameObject* root = InkStageViews::Build("UIDialoguePanel", canvas->transform());
        panel = root->GetComponent<UIDialoguePanel>();
        panel->Setup(scene->goods, *scene->bus, *stage, *scene->container.Resolve<CommandFactory::Contract>(),
                     scene->profile);
        root->SetActive(true);
        // Both bindings must be replaced before `Start`, so that the runner's lines and answers go
        // to this panel. They share one object because the answers hang under the bubble of the
        // current line.
        scene->container.Rebind<DialogueFactory::IDialoguePanel>().FromInstance(static_cast<DialogueFactory::IDialoguePanel*>(panel));
        scene->container.Rebind<ChoicesFactory::IChoices>().FromInstance(static_cast<ChoicesFactory::IChoices*>(panel));
        scene->Start();
        Step(60);
    }
    void TearDown() override {
        // Dropped while the scene still exists, since the bus they hang on belongs to it.
        subscriptions.Clear();
        scene.reset();
        RunnerTest::TearDown();
    }

    bool ContinueActive() const { return panel->continueBtn->gameObject()->activeInHierarchy(); }
    /// The reader taps once the line may be continued; false when it never may.
    bool Tap() {
        // Waits at most 300 frames, 5 s. The click is sent without a step after it, so callers
        // wait for the next text themselves.
        for (int i = 0; i < 300 && !ContinueActive(); ++i) Step();
        if (!ContinueActive()) return false;
        ui::PointerEventData e;
        panel->continueBtn->OnPointerClick(e);
        return true;
    }
    /// Steps until the current bubble shows `text` (at most 5 s); the story's words keep their blank
    /// after the colon and their line break.
    bool WaitForText(const std::string& text) {
        // The text is compared before stepping, so a line that is already up costs no frame.
        for (int i = 0; i < 300; ++i) {
            if (panel->currentBubble() && base::Trim(panel->currentBubble()->Text()) == text) return true;
            Step();
        }
        ADD_FAILURE() << "shown: " << (panel->currentBubble() ? panel->currentBubble()->Text() : "nothing");
        return false;
    }
    bool WaitForAnswers(size_t count) {
        // Stops as soon as enough buttons are up; more than `count` also fails, because the
        // comparison after it is exact.
        for (int i = 0; i < 300 && panel->responces().size() < count; ++i) Step();
        return panel->responces().size() == count;
    }
    void Press(size_t answer) {
        // New buttons are not interactable at first, so the click is held back for up to 120
        // frames, 2 s. The index counts from 0.
        for (int i = 0; i < 120 && !panel->responces().at(answer)->button()->interactable(); ++i) Step();
        ui::PointerEventData e;
        panel->responces().at(answer)->button()->OnPointerClick(e);
    }
    /// Taps from the first line to the five-way question.
    void ReachRoads() {
        ASSERT_TRUE(WaitForText("The rain did not stop."));
        for (const char* text : {"Is anyone there?", "Hello?", "Only me.", "Pick a road."}) {
            ASSERT_TRUE(Tap());
            ASSERT_TRUE(WaitForText(text)) << text;
        }
        ASSERT_TRUE(WaitForAnswers(5));
    }
    /// From the five-way question to the priced one.
    void ReachPrices() {
        ReachRoads();
        // Index 3 is the fourth road, "West".
        Press(3);
        ASSERT_TRUE(WaitForText("Then we go."));
        ASSERT_TRUE(Tap());
        ASSERT_TRUE(WaitForText("Which price?"));
        ASSERT_TRUE(WaitForAnswers(3));
    }

    /// Where the chapter starts; "" for its beginning.
    std::string startKnot;
    StageDouble* stage = nullptr;
    UIDialoguePanel* panel = nullptr;
    std::vector<std::string> sent;
    int shopOpened = 0;
    rx::CompositeDisposable subscriptions;
};

TEST_F(PanelThroughRunnerTest, LinesGoToTheCentreOrTheSpeakersSide) {
    ASSERT_TRUE(WaitForText("The rain did not stop."));
    EXPECT_EQ(panel->currentBubble(), panel->center());
    // Resting on the shown anchor means the bubble has finished coming in.
    EXPECT_FLOAT_EQ(panel->center()->rect->anchoredPosition().y, panel->center()->showedAnchor->anchoredPosition().y);

    ASSERT_TRUE(Tap());
    ASSERT_TRUE(WaitForText("Is anyone there?"));
    EXPECT_EQ(panel->currentBubble(), panel->left());
    EXPECT_EQ(panel->left()->Title(), "Mia");
    // While she speaks, the character hangs under the left bubble's follower instead of her place
    // on the stage.
    EXPECT_EQ(stage->named["Mia_spine"]->transform()->parent(), panel->leftBubbleFollower->transform());

    ASSERT_TRUE(Tap());
    ASSERT_TRUE(WaitForText("Hello?"));
    EXPECT_TRUE(ContinueActive()) << "the same speaker again is updated in place and may continue at once";
    EXPECT_TRUE(panel->left()->IsVisible());

    ASSERT_TRUE(Tap());
    ASSERT_TRUE(WaitForText("Only me."));
    EXPECT_EQ(panel->left()->Title(), "Leo");
    const auto& calls = stage->calls;
    ASSERT_NE(std::find(calls.begin(), calls.end(), "BackCharacter(Mia_spine)"), calls.end())
        << "Mia goes back to the stage before Leo's line shows";
    EXPECT_FALSE(stage->named["Mia_spine"]->activeSelf());
}

TEST_F(PanelThroughRunnerTest, FiveAnswersLiftTheBubbleAndComeOneAfterTheOther) {
    ReachRoads();
    UIDialogueBubble* bubble = panel->right();
    EXPECT_EQ(panel->currentBubble(), bubble);
    // Taken from the prefab, so the expected lift follows the button's layout instead of a fixed
    // number.
    const float height = ui::RectOf(panel->responceBtnPrefab->gameObject())->rect().height;
    Step(30);
    // Five answers raise the bubble by two button heights above its usual place; the 30 frames
    // before this let the movement end.
    EXPECT_FLOAT_EQ(bubble->rect->anchoredPosition().y, bubble->showedAnchor->anchoredPosition().y + 2 * height);
    const char* roads[] = {"North", "South", "East", "West", "Stay"};
    for (size_t k = 0; k < 5; ++k) {
        EXPECT_EQ(panel->responces()[k]->text->text(), roads[k]);
        // Each button starts 0.05 s after the one above it, so the fifth comes 0.2 s after the
        // first.
        EXPECT_FLOAT_EQ(panel->responces()[k]->tweener->BaseDelay, panel->addResponceDelay + 0.05f * float(k));
        EXPECT_TRUE(log.Contains(std::string("[UIDialoguePanel] add choice ") + roads[k]));
    }
}

TEST_F(PanelThroughRunnerTest, AnAnswerClosesTheButtonsThenTheRunnerTakesIt) {
    ReachPrices();
    // Forgets the commands that led up to the question, so that only those of this answer are
    // compared.
    sent.clear();
    Press(0);
    std::vector<float> delays;
    for (auto& ref : panel->responces()) delays.push_back(ref->tweener->BaseDelay);
    // On closing the order is reversed: the last button leaves at once and the first waits 0.1 s.
    // The delays are read before any frame, so the press itself sets them.
    EXPECT_EQ(delays, (std::vector<float>{0.1f, 0.05f, 0.0f}));
    // After 26 frames, about 0.43 s, the buttons are still closing and nothing may be sent; two
    // frames later both commands are out, the answer before the continue.
    Step(26);
    EXPECT_TRUE(sent.empty());
    Step(2);
    EXPECT_EQ(sent, (std::vector<std::string>{"ChooseAnswer", "Continue"}));
    ASSERT_TRUE(WaitForText("Free it is."));
    EXPECT_TRUE(panel->responces().empty());
}

TEST_F(PanelThroughRunnerTest, APaidAnswerBeyondTheBalanceOpensTheShopAndWaits) {
    ReachPrices();
    EXPECT_EQ(panel->responces()[1]->price->text(), "15");
    EXPECT_TRUE(panel->responces()[1]->paid->activeSelf());
    // One short of the price of 15. Further down exactly 15 is enough, so the balance may equal
    // the price.
    scene->goods.crystals = 14;
    scene->events.clear();
    Press(1);
    EXPECT_EQ(shopOpened, 1);
    auto shops = scene->Events(MAnalytics::EventType::EnterShop);
    ASSERT_EQ(shops.size(), 1u);
    // The chapter is reported counting from 1, though the profile holds 0.
    EXPECT_EQ(shops[0], (std::vector<std::pair<std::string, std::string>>{{"Book", "9"}, {"Chapter", "1"}, {"Place", "Game"}}));
    // A second passes without the buttons closing, so the refused press did not use up the
    // question.
    Step(60);
    EXPECT_EQ(panel->responces().size(), 3u);
    scene->goods.crystals = 15;
    Press(1);
    ASSERT_TRUE(WaitForText("Paid it is."));
    // The press that only opened the shop is not counted as a payment.
    EXPECT_EQ(scene->Events(MAnalytics::EventType::PayedDialogue).size(), 1u);
}

TEST_F(PanelThroughRunnerTest, TheTimerPicksItsAnswer) {
    ReachPrices();
    Press(2);
    ASSERT_TRUE(WaitForText("Later then."));
    ASSERT_TRUE(Tap());
    ASSERT_TRUE(WaitForText("Wait for it."));
    ASSERT_TRUE(WaitForAnswers(2));
    // Cleared once the answers are up: no button is pressed from here on, so whatever is sent
    // comes from the timer.
    sent.clear();
    for (int i = 0; i < 200 && !panel->right()->timer->activeSelf(); ++i) Step();
    EXPECT_EQ(panel->right()->timerText->text(), "1");
    ASSERT_TRUE(WaitForText("Now."));
    // The timer sends the same two commands, in the same order, as a pressed button.
    EXPECT_EQ(sent, (std::vector<std::string>{"ChooseAnswer", "Continue"}));
}

TEST_F(PanelThroughRunnerTest, AnswersThatComeWhileTheSpeakerLoadsWaitForItsBubble) {
    ASSERT_TRUE(WaitForText("The rain did not stop."));
    for (const char* text : {"Is anyone there?", "Hello?", "Only me."}) {
        ASSERT_TRUE(Tap());
        ASSERT_TRUE(WaitForText(text));
    }
    // Must be set before the tap, as the tap starts the line whose speaker is to be held back.
    stage->holdLoads = true;
    ASSERT_TRUE(Tap());
    Step(60); // the line's command has completed and the answers have come
    EXPECT_TRUE(panel->responces().empty());
    EXPECT_TRUE(log.Contains("[UIDialoguePanel] add choice North") == false);
    stage->Release();
    ASSERT_TRUE(WaitForText("Pick a road."));
    ASSERT_TRUE(WaitForAnswers(5));
    // Had the buttons been made early, they would hang under the bubble of the line before; here
    // all are under the new speaker's.
    for (auto& ref : panel->responces()) EXPECT_EQ(ref->transform()->parent(), panel->right()->ResponceContainer());
}

struct TakenAnswerCase {
    // Also used as the name of the test case, so it must be unique and made of letters, digits and
    // underscores.
    std::string knot;
    std::vector<std::string> lines;   // as the reader sees them, in order
    std::vector<std::string> answers; // the buttons put up, in order (the reader presses the first)
};

class AnswersOfALinesOwnTags : public PanelThroughRunnerTest, public ::testing::WithParamInterface<TakenAnswerCase> {
protected:
    // The test framework constructs the fixture before it calls `SetUp`, which reads `startKnot`,
    // so the knot is set in time.
    AnswersOfALinesOwnTags() { startKnot = GetParam().knot; }
};

// An answer taken by the tags of its own line leaves no button behind: the line's choices were made
// for a choice point the story has left, and the reader reads on. A second wording of an answer
// written as a tag beside its choices is a button of its own that takes the first answer.
TEST_P(AnswersOfALinesOwnTags, LeaveTheReaderAWayOn) {
    std::vector<std::string> lines;
    std::vector<std::string> answers;
    // Ends at the last line, or after 3600 frames, one minute, if the story gets stuck.
    for (int frame = 0; frame < 60 * 60 && (lines.empty() || lines.back() != "The end."); ++frame) {
        Step();
        const std::string shown = panel->currentBubble() ? base::Trim(panel->currentBubble()->Text()) : "";
        // A bubble stays up for many frames, so a text is noted only when it differs from the last
        // one noted.
        if (!shown.empty() && (lines.empty() || lines.back() != shown)) lines.push_back(shown);
        const auto& up = panel->responces();
        // The check for an empty list is needed because `all_of` is true for no buttons. Continue
        // is tapped only when no button is up, so an answer wrongly left behind shows up in
        // `answers` or stops the reading.
        if (!up.empty() && std::all_of(up.begin(), up.end(), [](const auto& b) { return b->button()->interactable(); })) {
            for (const auto& button : up) answers.push_back(button->text->text());
            Press(0);
        } else if (up.empty() && ContinueActive()) {
            ui::PointerEventData e;
            panel->continueBtn->OnPointerClick(e);
        }
    }
    EXPECT_EQ(lines, GetParam().lines);
    EXPECT_EQ(answers, GetParam().answers);
    EXPECT_FALSE(scene->resumeMenu->opened.empty()) << "read to the chapter's end";
}

// In the third case "Ready?" puts up no button, as its answer is taken by the tags, and the only
// buttons are those of "Where?"; pressing the first leads to "Left it is.". In the last case both
// wordings, "Sure" and "Go", are put up.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnswersOfALinesOwnTags,
    ::testing::Values(
        TakenAnswerCase{"taken_on_its_line", {"Here we are.", "Ready?", "Gone.", "The end."}, {}},
        TakenAnswerCase{"taken_before_its_answers", {"Here we are.", "Ready?", "Gone.", "The end."}, {}},
        TakenAnswerCase{"taken_into_a_question", {"Here we are.", "Ready?", "Where?", "Left it is.", "The end."}, {"Left", "Right"}},
        TakenAnswerCase{"worded_twice", {"Here we are.", "Ready?", "Gone.", "The end."}, {"Sure", "Go"}}),
    [](const ::testing::TestParamInfo<TakenAnswerCase>& info) { return info.param.knot; });

} // namespace
} // namespace Quorvane::Talewind::testing
