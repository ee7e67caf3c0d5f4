#pragma once
// Subscriptions and their holders.
//
// A Disposable is a shared handle to one subscription (or any undo action); disposing it ends the
// subscription. Dropping the handle does NOT dispose it: a subscription lives until disposed, until
// its source ends, or until the holder it was added to ends it.
#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Component;
class GameObject;
} // namespace engine

namespace rx {

class CompositeDisposable;

class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

class Disposable {
public:
    Disposable() = default;
    explicit Disposable(std::shared_ptr<IDisposable> impl) : _impl(std::move(impl)) {}

    /// A handle whose first Dispose runs `onDispose` (later ones do nothing).
    static Disposable Create(std::function<void()> onDispose);
    /// A handle that does nothing.
    static Disposable Empty() { return {}; }

    void Dispose() const {
        if (_impl) _impl->Dispose();
    }
    explicit operator bool() const { return _impl != nullptr; }
    bool operator==(const Disposable& o) const { return _impl == o._impl; }
    const std::shared_ptr<IDisposable>& impl() const { return _impl; }

    /// Puts the handle into `holder`; returns this handle.
    const Disposable& AddTo(CompositeDisposable& holder) const;
    /// Ties the subscription to an object: disposed when the object (the component's object) is
    /// destroyed. A null owner disposes it at once.
    const Disposable& AddTo(engine::GameObject* owner) const;
    const Disposable& AddTo(engine::Component* owner) const;

private:
    std::shared_ptr<IDisposable> _impl;
};

/// Holds many subscriptions. Clear ends them and stays usable; Dispose ends them and every one added
/// later, at once. The holder's destructor disposes it, so an owner that goes ends its subscriptions.
/// A copy (a cloned component) starts empty.
class CompositeDisposable : public IDisposable {
public:
    CompositeDisposable() = default;
    CompositeDisposable(const CompositeDisposable&) {}
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;
    ~CompositeDisposable() override { Dispose(); }

    void Add(const Disposable& d);
    /// Removes and disposes `d` when held; false when it was not.
    bool Remove(const Disposable& d);
    /// Disposes and removes everything held now; later additions are kept as usual.
    void Clear();
    void Dispose() override;
    bool isDisposed() const { return _disposed; }
    size_t count() const { return _items.size(); }

private:
    std::vector<Disposable> _items;
    bool _disposed = false;
};

/// Holds one subscription at a time: setting a new one disposes the previous one. After Dispose a
/// new one is disposed at once. The destructor disposes it; a copy starts empty.
class SerialDisposable : public IDisposable {
public:
    SerialDisposable() = default;
    SerialDisposable(const SerialDisposable&) {}
    SerialDisposable& operator=(const SerialDisposable&) = delete;
    ~SerialDisposable() override { Dispose(); }

    void Set(const Disposable& d);
    const Disposable& Get() const { return _current; }
    void Dispose() override;
    bool isDisposed() const { return _disposed; }

private:
    Disposable _current;
    bool _disposed = false;
};

/// Set once; a subscription set after Dispose is disposed at once. Lets a subscriber end its own
/// subscription before Subscribe has returned the handle.
class SingleAssignmentDisposable : public IDisposable {
public:
    SingleAssignmentDisposable() = default;
    SingleAssignmentDisposable(const SingleAssignmentDisposable&) = delete;
    SingleAssignmentDisposable& operator=(const SingleAssignmentDisposable&) = delete;

    /// Throws std::logic_error when already set.
    void Set(const Disposable& d);
    void Dispose() override;
    bool isDisposed() const { return _disposed; }

private:
    Disposable _current;
    bool _set = false;
    bool _disposed = false;
};

} // namespace rx
