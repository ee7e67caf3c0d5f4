#pragma once
// A scene's player facade as the crystal panel and the shop button see it: the balance, and why the
// shop scene is opened (read back by the shop scene).
#include "content/preferences/OpenReasons.h"

#include <cstdint>

namespace Talewind {

class IShopable {
public:
    virtual ~IShopable() = default;

    virtual int32_t Crystals() const = 0;
    virtual ShopOpenReasonType ShopOpenReason() const = 0;
    virtual void SetShopOpenReason(ShopOpenReasonType value) = 0;
};

} // namespace Talewind
