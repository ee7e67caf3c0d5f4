/*
 * Assembles the network objects and holds the profile store back until static data exists. Awake
 * resolves both references, so the builder must set them before the root becomes active. OnEnable
 * then waits for the first positive update count and activates the store's object.
 */
#include "profile/MNetwork.h"

#include "engine/GameObject.h"
#include "profile/MStaticData.h"

#include <stdexcept>

namespace Quorvane::Talewind::Network {

void MNetwork::Awake() {
    if (!staticDataProvider.Get() || !dynamicDataProvider.Get()) {
        throw std::logic_error("MNetwork: staticDataProvider and dynamicDataProvider must be set");
    }
    _staticData = staticDataProvider.Get();
    _dynamicData = dynamicDataProvider.Get();
}

void MNetwork::OnEnable() {
    // Enabling again after the first data leaves nothing to wait for.
    if (HasInitialResponse.Value()) return;
    _staticData->OnUpdated.Where([](int32_t count) { return count > 0; })
        .First()
        .Subscribe([this](int32_t) {
            HasInitialResponse.SetValue(true);
            if (MDynamicData* store = dynamicDataProvider.Get()) store->gameObject()->SetActive(true);
        })
        .AddTo(_lifetimeDisposables);
}

} // namespace Quorvane::Talewind::Network

namespace Quorvane::Talewind::Network {

MNetwork* BuildNetworkObjects(engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::Create("Network", parent);
    const bool wasActive = root->activeSelf();
    // Awake throws on missing references, so the root stays inactive until both are set; its
    // former state comes back at the end.
    root->SetActive(false);
    auto* statics = engine::GameObject::Create("StaticData", root->transform())->AddComponent<MStaticData>();
    engine::GameObject* store = engine::GameObject::Create("DynamicData", root->transform());
    store->SetActive(false);
    auto* dynamics = store->AddComponent<MDynamicData>();
    auto* network = root->AddComponent<MNetwork>();
    network->staticDataProvider = statics;
    network->dynamicDataProvider = dynamics;
    root->SetActive(wasActive);
    return network;
}

} // namespace Quorvane::Talewind::Network
