#pragma once
// A callback list, as a widget's onClick or the engine's own events: listeners are called in the
// order they were added, over a copy, so a listener may add or remove listeners while it runs.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    /// Adds a listener; the id removes it again.
    int AddListener(Listener listener) {
        int id = ++_nextId;
        _listeners.push_back({id, std::make_shared<Listener>(std::move(listener))});
        return id;
    }
    void RemoveListener(int id) {
        std::erase_if(_listeners, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { _listeners.clear(); }
    size_t listenerCount() const { return _listeners.size(); }

    void Invoke(Args... args) const {
        if (_listeners.empty()) {
            return;
        }
        auto copy = _listeners;
        for (const Entry& e : copy) {
            if (IsRegistered(e.id)) {
                (*e.fn)(args...);
            }
        }
    }

private:
    struct Entry {
        int id;
        std::shared_ptr<Listener> fn;
    };
    bool IsRegistered(int id) const {
        for (const Entry& e : _listeners) {
            if (e.id == id) return true;
        }
        return false;
    }
    std::vector<Entry> _listeners;
    int _nextId = 0;
};

} // namespace engine
