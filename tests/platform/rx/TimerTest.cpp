/*
 * Checks the rx time operators and the awaiting of streams by counting frames. A test subscribes,
 * moves the engine on with Step(count, seconds), and compares what its callbacks recorded, mostly
 * frame numbers, with the frame at which the summed steps first reach the due time. Subscriptions
 * come before the steps that should trigger them, since time moves only inside Step. The later
 * tests leave the clock aside and check how tasks and watched values start, end and fail.
 */
#include "engine/Task.h"
#include "engine/Time.h"
#include "rx/Rx.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <vector>

using namespace rx;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class Timers : public testsupport::EngineTest {};

TEST_F(Timers, ATimerFiresOnTheFirstFrameThatReachesItsTime) {
    std::vector<int64_t> frames;
    bool completed = false;
    Timer(0.5).Subscribe([&] { frames.push_back(engine::Time::frameCount()); }, [](std::exception_ptr) {},
                         [&] { completed = true; });
    // Four frames reach 0.4, just short of 0.5. The next call crosses it on its first frame, so 5
    // is recorded although that call runs on to frame 7.
    Step(4, 0.1);
    EXPECT_THAT(frames, IsEmpty());
    Step(3, 0.1);
    EXPECT_THAT(frames, ElementsAre(5));
    EXPECT_TRUE(completed);
}

TEST_F(Timers, ADisposedTimerNeverFires) {
    bool fired = false;
    Disposable d = Timer(0.2).Subscribe([&] { fired = true; });
    Step(1, 0.1);
    d.Dispose();
    Step(5, 0.1);
    EXPECT_FALSE(fired);
}

TEST_F(Timers, AnUnscaledTimerRunsWhileTimeIsFrozen) {
    engine::Time::SetTimeScale(0);
    bool scaled = false, unscaled = false;
    Timer(0.1).Subscribe([&] { scaled = true; });
    Timer(0.1, true).Subscribe([&] { unscaled = true; });
    // Three frames of 0.05 make 0.15 of unscaled time, past the 0.1 of both timers, while scaled
    // time stays at 0.
    Step(3, 0.05);
    EXPECT_FALSE(scaled);
    EXPECT_TRUE(unscaled);
    // The scale is set through a static call rather than on an object of this test, so it is put
    // back to 1 here.
    engine::Time::SetTimeScale(1);
}

TEST_F(Timers, AnIntervalTicksEveryPeriodWithoutDrift) {
    std::vector<std::pair<int64_t, int64_t>> ticks;
    Disposable d = Interval(0.25).Subscribe([&](int64_t n) { ticks.emplace_back(n, engine::Time::frameCount()); });
    // Due times are multiples of the period. Counting from the frame of the last tick would put
    // the second one at 0.3 + 0.25 = 0.55, which is frame 6 and not 5.
    Step(10, 0.1);
    d.Dispose();
    // A live interval would tick at 1.25 and 1.5 during these frames.
    Step(5, 0.1);
    // due at 0.25, 0.5, 0.75, 1.0: frames 3, 5, 8, 10
    EXPECT_THAT(ticks, ElementsAre(std::pair<int64_t, int64_t>{0, 3}, std::pair<int64_t, int64_t>{1, 5},
                                   std::pair<int64_t, int64_t>{2, 8}, std::pair<int64_t, int64_t>{3, 10}));
}

TEST_F(Timers, FrameStreamsStartOnTheNextFrame) {
    std::vector<int64_t> every, next;
    Disposable d = EveryUpdate().Subscribe([&](int64_t n) { every.push_back(n); });
    NextFrame().Subscribe([&] { next.push_back(engine::Time::frameCount()); });
    EXPECT_THAT(every, IsEmpty());
    Step(3);
    d.Dispose();
    Step(2);
    EXPECT_THAT(every, ElementsAre(0, 1, 2));
    EXPECT_THAT(next, ElementsAre(1));
}

TEST_F(Timers, BufferUntilQuietClosesABurstOfTapsIntoOneEvent) {
    Subject<Unit> taps;
    std::vector<std::pair<size_t, int64_t>> bursts;
    taps.BufferUntilQuiet(0.3).Subscribe(
        [&](const std::vector<Unit>& burst) { bursts.emplace_back(burst.size(), engine::Time::frameCount()); });
    taps.OnNext({});
    Step(1, 0.1);
    taps.OnNext({});
    Step(1, 0.1);
    // Each tap restarts the 0.3 wait. Measured from the first tap, the burst would already have
    // closed at frame 3.
    taps.OnNext({}); // at t = 0.2: quiet from 0.5 on
    Step(2, 0.1);
    EXPECT_THAT(bursts, IsEmpty());
    Step(1, 0.1);
    EXPECT_THAT(bursts, ElementsAre(std::pair<size_t, int64_t>{3, 5}));
    taps.OnNext({});
    Step(5, 0.1);
    EXPECT_EQ(bursts.size(), 2u);
    EXPECT_EQ(bursts[1].first, 1u);
}

// Both parameters are references kept across suspensions, so the caller's subject and vector must
// outlive the task.
engine::Task<int> AwaitFirst(Subject<int>& s, std::vector<std::string>& out) {
    out.push_back("waiting");
    int v = co_await s;
    out.push_back("got " + std::to_string(v));
    co_await Timer(0.2);
    out.push_back("timer at " + std::to_string(engine::Time::frameCount()));
    co_return v;
}

TEST_F(Timers, ATaskAwaitsAFirstValueAndATimer) {
    Subject<int> s;
    std::vector<std::string> out;
    engine::Task<int> t = AwaitFirst(s, out);
    Step(1, 0.1);
    s.OnNext(4);
    // The await takes a single value, so this 5 leaves no trace in the output.
    s.OnNext(5);
    Step(1, 0.1); // resumes in this frame's task phase and starts the timer
    // The timer starts in frame 2, so its 0.2 is reached in frame 4.
    Step(2, 0.1);
    EXPECT_THAT(out, ElementsAre("waiting", "got 4", "timer at 4"));
    ASSERT_TRUE(t.IsCompletedSuccessfully());
    EXPECT_EQ(t.Result(), 4);
}

TEST_F(Timers, AwaitingAPropertyGetsItsCurrentValueAtOnce) {
    ReactiveProperty<int> p(9);
    engine::Task<int> t = p.ToTask();
    ASSERT_TRUE(t.IsCompleted());
    EXPECT_EQ(t.Result(), 9);
    // The property already holds a value, so the task ends without a Step and leaves no
    // subscription behind.
    EXPECT_FALSE(p.HasObservers());
}

TEST_F(Timers, AwaitingAStreamThatEndsEmptyFaultsTheTask) {
    Subject<int> s;
    engine::Task<int> t = s.ToTask();
    s.OnCompleted();
    EXPECT_TRUE(t.IsFaulted());
    EXPECT_THROW(t.Result(), EmptySequenceError);
}

} // namespace

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace {

TEST_F(Timers, AWatchedValueReportsEachChangeAndEndsWithItsObject) {
    auto* go = engine::GameObject::Create("content");
    std::vector<float> seen;
    bool hidden = false, completed = false;
    ObserveEveryValueChanged(go->transform(), [](engine::Transform& t) { return t.localPosition.y; })
        .Subscribe([&](float y) { seen.push_back(y); }, [](std::exception_ptr) {}, [&] { completed = true; });
    // A second, independent watch on the same value: 0 and -50 are skipped, and -150 is the first
    // to pass.
    ObserveEveryValueChanged(go->transform(), [](engine::Transform& t) { return t.localPosition.y; })
        .SkipWhile([](float y) { return y > -100; })
        .First()
        .Subscribe([&] { hidden = true; });
    EXPECT_THAT(seen, ElementsAre(0));
    Step(2);
    go->transform()->localPosition.y = -50;
    Step(1);
    go->transform()->localPosition.y = -150;
    Step(1);
    EXPECT_THAT(seen, ElementsAre(0, -50, -150));
    EXPECT_TRUE(hidden);
    engine::Object::Destroy(go);
    Step(2);
    EXPECT_TRUE(completed);
}

} // namespace
