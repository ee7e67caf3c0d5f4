#pragma once
// The ink book's gameplay window: frames a running chapter; the chapter runner's routines run on it.
#include "foundation/ui/UIBase.h"

namespace Quorvane::Talewind {

class UIGameplay : public Common::UI::UIBase {
public:
    /// The player confirmed leaving the book.
    struct ExitButtonPressedSignal {};

    /// Deactivates the window's view root.
    void Hide() {
        if (auto* root = ViewRoot()) root->SetActive(false);
    }
};

} // namespace Quorvane::Talewind
