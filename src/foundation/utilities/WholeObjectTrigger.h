#pragma once
// Turns the per-collider enter, stay and exit reports of a trigger volume into reports per whole
// object: an object made of several colliders enters once (its first collider) and leaves once (its
// last). T stands for the whole object (as a rule a component of it); GetObject maps a collider to it.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "foundation/utilities/Collider.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Nimbrel::Utilities {

template <class T>
class WholeObjectTrigger : public engine::Component {
public:
    engine::Event<T*> Enter, Stay, Exit;

    /// The whole objects inside now, those destroyed meanwhile left out.
    std::vector<T*> Objects() const {
        std::vector<T*> out;
        for (const auto& entry : _objects) {
            if (T* t = entry.first.Get()) out.push_back(t);
        }
        return out;
    }

    /// This object's own collider (looked up on first use).
    Nimbrel::Utilities::Collider* Collider() {
        if (!_collider) _collider = GetComponent<Nimbrel::Utilities::Collider>();
        return _collider.Get();
    }

    /// A collider entered the volume: Enter for its whole object unless another of its colliders is in.
    void OnTriggerEnter(Nimbrel::Utilities::Collider* other) {
        T* whole = other ? GetObject(other) : nullptr;
        if (!whole) return;
        if (auto* entry = FindObject(whole)) {
            if (!Contains(entry->second, other)) entry->second.emplace_back(other);
            return;
        }
        _objects.push_back({engine::ObjectRef<T>(whole), {engine::ObjectRef<Nimbrel::Utilities::Collider>(other)}});
        Enter.Invoke(whole);
    }

    /// A collider stays: Stay for the whole object of the first entry holding it.
    void OnTriggerStay(Nimbrel::Utilities::Collider* other) {
        if (auto* entry = FindCollider(other)) {
            if (T* whole = entry->first.Get()) Stay.Invoke(whole);
        }
    }

    /// A collider left: Exit once the whole object's last collider is out.
    void OnTriggerExit(Nimbrel::Utilities::Collider* other) {
        auto* entry = FindCollider(other);
        if (!entry) return;
        auto& colliders = entry->second;
        colliders.erase(std::find_if(colliders.begin(), colliders.end(), [other](const auto& c) { return c.Get() == other; }));
        if (colliders.empty()) {
            T* whole = entry->first.Get();
            _objects.erase(_objects.begin() + (entry - _objects.data()));
            if (whole) Exit.Invoke(whole);
        }
    }

protected:
    /// The whole object a collider belongs to, or nullptr for colliders that do not count.
    virtual T* GetObject(Nimbrel::Utilities::Collider* other) = 0;

    void Start() override {
        if (auto* own = Collider()) own->isTrigger = true;
    }

    /// Drops destroyed colliders; entries left empty stay, without Exit.
    void Update() override {
        for (auto& entry : _objects) {
            auto& colliders = entry.second;
            for (size_t i = colliders.size(); i-- > 0;) {
                if (!colliders[i]) colliders.erase(colliders.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
    }

    /// Forgets everything inside, without Exit.
    void OnDisable() override { _objects.clear(); }

private:
    using Entry = std::pair<engine::ObjectRef<T>, std::vector<engine::ObjectRef<Nimbrel::Utilities::Collider>>>;

    static bool Contains(const std::vector<engine::ObjectRef<Nimbrel::Utilities::Collider>>& list,
                         const Nimbrel::Utilities::Collider* c) {
        return std::any_of(list.begin(), list.end(), [c](const auto& r) { return r.Get() == c; });
    }
    Entry* FindObject(const T* whole) {
        for (auto& entry : _objects) {
            if (entry.first.Get() == whole) return &entry;
        }
        return nullptr;
    }
    Entry* FindCollider(const Nimbrel::Utilities::Collider* c) {
        if (!c) return nullptr;
        for (auto& entry : _objects) {
            if (Contains(entry.second, c)) return &entry;
        }
        return nullptr;
    }

    std::vector<Entry> _objects;  // in the order the objects entered
    engine::ObjectRef<Nimbrel::Utilities::Collider> _collider;
};

} // namespace Nimbrel::Utilities
