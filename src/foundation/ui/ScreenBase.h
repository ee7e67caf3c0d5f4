#pragma once
// The scene shell's screen base: shown by activating its object, hidden by deactivating it; while
// enabled it receives the back key (when it was enabled last).
#include "engine/Component.h"
#include "foundation/ui/BackButtonListener.h"

namespace Talewind::Common::UI {

class UIBase : public engine::Component, public IBackButtonHandler {
public:
    /// Deactivates the screen's object; screens override it with their own back behaviour.
    void Back() override;

protected:
    /// Registers with the listener; overrides call the base.
    void OnEnable() override;
    /// Unregisters; overrides call the base.
    void OnDisable() override;
    bool receivesUpdates() const override { return false; }
};

} // namespace Talewind::Common::UI
