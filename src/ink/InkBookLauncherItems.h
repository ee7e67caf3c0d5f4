#pragma once
// The crystal movements an ink book of the scene shell hands to its next save on the game server. The
// launcher names them `InkBookLauncher::PaidItem` and `InkBookLauncher::AccrualItem`.
#include "base/DateTime.h"

#include <cstdint>
#include <string>

namespace Quorvane::Talewind {

/// A crystal purchase made inside the book.
struct InkBookLauncherPaidItem {
    /// The bought item's id; for an answer, its text.
    std::string id;
    int32_t crystalPrice = 0;
    /// When it was bought (UTC).
    base::DateTime datetime;
    /// The bought item's kind.
    std::string data;
};

/// Crystals granted inside the book.
struct InkBookLauncherAccrualItem {
    int32_t crystal = 0;
    /// UTC.
    base::DateTime datetime;
    std::string data;
};

} // namespace Quorvane::Talewind
