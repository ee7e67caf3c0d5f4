#pragma once
// Repairs of book profiles saved by older versions of the game.
#include "ink/BookProfileData.h"

namespace Quorvane::Talewind {

class BookProfileHelper {
public:
    /// Repairs an old-format book profile in place (outfit, ink state, chat histories). Defined by
    /// the story engine.
    static void CheckAndFixOldSave(BookProfileData& profile);
};

} // namespace Quorvane::Talewind
