/*
 * Opens an SDL window with a renderer, accelerated if possible and software otherwise, and wraps
 * the pair in a Backend that owns both. The factory logs a warning and returns null when video,
 * window or renderer cannot be had. The output size is read once at construction and then serves
 * frame reads, event translation and the description.
 */
#include "engine/Debug.h"
#include "ui/render/Backend.h"
#include "ui/render/SdlEvents.h"

#include <SDL.h>

namespace ui {

namespace {

class WindowBackend final : public Backend {
public:
    WindowBackend(SDL_Window* w, SDL_Renderer* r, bool accelerated) : _window(w), _renderer(r), _accelerated(accelerated) {
        SDL_GetRendererOutputSize(r, &_width, &_height);
        SDL_StartTextInput();
    }
    ~WindowBackend() override {
        SDL_StopTextInput();
        // The renderer goes first because it draws into the window.
        SDL_DestroyRenderer(_renderer);
        SDL_DestroyWindow(_window);
    }
    SDL_Renderer* renderer() const override { return _renderer; }
    int width() const override { return _width; }
    int height() const override { return _height; }
    bool offscreen() const override { return false; }
    void Present() override { SDL_RenderPresent(_renderer); }
    SDL_Surface* ReadFrame() override {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, _width, _height, 32, SDL_PIXELFORMAT_RGBA32);
        // A failed allocation skips the read and comes back as null too. On success the surface is
        // not kept here, so the caller has to free it.
        if (s && SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) != 0) {
            SDL_FreeSurface(s);
            return nullptr;
        }
        return s;
    }
    bool PollEvents() override {
        SDL_Event e;
        bool open = true;
        while (SDL_PollEvent(&e)) {
            // A close request does not stop the loop: events queued behind it are still
            // translated, and the false result is reported once the queue is empty.
            if (!TranslateSdlEvent(e, _height)) open = false;
        }
        return open;
    }
    std::string describe() const override {
        return std::string("window ") + (_accelerated ? "accelerated " : "software ") + std::to_string(_width) + "x" +
               std::to_string(_height);
    }

private:
    SDL_Window* _window;
    SDL_Renderer* _renderer;
    bool _accelerated;
    int _width = 0;
    int _height = 0;
};

} // namespace

std::unique_ptr<Backend> CreateWindowBackend(int width, int height, const std::string& title) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        engine::Debug::LogWarning(std::string("[Display] no video: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Window* w = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                     SDL_WINDOW_SHOWN);
    if (!w) {
        engine::Debug::LogWarning(std::string("[Display] cannot open a window: ") + SDL_GetError());
        return nullptr;
    }
    bool accelerated = true;
    SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED);
    if (!r) {
        accelerated = false;
        r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!r) {
        engine::Debug::LogWarning(std::string("[Display] cannot create a renderer: ") + SDL_GetError());
        // No backend owns the window yet, so it is destroyed by hand.
        SDL_DestroyWindow(w);
        return nullptr;
    }
    return std::make_unique<WindowBackend>(w, r, accelerated);
}

} // namespace ui
