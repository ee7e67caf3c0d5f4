/*
 * Loads story characters for the dialogs, keeps them cached by item and slides the current one in
 * and out at the side of the screen. Set chooses the current character, at once when it is cached
 * and some frames later when it has to be loaded; Show, Hide and Reskin take no character and work
 * on that one, so Set has to have answered first. Show dresses it from the saved chapter, attaches
 * it to the pivot of its side and slides it from the hidden to the shown position. Problems go to
 * the error callback of the call that met them.
 */
#include "nodeplayer/DialogCharacterController.h"

#include "assets/TemplateBuilders.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

#include "support/GameSceneTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Talewind::Game;
using Characters::Character;
using Talewind::Game::Books::Book;
using testsupport::StepUntil;

class DialogCharacter : public testsupport::GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        // A template whose root has no character.
        assets::TemplateBuilders::Register("Plain", [](engine::GameObject&, const nlohmann::json&, const assets::AssetSource&) {});
        LoadGameScene();
        controller = Find<DialogCharacterController>("DialogCharacter");
        ASSERT_NE(controller, nullptr);
    }
    // Builders are registered through static calls and not per fixture, so the extra one is
    // removed again or later tests would find it. The scene is taken down first.
    void TearDown() override {
        GameSceneTest::TearDown();
        assets::TemplateBuilders::Unregister("Plain");
    }

    /// Sets the character and waits for its completion; the Character, or nullptr after an error.
    Character* SetAndWait(const char* id) {
        // Both callbacks end the wait, so a null result is how a test sees that an error was
        // recorded.
        Character* got = nullptr;
        bool done = false;
        controller->Set(nb, Character::Item::Of(id), [&](Character* c) { got = c; done = true; },
                        [&](const std::string& e) { errors.push_back(e); done = true; });
        EXPECT_TRUE(StepUntil([&] { return done; }));
        return got;
    }
    // Names no character: it shows whichever one was set last, dressed for chapter 0.
    void Show(CharacterSide side, const char* emotion = "smile") {
        controller->Show(nb, 0, side, emotion, [this] { ++shown; }, [this](const std::string& e) { errors.push_back(e); });
    }
    // The local position is relative to the pivot, as are the hidden and shown positions it is
    // compared with.
    engine::Vector3 Position(Character* c) const { return c->transform()->localPosition; }

    const Book::Item nb = Book::Item::Of("nb");
    DialogCharacterController* controller = nullptr;
    std::vector<std::string> errors;
    int shown = 0;
};

bool Near(engine::Vector3 a, engine::Vector3 b) {
    return std::abs(a.x - b.x) < 1e-4f && std::abs(a.y - b.y) < 1e-4f && std::abs(a.z - b.z) < 1e-4f;
}

TEST_F(DialogCharacter, TwoSetsBeforeTheLoadMakeOneInstanceAndACachedOneCompletesInTheCall) {
    std::vector<Character*> got;
    // The second request comes while the first load is still running and has to join it. Two
    // instances would give different pointers and leave one without an owner in the cache.
    for (int i = 0; i < 2; ++i) {
        controller->Set(nb, Character::Item::Of("anna"), [&](Character* c) { got.push_back(c); }, nullptr);
    }
    EXPECT_TRUE(got.empty()) << "a load never answers in the call";
    ASSERT_TRUE(StepUntil([&] { return got.size() == 2; }));
    EXPECT_EQ(got[0], got[1]);
    EXPECT_EQ(controller->characters().size(), 1u);
    Character* anna = got[0];
    EXPECT_EQ(anna->item, Character::Item::Of("anna"));
    EXPECT_EQ(anna->assetName, "nb-character-anna");
    // A loaded character waits inactive under the controller itself and moves to a side pivot only
    // when it is shown.
    EXPECT_FALSE(anna->gameObject()->activeSelf());
    EXPECT_EQ(anna->transform()->parent(), controller->transform());
    EXPECT_EQ(controller->CurrentCharacterItem(), Character::Item::Of("anna"));

    Character* again = nullptr;
    controller->Set(nb, Character::Item::Of("anna"), [&](Character* c) { again = c; }, nullptr);
    EXPECT_EQ(again, anna) << "the current character";
    Character* bea = SetAndWait("bea"); // the same template for another story character
    ASSERT_NE(bea, nullptr);
    EXPECT_NE(bea, anna);
    // Anna is cached here but no longer current, unlike in the request before Bea, so this covers
    // the other way of answering in the call.
    controller->Set(nb, Character::Item::Of("anna"), [&](Character* c) { again = c; }, nullptr);
    EXPECT_EQ(controller->CurrentCharacterItem(), Character::Item::Of("anna")) << "a cached one, made current in the call";
}

TEST_F(DialogCharacter, ShowingOnTheLeftAfterTheRightMovesItToTheLeftHiddenPositionAndSlides) {
    Character* anna = SetAndWait("anna");
    ASSERT_NE(anna, nullptr);
    Show(CharacterSide::Right);
    EXPECT_TRUE(anna->gameObject()->activeSelf());
    EXPECT_EQ(anna->transform()->parent(), controller->rightPivot.Get());
    EXPECT_TRUE(Near(Position(anna), controller->rightCharacterHiddenPosition));
    Step(16, 1.0 / 60); // past showTime (0.25 s)
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(Near(Position(anna), controller->rightCharacterShownPosition));

    Show(CharacterSide::Left);
    // The same instance changes its pivot and jumps to the hidden position of the new side, so it
    // comes in from the left edge instead of crossing the screen.
    EXPECT_EQ(anna->transform()->parent(), controller->leftPivot.Get());
    EXPECT_TRUE(Near(Position(anna), controller->leftCharacterHiddenPosition));
    // Six frames are 0.1 s of the 0.25 s slide, so the position must lie strictly between both
    // ends. The ten frames after that make 0.267 s, just past the end.
    Step(6, 1.0 / 60);
    const float x = Position(anna).x;
    EXPECT_GT(x, controller->leftCharacterHiddenPosition.x);
    EXPECT_LT(x, controller->leftCharacterShownPosition.x);
    Step(10, 1.0 / 60);
    EXPECT_EQ(shown, 2);
    EXPECT_TRUE(Near(Position(anna), controller->leftCharacterShownPosition));
    EXPECT_TRUE(errors.empty());
}

TEST_F(DialogCharacter, HidingKeepsTheCharacterCurrentAndReleasingForgetsIt) {
    Character* anna = SetAndWait("anna");
    int hidden = 0;
    controller->Hide([&] { ++hidden; });
    EXPECT_EQ(hidden, 1) << "loaded but never shown: at once";
    EXPECT_FALSE(anna->gameObject()->activeSelf());

    Show(CharacterSide::Left);
    Step(16, 1.0 / 60);
    controller->Hide([&] { ++hidden; });
    // Ten frames are 0.167 s, so the slide out is still running and the completion must not have
    // come. Six more make 0.267 s.
    Step(10, 1.0 / 60);
    EXPECT_EQ(hidden, 1);
    Step(6, 1.0 / 60);
    EXPECT_EQ(hidden, 2);
    EXPECT_FALSE(anna->gameObject()->activeSelf());
    EXPECT_TRUE(Near(Position(anna), controller->leftCharacterHiddenPosition));
    EXPECT_EQ(controller->CurrentCharacterItem(), Character::Item::Of("anna"));

    // Unlike Hide, Release drops the cached entry and the current item, after which a further Hide
    // has nothing to slide and completes at once.
    controller->Release(Character::Item::Of("anna"));
    EXPECT_EQ(controller->CurrentCharacterItem(), Character::Item());
    EXPECT_TRUE(controller->characters().empty());
    controller->Hide([&] { ++hidden; });
    EXPECT_EQ(hidden, 3);
    // The released instance leaves the pivot with the end of the frame, so the children are
    // counted after a step.
    Step();
    EXPECT_EQ(Find<engine::GameObject>("DialogCharacter")->transform()->Find("LeftPivot")->childCount(), 0);
}

TEST_F(DialogCharacter, TheChapterSaveDressesItAndAChoiceItLacksFallsBackToItsDefault) {
    // The choices are written to the player's working progress, under the chapter 0 that Show
    // passes, before the character is shown and dressed.
    SaveBookCharacter& save = Find<PlayerController>("Player")->ProgressBooks().Get(nb).Characters().Get(Character::Item::Of("anna"));
    save.race.Set(0, Characters::CharacterRace::Item::Of("orc"));
    save.appearance.Set(0, Characters::CharacterAppearance::Item::Of("night"));
    save.dresses.Get(0).Set(Characters::CharacterDress::Item("coat", Characters::CharacterDress::Layer::Of("top")));
    Character* anna = SetAndWait("anna");
    Show(CharacterSide::Left);
    EXPECT_TRUE(errors.empty()) << "the default race has the emotion";
    EXPECT_EQ(anna->CurrentEmotionName(), "smile");
    // The coat comes from the save. The boots were never saved, so they must come from the
    // character's own data: saved pieces add to its outfit and do not replace the whole of it.
    ASSERT_EQ(anna->CurrentItems().size(), 2u);
    EXPECT_EQ(anna->CurrentItems()[0].id, "coat");
    EXPECT_EQ(anna->CurrentItems()[1].id, "boots");
}

TEST_F(DialogCharacter, FailuresGoToTheCallersErrorReport) {
    // Nothing has been set yet, so both calls fail in the call and leave one entry each with the
    // same text.
    Show(CharacterSide::Left);
    controller->Reskin(nb, 0, "smile", nullptr, [&](const std::string& e) { errors.push_back(e); });
    EXPECT_EQ(errors, (std::vector<std::string>{"Character not loaded nb", "Character not loaded nb"}));
    errors.clear();

    // Three different failures: "ghost" is not listed, "plain" loads but lacks the component, and
    // "lost" fails while loading, with more text after the checked prefix.
    EXPECT_EQ(SetAndWait("ghost"), nullptr);
    EXPECT_EQ(SetAndWait("plain"), nullptr);
    EXPECT_EQ(SetAndWait("lost"), nullptr);
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0], "Can't find asset name nb ghost");
    EXPECT_EQ(errors[1], "Can't find Character component in nb-character-plain [plain]");
    EXPECT_EQ(errors[2].rfind("nb-character-lost: ", 0), 0u) << errors[2];
    EXPECT_TRUE(controller->characters().empty());
    // An instance left over from "plain" would be a third child here.
    EXPECT_EQ(Find<engine::GameObject>("DialogCharacter")->transform()->childCount(), 2) << "the plain instance is gone";
    errors.clear();

    Character* anna = SetAndWait("anna");
    Show(CharacterSide::Default);
    EXPECT_EQ(errors, std::vector<std::string>{"Default not implemented"});
    // The unusable side is reported, but the character is active all the same.
    EXPECT_TRUE(anna->gameObject()->activeSelf());
}

} // namespace
