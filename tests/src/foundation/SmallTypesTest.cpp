/*
 * These tests cover small value and helper types: assertions that name the failing argument, a
 * delayed action and a timer, a whole-number point, and an animation state identified by the hash
 * of its name. Most need no engine; the assertions on engine objects and the check against a real
 * animator use the engine fixture. Several tests pin exact boundaries, such as finishing only
 * after the time has passed.
 */
#include "anim/AnimatorController.h"
#include "foundation/utilities/AnimationStateProperty.h"
#include "foundation/utilities/Assert.h"
#include "foundation/utilities/DelayedAction.h"
#include "foundation/utilities/Point.h"

#include "anim/Anim.h"
#include "engine/GameObject.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace foundation_tests {
namespace {

using namespace Nimbrel::Utilities;

// Only the stated exception type is caught; any other escapes and fails the test. If nothing is
// thrown, the returned text makes the comparison fail with a readable message.
template <class Error>
std::string MessageOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const Error& e) {
        return e.what();
    }
    return "(nothing raised)";
}

TEST(AssertTest, MessagesNameTheArgumentAsWritten) {
    std::string name = "Hero";
    auto player = std::make_shared<int>(1);
    std::shared_ptr<int> server;
    int looked = 0;
    auto third = [&looked] { ++looked; return std::shared_ptr<int>(); };
    // The macros pass on the argument list as written, and the name keeps the space after its
    // comma, hence two spaces in the message. player passes, and although third() is empty as
    // well, only the first failing argument is named.
    EXPECT_EQ(MessageOf<UnassignedReferenceException>([&] { ASSERT_IS_SET(name, player, server, third()); }),
              "Hero:  server not set");
    EXPECT_EQ(MessageOf<UnassignedReferenceException>([&] { ASSERT_IS_NOT_NULL(name, server); }), "Hero:  server is null");
    EXPECT_EQ(MessageOf<UnassignedReferenceException>([&] { ASSERT_IS_NULL(name, server, player); }),
              "Hero:  player is not null");
    EXPECT_NO_THROW(ASSERT_IS_SET(name, player));
    // Without the call's text the argument text is empty.
    EXPECT_EQ(MessageOf<UnassignedReferenceException>([&] { Assert::IsSet(name, "", server); }), "Hero:  not set");
}

TEST(AssertTest, ParamNamesAreCommaPieces) {
    // Position 0 is the owner's name, so the checked arguments start at 1. A position past the end
    // gives empty text instead of failing.
    EXPECT_EQ(Assert::GetParamName("name, a, b", 2), " b");
    EXPECT_EQ(Assert::GetParamName("name, a, b", 0), "name");
    EXPECT_EQ(Assert::GetParamName("name, a, b", 3), "");
    EXPECT_EQ(Assert::GetParamName("", 1), "");
}

class AssertEngineTest : public testsupport::EngineTest {};

TEST_F(AssertEngineTest, EngineObjectsMustBeLiveAndInTheRightPlace) {
    auto* sceneObject = engine::GameObject::Create("live");
    auto* prefab = engine::GameObject::CreateTemplate("template");
    engine::ObjectRef<engine::GameObject> gone(engine::GameObject::Create("gone"));
    // The reference object still exists after its target is destroyed, and it must then count as
    // not set.
    engine::Object::DestroyImmediate(gone.Get());
    std::string name = "Owner";
    EXPECT_EQ(MessageOf<UnassignedReferenceException>([&] { ASSERT_IS_SET(name, sceneObject, gone); }),
              "Owner:  gone not set");
    // The checks also accept a component such as a transform, and the message repeats the whole
    // expression. A wrong place raises EngineException, not the exception used for unset
    // references.
    EXPECT_EQ(MessageOf<EngineException>([&] { ASSERT_IS_PREFAB(name, prefab, sceneObject->transform()); }),
              "Owner:  sceneObject->transform() must be a prefab");
    EXPECT_EQ(MessageOf<EngineException>([&] { ASSERT_IS_SCENE_OBJECT(name, sceneObject, prefab->transform()); }),
              "Owner:  prefab->transform() must be a scene object");
}

TEST(DelayedActionTest, StepsReportProgressAndFinishStrictlyAfterTheTime) {
    std::vector<std::string> calls;
    DelayedAction action(1.0f, [&] { calls.push_back("started"); },
                         [&](float p) { calls.push_back("update " + std::to_string(p).substr(0, 3)); },
                         [&] { calls.push_back("finished"); });
    // The steps reach 0.5, 1.0, 1.5 and 2.0. At exactly 1.0 the action reports full progress but
    // does not finish; at 1.5 progress stays capped at 1.0 and it finishes; the fourth step does
    // nothing.
    for (int i = 0; i < 4; ++i) action.Update(0.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"started", "update 0.5", "update 1.0", "update 1.0", "finished"}));
    EXPECT_TRUE(action.IsFinished);
}

TEST(DelayedActionTest, ZeroTimeFinishesOnTheFirstPositiveStep) {
    std::vector<std::string> calls;
    // With a time of zero, progress must be reported as 1.0 instead of coming from a division by
    // zero. The first step of 0.016 is already past the time, so all three callbacks run in it,
    // and the second step adds none.
    DelayedAction action(0.0f, [&] { calls.push_back("started"); },
                         [&](float p) { calls.push_back("update " + std::to_string(p).substr(0, 3)); },
                         [&] { calls.push_back("finished"); });
    action.Update(0.016f);
    action.Update(0.016f);
    EXPECT_EQ(calls, (std::vector<std::string>{"started", "update 1.0", "finished"}));
}

TEST(TimerKeeperTest, CompletesOncePastItsTime) {
    TimerKeeper timer;
    timer.time = 2;
    // Reaching the time exactly is not enough; the further 0.1 makes 2.1, which is past 2.
    timer.Increace(2);
    EXPECT_FALSE(timer.IsComplete);
    timer.Increace(0.1f);
    EXPECT_TRUE(timer.IsComplete);
    timer.Reset();
    EXPECT_FALSE(timer.IsComplete);
    // Reset must also clear the elapsed time. Otherwise 2.1 + 2 would be far past the limit and
    // complete at once.
    timer.Increace(2);
    EXPECT_FALSE(timer.IsComplete);
}

TEST(PointTest, RoundsHalvesToEvenAndComparesByValue) {
    // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. Further down, -0.5 becomes
    // 0, while 1.6 rounds to 2 as usual.
    Point p(2.5f, 3.5f);
    EXPECT_EQ(p.x(), 2);
    EXPECT_EQ(p.y(), 4);
    Point a(1, 1), b(1, 1);
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a != b);
    EXPECT_EQ(a.GetHashCode(), 0);
    EXPECT_EQ(Point(3, -2).ToString(), "(3, -2)");
    EXPECT_EQ(static_cast<engine::Vector2>(Point(engine::Vector2{-0.5f, 1.6f})), (engine::Vector2{0, 2}));
}

TEST(AnimationStatePropertyTest, HashesTheNameOnceUnlessForced) {
    AnimationStateProperty state;
    state.name = "Idle";
    int32_t hash = state.NameHash();
    EXPECT_EQ(hash, AnimationStateProperty::StringToHash("Idle"));
    EXPECT_EQ(AnimationStateProperty::StringToHash("Show"), anim::StringToHash("Show")); // the animator finds it
    state.name = "Walk";
    // The hash is kept from the first call, so a changed name has no effect on NameHash or IsState
    // until a call with true recomputes it. ToString shows the current name either way.
    EXPECT_EQ(state.NameHash(), hash);
    EXPECT_TRUE(state.IsState(hash));
    EXPECT_EQ(state.NameHash(true), AnimationStateProperty::StringToHash("Walk"));
    EXPECT_EQ(state.ToString(), "Walk");
}

class AnimationStatePropertyOnAnAnimator : public testsupport::EngineTest {};

TEST_F(AnimationStatePropertyOnAnAnimator, MatchesTheStatesARealAnimatorReports) {
    auto door = engine::GameObject::Create("Door");
    auto* animator = door->AddComponent<anim::Animator>();
    // The path is joined from adjacent string literals, so the directory macro must expand to a
    // literal. The controller is checked before stepping, because the state checks make no sense
    // without it.
    animator->SetController(anim::AnimatorController::LoadFile(HOUSE_FIXTURES_DIR "/anim/door.json"));
    ASSERT_NE(animator->controller(), nullptr);
    Step(6);

    AnimationStateProperty idle;
    idle.name = "Idle";
    AnimationStateProperty open;
    open.name = "Open";
    EXPECT_TRUE(idle.IsState(animator->GetCurrentAnimatorStateInfo(0).shortNameHash));
    EXPECT_FALSE(open.IsState(animator->GetCurrentAnimatorStateInfo(0).shortNameHash));

    // "Open" is the trigger here and also the name of the state expected afterwards. The six steps
    // give the animator time to change over before its state is read.
    animator->SetTrigger("Open");
    Step(6);
    EXPECT_TRUE(open.IsState(animator->GetCurrentAnimatorStateInfo(0).shortNameHash));
    EXPECT_FALSE(idle.IsState(animator->GetCurrentAnimatorStateInfo(0).shortNameHash));
    engine::Object::Destroy(door);
}

} // namespace
} // namespace foundation_tests
