// The character rig on the sample characters: emotion states and their cross-fades, pause and resume,
// the manual stepping rhythm and the assembled skin.
#include "StageContent.h"

#include "inkstage/CharacterStateController.h"
#include "inkstage/SampleManualUpdator.h"
#include "inkstage/SpineCharacterSetup.h"

#include "anim/Animator.h"
#include "skeleton/Attachment.h"
#include "skeleton/Skeleton.h"
#include "skeleton/SkeletonAnimatorRenderer.h"
#include "skeleton/Skin.h"

namespace Quorvane::Talewind::stagetest {
namespace {

// Loads two characters that differ in their transition time, so both the cross-fading and the
// immediate path can be tried. Each state change is counted through the controller's own event.
class RigTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        mia = Load("mia"); // transition time 0.25
        leo = Load("leo"); // transition time 0
        ASSERT_TRUE(mia && leo);
        Step();
    }
    static CharacterStateController* States(engine::GameObject* go) { return go->GetComponent<CharacterStateController>(); }
    // Gives the first clip on layer 0, or an empty string when there is none. During a cross-fade
    // more than one clip may be playing, so the tests let the fade run out before they compare
    // names.
    static std::string Clip(engine::GameObject* go) {
        auto clips = go->GetComponent<anim::Animator>()->GetCurrentAnimatorClipInfo(0);
        return clips.empty() ? "" : clips.front().clip->name;
    }
    /// Counts the state changes of a character.
    int* CountChanges(engine::GameObject* go) {
        // The listener and the fixture share the counter. The raw pointer handed back stays valid
        // for the whole test, and the listener never writes to a freed one.
        auto counter = std::make_shared<int>(0);
        counters.push_back(counter);
        States(go)->OnChangeState.AddListener([counter] { ++*counter; });
        return counter.get();
    }

    engine::GameObject* mia = nullptr;
    engine::GameObject* leo = nullptr;
    std::vector<std::shared_ptr<int>> counters;
};

// A request for the clip that already plays raises no change and leaves `actualState` empty, so an
// empty `actualState` does not mean that nothing is playing.
TEST_F(RigTest, RefreshOfTheClipAlreadyPlayingDoesNothing) {
    int* changes = CountChanges(mia);
    ASSERT_EQ(Clip(mia), "Normal");
    States(mia)->SetState("Normal");
    States(mia)->Refresh();
    EXPECT_EQ(*changes, 0);
    EXPECT_TRUE(States(mia)->actualState.empty());
}

TEST_F(RigTest, RefreshCrossFadesToTheRequestAndAnEmptyRequestKeepsIt) {
    int* changes = CountChanges(mia);
    States(mia)->SetState("Smile");
    // An empty name does not clear the earlier request: the refresh below still goes to "Smile".
    States(mia)->SetState("");
    States(mia)->Refresh();
    EXPECT_EQ(*changes, 1);
    EXPECT_EQ(States(mia)->actualState, "Smile");
    // The pause time is taken from the character's transition time, here 0.25 s, which covers the
    // cross-fade.
    EXPECT_FLOAT_EQ(States(mia)->pauseTime, 0.25f);
    Step(60);
    EXPECT_EQ(Clip(mia), "Smile");
}

// While paused, a refresh only leaves the request standing. `Play` then applies it and restores
// the speed, and the whole sequence counts as a single change.
TEST_F(RigTest, ARefreshWhilePausedIsAppliedByPlayWithOneChange) {
    int* changes = CountChanges(mia);
    auto* animator = mia->GetComponent<anim::Animator>();
    Step(20);
    States(mia)->Pause();
    EXPECT_FLOAT_EQ(animator->speed, 0);
    EXPECT_GT(States(mia)->pauseTime, 0);
    States(mia)->SetState("Sad");
    States(mia)->Refresh();
    // These frames run at speed 0 and with the request already refreshed, so a change that slipped
    // through the pause would show in the clip or in the counter.
    Step(30);
    EXPECT_EQ(*changes, 0);
    EXPECT_EQ(Clip(mia), "Normal");
    States(mia)->Play();
    EXPECT_EQ(*changes, 1);
    EXPECT_FLOAT_EQ(animator->speed, 1);
    Step(60);
    EXPECT_EQ(Clip(mia), "Sad");
}

TEST_F(RigTest, PlayWithoutARequestAndWithoutTransitionOnlyRestoresTheSpeed) {
    int* changes = CountChanges(leo);
    auto* animator = leo->GetComponent<anim::Animator>();
    Step(15);
    States(leo)->Pause();
    // The normalized time is the measure of standing still; the clip's name alone would be the
    // same whether it ran or not.
    float stopped = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    Step(10);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, stopped);
    States(leo)->Play();
    // `Play` raises the change event even though no other state was requested.
    EXPECT_EQ(*changes, 1);
    Step(1);
    // Fifteen frames ran before the pause and one after it. A clip restarted from its beginning
    // would lie below `stopped`, so this also shows that it went on from where it was.
    EXPECT_GT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, stopped);
    EXPECT_EQ(Clip(leo), "Normal");
}

TEST_F(RigTest, PlayBeforeAnyStateChangeResumesTheTemplatesOwnStateWithoutAWarning) {
    // Capturing starts before anything else happens, so a warning from `Pause` or `Play` would be
    // counted at the end.
    testsupport::LogCapture log;
    int* changes = CountChanges(mia);
    auto* animator = mia->GetComponent<anim::Animator>();
    Step(15);
    States(mia)->Pause();
    float stopped = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    States(mia)->Play();
    EXPECT_EQ(*changes, 1);
    Step(1);
    EXPECT_GT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, stopped);
    EXPECT_EQ(Clip(mia), "Normal");
    EXPECT_EQ(log.Count(engine::LogType::Warning), 0u);
}

TEST_F(RigTest, FpsOfZeroOrLessGivesTwentyFour) {
    auto* updator = mia->GetComponent<SampleManualUpdator>();
    // Zero has no usable frame time and a negative rate would give a negative one, so both fall
    // back to 24.
    for (float fps : {0.0f, -5.0f}) {
        updator->SetFps(fps);
        EXPECT_FLOAT_EQ(updator->Fps(), 24) << fps;
    }
    updator->SetFps(12);
    EXPECT_FLOAT_EQ(updator->timeBetweenFrames, 1.0f / 12);
}

TEST_F(RigTest, AtTwelveFramesASingleLongFrameMakesOneStepAndKeepsThePhase) {
    auto* updator = mia->GetComponent<SampleManualUpdator>();
    auto* renderer = mia->GetComponent<skeleton::SkeletonAnimatorRenderer>();
    EXPECT_FALSE(renderer->updateAutomatically) << "the updater steps the renderer";
    updator->SetFps(12);
    // Clears what the frames so far have left over, so that the sums below start from zero.
    updator->accumulator = 0;
    float before = renderer->skeleton()->time;
    // 0.2 s holds two periods of 1/12 s, or 0.167 s. Only one step is made for them, and the
    // remaining 0.033 s stay in the accumulator, so the rhythm keeps its phase without catching
    // up.
    Step(1, 0.2);
    EXPECT_NEAR(renderer->skeleton()->time - before, 1.0 / 12, 1e-5) << "one step";
    EXPECT_NEAR(updator->accumulator, 0.2 - 2.0 / 12, 1e-4);
    Step(1, 0.01);
    EXPECT_NEAR(renderer->skeleton()->time - before, 1.0 / 12, 1e-5) << "0.043 s is not yet a step";
    // 0.043 s and 0.05 s make 0.093 s, which passes the period of 0.083 s and gives the second
    // step.
    Step(1, 0.05);
    EXPECT_NEAR(renderer->skeleton()->time - before, 2.0 / 12, 1e-5);
}

TEST_F(RigTest, ASwitchedOffUpdatorFreezesThePose) {
    auto* updator = mia->GetComponent<SampleManualUpdator>();
    auto* renderer = mia->GetComponent<skeleton::SkeletonAnimatorRenderer>();
    // The renderer does not update by itself, so without the updator nothing moves the skeleton's
    // time on.
    updator->SetEnabled(false);
    float frozen = renderer->skeleton()->time;
    Step(30);
    EXPECT_FLOAT_EQ(renderer->skeleton()->time, frozen);
    updator->SetEnabled(true);
    Step(30);
    EXPECT_GT(renderer->skeleton()->time, frozen);
}

TEST_F(RigTest, TheAssembledSkinFromPartNames) {
    auto* setup = mia->GetComponent<SpineCharacterSetup>();
    EXPECT_EQ(setup->InitialSkin(), "body/light");
    EXPECT_EQ(setup->Animation(), mia->GetComponent<skeleton::SkeletonAnimatorRenderer>());
    auto initial = setup->skeleton()->data().FindSkin("body/light");
    using Parts = std::vector<std::string>;
    // A null list and an empty one both mean the initial skin, yet the result is still named
    // `CurrentHeroSkin`.
    setup->ProcessSkinBySpriteParts(nullptr);
    EXPECT_EQ(setup->skeleton()->skin()->name(), "CurrentHeroSkin");
    EXPECT_EQ(setup->skeleton()->skin()->size(), initial->size());
    setup->ProcessSkinBySpriteParts(Parts{});
    EXPECT_EQ(setup->skeleton()->skin()->size(), initial->size());
    // This list is not empty, so the initial skin does not step in. Neither entry names a part,
    // and the assembled skin stays bare.
    setup->ProcessSkinBySpriteParts(Parts{"", "<None>"});
    EXPECT_EQ(setup->skeleton()->skin()->size(), 0u);

    // Applies the parts and reads which image the back hair slot then shows. That reveals the
    // winner when two parts fill the same slot, which the skin's size could not.
    auto hairOf = [&](Parts parts) {
        setup->ProcessSkinBySpriteParts(parts);
        auto* skeleton = setup->skeleton();
        const auto& shown = skeleton->slots()[size_t(skeleton->FindSlotIndex("hair_back"))].attachment();
        return shown ? shown->path : std::string("(none)");
    };
    EXPECT_EQ(hairOf({"body/light", "hair/long/black", "hair/long/blond"}), "hairback_long_blond") << "the later part wins";
    EXPECT_EQ(hairOf({"body/light", "hair/long/blond", "hair/long/black"}), "hairback_long_black");
    // An unknown part is skipped without spoiling the others, and the hair needs no body part
    // beside it.
    EXPECT_EQ(hairOf({"hair/long/red", "no/such/skin"}), "hairback_long_red");
    EXPECT_EQ(mia->GetComponent<skeleton::SkeletonAnimatorRenderer>()->skeleton(), setup->skeleton());
}

} // namespace
} // namespace Quorvane::Talewind::stagetest
