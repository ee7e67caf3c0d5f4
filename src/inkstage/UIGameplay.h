#pragma once
// The ink book's gameplay window, as the shell sees it.

namespace Quorvane::Talewind {

class UIGameplay {
public:
    /// The player confirmed leaving the book.
    struct ExitButtonPressedSignal {};
};

} // namespace Quorvane::Talewind
