#pragma once
// Objects that exist once: scene components that live for the whole run (ASingletonBehaviour) and plain
// objects (Singleton).
#include "engine/Component.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "foundation/utilities/ExceptionText.h"
#include "foundation/utilities/MemberRegistry.h"

#include <memory>
#include <string>
#include <typeinfo>

namespace Nimbrel::Utilities {

namespace Utils {

namespace detail {
/// Active by its own flag and every parent's, whether or not it has woken yet (scene loads wake their
/// objects one after another).
inline bool IsActiveByFlags(const engine::GameObject* go) {
    for (; go; go = go->parent()) {
        if (!go->activeSelf()) return false;
    }
    return true;
}
} // namespace detail

/// True when `obj` is the one to keep: when another active T exists in the loaded scenes, obj's whole
/// object is destroyed at once and the result is false. Otherwise, with useDontDestroyOnLoad, obj's
/// object is marked to survive scene loads.
template <class T>
bool MakeSinglet(T* obj, bool useDontDestroyOnLoad = true) {
    for (T* other : engine::FindObjectsOfType<T>(true)) {
        if (other != obj && detail::IsActiveByFlags(other->gameObject())) {
            engine::Object::DestroyImmediate(obj->gameObject());
            return false;
        }
    }
    if (useDontDestroyOnLoad) engine::DontDestroyOnLoad(obj->gameObject());
    return true;
}

} // namespace Utils

/// Base of a scene component that exists once for the whole run; T is the derived component itself.
/// A copy that wakes while another exists destroys its own object.
template <class T>
class ASingletonBehaviour : public engine::Component {
public:
    /// The instance: the cached one, else the first active T in the loaded scenes, else a new object
    /// "[<short name of T>]" with a T. Never nullptr.
    static T* Instance() {
        T* current = _instance.Get();
        if (!current) {
            current = engine::FindObjectOfType<T>();
            if (!current) {
                auto* go = engine::GameObject::Create("[" + ShortTypeName(typeid(T)) + "]");
                current = go->template AddComponent<T>();
            }
            _instance = current;
        }
        return current;
    }

protected:
    void Awake() override { WakeSingleton(); }

    /// Makes the object a root, keeps it across scene loads, or destroys it when another copy exists.
    virtual void WakeSingleton() {
        transform()->SetParent(nullptr);
        std::string objectName = gameObject()->name;
        if (!Utils::MakeSinglet<T>(static_cast<T*>(this), true)) {
            // This object is gone now: use nothing of it.
            engine::Debug::LogWarning("Found another Singleton " + TypeName(typeid(T)) + " on the scene! " +
                                      objectName + " was destroyed!");
        }
    }

private:
    static inline engine::ObjectRef<T> _instance;
};

/// A plain object that exists once, made on first use by its public parameterless constructor and
/// never released.
template <class T>
class Singleton {
public:
    Singleton() = default;
    static T& Instance() {
        static std::unique_ptr<T> instance = Utils::CreateInstance<T>();
        return *instance;
    }
};

} // namespace Nimbrel::Utilities
