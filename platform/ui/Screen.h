#pragma once
// The screen in pixels: the open display's frame, or 1080x1920 when no display is open.
#include "engine/Math.h"

namespace ui {

class Screen {
public:
    static int width();
    static int height();
    /// The whole screen (no notches on this platform).
    static engine::Rect safeArea();
    /// Overrides the size used when no display is open (tests of layout); 0 restores 1080x1920.
    static void SetHeadlessSize(int width, int height);
};

} // namespace ui
