#pragma once
// The network services as the rest of the app sees them: the static data service and the profile store.
#include "foundation/ui/DIContract.h"
#include "profile/CStaticData.h"
#include "profile/MDynamicData.h"
#include "rx/ReactiveProperty.h"

namespace Quorvane::Talewind::Network {

/// Implemented by a component of the project objects (MNetwork).
class CNetwork {
public:
    virtual ~CNetwork() = default;
    /// Valid while the network service lives.
    virtual CStaticData& StaticData() = 0;
    virtual MDynamicData& DynamicData() = 0;

    /// True once the first static data has arrived.
    rx::ReactiveProperty<bool> HasInitialResponse{false};
};

} // namespace Quorvane::Talewind::Network

namespace Quorvane::Talewind {
using Network::CNetwork;
}
