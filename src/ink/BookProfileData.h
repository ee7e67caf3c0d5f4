#pragma once
// The per-book progress record of ink books (the fields the shell reads).
#include <cstdint>

namespace Quorvane::Talewind {

struct BookProfileData {
    int32_t bookID = 0;
    /// Counted from 0.
    int32_t chapter = 0;
};

} // namespace Quorvane::Talewind
