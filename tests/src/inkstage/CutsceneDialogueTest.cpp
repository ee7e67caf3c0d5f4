// The cutscene dialogue as the book scene builds it, at the actor anchors of the stage content's
// "intro" cutscene played by the real cutscene player; and the two commands that switch to it and
// back, through the real chapter runner (tests/fixtures/inkstage/cutscenedialogue.en.ink).
#include "StageContent.h"

#include "ink/BookProfileHelper.h"
#include "inkstage/UIDialogueCutscene.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "ui/Camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

namespace Quorvane::Talewind::stagetest {
namespace {

// Short frames keep the timing checks sharp: a tolerance of 0.05 s is five frames.
constexpr double kFrame = 1.0 / 100.0;

/// Canvas positions up to rounding.
::testing::AssertionResult At(engine::Vector2 point, float x, float y) {
    if (std::abs(point.x - x) < 0.01f && std::abs(point.y - y) < 0.01f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << point.x << ", " << point.y << ") instead of (" << x << ", " << y << ")";
}

// Calls the button's handler directly, with no hit test on the screen. Whether the button is shown
// has to be checked separately, through ContinueShown().
void Click(ui::Button* button) {
    ui::PointerEventData e;
    button->OnPointerClick(e);
}

// Drives the dialogue without a chapter runner: lines are handed straight to ShowText, and the
// commands it would queue are caught from the bus, by name, in `sent`.
class CutsceneDialogueTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        // 100 canvas units to the world unit on the 1080x1920 canvas; the camera stands at (2, 1).
        camera = engine::GameObject::Create("Cutscene camera")->AddComponent<ui::Camera>();
        // The orthographic size is half the visible height, so 19.2 world units fill the 1920
        // canvas units: 100 to one.
        camera->orthographicSize = 9.6f;
        camera->transform()->SetPosition({2, 1, -10});
        dialogue = scene->cutsceneDialogue;
        dialogue->camera = camera;
        // The title of a line is compared with this name to choose the bubble, so "Mia" is the
        // speaker on the left.
        scene->profile.mainCharacterName = "Mia";
        scene->bus->Subscribe<BookController::AddCommandSignal>([this](const BookController::AddCommandSignal& s) {
            sent.push_back(s.command->Name());
        }).AddTo(subscriptions);
        dialogue->Init();
    }
    void TearDown() override {
        // The handler writes into `sent` through `this`, so it is taken off the bus before the
        // stage is torn down.
        subscriptions.Clear();
        StageTest::TearDown();
    }
    /// Steps frames of kFrame seconds for `seconds`.
    void Wait(double seconds) {
        // Counting from half a frame keeps rounding from adding or losing a step: 0.45 s runs t =
        // 0.005 to 0.445, which is 45 frames.
        for (double t = kFrame / 2; t < seconds; t += kFrame) engine::Application::Step(kFrame);
    }
    void Line(const std::string& title, const std::string& text) { dialogue->ShowText(title, "", text, 0, true); }
    bool ContinueShown() const { return dialogue->continueBtn->gameObject()->activeInHierarchy(); }
    // These read the places a bubble moves between, not where it is at the moment; for that, its
    // own `rect` is read.
    static engine::Vector2 ShownAt(UIDialogueBubble* bubble) { return bubble->showedAnchor->anchoredPosition(); }
    static engine::Vector2 HiddenAt(UIDialogueBubble* bubble) { return bubble->hidedAnchor->anchoredPosition(); }

    ui::Camera* camera = nullptr;
    UIDialogueCutscene* dialogue = nullptr;
    std::vector<std::string> sent;
    rx::CompositeDisposable subscriptions;
};

TEST_F(CutsceneDialogueTest, TheBubblesStandAtTheActorAnchorsInCanvasUnits) {
    Line("", "Nothing plays yet.");
    // Without a cutscene every actor position is the world origin, so all three bubbles share one
    // place: (0 - 2) * 100 = -200 and (0 - 1) * 100 = -100. The hidden place lies 1000 to the left
    // and 400 below it, at (-1200, -500).
    for (UIDialogueBubble* bubble : {dialogue->left(), dialogue->right(), dialogue->center()}) {
        EXPECT_TRUE(At(ShownAt(bubble), -200, -100)); // the world origin seen from (2, 1)
        EXPECT_TRUE(At(HiddenAt(bubble), -1200, -500));
    }

    scene->cutscenePlayer->Play.Execute(std::make_tuple(std::string("intro"), 2.0f));
    ASSERT_TRUE(StepUntil([&] { return scene->cutscenePlayer->currentCutscene() != nullptr; }));
    Wait(2.1); // the step has ended: the picture is frozen and the anchors stay
    Line("Mia", "Look.");
    // Each position is the actor's less the camera's, times 100. For the main actor that is (-1 -
    // 2) * 100 = -300 and (-2 - 1) * 100 = -300; for the author, (0 - 2) * 100 = -200 and (3 - 1)
    // * 100 = 200.
    EXPECT_TRUE(At(ShownAt(dialogue->left()), -300, -300)); // the main actor at (-1, -2)
    EXPECT_TRUE(At(HiddenAt(dialogue->left()), -1300, -700));
    EXPECT_TRUE(At(ShownAt(dialogue->right()), -100, -300)); // the secondary actor at (1, -2)
    EXPECT_TRUE(At(ShownAt(dialogue->center()), -200, 200)); // the author at (0, 3)
    // Long enough for the slide to end, so the bubble itself, and not just its target, must have
    // reached the actor.
    Wait(0.4);
    EXPECT_TRUE(At(dialogue->left()->rect->anchoredPosition(), -300, -300)); // slid in to its actor
}

TEST_F(CutsceneDialogueTest, TheTitlePicksTheBubble) {
    struct Case {
        std::string title;
        const char* bubble;
    };
    // An empty title is narration, the exact main name goes left, and any other name goes right.
    // "mia" goes right as well, because the comparison minds upper and lower case.
    const Case cases[] = {{"", "center"}, {"Mia", "left"}, {"Leo", "right"}, {"Kim", "right"}, {"mia", "right"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        Line(c.title, "Words of " + c.title + ".");
        UIDialogueBubble* expected = std::string(c.bubble) == "left"    ? dialogue->left()
                                     : std::string(c.bubble) == "right" ? dialogue->right()
                                                                        : dialogue->center();
        ASSERT_EQ(dialogue->currentBubble(), expected) << c.bubble;
        EXPECT_EQ(expected->Text(), "Words of " + c.title + ".");
        // The centre bubble has no title to compare, so the check is left out for narration.
        if (expected->HasCharacter()) {
            EXPECT_EQ(expected->Title(), c.title);
        }
        EXPECT_EQ(dialogue->prevCharName(), c.title);
        // Passes the half second after which the continue button appears, so the click below comes
        // when a reader could make it.
        Wait(0.6);
        EXPECT_TRUE(expected->IsVisible());
        EXPECT_EQ(expected->Character(), nullptr) << "no stage character in a cutscene bubble";
        Click(dialogue->continueBtn.Get());
        // Lets the bubble slide out and its Continue be queued, so the next title starts with no
        // bubble shown. The size of `sent` at the end then equals the number of cases.
        Wait(0.4);
        EXPECT_FALSE(expected->IsVisible());
    }
    EXPECT_FALSE(dialogue->center()->HasCharacter()) << "narration has no title";
    EXPECT_EQ(sent.size(), std::size(cases));
}

TEST_F(CutsceneDialogueTest, ContinueShowsAfterHalfASecondAndItsClickQueuesContinueWhenTheBubbleHasHidden) {
    EXPECT_FALSE(ContinueShown());
    Line("Mia", "Look.");
    // The waits of 0.45 s and then 0.1 s put one check just before the half second and one just
    // after it.
    Wait(0.45);
    EXPECT_FALSE(ContinueShown());
    Wait(0.1);
    ASSERT_TRUE(ContinueShown());

    Click(dialogue->continueBtn.Get());
    EXPECT_FALSE(ContinueShown());
    // The same bracketing for the slide out: at 0.25 s nothing is queued yet, at 0.35 s Continue
    // has been sent and the bubble is gone.
    Wait(0.25);
    EXPECT_TRUE(sent.empty()) << "the bubble is still sliding out";
    Wait(0.1);
    EXPECT_EQ(sent, std::vector<std::string>{"Continue"});
    EXPECT_FALSE(dialogue->left()->IsVisible());

    // A second line before the button came: the button comes 0.5 s after the last line, once.
    Line("Leo", "First.");
    // The first line's button would be due at 0.5 s, but the second line at 0.3 s moves it to 0.8
    // s. Hence it is still absent at 0.6 s and present at 0.85 s.
    Wait(0.3);
    Line("", "Second.");
    Wait(0.3);
    EXPECT_FALSE(ContinueShown());
    Wait(0.25);
    ASSERT_TRUE(ContinueShown());
    Click(dialogue->continueBtn.Get());
    // A full second outlasts any timer either line could have left behind.
    Wait(1);
    EXPECT_FALSE(ContinueShown()) << "the earlier line's timer does not bring it back";
    EXPECT_EQ(sent.size(), 2u);
}

TEST_F(CutsceneDialogueTest, LinesWithoutAContinueBetweenThem) {
    Line("Leo", "One.");
    Wait(0.6);
    // A second line for a bubble already shown replaces the text in place; nobody has clicked, so
    // the bubble does not slide out in between.
    Line("Leo", "Two.");
    EXPECT_EQ(dialogue->right()->Text(), "Two.") << "the label changes at once";
    Wait(0.6);
    EXPECT_TRUE(dialogue->right()->IsVisible());

    Line("Mia", "Three.");
    Wait(0.6);
    EXPECT_TRUE(dialogue->left()->IsVisible());
    EXPECT_TRUE(dialogue->right()->IsVisible()) << "a line in another bubble leaves this one shown";
    // Only a continue queues a command; showing a new line over an unanswered one does not.
    EXPECT_TRUE(sent.empty());
}

TEST_F(CutsceneDialogueTest, AClickWhileHiddenOrBeforeAnyLineDoesNothing) {
    // Continue is called directly because no button is shown at this point that could be clicked.
    dialogue->Continue();
    Wait(0.5);
    EXPECT_TRUE(sent.empty()) << "no line yet";

    Line("Mia", "Look.");
    Wait(0.6);
    // Hiding switches off the view root and leaves the bubbles as they are, which is why the left
    // one still counts as visible inside the hidden view.
    dialogue->Hide();
    EXPECT_TRUE(dialogue->isHided());
    EXPECT_FALSE(dialogue->viewRoot->activeSelf());
    dialogue->Continue();
    Wait(0.5);
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(dialogue->left()->IsVisible()) << "the bubble keeps its state in the hidden view";

    dialogue->Show();
    EXPECT_TRUE(dialogue->viewRoot->activeSelf());
    dialogue->Continue();
    Wait(0.5);
    // Exactly one command: the calls made before the first line and while hidden were dropped, not
    // saved up for later.
    EXPECT_EQ(sent, std::vector<std::string>{"Continue"});
}

// --- through the runner ---

class CutsceneDialogueChapterTest : public ChapterTest {
protected:
    CutsceneDialogueChapterTest() : ChapterTest("cutscenedialogue") {}
    void SetUp() override {
        ChapterTest::SetUp();
        // Gives each library character its own name under language 10, the same language State()
        // reads the story state by.
        for (LibCharacter& character : scene->book.characters) character.names = {{10, character.name}};
        dialogue = scene->cutsceneDialogue;
    }
    /// Steps frames until `done` holds; the game seconds that took, or -1 after 60 s.
    double SecondsUntil(const std::function<bool()>& done) {
        // The condition is tested before the first frame, so something already true takes 0 s. The
        // -1 on a timeout fails both an ASSERT_GE against 0 and an EXPECT_NEAR of a duration.
        double elapsed = 0;
        while (!done()) {
            if (elapsed > 60) return -1;
            engine::Application::Step(kFrame);
            elapsed += kFrame;
        }
        return elapsed;
    }
    /// The reader's click on the cutscene dialogue once it may continue.
    void ClickOn() {
        // A failed ASSERT in a helper leaves only the helper, so the click is skipped and the
        // calling test runs on to its own checks.
        ASSERT_GE(SecondsUntil([&] { return dialogue->continueBtn->gameObject()->activeInHierarchy(); }), 0);
        Click(dialogue->continueBtn.Get());
    }
    std::string State() const { return BookProfileHelper::StateByLanguage(scene->profile, 10); }

    UIDialogueCutscene* dialogue = nullptr;
};

TEST_F(CutsceneDialogueChapterTest, TheLinesBetweenTheTwoCommandsGoToTheCutsceneDialogueAndAreNotRecorded) {
    runnerScene->Start();
    ASSERT_GE(SecondsUntilText("Before.", kFrame), 0);
    EXPECT_TRUE(scene->profile.enableSaving);
    Step(50); // the line's own command has completed
    runnerScene->Tap();

    // StartCutscene(intro, 2), then ShowCutsceneDialogue: saving off, the panel hidden, 0.5 s.
    EXPECT_NEAR(SecondsUntil([&] { return !scene->profile.enableSaving; }), 2, 0.05);
    EXPECT_EQ(scene->panel.calls.back(), "Hide");
    EXPECT_FALSE(dialogue->isHided());
    // Timed from the moment saving went off, so the half second is the pause between hiding the
    // panel and the first cutscene line.
    EXPECT_NEAR(SecondsUntil([&] { return dialogue->currentBubble() != nullptr; }), 0.5, 0.05);
    EXPECT_EQ(dialogue->currentBubble(), dialogue->left());
    EXPECT_NE(dialogue->left()->Text().find("Look at the sky."), std::string::npos);
    EXPECT_EQ(LastText().find("Look"), std::string::npos) << "the panel does not get the line";
    // Both are taken while the first cutscene line shows and compared again once the panel is
    // back, so anything recorded by the lines in between would show.
    const int handOvers = scene->saver.handOvers;
    const std::string state = State();

    ClickOn();
    // Each of the three lines goes to a different bubble, so the change of current bubble tells
    // that the next line has arrived.
    ASSERT_GE(SecondsUntil([&] { return dialogue->currentBubble() == dialogue->right(); }), 0);
    EXPECT_NE(dialogue->right()->Text().find("It is beautiful."), std::string::npos);
    EXPECT_EQ(dialogue->right()->Title(), "Leo");
    ClickOn();
    ASSERT_GE(SecondsUntil([&] { return dialogue->currentBubble() == dialogue->center(); }), 0);
    EXPECT_NE(dialogue->center()->Text().find("The stars came out."), std::string::npos);

    // "#CompleteCutscene #HideCutsceneDialogue": the hide runs first, saving is back 0.3 s later, the
    // panel shows again, and the rest of the cutscene plays before the line.
    const size_t panelCalls = scene->panel.calls.size();
    ClickOn();
    ASSERT_GE(SecondsUntil([&] { return dialogue->isHided(); }), 0);
    EXPECT_NE(scene->cutscenePlayer->currentCutscene(), nullptr) << "the cutscene has not been completed yet";
    EXPECT_FALSE(scene->profile.enableSaving);
    EXPECT_NEAR(SecondsUntil([&] { return scene->profile.enableSaving; }), 0.3, 0.05);
    // The cutscene lasts 4 s and stood still at 2 s, so completing it takes the other 2 s before
    // the story reaches the next line.
    EXPECT_NEAR(SecondsUntilText("Back to the hall.", kFrame), 2, 0.05) << "the rest of the cutscene";
    const std::vector<std::string> later(scene->panel.calls.begin() + std::ptrdiff_t(panelCalls), scene->panel.calls.end());
    ASSERT_EQ(later.size(), 2u);
    EXPECT_EQ(later[0], "Show");
    // Searching backwards from position 0 can match only at the start, so this tests the beginning
    // of the call and leaves the words after the speaker open.
    EXPECT_EQ(later[1].rfind("ShowText(Mia|", 0), 0u) << later[1];
    EXPECT_NE(dialogue->center()->Text().find("The stars came out."), std::string::npos)
        << "the cutscene dialogue gets no more lines";
    EXPECT_EQ(scene->saver.handOvers, handOvers) << "nothing was recorded while the cutscene dialogue showed";
    EXPECT_EQ(State(), state);

    Step(50);
    runnerScene->Tap();
    ASSERT_GE(SecondsUntilText("After.", kFrame), 0);
    // Recording works again outside the cutscene dialogue: one more line means one more hand-over
    // and a changed state.
    EXPECT_EQ(scene->saver.handOvers, handOvers + 1);
    EXPECT_NE(State(), state);
}

} // namespace
} // namespace Quorvane::Talewind::stagetest
