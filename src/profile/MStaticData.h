#pragma once
// Downloads the balance rules from the profile server: the body is the AES text of the rules' JSON
// under the static data key, and the reply's "date" header sets the time service's clock.
#include "app/configs/RootConfig.h"
#include "di/DiContainer.h"
#include "foundation/ui/CTime.h"
#include "profile/CStaticData.h"

namespace Quorvane::Talewind::Network {

class MStaticData : public CStaticData, public di::Injectable<MStaticData> {
public:
    MStaticData() = default;
    MStaticData(const MStaticData& other) : CStaticData(other), rootConfig(other.rootConfig), _mtime(other._mtime) {}

    /// Called by the container; both must outlive the component.
    void Inject(RootConfig& config, CTime& time);

    /// NoConnection after a network error or an HTTP error status (nothing changes); CriticalError for a
    /// body that is not the rules (the clock is set all the same); Success with General replaced.
    engine::Task<InitStatus> Init() override;

protected:
    void Awake() override;
    bool receivesUpdates() const override { return false; }

private:
    RootConfig* rootConfig = nullptr;
    CTime* _mtime = nullptr;
};

} // namespace Quorvane::Talewind::Network
