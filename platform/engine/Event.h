#pragma once
// A callback list, as a widget's onClick or the engine's own events: listeners are called in the
// order they were added, over a copy, so a listener may add or remove listeners while it runs, and
// may even destroy the event's owner (the list lives on until the call is over).
//
// A listener added with an owner object belongs to it: once the owner's destruction begins it is
// never called again and it is dropped (at the next call or count). Connect gives a handle that
// removes its listener and does nothing once the event itself is gone.
#include "engine/Object.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

/// Removes one listener of an event; harmless when the listener or the event is gone already.
class EventConnection {
public:
    EventConnection() = default;
    explicit EventConnection(std::function<void()> disconnect) : _disconnect(std::move(disconnect)) {}
    void Disconnect() {
        auto d = std::move(_disconnect);
        _disconnect = nullptr;
        if (d) d();
    }
    explicit operator bool() const { return _disconnect != nullptr; }

private:
    std::function<void()> _disconnect;
};

template <class... Args>
class Event {
    struct State;

public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    /// A copy has copies of the listeners in a list of its own, as an editor-set callback list is
    /// copied with the object that holds it: while a template is instantiated, object handles that a
    /// listener captured, and its owner, name the instance's objects (CloneScope).
    Event(const Event& other) : _state(CopyOf(*other._state)) {}
    Event& operator=(const Event& other) {
        if (this != &other) _state = CopyOf(*other._state);
        return *this;
    }
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    /// Adds a listener; the id removes it again.
    int AddListener(Listener listener) { return Add(*_state, std::move(listener), nullptr); }
    /// Adds a listener that belongs to `owner` (an engine object): dropped when the owner goes.
    int AddListener(const Object& owner, Listener listener) { return Add(*_state, std::move(listener), owner.anchor()); }
    /// A weak handle to the event: it connects listeners while the event exists, and nothing after.
    class Ref {
    public:
        Ref() = default;
        EventConnection Connect(Listener listener) const {
            auto state = _state.lock();
            if (!state) return {};
            int id = Add(*state, std::move(listener), nullptr);
            std::weak_ptr<State> weak = state;
            return EventConnection([weak, id] {
                if (auto s = weak.lock()) Remove(*s, id);
            });
        }
        bool expired() const { return _state.expired(); }

    private:
        friend class Event;
        explicit Ref(std::weak_ptr<State> state) : _state(std::move(state)) {}
        std::weak_ptr<State> _state;
    };
    Ref ref() const { return Ref(_state); }
    /// Adds a listener and gives the handle that removes it.
    EventConnection Connect(Listener listener) { return ref().Connect(std::move(listener)); }
    void RemoveListener(int id) { Remove(*_state, id); }
    void RemoveAllListeners() { _state->listeners.clear(); }
    size_t listenerCount() const {
        Prune(*_state);
        return _state->listeners.size();
    }

    void Invoke(Args... args) const {
        if (_state->listeners.empty()) {
            return;
        }
        std::shared_ptr<State> state = _state; // outlives the event if a listener destroys its owner
        auto copy = state->listeners;
        for (const Entry& e : copy) {
            if (!IsOwnerGone(e) && IsRegistered(*state, e.id)) {
                (*e.fn)(args...);
            }
        }
        Prune(*state);
    }

private:
    struct Entry {
        int id;
        std::shared_ptr<Listener> fn;
        std::weak_ptr<ObjectAnchor> owner;
        bool owned = false;
    };
    struct State {
        std::vector<Entry> listeners;
        int nextId = 0;
    };
    static std::shared_ptr<State> CopyOf(const State& state) {
        auto copy = std::make_shared<State>();
        copy->nextId = state.nextId;
        for (const Entry& e : state.listeners) {
            copy->listeners.push_back({e.id, std::make_shared<Listener>(*e.fn), CloneScope::Remap(e.owner.lock()), e.owned});
        }
        return copy;
    }
    static int Add(State& state, Listener listener, const std::shared_ptr<ObjectAnchor>& owner) {
        Prune(state);
        int id = ++state.nextId;
        state.listeners.push_back({id, std::make_shared<Listener>(std::move(listener)), owner, owner != nullptr});
        return id;
    }
    static void Remove(State& state, int id) {
        std::erase_if(state.listeners, [id](const Entry& e) { return e.id == id; });
    }
    static bool IsOwnerGone(const Entry& e) {
        if (!e.owned) return false;
        auto anchor = e.owner.lock();
        return !anchor || !anchor->object || anchor->tasks.gone;
    }
    static void Prune(State& state) { std::erase_if(state.listeners, [](const Entry& e) { return IsOwnerGone(e); }); }
    static bool IsRegistered(const State& state, int id) {
        for (const Entry& e : state.listeners) {
            if (e.id == id) return true;
        }
        return false;
    }
    std::shared_ptr<State> _state = std::make_shared<State>();
};

} // namespace engine
