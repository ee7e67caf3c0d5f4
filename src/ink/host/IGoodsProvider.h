#pragma once
// The host's wallet, shop and analytics, as the book scene uses them.
#include "ink/host/IGameItem.h"
#include "menus/MAnalytics.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Quorvane::Talewind {

class IGoodsProvider {
public:
    virtual ~IGoodsProvider() = default;
    /// The crystal balance; callers read it before they charge a price.
    virtual int32_t CrystalsCount() const = 0;
    /// Charges the item's price minus `discount`; called only after CrystalsCount was found enough.
    virtual void OnPlayerBoughtItem(const IGameItem& item, int32_t discount) = 0;
    /// The chapter reward, granted when the reader confirms the chapter-end summary.
    virtual void DoRewardOnFinishChapter() = 0;
    virtual void ShowShop() = 0;
    /// Parameters in the order the sender writes them.
    virtual void SendAnalyticsEvent(Analytics::MAnalytics::EventType type,
                                    const std::vector<std::pair<std::string, std::string>>& parameters) = 0;
};

} // namespace Quorvane::Talewind
