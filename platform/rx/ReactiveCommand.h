#pragma once
// ReactiveCommand<T>: a port that others execute with a value; Execute hands the value, synchronously
// and in subscription order, to every subscriber (ReactiveCommand<> carries Unit and executes with
// nothing). A command made from a stream of booleans can execute only while the latest is true.
#include "rx/ReactiveProperty.h"

namespace rx {

template <class T = Unit>
class ReactiveCommand : public Operators<T, ReactiveCommand<T>> {
public:
    ReactiveCommand() = default;
    /// Executable while the latest value of `canExecuteSource` (initially `initialValue`) is true.
    explicit ReactiveCommand(const Observable<bool>& canExecuteSource, bool initialValue = true)
        : _canExecute(std::make_shared<ReactiveProperty<bool>>(initialValue)) {
        std::weak_ptr<ReactiveProperty<bool>> weak = _canExecute;
        _sourceSubscription = std::make_shared<SerialDisposable>();
        _sourceSubscription->Set(canExecuteSource.Subscribe([weak](bool v) {
            if (auto p = weak.lock()) p->SetValue(v);
        }));
    }
    /// A copy (a cloned component's field) is a new command, always executable, without subscribers.
    ReactiveCommand(const ReactiveCommand&) : ReactiveCommand() {}
    ReactiveCommand(ReactiveCommand&&) noexcept = default;
    ReactiveCommand& operator=(const ReactiveCommand&) = delete;
    ReactiveCommand& operator=(ReactiveCommand&&) noexcept = default;
    ~ReactiveCommand() {
        if (_sourceSubscription) _sourceSubscription->Dispose();
    }

    /// Hands `value` to the subscribers; false (and nothing handed) while it cannot execute.
    bool Execute(const T& value) const {
        if (!_canExecute->Value()) return false;
        _executed.OnNext(value);
        return true;
    }
    bool Execute() const
        requires std::is_same_v<T, Unit>
    {
        return Execute(Unit{});
    }
    ReadOnlyReactiveProperty<bool> CanExecute() const { return _canExecute->ToReadOnly(); }
    bool HasObservers() const { return _executed.HasObservers(); }
    /// Completes the subscribers and stops following the can-execute stream.
    void Dispose() const {
        if (_sourceSubscription) _sourceSubscription->Dispose();
        _executed.OnCompleted();
        _canExecute->Dispose();
    }

    Disposable SubscribeObserver(const Observer<T>& observer) const { return _executed.SubscribeObserver(observer); }
    Observable<T> AsObservable() const { return _executed.AsObservable(); }
    operator Observable<T>() const { return AsObservable(); }

private:
    Subject<T> _executed;
    std::shared_ptr<ReactiveProperty<bool>> _canExecute = std::make_shared<ReactiveProperty<bool>>(true);
    std::shared_ptr<SerialDisposable> _sourceSubscription;
};

} // namespace rx
