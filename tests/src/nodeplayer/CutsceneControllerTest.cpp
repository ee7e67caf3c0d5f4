/*
 * Plays cutscenes at three levels: the controller that places and removes them, the dialog
 * controller inside a placed one, and the game controller that passes requests on. A request
 * normally loads a template and answers some frames later through its completion or its error
 * callback, but a request for the cutscene already placed answers inside the call. The finish
 * callback belongs to the placed cutscene: it runs when that completes or its scene ends, and is
 * dropped when another cutscene takes its place. Requests made through the game have no error
 * callback, so failures are logged there and both other callbacks still run.
 */
#include "nodeplayer/CutsceneController.h"
#include "nodeplayer/CutsceneDialogController.h"

#include "anim/Animator.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "flow/GraphOwner.h"
#include "nodescreens/GameScene.h"
#include "nodescreens/UITextBubble.h"

#include "GameControllerFixture.h"
#include "support/GameSceneTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Talewind::Game;
using Cutscenes::Cutscene;
using Talewind::Cutscenes::CutsceneDialogController;
using Talewind::Game::Books::Book;
using Talewind::Game::UI::GameScene;
using testsupport::StepUntil;

// Loads the game scene and keeps pointers into it, which hold as long as that scene does. The
// callbacks made by Show write into this fixture, also when a finish comes much later than the
// request.
class Cutscenes_ : public testsupport::GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        LoadGameScene();
        controller = Find<CutsceneController>("Cutscene");
        ASSERT_NE(controller, nullptr);
        bundle = Find<Talewind::AddressableBundlesController>("Bundles");
    }

    /// Asks for the cutscene and steps until it answers; the placed cutscene, or none after an error.
    Cutscene* Show(const char* id, int* finishes = nullptr) {
        // Success and error both set done, so the wait ends either way, and the null result is
        // what marks an error. The finishes pointer is kept by the finish callback, so the counter
        // must live until the cutscene has finished or been removed.
        Cutscene* shown = nullptr;
        bool done = false;
        controller->Set(
            nb, Cutscene::Item::Of(id), [&](Cutscene* c) { shown = c; done = true; },
            [finishes, this] {
                if (finishes) ++*finishes;
                // Taken at the moment the finish runs, since afterwards the order of removal and
                // finish could no longer be told.
                removedAtFinish = controller->currentObj.Get() == nullptr;
            },
            [&](const std::string& e) { errors.push_back(e); done = true; });
        EXPECT_TRUE(StepUntil([&] { return done; }));
        return shown;
    }
    // A released handle leaves the list, so this is the number of loads still held and not of
    // loads ever made.
    int Loads(const std::string& name) const {
        int n = 0;
        for (const auto& h : bundle->assetHandles()) n += h.name == name;
        return n;
    }

    const Book::Item nb = Book::Item::Of("nb");
    CutsceneController* controller = nullptr;
    Talewind::AddressableBundlesController* bundle = nullptr;
    std::vector<std::string> errors;
    bool removedAtFinish = false;
};

TEST_F(Cutscenes_, APlacedCutsceneIsActivatedOnItsLayerWithItsGraphAndItsKeysAfterTheCompletionSawIt) {
    // The graph's ChapterIndex is filled from this preference, so the 2 set here must turn up on
    // the blackboard below.
    Talewind::PlayerPreferences::Books.Get().GetBookInfo(nb).currentChapterIndex = 2;
    // Both start with the opposite of what is expected, false and an empty id, so a completion
    // that recorded nothing would fail the test.
    bool activeWhenShown = true;
    std::string itemWhenShown = "?";
    Cutscene* still = nullptr;
    controller->Set(
        nb, Cutscene::Item::Of("still"),
        [&](Cutscene* c) {
            // The state is copied inside the completion, because the cutscene is already active
            // and has its key by the time StepUntil returns.
            still = c;
            activeWhenShown = c->gameObject()->activeSelf();
            itemWhenShown = c->item.id;
        },
        [] {}, [&](const std::string& e) { errors.push_back(e); });
    ASSERT_TRUE(StepUntil([&] { return still != nullptr; }));
    EXPECT_FALSE(activeWhenShown);
    EXPECT_EQ(itemWhenShown, "") << "the key is recorded after the completion";
    EXPECT_TRUE(still->gameObject()->activeInHierarchy());
    EXPECT_EQ(still->transform()->parent(), controller->pivot.Get());
    EXPECT_EQ(still->item, Cutscene::Item::Of("still"));
    EXPECT_EQ(still->assetName, "nb-cutscene-still");
    EXPECT_EQ(controller->currentObj.Get(), still);
    EXPECT_EQ(still->gameObject()->layer, GameScene::kCutscenesLayer);
    // A nested child is checked as well, since setting the layer on the root alone would leave the
    // bubbles on another one.
    EXPECT_EQ(still->transform()->Find("Canvas/LeftDialog")->gameObject()->layer, GameScene::kCutscenesLayer);
    auto* owner = still->GetComponent<flow::GraphOwner>();
    ASSERT_NE(owner, nullptr);
    EXPECT_TRUE(owner->isRunning());
    EXPECT_EQ(owner->graph()->blackboard().GetValue<flow::Text>("BookId"), flow::Text("nb"));
    EXPECT_EQ(owner->graph()->blackboard().GetValue<int32_t>("ChapterIndex"), 2);
    EXPECT_EQ(Loads("nb-cutscene-still"), 1);
    EXPECT_TRUE(errors.empty());
}

TEST_F(Cutscenes_, ACompletedCutsceneIsRemovedAndReleasedThenItsFinishRunsOnce) {
    int finishes = 0;
    Cutscene* still = Show("still", &finishes);
    ASSERT_NE(still, nullptr);
    // The reference turns null once the object is destroyed, which the plain pointer cannot show.
    engine::ObjectRef<Cutscene> ref(still);
    still->Complete();
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(removedAtFinish) << "the finish runs after the removal";
    EXPECT_EQ(controller->currentObj.Get(), nullptr);
    EXPECT_EQ(Loads("nb-cutscene-still"), 0);
    // Destruction waits for the frame to end, so the pointer can still be used here. After the
    // Step below only the reference may be asked.
    still->Complete(); // a second end in the same frame
    Step();
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_EQ(finishes, 1);
    // Leaving a scene runs a finish that is still pending, so this would raise the count to 2 if
    // the completed one had been kept.
    engine::Application::Reset(); // leaving the scene: that finish has run
    EXPECT_EQ(finishes, 1);
}

TEST_F(Cutscenes_, ASecondCutsceneRemovesTheFirstWithoutItsFinish) {
    int first = 0, second = 0;
    Cutscene* still = Show("still", &first);
    ASSERT_NE(still, nullptr);
    engine::ObjectRef<Cutscene> firstRef(still);
    Talewind::PlayerPreferences::Books.Get().GetBookInfo(nb).currentChapterIndex = 1;
    // This id uses the same asset key as "still". Releasing the first cutscene must therefore not
    // unload what the second one is built from.
    Cutscene* again = Show("still2", &second);
    ASSERT_NE(again, nullptr);
    // At least 1 and not exactly 1, because the first one's handle may or may not have been given
    // back yet.
    EXPECT_GE(Loads("nb-cutscene-still"), 1) << "the shared key stays loaded";
    Step();
    EXPECT_EQ(firstRef.Get(), nullptr) << "the first is destroyed";
    EXPECT_EQ(again->GetComponent<flow::GraphOwner>()->graph()->blackboard().GetValue<int32_t>("ChapterIndex"), 1);
    again->Complete();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(Cutscenes_, ARequestForTheCurrentCutsceneCompletesInTheCallAndItsFinishReplacesTheEarlierOneOnce) {
    int first = 0, second = 0;
    Cutscene* still = Show("still", &first);
    ASSERT_NE(still, nullptr);
    Cutscene* same = nullptr;
    // No frame is stepped before the check: the current cutscene is handed back in the call, and
    // from here on only this request's finish counts.
    controller->Set(nb, Cutscene::Item::Of("still"), [&](Cutscene* c) { same = c; }, [&] { ++second; }, nullptr);
    EXPECT_EQ(same, still);
    EXPECT_EQ(Loads("nb-cutscene-still"), 1) << "nothing is loaded again";
    still->Complete();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1) << "the clean-up is chained once";
}

TEST_F(Cutscenes_, FailedRequestsReportTheirTextAndKeepTheCurrentFinish) {
    // The error is the beginning of the expected text, and keepsCurrent tells whether the cutscene
    // on screen survives the failed request.
    struct Case {
        const char* id;
        std::string error;
        bool keepsCurrent;
    };
    // An unlisted id and a failed load are noticed before the current cutscene is touched, so it
    // stays. The broken template does load and turns out to lack its component only when the old
    // cutscene is gone, so that case leaves none.
    const Case cases[] = {
        {"unlisted", "Can't find asset name nb unlisted", true},
        {"gone", "nb-cutscene-gone: ", true},
        {"broken", "Can't find Cutscene component in nb-sound-bell [broken]", false},
    };
    for (const Case& c : cases) {
        int finishes = 0;
        // The round before has either completed its cutscene or lost it, so this places a new one
        // with a counter of its own.
        Cutscene* still = Show("still", &finishes);
        ASSERT_NE(still, nullptr) << c.id;
        errors.clear();
        int failedFinishes = 0;
        EXPECT_EQ(Show(c.id, &failedFinishes), nullptr) << c.id;
        ASSERT_EQ(errors.size(), 1u) << c.id;
        // Searching backwards from position 0 is a prefix test. The load error carries more text
        // after "nb-cutscene-gone: ", so comparing for equality would fail.
        EXPECT_EQ(errors[0].rfind(c.error, 0), 0u) << errors[0];
        EXPECT_EQ(controller->currentObj.Get() == still, c.keepsCurrent) << c.id;
        // In the broken case the cutscene has been removed, so its pointer is compared above but
        // must not be used here.
        if (c.keepsCurrent) still->Complete();
        Step();
        EXPECT_EQ(failedFinishes, 0) << c.id;
        EXPECT_EQ(finishes, c.keepsCurrent ? 1 : 0) << c.id << ": a cutscene removed by a load never finishes";
        EXPECT_EQ(Loads("nb-sound-bell"), 0) << c.id << ": the broken template's key is released";
        EXPECT_EQ(controller->currentObj.Get(), nullptr) << c.id;
    }
    ExpectLogged("Can't find book nb cutscene unlisted");
    ExpectLogged("nb-cutscene-gone");
}

TEST_F(Cutscenes_, LeavingTheSceneRunsTheLastFinish) {
    int finishes = 0;
    ASSERT_NE(Show("still", &finishes), nullptr);
    // From here on the pointers taken in SetUp belong to the ended scene, so only the local
    // counter is read.
    engine::SceneManager::LoadScene(GameScene::kPath); // the scene again: this one ends
    Step();
    EXPECT_EQ(finishes, 1);
}

// The bubbles of a placed cutscene.
class CutsceneBubbles : public Cutscenes_ {
protected:
    // Show is called without a counter, as these tests are about the bubbles. The transform kept
    // in anna is the point in the scene that a bubble is told to follow.
    void SetUp() override {
        Cutscenes_::SetUp();
        cutscene = Show("still");
        ASSERT_NE(cutscene, nullptr);
        dialogs = cutscene->GetComponentInChildren<CutsceneDialogController>();
        ASSERT_NE(dialogs, nullptr);
        anna = cutscene->transform()->Find("Anna/Bubble");
        ASSERT_NE(anna, nullptr);
    }
    // The name must be a child of Canvas, because the result of Find is used directly.
    UI::UITextBubble* Bubble(const char* name) const {
        return cutscene->transform()->Find(std::string("Canvas/") + name)->gameObject()->GetComponent<UI::UITextBubble>();
    }
    bool Shown(const char* name) const { return Bubble(name)->gameObject()->activeSelf(); }

    Cutscene* cutscene = nullptr;
    CutsceneDialogController* dialogs = nullptr;
    engine::Transform* anna = nullptr;
};

TEST_F(CutsceneBubbles, TheBubblesHideOneAfterAnotherInTheirOrder) {
    const char* order[] = {"AuthorDialog", "LeftDialog", "RightDialog", "LeftThoughtDialog", "RightThoughtDialog"};
    // The bubbles are opened directly and not through the dialog controller, which is how all five
    // come to be visible together.
    for (const char* name : order) Bubble(name)->Show(name, nullptr);
    bool hidden = false;
    dialogs->HideAllDialogs([&] { hidden = true; });
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(StepUntil([&] { return !Shown(order[i]); })) << order[i];
        // When LeftDialog has gone, at i = 1, the three names after it must still be visible. The
        // completion may be set only at i = 4, after the last one.
        for (int later = i + 1; later < 5; ++later) EXPECT_TRUE(Shown(order[later])) << order[i] << " before " << order[later];
        EXPECT_EQ(hidden, i == 4);
    }
}

TEST_F(CutsceneBubbles, ALineShowsItsSidesBubbleAtOnceWhileTheOthersHide) {
    struct Case {
        bool thought;
        CharacterSide side;
        const char* bubble;
    };
    const Case cases[] = {{false, CharacterSide::Left, "LeftDialog"},
                          {false, CharacterSide::Right, "RightDialog"},
                          {true, CharacterSide::Left, "LeftThoughtDialog"},
                          {true, CharacterSide::Right, "RightThoughtDialog"}};
    for (const Case& c : cases) {
        // An older bubble is opened first, so that the case can show the new one not waiting for
        // it to hide.
        Bubble("AuthorDialog")->Show("before", nullptr);
        int taps = 0;
        // Both methods have the same signature, so a member pointer lets one loop cover speech and
        // thought.
        auto show = c.thought ? &CutsceneDialogController::ShowThoughtCharacterDialog : &CutsceneDialogController::ShowCharacterDialog;
        (dialogs->*show)(anna, c.side, "Anna", "Hello.", [&] { ++taps; }, [](const std::string& e) { FAIL() << e; });
        auto* bubble = dynamic_cast<UI::UICharacterDialog*>(Bubble(c.bubble));
        EXPECT_TRUE(bubble->gameObject()->activeSelf()) << c.bubble;
        EXPECT_EQ(bubble->text.Get()->text(), "Hello.");
        EXPECT_EQ(bubble->characterName.Get()->text(), "Anna");
        EXPECT_TRUE(Shown("AuthorDialog")) << "its hide animation runs";
        ASSERT_TRUE(StepUntil([&] { return !Shown("AuthorDialog"); })) << c.bubble;
        // The pair at the back belongs to the latest line: the bubble's body first, then the
        // figure it follows.
        ASSERT_EQ(dialogs->followers().back().first.Get(), bubble->Body());
        EXPECT_EQ(dialogs->followers().back().second.Get(), anna);
        // Closing stands for the player's tap and runs the line's completion once. The bubble is
        // then hidden by the test so that the next case starts without it.
        bubble->UI_Close();
        EXPECT_EQ(taps, 1) << c.bubble;
        bubble->Hide(nullptr);
        StepUntil([&] { return !bubble->gameObject()->activeSelf(); });
    }
}

TEST_F(CutsceneBubbles, AnEmptyLineCompletesAtOnceAndADefaultSideShowsNothing) {
    int done = 0;
    std::vector<std::string> sideErrors;
    // No frame is stepped and no tap made: an empty line has nothing to read, so its completion
    // runs in the call, or the story would wait for a tap on an invisible bubble.
    dialogs->ShowCharacterDialog(anna, CharacterSide::Left, "Anna", "", [&] { ++done; }, nullptr);
    dialogs->ShowAuthorDialog(anna, "", [&] { ++done; });
    EXPECT_EQ(done, 2);
    // A failed side reports its error and does not complete the line, so the count stays at 2.
    dialogs->ShowThoughtCharacterDialog(anna, CharacterSide::Default, "Anna", "Hm.", [&] { ++done; },
                                        [&](const std::string& e) { sideErrors.push_back(e); });
    EXPECT_EQ(sideErrors, std::vector<std::string>{"Default not implemented"});
    EXPECT_EQ(done, 2);
    for (const char* name : {"AuthorDialog", "LeftDialog", "RightDialog", "LeftThoughtDialog", "RightThoughtDialog"}) {
        EXPECT_FALSE(Shown(name)) << name;
    }
    // Neither the empty lines nor the failed side may leave a pair behind that would be moved on
    // later frames.
    EXPECT_TRUE(dialogs->followers().empty());
}

TEST_F(CutsceneBubbles, AMovingFigureCarriesItsBubbleEveryFrame) {
    auto* author = dynamic_cast<UI::UIDialog*>(Bubble("AuthorDialog"));
    dialogs->ShowAuthorDialog(anna, "She walks.", nullptr);
    cutscene->GetComponent<anim::Animator>()->Play("animation");
    const ui::Camera* camera = dialogs->cutsceneCamera.Get();
    float firstX = -1;
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        // Viewport points and anchors are both fractions of the screen, so they compare without
        // conversion. Equal minimum and maximum anchors pin the body to that point instead of
        // stretching it.
        const engine::Vector3 point = camera->WorldToViewportPoint(anna->position());
        const ui::RectTransform* body = author->Body();
        EXPECT_FLOAT_EQ(body->anchorMin().x, point.x) << frame;
        EXPECT_FLOAT_EQ(body->anchorMin().y, point.y) << frame;
        EXPECT_EQ(body->anchorMax(), body->anchorMin());
        // The first position is kept to prove movement: with a figure standing still, the
        // comparisons above would pass even if the bubble were placed only once.
        if (frame == 0) firstX = point.x;
    }
    EXPECT_GT(author->Body()->anchorMin().x, firstX + 0.01f) << "the figure walked to the right";
    // Hidden, it keeps following.
    author->Hide(nullptr);
    StepUntil([&] { return !Shown("AuthorDialog"); });
    Step(5);
    EXPECT_FLOAT_EQ(author->Body()->anchorMin().x, camera->WorldToViewportPoint(anna->position()).x);
}

// Through the game controller, as the cutscene node asks.
class GameCutscenes : public testsupport::GameControllerTest {};

TEST_F(GameCutscenes, ACutsceneIsShownAndFinishedThroughTheGame) {
    std::vector<std::string> calls;
    Cutscene* shown = nullptr;
    // The completion and the finish are written to one list, so the final check covers their order
    // as well as their number.
    game->SetCutscene(nb, Cutscene::Item::Of("still"), [&](Cutscene* c) { shown = c; calls.push_back("shown"); },
                      [&] { calls.push_back("finished"); });
    ASSERT_TRUE(StepUntil([&] { return shown != nullptr; }));
    EXPECT_EQ(game->cutscene.Get()->currentObj.Get(), shown);
    shown->Complete();
    EXPECT_EQ(calls, (std::vector<std::string>{"shown", "finished"}));
}

TEST_F(GameCutscenes, ACutsceneThatCannotBeShownIsLoggedThenCompletesWithNoneAndFinishes) {
    struct Case {
        const char* id;
        const char* error;
    };
    const Case cases[] = {{"unlisted", "Can't find asset name nb unlisted"},
                          {"gone", "nb-cutscene-gone"},
                          {"broken", "Can't find Cutscene component in nb-sound-bell [broken]"}};
    for (const Case& c : cases) {
        std::vector<std::string> calls;
        // The count before the call is the base, so the completion can demand exactly one new
        // entry that is already there when it runs.
        const size_t errorsBefore = log.Count(engine::LogType::Error, c.error);
        game->SetCutscene(nb, Cutscene::Item::Of(c.id),
                          [&](Cutscene* none) {
                              EXPECT_EQ(log.Count(engine::LogType::Error, c.error), errorsBefore + 1) << "logged first";
                              calls.push_back(none ? "shown" : "none");
                          },
                          [&] { calls.push_back("finished"); });
        // Both callbacks are waited for: after a failure the completion gets null and the finish
        // still follows, so whoever waits for the cutscene can go on.
        ASSERT_TRUE(StepUntil([&] { return calls.size() == 2; })) << c.id;
        EXPECT_EQ(calls, (std::vector<std::string>{"none", "finished"})) << c.id;
        ExpectLogged(c.error);
    }
    // The unlisted id logs this second message besides the one in its case.
    ExpectLogged("Can't find book nb cutscene unlisted");
}

} // namespace
