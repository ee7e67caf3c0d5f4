#pragma once
// A short notice with a title and a text that shows itself, stays `displayTime` seconds, plays "Hide"
// and is gone `hideTime` later; no input. Showing it again while it is up restarts the timing.
#include "nodescreens/UIAnimatedWindow.h"
#include "ui/Text.h"

#include <string>

namespace Talewind::Game::UI {

class UIAlertDialog : public UIAnimatedWindow {
public:
    engine::ObjectRef<ui::Text> titleText;
    engine::ObjectRef<ui::Text> text;
    /// Seconds the notice stays before it hides.
    float displayTime = 1;

    void Show(const std::string& titleBlock, const std::string& textBlock);

protected:
    void Awake() override;
    void Update() override;

private:
    std::shared_ptr<Nimbrel::Utilities::DelayedAction> dysplayDelayAction;
};

} // namespace Talewind::Game::UI
