/*
 * Checks when a suspended task continues, and when it ends without continuing. A coroutine runs at
 * once up to its first await and is then resumed only by frames that Step drives, so a result set
 * from outside is not seen until the next Step. The tests vary what is awaited, then break off the
 * wait by disabling, deactivating or destroying the owner, dropping the completion source or
 * resetting the application.
 */
#include "engine/Application.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Task.h"
#include "engine/Time.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

using namespace engine;
using ::testing::ElementsAre;

namespace {

class Tasks : public testsupport::EngineTest {};

// `out` is kept by reference across the await, so the caller's vector must outlive the task. The
// frame number in the second entry lets a test check the exact frame of the resumption.
Task<void> Record(std::vector<std::string>& out, double seconds) {
    out.push_back("begin");
    co_await Delay(seconds);
    out.push_back("after " + std::to_string(Time::frameCount()));
}

TEST_F(Tasks, ATaskRunsToItsFirstAwaitAtOnce) {
    std::vector<std::string> out;
    Task<void> t = Record(out, 0.5);
    EXPECT_THAT(out, ElementsAre("begin"));
    EXPECT_FALSE(t.IsCompleted());
}

TEST_F(Tasks, DelayResumesOnTheFirstFrameWhoseTimeReachesIt) {
    std::vector<std::string> out;
    Task<void> t = Record(out, 0.5);
    // Four frames of 0.1 s reach 0.4 s, short of the 0.5 s delay. The fifth reaches it, hence
    // "after 5".
    Step(4, 0.1);
    EXPECT_THAT(out, ElementsAre("begin"));
    Step(1, 0.1);
    EXPECT_THAT(out, ElementsAre("begin", "after 5"));
    EXPECT_TRUE(t.IsCompletedSuccessfully());
}

TEST_F(Tasks, ScaledDelayWaitsWhileTimeIsFrozenButUnscaledDoesNot) {
    Time::SetTimeScale(0);
    bool scaled = false, unscaled = false;
    // Captures live in the closure, not in the coroutine frame, so these lambdas are named locals
    // that outlive their tasks.
    auto scaledWait = [&]() -> Task<void> { co_await Delay(0.1); scaled = true; };
    auto unscaledWait = [&]() -> Task<void> { co_await Delay(0.1, true); unscaled = true; };
    auto a = scaledWait();
    auto b = unscaledWait();
    // Three frames of 0.05 s make 0.15 s of unscaled time, past the 0.1 s delay, while scaled time
    // stays at zero.
    Step(3, 0.05);
    EXPECT_FALSE(scaled);
    EXPECT_TRUE(unscaled);
    // The time scale is static state, so it is put back before the test ends.
    Time::SetTimeScale(1);
}

TEST_F(Tasks, NextFrameResumesExactlyOneFrameLater) {
    std::vector<int64_t> frames;
    struct Starter : Component {
        std::vector<int64_t>* frames;
        Task<void> task;
        void Update() override {
            // A default-constructed task is not valid, so the coroutine starts in the first Update
            // and not again in the later ones.
            if (task.valid()) return;
            task = Run();
        }
        Task<void> Run() {
            frames->push_back(Time::frameCount());
            co_await NextFrame();
            frames->push_back(Time::frameCount());
            co_await NextFrame();
            frames->push_back(Time::frameCount());
        }
    };
    auto* s = GameObject::Create("s")->AddComponent<Starter>();
    s->frames = &frames;
    Step(5);
    // Started in the Update of frame 1, it resumes once in frame 2 and once in frame 3. A second
    // NextFrame awaited during a resumption must not fire in that same frame.
    EXPECT_THAT(frames, ElementsAre(1, 2, 3));
}

// An exception in `inner` is rethrown by the co_await and leaves this coroutine too, which makes
// the outer task faulted with the same exception.
Task<int> Twice(Task<int> inner) { co_return 2 * co_await inner; }

TEST_F(Tasks, AwaitingAnotherTaskGivesItsResultAndItsException) {
    TaskCompletionSource<int> source;
    Task<int> doubled = Twice(source.task());
    Step();
    EXPECT_FALSE(doubled.IsCompleted());
    source.SetResult(21);
    EXPECT_FALSE(doubled.IsCompleted()) << "resumes only in the frame loop";
    Step();
    ASSERT_TRUE(doubled.IsCompleted());
    EXPECT_EQ(doubled.Result(), 42);

    TaskCompletionSource<int> failing;
    Task<int> failed = Twice(failing.task());
    failing.SetException(std::make_exception_ptr(std::runtime_error("no data")));
    Step();
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_THROW(failed.Result(), std::runtime_error);
}

TEST_F(Tasks, WhenAllWaitsForEveryTask) {
    TaskCompletionSource<void> a, b;
    Task<void> all = WhenAll(std::vector<Task<void>>{a.task(), b.task()});
    a.SetResult();
    Step();
    EXPECT_FALSE(all.IsCompleted());
    b.SetResult();
    Step();
    EXPECT_TRUE(all.IsCompletedSuccessfully());
}

TEST_F(Tasks, WaitUntilResumesInTheFirstFrameThePredicateHolds) {
    int counter = 0;
    bool done = false;
    auto wait = [&]() -> Task<void> {
        co_await WaitUntil([&] { return counter >= 3; });
        done = true;
    };
    auto t = wait();
    // The predicate sees 1 and then 2 in these two frames and stays false. The third increment
    // below makes it 3, and the task resumes in that very frame.
    for (int i = 0; i < 2; ++i) {
        ++counter;
        Step();
    }
    EXPECT_FALSE(done);
    ++counter;
    Step();
    EXPECT_TRUE(done);
}

struct Looper : Component {
    int ticks = 0;
    Task<void> Loop() {
        // The loop has no exit of its own; it ends only by being cancelled at the await.
        for (;;) {
            co_await NextFrame();
            ++ticks;
        }
    }
    // Goes through StartCoroutine because that is what ties the loop to the component being
    // enabled and its object being active.
    void Begin() { StartCoroutine(Loop()); }
};

TEST_F(Tasks, ARoutineStopsWhenItsComponentIsDisabled) {
    auto* looper = GameObject::Create("l")->AddComponent<Looper>();
    looper->Begin();
    Step(3);
    EXPECT_EQ(looper->ticks, 3);
    looper->SetEnabled(false);
    Step(3);
    EXPECT_EQ(looper->ticks, 3);
}

TEST_F(Tasks, ARoutineStopsWhenItsObjectIsDeactivated) {
    GameObject* go = GameObject::Create("l");
    auto* looper = go->AddComponent<Looper>();
    looper->Begin();
    Step(2);
    go->SetActive(false);
    Step(2);
    EXPECT_EQ(looper->ticks, 2);
}

struct Waiter : Component {
    // Points to a counter in the test, which can still be read once the component is gone.
    int* resumed;
    Task<void> Wait(Task<void> what) {
        co_await what;
        ++*resumed; // touches the object: must never run after it is gone
    }
};

TEST_F(Tasks, ATaskOfADestroyedOwnerNeverResumes) {
    int resumed = 0;
    GameObject* go = GameObject::Create("w");
    auto* waiter = go->AddComponent<Waiter>();
    waiter->resumed = &resumed;
    TaskCompletionSource<void> source;
    Task<void> waiting = waiter->Wait(source.task());
    Object::Destroy(go);
    Step();
    source.SetResult();
    Step(2);
    EXPECT_EQ(resumed, 0);
    EXPECT_TRUE(waiting.IsCanceled());
}

TEST_F(Tasks, ADelayedTaskOfADestroyedOwnerNeverResumes) {
    struct Sleeper : Component {
        bool woke = false;
        Task<void> Sleep() {
            co_await Delay(1.0);
            woke = true;
        }
    };
    GameObject* go = GameObject::Create("s");
    auto* sleeper = go->AddComponent<Sleeper>();
    Task<void> t = sleeper->Sleep();
    Step(1, 0.5);
    // Destroyed at 0.5 s of a 1 s delay. The four frames that follow add 2 s, so the deadline
    // passes well after the owner has gone.
    Object::DestroyImmediate(go);
    Step(4, 0.5);
    EXPECT_TRUE(t.IsCanceled());
}

TEST_F(Tasks, AwaitersOfACancelledTaskSeeTheCancellation) {
    GameObject* go = GameObject::Create("w");
    auto* waiter = go->AddComponent<Waiter>();
    int resumed = 0;
    waiter->resumed = &resumed;
    TaskCompletionSource<void> never;
    Task<void> inner = waiter->Wait(never.task());
    bool sawCancel = false;
    auto watch = [&](Task<void> t) -> Task<void> {
        try {
            // Cancellation arrives as an exception at the await. It is caught here, so the
            // watching task itself completes successfully; uncaught, it would be cancelled as
            // well.
            co_await t;
        } catch (const TaskCanceledException&) {
            sawCancel = true;
        }
    };
    auto outer = watch(inner);
    Object::Destroy(go);
    Step(2);
    EXPECT_TRUE(sawCancel);
    EXPECT_TRUE(outer.IsCompletedSuccessfully());
}

TEST_F(Tasks, ADroppedCompletionSourceCancelsItsAwaiters) {
    bool canceled = false;
    auto watch = [&](Task<void> inner) -> Task<void> {
        try {
            co_await inner;
        } catch (const TaskCanceledException&) {
            canceled = true;
        }
    };
    Task<void> t;
    {
        // Goes out of scope without a result while `t` still waits on its task, and that ends the
        // wait with a cancellation.
        TaskCompletionSource<void> source;
        t = watch(source.task());
    }
    Step();
    EXPECT_TRUE(canceled);
}

TEST_F(Tasks, AnExceptionNobodyObservesIsLogged) {
    ExpectLogged("lost failure");
    {
        // The handle dies at the end of this block, before the coroutine throws in the next frame,
        // so nobody is left to observe the exception. The coroutine still runs on without it.
        auto t = []() -> Task<void> {
            co_await NextFrame();
            throw std::runtime_error("lost failure");
        }(); // no captures: the frame does not refer to the lambda object
    }
    Step(2);
    EXPECT_EQ(log.Count(LogType::Exception, "lost failure"), 1u);
}

TEST_F(Tasks, EndOfFrameResumesAfterLateUpdate) {
    std::vector<std::string> order;
    struct Late : Component {
        std::vector<std::string>* order;
        void LateUpdate() override { order->push_back("late"); }
    };
    GameObject::Create("l")->AddComponent<Late>()->order = &order;
    auto atEnd = [&]() -> Task<void> {
        co_await EndOfFrame();
        order.push_back("end");
    };
    auto t = atEnd();
    // Both entries come from this single frame, so the await resumes in the frame in which it was
    // made.
    Step();
    EXPECT_THAT(order, ElementsAre("late", "end"));
}

TEST_F(Tasks, ResetCancelsEveryPendingTask) {
    bool resumed = false;
    auto sleep = [&]() -> Task<void> {
        co_await Delay(10);
        resumed = true;
    };
    auto t = sleep();
    EXPECT_GT(TaskScheduler::pendingCount(), 0u);
    Application::Reset();
    // Reset cancels directly: the count is zero and the task cancelled without another frame.
    EXPECT_EQ(TaskScheduler::pendingCount(), 0u);
    EXPECT_TRUE(t.IsCanceled());
    EXPECT_FALSE(resumed);
}

} // namespace
