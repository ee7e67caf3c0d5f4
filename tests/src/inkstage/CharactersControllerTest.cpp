// The stage's characters through the asset system: loading once, sides, outfits of the other
// characters, silhouettes, releases and the load errors.
#include "StageContent.h"

#include "inkstage/CharacterStateController.h"
#include "inkstage/SampleManualUpdator.h"
#include "inkstage/SpineCharacterSetup.h"

#include "assets/Addressables.h"
#include "skeleton/Attachment.h"
#include "skeleton/Skeleton.h"
#include "skeleton/SkeletonAnimatorRenderer.h"
#include "skeleton/Skin.h"

namespace Quorvane::Talewind::stagetest {
namespace {

using Direction = CharacterDirection;

// Most of the state used below (`scene`, `characters`, `log`) and the frame helpers come from
// StageTest. What is added here is a blocking way to hand the stage a speaker and a way to read
// which picture a slot really shows, so outfits are checked by attachment path and not by skin
// name alone.
class CharactersControllerTest : public StageTest {
protected:
    // True means that the request ran to its end, not that a character was found: speaking a name
    // that cannot be loaded also returns true, so callers check GetCurrentCharacter() themselves.
    bool Speak(const std::string& name) { return Finish(characters->SetCurrentCharacterByName(name)); }
    /// The attachment paths shown on one slot of a character.
    static std::string SlotPath(engine::GameObject* character, const std::string& slot) {
        auto* skeleton = character->GetComponent<SpineCharacterSetup>()->skeleton();
        int index = skeleton->FindSlotIndex(slot);
        // A missing slot and an empty slot give different texts, so a mistyped slot name cannot
        // pass where "(none)" is expected.
        if (index < 0) return "(no slot " + slot + ")";
        const auto& attachment = skeleton->slots()[size_t(index)].attachment();
        return attachment ? attachment->path : "(none)";
    }
};

TEST_F(CharactersControllerTest, ACharacterIsLoadedOnceNamedByItsAddressAndGivenItsStoredSide) {
    // The side is stored before the load because the tag is taken from the profile while the
    // character is being set up.
    scene->profile.charactersPos[std::string("mia")] = Direction::LEFT;
    engine::GameObject* mia = Load("mia");
    ASSERT_NE(mia, nullptr);
    EXPECT_EQ(mia->name, "mia");
    EXPECT_EQ(mia->tag, "LeftActor");
    EXPECT_EQ(mia->transform()->parent(), characters->transform());
    // The second request must hand back the same instance. The list size and the asset count below
    // also rule out a second copy or a second hold on the asset.
    EXPECT_EQ(Load("mia"), mia);
    EXPECT_EQ(characters->characters().size(), 1u);
    EXPECT_EQ(assets::Addressables::loadedAssetCount(), 1);
    ASSERT_EQ(scene->dressingRoom->figures.size(), 1u) << "mia carries the wardrobe marker";
    EXPECT_EQ(scene->dressingRoom->figures[0], mia->GetComponent<WardrobeCharacterInfoComponent>());
}

TEST_F(CharactersControllerTest, SetLeftThenANewSpeakerTagsItLeftAndStoresTheSide) {
    // Nobody is speaking yet, so the side has to wait in needDirection. The next speaker uses it
    // up: it goes to the tag and the profile, and needDirection returns to NONE.
    characters->SetLeft();
    ASSERT_TRUE(Speak("mia"));
    engine::GameObject* mia = characters->GetCurrentCharacter();
    ASSERT_NE(mia, nullptr);
    EXPECT_EQ(mia->tag, "LeftActor");
    EXPECT_EQ(characters->GetCurrentCharacterPos(), Direction::LEFT);
    EXPECT_EQ(scene->profile.charactersPos[std::string("mia")], Direction::LEFT);
    EXPECT_EQ(characters->needDirection, Direction::NONE);
    EXPECT_EQ(characters->CurrentCharacterName, "mia");

    // Loaded again later (another chapter run), the character takes its side from the profile.
    characters->ReleaseCharacter("mia");
    // The release gets a frame to take effect before the reload. No side is waiting any more, so
    // the LeftActor tag of the new instance can only come from the profile entry.
    Step();
    EXPECT_EQ(Load("mia")->tag, "LeftActor");
}

TEST_F(CharactersControllerTest, TheSameSpeakerAgainOnlyAppliesAWaitingSide) {
    ASSERT_TRUE(Speak("leo"));
    engine::GameObject* leo = characters->GetCurrentCharacter();
    EXPECT_EQ(characters->GetCurrentCharacterPos(), Direction::RIGHT) << "an untagged speaker reads right";
    // Naming the current speaker again keeps the instance and just applies the side set in
    // between, here turning an untagged leo into a LeftActor.
    characters->SetLeft();
    ASSERT_TRUE(Speak("leo"));
    EXPECT_EQ(characters->GetCurrentCharacter(), leo);
    EXPECT_EQ(leo->tag, "LeftActor");
    EXPECT_EQ(characters->characters().size(), 1u);
}

TEST_F(CharactersControllerTest, AWaitingSideWithoutASpeakerStaysWaiting) {
    EXPECT_EQ(characters->GetCurrentCharacterPos(), Direction::LEFT) << "no speaker reads left";
    characters->SetRight();
    // With no current character there is nothing to tag, so the waiting side must be neither used
    // up nor written to the profile; it is kept for the first speaker.
    characters->TryChangeSide();
    EXPECT_EQ(characters->needDirection, Direction::RIGHT);
    EXPECT_TRUE(scene->profile.charactersPos.empty());
}

TEST_F(CharactersControllerTest, SetCharacterSideRetagsOnlyALoadedCharacterAndWritesNothing) {
    engine::GameObject* leo = Load("leo");
    characters->SetCharacterSide("leo", Direction::LEFT);
    EXPECT_EQ(leo->tag, "LeftActor");
    // NONE leaves the tag as it was; it does not clear it.
    characters->SetCharacterSide("leo", Direction::NONE);
    EXPECT_EQ(leo->tag, "LeftActor");
    characters->SetCharacterSide("leo", Direction::RIGHT);
    EXPECT_EQ(leo->tag, "RightActor");
    characters->SetCharacterSide("mia", Direction::LEFT);
    // Ten frames give a load time to show up, had the call for mia started one.
    Step(10);
    EXPECT_EQ(characters->characters().size(), 1u) << "an unloaded name loads nothing";
    EXPECT_TRUE(scene->profile.charactersPos.empty());
}

TEST_F(CharactersControllerTest, AnotherCharacterWearsWhatTheHerosOutfitListsForIt) {
    struct Case {
        Equipment outfit;
        std::vector<std::pair<std::string, std::string>> slots; // slot, attachment path
    };
    // Builds an outfit in one line, so that each case reads as body, wear, accessories, hair and
    // hair colour.
    auto outfit = [](int32_t body, int32_t wear, std::vector<int32_t> accessories, int32_t hair, int32_t color) {
        Equipment e;
        e.bodyID = body, e.wearID = wear, e.accessoryIDs = std::move(accessories), e.hairID = hair, e.hairColor = color;
        return e;
    };
    // Item ids belong to the hero's outfit, while the expected paths are what those items list for
    // leo: body 1 gives body_dark, wear 2 gives wear_navy_suit, accessory 3 gives
    // acc_face_glasses. The second case drops the accessory, and its empty acc_face shows that the
    // glasses came from item 3 and not from leo's own skin.
    const Case cases[] = {
        // A colour index past the list uses colour 0; accessory ids of 0 or less are skipped.
        {outfit(1, 2, {0, 3, -1}, 1, 5), {{"body", "body_dark"}, {"wear", "wear_navy_suit"}, {"acc_face", "acc_face_glasses"}}},
        {outfit(1, 2, {}, 1, 1), {{"body", "body_dark"}, {"acc_face", "(none)"}}},
        // Nothing listed for the character: its initial skin.
        {outfit(-1, -1, {4}, -1, 0), {{"body", "body_light"}, {"wear", "(none)"}}},
    };
    for (const Case& c : cases) {
        // The outfit has to be in the profile before leo speaks, because he is dressed in the
        // course of becoming the speaker.
        scene->profile.equipment = c.outfit;
        ASSERT_TRUE(Speak("leo"));
        engine::GameObject* leo = characters->GetCurrentCharacter();
        auto* setup = leo->GetComponent<SpineCharacterSetup>();
        // The combined skin carries this name even in the last case, where no item adds anything,
        // so the name alone does not tell what leo wears; the slot paths do.
        EXPECT_EQ(setup->skeleton()->skin()->name(), "CurrentHeroSkin");
        for (const auto& [slot, path] : c.slots) EXPECT_EQ(SlotPath(leo, slot), path) << slot;
        // Without the release, the next Speak would find leo already speaking and only look for a
        // waiting side. Releasing him makes each case dress a newly loaded instance.
        characters->ReleaseCharacter("leo");
        Step();
    }
}

TEST_F(CharactersControllerTest, TheHairColourChoosesTheHairPartsAndTheHeroIsNeverDressedHere) {
    Equipment blond;
    blond.hairID = 1;
    blond.hairColor = 1;
    blond.accessoryIDs = {4};
    scene->profile.equipment = blond;
    ASSERT_TRUE(Speak("leo"));
    auto* leoSkin = characters->GetCurrentCharacter()->GetComponent<SpineCharacterSetup>()->skeleton()->skin().get();
    ASSERT_NE(leoSkin, nullptr);
    bool blondShown = false;
    // The whole skin is searched, not one slot, so it does not matter which hair part carries the
    // colour; one path containing "blond" is enough.
    for (const auto& entry : leoSkin->GetAttachments()) blondShown |= entry.attachment->path.find("blond") != std::string::npos;
    EXPECT_TRUE(blondShown);

    // mia is made the main character before she speaks, since that role is what keeps her from
    // being dressed. Accessory 4 is in the outfit, yet her skin keeps the name "body/light" and
    // does not become "CurrentHeroSkin".
    ASSERT_TRUE(Finish(characters->SetMainCharacter("mia")));
    ASSERT_NE(characters->MainCharacter.Get(), nullptr);
    ASSERT_TRUE(Speak("mia"));
    EXPECT_EQ(characters->MainCharacter->skeleton()->skin()->name(), "body/light") << "the accessory listed for mia is not put on";
}

TEST_F(CharactersControllerTest, ASilhouetteOnTwiceThenOffRestoresTheAtlasMaterials) {
    characters->SetSilhoutte("leo", true);
    // The silhouette is asked for before leo exists, so the call itself has to start the load. The
    // loop waits until he is listed, and one more frame lets the materials be replaced.
    ASSERT_TRUE(StepUntil([&] { return characters->FindLoaded("leo") != nullptr; }));
    Step();
    auto* renderer = characters->FindLoaded("leo")->GetComponent<skeleton::SkeletonAnimatorRenderer>();
    const auto atlas = renderer->rig.skeletonDataAsset->AtlasMaterials();
    // A reference to the live map, so the checks after each later switch see its current content,
    // while `atlas` keeps the list as it was at the start.
    auto& overrides = renderer->rig.customMaterialOverride;
    ASSERT_EQ(overrides.size(), atlas.size());
    ui::MaterialPtr first = overrides.at(atlas[0]);
    EXPECT_EQ(first->kind(), ui::ShaderKind::Silhouette);
    engine::Color fill = first->GetColor("_FillColor");
    EXPECT_FLOAT_EQ(fill.r, 0.1686f);
    EXPECT_FLOAT_EQ(fill.g, 0.0705f);
    EXPECT_FLOAT_EQ(fill.b, 0.298f);
    EXPECT_FLOAT_EQ(first->GetFloat("_FillPhase"), 1);
    // The two fallbacks differ on purpose: if the property were missing on both materials, -1
    // would be compared with -2 and fail. Equality therefore shows that the value was really
    // carried over.
    EXPECT_EQ(first->GetFloat("_StraightAlphaInput", -1), atlas[0]->GetFloat("_StraightAlphaInput", -2));
    EXPECT_EQ(first->mainTexture, atlas[0]->mainTexture);

    characters->SetSilhoutte("leo", true);
    Step();
    // Switching on twice must look up the atlas materials again and not the silhouettes already in
    // place; otherwise the map would gain keys and switching off could not bring the originals
    // back. The material itself is made anew, as the next check shows.
    ASSERT_EQ(overrides.size(), atlas.size()) << "the keys stay the atlas materials";
    EXPECT_NE(overrides.at(atlas[0]), first);
    EXPECT_EQ(overrides.at(atlas[0])->kind(), ui::ShaderKind::Silhouette);

    characters->SetSilhoutte("leo", false);
    Step();
    EXPECT_TRUE(overrides.empty());
    // With no override left, the lookup by name falls through to the atlas material itself.
    EXPECT_EQ(renderer->rig.ResolveMaterial(atlas[0]->name), atlas[0]);
    EXPECT_EQ(characters->characters().size(), 1u) << "the silhouette loaded leo, and leo stays";
}

TEST_F(CharactersControllerTest, OverlappingFirstRequestsShareOneLoad) {
    // All three requests are made before a frame is stepped, so the later two meet a load still
    // under way and must join it. Starting their own would give a second leo and a second held
    // asset.
    characters->SetSilhoutte("leo", true);
    auto speak = characters->SetCurrentCharacterByName("leo");
    auto get = characters->GetCharacterByName("leo");
    ASSERT_TRUE(Finish(speak) && Finish(get));
    Step();
    EXPECT_EQ(characters->characters().size(), 1u);
    EXPECT_EQ(characters->GetCurrentCharacter(), get.Result());
    EXPECT_EQ(assets::Addressables::loadedAssetCount(), 1);
    // Sharing the load must not lose the silhouette, although the request for it came before there
    // was an instance to apply it to.
    EXPECT_FALSE(characters->FindLoaded("leo")->GetComponent<skeleton::SkeletonAnimatorRenderer>()->rig.customMaterialOverride.empty());
}

TEST_F(CharactersControllerTest, AMissingCharacterLogsTheLoadErrorAndTheLookupTwice) {
    ASSERT_TRUE(Speak("leo"));
    for (std::string name : {"nobody", "../x"}) {
        ExpectLogged("unable to load " + name);
        ExpectLogged("Not found character " + name);
        // Cleared on each pass, so the counts below belong to one name only.
        log.Clear();
        ASSERT_TRUE(Speak(name));
        EXPECT_EQ(log.Count(engine::LogType::Error, "[Characters] : unable to load " + name), 1u);
        EXPECT_EQ(log.Count(engine::LogType::Error, "[CharacterController] Not found character " + name), 2u);
        // After a failed lookup the two pieces of state part ways: there is no current character,
        // but the name still says "leo", and leo himself stays loaded.
        EXPECT_EQ(characters->GetCurrentCharacter(), nullptr);
        EXPECT_EQ(characters->CurrentCharacterName, "leo");
    }
    EXPECT_EQ(characters->characters().size(), 1u);
}

TEST_F(CharactersControllerTest, ReleasingTheSpeakerForgetsItAndALaterLineLoadsItAgain) {
    ASSERT_TRUE(Speak("mia"));
    // Held as an ObjectRef and not as a plain pointer, so that it can still be asked after the
    // destruction whether the object exists.
    engine::ObjectRef<engine::GameObject> first = characters->GetCurrentCharacter();
    // Releasing a name that is not loaded is harmless and leaves the speaker alone.
    characters->ReleaseCharacter("nobody");
    characters->ReleaseCharacter("mia");
    // The controller forgets the speaker within the call, before any frame runs. The instance and
    // its asset are checked only after the Step below.
    EXPECT_EQ(characters->GetCurrentCharacter(), nullptr);
    EXPECT_FALSE(characters->CurrentCharacterName.has_value());
    EXPECT_TRUE(characters->characters().empty());
    Step();
    EXPECT_FALSE(first) << "the instance is destroyed";
    EXPECT_EQ(assets::Addressables::loadedAssetCount(), 0);

    ASSERT_TRUE(Speak("mia"));
    ASSERT_NE(characters->GetCurrentCharacter(), nullptr);
    EXPECT_EQ(characters->characters().size(), 1u);
}

TEST_F(CharactersControllerTest, TheEndOfTheSceneReleasesEveryCharacter) {
    Load("mia");
    Load("leo");
    EXPECT_EQ(assets::Addressables::loadedAssetCount(), 2);
    // Nobody releases the two characters by name here; destroying the controller's object has to
    // let go of both assets, taking the count from 2 to 0.
    engine::Object::Destroy(characters->gameObject());
    Step();
    EXPECT_EQ(assets::Addressables::loadedAssetCount(), 0);
}

TEST_F(CharactersControllerTest, ASpeakerTakesItsLibraryCharactersFrameRates) {
    ASSERT_TRUE(Speak("mia"));
    auto* states = characters->GetCurrentCharacter()->GetComponent<CharacterStateController>();
    auto* updator = characters->GetCurrentCharacter()->GetComponent<SampleManualUpdator>();
    states->SetState("Smile");
    // The frame rate is read after Refresh, which carries the newly set state over to the updator.
    // "Smile" is listed for mia with 12 frames per second.
    states->Refresh();
    EXPECT_FLOAT_EQ(updator->Fps(), 12);
    states->SetState("Happy");
    states->Refresh();
    EXPECT_FLOAT_EQ(updator->Fps(), 30) << "a state the library does not list runs at 30";
}

TEST_F(CharactersControllerTest, ATemplateWithoutARendererFailsWhenItWakes) {
    ExpectLogged("ghost: Not all initialize!");
    Load("ghost");
    // The failure arrives as a logged exception, exactly once, and does not escape from Load.
    EXPECT_EQ(log.Count(engine::LogType::Exception, "ghost: Not all initialize!"), 1u);
}

} // namespace
} // namespace Quorvane::Talewind::stagetest
