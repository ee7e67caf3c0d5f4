// Whoever owns a task, once the owner is destroyed in the middle of an await nothing of the task runs
// again. Each resumption would write into the freed owner, so AddressSanitizer turns a miss into a crash.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Task.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace engine;
using ::testing::ElementsAre;

namespace {

// A function-local static that outlives every owner, so it can still be written and read during
// and after an owner's destruction. The fixtures empty it before each test.
std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}

// Notes in the owner (so a late write touches freed memory) and in the shared journal.
struct Owner : Component {
    std::vector<std::string> notes;
    void Note(const std::string& what) {
        notes.push_back(what);
        Events().push_back(what);
    }
    // There is no explicit binding: being a member coroutine of a component is enough to tie the
    // task to it. Taking `what` by value keeps the awaited task alive in the frame during the
    // suspension.
    Task<void> Wait(Task<void> what) {
        co_await what;
        Note("resumed");
    }
    Task<void> WaitWithLocal(Task<void> what);
    Task<void> WaitForChild(Task<void> what);

protected:
    // Marks the point in teardown against which the order test compares the destruction of the
    // frame.
    void OnDestroy() override { Events().push_back("OnDestroy"); }
};

// A frame local that touches its owner when the frame goes.
struct TouchOnExit {
    // A raw pointer, valid in the destructor only if the frame is destroyed before the owner is.
    Owner* owner;
    ~TouchOnExit() { owner->Note("frame destroyed"); }
};

Task<void> Owner::WaitWithLocal(Task<void> what) {
    // Lives in the coroutine frame, so its destructor runs when a cancelled frame is destroyed at
    // the await below, as well as after a normal finish.
    TouchOnExit touch{this};
    co_await what;
    Note("resumed");
}

// A child that writes into its parent's frame when it resumes.
Task<void> CountInto(int& counter, Task<void> what) {
    co_await what;
    // `counter` sits in the parent's frame. If the child resumed after that frame was destroyed,
    // this increment would write to freed memory.
    ++counter;
    Events().push_back("child resumed");
}

Task<void> Owner::WaitForChild(Task<void> what) {
    int counter = 0;
    // The child task is a temporary that only this parent holds, so cancelling the parent has to
    // end the child too. On a normal run the child raises the counter from 0 to 1 and the note
    // reads "resumed 1".
    co_await CountInto(counter, std::move(what));
    Note("resumed " + std::to_string(counter));
}

// A free function has no `this`, so the binding must come from the owner among its parameters.
// This function and the next two vary its place (first, second, last) and its form (pointer or
// reference).
Task<void> OwnerFirst(Owner* owner, Task<void> what) {
    co_await what;
    owner->Note("resumed");
}

Task<void> OwnerSecond(Task<void> what, Owner* owner) {
    co_await what;
    owner->Note("resumed");
}

Task<void> OwnerLastByReference(int tag, Task<void> what, Owner& owner) {
    co_await what;
    // With the tag 7 used by the test case, the note is "resumed 7", which the substring checks
    // still match.
    owner.Note("resumed " + std::to_string(tag));
}

// A plain class holding a scope as its last member.
class Flows {
public:
    std::vector<std::string> notes;
    // Run has already gone as far as its await when Start receives the task. Start ties it to the
    // scope and hands back a task the caller can watch.
    Task<void> Begin(Task<void> what) { return _tasks.Start(Run(std::move(what))); }

private:
    Task<void> Run(Task<void> what) {
        co_await what;
        notes.push_back("resumed");
        Events().push_back("resumed");
    }
    // Members are destroyed in reverse order, so the scope goes first and cancels its tasks while
    // `notes` still exists. Members that the coroutines use belong above it.
    TaskScope _tasks;
};

// A plain class whose member coroutines are bound by deriving from the scope.
class ScopedFlows : public TaskScope {
public:
    // The scope is a base class here, so its destructor runs after this member is gone. That works
    // because Run's frame has no local that touches `notes` when the frame is destroyed; adding
    // one would break it.
    std::vector<std::string> notes;
    Task<void> Run(Task<void> what) {
        co_await what;
        notes.push_back("resumed");
        Events().push_back("resumed");
    }
};

// The scope is passed only so that the task gets bound to it; the body has no other use for it.
Task<void> InScope(const TaskScope& scope, std::vector<std::string>& notes, Task<void> what) {
    (void)scope;
    co_await what;
    notes.push_back("resumed");
    Events().push_back("resumed");
}

// One way of owning a task: starts it on a fresh owner waiting for `what`, and destroys that owner.
struct OwnershipCase {
    // Becomes the suffix of the generated test name, so it must be unique and made of characters
    // that are valid in one.
    std::string name;
    std::function<Task<void>(Task<void> what)> start;
    // Object::Destroy takes effect in the frame loop, so tests step a frame after calling this
    // before they rely on the owner being gone.
    std::function<void()> destroyOwner;
};

OwnershipCase ComponentCase(std::string name, std::function<Task<void>(Owner&, Task<void>)> start,
                            bool immediate = false) {
    // The two closures share these cells: `start` fills them and `destroyOwner` reads them. Copies
    // of a case share them as well, so each test calls `start` first, which overwrites what an
    // earlier test left.
    auto owner = std::make_shared<Owner*>(nullptr);
    auto go = std::make_shared<GameObject*>(nullptr);
    return {std::move(name),
            [=](Task<void> what) {
                *go = GameObject::Create("owner");
                *owner = (*go)->AddComponent<Owner>();
                return start(**owner, std::move(what));
            },
            [=] {
                if (immediate) {
                    Object::DestroyImmediate(*go);
                } else {
                    Object::Destroy(*go);
                }
            }};
}

// Runs while the parameterized suite is being set up, before any fixture's SetUp. Cases may
// therefore only prepare closures here; game objects and scopes are created inside `start`.
std::vector<OwnershipCase> Cases() {
    std::vector<OwnershipCase> cases;
    cases.push_back(ComponentCase("MemberCoroutine", [](Owner& o, Task<void> w) { return o.Wait(std::move(w)); }));
    cases.push_back(ComponentCase("MemberCoroutineDestroyedImmediately",
                                  [](Owner& o, Task<void> w) { return o.Wait(std::move(w)); }, true));
    cases.push_back(ComponentCase("FreeFunctionOwnerFirst", [](Owner& o, Task<void> w) { return OwnerFirst(&o, std::move(w)); }));
    cases.push_back(ComponentCase("FreeFunctionOwnerSecond", [](Owner& o, Task<void> w) { return OwnerSecond(std::move(w), &o); }));
    cases.push_back(ComponentCase("FreeFunctionOwnerLastByReference",
                                  [](Owner& o, Task<void> w) { return OwnerLastByReference(7, std::move(w), o); }));
    {
        // The closure must outlive its frame, as a member or a stored callback would.
        auto closure = std::make_shared<std::function<Task<void>(Task<void>)>>();
        cases.push_back(ComponentCase("LambdaCapturingTheOwner", [closure](Owner& o, Task<void> w) {
            *closure = [captured = &o](Task<void> what) -> Task<void> {
                co_await what;
                captured->Note("resumed");
            };
            // The owner is hidden in the capture, where the coroutine's parameters don't reveal
            // it, so the binding has to be stated with BindTo.
            return (*closure)(std::move(w)).BindTo(o);
        }));
    }
    cases.push_back(ComponentCase("ChildAwaitedByACancelledParent",
                                  [](Owner& o, Task<void> w) { return o.WaitForChild(std::move(w)); }));
    {
        auto root = std::make_shared<GameObject*>(nullptr);
        cases.push_back({"ComponentOfAChildObject",
                         [root](Task<void> what) {
                             *root = GameObject::Create("root");
                             GameObject* child = GameObject::Create("child", (*root)->transform());
                             return child->AddComponent<Owner>()->Wait(std::move(what));
                         },
                         [root] { Object::Destroy(*root); }});
    }
    {
        // std::function needs copyable callables, so the unique_ptr is held through a shared_ptr.
        // Resetting it destroys the owner on the spot, without waiting for a frame.
        auto flows = std::make_shared<std::unique_ptr<Flows>>();
        cases.push_back({"PlainClassHoldingAScope",
                         [flows](Task<void> what) {
                             *flows = std::make_unique<Flows>();
                             return (*flows)->Begin(std::move(what));
                         },
                         [flows] { flows->reset(); }});
    }
    {
        auto flows = std::make_shared<std::unique_ptr<ScopedFlows>>();
        cases.push_back({"PlainClassDerivedFromAScope",
                         [flows](Task<void> what) {
                             *flows = std::make_unique<ScopedFlows>();
                             return (*flows)->Run(std::move(what));
                         },
                         [flows] { flows->reset(); }});
    }
    {
        struct Holder {
            std::vector<std::string> notes;
            // Declared after `notes` so that it is destroyed, and cancels its tasks, before
            // `notes` goes.
            TaskScope scope;
        };
        auto holder = std::make_shared<std::unique_ptr<Holder>>();
        cases.push_back({"FreeFunctionTakingAScope",
                         [holder](Task<void> what) {
                             *holder = std::make_unique<Holder>();
                             return InScope((*holder)->scope, (*holder)->notes, std::move(what));
                         },
                         [holder] { holder->reset(); }});
    }
    return cases;
}

class TaskOwnership : public testsupport::EngineTest, public ::testing::WithParamInterface<OwnershipCase> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Events().clear();
    }
};

TEST_P(TaskOwnership, NothingResumesAfterTheOwnerIsDestroyedMidAwait) {
    // Completed by hand, so the test decides that the result arrives only after the owner has
    // gone.
    TaskCompletionSource<void> source;
    Task<void> task = GetParam().start(source.task());
    Step();
    EXPECT_FALSE(task.IsCompleted());
    GetParam().destroyOwner();
    Step();
    // The awaited task now finishes with nobody left to resume. The extra frames that follow give
    // a stray resumption time to show itself.
    source.SetResult();
    Step(3);
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_FALSE(task.IsFaulted());
    // A substring match covers the different texts the cases write: "resumed", "resumed 7",
    // "resumed 1" and "child resumed".
    EXPECT_THAT(Events(), ::testing::Not(::testing::Contains(::testing::HasSubstr("resumed"))));
}

// The counterpart to the test above: it shows that each case does write "resumed" when its owner
// lives, so the absence checked there means something.
TEST_P(TaskOwnership, AnOwnerThatStaysLetsTheTaskFinish) {
    TaskCompletionSource<void> source;
    Task<void> task = GetParam().start(source.task());
    source.SetResult();
    Step(2);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_THAT(Events(), ::testing::Contains(::testing::HasSubstr("resumed")));
    // Destroying the owner after the task has finished must also pass without trouble, and it
    // removes what the case created.
    GetParam().destroyOwner();
    Step();
}

INSTANTIATE_TEST_SUITE_P(Cases, TaskOwnership, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<OwnershipCase>& info) { return info.param.name; });

class TaskOwnershipOrder : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Events().clear();
    }
};

TEST_F(TaskOwnershipOrder, TheFrameGoesWhileTheOwnerIsWholeBeforeOnDestroy) {
    GameObject* go = GameObject::Create("owner");
    TaskCompletionSource<void> never;
    Task<void> task = go->AddComponent<Owner>()->WaitWithLocal(never.task());
    Object::Destroy(go);
    Step();
    // The local's destructor calls Note, which needs the owner's members intact. The frame
    // therefore has to go first, ahead of OnDestroy.
    EXPECT_THAT(Events(), ElementsAre("frame destroyed", "OnDestroy"));
    EXPECT_TRUE(task.IsCanceled());
}

TEST_F(TaskOwnershipOrder, AnUncaughtCancellationCancelsTheAwaiterAndIsNotLogged) {
    GameObject* go = GameObject::Create("owner");
    TaskCompletionSource<void> never;
    Task<void> owned = go->AddComponent<Owner>()->Wait(never.task());
    bool after = false;
    // The lambda is a temporary that dies at the end of this statement. Whatever the coroutine
    // needs is passed as a parameter, which is kept in the frame, and not captured.
    Task<void> awaiter = [](Task<void> inner, bool& after) -> Task<void> {
        co_await inner;
        after = true;
    }(owned, after);
    Object::Destroy(go);
    Step(2);
    EXPECT_TRUE(awaiter.IsCanceled());
    EXPECT_FALSE(awaiter.IsFaulted());
    EXPECT_FALSE(after);
    // Both handles are released before counting, so that a cancellation treated as an unobserved
    // failure would have had its chance to be logged.
    owned = {};
    awaiter = {};
    EXPECT_EQ(log.Count(LogType::Exception), 0u);
}

TEST_F(TaskOwnershipOrder, AStoredTaskAwaitedByACancelledParentKeepsRunningForItsOtherHolders) {
    TaskCompletionSource<void> source;
    Task<void> shared = [](Task<void> what) -> Task<void> { co_await what; }(source.task());
    GameObject* go = GameObject::Create("owner");
    // `shared` is copied, so the test still holds the task when the parent is cancelled. Unlike
    // the temporary child in WaitForChild, it must keep running.
    Task<void> parent = go->AddComponent<Owner>()->Wait(shared);
    Object::Destroy(go);
    Step();
    EXPECT_TRUE(parent.IsCanceled());
    source.SetResult();
    Step();
    EXPECT_TRUE(shared.IsCompletedSuccessfully());
}

TEST_F(TaskOwnershipOrder, AChildWithASecondAwaiterIsLeftToIt) {
    TaskCompletionSource<void> source;
    auto child = [](Task<void> what) -> Task<void> { co_await what; };
    Task<void> shared = child(source.task());
    GameObject* go = GameObject::Create("owner");
    Task<void> parent = go->AddComponent<Owner>()->Wait(shared);
    bool otherSawIt = false;
    Task<void> other = [](Task<void> inner, bool& seen) -> Task<void> {
        co_await inner;
        seen = true;
    }(std::move(shared), otherSawIt);
    Object::Destroy(go);
    Step();
    source.SetResult();
    Step(2);
    EXPECT_TRUE(parent.IsCanceled());
    EXPECT_TRUE(otherSawIt);
}

TEST_F(TaskOwnershipOrder, CancelAllEndsTheScopesTasksAndLeavesItUsable) {
    TaskScope scope;
    TaskCompletionSource<void> first, second;
    bool secondRan = false;
    Task<void> a = scope.Start([](Task<void> w) -> Task<void> { co_await w; }(first.task()));
    EXPECT_EQ(scope.pendingCount(), 1u);
    scope.CancelAll();
    // CancelAll takes effect at once; no frame has passed since the call.
    EXPECT_TRUE(a.IsCanceled());
    Task<void> b = scope.Start([](Task<void> w, bool& ran) -> Task<void> {
        co_await w;
        ran = true;
    }(second.task(), secondRan));
    second.SetResult();
    Step();
    EXPECT_TRUE(secondRan);
    // A finished task drops out of the count without being cancelled or removed by hand.
    EXPECT_EQ(scope.pendingCount(), 0u);
}

TEST_F(TaskOwnershipOrder, ATaskStartedByAnOwnerAlreadyGoingNeverResumes) {
    struct LateStarter : Component {
        TaskCompletionSource<void>* source;
        Task<void>* started;
        // A member on purpose: a late resumption would write into the destroyed component.
        bool resumed = false;
        Task<void> Wait() {
            co_await source->task();
            resumed = true;
        }

    protected:
        // Starts a member coroutine while its component is already being destroyed, after the
        // point at which existing tasks were cancelled. The handle is stored outside the component
        // so the test can inspect it afterwards.
        void OnDestroy() override { *started = Wait(); }
    };
    TaskCompletionSource<void> source;
    Task<void> started;
    GameObject* go = GameObject::Create("owner");
    auto* late = go->AddComponent<LateStarter>();
    late->source = &source;
    late->started = &started;
    Object::Destroy(go);
    Step();
    source.SetResult();
    Step(2);
    EXPECT_TRUE(started.IsCanceled());
}

} // namespace
