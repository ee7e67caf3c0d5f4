/*
 * Draws off screen with SDL's software renderer and publishes the result as texture pixels.
 * Drawing goes between BeginDraw and EndDraw: the device paints an ARGB canvas, and EndDraw
 * converts that canvas into the RGBA surface the base Texture holds. Clear and Graphics::Blit wrap
 * that pair themselves. A process-wide pool lends temporaries by exact size and also holds the
 * active texture, which Texture::ReadPixels takes as its source in place of the last screen frame.
 */
#include "ui/RenderTexture.h"

#include "engine/Debug.h"
#include "ui/ImageEffect.h"
#include "ui/Material.h"
#include "ui/render/DeviceRegistry.h"
#include "ui/render/Display.h"
#include "ui/render/RenderDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace ui {

namespace {

// SDL_PIXELFORMAT_RGBA32 names byte order, so the bytes are R, G, B, A on every platform. Sizes
// below 1 are raised to 1.
SDL_Surface* Blank(int width, int height) {
    return SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_RGBA32);
}

struct Pool {
    struct Entry {
        RenderTexturePtr texture;
        bool inUse = false;
    };
    std::vector<Entry> entries;
    // A strong reference: the active texture stays alive until SetActive replaces it, even when
    // its creator has let go.
    RenderTexturePtr active;
};
Pool& P() {
    // Allocated once and not deleted, so the pooled textures are not destroyed during static
    // destruction at exit.
    static auto* pool = new Pool();
    return *pool;
}

} // namespace

RenderTexture::RenderTexture(int width, int height) : Texture(Blank(width, height), "render texture") {
    _canvas = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_ARGB8888);
    if (_canvas) _renderer = SDL_CreateSoftwareRenderer(_canvas);
    if (!_renderer) {
        engine::Debug::LogError(std::string("[RenderTexture] cannot create a renderer: ") + SDL_GetError());
        return;
    }
    // Reached only with a working renderer; after a failure _device stays null, which EndDraw and
    // Clear test for.
    _device = std::make_unique<RenderDevice>(_renderer, _canvas->w, _canvas->h, _canvas, true);
}

RenderTexture::~RenderTexture() {
    // Teardown runs from user to used: the device draws through the renderer, and the renderer
    // writes into the canvas, so the canvas is freed last.
    _device.reset();
    if (_renderer) {
        DeviceRegistry::ReleaseRenderer(_renderer);
        SDL_DestroyRenderer(_renderer);
    }
    if (_canvas) SDL_FreeSurface(_canvas);
}

RenderTexturePtr RenderTexture::Create(int width, int height) { return std::make_shared<RenderTexture>(width, height); }

RenderTexturePtr RenderTexture::GetTemporary(int width, int height) {
    // Clamped before the search because textures are stored with clamped sizes: a 0 x 5 request
    // has to match a 1 x 5 entry.
    width = std::max(1, width), height = std::max(1, height);
    for (Pool::Entry& e : P().entries) {
        if (!e.inUse && e.texture->width() == width && e.texture->height() == height) {
            e.inUse = true;
            return e.texture;
        }
    }
    P().entries.push_back({Create(width, height), true});
    return P().entries.back().texture;
}

void RenderTexture::ReleaseTemporary(const RenderTexturePtr& texture) {
    for (Pool::Entry& e : P().entries) {
        if (e.texture == texture) e.inUse = false;
    }
    // Free ones beyond a few are let go.
    int free = 0;
    // The first four free entries in pool order stay, so the one dropped need not be the one just
    // released. Entries in use neither count nor go. The counter is captured by reference, so it
    // holds even if the algorithm copies the predicate. A dropped texture lives on while someone
    // else still holds it.
    std::erase_if(P().entries, [&](const Pool::Entry& e) { return !e.inUse && ++free > 4; });
}

int RenderTexture::temporaryCount() { return static_cast<int>(P().entries.size()); }

RenderTexturePtr RenderTexture::active() { return P().active; }
void RenderTexture::SetActive(RenderTexturePtr texture) { P().active = std::move(texture); }

RenderDevice& RenderTexture::BeginDraw() {
    _device->NewFrame();
    return *_device;
}

void RenderTexture::EndDraw() {
    if (!_device) return;
    // Clip and scale go back to neutral, and Flush has to come before the conversion so that
    // drawing still queued reaches the canvas first.
    _device->SetClip(std::nullopt);
    _device->SetScale({1, 1});
    _device->Flush();
    SDL_Surface* pixels = surface();
    SDL_ConvertPixels(_canvas->w, _canvas->h, _canvas->format->format, _canvas->pixels, _canvas->pitch,
                      SDL_PIXELFORMAT_RGBA32, pixels->pixels, pixels->pitch);
    Changed();
}

void RenderTexture::Clear(engine::Color color) {
    if (!_device) return;
    BeginDraw().Clear(color);
    EndDraw();
}

bool Texture::ReadPixels(engine::Rect source, int destX, int destY) {
    // Copies without scaling or blending. Parts outside either picture are skipped, so true can
    // also mean that nothing overlapped. Reading a texture into itself is refused.
    RenderTexturePtr from = RenderTexture::active();
    SDL_Surface* picture = from ? from->surface() : Display::lastFrame();
    if (!picture || !_surface || from.get() == this) {
        engine::Debug::LogWarning("[Texture] ReadPixels: nothing to read into " + _name);
        return false;
    }
    // Rows from the bottom in the rectangle, from the top in the surfaces.
    int sx = int(std::floor(source.xMin())), sy = int(std::floor(source.yMin()));
    int w = int(std::lround(source.width)), h = int(std::lround(source.height));
    for (int row = 0; row < h; ++row) {
        // Flips both rows: with a picture 100 high and sy 10, row 0 reads surface row 89 and row 1
        // reads row 88.
        int fromRow = picture->h - 1 - (sy + row), toRow = _surface->h - 1 - (destY + row);
        if (fromRow < 0 || fromRow >= picture->h || toRow < 0 || toRow >= _surface->h) continue;
        // Trims the columns to what both pictures have. With sx -5, destX 0 and w 50, x0 is 5, so
        // the first column read is 0. This also keeps the sums below from going negative before
        // they become size_t.
        int x0 = std::max({0, -sx, -destX}), x1 = std::min({w, picture->w - sx, _surface->w - destX});
        if (x1 <= x0) continue;
        const auto* in = static_cast<const uint8_t*>(picture->pixels) + size_t(fromRow) * size_t(picture->pitch);
        auto* out = static_cast<uint8_t*>(_surface->pixels) + size_t(toRow) * size_t(_surface->pitch);
        std::copy(in + size_t(sx + x0) * 4, in + size_t(sx + x1) * 4, out + size_t(destX + x0) * 4);
    }
    Changed();
    return true;
}

void Graphics::Blit(Texture& source, RenderTexture& dest, const Material* material) {
    SDL_Surface* from = source.surface();
    if (!from || &source == &dest) return;
    RenderDevice& device = dest.BeginDraw();
    ShaderKind kind = material ? material->kind() : ShaderKind::Default;
    // Plain copies and full-picture passes work on pixels already at the size of dest, so the
    // source is brought to that size first.
    if (kind == ShaderKind::Default || ImagePass::IsPassKind(kind)) {
        SDL_Surface* copy = SDL_CreateRGBSurfaceWithFormat(0, dest.width(), dest.height(), 32, SDL_PIXELFORMAT_RGBA32);
        if (copy && from->w == copy->w && from->h == copy->h) {
            SDL_ConvertPixels(from->w, from->h, SDL_PIXELFORMAT_RGBA32, from->pixels, from->pitch,
                              SDL_PIXELFORMAT_RGBA32, copy->pixels, copy->pitch);
        } else if (copy) {
            SDL_SoftStretchLinear(from, nullptr, copy, nullptr);
        }
        device.ReplacePixels(copy);
        if (copy) SDL_FreeSurface(copy);
        if (material && kind != ShaderKind::Default) {
            // The pass works on the pixels just placed in the device, so it has to follow
            // ReplacePixels.
            ImagePass pass(device, nullptr);
            pass.Blit(*material);
        }
    } else {
        // Cleared first, or the old picture would show wherever the quad leaves transparent
        // pixels.
        device.Clear(engine::Color::clear());
        float w = float(dest.width()), h = float(dest.height());
        device.DrawQuad({engine::Vector2{0, 0}, engine::Vector2{0, h}, engine::Vector2{w, h}, engine::Vector2{w, 0}},
                        &source, {0, 0, 1, 1}, engine::Color::white(), material);
    }
    dest.EndDraw();
}

} // namespace ui
