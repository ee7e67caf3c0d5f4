// The bubble, the answer button and the tap filter from their registered templates.
#include "inkstage/CanvasPositioningExtensions.h"
#include "inkstage/InkStageViews.h"
#include "inkstage/ResponceButton.h"
#include "inkstage/UIDialogueBubble.h"
#include "inkstage/UIDialogueTapEventFilter.h"
#include "support/EngineTest.h"
#include "ui/Canvas.h"

#include <gtest/gtest.h>

namespace Quorvane::Talewind::testing {
namespace {

// Runs the bubble, the answer button and the tap filter one at a time, without the book scene
// around them. The bubble and the button are copies of templates built by InkStageViews and placed
// under a bare canvas, while the filter is added straight to an empty object. Time passes only
// through Step(), at 60 frames a second unless a frame length is given, so the tests can look at a
// state just before and just after an animation or timer ends. Callbacks are counted or recorded
// by the fixtures, which shows both that they came and that none came twice.
class BubbleTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = engine::GameObject::Create("Canvas")->AddComponent<ui::Canvas>();
        bubbleTemplate = InkStageViews::MakeTemplate("UIDialogueBubble", "LeftBubble", {{"side", "left"}});
        bubble = engine::Instantiate(bubbleTemplate->GetComponent<UIDialogueBubble>(), canvas->transform());
        Step();
    }
    // The added half rounds to the nearest frame, since int() alone cuts off: 0.5 s is 30 frames.
    void StepSeconds(double s) { Step(int(s * 60 + 0.5)); }

    ui::Canvas* canvas = nullptr;
    std::shared_ptr<engine::GameObject> bubbleTemplate;
    UIDialogueBubble* bubble = nullptr;
};

// The counter tells the two kinds of call apart. Hide on the hidden bubble raises it to 1 at once,
// the real Show makes it 2 after its animation, the second Show makes it 3 with no frame in
// between, and the real Hide ends at 4.
TEST_F(BubbleTest, ShowOnAShownBubbleAndHideOnAHiddenOneOnlyCallBack) {
    int calls = 0;
    bubble->Hide([&calls] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(bubble->rect->gameObject()->activeSelf());
    bubble->SetText("Hello.");
    bubble->Show(0, [&calls] { ++calls; });
    StepSeconds(1);
    ASSERT_TRUE(bubble->IsVisible());
    EXPECT_EQ(calls, 2);
    // Taken at rest, to show that the second Show with its 50 does not move the bubble.
    const engine::Vector2 at = bubble->rect->anchoredPosition();
    bubble->Show(50, [&calls] { ++calls; });
    EXPECT_EQ(calls, 3);
    StepSeconds(0.5);
    EXPECT_EQ(bubble->rect->anchoredPosition(), at);
    bubble->Hide([&calls] { ++calls; });
    StepSeconds(0.5);
    EXPECT_EQ(calls, 4);
    EXPECT_FALSE(bubble->IsVisible());
    EXPECT_FALSE(bubble->rect->gameObject()->activeSelf());
}

TEST_F(BubbleTest, TheTimerShowsWholeSecondsAndTheShareLeft) {
    bubble->SetTimer(10, 9.95f);
    EXPECT_TRUE(bubble->timer->activeSelf());
    // The seconds are cut off, not rounded: 9.95 shows as 9, while the bar keeps the fraction,
    // 9.95 / 10 = 0.995.
    EXPECT_EQ(bubble->timerText->text(), "9");
    EXPECT_NEAR(bubble->timerProgress->fillAmount(), 0.995f, 1e-5);
    bubble->SetTimer(10, 0);
    // At zero the timer is hidden, yet its text is still written.
    EXPECT_FALSE(bubble->timer->activeSelf());
    EXPECT_EQ(bubble->timerText->text(), "0");
}

TEST_F(BubbleTest, SetPositionMovesBothAnchors) {
    bubble->SetPosition({100, 50, 0});
    EXPECT_EQ(bubble->showedAnchor->anchoredPosition(), engine::Vector2(100, 50));
    // The hidden anchor keeps a fixed offset of (-1000, -400) from the shown one: 100 - 1000 =
    // -900 and 50 - 400 = -350.
    EXPECT_EQ(bubble->hidedAnchor->anchoredPosition(), engine::Vector2(-900, -350));
}

TEST_F(BubbleTest, ViewportPointsBecomeCanvasPositionsAroundTheCentre) {
    using UI::CanvasPositioningExtensions;
    EXPECT_EQ(CanvasPositioningExtensions::ViewportToCanvasPosition(*canvas, {0.5f, 0.5f, 7}), engine::Vector3(0, 0, 0));
    // The offset from the centre times the canvas size: 0.5 * 1080 = 540 and 0.5 * 1920 = 960.
    // Depth is dropped, as the 7 above becomes 0.
    EXPECT_EQ(CanvasPositioningExtensions::ViewportToCanvasPosition(*canvas, {1, 1, 0}), engine::Vector3(540, 960, 0));
}

TEST_F(BubbleTest, ShortAndLongTextsAreRevealedInTheSameTime) {
    // A new bubble is hidden and this test does not call Show(), so it switches the object on
    // itself.
    bubble->rect->gameObject()->SetActive(true);
    for (size_t length : {size_t(10), size_t(300)}) {
        bubble->SetText(std::string(length, 'a'));
        bubble->Typewrite();
        // A speed of 50 times the length means every text takes 1/50 s: 10 characters run at 500 a
        // second, 300 at 15000. One frame of 0.021 s is just longer than that 0.02 s.
        EXPECT_FLOAT_EQ(bubble->typewriter->speed(), 50.0f * float(length));
        Step(1, 0.021);
        EXPECT_FALSE(bubble->typewriter->isPlaying()) << length << " characters";
    }
    bubble->SetText("Привет");
    bubble->Typewrite();
    // Six letters take 12 bytes in UTF-8, so counting bytes would give 600 instead of 300.
    EXPECT_FLOAT_EQ(bubble->typewriter->speed(), 50.0f * 6) << "counted in 16-bit units, not bytes";
}

TEST_F(BubbleTest, AThoughtOnABubbleWithoutItsBackdropOnlyHidesTheSpeechBackdrop) {
    // Destroyed at once, so SetIsMind() already finds the part missing on the next line.
    engine::Object::DestroyImmediate(bubble->mindSubstrate->gameObject());
    bubble->SetIsMind(true);
    EXPECT_TRUE(bubble->IsMind());
    EXPECT_FALSE(bubble->speechSubstrate->gameObject()->activeSelf());
    bubble->SetIsMind(false);
    EXPECT_TRUE(bubble->speechSubstrate->gameObject()->activeSelf());
}

TEST_F(BubbleTest, ATemplateMissingAPartFailsWhenItWakes) {
    ExpectLogged("BrokenBubble: Not all initialize!");
    auto broken = InkStageViews::MakeTemplate("UIDialogueBubble", "BrokenBubble");
    // Taken from the template, so the copy made below lacks it too. The error is logged during
    // Instantiate(), with no frame in between, so it has to be announced before.
    broken->GetComponent<UIDialogueBubble>()->timerText = nullptr;
    engine::Instantiate(broken.get(), canvas->transform());
    EXPECT_TRUE(log.Contains("BrokenBubble: Not all initialize!"));
}

class AnswerButtonTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = engine::GameObject::Create("Canvas")->AddComponent<ui::Canvas>();
        buttonTemplate = InkStageViews::MakeTemplate("ResponceButton", "ResponceButton");
        button = engine::Instantiate(buttonTemplate->GetComponent<ResponceButton>(), canvas->transform());
        button->OnChoose.AddListener([this](int32_t index, int32_t price) {
            // Index and price go into one string, so a single comparison checks the values, the
            // order and the number of presses.
            pressed.push_back(std::to_string(index) + ":" + std::to_string(price));
        });
    }
    void Press() {
        ui::PointerEventData e;
        button->button()->OnPointerClick(e);
    }

    ui::Canvas* canvas = nullptr;
    std::shared_ptr<engine::GameObject> buttonTemplate;
    ResponceButton* button = nullptr;
    std::vector<std::string> pressed;
};

TEST_F(AnswerButtonTest, ThePriceBadgeShowsOnlyForAPaidAnswer) {
    button->Init("Free", 0, 0, 0);
    EXPECT_FALSE(button->paid->activeSelf());
    // The price is written even when its badge is hidden.
    EXPECT_EQ(button->price->text(), "0");
    button->Init("Paid", 1, 30, 0);
    EXPECT_TRUE(button->paid->activeSelf());
    EXPECT_EQ(button->price->text(), "30");
    EXPECT_EQ(button->text->text(), "Paid");
}

// Presses at frame 0 and frame 10 are dropped, not kept for later: after the press at frame 20 the
// list holds exactly one entry.
TEST_F(AnswerButtonTest, NoPressCountsBeforeTheInAnimationEnds) {
    button->Init("Go", 2, 5, 0);
    Press();
    Step(10);
    Press();
    EXPECT_TRUE(pressed.empty());
    Step(10);
    Press();
    EXPECT_EQ(pressed, (std::vector<std::string>{"2:5"}));
}

TEST_F(AnswerButtonTest, HideLocksAtOnceEvenWhenItsAnimationStartsLater) {
    button->Init("Go", 0, 0, 0);
    Step(30);
    int done = 0;
    button->Hide(1.0f, [&done] { ++done; });
    Press();
    EXPECT_TRUE(pressed.empty());
    Step(20);
    // Only 20 frames, a third of a second, have passed, although the delay given was 1 s.
    EXPECT_EQ(done, 1) << "the tweener's completion does not count the base delay";
    button->Init("Again", 0, 0, 0);
    // Long enough for the in animation to end, so it is Lock() alone that stops the next press.
    Step(30);
    button->Lock();
    Press();
    EXPECT_TRUE(pressed.empty());
}

class TapFilterTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        filter = engine::GameObject::Create("Continue")->AddComponent<UIDialogueTapEventFilter>();
        filter->PointerClick.Subscribe([this] { ++taps; });
    }
    void Tap() { filter->OnPointerClick(e); }
    UIDialogueTapEventFilter* filter = nullptr;
    ui::PointerEventData e;
    int taps = 0;
};

TEST_F(TapFilterTest, ATapThatEndsADragIsNotPassedOn) {
    Tap();
    filter->OnBeginDrag(e);
    Tap();
    EXPECT_EQ(taps, 1);
    filter->OnEndDrag(e);
    Tap();
    EXPECT_EQ(taps, 2);
}

TEST_F(TapFilterTest, ADragEndsAtTheLatestFiveSecondsAfterItBegan) {
    filter->OnBeginDrag(e);
    // 294 frames without an OnEndDrag, so the flag is still set; the 12 below bring it to 306
    // frames, or 5.1 s.
    Step(int(4.9 * 60));
    Tap();
    EXPECT_EQ(taps, 0);
    Step(12);
    Tap();
    EXPECT_EQ(taps, 1);
}

TEST_F(TapFilterTest, AnEarlierDragsTimerClearsTheFlagDuringALaterDrag) {
    filter->OnBeginDrag(e);
    Step(120);
    filter->OnEndDrag(e);
    filter->OnBeginDrag(e);
    Step(int(3.2 * 60));
    Tap();
    EXPECT_EQ(taps, 1);
}

} // namespace
} // namespace Quorvane::Talewind::testing
