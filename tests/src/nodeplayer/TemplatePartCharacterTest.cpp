/*
 * Checks characters whose dresses are separate templates, loaded by name, instanced under the
 * character and joined to the bones of the shown race. A reskin validates its views and hulls
 * first, then loads what has no instance yet, drops instances no longer worn together with their
 * asset handles, and completes either within the call or some frames later. The fixture loads one
 * such character, and its Wear helper runs a reskin and collects errors and completions. The tests
 * then compare live instances, handle counts, visible hulls and materials, and the last one looks
 * at the drawn picture.
 */
#include "nodeplayer/DialogCharacterController.h"
#include "nodeplayer/characters/CharacterDress.h"
#include "nodeplayer/characters/GameCharacter.h"

#include "anim/Animator.h"
#include "app/assets/AddressableBundlesController.h"
#include "assets/Addressables.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "nodeplayer/Location.h"
#include "ui/Renderer.h"
#include "ui/render/Display.h"

#include "support/GameSceneTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace Talewind::Game;
using namespace Talewind::Game::Characters;
using Talewind::AddressableBundlesController;
using Talewind::Game::Books::Book;
using testsupport::StepUntil;

CharacterDress::Item D(const char* id, const char* layer) { return CharacterDress::Item(id, CharacterDress::Layer::Of(layer)); }

// The character is loaded for this book, and the stage test stores the worn dresses under the same
// one.
const Book::Item kBook = Book::Item::Of("nb");

/// The fixture's "meg" as partart draws it: variants slim and broad, races light and tan, the
/// appearance "dusk" drawn grey; red (wear) and bob (hair) by default; suit of two templates.
class TemplatePart : public testsupport::GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        LoadGameScene();
        controller = Find<DialogCharacterController>("DialogCharacter");
        // Success and failure both raise the flag, so the wait ends either way. A failed load or a
        // character of another kind leaves the pointer null and stops the test below.
        bool done = false;
        controller->Set(kBook, Character::Item::Of("meg"), [&](Character* c) {
            meg = dynamic_cast<GameCharacter*>(c);
            done = true;
        }, [&](const std::string& e) { ADD_FAILURE() << e; done = true; });
        ASSERT_TRUE(StepUntil([&] { return done; }));
        ASSERT_NE(meg, nullptr);
        meg->gameObject()->SetActive(true);
        Step();
        loader = meg->bundle.Get();
        ASSERT_NE(loader, nullptr);
    }

    struct Outcome {
        // Kept in the order they were reported; some tests compare them by position.
        std::vector<std::string> errors;
        int completions = 0;
        bool inCall = false; // completed before Set returned
    };
    /// Sets meg and steps until the reskin completes (or a while longer when it never does).
    Outcome Wear(std::vector<CharacterDress::Item> dresses, const char* appearance = "day", const char* variant = "slim",
                 const char* race = "light", const char* emotion = "normal") {
        // Shared with the callbacks, which can run in later frames and can outlive this call. The
        // caller gets a copy, so a late answer cannot change a result already returned.
        auto outcome = std::make_shared<Outcome>();
        meg->Set(CharacterAppearance::Item::Of(appearance), CharacterVariant::Item::Of(variant), CharacterRace::Item::Of(race),
                 emotion, dresses, [outcome] { ++outcome->completions; },
                 [outcome](const std::string& e) { outcome->errors.push_back(e); });
        // Read before any frame is stepped, since later there is no telling whether the completion
        // came within the call.
        outcome->inCall = outcome->completions > 0;
        // A failed lookup answers within the call and never completes.
        if (outcome->completions == 0 && outcome->errors.empty()) StepUntil([&] { return outcome->completions > 0; });
        // A few more frames give a second completion or a late error the chance to show up in the
        // counts.
        Step(3);
        return *outcome;
    }
    /// The live dress instances of a variant, in the list's order.
    std::vector<CharacterDress*> Instances(const char* variant = "slim") const {
        // A variant without a list gives an empty result, and entries whose dress object is
        // already gone are skipped.
        std::vector<CharacterDress*> out;
        auto list = meg->instancedItems().find(CharacterVariant::Item::Of(variant));
        if (list == meg->instancedItems().end()) return out;
        for (const auto& instance : list->second) {
            if (CharacterDress* dress = instance.dress.Get()) out.push_back(dress);
        }
        return out;
    }
    // Sorted, so the result does not depend on the order in which the templates were instanced.
    // Expected lists have to be written in alphabetical order.
    std::vector<std::string> Names(const char* variant = "slim") const {
        std::vector<std::string> out;
        for (CharacterDress* dress : Instances(variant)) out.push_back(dress->assetName);
        std::sort(out.begin(), out.end());
        return out;
    }
    /// Handles the character's asset controller keeps under `name`.
    static size_t Handles(const AddressableBundlesController* bundles, const std::string& name) {
        // One name can have several handles, so this is a count: 0 means that the name has been
        // released completely.
        return std::count_if(bundles->assetHandles().begin(), bundles->assetHandles().end(),
                             [&](const auto& h) { return h.name == name; });
    }
    engine::Transform* Hull(const char* variant) const {
        return meg->variantHulls.find(CharacterVariant::Item::Of(variant))->second.variant.Get()->transform();
    }
    // The variant and the race must both be in the hull tables, as the entries are used without a
    // check.
    engine::Transform* RootBone(const char* variant, const char* race) const {
        auto& hull = meg->variantHulls.find(CharacterVariant::Item::Of(variant))->second;
        return hull.raceHulls.find(CharacterRace::Item::Of(race))->second.rootBone.Get();
    }
    // Reads the race object's own flag, which does not depend on its hull: a race can count as
    // shown while the whole hull is hidden.
    bool RaceShown(const char* variant, const char* race) const {
        auto& hull = meg->variantHulls.find(CharacterVariant::Item::Of(variant))->second;
        return hull.raceHulls.find(CharacterRace::Item::Of(race))->second.race.Get()->gameObject()->activeSelf();
    }

    DialogCharacterController* controller = nullptr;
    GameCharacter* meg = nullptr;
    // Taken from the character once in SetUp. A test that gives the character another controller
    // has to count handles on that one instead.
    AddressableBundlesController* loader = nullptr;
};

TEST_F(TemplatePart, WornDressesAreTemplatesJoinedToTheRaceRig) {
    // Set before the reskin, so that the instances, down to their nested bones, can be checked for
    // taking over the character's layer.
    meg->gameObject()->layer = 5;
    const Outcome first = Wear({}, "day", "slim", "tan");
    ASSERT_TRUE(first.errors.empty()) << first.errors.front();
    EXPECT_EQ(first.completions, 1);
    EXPECT_EQ(Handles(loader, "nb-meg-red-slim"), 1u) << "the dress templates are loaded through the character's controller";
    EXPECT_EQ(Names(), (std::vector<std::string>{"nb-meg-bob-slim", "nb-meg-red-slim"})) << "the defaults";
    EXPECT_TRUE(Hull("slim")->gameObject()->activeSelf());
    EXPECT_FALSE(Hull("broad")->gameObject()->activeSelf());
    EXPECT_TRUE(RaceShown("slim", "tan"));
    EXPECT_FALSE(RaceShown("slim", "light"));
    EXPECT_FALSE(RaceShown("broad", "light")) << "every hull's other races are hidden";
    for (CharacterDress* dress : Instances()) {
        EXPECT_EQ(dress->transform()->parent(), meg->transform());
        EXPECT_EQ(dress->gameObject()->layer, 5);
        EXPECT_EQ(dress->transform()->Find("root/hips/torso/head")->gameObject()->layer, 5);
        EXPECT_EQ(dress->MasterPose()->masterBone.Get(), RootBone("slim", "tan"));
        EXPECT_EQ(dress->MasterPose()->joins().size(), 8u) << "the whole rig";
    }
    // The order of the two instances is left open, so either of them may be the red dress.
    EXPECT_EQ(Instances()[0]->item == D("red", "wear") || Instances()[1]->item == D("red", "wear"), true);

    // The animator turns the body's head; each physics step brings the dress's head along.
    engine::Transform* head = RootBone("slim", "tan")->Find("hips/torso/head");
    const float before = head->eulerZ();
    Step(40);
    EXPECT_NE(head->eulerZ(), before) << "the emotion moves the rig";
    meg->GetComponent<anim::Animator>()->speed = 0; // held where it is, so that a step's copy is final
    for (CharacterDress* dress : Instances()) {
        // The path starts at the dress object and so includes the root bone. The body's head was
        // looked up from the root bone itself, hence its shorter path.
        engine::Transform* own = dress->transform()->Find("root/hips/torso/head");
        Step(1, 0.02);
        EXPECT_NEAR(own->eulerZ(), head->eulerZ(), 1e-3f);
        EXPECT_NEAR(own->position().y, head->position().y, 1e-4f);
    }
}

TEST_F(TemplatePart, DressesThatHaveInstancesLoadNothingAndFinishInTheCall) {
    ASSERT_EQ(Wear({D("cap", "head")}).completions, 1);
    // The first reskin has loaded the cap and the defaults. The second asks for the same dresses
    // with another emotion, so neither the handles nor the instances may change.
    const auto handles = loader->assetHandles().size();
    const std::vector<CharacterDress*> made = Instances();
    const Outcome again = Wear({D("cap", "head")}, "day", "slim", "light", "smile");
    EXPECT_TRUE(again.inCall);
    EXPECT_TRUE(again.errors.empty());
    // The pointers are compared, so instances destroyed and made again would fail here even under
    // the same names.
    EXPECT_EQ(Instances(), made);
    EXPECT_EQ(loader->assetHandles().size(), handles);
    // The emotion is applied even though there was no dress to load.
    EXPECT_EQ(meg->CurrentEmotionName(), "smile");
}

TEST_F(TemplatePart, AnEmptyListDestroysEveryInstanceAndReleasesTheirNames) {
    // The suit on slim and then red on broad put templates of both variants through the loader
    // before everything is taken off.
    ASSERT_EQ(Wear({D("suit", "wear")}).completions, 1);
    ASSERT_EQ(Wear({D("red", "wear")}, "day", "broad").completions, 1);
    // An empty list still wears the defaults, so they have to be cleared as well to leave the
    // character with nothing on.
    meg->defaultDresses.clear();
    const Outcome bare = Wear({});
    EXPECT_TRUE(bare.inCall);
    EXPECT_TRUE(Instances("slim").empty());
    EXPECT_TRUE(Instances("broad").empty());
    for (const char* name : {"nb-meg-red-slim", "nb-meg-red-broad", "nb-meg-bob-slim", "nb-meg-bob-broad", "nb-meg-suit-slim-1"}) {
        EXPECT_EQ(Handles(loader, name), 0u) << name;
    }
}

TEST_F(TemplatePart, AVariantSwitchLoadsThatVariantsTemplatesAndDropsTheOthers) {
    ASSERT_EQ(Wear({D("red", "wear")}).completions, 1);
    const Outcome broad = Wear({D("red", "wear")}, "day", "broad");
    ASSERT_TRUE(broad.errors.empty()) << broad.errors.front();
    EXPECT_TRUE(Instances("slim").empty());
    EXPECT_EQ(Names("broad"), (std::vector<std::string>{"nb-meg-bob-broad", "nb-meg-red-broad"}));
    // The slim dress was let go and the broad one taken: the same dress item stands for a
    // different template in each variant.
    EXPECT_EQ(Handles(loader, "nb-meg-red-slim"), 0u);
    EXPECT_EQ(Handles(loader, "nb-meg-red-broad"), 1u);
    EXPECT_TRUE(Hull("broad")->gameObject()->activeSelf());
    EXPECT_FALSE(Hull("slim")->gameObject()->activeSelf());
    for (CharacterDress* dress : Instances("broad")) EXPECT_EQ(dress->MasterPose()->masterBone.Get(), RootBone("broad", "light"));
}

TEST_F(TemplatePart, ADressOfTwoTemplatesShowsBoth) {
    const Outcome suit = Wear({D("suit", "wear")});
    ASSERT_TRUE(suit.errors.empty()) << suit.errors.front();
    // The suit takes the wear layer from the default red, while the default bob stays on the free
    // hair layer: two templates and one make three instances.
    EXPECT_EQ(Names(), (std::vector<std::string>{"nb-meg-bob-slim", "nb-meg-suit-slim-1", "nb-meg-suit-slim-2"}));
    EXPECT_TRUE(Wear({D("suit", "wear")}).inCall);
    // Still three: wearing the suit again adds no second pair.
    EXPECT_EQ(Names().size(), 3u);

    // Two reskins asked for in one frame each load the suit; the later one's two instances replace
    // the earlier one's, and its names stay loaded.
    meg->defaultDresses.clear();
    // Takes the suit off first; otherwise both requests below would find its instances and load
    // nothing.
    Wear({});
    // Nobody waits for this first request, so it has no callbacks. The second one follows before
    // any frame is stepped, while this one is still loading.
    meg->Set(CharacterAppearance::Item::Of("day"), CharacterVariant::Item::Of("slim"), CharacterRace::Item::Of("light"), "normal",
             {D("suit", "wear")}, nullptr, nullptr);
    const Outcome second = Wear({D("suit", "wear")});
    EXPECT_EQ(second.completions, 1);
    EXPECT_EQ(Names(), (std::vector<std::string>{"nb-meg-suit-slim-1", "nb-meg-suit-slim-2"}));
    const auto& list = meg->instancedItems().find(CharacterVariant::Item::Of("slim"))->second;
    ASSERT_EQ(list.size(), 2u);
    // Both instances must come from the same request. One from each would also give two entries
    // with the right names.
    EXPECT_EQ(list[0].reskin, list[1].reskin);
    // Each of the two requests may have taken a handle of its own, so only the lower limit is
    // fixed here.
    EXPECT_GE(Handles(loader, "nb-meg-suit-slim-1"), 1u);
    EXPECT_GE(Handles(loader, "nb-meg-suit-slim-2"), 1u);

    ASSERT_EQ(Wear({D("red", "wear")}).completions, 1);
    // However many handles the two requests left behind, taking the suit off has to release all of
    // them.
    EXPECT_EQ(Handles(loader, "nb-meg-suit-slim-1"), 0u);
    EXPECT_EQ(Handles(loader, "nb-meg-suit-slim-2"), 0u);
}

TEST_F(TemplatePart, TheViewsShaderGoesToEveryVisibleMaterialThroughCopiesMadeOnce) {
    ASSERT_EQ(Wear({D("glasses", "face")}, "dusk").completions, 1);
    const std::vector<ui::Renderer*> shown = meg->GetComponentsInChildren<ui::Renderer>();
    // The parts add up as 7 + 2 + 1 + 1 = 11.
    ASSERT_GE(shown.size(), 11u) << "the body's seven pictures, the dress's two, the hair and the glasses";
    std::vector<ui::MaterialPtr> materials;
    for (ui::Renderer* renderer : shown) {
        ASSERT_NE(renderer->sharedMaterial, nullptr);
        EXPECT_EQ(renderer->sharedMaterial->kind(), ui::ShaderKind::Grayscale);
        // Kept for the comparison further down, after the switch to a view without shader.
        materials.push_back(renderer->sharedMaterial);
    }
    const size_t copies = meg->materialCopies().size();
    EXPECT_EQ(copies, 1u) << "the sprites share the default material";
    // Only the emotion differs. The shader is applied again to materials that are copies already,
    // and that must not produce copies of copies.
    ASSERT_EQ(Wear({D("glasses", "face")}, "dusk", "slim", "light", "smile").completions, 1);
    EXPECT_EQ(meg->materialCopies().size(), copies);
    ASSERT_EQ(Wear({D("glasses", "face")}, "day").completions, 1);
    // The glasses and the defaults are worn in all three reskins, so the renderers collected at
    // the start are still the ones in use.
    for (size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i]->sharedMaterial, materials[i]) << "a view without shader keeps the materials";
    }
    // Hidden renderers were left alone.
    engine::Transform* tan = RootBone("slim", "tan");
    // The tan race was never shown, so its torso has not been given a material at all.
    EXPECT_EQ(tan->Find("hips/torso/body.torso")->gameObject()->GetComponent<ui::Renderer>()->sharedMaterial, nullptr);
}

TEST_F(TemplatePart, AMissingViewOrHullReportsAndChangesNothing) {
    ASSERT_EQ(Wear({}).completions, 1);
    // The index operator adds an appearance without any variants, which the second case needs.
    meg->appearanceViews[CharacterAppearance::Item::Of("bare")];
    auto& day = meg->appearanceViews.find(CharacterAppearance::Item::Of("day"))->second;
    // Tall gets a view but no hull, and elf gets a view on slim but no race hull. These two get
    // past the view lookups and fail only at the hulls.
    day.variantViews[CharacterVariant::Item::Of("tall")].raceViews[CharacterRace::Item::Of("light")];
    day.variantViews.find(CharacterVariant::Item::Of("slim"))->second.raceViews[CharacterRace::Item::Of("elf")];
    struct Case {
        const char *appearance, *variant, *race, *error;
    };
    // The cases follow the order of the lookups: appearance view, variant view, race view, variant
    // hull, race hull.
    for (const Case& c : {Case{"night", "slim", "light", "Meg: appearanceView night not found"},
                          Case{"bare", "slim", "light", "Meg: variantView bare slim not found"},
                          Case{"day", "slim", "orc", "Meg: raceView day slim orc not found"},
                          Case{"day", "tall", "light", "Meg: Hulls tall not found"},
                          Case{"day", "slim", "elf", "Meg: Hulls slim elf not found"}}) {
        // The suit differs from what is worn, so a reskin that changed the dresses before failing
        // would show up in the names below.
        const Outcome outcome = Wear({D("suit", "wear")}, c.appearance, c.variant, c.race);
        EXPECT_EQ(outcome.errors, std::vector<std::string>{c.error});
        EXPECT_EQ(outcome.completions, 0);
        EXPECT_TRUE(RaceShown("slim", "light")) << c.error;
        EXPECT_EQ(Names(), (std::vector<std::string>{"nb-meg-bob-slim", "nb-meg-red-slim"})) << c.error;
    }
}

TEST_F(TemplatePart, AMissingBundleReportsAndTheReskinStillFinishes) {
    const Outcome gown = Wear({D("gown", "wear")});
    // A dress that the bundle does not list is an error, but unlike a missing view or hull it does
    // not keep the reskin from completing.
    EXPECT_EQ(gown.errors, std::vector<std::string>{"Meg: Dresses slim wear/gown not found"});
    EXPECT_EQ(gown.completions, 1);
    EXPECT_TRUE(Instances().empty()) << "the default bob after the gown is not handled";

    meg->variantBundles.erase(CharacterVariant::Item::Of("slim"));
    const Outcome none = Wear({D("red", "wear")});
    // Without the whole variant entry the message names only the variant, and it comes once, not
    // once for each dress.
    EXPECT_EQ(none.errors, std::vector<std::string>{"Meg: Dresses slim not found"});
    EXPECT_EQ(none.completions, 1);
    meg->defaultDresses.clear();
    EXPECT_TRUE(Wear({}).errors.empty()) << "with nothing worn the missing bundle goes unnoticed";
}

TEST_F(TemplatePart, AFailedLoadOrATemplateWithoutTheDressComponentCountsAsDone) {
    auto& bundle = meg->variantBundles.find(CharacterVariant::Item::Of("slim"))->second;
    // One name cannot be loaded. The other loads, but as a place without a dress component. Each
    // must count as done, or the reskin would wait for it forever.
    bundle.bundleItems.find(D("cap", "head"))->second.prefabs = {"nb-no-such-dress"};
    bundle.bundleItems.find(D("glasses", "face"))->second.prefabs = {"nb-place-street"};
    const Outcome outcome = Wear({D("cap", "head"), D("glasses", "face")});
    ASSERT_EQ(outcome.errors.size(), 2u);
    EXPECT_NE(outcome.errors[0].find("nb-no-such-dress"), std::string::npos) << outcome.errors[0];
    EXPECT_EQ(outcome.errors[1], "Can't find CharacterDress component in nb-place-street [meg]");
    EXPECT_EQ(outcome.completions, 1);
    // The defaults were loaded in the same reskin and are worn in spite of the two failures.
    EXPECT_EQ(Names(), (std::vector<std::string>{"nb-meg-bob-slim", "nb-meg-red-slim"}));
    // Inactive children are searched too, so an instance that was merely hidden would be found.
    EXPECT_EQ(meg->GetComponentInChildren<Locations::Location>(true), nullptr) << "the stray template instance is gone";
    EXPECT_EQ(Handles(loader, "nb-place-street"), 0u);
    EXPECT_EQ(Handles(loader, "nb-no-such-dress"), 0u);
}

TEST_F(TemplatePart, DestroyingTheCharacterReleasesTheNamesOfItsLiveInstances) {
    // Loaded through the scene's controller, which outlives the character.
    auto* scene = Find<AddressableBundlesController>("Bundles");
    meg->bundle = scene;
    ASSERT_EQ(Wear({D("suit", "wear")}).completions, 1);
    // Shows that the handles really are on the scene's controller; without this, the zeros below
    // could mean that nothing was ever loaded through it.
    ASSERT_EQ(Handles(scene, "nb-meg-suit-slim-2"), 1u);
    controller->Release(Character::Item::Of("meg"));
    // The released character gets a frame to go before the handles are counted.
    Step();
    for (const char* name : {"nb-meg-bob-slim", "nb-meg-suit-slim-1", "nb-meg-suit-slim-2"}) EXPECT_EQ(Handles(scene, name), 0u) << name;
    // Releasing the character on stage also clears the controller's current item.
    EXPECT_EQ(controller->CurrentCharacterItem(), Character::Item());
}

TEST_F(TemplatePart, ValidationKeepsTheTablesInStepWithTheLists) {
    // The three lists change in different ways: a race is dropped, a variant is added and a dress
    // is removed. Validate has to carry each change into the nested tables.
    meg->races = {CharacterRace::Item::Of("light")};
    meg->variants.push_back(CharacterVariant::Item::Of("tall"));
    meg->dresses.erase(std::remove(meg->dresses.begin(), meg->dresses.end(), D("cap", "head")), meg->dresses.end());
    meg->Validate();
    for (const char* variant : {"slim", "broad", "tall"}) {
        const auto v = CharacterVariant::Item::Of(variant);
        // The lookup goes through dusk, an appearance the lists did not touch, so the new variant
        // has to be added under it as well.
        auto& view = meg->appearanceViews.find(CharacterAppearance::Item::Of("dusk"))->second.variantViews.find(v)->second;
        EXPECT_EQ(view.raceViews.size(), 1u) << variant;
        EXPECT_EQ(meg->variantHulls.find(v)->second.raceHulls.size(), 1u) << variant;
        EXPECT_EQ(meg->variantBundles.find(v)->second.bundleItems.size(), 4u) << variant;
        EXPECT_EQ(meg->variantBundles.find(v)->second.bundleItems.count(D("cap", "head")), 0u) << variant;
    }
    EXPECT_EQ(meg->variantHulls.find(CharacterVariant::Item::Of("tall"))->second.variant.Get(), nullptr) << "a new hull has no object";
    EXPECT_EQ(meg->appearanceViews.find(CharacterAppearance::Item::Of("dusk"))
                  ->second.variantViews.find(CharacterVariant::Item::Of("slim"))
                  ->second.raceViews.find(CharacterRace::Item::Of("light"))
                  ->second.shader->kind,
              ui::ShaderKind::Grayscale)
        << "kept entries keep their data";
}

TEST_F(TemplatePart, MissingReferencesThrowWhenTheObjectsWake) {
    struct Case {
        const char* error;
        std::function<void(engine::GameObject&)> make;
    };
    const std::vector<Case> cases = {
        {"Nobody:  bundle not set", [](engine::GameObject& go) { go.AddComponent<GameCharacter>(); }},
        {"Nobody: prefab of slim wear/red not set",
         [](engine::GameObject& go) {
             auto* c = go.AddComponent<GameCharacter>();
             c->bundle = go.AddComponent<AddressableBundlesController>();
             // The bundle is set above so that the check gets as far as the prefabs. The second
             // name is empty, which makes the entry incomplete although the first name is given.
             c->variantBundles[CharacterVariant::Item::Of("slim")].bundleItems[D("red", "wear")].prefabs = {"nb-meg-red-slim", ""};
         }},
        {"Nobody:  masterPose not set", [](engine::GameObject& go) { go.AddComponent<CharacterDress>(); }},
    };
    for (const Case& c : cases) {
        ExpectLogged(c.error);
        engine::GameObject* go = engine::GameObject::Create("Nobody");
        // Inactive while it is put together: the components wake only at the activation below,
        // when the fields of the case are filled in.
        go->SetActive(false);
        c.make(*go);
        // Counted just before waking, so the check accepts exactly one new exception and ignores
        // whatever was logged earlier.
        const size_t before = log.Count(engine::LogType::Exception, c.error);
        go->SetActive(true);
        EXPECT_EQ(log.Count(engine::LogType::Exception, c.error), before + 1) << c.error;
        engine::Object::DestroyImmediate(go);
    }
}

TEST_F(TemplatePart, TheDialogueCharacterStandsInItsDressesOnTheStage) {
    ASSERT_EQ(Wear({D("suit", "wear"), D("cap", "head")}).completions, 1);
    // Hidden again, still wearing the suit, so that Show has to bring the character back and
    // replace its dresses from the saved progress.
    meg->gameObject()->SetActive(false);
    SaveBookCharacter& save = Find<PlayerController>("Player")->ProgressBooks().Get(kBook).Characters().Get(Character::Item::Of("meg"));
    // Only the cap is saved. The wear layer is left free, so the default red dress should take the
    // place of the suit.
    save.dresses.Get(0).Set(D("cap", "head"));
    bool shown = false;
    controller->Show(kBook, 0, CharacterSide::Left, "smile", [&] { shown = true; }, [&](const std::string& e) { ADD_FAILURE() << e; });
    ASSERT_TRUE(StepUntil([&] { return shown; }));
    Step(10);
    ui::Display::Render();
    // The picture is kept for looking at; the checks below read the display itself.
    ui::Display::SaveFrame((std::filesystem::path(HOUSE_BINARY_DIR) / "template-part-character.png").string());
    // The red dress and the purple cap are drawn on the left half of the screen.
    auto count = [](engine::Color32 colour) {
        int found = 0;
        for (int y = 0; y < ui::Display::height(); y += 4) {
            for (int x = 0; x < ui::Display::width() / 2; x += 4) found += uitest::Near(ui::Display::ReadPixel(x, y), colour, 12);
        }
        return found;
    };
    EXPECT_GT(count({0xc0, 0x39, 0x2b, 255}), 50) << "the dress";
    EXPECT_GT(count({0x6c, 0x34, 0x83, 255}), 5) << "the cap";
    EXPECT_EQ(count({0x2e, 0x5e, 0x8c, 255}), 0) << "the suit is no longer worn";
}

} // namespace
