/*
 * Tests tweens and sequences against a clock that the test moves by hand: Step(n, dt) runs n
 * frames of dt seconds. A tween reads its start through a getter or from a transform when it
 * begins, then writes eased values at each step until it completes or is killed. Sequences place
 * such tweens on one timeline, together with intervals and callbacks. Most cases use linear easing
 * and round step sizes, so that the expected values can be worked out by hand.
 */
#include "engine/AnimationCurve.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Task.h"
#include "engine/Time.h"
#include "support/EngineTest.h"
#include "tween/Tweens.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using namespace tween;
using ::testing::ElementsAre;

namespace {

class Tweens : public testsupport::EngineTest {
protected:
    // Tweens a local variable through a getter and a setter. Both lambdas hold a reference to it,
    // so the variable must live as long as the tween is being stepped.
    Tween FloatTween(float& value, float end, float duration) {
        return To([&value] { return value; }, [&value](float v) { value = v; }, end, duration);
    }
};

// An ease, the fraction of the duration that has passed, and the fraction of the way expected
// then.
struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

TEST_F(Tweens, EachEaseFamilyFollowsTheStandardFormula) {
    // InOutQuad at 0.75 is 1 - (2 - 1.5)^2 / 2 = 0.875. OutBack is above 1 because it overshoots
    // before settling. An unset ease must give the same 0.75 as OutQuad.
    const EaseCase cases[] = {
        {Ease::Linear, 0.5f, 0.5f},         {Ease::InSine, 0.5f, 0.2928932f},   {Ease::OutSine, 0.5f, 0.7071068f},
        {Ease::InOutSine, 0.25f, 0.1464466f}, {Ease::InQuad, 0.5f, 0.25f},       {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},   {Ease::InOutQuad, 0.75f, 0.875f},   {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},     {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::InOutCubic, 0.75f, 0.9375f},
        {Ease::OutBack, 0.5f, 1.0876975f},  {Ease::Unset, 0.5f, 0.75f},
    };
    for (const EaseCase& c : cases) {
        engine::Application::Reset();
        float value = 0;
        FloatTween(value, 10, 1).SetEase(c.ease);
        Step(1, c.t);
        EXPECT_NEAR(value, 10 * c.expected, 1e-4) << EaseName(c.ease) << " at " << c.t;
        // This step runs past the 1 s duration. The check after it is exact, not approximate: the
        // last value must be the end itself, with no rounding left from the ease.
        Step(1, 1);
        EXPECT_EQ(value, 10.0f) << EaseName(c.ease) << " lands exactly on its end";
    }
}

TEST_F(Tweens, ACurveShapesTheProgress) {
    float value = 0;
    // The curve rises from 0 to 2 over its range. At 0.5 s of 2 s the progress is 0.25, which the
    // curve turns into 0.5.
    FloatTween(value, 1, 2).SetEase(engine::AnimationCurve::Linear(0, 0, 1, 2));
    Step(1, 0.5);
    EXPECT_NEAR(value, 0.5f, 1e-5);
}

TEST_F(Tweens, AYoyoLoopGoesThereAndBackAndCompletesOnce) {
    float value = 0;
    int completed = 0;
    // Two yoyo loops are one way there and one way back. The value therefore ends at its start, 0,
    // and OnComplete waits for both loops.
    FloatTween(value, 10, 1).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo).OnComplete([&] { ++completed; });
    std::vector<float> seen;
    for (int i = 0; i < 8; ++i) {
        Step(1, 0.25);
        seen.push_back(value);
    }
    EXPECT_THAT(seen, ElementsAre(2.5f, 5, 7.5f, 10, 7.5f, 5, 2.5f, 0));
    EXPECT_EQ(completed, 1);
}

TEST_F(Tweens, IncrementalLoopsMoveOnAndRestartLoopsJumpBack) {
    float inc = 0, restart = 0;
    FloatTween(inc, 10, 1).SetEase(Ease::Linear).SetLoops(2, LoopType::Incremental);
    Tween forever = FloatTween(restart, 10, 1).SetEase(Ease::Linear).SetLoops(-1);
    // After 1.5 s both tweens are halfway through their second loop. The incremental one continues
    // from 10 and stands at 15; the restarting one began again at 0 and stands at 5.
    Step(6, 0.25);
    EXPECT_FLOAT_EQ(inc, 15);
    EXPECT_FLOAT_EQ(restart, 5);
    Step(2, 0.25);
    EXPECT_FLOAT_EQ(inc, 20);
    // Ten more seconds don't finish the tween with -1 loops, so it has to be killed.
    Step(40, 0.25);
    EXPECT_TRUE(forever.IsActive());
    forever.Kill();
    EXPECT_FALSE(forever.IsActive());
}

TEST_F(Tweens, TheStartValueIsReadWhenTheDelayEnds) {
    float value = 0;
    std::vector<std::string> calls;
    FloatTween(value, 10, 1)
        .SetEase(Ease::Linear)
        .SetDelay(0.5f)
        .OnStart([&] { calls.push_back("start at " + std::to_string(value)); })
        .OnComplete([&] { calls.push_back("complete"); });
    Step(1, 0.25);
    // Changed while the delay is still running, so the tween must start from 6, not from the 0 it
    // was created with. Halfway it is then at 6 + (10 - 6) / 2 = 8.
    value = 6;
    Step(1, 0.25);
    Step(1, 0.5);
    EXPECT_FLOAT_EQ(value, 8);
    Step(1, 0.5);
    EXPECT_THAT(calls, ElementsAre("start at 6.000000", "complete"));
}

TEST_F(Tweens, ARelativeTweenMovesByItsEndValueAndAZeroDurationEndsAtItsFirstStep) {
    float value = 3, instant = 0;
    // Relative means that the end is added to the start: 3 + 2 = 5.
    FloatTween(value, 2, 1).SetRelative().SetEase(Ease::Linear);
    bool done = false;
    FloatTween(instant, 7, 0).OnComplete([&] { done = true; });
    // Creating a tween of zero duration writes nothing yet; the value and the callback both come
    // with the first step.
    EXPECT_FALSE(done);
    Step(1, 1.0 / 60);
    EXPECT_TRUE(done);
    EXPECT_EQ(instant, 7);
    Step(1, 1);
    EXPECT_EQ(value, 5);
}

TEST_F(Tweens, CompleteJumpsToTheEndWhileKillStopsWhereItIs) {
    float a = 0, b = 0, c = 0;
    std::vector<std::string> calls;
    Tween ta = FloatTween(a, 10, 1).SetEase(Ease::Linear).OnComplete([&] { calls.push_back("a complete"); });
    Tween tb = FloatTween(b, 10, 1).SetEase(Ease::Linear).OnComplete([&] { calls.push_back("b complete"); }).OnKill([&] {
        calls.push_back("b killed");
    });
    Tween tc = FloatTween(c, 10, 1).SetEase(Ease::Linear).OnComplete([&] { calls.push_back("c complete"); }).OnKill([&] {
        calls.push_back("c killed");
    });
    Step(1, 0.5);
    // Three ways to stop at half time: Complete jumps to 10 and reports completion, Kill leaves
    // the value at 5 and reports only the kill, and Kill(true) first completes and then reports
    // both, in that order.
    ta.Complete();
    tb.Kill();
    tc.Kill(true);
    // The extra steps show that stopped tweens neither move again nor repeat their callbacks.
    Step(3, 0.5);
    EXPECT_EQ(a, 10);
    EXPECT_EQ(b, 5);
    EXPECT_EQ(c, 10);
    EXPECT_THAT(calls, ElementsAre("a complete", "b killed", "c complete", "c killed"));
    EXPECT_FALSE(ta.IsActive());
    // The handle still answers after the tween has ended, and tells a completed tween from a
    // killed one.
    EXPECT_TRUE(ta.IsComplete());
    EXPECT_FALSE(tb.IsComplete());
}

TEST_F(Tweens, ASequencePlacesAppendedJoinedAndInsertedTweens) {
    float a = 0, b = 0, c = 0;
    std::vector<std::string> calls;
    Sequence seq = Sequence::Create();
    // The timeline built here: a runs from 0 to 1, the first b from 0 to 0.5 beside it, c from 1
    // to 2, then comes the interval to 2.5 and the callback at its end.
    seq.Append(FloatTween(a, 1, 1).SetEase(Ease::Linear));
    seq.Join(FloatTween(b, 1, 0.5f).SetEase(Ease::Linear));
    seq.Append(FloatTween(c, 1, 1).SetEase(Ease::Linear));
    // The tween's own delay adds to its place: 0.25 + 0.25 = 0.5. It begins just as the first b
    // tween ends, and runs from 1 to 3 until 1.0 s.
    seq.Insert(0.25f, FloatTween(b, 3, 0.5f).SetEase(Ease::Linear).SetDelay(0.25f));
    seq.AppendInterval(0.5f);
    seq.AppendCallback([&] { calls.push_back("callback"); });
    seq.OnComplete([&] { calls.push_back("complete"); });
    EXPECT_FLOAT_EQ(seq.Duration(), 2.5f);

    Step(1, 0.25);
    EXPECT_FLOAT_EQ(a, 0.25f);
    EXPECT_FLOAT_EQ(b, 0.5f);
    Step(1, 0.5); // 0.75: the inserted tween started at 0.5 from b's value then (1)
    EXPECT_FLOAT_EQ(a, 0.75f);
    EXPECT_FLOAT_EQ(b, 2);
    EXPECT_FLOAT_EQ(c, 0);
    Step(1, 0.75); // 1.5
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FLOAT_EQ(b, 3);
    EXPECT_FLOAT_EQ(c, 0.5f);
    EXPECT_TRUE(calls.empty());
    Step(1, 0.75); // 2.25: c done, in the interval
    EXPECT_FLOAT_EQ(c, 1);
    EXPECT_TRUE(calls.empty());
    // Reaches 2.5 s exactly. The callback at the very end still runs, and before the sequence's
    // own completion.
    Step(1, 0.25);
    EXPECT_THAT(calls, ElementsAre("callback", "complete"));
}

TEST_F(Tweens, ASequenceEaseRemapsItsWholeTimeline) {
    float a = 0;
    Sequence seq = Sequence::Create();
    seq.Append(FloatTween(a, 1, 1).SetEase(Ease::Linear));
    seq.SetEase(Ease::InQuad);
    // InQuad maps 0.5 to 0.25, so the inner tween is placed at 0.25 s of its second, although half
    // a second has passed.
    Step(1, 0.5);
    EXPECT_FLOAT_EQ(a, 0.25f);
}

TEST_F(Tweens, CompletingASequenceRunsItsTweensAndCallbacksToTheEnd) {
    float a = 0, b = 0;
    int callbacks = 0;
    Sequence seq = Sequence::Create();
    seq.Append(FloatTween(a, 1, 1)).AppendCallback([&] { ++callbacks; }).Append(FloatTween(b, 2, 1));
    Step(1, 0.1);
    // At 0.1 s the first tween has barely begun and the second hasn't started. Complete must still
    // bring both to their ends and run the callback between them, and later steps must not run it
    // again.
    seq.Complete();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(callbacks, 1);
    Step(3, 0.5);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(Tweens, ATweenOnADestroyedTargetStopsWithoutTouchingIt) {
    auto* go = engine::GameObject::Create("actor");
    bool completed = false;
    Tween move = DOLocalMove(go->transform(), {100, 0}, 2).SetEase(Ease::Linear).OnComplete([&] { completed = true; });
    Step(1, 0.5);
    EXPECT_FLOAT_EQ(go->transform()->localPosition.x, 25);
    // A tween notices its destroyed target and ends without OnComplete, as a kill does. It also
    // leaves the active list, so ActiveCount falls to 0.
    engine::Object::Destroy(go);
    Step(3, 0.5);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(completed);
    EXPECT_EQ(ActiveCount(), 0);
}

TEST_F(Tweens, KillingByTargetStopsOnlyThatTargetsTweens) {
    auto* a = engine::GameObject::Create("a");
    auto* b = engine::GameObject::Create("b");
    Tween ta = DOScale(a->transform(), 2, 1);
    Tween tb = DOScale(b->transform(), 2, 1);
    // The target is the transform given to DOScale, not its game object. The result counts the
    // tweens stopped, and true completes them first, hence the full scale of 2.
    EXPECT_EQ(Kill(a->transform(), true), 1);
    EXPECT_EQ(a->transform()->localScale, engine::Vector3(2, 2, 2));
    EXPECT_FALSE(ta.IsActive());
    EXPECT_TRUE(tb.IsActive());
}

TEST_F(Tweens, AnUnscaledTweenRunsWhileTimeIsFrozen) {
    // At time scale 0 ordinary tweens get no time at all. SetUpdate(true) puts a tween on unscaled
    // time, so it still moves by the 0.5 s step.
    engine::Time::SetTimeScale(0);
    float scaled = 0, unscaled = 0;
    FloatTween(scaled, 1, 1).SetEase(Ease::Linear);
    FloatTween(unscaled, 1, 1).SetEase(Ease::Linear).SetUpdate(true);
    Step(1, 0.5);
    EXPECT_EQ(scaled, 0);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
    engine::Time::SetTimeScale(1);
}

TEST_F(Tweens, RotationsTakeTheShortWayOrEveryFullTurn) {
    auto* go = engine::GameObject::Create("wheel");
    auto* t = go->transform();
    t->localEulerAngles.z = 350;
    // The short way from 350 to 10 is 20 degrees forwards, through 360 to 370. Halfway the angle
    // reads 360: it isn't wrapped back to 0 while turning.
    DOLocalRotateZ(t, 10, 1).SetEase(Ease::Linear);
    Step(1, 0.5);
    EXPECT_FLOAT_EQ(t->localEulerAngles.z, 360);
    Step(1, 0.5);
    t->localEulerAngles.z = 0;
    // FastBeyond360 takes the end as it is, so 720 means two full turns and halfway is 360. In the
    // default mode 0 to 720 would be no turn at all.
    DOLocalRotateZ(t, 720, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    Step(1, 0.5);
    EXPECT_FLOAT_EQ(t->localEulerAngles.z, 360);
}

// Coroutine that waits on a tween. Its parameters are references used again after the wait, so the
// caller's variables must outlive the task.
engine::Task<void> FadeThenNote(float& value, std::vector<std::string>& out) {
    out.push_back("fading");
    co_await To([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 0.5f);
    out.push_back("faded at " + std::to_string(engine::Time::frameCount()));
}

TEST_F(Tweens, ATaskAwaitsATweensCompletion) {
    float value = 0;
    std::vector<std::string> out;
    auto task = FadeThenNote(value, out);
    // The tween lasts 0.5 s, which is four steps of 0.125. After three the task is still waiting;
    // the fourth completes the tween and resumes the task within that same frame, so it notes
    // frame 4.
    Step(3, 0.125);
    EXPECT_THAT(out, ElementsAre("fading"));
    Step(1, 0.125);
    EXPECT_THAT(out, ElementsAre("fading", "faded at 4"));
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

} // namespace

namespace {

TEST_F(Tweens, APausedTweenWaitsAndAPrependedIntervalDelaysTheSequence) {
    float value = 0, seqValue = 0;
    std::vector<float> calls;
    Tween t = To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    // Time that passes during the pause isn't made up later: after Play, one step of 0.25 gives
    // exactly 0.25.
    Step(2, 0.25);
    EXPECT_EQ(value, 0);
    t.Play();
    Step(1, 0.25);
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_FLOAT_EQ(t.Duration(false), 1);

    Sequence seq = Sequence::Create();
    seq.Append(To([&] { return seqValue; }, [&](float v) { seqValue = v; }, 1.0f, 1.0f).SetEase(Ease::Linear));
    seq.InsertCallback(0.5f, [&] { calls.push_back(seqValue); });
    // Pushes everything already placed back by 0.5 s: the tween now runs from 0.5 to 1.5, and the
    // callback moves from 0.5 to 1.0.
    seq.PrependInterval(0.5f);
    Step(2, 0.25);
    EXPECT_NEAR(seqValue, 0, 1e-6);
    EXPECT_TRUE(calls.empty());
    Step(2, 0.25);
    EXPECT_FLOAT_EQ(seqValue, 0.5f);
    // The callback recorded 0.5, so at 1.0 s the tween was updated before the callback ran.
    EXPECT_THAT(calls, ElementsAre(0.5f)) << "the callback moved with the interval to 1.0 s";
    // The single tween has had 0.25 + 1.0 s and is done. What remains is the sequence, which
    // counts as one; its inner tween isn't counted separately.
    EXPECT_EQ(KillAll(), 1) << "the single tween had completed";
    EXPECT_EQ(ActiveCount(), 0);
}

TEST_F(Tweens, WorldMovesAndAxisTweensOfATransform) {
    auto* parent = engine::GameObject::Create("parent");
    parent->transform()->localPosition = {100, 0};
    auto* child = engine::GameObject::Create("child", parent->transform());
    parent->transform()->localScale = {2, 2, 1};
    // The end is a world position. The child starts at world x 100, so halfway it is at 105, which
    // is 5 world units from its parent, or 5 / 2 = 2.5 in local units under a scale of 2.
    DOMove(child->transform(), {110, 20}, 1).SetEase(Ease::Linear);
    auto* scaled = engine::GameObject::Create("scaled");
    // Two tweens work on the same scale at once. Each must write only its own axis, or one would
    // undo the other; z stays at 1.
    DOScaleX(scaled->transform(), 3, 1).SetEase(Ease::Linear);
    DOScaleY(scaled->transform(), 0.5f, 1).SetEase(Ease::Linear);
    Step(1, 0.5);
    EXPECT_NEAR(child->transform()->position().x, 105, 1e-3);
    EXPECT_NEAR(child->transform()->localPosition.x, 2.5f, 1e-3) << "moved in world units under a scaled parent";
    Step(1, 0.5);
    EXPECT_EQ(scaled->transform()->localScale, engine::Vector3(3, 0.5f, 1));
    EXPECT_NEAR(child->transform()->position().y, 20, 1e-3);
    parent->transform()->localScale = {1, 1, 1};

    auto* go = engine::GameObject::Create("mover");
    DOLocalMoveX(go->transform(), 5, 1).SetEase(Ease::Linear);
    DOLocalMoveY(go->transform(), 7, 1).SetEase(Ease::Linear);
    // The parent moves from 100 to 0 in x, so halfway it is at 50; the rotation is halfway to 90,
    // at 45.
    DOMoveX(parent->transform(), 0, 1).SetEase(Ease::Linear);
    DOMoveY(parent->transform(), 10, 1).SetEase(Ease::Linear);
    DORotateZ(go->transform(), 90, 1).SetEase(Ease::Linear);
    Step(1, 0.5);
    EXPECT_FLOAT_EQ(go->transform()->localPosition.x, 2.5f);
    EXPECT_FLOAT_EQ(go->transform()->localPosition.y, 3.5f);
    EXPECT_FLOAT_EQ(parent->transform()->position().x, 50);
    EXPECT_FLOAT_EQ(go->transform()->eulerZ(), 45);
}

} // namespace
