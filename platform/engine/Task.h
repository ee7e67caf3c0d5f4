#pragma once
// Async flows as C++20 coroutines.
//
// A Task<T> coroutine starts at once and runs until its first co_await; after that it is resumed only
// by the frame loop (the task phase of Application::Step). Awaitables: another Task, Delay, NextFrame,
// EndOfFrame, WaitUntil/WaitWhile, WhenAll, and TaskCompletionSource for callback-style operations.
//
// Ownership: a task bound to an owner never resumes once the owner goes; its frame is destroyed and
// its awaiters see TaskCanceledException. An owner is an engine object or a TaskScope.
// - A coroutine is bound at its start to every owner among its parameters, in any position, by
//   reference or pointer: the object of a member coroutine (an engine object, or a class derived from
//   TaskScope), a `Graphic*` second parameter, a `TaskScope&`. An object passed only as a target binds
//   too: the flow stops when it goes (pass an ObjectRef to outlive it).
// - What the parameters do not show (a lambda capturing a component or `this`) is bound by hand
//   before it can resume: `[this]() -> Task<void> {...}().BindTo(*this)`, or `scope.Start(task)`.
// - A TaskScope lets a plain class (a scenario, a service) own its flows: hold one as the class's
//   last member, so it cancels them before the other members go, and start them with Start; or
//   derive from it, which binds every member coroutine (its destructor then runs after the derived
//   members are gone: a class whose frames hold locals that touch members on destruction calls
//   CancelAll() in its own destructor).
// - An engine object's tasks are cancelled when its destruction begins (Destroy at the end of the
//   frame, DestroyImmediate, a scene unload), before OnDisable/OnDestroy and before any destructor.
// - Cancelling a task cancels the child task it awaits, unless another task awaits that child too or
//   a Task handle outside the cancelled frame still holds it (a stored or shared task keeps running).
// - A cancellation that reaches an awaiter and is not caught cancels the awaiter too (IsCanceled,
//   not IsFaulted) and is never logged. Any other exception nobody observes is logged when the last
//   Task handle goes.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class Object;
class TaskScope;
struct TaskCore;

class TaskCanceledException : public std::runtime_error {
public:
    TaskCanceledException() : std::runtime_error("A task was canceled.") {}
};

/// What an owner (an engine object's anchor, a TaskScope) shares with the tasks bound to it.
struct TaskOwnerState {
    bool gone = false;  // set when the owner's destruction begins
    std::vector<std::weak_ptr<TaskCore>> tasks;

    /// Cancels the unfinished tasks bound so far; the owner stays usable.
    void CancelTasks();
    /// Marks the owner gone and cancels its tasks; a task bound later never resumes.
    void End() {
        gone = true;
        CancelTasks();
    }
    size_t pendingCount() const;
};

/// State shared by a task's handles, its coroutine frame (when it has one) and the scheduler.
struct TaskCore {
    TaskCore() = default;
    TaskCore(const TaskCore&) = delete;
    TaskCore& operator=(const TaskCore&) = delete;
    virtual ~TaskCore();

    std::coroutine_handle<> handle;  // the frame until it ends or is destroyed
    bool running = false;            // inside the frame right now
    bool done = false;
    bool canceled = false;
    bool cancelRequested = false;
    bool observed = false;
    std::exception_ptr error;
    std::vector<std::shared_ptr<TaskCore>> continuations;
    std::vector<std::weak_ptr<TaskOwnerState>> owners;
    std::weak_ptr<TaskCore> awaiting;  // the task this one is suspended on
    int handles = 0;                   // Task handles that refer to this state

    /// Marks the task finished and hands its awaiters to the scheduler.
    void Finish();
    bool IsOwnerGone() const;
};

/// The queues the frame loop drains. Game code uses the awaitables below instead.
class TaskScheduler {
public:
    /// Resumes the task in the next task phase (or the current one, while it drains).
    static void Post(std::shared_ptr<TaskCore> core);
    static void AddTimer(std::shared_ptr<TaskCore> core, double seconds, bool unscaled);
    static void AddNextFrame(std::shared_ptr<TaskCore> core);
    static void AddEndOfFrame(std::shared_ptr<TaskCore> core);
    static void AddWaitUntil(std::shared_ptr<TaskCore> core, std::function<bool()> predicate);
    /// Destroys the task's frame (at once when suspended, at its next suspension when running).
    static void Cancel(const std::shared_ptr<TaskCore>& core);
    /// Binds a task to an owner: it is cancelled when the owner goes.
    static void BindOwner(const std::shared_ptr<TaskCore>& core, const Object& owner);
    static void BindOwner(const std::shared_ptr<TaskCore>& core, const TaskScope& owner);
    static void BindOwner(const std::shared_ptr<TaskCore>& core, const std::shared_ptr<TaskOwnerState>& owner);

    static void RunTaskPhase();
    static void RunEndOfFramePhase();
    /// Cancels every pending task (tests and shutdown).
    static void Reset();
    static size_t pendingCount();
};

template <class T>
struct TaskState : TaskCore {
    std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> result;
};

namespace detail {

struct PromiseBase;

template <class P>
std::shared_ptr<TaskCore> CoreOf(std::coroutine_handle<P> h) {
    static_assert(std::is_base_of_v<PromiseBase, P>, "engine awaitables are awaited inside engine::Task coroutines");
    return h.promise().core();
}

/// Wraps every awaitable of a task so the task knows when it runs.
template <class A>
struct TrackedAwaiter {
    A inner;
    TaskCore* core;
    bool await_ready() { return inner.await_ready(); }
    template <class P>
    bool await_suspend(std::coroutine_handle<P> h) {
        core->running = false;
        if (core->cancelRequested) {
            TaskScheduler::Post(CoreOf(h));
        }
        using R = decltype(inner.await_suspend(h));
        if constexpr (std::is_void_v<R>) {
            inner.await_suspend(h);
            return true;
        } else {
            bool suspended = inner.await_suspend(h);
            if (!suspended) core->running = true;
            return suspended;
        }
    }
    decltype(auto) await_resume() {
        core->running = true;
        core->awaiting.reset();
        return inner.await_resume();
    }
};

template <class A>
decltype(auto) GetAwaiter(A&& a) {
    if constexpr (requires { std::forward<A>(a).operator co_await(); }) {
        return std::forward<A>(a).operator co_await();
    } else {
        return std::forward<A>(a);
    }
}

struct PromiseBase {
    virtual ~PromiseBase() = default;
    virtual std::shared_ptr<TaskCore> core() const = 0;
    std::suspend_never initial_suspend() noexcept { return {}; }

    template <class A>
    auto await_transform(A&& a) {
        using Aw = std::remove_cvref_t<decltype(GetAwaiter(std::forward<A>(a)))>;
        return TrackedAwaiter<Aw>{GetAwaiter(std::forward<A>(a)), core().get()};
    }

protected:
    void Begin(const std::shared_ptr<TaskCore>& c, std::coroutine_handle<> h) {
        c->handle = h;
        c->running = true;
    }
    template <class D>
    static constexpr bool kIsOwner = std::is_base_of_v<Object, D> || std::is_base_of_v<TaskScope, D>;

    // Binds the task to one parameter when it is an owner, by reference or by pointer.
    template <class A>
    static void BindIfOwner(const std::shared_ptr<TaskCore>& c, A& arg) {
        using D = std::remove_cvref_t<A>;
        if constexpr (std::is_pointer_v<D>) {
            if constexpr (kIsOwner<std::remove_cv_t<std::remove_pointer_t<D>>>) {
                if (arg) TaskScheduler::BindOwner(c, *arg);
            }
        } else if constexpr (kIsOwner<D>) {
            TaskScheduler::BindOwner(c, arg);
        }
    }
};

struct FinalAwaiter {
    std::shared_ptr<TaskCore> core;
    bool await_ready() noexcept {
        core->handle = {};
        core->running = false;
        core->Finish();
        return true;
    }
    void await_suspend(std::coroutine_handle<>) noexcept {}
    void await_resume() noexcept {}
};

} // namespace detail

template <class T = void>
class Task;

template <class T>
struct TaskAwaiter {
    std::shared_ptr<TaskState<T>> state;
    bool await_ready() const { return state->done; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        auto awaiter = detail::CoreOf(h);
        awaiter->awaiting = state;
        state->continuations.push_back(std::move(awaiter));
    }
    T await_resume() {
        state->observed = true;
        if (state->error) {
            std::rethrow_exception(state->error);
        }
        if constexpr (!std::is_void_v<T>) {
            if constexpr (std::is_copy_constructible_v<T>) {
                return *state->result;
            } else {
                return std::move(*state->result);
            }
        }
    }
};

namespace detail {

// What the promises of Task<T> and Task<void> share; P is the promise type itself.
template <class T, class P>
struct TaskPromise : PromiseBase {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();

    // The coroutine's parameters (a member coroutine's object first): each owner among them binds it.
    TaskPromise() = default;
    template <class... Args>
        requires(sizeof...(Args) > 0)
    explicit TaskPromise(Args&... args) {
        (BindIfOwner(state, args), ...);
    }

    std::shared_ptr<TaskCore> core() const override { return state; }
    Task<T> get_return_object() {
        Begin(state, std::coroutine_handle<P>::from_promise(static_cast<P&>(*this)));
        return Task<T>(state);
    }
    FinalAwaiter final_suspend() noexcept { return {state}; }
    void unhandled_exception() {
        state->error = std::current_exception();
        try {
            throw;
        } catch (const TaskCanceledException&) {
            state->canceled = true; // a cancellation passed on, not a fault
        } catch (...) {
        }
    }
};

} // namespace detail

template <class T>
class Task {
public:
    struct promise_type : detail::TaskPromise<T, promise_type> {
        using detail::TaskPromise<T, promise_type>::TaskPromise;
        template <class V>
            requires(std::is_convertible_v<V &&, T>)
        void return_value(V&& value) {
            this->state->result.emplace(std::forward<V>(value));
        }
    };

    Task() = default;
    explicit Task(std::shared_ptr<TaskState<T>> state) : _state(std::move(state)) { Hold(); }
    Task(const Task& other) : _state(other._state) { Hold(); }
    Task(Task&& other) noexcept : _state(std::move(other._state)) {}
    Task& operator=(const Task& other) {
        if (this != &other) {
            Release();
            _state = other._state;
            Hold();
        }
        return *this;
    }
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Release();
            _state = std::move(other._state);
        }
        return *this;
    }
    ~Task() { Release(); }

    bool valid() const { return _state != nullptr; }
    bool IsCompleted() const { return _state && _state->done; }
    bool IsFaulted() const { return _state && _state->done && _state->error && !_state->canceled; }
    bool IsCanceled() const { return _state && _state->canceled; }
    bool IsCompletedSuccessfully() const { return IsCompleted() && !_state->error; }
    /// The exception the task ended with (marks it observed).
    std::exception_ptr Exception() const {
        if (!_state) return nullptr;
        _state->observed = true;
        return _state->error;
    }
    /// The value of a finished task; rethrows its exception; throws std::logic_error while running.
    decltype(auto) Result() const {
        if (!IsCompleted()) {
            throw std::logic_error("Task.Result read before the task finished");
        }
        _state->observed = true;
        if (_state->error) {
            std::rethrow_exception(_state->error);
        }
        if constexpr (!std::is_void_v<T>) {
            return static_cast<const T&>(*_state->result);
        }
    }
    const std::shared_ptr<TaskState<T>>& state() const { return _state; }

    /// Binds the task to one more owner (an engine object or a TaskScope): it is cancelled when that
    /// owner goes. For owners the parameters do not show, such as a lambda's captures; call it before
    /// the next frame. Returns this task.
    template <class Owner>
    Task BindTo(const Owner& owner) const {
        if (_state && !_state->done) TaskScheduler::BindOwner(_state, owner);
        return *this;
    }

    TaskAwaiter<T> operator co_await() const { return {_state}; }

private:
    void Hold() {
        if (_state) ++_state->handles;
    }
    void Release() {
        if (_state) --_state->handles;
        _state.reset();
    }
    std::shared_ptr<TaskState<T>> _state;
};

/// Owns tasks for a plain class: what is bound to it is cancelled when the scope is destroyed (or on
/// CancelAll). Hold it as the class's last member and start flows with Start, or derive from it so
/// every member coroutine is bound (see the ownership notes at the top of this file). A copy owns
/// nothing.
class TaskScope {
public:
    TaskScope() : _owner(std::make_shared<TaskOwnerState>()) {}
    TaskScope(const TaskScope&) : TaskScope() {}
    TaskScope& operator=(const TaskScope&) = delete;
    ~TaskScope() { _owner->End(); }

    /// Binds `task` to this scope and returns it.
    template <class T>
    Task<T> Start(Task<T> task) const {
        return task.BindTo(*this);
    }
    /// Cancels every unfinished task bound so far; tasks started later are owned as usual.
    void CancelAll() const { _owner->CancelTasks(); }
    /// Unfinished tasks bound to the scope.
    size_t pendingCount() const { return _owner->pendingCount(); }
    const std::shared_ptr<TaskOwnerState>& ownerState() const { return _owner; }

private:
    std::shared_ptr<TaskOwnerState> _owner;
};

template <>
struct Task<void>::promise_type : detail::TaskPromise<void, Task<void>::promise_type> {
    using detail::TaskPromise<void, promise_type>::TaskPromise;
    void return_void() { state->result.emplace(true); }
};

/// A task finished by hand: SetResult / SetException / SetCanceled from a callback.
/// Dropping the last source and task of an unfinished operation cancels its awaiters.
template <class T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource() : _guard(std::make_shared<Guard>()) {}

    Task<T> task() const { return Task<T>(_guard->state); }

    template <class V = T>
        requires(!std::is_void_v<V>)
    bool TrySetResult(V value) {
        if (state().done) return false;
        state().result.emplace(std::move(value));
        state().Finish();
        return true;
    }
    template <class V = T>
        requires(std::is_void_v<V>)
    bool TrySetResult() {
        if (state().done) return false;
        state().result.emplace(true);
        state().Finish();
        return true;
    }
    bool TrySetException(std::exception_ptr e) {
        if (state().done) return false;
        state().error = std::move(e);
        state().Finish();
        return true;
    }
    bool TrySetCanceled() { return CancelState(state()); }
    template <class... V>
    void SetResult(V&&... value) {
        if (!TrySetResult(std::forward<V>(value)...)) throw std::logic_error("task already finished");
    }
    void SetException(std::exception_ptr e) {
        if (!TrySetException(std::move(e))) throw std::logic_error("task already finished");
    }
    void SetCanceled() {
        if (!TrySetCanceled()) throw std::logic_error("task already finished");
    }

private:
    static bool CancelState(TaskState<T>& s) {
        if (s.done) return false;
        s.canceled = true;
        s.observed = true;
        s.error = std::make_exception_ptr(TaskCanceledException());
        s.Finish();
        return true;
    }
    // Shared by the copies of one source; the last copy to go cancels an unfinished operation.
    struct Guard {
        std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
        Guard() = default;
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;
        ~Guard() { CancelState(*state); }
    };
    TaskState<T>& state() const { return *_guard->state; }
    std::shared_ptr<Guard> _guard;
};

struct DelayAwaiter {
    double seconds;
    bool unscaled;
    bool await_ready() const { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        TaskScheduler::AddTimer(detail::CoreOf(h), seconds, unscaled);
    }
    void await_resume() const {}
};

struct NextFrameAwaiter {
    bool await_ready() const { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        TaskScheduler::AddNextFrame(detail::CoreOf(h));
    }
    void await_resume() const {}
};

struct EndOfFrameAwaiter {
    bool await_ready() const { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        TaskScheduler::AddEndOfFrame(detail::CoreOf(h));
    }
    void await_resume() const {}
};

struct WaitUntilAwaiter {
    std::function<bool()> predicate;
    bool await_ready() const { return predicate(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        TaskScheduler::AddWaitUntil(detail::CoreOf(h), predicate);
    }
    void await_resume() const {}
};

/// Resumes on the first frame whose time has advanced `seconds` past now (scaled time unless unscaled).
inline DelayAwaiter Delay(double seconds, bool unscaled = false) { return {seconds, unscaled}; }
/// Resumes in the task phase of the next frame.
inline NextFrameAwaiter NextFrame() { return {}; }
/// Resumes at the end of the current frame, after rendering.
inline EndOfFrameAwaiter EndOfFrame() { return {}; }
/// Resumes in the first task phase in which the predicate holds (at once when it holds already).
inline WaitUntilAwaiter WaitUntil(std::function<bool()> predicate) { return {std::move(predicate)}; }
inline WaitUntilAwaiter WaitWhile(std::function<bool()> predicate) {
    return {[p = std::move(predicate)] { return !p(); }};
}

/// Completes when every task has; rethrows the first exception after all finished.
Task<void> WhenAll(std::vector<Task<void>> tasks);

template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    std::vector<T> results;
    std::exception_ptr first;
    for (auto& t : tasks) {
        try {
            results.push_back(co_await t);
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
    co_return results;
}

/// A finished task.
inline Task<void> CompletedTask() {
    TaskCompletionSource<void> tcs;
    tcs.SetResult();
    return tcs.task();
}
template <class T>
Task<T> FromResult(T value) {
    TaskCompletionSource<T> tcs;
    tcs.SetResult(std::move(value));
    return tcs.task();
}

} // namespace engine
