#pragma once
// The display: opens the render backend, draws every frame in the Render phase and saves frames.
//
// Backend choice (DisplayMode::Auto): a window when a display exists (DISPLAY or WAYLAND_DISPLAY set
// and SDL_VIDEODRIVER not "offscreen"/"dummy") and it opens, the offscreen software renderer otherwise.
#include "engine/Math.h"

#include <memory>
#include <string>

struct SDL_Surface;

namespace ui {

class RenderDevice;
class Backend;

enum class DisplayMode : int32_t { Auto = 0, Window = 1, Offscreen = 2 };

struct DisplayOptions {
    int width = 540;
    int height = 960;
    DisplayMode mode = DisplayMode::Auto;
    std::string title = "Game";
};

class Display {
public:
    /// Opens the backend (closing an open one first); false when none could be made.
    static bool Open(const DisplayOptions& options = {});
    static void Close();
    static bool isOpen();
    static bool offscreen();
    static int width();
    static int height();
    /// "offscreen software 540x960" or "window accelerated 540x960".
    static std::string describe();
    /// True once the window was closed by the user.
    static bool closeRequested();

    /// Draws a frame now: layout, stage cameras and canvases (the Render phase calls this).
    static void Render();
    /// Saves the last drawn frame as PNG; false (and an error logged) on failure.
    static bool SaveFrame(const std::string& path);
    /// Pixel of the last drawn frame; y counts from the bottom row like screen points.
    static engine::Color32 ReadPixel(int x, int y);
    /// The last drawn frame as RGBA32 (rows from the top), kept until the next frame; nullptr
    /// when closed.
    static SDL_Surface* lastFrame();
    /// The device of the open display (nullptr when closed).
    static RenderDevice* device();
    /// Moves window events into Input (the Input phase calls this).
    static void PollEvents();
    /// Draw calls of the last frame.
    static int lastDrawCalls();
};

} // namespace ui
