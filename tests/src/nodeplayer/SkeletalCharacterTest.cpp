/*
 * Checks how a skeletal character is dressed: a reskin looks up its appearance, variant and race,
 * builds one combined skin from the race skins and the worn dresses, and passes on the emotion's
 * frame rate and the race's shader. The fixture loads the character through the scene's dialogue
 * controller and keeps its slim hull, through which the tests inspect the figure. A reskin here is
 * expected to answer before the call returns, so its result can be checked at once without
 * stepping frames.
 */
#include "nodeplayer/DialogCharacterController.h"
#include "nodeplayer/characters/SpineCharacter.h"

#include "engine/GameObject.h"
#include "skeleton/Skeleton.h"
#include "skeleton/SkeletonData.h"
#include "skeleton/Skin.h"

#include "support/GameSceneTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Talewind::Game;
using namespace Talewind::Game::Characters;
using Dress = CharacterDress::Item;
using Talewind::Game::Books::Book;
using testsupport::StepUntil;

// The return type is this file's alias. Inside the fixture the same name means the reskin method,
// which is why that method's parameter spells out CharacterDress::Item.
Dress D(const char* id, const char* layer) { return Dress(id, CharacterDress::Layer::Of(layer)); }

/// The generated hero_girl as the fixture's "girl": one hull (slim), races light and tan.
class SkeletalCharacter : public testsupport::GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        LoadGameScene();
        auto* controller = Find<DialogCharacterController>("DialogCharacter");
        // Both callbacks set the flag, so a failed load ends the wait as well. The pointer then
        // stays null, as it does for a character of another kind, and the assertion below stops
        // the test.
        bool done = false;
        controller->Set(Book::Item::Of("nb"), Character::Item::Of("girl"), [&](Character* c) {
            girl = dynamic_cast<SpineCharacter*>(c);
            done = true;
        }, [&](const std::string& e) { ADD_FAILURE() << e; done = true; });
        ASSERT_TRUE(StepUntil([&] { return done; }));
        ASSERT_NE(girl, nullptr);
        girl->gameObject()->SetActive(true);
        Step();
        // The pointer refers into the character's own table, so it is good only as long as the
        // slim entry stays there.
        hull = &girl->variantHulls.find(CharacterVariant::Item::Of("slim"))->second;
    }
    /// Sets the girl; the reskin's error, or "" when it completed.
    std::string Dress(const char* appearance, const char* race, std::vector<CharacterDress::Item> dresses,
                      const char* emotion = "smile") {
        // This text survives when neither callback runs during the call, so a reskin that has not
        // answered is not mistaken for a completed one.
        std::string error = "not completed";
        girl->Set(CharacterAppearance::Item::Of(appearance), CharacterVariant::Item::Of("slim"), CharacterRace::Item::Of(race),
                  emotion, dresses, [&] { error.clear(); }, [&](const std::string& e) { error = e; });
        return error;
    }
    skeleton::Skeleton* Figure() const { return hull->skeletonAnimator.Get()->skeleton(); }
    /// True when the combined skin holds every attachment of the data's skin `name` as its own.
    bool Holds(const std::string& name) const {
        auto source = Figure()->data().FindSkin(name);
        // A missing or empty skin counts as not held; without this check the loop would have
        // nothing to compare and the answer would be true.
        if (!source || source->size() == 0) return false;
        for (const auto& entry : source->GetAttachments()) {
            if (Figure()->skin()->GetAttachment(entry.slotIndex, entry.name) != entry.attachment) return false;
        }
        return true;
    }
    /// The attachment the combined skin has where `name` puts one on `slot`.
    bool WearsOnSlot(const std::string& name, const std::string& slot) const {
        // One matching attachment on the slot is enough, and the attachments are compared by
        // identity. The data must have a skin of this name.
        const int index = Figure()->FindSlotIndex(slot);
        for (const auto& entry : Figure()->data().FindSkin(name)->GetAttachments(index)) {
            if (Figure()->skin()->GetAttachment(index, entry.name) == entry.attachment) return true;
        }
        return false;
    }

    SpineCharacter* girl = nullptr;
    SpineCharacter::VariantHull* hull = nullptr;
};

TEST_F(SkeletalCharacter, TheCombinedSkinHoldsTheRaceSkinsThenTheWornDressesInWearOrder) {
    // Only the wear layer is given, so the hair layer is filled from the defaults.
    EXPECT_EQ(Dress("day", "light", {D("red", "wear")}), "");
    ASSERT_NE(Figure()->skin(), nullptr);
    EXPECT_EQ(Figure()->skin()->name(), "CurrentHeroSkin");
    EXPECT_TRUE(Holds("body/light"));
    EXPECT_TRUE(Holds("wear/red_dress"));
    EXPECT_TRUE(Holds("hair/long/black")) << "the default of the free layer";
    EXPECT_FALSE(Holds("wear/blue_dress"));
    EXPECT_TRUE(hull->variant.Get()->activeSelf());

    // bob_brown also draws the office suit on the wear slot: worn after the red dress, it wins there.
    EXPECT_EQ(Dress("day", "light", {D("red", "wear"), D("bob_brown", "hair")}), "");
    EXPECT_TRUE(WearsOnSlot("wear/office_suit", "wear"));
    EXPECT_FALSE(WearsOnSlot("wear/red_dress", "wear"));
    EXPECT_TRUE(Holds("hair/bob/brown"));
}

TEST_F(SkeletalCharacter, MissingSkinsAndBundleItemsOnlyWarn) {
    // The empty result means the reskin completed: both gaps are logged once each as warnings and
    // do not reach the error callback.
    EXPECT_EQ(Dress("day", "tan", {D("suit", "wear")}), "");
    EXPECT_EQ(log.Count(engine::LogType::Warning, "Girl: Skin no/such/skin not found"), 1u);
    EXPECT_EQ(log.Count(engine::LogType::Warning, "Girl: Item slim wear/suit not found"), 1u);
    EXPECT_TRUE(Holds("body/tan"));
    EXPECT_TRUE(Holds("hair/long/black")) << "the rest is built";
}

TEST_F(SkeletalCharacter, AMissingViewOrHullReportsAndChangesNothing) {
    ASSERT_EQ(Dress("day", "light", {}), "");
    // Keeping the skin pointer lets the loop below show that a failed reskin left the very same
    // skin object on the figure.
    auto before = Figure()->skin();
    struct Case {
        const char* appearance;
        const char* race;
        const char* error;
    };
    // Each case gets one level further than the one before: the appearance is missing, then the
    // variant within it, then the race within both.
    for (const Case& c : {Case{"dusk", "light", "Girl: appearanceView dusk not found"},
                          Case{"night", "light", "Girl: variantView night slim not found"},
                          Case{"day", "orc", "Girl: raceView day slim orc not found"}}) {
        EXPECT_EQ(Dress(c.appearance, c.race, {D("red", "wear")}), c.error);
        EXPECT_EQ(Figure()->skin(), before);
    }
    // The index operator adds an empty view for tall, so the lookup passes the variant and fails
    // at the race. The character has no tall hull either, and the message shows that the race view
    // is looked up first.
    girl->appearanceViews.find(CharacterAppearance::Item::Of("day"))->second.variantViews[CharacterVariant::Item::Of("tall")];
    std::string error;
    girl->Set(CharacterAppearance::Item::Of("day"), CharacterVariant::Item::Of("tall"), CharacterRace::Item::Of("light"), "smile",
              {}, nullptr, [&](const std::string& e) { error = e; });
    EXPECT_EQ(error, "Girl: raceView day tall light not found");
}

TEST_F(SkeletalCharacter, TheEmotionsFrameRateReachesTheManualUpdater) {
    auto* updater = hull->spineManualUpdater.Get();
    Dress("day", "light", {}, "happy");
    EXPECT_FLOAT_EQ(updater->timeBetweenFrames, 1.0f / 12);
    Dress("day", "light", {}, "smile");
    EXPECT_FLOAT_EQ(updater->timeBetweenFrames, 1.0f / 24) << "fps 0 gives the fallback";
    // The default rate applies to an emotion without an entry: 30 frames per second gives 1/30 of
    // a second between frames.
    girl->defaultFps = 30;
    Dress("day", "light", {}, "normal");
    EXPECT_FLOAT_EQ(updater->timeBetweenFrames, 1.0f / 30) << "no entry: the default frame rate";
    girl->defaultFps = 10;
    Dress("day", "light", {}, "normal"); // the current emotion: no cross-fade, still the rate
    EXPECT_FLOAT_EQ(updater->timeBetweenFrames, 1.0f / 10);
}

TEST_F(SkeletalCharacter, ARaceShaderDrawsThroughCopiesMadeOnce) {
    ASSERT_EQ(Dress("day", "tan", {}), "");
    // This is a reference to the live table, so the checks after the later reskins see its new
    // contents.
    auto& overrides = hull->skeletonAnimator.Get()->rig.customMaterialOverride;
    ASSERT_FALSE(overrides.empty());
    for (const auto& [source, copy] : overrides) {
        EXPECT_NE(source, copy);
        EXPECT_EQ(copy->kind(), ui::ShaderKind::Silhouette);
    }
    // A second reskin with the same shader must add no copy and keep the same one in use, so both
    // the count and the pointer are remembered.
    const size_t copies = girl->materialCopies().size();
    const auto first = overrides.begin()->second;
    ASSERT_EQ(Dress("day", "tan", {}), "");
    EXPECT_EQ(girl->materialCopies().size(), copies);
    EXPECT_EQ(overrides.begin()->second, first);
    ASSERT_EQ(Dress("day", "light", {}), "");
    EXPECT_TRUE(overrides.empty()) << "a view without shader";
}

} // namespace
