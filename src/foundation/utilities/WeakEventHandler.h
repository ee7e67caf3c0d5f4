#pragma once
// Event helpers: a handler that does not keep its object alive, and event arguments of two values.
#include <functional>
#include <memory>
#include <utility>

namespace Nimbrel::Utilities {

/// Forwards an event to a member function of an object held weakly: once the object is gone, calls do
/// nothing. The sender is passed as an untyped pointer.
template <class TEventArgs>
class WeakEventHandler {
public:
    template <class Target>
    WeakEventHandler(const std::shared_ptr<Target>& target, void (Target::*method)(const void* sender, const TEventArgs& e))
        : _targetReference(target),
          _method([method](void* object, const void* sender, const TEventArgs& e) {
              (static_cast<Target*>(object)->*method)(sender, e);
          }) {}

    void Handler(const void* sender, const TEventArgs& e) const {
        if (std::shared_ptr<void> target = _targetReference.lock()) _method(target.get(), sender, e);
    }
    /// Passes this handler itself as the sender.
    void Handler(const TEventArgs& e) const { Handler(this, e); }

private:
    std::weak_ptr<void> _targetReference;
    std::function<void(void*, const void*, const TEventArgs&)> _method;
};

/// Two typed values carried with an event.
template <class T1, class T2>
class EventArgs {
public:
    EventArgs(T1 arg1, T2 arg2) : _arg1(std::move(arg1)), _arg2(std::move(arg2)) {}
    const T1& Arg1() const { return _arg1; }
    const T2& Arg2() const { return _arg2; }

private:
    T1 _arg1;
    T2 _arg2;
};

} // namespace Nimbrel::Utilities
