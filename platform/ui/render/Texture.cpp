/*
 * Keeps one RGBA32 surface as the master picture and builds everything else from it on demand:
 * recoloured variants, surface views over the same pixels, and per-renderer SDL textures, plain or
 * blurred. Each derived object is cached in the texture and owned by it, so callers borrow the
 * pointers and must not free them. Code that edits the master pixels has to call Changed, which
 * drops the derived objects, forgets the opacity answer and takes a new serial.
 */
#include "ui/render/Texture.h"

#include "engine/Debug.h"
#include "ui/render/DeviceRegistry.h"
#include "ui/render/PixelOps.h"

#include <SDL.h>
#include <SDL_image.h>

namespace ui {

namespace {
uint64_t NextSerial() {
    static uint64_t next = 0;
    return ++next;
}
} // namespace

// Takes ownership of the surface: it is either kept or freed once converted, so the caller must
// not use it afterwards. With a null surface the texture stays empty, reports size 0 x 0 and is
// not added to the registry.
Texture::Texture(SDL_Surface* surface, std::string name) : _name(std::move(name)), _serial(NextSerial()) {
    if (!surface) return;
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        _surface = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(surface);
    } else {
        _surface = surface;
    }
    DeviceRegistry::Add(this);
}

Texture::~Texture() {
    DeviceRegistry::Remove(this);
    // Views point into the pixels of _surface, so they have to go before it does.
    DropDerived();
    if (_surface) SDL_FreeSurface(_surface);
}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) {
        engine::Debug::LogError("[Texture] cannot load " + path + ": " + IMG_GetError());
        return nullptr;
    }
    return std::make_shared<Texture>(s, path);
}

std::shared_ptr<Texture> Texture::Solid(int width, int height, engine::Color32 c) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
    return std::make_shared<Texture>(s, "solid");
}

std::shared_ptr<Texture> Texture::White() {
    static std::shared_ptr<Texture> white = Solid(1, 1, {255, 255, 255, 255});
    return white;
}

int Texture::width() const { return _surface ? _surface->w : 0; }
int Texture::height() const { return _surface ? _surface->h : 0; }

engine::Color32 Texture::GetPixel(int x, int y) const {
    if (!_surface || x < 0 || y < 0 || x >= _surface->w || y >= _surface->h) return {0, 0, 0, 0};
    auto* row = static_cast<const uint8_t*>(_surface->pixels) + y * _surface->pitch;
    const uint8_t* p = row + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

namespace {

SDL_Surface* MakeVariant(SDL_Surface* src, TextureVariant variant) {
    SDL_Surface* out = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_RGBA32, 0);
    if (!out) return nullptr;
    for (int y = 0; y < out->h; ++y) {
        auto* p = static_cast<uint8_t*>(out->pixels) + y * out->pitch;
        for (int x = 0; x < out->w; ++x, p += 4) {
            if (variant == TextureVariant::Silhouette) {
                p[0] = p[1] = p[2] = 255;
            } else {
                // The weights add up to 1 and the added 0.5 rounds to nearest: pure red gives
                // 76.245 + 0.5, stored as 76. Alpha stays as it was in both variants.
                auto grey = static_cast<uint8_t>(0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2] + 0.5f);
                p[0] = p[1] = p[2] = grey;
            }
        }
    }
    return out;
}

} // namespace

// _opaque caches the answer: negative means not yet scanned, 1 opaque, 0 not. Each row ANDs its
// alpha bytes together, which leaves 255 only if all of them are 255; the scan stops after the
// first row that fails.
bool Texture::opaque() {
    if (_opaque < 0) {
        _opaque = _surface ? 1 : 0;
        for (int y = 0; _opaque && y < _surface->h; ++y) {
            auto* p = static_cast<const uint8_t*>(_surface->pixels) + size_t(y) * size_t(_surface->pitch);
            uint8_t all = 255;
            for (int x = 0; x < _surface->w; ++x) all &= p[x * 4 + 3];
            if (all != 255) _opaque = 0;
        }
    }
    return _opaque == 1;
}

SDL_Surface* Texture::VariantSurface(TextureVariant variant) {
    if (!_surface || variant == TextureVariant::Normal) return _surface;
    auto& slot = _variants[static_cast<int>(variant)];
    if (!slot) slot = MakeVariant(_surface, variant);
    return slot;
}

// The view has its own SDL surface state, such as blend mode, but borrows the pixels of the master
// or variant, so it must not outlive them.
SDL_Surface* Texture::BlitView(TextureVariant variant) {
    auto& view = _views[static_cast<int>(variant)];
    if (!view) {
        SDL_Surface* pixels = VariantSurface(variant);
        if (!pixels) return nullptr;
        view = SDL_CreateRGBSurfaceWithFormatFrom(pixels->pixels, pixels->w, pixels->h, 32, pixels->pitch,
                                                  SDL_PIXELFORMAT_RGBA32);
    }
    return view;
}

Texture::DeviceCopies* Texture::CopiesFor(SDL_Renderer* renderer) {
    for (DeviceCopies& c : _copies) {
        if (c.renderer == renderer) return &c;
    }
    _copies.push_back(DeviceCopies{renderer, {}, {}});
    return &_copies.back();
}

void Texture::Destroy(DeviceCopies& copies) {
    for (auto& t : copies.device) {
        if (t) SDL_DestroyTexture(t);
        t = nullptr;
    }
    for (auto& [r, t] : copies.blurred) SDL_DestroyTexture(t);
    copies.blurred.clear();
}

SDL_Texture* Texture::DeviceTexture(SDL_Renderer* renderer, TextureVariant variant) {
    if (!_surface || !renderer) return nullptr;
    // A failed creation leaves the slot null, so the next call tries again.
    auto& slot = CopiesFor(renderer)->device[static_cast<int>(variant)];
    if (slot) return slot;
    if (SDL_Surface* pixels = VariantSurface(variant)) slot = SDL_CreateTextureFromSurface(renderer, pixels);
    if (slot) SDL_SetTextureBlendMode(slot, SDL_BLENDMODE_BLEND);
    return slot;
}

SDL_Texture* Texture::BlurredTexture(SDL_Renderer* renderer, int radius) {
    if (radius <= 0) return DeviceTexture(renderer);
    if (!_surface || !renderer) return nullptr;
    auto& blurred = CopiesFor(renderer)->blurred;
    for (auto& [r, t] : blurred) {
        if (r == radius) return t;
    }
    // The blur works in place, so it gets a copy and the master stays sharp.
    SDL_Surface* copy = SDL_ConvertSurfaceFormat(_surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!copy) return nullptr;
    BoxBlur(copy, radius, 4);
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, copy);
    SDL_FreeSurface(copy);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    // At most four radii are kept per renderer. After 2, 4, 6 and 8, asking for 10 destroys the
    // texture for 2, the oldest made, and pointers to it become invalid.
    if (blurred.size() >= 4) {
        SDL_DestroyTexture(blurred.front().second);
        blurred.erase(blurred.begin());
    }
    blurred.push_back({radius, t});
    return t;
}

void Texture::ReleaseDevice() {
    for (DeviceCopies& c : _copies) Destroy(c);
    _copies.clear();
}

void Texture::ReleaseDevice(SDL_Renderer* renderer) {
    for (auto it = _copies.begin(); it != _copies.end(); ++it) {
        if (it->renderer != renderer) continue;
        Destroy(*it);
        _copies.erase(it);
        return;
    }
}

// Views go before variants because a view may point into a variant's pixels.
void Texture::DropDerived() {
    ReleaseDevice();
    for (SDL_Surface*& v : _views) {
        if (v) SDL_FreeSurface(v);
        v = nullptr;
    }
    for (SDL_Surface*& v : _variants) {
        if (v) SDL_FreeSurface(v);
        v = nullptr;
    }
}

void Texture::Changed() {
    DropDerived();
    _opaque = -1;
    _serial = NextSerial();
}

} // namespace ui
