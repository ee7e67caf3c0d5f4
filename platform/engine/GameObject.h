#pragma once
// A game object: a named node of the scene tree that owns its components and its children.
#include "engine/Object.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Component;
class Transform;
class Scene;

class GameObject final : public Object {
public:
    /// Creates an active object at the root of the active scene, or under `parent`.
    static GameObject* Create(std::string name = "New Game Object", Transform* parent = nullptr);
    /// Creates a template: it belongs to no scene and never wakes; Instantiate makes live copies.
    static GameObject* CreateTemplate(std::string name);
    /// The first active object of that name in the loaded scenes, or nullptr.
    static GameObject* Find(std::string_view name);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    ~GameObject() override;

    std::string tag = "Untagged";
    int layer = 0;

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool value);
    bool isTemplate() const;
    bool CompareTag(std::string_view t) const { return tag == t; }

    Transform* transform() const;
    Scene* scene() const;
    GameObject* parent() const { return _parent; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return _children; }
    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

    /// Adds a component made from `args`. A component derived from Transform replaces the transform
    /// (keeping parent, children and local values), as a RectTransform does.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c), &CloneAs<T>, IsTransform<T>());
        return raw;
    }

    template <class T> T* GetComponent() const {
        for (auto& c : _components) {
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T> bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : _components) {
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        return out;
    }
    /// Depth-first over this object and its descendants; inactive ones only when asked.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        Walk(includeInactive, [&found](const GameObject& go) {
            found = go.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        Walk(includeInactive, [&out](const GameObject& go) {
            for (T* t : go.GetComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    /// This object or the nearest ancestor with a T.
    template <class T> T* GetComponentInParent() const {
        for (const GameObject* go = this; go; go = go->_parent) {
            if (T* t = go->GetComponent<T>()) return t;
        }
        return nullptr;
    }

    using Cloner = std::unique_ptr<Component> (*)(const Component&);
    /// Visits this object and its descendants depth-first until `visit` returns false; inactive ones
    /// (and their subtrees) only when includeInactive. False when stopped early.
    bool Walk(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const;
    /// Copies an object tree without placing it anywhere (Instantiate places and wakes it).
    static std::unique_ptr<GameObject> CloneTree(const GameObject& src);

private:
    friend class ObjectSystem;
    friend class Transform;
    friend class Scene;
    friend GameObject* InstantiateObject(const GameObject&, Transform*, bool);
    friend void DontDestroyOnLoad(Object*);
    explicit GameObject(std::string name);

    template <class T> static std::unique_ptr<Component> CloneAs(const Component& c) {
        if constexpr (std::is_copy_constructible_v<T>) {
            return std::make_unique<T>(static_cast<const T&>(c));
        } else {
            return nullptr;
        }
    }
    template <class T> static constexpr bool IsTransform() {
        return std::is_base_of_v<Transform, T>;
    }
    void Attach(std::unique_ptr<Component> c, Cloner cloner, bool replacesTransform);

    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _template = false;
    GameObject* _parent = nullptr;
    Scene* _scene = nullptr;
    std::vector<std::unique_ptr<GameObject>> _children;
    std::vector<std::unique_ptr<Component>> _components; // [0] is the transform
    std::vector<Cloner> _cloners;                        // parallel to _components
};

/// Copies an object tree (or the tree of a component's object, returning the matching component).
/// Handles inside the tree that point into it are remapped to the copies. The copy goes under
/// `parent` (or to the active scene's root) and wakes when it and its parents are active: a copy of
/// an inactive template stays inactive and wakes nothing.
GameObject* InstantiateObject(const GameObject& original, Transform* parent, bool worldPositionStays);

template <class T>
T* Instantiate(const T* original, Transform* parent = nullptr, bool worldPositionStays = false) {
    if constexpr (std::is_same_v<T, GameObject>) {
        return original ? InstantiateObject(*original, parent, worldPositionStays) : nullptr;
    } else {
        if (!original) return nullptr;
        const GameObject* source = original->gameObject();
        size_t index = 0;
        for (; index < source->components().size(); ++index) {
            if (source->components()[index].get() == original) break;
        }
        GameObject* copy = InstantiateObject(*source, parent, worldPositionStays);
        if (!copy || index >= copy->components().size()) return nullptr;
        return dynamic_cast<T*>(copy->components()[index].get());
    }
}

/// Visits every object of the loaded scenes (and the DontDestroyOnLoad scene) until `visit` returns false.
void VisitLoadedObjects(bool includeInactive, const std::function<bool(GameObject&)>& visit);

/// The first T on an object of the loaded scenes (active ones unless includeInactive).
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    T* found = nullptr;
    VisitLoadedObjects(includeInactive, [&found](GameObject& go) {
        found = go.GetComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    VisitLoadedObjects(includeInactive, [&out](GameObject& go) {
        for (T* t : go.GetComponents<T>()) out.push_back(t);
        return true;
    });
    return out;
}

/// Keeps an object (its root) alive across single scene loads.
void DontDestroyOnLoad(Object* obj);

/// While one exists, objects and components made active are woken only when the outermost scope ends
/// (scene builders and template builders set references before anything wakes).
class DeferActivation {
public:
    DeferActivation();
    ~DeferActivation();
    DeferActivation(const DeferActivation&) = delete;
    DeferActivation& operator=(const DeferActivation&) = delete;
};

} // namespace engine

#include "engine/Transform.h"
