#pragma once
// Base of every engine object (game objects and components) and the weak handle to one.
//
// An object is owned by the engine (a scene owns its game objects, a game object its components and
// children). Code that keeps an object across frames keeps an ObjectRef, which reads empty once the
// object is destroyed. Destroy() takes effect at the end of the frame; DestroyImmediate() at once.
#include "engine/Task.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace engine {

class Object;

/// Shared between an object and its handles; `object` turns null when the object is destroyed.
struct ObjectAnchor {
    Object* object = nullptr;
    TaskOwnerState tasks; // the tasks bound to the object, ended when its destruction begins
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object& other);            // a clone: new identity, same name
    Object& operator=(const Object&) = delete;

    std::string name;

    int GetInstanceID() const { return _instanceId; }
    const std::shared_ptr<ObjectAnchor>& anchor() const { return _anchor; }
    /// True once Destroy() was called on it or an ancestor (it still exists until the frame ends).
    bool isPendingDestroy() const { return _pendingDestroy; }

    /// Destroys the object at the end of the frame (after `delaySeconds` of scaled time when given).
    static void Destroy(Object* obj, float delaySeconds = 0.0f);
    static void DestroyImmediate(Object* obj);

protected:
    friend class ObjectSystem;
    friend class GameObject;
    bool _pendingDestroy = false;

private:
    std::shared_ptr<ObjectAnchor> _anchor;
    int _instanceId;
};

/// Remaps handles while a tree of objects is cloned: a handle copied from a template object that is
/// part of the cloned tree points to the copy (see Instantiate).
class CloneScope {
public:
    CloneScope();
    ~CloneScope();
    CloneScope(const CloneScope&) = delete;
    CloneScope& operator=(const CloneScope&) = delete;
    void Map(const std::shared_ptr<ObjectAnchor>& from, std::shared_ptr<ObjectAnchor> to);
    static std::shared_ptr<ObjectAnchor> Remap(const std::shared_ptr<ObjectAnchor>& from);

private:
    std::unordered_map<ObjectAnchor*, std::shared_ptr<ObjectAnchor>> _map;
    CloneScope* _previous;
};

/// Weak handle to an engine object; empty when never set or when the object was destroyed.
/// T may be an object class or an interface that an object class implements.
template <class T>
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(std::nullptr_t) {}
    ObjectRef(T* obj) { Set(obj); }
    ObjectRef(const ObjectRef& other) : _anchor(CloneScope::Remap(other._anchor)) {}
    ObjectRef(ObjectRef&&) noexcept = default;
    template <class U>
        requires std::is_convertible_v<U*, T*>
    ObjectRef(const ObjectRef<U>& other) { Set(other.Get()); }
    ObjectRef& operator=(const ObjectRef& other) {
        _anchor = other._anchor;
        return *this;
    }
    ObjectRef& operator=(ObjectRef&&) noexcept = default;
    ObjectRef& operator=(T* obj) {
        Set(obj);
        return *this;
    }

    /// The object, or nullptr once it was destroyed.
    T* Get() const {
        if (!_anchor || !_anchor->object) {
            return nullptr;
        }
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<T*>(_anchor->object);
        } else {
            return dynamic_cast<T*>(_anchor->object);
        }
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const ObjectRef& o) const { return Get() == o.Get(); }
    bool operator==(const T* o) const { return Get() == o; }
    /// True when the handle was set to an object that is gone now.
    bool IsDestroyed() const { return _anchor && !_anchor->object; }
    void Reset() { _anchor.reset(); }

private:
    void Set(T* obj) {
        if (!obj) {
            _anchor.reset();
            return;
        }
        const Object* o;
        if constexpr (std::is_base_of_v<Object, T>) {
            o = obj;
        } else {
            o = dynamic_cast<const Object*>(obj);
        }
        _anchor = o ? o->anchor() : nullptr;
    }
    std::shared_ptr<ObjectAnchor> _anchor;
};

} // namespace engine
