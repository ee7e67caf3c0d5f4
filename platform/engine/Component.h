#pragma once
// A component: behaviour attached to a game object, with the engine's lifetime callbacks.
//
// Lifecycle (written once in ObjectSystem and tested):
// - Awake once, when the object is first active in the hierarchy (also when the component is disabled);
// - OnEnable each time it becomes active and enabled, OnDisable each time it stops being so;
// - Start once, before its first Update; Update and LateUpdate each frame while active and enabled,
//   FixedUpdate in each fixed-rate physics step of a frame (before its Update);
// - on destruction OnDisable (when it was enabled) then OnDestroy (only when it had woken).
// Activation walks parent-first; deactivation and destruction children-first in reverse sibling order.
#include "engine/Object.h"
#include "engine/Task.h"

#include <vector>

namespace engine {

class GameObject;
class Transform;

/// A started routine, for StopCoroutine.
struct Coroutine {
    std::shared_ptr<TaskCore> core;
    explicit operator bool() const { return core != nullptr; }
};

class Component : public Object {
public:
    Component() = default;
    Component(const Component& other);
    ~Component() override;

    GameObject* gameObject() const { return _gameObject; }
    Transform* transform() const;

    bool enabled() const { return _enabled; }
    void SetEnabled(bool value);
    /// Active in the hierarchy, enabled and woken.
    bool isActiveAndEnabled() const { return _on; }

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    /// Runs a routine owned by this component: it is stopped (its frame destroyed) when the component
    /// is disabled or destroyed. The routine has already run to its first await.
    Coroutine StartCoroutine(Task<void> routine);
    void StopCoroutine(const Coroutine& routine);
    void StopAllCoroutines();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    /// Each fixed-rate physics step (Time::fixedDeltaTime apart in game time).
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnTransformParentChanged() {}
    virtual void OnTransformChildrenChanged() {}
    /// False for components that never need Update/LateUpdate/FixedUpdate (keeps them off the per-frame list).
    virtual bool receivesUpdates() const { return true; }

private:
    friend class GameObject;
    friend class ObjectSystem;
    friend class Transform;
    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _on = false;          // OnEnable called and OnDisable not yet
    int _updateSlot = -1;      // index in the frame's update list
    std::vector<std::shared_ptr<TaskCore>> _routines;
};

} // namespace engine

#include "engine/GameObject.h"

namespace engine {
template <class T> T* Component::GetComponent() const { return _gameObject->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent() const { return _gameObject->GetComponentInParent<T>(); }
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return _gameObject->GetComponentsInChildren<T>(includeInactive);
}
} // namespace engine
