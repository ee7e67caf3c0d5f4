#pragma once
// The static data service: downloads the profile server's balance rules and holds the last good ones.
#include "engine/Task.h"
#include "foundation/ui/DIContract.h"
#include "profile/InitStatus.h"
#include "profile/ProfileRecords.h"
#include "rx/ReactiveProperty.h"

#include <memory>

namespace Quorvane::Talewind::Network {

class CStaticData : public Common::ComponentDIContract {
public:
    /// Downloads the rules into General; the start-up calls it again after each failure.
    virtual engine::Task<InitStatus> Init() = 0;

    /// Raised by 1 after each successful download.
    rx::ReactiveProperty<int32_t> OnUpdated{0};
    /// The last downloaded rules; null before the first success. Replaced whole by each success.
    std::shared_ptr<StaticData> General;
};

} // namespace Quorvane::Talewind::Network

namespace Quorvane::Talewind {
using Network::CStaticData;
}
