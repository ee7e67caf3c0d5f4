/*
 * Resumes suspended coroutines when what they wait for has happened. Waiting tasks sit in queues
 * by kind of wait; the two frame phases move those that are due to one ready queue, and Drain
 * resumes them in order. Finishing or cancelling a task posts its waiters to the same queue.
 * Cancelled tasks are not searched for in the queues: their entries are skipped when reached.
 * Nothing here takes a lock, so all calls must come from one thread.
 */
#include "engine/Task.h"

#include "engine/Debug.h"
#include "engine/Object.h"
#include "engine/TimeState.h"

#include <deque>

namespace engine {

namespace {

// Absorbs rounding in summed frame times: ten steps of 0.1 add up to just under 1.0, and a timer
// due at 1.0 must still fire then.
constexpr double kTimeEpsilon = 1e-9;

struct Timer {
    std::shared_ptr<TaskCore> core;
    double due;
    bool unscaled;
};

struct FrameWait {
    std::shared_ptr<TaskCore> core;
    // The frame in which the wait began, not the one in which it ends.
    int64_t frame;
};

struct Predicate {
    std::shared_ptr<TaskCore> core;
    std::function<bool()> until;
};

struct Queues {
    std::vector<Timer> timers;
    std::vector<FrameWait> nextFrame;
    std::vector<std::shared_ptr<TaskCore>> endOfFrame;
    std::vector<Predicate> predicates;
    std::deque<std::shared_ptr<TaskCore>> ready;
};

Queues& Q() {
    // Not freed, so tasks released during static destruction can still use the queues.
    static Queues* queues = new Queues;
    return *queues;
}

void CancelNow(const std::shared_ptr<TaskCore>& core);

// The child a cancelled task was waiting for goes too, unless another task waits for it or a handle
// outside the cancelled frame (whose handles are gone by now) still holds it.
void CancelAbandoned(const std::shared_ptr<TaskCore>& child, const TaskCore* parent) {
    // The parent's own entry goes first, otherwise it would count as a task still waiting for the
    // child.
    std::erase_if(child->continuations, [parent](const std::shared_ptr<TaskCore>& c) { return c.get() == parent; });
    if (child->done || !child->handle || child->handles > 0 || !child->continuations.empty()) return;
    CancelNow(child);
}

void CancelNow(const std::shared_ptr<TaskCore>& core) {
    // Keeps the task alive: the reference passed in may belong to something that destroying the
    // frame deletes.
    std::shared_ptr<TaskCore> keep = core;
    if (keep->done) return;
    // A frame cannot be destroyed while its code is executing, so the request is only noted.
    if (keep->running) {
        keep->cancelRequested = true; // destroyed at its next suspension
        return;
    }
    std::coroutine_handle<> h = keep->handle;
    std::shared_ptr<TaskCore> child = keep->awaiting.lock();
    keep->awaiting.reset();
    // Cleared before the frame is destroyed, so a destructor in it that leads back here or to
    // Resume cannot destroy or resume the same frame twice.
    keep->handle = {};
    keep->canceled = true;
    keep->observed = true;
    keep->error = std::make_exception_ptr(TaskCanceledException());
    if (h) h.destroy();
    keep->Finish();
    // Last, because destroying the frame has released its handle to the child. Cancellation thus
    // runs down a chain: if A awaits B and B awaits C, cancelling A also ends B and C when nobody
    // else holds or awaits them.
    if (child) CancelAbandoned(child, keep.get());
}

void Resume(const std::shared_ptr<TaskCore>& core) {
    // A queue entry can outlive its task, for example after a cancel.
    if (core->done || !core->handle) return;
    if (core->cancelRequested || core->IsOwnerGone()) {
        // With running still set, CancelNow would only note the request and leave the frame in
        // place.
        core->running = false;
        CancelNow(core);
        return;
    }
    core->running = true;
    core->handle.resume();
}

void Drain() {
    auto& q = Q();
    // Also runs what the resumed tasks post, so a chain of finished tasks completes within one
    // phase. Each entry is removed before it is resumed because the queue can grow meanwhile.
    while (!q.ready.empty()) {
        std::shared_ptr<TaskCore> core = std::move(q.ready.front());
        q.ready.pop_front();
        Resume(core);
    }
}

} // namespace

TaskCore::~TaskCore() {
    // The last reference is going, so this is the last chance to report an error that nobody
    // looked at; cancellation is not reported.
    if (error && !observed && !canceled) {
        Debug::LogException(error);
    }
}

void TaskCore::Finish() {
    done = true;
    auto waiting = std::move(continuations);
    continuations.clear();
    // Waiters are queued and not resumed here, so a long chain of awaits does not nest on the
    // stack.
    for (auto& c : waiting) TaskScheduler::Post(std::move(c));
}

bool TaskCore::IsOwnerGone() const {
    for (const auto& weak : owners) {
        auto owner = weak.lock();
        // One lost owner is enough to end a task bound to several; a task without owners is not
        // affected.
        if (!owner || owner->gone) return true;
    }
    return false;
}

void TaskOwnerState::CancelTasks() {
    // Cancelling runs frame destructors, which may bind or cancel more: loop until none is left.
    while (!tasks.empty()) {
        auto batch = std::move(tasks);
        tasks.clear();
        for (auto& weak : batch) {
            if (auto core = weak.lock()) TaskScheduler::Cancel(core);
        }
    }
}

size_t TaskOwnerState::pendingCount() const {
    size_t n = 0;
    for (const auto& weak : tasks) {
        auto core = weak.lock();
        n += core && !core->done ? 1 : 0;
    }
    return n;
}

void TaskScheduler::Post(std::shared_ptr<TaskCore> core) { Q().ready.push_back(std::move(core)); }

void TaskScheduler::AddTimer(std::shared_ptr<TaskCore> core, double seconds, bool unscaled) {
    auto& t = TimeState::Get();
    // The due time is absolute on the chosen clock: 2.5 seconds requested at 10 gives 12.5.
    double now = unscaled ? t.unscaledTime : t.time;
    Q().timers.push_back({std::move(core), now + seconds, unscaled});
}

void TaskScheduler::AddNextFrame(std::shared_ptr<TaskCore> core) {
    Q().nextFrame.push_back({std::move(core), TimeState::Get().frameCount});
}

void TaskScheduler::AddEndOfFrame(std::shared_ptr<TaskCore> core) { Q().endOfFrame.push_back(std::move(core)); }

void TaskScheduler::AddWaitUntil(std::shared_ptr<TaskCore> core, std::function<bool()> predicate) {
    Q().predicates.push_back({std::move(core), std::move(predicate)});
}

void TaskScheduler::Cancel(const std::shared_ptr<TaskCore>& core) {
    if (core) CancelNow(core);
}

void TaskScheduler::BindOwner(const std::shared_ptr<TaskCore>& core, const Object& owner) {
    const std::shared_ptr<ObjectAnchor>& anchor = owner.anchor();
    // Points at the tasks member but shares ownership with the anchor, so the weak reference kept
    // in the task expires together with the anchor.
    BindOwner(core, std::shared_ptr<TaskOwnerState>(anchor, &anchor->tasks));
}

void TaskScheduler::BindOwner(const std::shared_ptr<TaskCore>& core, const TaskScope& owner) {
    BindOwner(core, owner.ownerState());
}

void TaskScheduler::BindOwner(const std::shared_ptr<TaskCore>& core, const std::shared_ptr<TaskOwnerState>& owner) {
    for (const auto& existing : core->owners) {
        if (existing.lock() == owner) return;
    }
    // The link goes both ways: the task can notice that its owner is gone, and the owner can reach
    // its tasks to cancel them.
    core->owners.push_back(owner);
    auto& bound = owner->tasks;
    // True for 16, 32, 64 and so on. Sweeping finished tasks only at these sizes keeps the list
    // from growing without end, while most binds stay cheap.
    if (bound.size() >= 16 && (bound.size() & (bound.size() - 1)) == 0) {
        std::erase_if(bound, [](const std::weak_ptr<TaskCore>& w) {
            auto c = w.lock();
            return !c || c->done;
        });
    }
    bound.push_back(core);
}

void TaskScheduler::RunTaskPhase() {
    auto& q = Q();
    auto& t = TimeState::Get();
    if (!q.timers.empty()) {
        std::vector<Timer> keep;
        keep.reserve(q.timers.size());
        auto timers = std::move(q.timers);
        q.timers.clear();
        for (auto& timer : timers) {
            double now = timer.unscaled ? t.unscaledTime : t.time;
            if (timer.core->done) continue;
            if (now + kTimeEpsilon >= timer.due) {
                q.ready.push_back(std::move(timer.core));
            } else {
                keep.push_back(std::move(timer));
            }
        }
        for (auto& timer : q.timers) keep.push_back(std::move(timer)); // added meanwhile (none expected)
        q.timers = std::move(keep);
    }
    if (!q.nextFrame.empty()) {
        std::vector<FrameWait> keep;
        for (auto& w : q.nextFrame) {
            if (w.core->done) continue;
            // A wait begun in frame 7 stays queued during frame 7 and is released in frame 8.
            if (w.frame < t.frameCount) {
                q.ready.push_back(std::move(w.core));
            } else {
                keep.push_back(std::move(w));
            }
        }
        q.nextFrame = std::move(keep);
    }
    if (!q.predicates.empty()) {
        // Predicates are outside code and may add further waits, so they run over a detached list;
        // waits added meanwhile are first tested in the next phase.
        auto predicates = std::move(q.predicates);
        q.predicates.clear();
        std::vector<Predicate> keep;
        for (auto& p : predicates) {
            if (p.core->done) continue;
            bool met = false;
            try {
                met = p.until();
            } catch (const std::exception& e) {
                Debug::LogException(e);
                // A predicate that throws counts as met, so the task goes on instead of logging
                // the same error every frame.
                met = true;
            }
            if (met) {
                q.ready.push_back(std::move(p.core));
            } else {
                keep.push_back(std::move(p));
            }
        }
        for (auto& p : q.predicates) keep.push_back(std::move(p));
        q.predicates = std::move(keep);
    }
    Drain();
}

void TaskScheduler::RunEndOfFramePhase() {
    auto& q = Q();
    // A task that waits for the end of frame again while being resumed below lands in the emptied
    // list and runs at the next call.
    auto waiting = std::move(q.endOfFrame);
    q.endOfFrame.clear();
    for (auto& c : waiting) q.ready.push_back(std::move(c));
    Drain();
}

void TaskScheduler::Reset() {
    auto& q = Q();
    // Cancelling can post more work; repeat until every queue is empty.
    for (int round = 0; round < 8; ++round) {
        // Strong references are collected before the queues are cleared, so the tasks survive
        // until they are cancelled. Waiters posted by those cancels are picked up in the next
        // round, up to eight rounds.
        std::vector<std::shared_ptr<TaskCore>> all;
        for (auto& t : q.timers) all.push_back(t.core);
        for (auto& w : q.nextFrame) all.push_back(w.core);
        for (auto& c : q.endOfFrame) all.push_back(c);
        for (auto& p : q.predicates) all.push_back(p.core);
        for (auto& c : q.ready) all.push_back(c);
        q.timers.clear();
        q.nextFrame.clear();
        q.endOfFrame.clear();
        q.predicates.clear();
        q.ready.clear();
        if (all.empty()) break;
        for (auto& c : all) {
            // Forces CancelNow to destroy the frame at once instead of deferring it to a later
            // suspension.
            c->running = false;
            CancelNow(c);
        }
    }
    q.ready.clear();
}

size_t TaskScheduler::pendingCount() {
    auto& q = Q();
    // Counts queue entries, including those of finished tasks that no phase has dropped yet.
    return q.timers.size() + q.nextFrame.size() + q.endOfFrame.size() + q.predicates.size() + q.ready.size();
}

Task<void> WhenAll(std::vector<Task<void>> tasks) {
    std::exception_ptr first;
    for (auto& t : tasks) {
        try {
            co_await t;
        } catch (...) {
            // Keeps the first error in list order, not in time, and goes on, so every task is
            // awaited before it is rethrown. Later errors are dropped.
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

} // namespace engine
