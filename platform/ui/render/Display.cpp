/*
 * Owns the one open backend, the render device on top of it and a cached copy of the last frame.
 * Open builds the backend before the device, and Close takes them down in reverse. Render draws
 * and presents a frame, while SaveFrame, lastFrame and ReadPixel all read through Capture, which
 * fills the cache on first use.
 */
#include "ui/render/Display.h"

#include "engine/Debug.h"
#include "ui/UISystem.h"
#include "ui/render/Backend.h"
#include "ui/render/DeviceRegistry.h"
#include "ui/render/FrameRenderer.h"
#include "ui/render/RenderDevice.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <cstring>

namespace ui {

namespace {
struct State {
    std::unique_ptr<Backend> backend;
    std::unique_ptr<RenderDevice> device;
    bool closeRequested = false;
    int lastDrawCalls = 0;
    SDL_Surface* capture = nullptr; // the last frame read back, until the next frame
};
// Allocated once and never destroyed, so it can still be used while static objects are torn down
// at exit.
State& S() {
    static auto* s = new State();
    return *s;
}

void DropCapture() {
    if (S().capture) SDL_FreeSurface(S().capture);
    S().capture = nullptr;
}

// A driver variable naming "offscreen" or "dummy" wins even when DISPLAY is set.
bool HasDisplay() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) return false;
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}
} // namespace

bool Display::Open(const DisplayOptions& options) {
    Close();
    // SDL reads this hint when a texture is created, so it is set before any are made; "1" asks
    // for linear filtering.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    std::unique_ptr<Backend> b;
    bool wantWindow = options.mode == DisplayMode::Window || (options.mode == DisplayMode::Auto && HasDisplay());
    if (wantWindow) b = CreateWindowBackend(options.width, options.height, options.title);
    // A window that cannot be created falls back to memory, even in Window mode.
    if (!b) b = CreateOffscreenBackend(options.width, options.height);
    if (!b) return false;
    S().device = std::make_unique<RenderDevice>(b->renderer(), b->width(), b->height(), b->frame());
    S().backend = std::move(b);
    S().closeRequested = false;
    UISystem::EnsureInstalled();
    engine::Debug::Log("[Display] " + S().backend->describe());
    return true;
}

void Display::Close() {
    DropCapture();
    if (!S().backend) return;
    // The order matters: textures drop their device copies while the renderer still exists, then
    // the device goes, then the backend whose renderer it uses.
    DeviceRegistry::ReleaseAll();
    S().device.reset();
    S().backend.reset();
}

bool Display::isOpen() { return S().backend != nullptr; }
bool Display::offscreen() { return S().backend && S().backend->offscreen(); }
int Display::width() { return S().backend ? S().backend->width() : 0; }
int Display::height() { return S().backend ? S().backend->height() : 0; }
std::string Display::describe() { return S().backend ? S().backend->describe() : "closed"; }
bool Display::closeRequested() { return S().closeRequested; }
RenderDevice* Display::device() { return S().device.get(); }
int Display::lastDrawCalls() { return S().lastDrawCalls; }

void Display::PollEvents() {
    // Stays set until the next Open.
    if (S().backend && !S().backend->PollEvents()) S().closeRequested = true;
}

void Display::Render() {
    UISystem::PrepareFrame();
    if (!S().backend) return;
    // The cached copy shows the previous frame, so it goes before the new one is drawn.
    DropCapture();
    FrameRenderer::DrawFrame(*S().device);
    S().device->Flush();
    S().lastDrawCalls = S().device->drawCalls();
    if (!S().backend->offscreen()) {
        // Windows lose the back buffer on present: keep a copy only when someone asks (SaveFrame).
        S().backend->Present();
    }
}

namespace {
// The state owns the returned surface: callers must not free it, and it is valid only until the
// next Render or Close. Repeated reads within a frame reuse it, so reading many pixels costs one
// readback.
SDL_Surface* Capture() {
    if (S().capture) return S().capture;
    if (!S().backend) return nullptr;
    if (!S().backend->offscreen()) {
        // Draw the frame again and read it before presenting.
        UISystem::PrepareFrame();
        FrameRenderer::DrawFrame(*S().device);
        S().device->Flush();
        S().capture = S().backend->ReadFrame();
        S().backend->Present();
    } else {
        S().capture = S().backend->ReadFrame();
    }
    return S().capture;
}
} // namespace

bool Display::SaveFrame(const std::string& path) {
    SDL_Surface* s = Capture();
    if (!s) {
        engine::Debug::LogError("[Display] no frame to save to " + path);
        return false;
    }
    if (IMG_SavePNG(s, path.c_str()) != 0) {
        engine::Debug::LogError("[Display] cannot save " + path + ": " + IMG_GetError());
        return false;
    }
    return true;
}

SDL_Surface* Display::lastFrame() { return Capture(); }

// Takes y upwards from the bottom, as in canvas world space. Without a frame, or outside it, the
// result is transparent black.
engine::Color32 Display::ReadPixel(int x, int y) {
    SDL_Surface* s = Capture();
    if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return {0, 0, 0, 0};
    // Surface rows run from the top: in a frame 960 high, y = 0 reads row 959.
    int row = s->h - 1 - y;
    const uint8_t* p = static_cast<const uint8_t*>(s->pixels) + row * s->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

} // namespace ui
