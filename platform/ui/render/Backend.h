#pragma once
// Where frames go: a window on the display, or a surface in memory (offscreen).
#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;

namespace ui {

class Backend {
public:
    virtual ~Backend() = default;
    virtual SDL_Renderer* renderer() const = 0;
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual bool offscreen() const = 0;
    /// The ARGB8888 frame in memory that the renderer draws into, when there is one (offscreen).
    virtual SDL_Surface* frame() const { return nullptr; }
    /// Shows the finished frame (windows only).
    virtual void Present() = 0;
    /// A copy of the current frame as an RGBA32 surface (the caller frees it), or nullptr.
    virtual SDL_Surface* ReadFrame() = 0;
    /// Moves pending window events into ui::Input; false when the window was closed.
    virtual bool PollEvents() = 0;
    /// A description for the log ("offscreen software 540x960").
    virtual std::string describe() const = 0;
};

/// A window, accelerated when the driver allows it, software otherwise; nullptr when no display.
std::unique_ptr<Backend> CreateWindowBackend(int width, int height, const std::string& title);
/// A software renderer drawing into a memory surface.
std::unique_ptr<Backend> CreateOffscreenBackend(int width, int height);

} // namespace ui
