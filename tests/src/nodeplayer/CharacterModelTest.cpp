/*
 * Exercises a Character built in code: what it wears, how its emotions start on an animator, and
 * how validation repairs its template lists. SetUp gives each test a fresh object with a small
 * stock of appearances, variants, races, layers and dresses. The emotions have an entry for slim
 * and elf alone, so other pairs lead into the error paths. The dress tests compare the worn list
 * in order, and the emotion tests step the engine before they read the animator's state.
 */
#include "nodeplayer/characters/Character.h"

#include "anim/AnimatorController.h"
#include "engine/GameObject.h"

#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Talewind::Game::Characters;
using Dress = CharacterDress::Item;
using Layer = CharacterDress::Layer;

// The state names have to match those given to the emotions in SetUp. Idle is the default, so
// reaching Smile or Sad proves that an emotion was started.
constexpr const char* kController = R"({"layers": [{"name": "Base", "defaultState": "Idle", "states": [
    {"name": "Idle"}, {"name": "Smile"}, {"name": "Sad"}]}]})";

Dress D(const char* id, const char* layer) { return Dress(id, Layer::Of(layer)); }

class CharacterModel : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject* go = engine::GameObject::Create("Anna");
        animator = go->AddComponent<anim::Animator>();
        animator->SetController(anim::AnimatorController::FromJsonText(kController));
        character = go->AddComponent<Character>();
        character->appearances = {CharacterAppearance::Item::Of("day")};
        character->variants = {CharacterVariant::Item::Of("slim")};
        character->races = {CharacterRace::Item::Of("elf"), CharacterRace::Item::Of("human")};
        character->layers = {Layer::Of("top"), Layer::Of("shoes"), Layer::Of("hat")};
        // The coat shares the layer top with the shirt but is no default, which gives the tests
        // two dresses competing for one layer.
        character->dresses = {D("shirt", "top"), D("boots", "shoes"), D("cap", "hat"), D("coat", "top")};
        character->defaultDresses = {D("shirt", "top"), D("boots", "shoes"), D("cap", "hat")};
        // Emotion stores the animator pointer in its entry, so the animator must have been created
        // before these calls.
        character->emotions = {Emotion("smile", "Smile"), Emotion("sad", "Sad")};
    }
    /// An emotion with one entry: variant slim, race elf, on the character's animator.
    Character::Emotion Emotion(const char* name, const char* state) {
        Character::Emotion e;
        e.name = name;
        // Indexing creates the variant and race entries on the way, and the reference lets the two
        // assignments below fill them in place.
        auto& race = e.variantEmotions[CharacterVariant::Item::Of("slim")].raceEmotions[CharacterRace::Item::Of("elf")];
        race.animator = animator;
        race.state.name = state;
        return e;
    }
    void Play(const std::string& name, const char* race = "elf") {
        character->PlayEmotion(CharacterVariant::Item::Of("slim"), CharacterRace::Item::Of(race), name);
    }
    bool InState(const char* state) {
        // The short hash covers the state's name without its layer, so "Smile" is hashed here and
        // not "Base.Smile".
        return animator->GetCurrentAnimatorStateInfo(0).shortNameHash == anim::StringToHash(state);
    }

    anim::Animator* animator = nullptr;
    Character* character = nullptr;
};

TEST_F(CharacterModel, SetWearsTheGivenDressesAndTheDefaultsOfTheFreeLayers) {
    struct Case {
        const char* what;
        std::vector<Dress> given;
        std::vector<Dress> worn;
    };
    // In the third row the shirt is put on first, then the coat takes over the layer top. The
    // defaults follow, where the shirt is skipped because top is taken, and boots and cap are
    // added. Given dresses therefore stand before defaults, as the wings row shows too; its layer
    // back is not among the character's layers and is accepted all the same.
    const std::vector<Case> cases = {
        {"no dresses: the defaults in order", {}, {D("shirt", "top"), D("boots", "shoes"), D("cap", "hat")}},
        {"a dress keeps its layer's default out", {D("coat", "top")}, {D("coat", "top"), D("boots", "shoes"), D("cap", "hat")}},
        {"of two dresses on one layer the later stays", {D("shirt", "top"), D("coat", "top")},
         {D("coat", "top"), D("boots", "shoes"), D("cap", "hat")}},
        {"a dress the character lacks passes", {D("wings", "back")},
         {D("wings", "back"), D("shirt", "top"), D("boots", "shoes"), D("cap", "hat")}},
    };
    // All rows use one character, so each Set must also clear what the row before put on.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Empty keys, an empty emotion name and null callbacks are all allowed, for a caller who
        // wants only the dresses changed.
        character->Set({}, {}, {}, "", c.given, nullptr, nullptr);
        EXPECT_EQ(character->CurrentItems(), c.worn);
    }
    // The given dress's layer is another object with the default's id.
    Layer sameId = Layer::Of("shoes");
    // Layers are matched by their id and not by identity, so the sandals keep the boots out
    // although the layer object was made separately.
    character->Set({}, {}, {}, "", {Dress("sandals", sameId)}, nullptr, nullptr);
    EXPECT_EQ(character->CurrentItems(), (std::vector<Dress>{D("sandals", "shoes"), D("shirt", "top"), D("cap", "hat")}));
}

TEST_F(CharacterModel, WithTheBaseReskinTheEmotionStartsAndSetCompletesInTheCall) {
    int completed = 0;
    std::vector<std::string> errors;
    character->Set(CharacterAppearance::Item::Of("day"), CharacterVariant::Item::Of("slim"), CharacterRace::Item::Of("elf"),
                   "smile", {}, [&] { ++completed; }, [&](const std::string& e) { errors.push_back(e); });
    // Read before any step, so the completion callback must have run inside Set itself.
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(character->CurrentEmotionName(), "smile");
    // The name is set at once, but the animator needs some steps to get from Idle to the new
    // state.
    Step(10);
    EXPECT_TRUE(InState("Smile"));
}

TEST_F(CharacterModel, TheEmotionLastAskedForPlaysAgainOnlyAfterTheCharacterIsEnabledAgain) {
    Play("smile");
    Step(10);
    ASSERT_TRUE(InState("Smile"));
    // This moves the pose behind the character's back. It still remembers smile, so if the next
    // call did start a cross-fade, the animator would leave Idle and be caught.
    animator->Play("Idle");
    Play("smile"); // unchanged name: no cross-fade
    Step(10);
    EXPECT_TRUE(InState("Idle"));
    // Going through disabled and enabled clears the remembered name, and so the same emotion
    // counts as new again.
    character->SetEnabled(false);
    character->SetEnabled(true);
    EXPECT_EQ(character->CurrentEmotionName(), "");
    Play("smile");
    Step(10);
    EXPECT_TRUE(InState("Smile"));
}

TEST_F(CharacterModel, AnEmotionThatCannotBeFoundLogsOnceAndKeepsThePose) {
    character->emotions.push_back(Emotion("blank", "Sad"));
    // The blank emotion keeps its entry for slim and elf but loses the animator in it, which is a
    // different failure from having no entry.
    character->emotions.back().variantEmotions.begin()->second.raceEmotions.begin()->second.animator = nullptr;
    struct Case {
        const char* emotion;
        const char* race;
        const char* error;
    };
    // The three rows stop at successive lookups: the emotion's name, then the race within the
    // variant, then the animator in the entry found.
    for (const Case& c : {Case{"angry", "elf", "Anna: Emotion angry not found"},
                          Case{"smile", "human", "Anna: Emotion smile variant slim race human not found"},
                          Case{"blank", "elf", "Anna: Emotion blank race elf animator not found"}}) {
        SCOPED_TRACE(c.error);
        ExpectLogged(c.error);
        Play(c.emotion, c.race);
        // The repeat must stay silent: a name is remembered even when it could not be played, so
        // one missing emotion does not fill the log.
        Play(c.emotion, c.race);
        EXPECT_EQ(log.Count(engine::LogType::Error, c.error), 1u);
        // Playing a working emotion changes the remembered name before the next row, and it sets
        // the pose that the end of the test expects to find unharmed.
        Play("sad");
    }
    ExpectLogged("Anna: Emotion smile variant stout not found");
    // The variant is looked up before the race, so the message stops at stout and does not mention
    // elf.
    character->PlayEmotion(CharacterVariant::Item::Of("stout"), CharacterRace::Item::Of("elf"), "smile");
    EXPECT_EQ(log.Count(engine::LogType::Error, "Anna: Emotion smile variant stout not found"), 1u);
    Step(10);
    EXPECT_TRUE(InState("Sad"));
}

TEST_F(CharacterModel, WearingAndTakingOffKeepOneDressPerLayer) {
    character->Set({}, {}, {}, "", {}, nullptr, nullptr);
    // The shirt is already worn as a default. Wearing it again first empties its layer and then
    // appends it, so it moves from the front to the end without being doubled.
    character->WearItem(D("shirt", "top"));
    EXPECT_EQ(character->CurrentItems(), (std::vector<Dress>{D("boots", "shoes"), D("cap", "hat"), D("shirt", "top")}));
    // The coat is not worn, and the shirt on the same layer must stay: taking off goes by the
    // whole dress and not by its layer alone.
    character->TakeOffItem(D("coat", "top"));
    EXPECT_EQ(character->CurrentItems().size(), 3u);
    character->TakeOffItem(D("cap", "hat"));
    EXPECT_EQ(character->CurrentItems(), (std::vector<Dress>{D("boots", "shoes"), D("shirt", "top")}));
}

TEST_F(CharacterModel, ChangingAViewLeavesTheTemplateAsItWas) {
    auto races = character->AvailableRaces();
    races[0].id = "orc";
    auto defaults = character->DefaultDresses();
    // Changes the layer nested inside the dress and not just an outer field, so a list sharing its
    // layers with the template would give itself away.
    defaults[0].layer.id = "feet";
    auto variant = character->DefaultVariantItem();
    variant.id = "tall";
    EXPECT_EQ(character->races[0].id, "elf");
    EXPECT_EQ(character->defaultDresses[0], D("shirt", "top"));
    EXPECT_EQ(character->defaultVariantItem.id, "");
    EXPECT_EQ(character->AvailableEmotions(), (std::vector<std::string>{"smile", "sad"}));
}

// The first six lines each break the template in another way: an empty list, a default that is not
// listed, a doubled dress, unusable and doubled defaults, a doubled emotion name, and an emotion
// entry for an unlisted variant.
TEST_F(CharacterModel, ValidationBringsTheTemplateDataIntoShape) {
    character->appearances.clear();
    character->defaultRaceItem = CharacterRace::Item::Of("troll");
    character->dresses.push_back(D("shirt", "top"));
    character->defaultDresses = {D("cap", "hat"), D("wings", "back"), D("cap", "hat")};
    character->emotions.push_back(Emotion("smile", "Sad"));
    // The bare index expression is enough to insert an empty entry under the key gone.
    character->emotions[1].variantEmotions[CharacterVariant::Item::Of("gone")];
    character->Validate();
    EXPECT_EQ(character->appearances, std::vector<CharacterAppearance::Item>{CharacterAppearance::Item::Of("default")});
    EXPECT_EQ(character->defaultAppearanceItem.id, "") << "a list filled now gets its default at the next validation";
    // The troll is not a listed race, so the default falls back to the first one that is, elf.
    EXPECT_EQ(character->defaultRaceItem.id, "elf");
    // Five dresses went in, and the second shirt on top is removed.
    EXPECT_EQ(character->dresses.size(), 4u);
    EXPECT_EQ(character->dresses[0].AvailableLayers().size(), 3u);
    // Of cap, wings and cap one cap remains: the wings are not among the character's dresses, and
    // the repeat is dropped.
    EXPECT_EQ(character->defaultDresses, std::vector<Dress>{D("cap", "hat")});
    // The later emotion called smile is removed and the earlier one kept, so index 1 is still sad.
    ASSERT_EQ(character->emotions.size(), 2u);
    auto& sad = character->emotions[1].variantEmotions;
    ASSERT_EQ(sad.size(), 1u) << "the unlisted variant is gone";
    auto& races = sad.begin()->second.raceEmotions;
    // Validation also fills gaps: the entry for elf stays and an empty one for human is added,
    // since each listed race gets a place.
    ASSERT_EQ(races.size(), 2u);
    auto human = races.find(CharacterRace::Item::Of("human"));
    ASSERT_NE(human, races.end());
    EXPECT_EQ(human->second.state.name, "");
    EXPECT_EQ(human->second.animator.Get(), nullptr) << "no emotion has an animator for slim and human";
    // By now the appearance list holds the entry put in by the first pass, so the second pass can
    // pick it as the default.
    character->Validate();
    EXPECT_EQ(character->defaultAppearanceItem.id, "default");
}

} // namespace
