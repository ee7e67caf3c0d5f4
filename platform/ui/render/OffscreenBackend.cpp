/*
 * Provides a backend that draws into a surface in memory through SDL's software renderer. The
 * factory starts SDL, creates the surface and then a renderer bound to it, and hands both to the
 * backend, which owns them. Since the surface is the frame itself, Present has nothing to do, and
 * reading back needs only a flush and a copy.
 */
#include "engine/Debug.h"
#include "ui/render/Backend.h"
#include "ui/render/SdlEvents.h"

#include <SDL.h>

namespace ui {

namespace {

class OffscreenBackend final : public Backend {
public:
    OffscreenBackend(SDL_Surface* s, SDL_Renderer* r) : _surface(s), _renderer(r) {}
    ~OffscreenBackend() override {
        // The renderer draws into the surface, so it has to go first.
        SDL_DestroyRenderer(_renderer);
        SDL_FreeSurface(_surface);
    }
    SDL_Renderer* renderer() const override { return _renderer; }
    int width() const override { return _surface->w; }
    int height() const override { return _surface->h; }
    bool offscreen() const override { return true; }
    SDL_Surface* frame() const override { return _surface; }
    void Present() override {}
    SDL_Surface* ReadFrame() override {
        // Queued draw commands must reach the surface before it is copied. The result is a new
        // surface that the caller has to free, or null if the conversion fails.
        SDL_RenderFlush(_renderer);
        return SDL_ConvertSurfaceFormat(_surface, SDL_PIXELFORMAT_RGBA32, 0);
    }
    bool PollEvents() override {
        // Without an event queue nobody can ask to close, so the display counts as open.
        if (!SDL_WasInit(SDL_INIT_EVENTS)) return true;
        SDL_Event e;
        bool open = true;
        while (SDL_PollEvent(&e)) {
            // The loop goes on after a close event, so the rest of the queue is still translated.
            if (!TranslateSdlEvent(e, _surface->h)) open = false;
        }
        return open;
    }
    std::string describe() const override {
        return "offscreen software " + std::to_string(_surface->w) + "x" + std::to_string(_surface->h);
    }

private:
    SDL_Surface* _surface;
    SDL_Renderer* _renderer;
};

} // namespace

std::unique_ptr<Backend> CreateOffscreenBackend(int width, int height) {
    // The offscreen video driver gives an event queue without a display; drawing needs no driver.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        // If video cannot start, the event queue alone is tried; a failure there is tolerated, as
        // PollEvents checks for it.
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) SDL_InitSubSystem(SDL_INIT_EVENTS);
    }
    // ARGB8888 is the format the software blitters and fills are fastest on.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) {
        engine::Debug::LogError(std::string("[Display] cannot create the frame surface: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    if (!r) {
        engine::Debug::LogError(std::string("[Display] cannot create the software renderer: ") + SDL_GetError());
        // No backend owns the surface yet, so it is freed here.
        SDL_FreeSurface(s);
        return nullptr;
    }
    return std::make_unique<OffscreenBackend>(s, r);
}

} // namespace ui
