#pragma once
// The memory window's signals.
#include "ink/BookProfileData.h"

namespace Quorvane::Talewind {

class UIMemoryWindow {
public:
    /// Start the book from the memory's chapter.
    struct StartBookButtonPressedSignal {
        BookProfileData bookProfile;
    };
    /// Replay one memory.
    struct StartMemoryButtonPressedSignal {
        BookProfileData bookProfile;
    };
};

} // namespace Quorvane::Talewind
