#pragma once
// The top info panel of the shell (currencies, menu, game and phone layouts), as the shell's flow and
// the book scene see it.
#include "engine/Component.h"

namespace Quorvane::Talewind {

class IInfoPanel {
public:
    virtual ~IInfoPanel() = default;
    /// Fades the panel in and activates the current layout.
    virtual void ShowLayout() = 0;
    /// Fades the panel out and hides its layouts.
    virtual void HideLayout() = 0;
    /// Remembers the current layout as the previous one and switches to the game layout.
    virtual void SetGameLayout() = 0;
    /// Remembers the current layout as the previous one and switches to the phone layout.
    virtual void SetPhoneLayout() = 0;
    /// Remembers the current layout as the previous one and switches to the menu layout.
    virtual void SetMenuLayout() = 0;
};

/// A component of the project context's objects.
class UIInfoPanel : public engine::Component, public IInfoPanel {};

} // namespace Quorvane::Talewind
