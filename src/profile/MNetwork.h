#pragma once
// The network component of the project objects: hands out the static data service and the profile
// store, and wakes the profile store (activates its object) once the first static data has arrived.
#include "engine/Component.h"
#include "profile/CNetwork.h"
#include "rx/Disposable.h"

namespace Quorvane::Talewind::Network {

class MNetwork : public engine::Component, public CNetwork {
public:
    MNetwork() = default;
    MNetwork(const MNetwork& other)
        : engine::Component(other), staticDataProvider(other.staticDataProvider), dynamicDataProvider(other.dynamicDataProvider) {}

    CStaticData& StaticData() override { return *_staticData; }
    MDynamicData& DynamicData() override { return *_dynamicData; }

    /// Set by the builder of the project objects; the profile store's object starts inactive.
    engine::ObjectRef<CStaticData> staticDataProvider;
    engine::ObjectRef<MDynamicData> dynamicDataProvider;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { _lifetimeDisposables.Clear(); }
    bool receivesUpdates() const override { return false; }

private:
    CStaticData* _staticData = nullptr;
    MDynamicData* _dynamicData = nullptr;
    rx::CompositeDisposable _lifetimeDisposables;
};

} // namespace Quorvane::Talewind::Network

namespace Quorvane::Talewind::Network {

/// The network objects of the project: "Network" (MNetwork) under `parent` with its two children
/// "StaticData" (MStaticData) and "DynamicData" (MDynamicData, inactive until the first static data).
MNetwork* BuildNetworkObjects(engine::Transform* parent);

} // namespace Quorvane::Talewind::Network
