/*
 * Applies full-screen passes to the picture the device already holds. Blit chooses the work by the
 * material's shader kind, and other kinds leave the picture alone. Fades and vignettes are drawn
 * over the frame, while grayscale and blurs read the pixels back, change them in memory and
 * replace the frame. IsPassKind repeats the kinds handled by Blit's switch, so the two lists have
 * to change together.
 */
#include "ui/ImageEffect.h"

#include "ui/render/PixelOps.h"
#include "ui/render/RenderDevice.h"

#include <SDL.h>

#include <cmath>

namespace ui {

using engine::Color;

void ImagePass::Blit(const Material& m) {
    switch (m.kind()) {
    case ShaderKind::ScreenFade: {
        Color c = m.GetColor("_Color", Color::clear());
        // A material without a colour falls back to clear and so draws nothing.
        if (c.a > 0.001f) _device.FillRect({0, 0, float(_device.width()), float(_device.height())}, c);
        return;
    }
    case ShaderKind::Vignette:
        Vignette(m);
        return;
    case ShaderKind::Grayscale:
    case ShaderKind::Blur:
    case ShaderKind::SeparableBlur:
        ReadBackPass(m);
        return;
    default:
        return;
    }
}

bool ImagePass::IsPassKind(ShaderKind kind) {
    switch (kind) {
    case ShaderKind::ScreenFade:
    case ShaderKind::Vignette:
    case ShaderKind::Grayscale:
    case ShaderKind::Blur:
    case ShaderKind::SeparableBlur:
        return true;
    default:
        return false;
    }
}

namespace {

float Smooth(float a, float b, float x) {
    // A band with almost no width becomes a hard step, which avoids dividing by nearly zero.
    // Otherwise the curve eases at both ends: a quarter of the way gives about 0.16, halfway gives
    // 0.5.
    if (b - a < 1e-6f) return x >= b ? 1.0f : 0.0f;
    float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

/// The vignette as an RGBA overlay of w x h pixels.
SDL_Surface* VignetteOverlay(const Material& m, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    float radius = m.GetFloat("_VignetteRadius", 1.77f);
    float ox = m.GetFloat("_OffsetHorizontal"), oy = m.GetFloat("_OffsetVertical");
    float vmin = m.GetFloat("_VignetteMin", 0), vmax = m.GetFloat("_VignetteMax", 1);
    Color tl = m.GetColor("_ColorTopLeft", Color::black()), tr = m.GetColor("_ColorTopRight", Color::black());
    Color bl = m.GetColor("_ColorBottomLeft", Color::black()), br = m.GetColor("_ColorBottomRight", Color::black());
    TexturePtr mask = m.GetTexture("_VignetteMask");
    bool invert = m.IsKeywordEnabled("INVERT_MASK");
    for (int y = 0; y < h; ++y) {
        auto* row = static_cast<uint8_t*>(s->pixels) + y * s->pitch;
        // Surface rows run downwards, so v is flipped; half a pixel is added to sample at pixel
        // centres.
        float v = 1 - (y + 0.5f) / float(h); // 0 at the bottom
        for (int x = 0; x < w; ++x) {
            float u = (x + 0.5f) / float(w);
            // 0 at the centre, 1 in the corners.
            float dx = (u - 0.5f - ox * 0.5f) * 2, dy = (v - 0.5f - oy * 0.5f) * 2;
            // Without an offset a corner lies at (1, 1), so dividing by the square root of 2 makes
            // its distance 1. With radius 1.77 and the band 0 to 1, that corner gets Smooth(0, 1,
            // 0.565), about 0.6.
            float d = std::sqrt(dx * dx + dy * dy) / std::sqrt(2.0f);
            float amount = radius <= 1e-4f ? 1.0f : Smooth(vmin, vmax, d / radius);
            if (mask && mask->width() > 0) {
                // 1 - v undoes the flip, so mask rows are counted from the top. As u and v stay
                // strictly between 0 and 1, the indices stay below the mask's size.
                float ma = mask->GetPixel(int(u * mask->width()), int((1 - v) * mask->height())).a / 255.0f;
                amount *= invert ? 1 - ma : ma;
            }
            Color top = Color::Lerp(tl, tr, u), bottom = Color::Lerp(bl, br, u);
            Color c = Color::Lerp(bottom, top, v);
            uint8_t* p = row + x * 4;
            p[0] = uint8_t(std::lround(c.r * 255));
            p[1] = uint8_t(std::lround(c.g * 255));
            p[2] = uint8_t(std::lround(c.b * 255));
            p[3] = uint8_t(std::lround(std::clamp(amount * c.a, 0.0f, 1.0f) * 255));
        }
    }
    return s;
}

} // namespace

void ImagePass::Vignette(const Material& m) {
    // A small overlay stretched over the frame; the device filters it smoothly.
    float aspect = _device.height() > 0 ? float(_device.width()) / float(_device.height()) : 1;
    // The height follows the frame's shape: 1600 x 800 gives 72 x 36. Very wide frames still get 8
    // rows.
    int w = 72, h = std::max(8, int(std::lround(72 / aspect)));
    SDL_Surface* s = VignetteOverlay(m, w, h);
    if (s) {
        Texture overlay(s, "vignette");
        _device.DrawQuad({engine::Vector2{0, 0}, engine::Vector2{0, float(_device.height())},
                          engine::Vector2{float(_device.width()), float(_device.height())},
                          engine::Vector2{float(_device.width()), 0}},
                         &overlay, {0, 0, 1, 1}, Color::white());
    }
    // The overlay colour goes on after the vignette, so it also tints the darkened edges, and it
    // is drawn even when the small surface could not be made.
    Color over = m.GetColor("_ColorOverlay", Color::clear());
    if (over.a > 0.001f) _device.FillRect({0, 0, float(_device.width()), float(_device.height())}, over);
}

void ImagePass::ReadBackPass(const Material& m) {
    SDL_Renderer* r = _device.sdl();
    int w = _device.width(), h = _device.height();
    // The clip is lifted and pending drawing flushed before the read, so that the copy holds the
    // whole finished frame.
    _device.SetClip(std::nullopt);
    _device.Flush();
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!frame) return;
    if (SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, frame->pixels, frame->pitch) != 0) {
        // This function owns the frame, so each return after its creation has to free it.
        SDL_FreeSurface(frame);
        return;
    }
    if (m.kind() == ShaderKind::Grayscale) {
        Desaturate(frame, m.GetFloat("_Amount", 1.0f));
    } else if (m.kind() == ShaderKind::SeparableBlur) {
        // Steps arrive in texture coordinates and the blur takes pixels: 1 / 1920 on a frame 1920
        // wide becomes 1.
        GaussianBlur9(frame, m.GetFloat("_TexelSizeX") * float(w), m.GetFloat("_TexelSizeY") * float(h));
    } else {
        int radius = int(std::lround(m.GetFloat("_Radius", 0)));
        // A radius that rounds to 0 changes nothing, so the frame is not written back.
        if (radius <= 0) {
            SDL_FreeSurface(frame);
            return;
        }
        // Alpha is blurred only when the device keeps it; otherwise three channels are enough,
        // because MakeOpaque runs on the frame next.
        BoxBlur(frame, radius, _device.keepsAlpha() ? 4 : 3);
    }
    if (!_device.keepsAlpha()) MakeOpaque(frame);
    _device.ReplacePixels(frame);
    SDL_FreeSurface(frame);
}

} // namespace ui
