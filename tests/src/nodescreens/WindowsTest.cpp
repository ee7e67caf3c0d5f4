/*
 * Drives the dialog bubbles and windows of the loaded game scene through Show, Hide, taps and
 * direct handler calls, and checks when their callbacks run and when they go inactive. Tests
 * advance the scene by a number of frames of a given length, so hide and display times are checked
 * to the frame. Animator states tell showing from hiding, while the object's active flag tells
 * whether the window is still there at all.
 */
#include "anim/AnimatorController.h"
#include "engine/GameObject.h"
#include "foundation/ui/TextBubbleUnfoldAnimation.h"
#include "nodescreens/UIAlertDialog.h"
#include "nodescreens/UISetNameDialog.h"
#include "nodescreens/UITextBubble.h"
#include "ui/Button.h"
#include "ui/EventSystem.h"
#include "ui/Image.h"
#include "ui/Typewriter.h"

#include "support/GameSceneTest.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Talewind::Game::UI;
using Talewind::Utilities::UI::TextBubbleUnfoldAnimation;

class Windows : public testsupport::GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        LoadGameScene();
    }
    template <class W>
    static W* Dialog(const char* name) {
        return Find<W>(std::string("GameCanvas/Dialogs/") + name);
    }
    template <class W>
    static W* Window(const char* name) {
        return Find<W>(std::string("GameCanvas/Windows/") + name);
    }
    // Compares the state that layer 0 is in now. The tests step at least once between a Show or
    // Hide and this check, so that the animator has had a frame to change state.
    static bool InState(engine::Component* window, const char* state) {
        return window->GetComponent<anim::Animator>()->GetCurrentAnimatorStateInfo(0).shortNameHash ==
               anim::StringToHash(state);
    }
    static bool Active(engine::Component* c) { return c->gameObject()->activeSelf(); }
};

TEST_F(Windows, HidingABubbleCompletesInTheCallWhenInactiveAndAfterHideTimeWhenShown) {
    auto* bubble = Dialog<UIDialog>("AuthorDialog");
    int completed = 0;
    // The bubble has not been shown yet, so there is nothing to animate and the callback runs
    // before Hide returns, without a step.
    bubble->Hide([&] { ++completed; });
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(Active(bubble));

    bubble->Show("Night falls.", [] {});
    Step();
    EXPECT_TRUE(InState(bubble, "Show"));
    bubble->Hide([&] { ++completed; });
    EXPECT_FALSE(bubble->CanvasGroup()->interactable);
    Step(4, 0.25); // exactly hideTime: not yet past it
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(InState(bubble, "Hide"));
    // The fifth quarter second makes 1.25 s, the first frame past the hide time; the callback and
    // the deactivation both belong to it.
    Step(1, 0.25);
    EXPECT_EQ(completed, 2);
    EXPECT_FALSE(Active(bubble));
}

TEST_F(Windows, AShowDuringTheHideDropsThatHidesCompletion) {
    auto* bubble = Dialog<UICharacterDialog>("CharacterLeftDialog");
    int hidden = 0;
    bubble->Show("Anna", "Wait!", [] {});
    Step();
    bubble->Hide([&] { ++hidden; });
    // Half a second is only half of the hide time, so the second Show arrives while the hide is
    // still running.
    Step(2, 0.25);
    bubble->Show("Anna", "Wait for me!", [] {});
    // Three more seconds go well past the end of the interrupted hide, so a late callback or
    // deactivation would be noticed.
    Step(12, 0.25);
    EXPECT_EQ(hidden, 0);
    EXPECT_TRUE(Active(bubble));
    EXPECT_TRUE(bubble->CanvasGroup()->interactable && bubble->CanvasGroup()->blocksRaycasts);
    EXPECT_EQ(bubble->characterName.Get()->text(), "Anna");
    EXPECT_EQ(bubble->text.Get()->text(), "Wait for me!");
}

TEST_F(Windows, ATapRunsTheTapActionOnceAndASecondOneLogs) {
    auto* bubble = Dialog<UIInfoDialog>("InfoDialog");
    int taps = 0;
    bubble->Show("A new day.", [&] { ++taps; });
    Step();
    Tap(bubble); // during the typing: completes at once
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(Active(bubble)); // the owner hides it
    EXPECT_FALSE(bubble->CanvasGroup()->interactable);
    Tap(bubble); // input is off: the tap does not reach it
    EXPECT_EQ(taps, 1);
    ExpectLogged("complete action not set with ");
    // Calling the handler directly goes round the interactable flag that stopped the second tap.
    // The first tap has used up the action, so the call ends in the logged error.
    bubble->UI_Close();
    EXPECT_EQ(log.Count(engine::LogType::Error, "complete action not set with A new day."), 1u);
    // Show accepts a null action; the error comes only with the tap and names the text being
    // shown.
    bubble->Show("No action.", nullptr);
    Step();
    Tap(bubble);
    EXPECT_EQ(log.Count(engine::LogType::Error, "complete action not set with No action."), 1u);
    EXPECT_EQ(taps, 1);
}

TEST_F(Windows, TheSameTextUnfoldsOnceUntilTheBubbleHides) {
    auto* bubble = Dialog<UIDialog>("AuthorDialog");
    ui::Typewriter* typewriter = bubble->bubbleUnfold.Get()->typewriter.Get();
    bubble->Show("Rain.", [] {});
    EXPECT_TRUE(typewriter->isPlaying());
    Step(2, 0.5);
    EXPECT_FALSE(typewriter->isPlaying());
    // While the bubble is still up, showing the text it already has does not restart the typing.
    bubble->Show("Rain.", [] {});
    EXPECT_FALSE(typewriter->isPlaying());
    bubble->Hide(nullptr);
    // 1.5 s is past the hide time. Once the bubble has gone inactive, the same text counts as new
    // and is typed again.
    Step(3, 0.5);
    ASSERT_FALSE(Active(bubble));
    bubble->Show("Rain.", [] {});
    EXPECT_TRUE(typewriter->isPlaying());
}

TEST_F(Windows, AnAlertShownAgainStaysAFullDisplayTimeFromTheSecondShow) {
    auto* alert = Window<UIAlertDialog>("AlertDialog");
    alert->Show("Saved", "Your progress is saved.");
    Step(5, 0.25); // 1.25 s: past displayTime
    Step();
    EXPECT_TRUE(InState(alert, "Hide"));
    // Shortened by the single frame stepped above: 1.25 + 1/60 + (0.25 - 1/60) gives exactly 1.5
    // s.
    Step(1, 0.25 - 1.0 / 60); // 1.5 s
    alert->Show("Bought", "The pack is yours.");
    // A hide left over from the first Show would have closed the window by now, so still being in
    // Show proves that the timing started anew.
    Step(4, 0.25); // 2.5 s: exactly a displayTime after the second show
    EXPECT_TRUE(InState(alert, "Show"));
    EXPECT_EQ(alert->titleText.Get()->text(), "Bought");
    Step(4, 0.25); // 3.5 s: hiding for 0.75 s
    EXPECT_TRUE(Active(alert));
    // 3.75 s: a full second of hiding, and the window is gone.
    Step(1, 0.25);
    EXPECT_FALSE(Active(alert));
}

TEST_F(Windows, AMissingReferenceStopsTheWindowWhenItWakes) {
    auto* bubble = Dialog<UIDialog>("AuthorDialog");
    // The reference must be cleared while the dialog is still inactive, because the check runs
    // when the object first wakes.
    bubble->body = nullptr;
    ExpectLogged("AuthorDialog:  body not set");
    bubble->gameObject()->SetActive(true);
    EXPECT_EQ(log.Count(engine::LogType::Exception, "AuthorDialog:  body not set"), 1u);
}

class EntryWindows : public Windows {
protected:
    // Looks up the window that is already in the scene; despite the name nothing is created.
    static UISetNameDialog* MakeNameDialog() { return Window<UISetNameDialog>("SetNameDialog"); }
};

TEST_F(EntryWindows, TheNameWindowReportsTheTypedTextAfterItsHide) {
    auto* dialog = MakeNameDialog();
    std::vector<std::string> names;
    dialog->Show("Anna", [&](const std::string& name) { names.push_back(name); });
    Step();
    EXPECT_EQ(dialog->placeholder.Get()->text(), "Anna");
    Tap(dialog); // confirm with an empty field
    // 0.75 s falls inside the hide, so the name must not have been reported yet.
    Step(3, 0.25);
    EXPECT_TRUE(names.empty());
    ExpectLogged("complete action not set");
    dialog->UI_SetName(); // a second confirm during the hide
    EXPECT_EQ(log.Count(engine::LogType::Error, "complete action not set"), 1u);
    // 1.25 s after the confirm. The report is the empty string: the placeholder "Anna" is not put
    // in place of an empty field, and the second confirm adds no second report.
    Step(2, 0.25);
    EXPECT_EQ(names, std::vector<std::string>{""});
    EXPECT_FALSE(Active(dialog));

    dialog->Show("Mira", [&](const std::string& name) { names.push_back(name); });
    dialog->input.Get()->SetText(" <b>Zoë</b> ");
    // This hide comes without a confirm, and the typed text has to survive it into the next Show.
    dialog->Hide(nullptr);
    Step(5, 0.25);
    dialog->Show("Anna", [&](const std::string& name) { names.push_back(name); });
    EXPECT_EQ(dialog->input.Get()->text(), " <b>Zoë</b> "); // kept between shows
    dialog->UI_SetName();
    Step(5, 0.25);
    EXPECT_EQ(names.back(), " <b>Zoë</b> "); // exactly as typed
    // The field itself cuts the text: 40 characters go in and kNameLimit come out.
    dialog->input.Get()->SetText(std::string(40, 'x'));
    EXPECT_EQ(dialog->input.Get()->text(), std::string(UISetNameDialog::kNameLimit, 'x'));
}

TEST_F(EntryWindows, TheDescriptionWindowReportsAboutASecondAfterItsTap) {
    auto* dialog = Window<UIChapterDescriptionDialog>("ChapterDescriptionDialog");
    int closed = 0;
    dialog->Show("Chapter 2", "The storm.", [&] { ++closed; });
    Step();
    Tap(dialog);
    ExpectLogged("complete action not set with ");
    // The action was taken by the tap, so a second close finds none even though the first has not
    // reported yet. The error names the title, not the description.
    dialog->UI_Close();
    EXPECT_EQ(log.Count(engine::LogType::Error, "complete action not set with Chapter 2"), 1u);
    // 58 frames are about 0.97 s and the three after them make about 1.02 s, so the callback has
    // to fall between the two checks.
    Step(58);
    EXPECT_EQ(closed, 0);
    Step(3);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Active(dialog));
}

} // namespace
