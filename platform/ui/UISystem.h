#pragma once
// Hooks of the UI into the frame loop, installed once on first use:
//   Input phase:  window events -> Input, then the event system handles pointer and key events;
//   Render phase: canvases sized from the screen, dirty layout rebuilt, then the display draws.
namespace ui {

class UISystem {
public:
    static void EnsureInstalled();
    /// Sizes canvases and rebuilds dirty layout (also run by Display::Render).
    static void PrepareFrame();
};

} // namespace ui
