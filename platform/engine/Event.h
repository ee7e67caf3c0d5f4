#pragma once
// A callback list, as a widget's onClick or the engine's own events: listeners are called in the
// order they were added, over a copy, so a listener may add or remove listeners while it runs, and
// may even destroy the event's owner (the list lives on until the call is over).
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    /// A copy has the same listeners in a list of its own, as an editor-set callback list is copied
    /// with the object that holds it.
    Event(const Event& other) : _state(std::make_shared<State>(*other._state)) {}
    Event& operator=(const Event& other) {
        if (this != &other) _state = std::make_shared<State>(*other._state);
        return *this;
    }
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    /// Adds a listener; the id removes it again.
    int AddListener(Listener listener) {
        int id = ++_state->nextId;
        _state->listeners.push_back({id, std::make_shared<Listener>(std::move(listener))});
        return id;
    }
    void RemoveListener(int id) {
        std::erase_if(_state->listeners, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { _state->listeners.clear(); }
    size_t listenerCount() const { return _state->listeners.size(); }

    void Invoke(Args... args) const {
        if (_state->listeners.empty()) {
            return;
        }
        std::shared_ptr<State> state = _state; // outlives the event if a listener destroys its owner
        auto copy = state->listeners;
        for (const Entry& e : copy) {
            if (IsRegistered(*state, e.id)) {
                (*e.fn)(args...);
            }
        }
    }

private:
    struct Entry {
        int id;
        std::shared_ptr<Listener> fn;
    };
    struct State {
        std::vector<Entry> listeners;
        int nextId = 0;
    };
    static bool IsRegistered(const State& state, int id) {
        for (const Entry& e : state.listeners) {
            if (e.id == id) return true;
        }
        return false;
    }
    std::shared_ptr<State> _state = std::make_shared<State>();
};

} // namespace engine
