// Wings on the sample friend character: the kind the outfit wears, one load per kind, the delayed
// start and its cancellation by a pause, and the three errors.
#include "StageContent.h"

#include "inkstage/CharacterStateController.h"
#include "inkstage/WingsController.h"

#include "anim/Animator.h"
#include "assets/Addressables.h"

namespace Quorvane::Talewind::stagetest {
namespace {

class WingsControllerTest : public StageTest {
protected:
    /// Loads kim wearing the accessories; the stage hands the profile to its wings.
    WingsController* Wear(std::vector<int32_t> accessories) {
        Equipment outfit;
        outfit.accessoryIDs = std::move(accessories);
        // The outfit must be in the profile before the load, since the wings get their profile
        // while the character is being set up.
        scene->profile.equipment = outfit;
        engine::GameObject* kim = Load("kim");
        return kim ? kim->GetComponent<WingsController>() : nullptr;
    }
    bool WaitForWings(WingsController* wings) {
        // The wings arrive some steps after the character itself, so the object is polled once per
        // step instead of being expected right after Wear.
        return StepUntil([&] { return wings->currentWingsObject.Get() != nullptr; });
    }
};

TEST_F(WingsControllerTest, TheFirstListedKindWornIsLoadedOnceAndStartsAfterItsExactDelay) {
    // The outfit names 8 before 7, yet index 0 is expected below: the order of the controller's
    // own list decides, not the order of the accessories.
    WingsController* wings = Wear({8, 7});
    ASSERT_NE(wings, nullptr);
    EXPECT_TRUE(wings->inited);
    ASSERT_TRUE(WaitForWings(wings));
    engine::GameObject* shown = wings->currentWingsObject.Get();
    EXPECT_EQ(shown->transform()->parent(), wings->transform());
    EXPECT_EQ(wings->prevWings, 0) << "wings_blue is listed first";
    EXPECT_FALSE(shown->activeSelf());
    Step(27); // 0.45 s of the 0.5 s delay
    EXPECT_FALSE(shown->activeSelf());
    // 27 + 6 = 33 steps make 0.55 s, just past the delay.
    Step(6);
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_TRUE(wings->isPlayed);
    Step(2);
    EXPECT_EQ(wings->currentWingsAnimator->GetCurrentAnimatorStateInfo(0).IsName("Flap"), true);

    // A state change of the character loads nothing again.
    Step(60);
    EXPECT_FALSE(wings->isPlayed) << "cleared after the clip's length";
    // The wings have already played by now, so a reload would show either as another object or as
    // a third loaded asset.
    wings->GetComponent<CharacterStateController>()->OnChangeState.Invoke();
    Step(5);
    EXPECT_EQ(wings->currentWingsObject.Get(), shown);
    EXPECT_EQ(assets::Addressables::loadedAssetCount(), 2) << "kim and one kind of wings";
}

TEST_F(WingsControllerTest, APauseHidesTheWingsAndCancelsThePendingStart) {
    WingsController* wings = Wear({7});
    ASSERT_TRUE(WaitForWings(wings));
    // Ten steps are about 0.17 s, well inside the 0.5 s delay, so the start is still pending when
    // the pause comes.
    Step(10);
    wings->GetComponent<CharacterStateController>()->Pause();
    // A full second, twice the delay: a start that had only been put off would have shown the
    // wings by now.
    Step(60);
    EXPECT_FALSE(wings->currentWingsObject->activeSelf());
    EXPECT_FALSE(wings->isPlayed);
}

TEST_F(WingsControllerTest, AnOutfitWithoutListedWingsChangesNothing) {
    WingsController* wings = Wear({3});
    Step(60);
    EXPECT_EQ(wings->currentWingsObject.Get(), nullptr);
    // The index keeps its initial -1, which means that no kind was ever chosen.
    EXPECT_EQ(wings->prevWings, -1);
}

TEST_F(WingsControllerTest, TheThreeErrorsLeaveTheWingsHiddenOrAbsent) {
    ExpectLogged("no Animator on wings");
    ExpectLogged("no wings objects to animate");
    WingsController* bare = Wear({9});
    ASSERT_TRUE(WaitForWings(bare));
    Step(40);
    // Both messages are counted after the waiting time, so an error repeated on each step would be
    // caught.
    EXPECT_EQ(log.Count(engine::LogType::Error, "[kim] : no Animator on wings wings_bare"), 1u);
    EXPECT_EQ(log.Count(engine::LogType::Error, "[kim] : no wings objects to animate"), 1u);
    EXPECT_FALSE(bare->currentWingsObject->activeSelf());

    ExpectLogged("unable to load wings");
    // Releasing kim lets the next Wear build the character anew with another outfit. The pointer
    // to the bare wings is not used after this.
    characters->ReleaseCharacter("kim");
    Step();
    WingsController* missing = Wear({10});
    // A failed load never fills the wings object, so the wait watches the log instead of
    // WaitForWings.
    ASSERT_TRUE(StepUntil([&] { return log.Contains("unable to load wings"); }));
    EXPECT_EQ(log.Count(engine::LogType::Error, "[kim] : unable to load wings wings_none"), 1u);
    EXPECT_EQ(missing->currentWingsObject.Get(), nullptr);
}

} // namespace
} // namespace Quorvane::Talewind::stagetest
