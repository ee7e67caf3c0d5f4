#pragma once
// The ads service, as the shell sees it.
#include "rx/ReactiveCommand.h"
#include "rx/ReactiveProperty.h"

#include <cstdint>

namespace Quorvane::Talewind {

class MAds {
public:
    enum class RewardedVideoPlacements : int32_t { FreeKeys = 0, FreeCrystals = 1 };

    /// The ad-network wrapper.
    class IAdsProvider {
    public:
        virtual ~IAdsProvider() = default;
    };

    class Contract {
    public:
        virtual ~Contract() = default;
        virtual rx::ReadOnlyReactiveProperty<bool> IsInterstitialAvailable() const = 0;
        virtual rx::ReadOnlyReactiveProperty<bool> IsAdUnitShown() const = 0;
        /// Shows an interstitial when the network can; otherwise does nothing.
        rx::ReactiveCommand<> ShowInterstitial;
    };
};

} // namespace Quorvane::Talewind
