/*
 * Directs the dialog windows: it decides which bubble shows a line and when, and has the character
 * controller bring the speaker in or send it away. A line first lets the windows on screen hide,
 * then waits its delay, and then opens the bubble of its kind and side, while the speaker loads
 * and slides in. The delay is skipped when the speaker stays the same, and a line for the bubble
 * already open just replaces its text. A tap on the bubble runs the line's completion, and a
 * problem with side or speaker goes to the error callback. The tests step frames of fixed length,
 * so their numbers rest on a window needing about a second to hide.
 */
#include "nodeplayer/DialogController.h"

#include "engine/GameObject.h"
#include "nodescreens/UITextBubble.h"
#include "ui/render/Display.h"

#include "support/GameSceneDoubles.h"
#include "support/GameSceneTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Talewind::Game;
using Characters::Character;
using Talewind::Game::Books::Book;
using testsupport::ChoiceProbe;
using testsupport::StepUntil;

class Director : public testsupport::GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        // The doubles are installed before the scene is loaded, because the choice dialog found in
        // it later has to be the probe.
        testsupport::GameSceneDoubles::Install();
        LoadGameScene();
        dialog = Find<DialogController>("Dialog");
        ASSERT_NE(dialog, nullptr);
        character = Find<DialogCharacterController>("DialogCharacter");
    }
    void TearDown() override {
        testsupport::GameSceneDoubles::Remove();
        GameSceneTest::TearDown();
    }
    template <class W>
    static W* Bubble(const char* name) {
        return Find<W>(std::string("GameCanvas/Dialogs/") + name);
    }
    static bool Shown(engine::Component* c) { return c->gameObject()->activeSelf(); }
    static std::string TextOf(UI::UITextBubble* bubble) { return bubble->text.Get()->text(); }

    /// A line of `who` on the left; counts its taps and logs its errors.
    void Say(const char* who, const std::string& text, float delay = 0, CharacterSide side = CharacterSide::Left) {
        // The same string serves as the item id and as the name shown in the bubble, so a test can
        // check the speaker's name against the id.
        dialog->ShowCharacterDialog(delay, side, nb, 0, Character::Item::Of(who), "smile", who, text, [this] { ++taps; },
                                    [this](const std::string& e) { errors.push_back(e); });
    }
    void Think(const char* who, const std::string& text) {
        dialog->ShowThoughtsDialog(0, CharacterSide::Left, nb, 0, Character::Item::Of(who), "smile", who, text,
                                   [this] { ++taps; }, [this](const std::string& e) { errors.push_back(e); });
    }
    /// Waits until the character's load and slide are over (both come within a second).
    void Settle() { Step(70, 1.0 / 60); }
    // Null both when there is no entry for her and when the entry holds no object.
    Character* Anna() {
        auto it = character->characters().find(Character::Item::Of("anna"));
        return it == character->characters().end() ? nullptr : it->second.obj.Get();
    }

    const Book::Item nb = Book::Item::Of("nb");
    DialogController* dialog = nullptr;
    DialogCharacterController* character = nullptr;
    int taps = 0;
    std::vector<std::string> errors;
};

TEST_F(Director, TheWindowsHideOneAfterAnotherAndAtOnceWhenNoneIsShown) {
    int hidden = 0;
    // With no window open there is nothing to wait for, so the completion comes inside the call.
    dialog->HideAllDialogs([&] { ++hidden; });
    EXPECT_EQ(hidden, 1);
    Bubble<UI::UIDialog>("AuthorDialog")->Show("Night.", nullptr);
    Bubble<UI::UIInfoDialog>("InfoDialog")->Show("Day one.", nullptr);
    Step();
    dialog->HideAllDialogs([&] { ++hidden; });
    Step(6, 0.25); // 1.5 s: the first is gone, the second still hiding
    EXPECT_FALSE(Shown(Bubble<UI::UIDialog>("AuthorDialog")));
    EXPECT_TRUE(Shown(Bubble<UI::UIInfoDialog>("InfoDialog")));
    EXPECT_EQ(hidden, 1);
    // Nine frames of 0.25 s make 2.25 s in all, enough for two windows that hide one after the
    // other.
    Step(3, 0.25);
    EXPECT_EQ(hidden, 2);
    EXPECT_FALSE(Shown(Bubble<UI::UIInfoDialog>("InfoDialog")));
}

TEST_F(Director, ANewSpeakerWaitsTheBubbleDelayAndTheSameOneIsAnsweredAtOnce) {
    auto* left = Bubble<UI::UICharacterDialog>("CharacterLeftDialog");
    Say("anna", "Hello.", 0.5f);
    EXPECT_FALSE(Shown(left));
    Step(7, 1.0 / 16); // 0.4375 s
    EXPECT_FALSE(Shown(left));
    // Nine sixteenths, 0.5625 s, are past the delay of 0.5 s.
    Step(2, 1.0 / 16);
    EXPECT_TRUE(Shown(left));
    EXPECT_EQ(left->characterName.Get()->text(), "anna");
    Settle();
    ASSERT_NE(Anna(), nullptr);
    EXPECT_TRUE(Anna()->gameObject()->activeSelf());
    EXPECT_EQ(Anna()->transform()->parent(), character->leftPivot.Get());

    // The new text is there without a step, and no delay is left pending, although 0.5 s is asked
    // for again.
    Say("anna", "Again.", 0.5f);
    EXPECT_TRUE(Shown(left));
    EXPECT_EQ(TextOf(left), "Again.") << "no delay for the same speaker";
    EXPECT_EQ(dialog->bubbleDelayAction(), nullptr);
    testsupport::GameSceneTest::Tap(left);
    // Two lines were spoken but only one is counted: the text that was replaced takes its
    // completion with it.
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(errors.empty());
}

TEST_F(Director, WithoutDelayTheBubbleComesOnTheNextFrame) {
    auto* left = Bubble<UI::UICharacterDialog>("CharacterLeftDialog");
    Say("anna", "Hello.");
    // Even a delay of zero is not answered in the call, so a caller cannot count on the bubble
    // right after asking.
    EXPECT_FALSE(Shown(left));
    Step();
    EXPECT_TRUE(Shown(left));
}

TEST_F(Director, TheSameSpeakerGoingFromSpeechToThoughtWaitsForTheSpeechToHide) {
    Say("anna", "Hello.");
    Settle();
    auto* speech = Bubble<UI::UICharacterDialog>("CharacterLeftDialog");
    auto* thought = Bubble<UI::UICharacterDialog>("LeftThoughtDialog");
    // The speaker is the same but the bubble is another one, so the thought has to wait for the
    // speech to hide. That is still running after 1 s and over after 1.25 s.
    Think("anna", "Odd.");
    EXPECT_FALSE(Shown(thought));
    Step(4, 0.25);
    EXPECT_FALSE(Shown(thought));
    Step(1, 0.25);
    EXPECT_FALSE(Shown(speech));
    EXPECT_TRUE(Shown(thought));
    EXPECT_EQ(TextOf(thought), "Odd.");
}

TEST_F(Director, AnInformationLineKeepsTheSpeakerAndANarratorLineSendsItAway) {
    Say("anna", "Hello.");
    Settle();
    dialog->ShowInfoDialog(0, "Day two.", nullptr);
    // Eighty frames are 1.33 s, enough for the old bubble to hide and the new one to open.
    Step(80, 1.0 / 60);
    EXPECT_TRUE(Shown(Bubble<UI::UIInfoDialog>("InfoDialog")));
    EXPECT_TRUE(Anna()->gameObject()->activeSelf());
    dialog->ShowAuthorDialog(0, "Later.", nullptr);
    Step(80, 1.0 / 60);
    EXPECT_TRUE(Shown(Bubble<UI::UIDialog>("AuthorDialog")));
    EXPECT_FALSE(Anna()->gameObject()->activeSelf());
    // The narrator only hides the speaker. She stays current, which is why her next line counts as
    // one by the same speaker.
    EXPECT_EQ(character->CurrentCharacterItem(), Character::Item::Of("anna"));

    // Back after the narrator: the same speaker, no delay, sliding in again.
    Say("anna", "Me again.", 5);
    // About 1.02 s have passed, so the bubble could not be open if the delay of 5 s had been kept.
    Step(61, 1.0 / 60);
    EXPECT_TRUE(Shown(Bubble<UI::UICharacterDialog>("CharacterLeftDialog")));
    EXPECT_TRUE(Anna()->gameObject()->activeSelf());

    // Two default choices are enough, since the probe records only their number and the question.
    std::vector<DialogController::Choice> options(2);
    dialog->ShowAuthorChoice(0, "Which way?", options, nullptr);
    Step(80, 1.0 / 60);
    auto* probe = Find<ChoiceProbe>("GameCanvas/Dialogs/AuthorChoiceDialog");
    EXPECT_TRUE(Shown(probe));
    EXPECT_EQ(probe->text, "Which way?");
    EXPECT_EQ(probe->options, 2u);
    EXPECT_FALSE(Anna()->gameObject()->activeSelf());
}

TEST_F(Director, AnEmptyLineCompletesInTheCallAndLeavesTheScreenAsItWas) {
    Say("anna", "Hello.");
    Settle();
    Say("anna", "");
    Think("anna", "");
    int done = 0;
    dialog->ShowAuthorDialog(0, "", [&] { ++done; });
    dialog->ShowInfoDialog(0, "", [&] { ++done; });
    // No bubble was tapped: both empty lines ran their tap callback themselves, as the narrator
    // and information lines below did with theirs.
    EXPECT_EQ(taps, 2);
    EXPECT_EQ(done, 2);
    Step();
    EXPECT_TRUE(Shown(Bubble<UI::UICharacterDialog>("CharacterLeftDialog")));
    EXPECT_TRUE(Anna()->gameObject()->activeSelf());
}

TEST_F(Director, HidingDropsAPendingBubbleWithItsCompletion) {
    int pending = 0, hidden = 0;
    dialog->ShowAuthorDialog(1, "Soon.", [&] { ++pending; });
    // Makes sure that a bubble really is waiting, or the checks below would pass without Hide
    // having dropped it.
    ASSERT_NE(dialog->bubbleDelayAction(), nullptr);
    dialog->Hide([&] { ++hidden; });
    EXPECT_EQ(hidden, 1);
    // These 2.5 s go well past the delay of 1 s, so a bubble that was still scheduled would have
    // opened.
    Step(10, 0.25);
    EXPECT_FALSE(Shown(Bubble<UI::UIDialog>("AuthorDialog")));
    EXPECT_EQ(pending, 0);
}

TEST_F(Director, ACharacterThatCannotBeLoadedStillLeavesItsLineToTap) {
    Say("ghost", "Boo.");
    // The failed speaker does not hold back the bubble. The player can still tap the line, which
    // keeps the story from stopping there.
    Step(2);
    auto* left = Bubble<UI::UICharacterDialog>("CharacterLeftDialog");
    ASSERT_TRUE(Shown(left));
    EXPECT_EQ(errors, std::vector<std::string>{"Can't find asset name nb ghost"});
    testsupport::GameSceneTest::Tap(left);
    EXPECT_EQ(taps, 1);
}

TEST_F(Director, ASideThatCannotBeShownReportsAndShowsNoBubble) {
    Say("anna", "Where am I?", 0, CharacterSide::Default);
    Settle();
    EXPECT_FALSE(Shown(Bubble<UI::UICharacterDialog>("CharacterRightDialog")));
    EXPECT_FALSE(Shown(Bubble<UI::UICharacterDialog>("CharacterLeftDialog")));
    EXPECT_EQ(errors, (std::vector<std::string>{"Default not implemented", "Default not implemented"}))
        << "once by the director, once more by the character";
    errors.clear();
    Say("anna", "Still lost.", 0, CharacterSide::Default); // the same speaker now
    // Checked without a step: for the same speaker there is no new load to wait for, and a single
    // report is made inside the call.
    EXPECT_EQ(errors, std::vector<std::string>{"Default not implemented"});
}

} // namespace

namespace {

TEST_F(Director, TheSpeakerStandsInItsSavedOutfitBesideTheBubble) {
    // The outfit is saved before the line is spoken, because the speaker is dressed from it when
    // she is shown.
    SaveBookCharacter& save = Find<PlayerController>("Player")->ProgressBooks().Get(nb).Characters().Get(Character::Item::Of("girl"));
    save.dresses.Get(0).Set(Characters::CharacterDress::Item("red", Characters::CharacterDress::Layer::Of("wear")));
    Say("girl", "Shall we?");
    // The load takes an unknown number of frames, so the test waits until she is current and only
    // then lets Settle cover the slide.
    ASSERT_TRUE(StepUntil([&] { return character->CurrentCharacterItem() == Character::Item::Of("girl"); }));
    Settle();
    ASSERT_TRUE(errors.empty()) << errors.front();
    // The pixels below are read from this rendered frame, so the slide must be over before it is
    // drawn. The saved image lets a person look at the same frame.
    ui::Display::Render();
    ui::Display::SaveFrame((std::filesystem::path(HOUSE_BINARY_DIR) / "dialogue-speaker.png").string());
    // The bubble in the lower part of the screen, the speaker above it on the left.
    EXPECT_TRUE(uitest::Near(ui::Display::ReadPixel(270, 80), {247, 242, 230, 255}, 12));
    // Samples a grid of 23 by 50 points, 1150 in all, and counts those that differ from a
    // reference pixel of the same frame, away from the speaker. More than 40 are needed, so a few
    // stray pixels do not pass for a figure.
    int coloured = 0;
    for (int y = 200; y < 700; y += 10) {
        for (int x = 20; x < 250; x += 10) {
            if (!uitest::Near(ui::Display::ReadPixel(x, y), ui::Display::ReadPixel(530, 500), 10)) ++coloured;
        }
    }
    EXPECT_GT(coloured, 40) << "the speaker is drawn on the left";
}

} // namespace
