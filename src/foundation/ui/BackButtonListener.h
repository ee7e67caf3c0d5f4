#pragma once
// The scene shell's back key: each press (Escape) goes to the handler registered last.
#include "foundation/utilities/Singleton.h"

#include <vector>

namespace Talewind {

namespace Common::UI {
class IBackButtonHandler {
public:
    virtual ~IBackButtonHandler() = default;
    virtual void Back() = 0;
};
} // namespace Common::UI

class BackButtonListener : public Nimbrel::Utilities::ASingletonBehaviour<BackButtonListener> {
public:
    /// Appends `handler` (no duplicate check); the handler must remove itself before it goes.
    void AddHandler(Common::UI::IBackButtonHandler* handler);
    /// Removes the first occurrence, if any.
    void RemoveHandler(Common::UI::IBackButtonHandler* handler);
    const std::vector<Common::UI::IBackButtonHandler*>& handlers() const { return _handlers; }

protected:
    void Update() override;

private:
    std::vector<Common::UI::IBackButtonHandler*> _handlers;
};

} // namespace Talewind
