#pragma once
// Fired when the device's back key is pressed; ActiveUI names the window on top of the window stack
// at that moment (nullptr when the stack was empty). Declared here, beside the windows that answer it,
// so the app's signal list and the window base share one type.
namespace Common::UI {
class UIBase;
}

namespace Quorvane::Talewind {

struct BackButtonPressedSignal {
    Common::UI::UIBase* ActiveUI = nullptr;
};

} // namespace Quorvane::Talewind
