#include "rx/DisposeOnDestroy.h"

#include "engine/GameObject.h"

namespace rx {

DisposeOnDestroy& DisposeOnDestroy::On(engine::GameObject& go) {
    if (auto* existing = go.GetComponent<DisposeOnDestroy>()) return *existing;
    return *go.AddComponent<DisposeOnDestroy>();
}

const Disposable& Disposable::AddTo(engine::GameObject* owner) const {
    // An object already on its way out would never wake its holder again: end the subscription now.
    if (!owner || owner->isPendingDestroy()) {
        Dispose();
        return *this;
    }
    DisposeOnDestroy::On(*owner).Add(*this);
    return *this;
}

const Disposable& Disposable::AddTo(engine::Component* owner) const {
    return AddTo(owner ? owner->gameObject() : nullptr);
}

} // namespace rx
