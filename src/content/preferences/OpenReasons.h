#pragma once
// Why the shop or the settings scene was opened; stored as numbers.
#include <cstdint>

namespace Talewind {

enum class ShopOpenReasonType : int32_t {
    BuyItemsFromMainMenu = 0,
    RestoreSuspendedProducts = 1,
    RestoreIosNoncosumedProducts = 2,
    BuyItemsFromInkBook = 3,
};

enum class SettingsOpenReasonType : int32_t { Node = 0, Ink = 1 };

} // namespace Talewind
