#pragma once
// Copying an object template so the copy can be set up before any of its components wakes, and finding
// components of one scene, inactive ones included.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Scene.h"
#include "engine/Transform.h"

#include <functional>
#include <vector>

namespace Nimbrel::Utilities {

namespace Utils {

namespace detail {
/// Deactivates the template, makes the copy with `copy` (so it is made inactive and nothing of it wakes),
/// calls beforeAwake, then gives copy and template back the template's own active flag. When copy or
/// beforeAwake throws, the template gets its flag back all the same and the unwoken copy is destroyed.
template <class T, class Copy>
T* InstantiateBeforeAwake(const T* original, Copy copy, const std::function<void(T*)>& beforeAwake) {
    engine::GameObject* source = original->gameObject();
    bool wasActive = source->activeSelf();
    struct Restore {
        engine::GameObject* source;
        bool wasActive;
        ~Restore() { source->SetActive(wasActive); }
    } restore{source, wasActive};
    source->SetActive(false);
    T* made = copy();
    if (made) {
        try {
            beforeAwake(made);
        } catch (...) {
            engine::Object::DestroyImmediate(made->gameObject());
            throw;
        }
        made->gameObject()->SetActive(wasActive);
    }
    return made;
}
} // namespace detail

/// A copy of the template's object; beforeAwake (required) runs on the copy's T before it wakes.
template <class T>
T* Instantiate(const T* original, const std::function<void(T*)>& beforeAwake) {
    return detail::InstantiateBeforeAwake(original, [&] { return engine::Instantiate(original); }, beforeAwake);
}

/// The same, placed under `parent`.
template <class T>
T* Instantiate(const T* original, engine::Transform* parent, const std::function<void(T*)>& beforeAwake) {
    return detail::InstantiateBeforeAwake(original, [&] { return engine::Instantiate(original, parent); }, beforeAwake);
}

/// The same, at a world position and a rotation about z in degrees (the stage's only rotation).
template <class T>
T* Instantiate(const T* original, engine::Vector3 position, float rotationZ, const std::function<void(T*)>& beforeAwake) {
    return Instantiate(original, position, rotationZ, nullptr, beforeAwake);
}

/// The same, under `parent`.
template <class T>
T* Instantiate(const T* original, engine::Vector3 position, float rotationZ, engine::Transform* parent,
               const std::function<void(T*)>& beforeAwake) {
    return detail::InstantiateBeforeAwake(
        original,
        [&] {
            T* made = engine::Instantiate(original, parent);
            if (made) {
                made->transform()->SetPosition(position);
                made->transform()->SetEulerZ(rotationZ);
            }
            return made;
        },
        beforeAwake);
}

} // namespace Utils

class SceneExtensions {
public:
    /// Every T in the scene, inactive ones included: root by root in the scene's order, each depth-first.
    template <class T>
    static std::vector<T*> FindObjectsOfTypeIncludeInactive(const engine::Scene& scene) {
        std::vector<T*> out;
        for (engine::GameObject* root : scene.GetRootGameObjects()) {
            for (T* t : root->GetComponentsInChildren<T>(true)) out.push_back(t);
        }
        return out;
    }

    /// The first T of the first root hierarchy that has one, inactive ones included; nullptr when none.
    template <class T>
    static T* FindObjectOfTypeIncludeInactive(const engine::Scene& scene) {
        for (engine::GameObject* root : scene.GetRootGameObjects()) {
            if (T* t = root->GetComponentInChildren<T>(true)) return t;
        }
        return nullptr;
    }
};

} // namespace Nimbrel::Utilities
