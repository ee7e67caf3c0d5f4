// The cutscene player on the "intro" cutscene of the stage content (4 s of hero_girl, three anchors),
// loaded through the asset system and played by the real animator; and the cutscene tags through
// the real chapter runner.
#include "StageContent.h"

#include "inkstage/CutscenePlayer.h"
#include "inkstage/SpineCharacterSetup.h"

#include "anim/Animator.h"
#include "assets/Addressables.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "skeleton/Attachment.h"
#include "skeleton/Skeleton.h"

namespace Quorvane::Talewind::stagetest {
namespace {

// At 100 frames a second the 4 s cutscene can be timed to a few hundredths of a second.
constexpr double kFrame = 0.01;

// Keeps its own clock, `now`, beside the engine's frames and notes the time of each completion, so
// tests can say both how often a step completed and when.
class CutscenePlayerTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        player = scene->cutscenePlayer;
        // The clock moves on after the frame has run, so a completion is stamped with the start of
        // its frame, up to 0.01 s early; the tolerances below cover that.
        player->OnComplete.Subscribe([this] { completions.push_back(now); }).AddTo(player);
    }
    /// Steps frames of kFrame seconds up to `seconds` on the test's clock.
    void To(double seconds) {
        // The target is a time on the clock, not a duration: To(2.1) after To(1.9) steps 20
        // frames. Half a frame of slack keeps rounding from adding another.
        while (now + kFrame / 2 < seconds) {
            engine::Application::Step(kFrame);
            now += kFrame;
        }
    }
    void Play(const std::string& name, float time) { player->Play.Execute(std::make_tuple(name, time)); }
    // Null when no cutscene is held. animator() and Shown() go through it unchecked, so a test
    // first makes sure that there is one.
    CutsceneInfoComponent* cutscene() { return player->currentCutscene(); }
    anim::Animator* animator() { return cutscene()->GetComponent<anim::Animator>(); }
    /// What the hero inside the cutscene shows in `slot`; "(none)" for nothing.
    std::string Shown(const std::string& slot) {
        skeleton::Skeleton* s = cutscene()->Setup()->skeleton();
        const auto& attachment = s->slots()[size_t(s->FindSlotIndex(slot))].attachment();
        return attachment ? attachment->path : "(none)";
    }

    MCutscenePlayer* player = nullptr;
    std::vector<double> completions;
    double now = 0;
};

TEST_F(CutscenePlayerTest, ATimeOfZeroPlaysTheWholeCutsceneThenItIsGoneAndReleased) {
    EXPECT_EQ(player->GetActorPosition(CCutscenePlayer::ActorType::Main), engine::Vector3(0, 0, 0));
    // Taken before playing, as the baseline to which the number of held assets must return.
    int loadedBefore = assets::Addressables::loadedAssetCount();
    Play("intro", 0);
    To(0.5);
    ASSERT_NE(cutscene(), nullptr);
    EXPECT_EQ(cutscene()->gameObject()->name, "intro");
    EXPECT_EQ(cutscene()->transform()->parent(), player->transform());
    EXPECT_TRUE(player->currentCutsceneHandle().IsValid());
    // The anchors are given relative to the player, so its position is added to each expected
    // value.
    engine::Vector3 origin = player->transform()->position();
    EXPECT_EQ(player->GetActorPosition(CCutscenePlayer::ActorType::Main), origin + engine::Vector3(-1, -2, 0));
    EXPECT_EQ(player->GetActorPosition(CCutscenePlayer::ActorType::Secondary), origin + engine::Vector3(1, -2, 0));
    EXPECT_EQ(player->GetActorPosition(CCutscenePlayer::ActorType::Auhor), origin + engine::Vector3(0, 3, 0));
    // A type outside the known ones gets zero even while a cutscene plays, the same answer as
    // without any cutscene.
    EXPECT_EQ(player->GetActorPosition(static_cast<CCutscenePlayer::ActorType>(7)), engine::Vector3(0, 0, 0));
    To(3.9);
    EXPECT_TRUE(completions.empty());
    To(4.2);
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_NEAR(completions[0], 4, 0.05);
    EXPECT_EQ(cutscene(), nullptr);
    EXPECT_FALSE(player->currentCutsceneHandle().IsValid());
    EXPECT_EQ(assets::Addressables::loadedAssetCount(), loadedBefore) << "the template is released";
    EXPECT_EQ(player->GetActorPosition(CCutscenePlayer::ActorType::Main), engine::Vector3(0, 0, 0));
}

TEST_F(CutscenePlayerTest, AStepFreezesThePictureAndKeepsTheInstanceUntilTheRestIsPlayed) {
    Play("intro", 2);
    To(1.9);
    EXPECT_TRUE(completions.empty());
    To(2.1);
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_NEAR(completions[0], 2, 0.03);
    ASSERT_NE(cutscene(), nullptr);
    EXPECT_EQ(animator()->speed, 0);
    float frozen = animator()->GetCurrentAnimatorStateInfo(0).normalizedTime;
    // Two of the 4 s have played, hence 0.5.
    EXPECT_NEAR(frozen, 0.5f, 0.02f);
    To(5);
    // Compared exactly and not within a tolerance: with the speed at 0 the time must not move at
    // all in almost three seconds.
    EXPECT_EQ(animator()->GetCurrentAnimatorStateInfo(0).normalizedTime, frozen) << "frozen between steps";
    EXPECT_EQ(completions.size(), 1u);

    // Zero asks for all that is left. From 5 on the clock, the remaining 2 s end at 7, and only
    // then does the instance go.
    player->Continue(0);
    To(6.9);
    EXPECT_EQ(completions.size(), 1u);
    To(7.2);
    ASSERT_EQ(completions.size(), 2u);
    EXPECT_NEAR(completions[1], 7, 0.05);
    EXPECT_EQ(cutscene(), nullptr);
    EXPECT_FALSE(player->currentCutsceneHandle().IsValid());
}

TEST_F(CutscenePlayerTest, AStepLongerThanTheRestEndsWithTheAnimation) {
    Play("intro", 10);
    To(4.2);
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_EQ(cutscene(), nullptr);
    // Runs past the 10 s at which the step's own timer would have fired; the animation had already
    // ended the step at 4 s.
    To(12);
    EXPECT_EQ(completions.size(), 1u) << "the step's timer has no effect later";
}

TEST_F(CutscenePlayerTest, AContinueOrANewCutsceneCancelsAStepTimerThatHasNotFired) {
    Play("intro", 2);
    To(1);
    // The step's timer was due at 2 s. The check at 2.5 s shows that it was dropped, and the
    // single completion comes at the end of the animation.
    player->Continue(0); // the rest, before the step's timer fired
    To(2.5);
    EXPECT_TRUE(completions.empty()) << "the stale timer neither completes";
    EXPECT_EQ(animator()->speed, 1) << "nor freezes";
    To(4.2);
    EXPECT_EQ(completions.size(), 1u);

    // The clock starts over so that the times of the second half read on their own.
    now = 0;
    completions.clear();
    Play("intro", 2);
    To(1);
    // The first timer would fire at 2 s, while the second cutscene, started at 1 s with a 3 s
    // step, completes at 4 s. The speed of 0 there shows a step that froze, not an animation that
    // ran out.
    Play("intro", 3);
    To(2.5);
    EXPECT_TRUE(completions.empty()) << "the first cutscene's timer does not complete the second's step";
    To(4.2);
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_NEAR(completions[0], 4, 0.05);
    EXPECT_EQ(animator()->speed, 0);
}

TEST_F(CutscenePlayerTest, ContinueWithoutACutsceneCompletesAtOnce) {
    // The completion arrives within the call, without a frame, for a step and for the rest alike;
    // a story waiting for it would otherwise hang.
    player->Continue(1);
    EXPECT_EQ(completions.size(), 1u);
    player->Continue(0);
    EXPECT_EQ(completions.size(), 2u);
}

TEST_F(CutscenePlayerTest, ATemplateThatFailsOrIsUnmarkedIsLoggedReleasedAndCompletes) {
    int loadedBefore = assets::Addressables::loadedAssetCount();
    ExpectLogged("[Cutscenes] : unable to load cutscene nowhere");
    Play("nowhere", 1);
    To(1);
    // A failed load completes too, so whoever started the cutscene can go on.
    EXPECT_EQ(completions.size(), 1u);
    EXPECT_EQ(log.Count(engine::LogType::Error, "[Cutscenes] : unable to load cutscene nowhere"), 1u);

    // Leaves a frozen cutscene on the stage first, so that the unmarked template has something to
    // replace.
    Play("intro", 1);
    To(2.2);
    ASSERT_EQ(completions.size(), 2u);
    ASSERT_NE(cutscene(), nullptr);
    ExpectLogged("[Cutscenes] : sign is not marked as cutscene by CutsceneInfoComponent");
    Play("sign", 0);
    To(3);
    EXPECT_EQ(completions.size(), 3u);
    EXPECT_EQ(log.Count(engine::LogType::Error, "[Cutscenes] : sign is not marked as cutscene by CutsceneInfoComponent"), 1u);
    EXPECT_EQ(cutscene(), nullptr) << "the cutscene shown before goes";
    // Back at the baseline: the replaced cutscene and the rejected "sign" have both given up their
    // assets.
    EXPECT_EQ(assets::Addressables::loadedAssetCount(), loadedBefore) << "no template is left without a holder";
}

TEST_F(CutscenePlayerTest, TheHeroWearsTheCutsceneSkinsOfTheOutfitAndAChangeShowsInTheNextStep) {
    Equipment outfit;
    outfit.wearID = 2;
    scene->profile.equipment = outfit;
    Play("intro", 1);
    To(0.1);
    ASSERT_NE(cutscene(), nullptr);
    EXPECT_EQ(Shown("wear"), "wear_red_dress");
    EXPECT_EQ(Shown("acc_head"), "(none)");

    To(1.2);
    // Changes the outfit in the profile, not the local copy, while the picture is frozen. Continue
    // reads it again and dresses the hero within the call, so the next check needs no frame.
    scene->profile.equipment->accessoryIDs = {4};
    player->Continue(1);
    EXPECT_NE(Shown("acc_head"), "(none)") << "the hat of item 4's cutscene skin";
    EXPECT_EQ(Shown("wear"), "wear_red_dress");

    // With no outfit in the profile, Continue has nothing to put on and leaves the earlier skin,
    // hat included.
    scene->profile.equipment.reset();
    To(2.3);
    player->Continue(1);
    EXPECT_NE(Shown("acc_head"), "(none)") << "without an outfit the hero stays as dressed";
}

// --- through the runner ---

class CutsceneChapterTest : public ChapterTest {
protected:
    CutsceneChapterTest() : ChapterTest("cutscene") {}
    /// The reader's tap once the shown line has settled, then the seconds until the next line shows.
    double TapUntil(const std::string& words) {
        // Fifty frames of 0.01 s let the shown line settle for half a second. They come before the
        // tap and are not part of the returned time.
        Step(50, kFrame);
        runnerScene->Tap();
        return SecondsUntilText(words, kFrame);
    }
    CutsceneInfoComponent* cutscene() { return scene->cutscenePlayer->currentCutscene(); }
};

TEST_F(CutsceneChapterTest, TheStoryPlaysACutsceneStepByStepAndGoesOnAfterEachStep) {
    runnerScene->Start();
    EXPECT_NEAR(SecondsUntilText("Start.", kFrame), 2, 0.05) << "StartCutscene(intro, 2)";
    ASSERT_NE(cutscene(), nullptr);
    // The pointer is kept across the next step, which works because a step continues the same
    // instance; it is not used once the cutscene has been completed.
    auto* animator = cutscene()->GetComponent<anim::Animator>();
    EXPECT_EQ(animator->speed, 0);

    EXPECT_NEAR(TapUntil("Step."), 1.5, 0.05) << "ContinueCutscene( 1.5 )";
    // 2 s from the first step and 1.5 s from this one make 3.5 of 4 s, or 0.875.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 3.5f / 4, 0.02f);

    EXPECT_NEAR(TapUntil("Rest."), 0.5, 0.06) << "CompleteCutscene plays the rest (to a frame)";
    Step(1);
    EXPECT_EQ(cutscene(), nullptr);
    EXPECT_FALSE(scene->cutscenePlayer->currentCutsceneHandle().IsValid());

    EXPECT_LT(TapUntil("Nothing to continue."), 0.1) << "no cutscene: both complete at once";
    EXPECT_NEAR(TapUntil("Whole."), 4, 0.05) << "Cutscene(intro) plays to the end";

    ExpectLogged("[Cutscenes] : unable to load cutscene nowhere");
    // Much less than a cutscene's length: the failure completes the command, and the story moves
    // on to the next line.
    EXPECT_LT(TapUntil("Missing."), 0.5);
    ExpectLogged("[Cutscenes] : sign is not marked as cutscene by CutsceneInfoComponent");
    EXPECT_LT(TapUntil("Unmarked."), 0.5);
}

} // namespace
} // namespace Quorvane::Talewind::stagetest
