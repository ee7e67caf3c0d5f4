/*
 * Implements disposable handles and the holders that end what they hold. The holders update their
 * own state before they dispose anything, so a disposal that calls back into the same holder finds
 * it consistent. Once a holder is disposed, a handle given to it is disposed instead of kept.
 */
#include "rx/Disposable.h"

#include <stdexcept>

namespace rx {

namespace {

class ActionDisposable : public IDisposable {
public:
    explicit ActionDisposable(std::function<void()> action) : _action(std::move(action)) {}
    void Dispose() override {
        if (!_action) return;
        // Taken out before it runs, so an action that disposes its own handle returns at the check
        // above instead of running twice.
        auto action = std::move(_action);
        _action = nullptr;
        action();
    }

private:
    std::function<void()> _action;
};

} // namespace

Disposable Disposable::Create(std::function<void()> onDispose) {
    return Disposable(std::make_shared<ActionDisposable>(std::move(onDispose)));
}

const Disposable& Disposable::AddTo(CompositeDisposable& holder) const {
    holder.Add(*this);
    return *this;
}

void CompositeDisposable::Add(const Disposable& d) {
    if (!d) return;
    if (_disposed) {
        d.Dispose();
        return;
    }
    _items.push_back(d);
}

bool CompositeDisposable::Remove(const Disposable& d) {
    for (auto it = _items.begin(); it != _items.end(); ++it) {
        if (*it == d) {
            // The copy keeps the subscription alive past the erase, and erasing first lets the
            // disposal change _items freely.
            Disposable held = *it;
            _items.erase(it);
            held.Dispose();
            return true;
        }
    }
    return false;
}

void CompositeDisposable::Clear() {
    // Swap first: a disposal may add to or clear this holder again.
    auto items = std::move(_items);
    _items.clear();
    for (auto& d : items) d.Dispose();
}

void CompositeDisposable::Dispose() {
    if (_disposed) return;
    // Set before Clear, so a handle added by one of the disposals is ended rather than kept.
    _disposed = true;
    Clear();
}

void SerialDisposable::Set(const Disposable& d) {
    if (_disposed) {
        d.Dispose();
        return;
    }
    Disposable previous = _current;
    _current = d;
    previous.Dispose();
}

void SerialDisposable::Dispose() {
    if (_disposed) return;
    _disposed = true;
    Disposable current = std::move(_current);
    _current = {};
    current.Dispose();
}

void SingleAssignmentDisposable::Set(const Disposable& d) {
    // _set is never reset, so a second Set throws even after Dispose.
    if (_set) throw std::logic_error("SingleAssignmentDisposable already set");
    _set = true;
    if (_disposed) {
        d.Dispose();
        return;
    }
    _current = d;
}

void SingleAssignmentDisposable::Dispose() {
    if (_disposed) return;
    _disposed = true;
    Disposable current = std::move(_current);
    _current = {};
    current.Dispose();
}

} // namespace rx
