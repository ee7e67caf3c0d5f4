#pragma once
// The main menu's signals.
#include "ink/BookProfileData.h"

namespace Quorvane::Talewind {

class MainMenuController {
public:
    /// A book or chapter is to be started.
    struct GoToGamePressedSignal {
        BookProfileData bookProfile;
    };
};

} // namespace Quorvane::Talewind
