/*
 * Turns quads and triangle lists, given with y counting up, into pixels of a screen or texture.
 * Quads pass from DrawQuad (material) through DrawQuadVariant (wrapping) to DrawQuadPlain
 * (pixels); triangles go through DrawTrianglesVariant to Geometry. When the target's memory is at
 * hand in _frame, much of the work is written straight into it; the rest goes to the SDL renderer.
 * The two ways share one picture, so the pending clear is settled and SDL's queue flushed before
 * direct writes, or the drawing order would break.
 */
#include "ui/render/RenderDevice.h"

#include "ui/render/SoftRaster.h"

#include <SDL.h>

#include <cmath>
#include <unordered_map>

namespace ui {

using engine::Color;
using engine::Rect;
using engine::Vector2;

namespace {

// Rounds to the nearest step after clamping: 0.5 becomes 128, and 1.7 becomes 255.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
SDL_Color ToSdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }
// Tolerance in pixels: corners closer than a hundredth count as level.
bool Near(float a, float b) { return std::fabs(a - b) < 0.01f; }

/// The colour a material lays over the texture, and with which variant.
struct Pass {
    TextureVariant variant;
    Color color;
};

} // namespace

RenderDevice::RenderDevice(SDL_Renderer* renderer, int width, int height, SDL_Surface* frame, bool keepsAlpha)
    : _renderer(renderer), _frame(frame), _width(width), _height(height), _keepsAlpha(keepsAlpha) {
    // Blending is the resting state of the renderer's draw colour; code that switches it off for a
    // fill must switch it back on.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    _clipRect[2] = width;
    _clipRect[3] = height;
}

/// Pictures stretched to the size they were drawn at, by texture, variant, source and size.
struct RenderDevice::Stretched {
    // Everything the stretched pixels depend on here: the texture's serial, the variant, the
    // source rectangle and the final size. The field whole keeps full stretches apart from those
    // cut to the clip first.
    struct Key {
        uint64_t texture;
        int variant, whole, x, y, w, h, dw, dh;
        bool operator==(const Key&) const = default;
    };
    struct Hash {
        size_t operator()(const Key& k) const {
            size_t h = std::hash<uint64_t>()(k.texture);
            for (int v : {k.variant, k.whole, k.x, k.y, k.w, k.h, k.dw, k.dh}) h = h * 1000003u ^ std::hash<int>()(v);
            return h;
        }
    };
    struct Entry {
        SDL_Surface* surface = nullptr;
        uint64_t lastFrame = 0;
    };
    std::unordered_map<Key, Entry, Hash> entries;
    uint64_t frame = 0;

    ~Stretched() {
        for (auto& [key, e] : entries) SDL_FreeSurface(e.surface);
    }
    /// The source rectangle of `view` stretched (bilinear) to dw x dh, made on first use.
    SDL_Surface* Get(const Key& key, SDL_Surface* view, const SDL_Rect& src) {
        // The stretch is done only when the key is new; later calls just renew the frame stamp
        // that NewFrame looks at. The cache keeps ownership, so callers must not free the surface.
        auto it = entries.find(key);
        if (it == entries.end()) {
            SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, key.dw, key.dh, 32, view->format->format);
            if (!s) return nullptr;
            SDL_SoftStretchLinear(view, &src, s, nullptr);
            it = entries.emplace(key, Entry{s, 0}).first;
        }
        it->second.lastFrame = frame;
        return it->second.surface;
    }
    void NewFrame() {
        ++frame;
        for (auto it = entries.begin(); it != entries.end();) {
            // A picture survives two frames without use. One last used in frame 5 is still there
            // in frames 6 and 7 and is freed when the counter reaches 8.
            if (it->second.lastFrame + 2 < frame) {
                SDL_FreeSurface(it->second.surface);
                it = entries.erase(it);
            } else {
                ++it;
            }
        }
    }
};

// Defined here, after Stretched, because destroying the owned cache needs the complete type.
RenderDevice::~RenderDevice() = default;

void RenderDevice::NewFrame() {
    // The cache is created by the first stretched copy, so there may be nothing to age yet.
    if (_stretched) _stretched->NewFrame();
}

// Starts a picture: drops the clip, restarts the draw call count and fills the target. The
// requested clip is forgotten together with the real one; otherwise SetClip would take the next
// equal request for one already in force.
void RenderDevice::Clear(Color color) {
    SDL_RenderSetClipRect(_renderer, nullptr);
    _clip.reset();
    _requestedClip.reset();
    _clipRect[0] = _clipRect[1] = 0, _clipRect[2] = _width, _clipRect[3] = _height;
    SDL_Color c = ToSdl(color);
    if (!_keepsAlpha) c.a = 255;
    _drawCalls = 0;
    if (_frame) {
        // Only noted here and carried out by Settle before the first drawing, so a second Clear or
        // a ReplacePixels replaces it at no cost. The value is packed as alpha, red, green, blue
        // from the top byte down: opaque black is 0xFF000000.
        _pendingClear = (uint32_t(c.a) << 24) | (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b;
        return;
    }
    SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
    SDL_RenderClear(_renderer);
}

void RenderDevice::SetScale(Vector2 scale) {
    if (scale.x == _scale.x && scale.y == _scale.y) return;
    _scale = scale;
    // The clip asked for is set again at the new scale.
    std::optional<Rect> clip = _requestedClip;
    // Without this reset SetClip would see the same request and return early, leaving the clip at
    // the old scale.
    _requestedClip.reset();
    SetClip(clip);
}

// Overwrites the whole target with a picture of exactly its size; a null picture or one of another
// size is ignored.
void RenderDevice::ReplacePixels(SDL_Surface* rgba) {
    if (!rgba || rgba->w != _width || rgba->h != _height) return;
    SetClip(std::nullopt);
    if (_frame) {
        // Every pixel is about to be replaced, so a waiting clear would be wasted, and run later
        // it would wipe out the new picture.
        _pendingClear.reset();
        // Drawing still queued in SDL belongs under the new pixels, so it has to land before them.
        SDL_RenderFlush(_renderer);
        SDL_ConvertPixels(_width, _height, SDL_PIXELFORMAT_RGBA32, rgba->pixels, rgba->pitch,
                          _frame->format->format, _frame->pixels, _frame->pitch);
        return;
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(_renderer, rgba);
    if (!t) return;
    // Copies alpha as it is instead of blending the picture over the old contents.
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(_renderer, t, nullptr, nullptr);
    SDL_DestroyTexture(t);
}

// Carries out a clear that Clear only noted. The pending value is set only when _frame exists, so
// the frame can be used here without a test.
void RenderDevice::Settle() {
    if (!_pendingClear) return;
    // What is still queued was drawn before the clear; flushed afterwards, it would reappear on
    // top of the fresh background.
    SDL_RenderFlush(_renderer);
    const uint32_t value = *_pendingClear;
    _pendingClear.reset();
    auto* px = static_cast<uint32_t*>(_frame->pixels);
    for (int y = 0; y < _frame->h; ++y) raster::Fill32(px + size_t(y) * size_t(_frame->pitch / 4), _frame->w, value);
}

// Brings the frame's memory up to date: first the waiting clear, then the commands SDL still
// holds.
void RenderDevice::Flush() {
    Settle();
    SDL_RenderFlush(_renderer);
}

// Keeps the clip in three forms: the request as given, for comparing and rescaling; _clip in whole
// pixels with y up, for cutting quads; and _clipRect with y down and limited to the target, for
// direct writes. The renderer gets its own copy. All of them must change together.
void RenderDevice::SetClip(const std::optional<Rect>& asked) {
    if (asked == _requestedClip) return;
    _requestedClip = asked;
    std::optional<Rect> screenRect = asked;
    if (screenRect && scaled()) {
        screenRect = Rect::MinMax(screenRect->xMin() * _scale.x, screenRect->yMin() * _scale.y,
                                  screenRect->xMax() * _scale.x, screenRect->yMax() * _scale.y);
    }
    if (!screenRect) {
        _clip.reset();
        SDL_RenderSetClipRect(_renderer, nullptr);
        _clipRect[0] = _clipRect[1] = 0, _clipRect[2] = _width, _clipRect[3] = _height;
        return;
    }
    // Whole pixels, rounded as quad edges are.
    float rx0 = std::round(screenRect->xMin()), rx1 = std::round(screenRect->xMax());
    float ry0 = std::round(screenRect->yMin()), ry1 = std::round(screenRect->yMax());
    _clip = Rect::MinMax(rx0, ry0, std::max(rx0, rx1), std::max(ry0, ry1));
    int x0 = int(rx0), x1 = int(rx1);
    // Flips the axis: on a target 960 high, a clip from y 100 to 300 becomes rows 660 to 860.
    int y0 = _height - int(ry1), y1 = _height - int(ry0);
    SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    if (r.w == 0 || r.h == 0) r = {-10, -10, 1, 1}; // empty clip: nothing visible
    SDL_RenderSetClipRect(_renderer, &r);
    int cx0 = std::max(0, r.x), cy0 = std::max(0, r.y);
    int cx1 = std::min(_width, r.x + r.w), cy1 = std::min(_height, r.y + r.h);
    _clipRect[0] = cx0, _clipRect[1] = cy0, _clipRect[2] = cx1 - cx0, _clipRect[3] = cy1 - cy0;
}

// Corners run bottom left, top left, top right, bottom right, the order the quad functions rely
// on. The null texture stands for the plain white one.
void RenderDevice::FillRect(Rect screen, Color color) {
    DrawQuad({Vector2{screen.xMin(), screen.yMin()}, Vector2{screen.xMin(), screen.yMax()},
              Vector2{screen.xMax(), screen.yMax()}, Vector2{screen.xMax(), screen.yMin()}},
             nullptr, Rect{0, 0, 1, 1}, color);
}

// Chooses how a material is drawn and breaks it down into one or two plain passes. Only the local
// copy of the corners is scaled, so the lower steps must not scale again.
void RenderDevice::DrawQuad(const std::array<Vector2, 4>& given, Texture* texture, Rect uv, Color color,
                            const Material* material) {
    if (color.a <= 0.001f) return;
    std::array<Vector2, 4> corners = given;
    if (scaled()) {
        for (Vector2& p : corners) p = {p.x * _scale.x, p.y * _scale.y};
    }
    ShaderKind kind = material ? material->kind() : ShaderKind::Default;
    // Puts alpha blending back on every way out of the function, since the lower steps read the
    // mode from the shared _blend field.
    struct Scope {
        BlendMode& b;
        ~Scope() { b = BlendMode::Alpha; }
    } scope{_blend};
    _blend = material ? material->blendMode : BlendMode::Alpha;
    if (material && (material->mainTextureOffset.x != 0 || material->mainTextureOffset.y != 0)) {
        uv.x += material->mainTextureOffset.x;
        uv.y += material->mainTextureOffset.y;
    }
    switch (kind) {
    case ShaderKind::Silhouette: {
        // The texture gives only the shape: the colour comes from the material, while the quad's
        // own alpha still fades it.
        Color fill = material->GetColor("_FillColor", Color::white());
        DrawQuadVariant(corners, texture, uv, Color{fill.r, fill.g, fill.b, fill.a * color.a},
                        TextureVariant::Silhouette);
        return;
    }
    case ShaderKind::Grayscale: {
        float amount = std::clamp(material->GetFloat("_Amount", 1.0f), 0.0f, 1.0f);
        // The grey picture is laid over the normal one with the amount as its alpha. On an opaque
        // quad an amount of 0.25 shows a quarter grey and three quarters colour; at 1 the normal
        // pass would be hidden and is skipped.
        if (amount < 1) DrawQuadVariant(corners, texture, uv, color, TextureVariant::Normal);
        DrawQuadVariant(corners, texture, uv, Color{color.r, color.g, color.b, color.a * amount},
                        TextureVariant::Grayscale);
        return;
    }
    case ShaderKind::Fader: {
        // The picture first, then its silhouette in the fader colour on top, with the amount as
        // opacity: 0 leaves the picture alone, and an opaque fader at 1 covers an opaque picture.
        DrawQuadVariant(corners, texture, uv, color, TextureVariant::Normal);
        Color fader = material->GetColor("_FaderColor", Color::clear());
        float amount = std::clamp(material->GetFloat("_Amount", 1.0f), 0.0f, 1.0f);
        DrawQuadVariant(corners, texture, uv, Color{fader.r, fader.g, fader.b, fader.a * amount * color.a},
                        TextureVariant::Silhouette);
        return;
    }
    case ShaderKind::Blur:
        DrawQuadVariant(corners, texture, uv, color, TextureVariant::Normal,
                        int(std::lround(std::max(0.0f, material->GetFloat("_Radius", 0)))));
        return;
    default:
        DrawQuadVariant(corners, texture, uv, color, TextureVariant::Normal);
    }
}

// Repeats a texture by cutting the quad into pieces that each stay within one copy of it. Each
// piece reaches DrawQuadPlain separately and can count as a draw call of its own.
void RenderDevice::DrawQuadVariant(const std::array<Vector2, 4>& corners, Texture* texture, Rect uv, Color color,
                                   TextureVariant variant, int blurRadius) {
    if (color.a <= 0.001f) return;
    // Texture coordinates beyond [0,1] wrap: split the quad where they cross a whole number.
    float u0 = uv.xMin(), u1 = uv.xMax(), v0 = uv.yMin(), v1 = uv.yMax();
    // The small subtraction keeps an edge at exactly 1 from counting as a crossing, so the full
    // range 0..1 stays in one piece.
    bool wraps = texture && (std::floor(u0) != std::floor(u1 - 1e-6f) || std::floor(v0) != std::floor(v1 - 1e-6f) ||
                             u0 < 0 || v0 < 0 || u1 > 1.0001f || v1 > 1.0001f);
    // A mirrored or empty range goes on whole, as the loops below only step upwards.
    if (!wraps || uv.width <= 0 || uv.height <= 0) {
        DrawQuadPlain(corners, texture, uv, color, variant, blurRadius);
        return;
    }
    // Maps a position inside the quad, 0..1 along each side, to a point on the target, so pieces
    // of a rotated quad still fit together.
    auto lerp = [&](float s, float t) {
        Vector2 bottom = Vector2::Lerp(corners[0], corners[3], s);
        Vector2 top = Vector2::Lerp(corners[1], corners[2], s);
        return Vector2::Lerp(bottom, top, t);
    };
    for (float ua = u0; ua < u1 - 1e-6f;) {
        float ub = std::min(u1, std::floor(ua) + 1);
        for (float va = v0; va < v1 - 1e-6f;) {
            float vb = std::min(v1, std::floor(va) + 1);
            // For u from 0.5 to 1.5 the first piece covers the left half of the quad with u
            // 0.5..1, and the second covers the right half with u 1..1.5, moved down to 0..0.5.
            float s0 = (ua - u0) / uv.width, s1 = (ub - u0) / uv.width;
            float t0 = (va - v0) / uv.height, t1 = (vb - v0) / uv.height;
            float fu = std::floor(ua), fv = std::floor(va);
            DrawQuadPlain({lerp(s0, t0), lerp(s0, t1), lerp(s1, t1), lerp(s1, t0)}, texture,
                          Rect::MinMax(ua - fu, va - fv, ub - fu, vb - fv), color, variant, blurRadius);
            va = vb;
        }
        ua = ub;
    }
}

// Draws one quad whose coordinates lie within the texture. Upright quads are snapped to whole
// pixels, cut to the clip and sent to the cheapest path that fits: a fill, a direct copy or an SDL
// copy. Other quads go to Geometry as two triangles.
void RenderDevice::DrawQuadPlain(const std::array<Vector2, 4>& c, Texture* texture, Rect uv, Color color,
                                 TextureVariant variant, int blurRadius) {
    // Without a texture the white one is used, so the colour alone decides the result.
    if (!texture) texture = Texture::White().get();
    if (_frame) Settle();
    SDL_Texture* tex = blurRadius > 0 ? texture->BlurredTexture(_renderer, blurRadius) : texture->DeviceTexture(_renderer, variant);
    if (!tex) return;
    ++_drawCalls;
    // Compares both pairs of sides, so a quarter turn does not count as upright although its edges
    // are level.
    bool axisAligned = Near(c[0].x, c[1].x) && Near(c[2].x, c[3].x) && Near(c[0].y, c[3].y) && Near(c[1].y, c[2].y);
    SDL_Color sc = ToSdl(color);
    if (axisAligned) {
        float tw = float(texture->width()), th = float(texture->height());
        // Texture rows count from the top and v from the bottom. In a texture 64 high, v from 0.75
        // to 1 selects rows 0 to 16.
        SDL_Rect src{static_cast<int>(std::lround(uv.xMin() * tw)), static_cast<int>(std::lround((1 - uv.yMax()) * th)), 0, 0};
        src.w = static_cast<int>(std::lround(uv.xMax() * tw)) - src.x;
        src.h = static_cast<int>(std::lround((1 - uv.yMin()) * th)) - src.y;
        // Thin slices still sample one texel (a 1x1 texture has nothing finer).
        src.w = std::max(1, std::min(src.w, texture->width() - std::min(src.x, texture->width() - 1)));
        src.h = std::max(1, std::min(src.h, texture->height() - std::min(src.y, texture->height() - 1)));
        src.x = std::min(src.x, texture->width() - 1);
        src.y = std::min(src.y, texture->height() - 1);
        // Edges snap to the nearest pixel boundary (the renderer would truncate them).
        float x0 = std::round(std::min(c[0].x, c[3].x)), x1 = std::round(std::max(c[0].x, c[3].x));
        float y0 = std::round(std::min(c[0].y, c[1].y)), y1 = std::round(std::max(c[0].y, c[1].y));
        // A quad that rounds to no width or height draws nothing, which also keeps the divisions
        // below away from zero.
        if (x1 <= x0 || y1 <= y0) return;
        int flip = SDL_FLIP_NONE;
        // The edges were sorted above, so mirroring is read from the original corners and passed
        // on as a flip.
        if (c[3].x < c[0].x) flip |= SDL_FLIP_HORIZONTAL;
        if (c[1].y < c[0].y) flip |= SDL_FLIP_VERTICAL;
        // Clip here: the software renderer drops scaled copies that its clip rectangle cuts.
        if (_clip) {
            // The part cut from the target must also be cut from the source, or the picture would
            // be squeezed into what is left.
            float cx0 = std::max(x0, _clip->xMin()), cx1 = std::min(x1, _clip->xMax());
            float cy0 = std::max(y0, _clip->yMin()), cy1 = std::min(y1, _clip->yMax());
            if (cx1 <= cx0 || cy1 <= cy0) return;
            if (texture->width() > 1 || texture->height() > 1) {
                // Source texels per screen pixel; a flipped copy maps the other way round.
                float sx = src.w / (x1 - x0), sy = src.h / (y1 - y0);
                // For a quad 100 wide showing 50 texels with its first 20 pixels clipped, 10
                // texels go from the left of the source; if it is mirrored, the same 10 go from
                // the right.
                float left = (flip & SDL_FLIP_HORIZONTAL) ? x1 - cx1 : cx0 - x0;
                float right = (flip & SDL_FLIP_HORIZONTAL) ? cx0 - x0 : x1 - cx1;
                float top = (flip & SDL_FLIP_VERTICAL) ? cy0 - y0 : y1 - cy1;
                float bottom = (flip & SDL_FLIP_VERTICAL) ? y1 - cy1 : cy0 - y0;
                int l = int(std::lround(left * sx)), r = int(std::lround(right * sx));
                int t = int(std::lround(top * sy)), b = int(std::lround(bottom * sy));
                src = {src.x + l, src.y + t, std::max(1, src.w - l - r), std::max(1, src.h - t - b)};
            }
            x0 = cx0, x1 = cx1, y0 = cy0, y1 = cy1;
        }
        // SDL counts rows from the top, so the upper edge y1 becomes the start of the rectangle.
        SDL_FRect dst{x0, _height - y1, x1 - x0, y1 - y0};
        if (texture == Texture::White().get() && _frame && _blend == BlendMode::Alpha) {
            // A plain rectangle, filled as the renderer fills (it keeps whole pixels).
            Settle();
            // The fill writes memory directly, so earlier SDL commands must land first.
            SDL_RenderFlush(_renderer);
            int fx0 = std::max(int(dst.x), _clipRect[0]), fy0 = std::max(int(dst.y), _clipRect[1]);
            int fx1 = std::min(int(dst.x) + std::max(int(dst.w), 1), _clipRect[0] + _clipRect[2]);
            int fy1 = std::min(int(dst.y) + std::max(int(dst.h), 1), _clipRect[1] + _clipRect[3]);
            fx0 = std::max(fx0, 0), fy0 = std::max(fy0, 0), fx1 = std::min(fx1, _width), fy1 = std::min(fy1, _height);
            raster::Target target{static_cast<uint32_t*>(_frame->pixels), _frame->pitch / 4, _frame->w, _frame->h,
                                  0, 0, _frame->w, _frame->h};
            raster::FillRect(target, fx0, fy0, fx1 - fx0, fy1 - fy0, {sc.r, sc.g, sc.b, sc.a}, sc.a != 255);
            return;
        }
        if (texture == Texture::White().get() && _blend == BlendMode::Alpha) {
            // A plain rectangle: a blended fill is far cheaper than stretching a texel.
            SDL_SetRenderDrawColor(_renderer, sc.r, sc.g, sc.b, sc.a);
            // An opaque fill needs no blending. The mode is restored right after, as other fills
            // count on it.
            if (sc.a == 255) SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
            SDL_RenderFillRectF(_renderer, &dst);
            if (sc.a == 255) SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
            return;
        }
        SDL_SetTextureColorMod(tex, sc.r, sc.g, sc.b);
        SDL_SetTextureAlphaMod(tex, sc.a);
        // Blending an opaque picture gives the picture: copy it without (variants keep the alpha).
        bool plain = sc.a == 255 && blurRadius == 0 && variant != TextureVariant::Silhouette && texture->opaque() &&
                     _blend == BlendMode::Alpha;
        // The direct copy has no way to express a flip or a blur, so those stay with SDL.
        if (flip == SDL_FLIP_NONE && blurRadius == 0) {
            // The renderer keeps whole pixels of the destination.
            SDL_Rect whole{int(dst.x), int(dst.y), int(dst.w), int(dst.h)};
            // False means the texture offers no pixels to copy from, and the SDL copy below takes
            // over.
            if (CopyToFrame(*texture, variant, src, whole, sc, plain ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND)) return;
        }
        if (plain) {
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
        } else {
            UseBlend(tex);
        }
        if (flip == SDL_FLIP_NONE) {
            SDL_RenderCopyF(_renderer, tex, &src, &dst);
        } else {
            SDL_RenderCopyExF(_renderer, tex, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
        }
        // The texture is shared by later draws, so it goes back to ordinary blending.
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        return;
    }
    SDL_Vertex v[4];
    Vector2 uvs[4] = {{uv.xMin(), uv.yMin()}, {uv.xMin(), uv.yMax()}, {uv.xMax(), uv.yMax()}, {uv.xMax(), uv.yMin()}};
    for (int i = 0; i < 4; ++i) {
        v[i].position = {c[i].x, _height - c[i].y};
        v[i].color = sc;
        // Turns v around, as SDL places 0 at the top of a texture.
        v[i].tex_coord = {uvs[i].x, 1 - uvs[i].y};
    }
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    // With a null texture Geometry must use the blurred SDL texture; given the real one, it would
    // sample the unblurred pixels.
    Geometry(blurRadius > 0 ? nullptr : texture, variant, tex, v, 4, indices, 6);
}

void RenderDevice::UseBlend(SDL_Texture* texture) const {
    if (_blend == BlendMode::Additive) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_ADD);
    } else if (_blend == BlendMode::Premultiplied) {
        // The source colour is added at full strength over what its alpha leaves of the target: a
        // source of 100 with alpha 0.5 over 80 gives 140.
        SDL_SetTextureBlendMode(texture, SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                                                    SDL_BLENDOPERATION_ADD));
    } else {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
}

void RenderDevice::DrawTriangles(Texture* texture, const std::vector<Vertex>& given, const std::vector<int>& indices,
                                 const Material* material, BlendMode blend) {
    std::vector<Vertex> scaledCopy;
    // The caller's vertices are const, so they are copied only when the scale is not 1.
    if (scaled()) {
        scaledCopy = given;
        for (Vertex& v : scaledCopy) v.position = {v.position.x * _scale.x, v.position.y * _scale.y};
    }
    const std::vector<Vertex>& vertices = scaled() ? scaledCopy : given;
    ShaderKind kind = material ? material->kind() : ShaderKind::Default;
    struct Scope {
        BlendMode& b;
        ~Scope() { b = BlendMode::Alpha; }
    } scope{_blend};
    // The material's blending wins unless it is plain alpha, in which case the caller's argument
    // decides.
    _blend = material && material->blendMode != BlendMode::Alpha ? material->blendMode : blend;
    switch (kind) {
    case ShaderKind::Silhouette:
        DrawTrianglesVariant(texture, vertices, indices, material->GetColor("_FillColor"), TextureVariant::Silhouette);
        return;
    case ShaderKind::Grayscale:
        DrawTrianglesVariant(texture, vertices, indices, Color::white(), TextureVariant::Grayscale);
        return;
    case ShaderKind::Fader: {
        DrawTrianglesVariant(texture, vertices, indices, Color::white(), TextureVariant::Normal);
        Color fader = material->GetColor("_FaderColor", Color::clear());
        fader.a *= std::clamp(material->GetFloat("_Amount", 1.0f), 0.0f, 1.0f);
        DrawTrianglesVariant(texture, vertices, indices, fader, TextureVariant::Silhouette);
        return;
    }
    default:
        DrawTrianglesVariant(texture, vertices, indices, Color::white(), TextureVariant::Normal);
    }
}

// Converts vertices to SDL's layout with y down. Vertex colours are used as they are except in a
// silhouette, where the tint replaces the colour and only the vertex alpha is kept.
void RenderDevice::DrawTrianglesVariant(Texture* texture, const std::vector<Vertex>& vertices,
                                        const std::vector<int>& indices, Color tint, TextureVariant variant) {
    // For the other variants the tint has no effect beyond this test.
    if (vertices.empty() || indices.empty() || tint.a <= 0.001f) return;
    if (!texture) texture = Texture::White().get();
    SDL_Texture* tex = texture->DeviceTexture(_renderer, variant);
    if (!tex) return;
    ++_drawCalls;
    std::vector<SDL_Vertex> sv(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& v = vertices[i];
        Color c = v.color;
        if (variant == TextureVariant::Silhouette) c = Color{tint.r, tint.g, tint.b, tint.a * c.a};
        sv[i].position = {v.position.x, _height - v.position.y};
        sv[i].color = ToSdl(c);
        sv[i].tex_coord = {v.uv.x, 1 - v.uv.y};
    }
    // A quad drawn earlier may have left its colour on this shared texture, which must not mix
    // with the vertex colours.
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    Geometry(texture, variant, tex, sv.data(), static_cast<int>(sv.size()), indices.data(),
             static_cast<int>(indices.size()));
}

namespace {

bool SameColor(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

/// Whether triangle k and the one before it (which share two corners) form an axis-aligned
/// rectangle of one colour: the renderer draws those as a rectangle copy.
bool IsAlignedQuad(const SDL_Vertex* v, const int prev[3], const int k[3], int& topLeft, int& bottomRight) {
    int shared = 0;
    // Counts corners by index, so triangles that merely have equal positions under different
    // indices do not pair up.
    for (int j = 0; j < 3; ++j) shared += prev[j] == k[0] || prev[j] == k[1] || prev[j] == k[2];
    if (shared != 2) return false;
    auto at = [&](int i) { return v[i].position; };
    SDL_FPoint p0 = at(k[0]), p1 = at(k[1]), p2 = at(k[2]);
    // Picks from triangle k the corner with the smallest x and y, and below the one with the
    // largest. The match needs the shared edge to run between those two. Corners (0,0), (20,0),
    // (20,10), (0,10) with triangles 0,1,2 and 0,2,3 give 0 as top left and 2 as bottom right.
    int a = (p0.x <= p1.x && p0.y <= p1.y) ? (p0.x <= p2.x && p0.y <= p2.y ? k[0] : k[2])
                                          : (p1.x <= p2.x && p1.y <= p2.y ? k[1] : k[2]);
    int b = (p0.x >= p1.x && p0.y >= p1.y) ? (p0.x >= p2.x && p0.y >= p2.y ? k[0] : k[2])
                                          : (p1.x >= p2.x && p1.y >= p2.y ? k[1] : k[2]);
    int c = (k[0] != a && k[0] != b) ? k[0] : (k[1] != a && k[1] != b) ? k[1] : k[2];
    int c2 = (prev[0] != a && prev[0] != b) ? prev[0] : (prev[1] != a && prev[1] != b) ? prev[1] : prev[2];
    SDL_FPoint pa = at(a), pb = at(b);
    auto corner = [&](SDL_FPoint pc) { return (pa.x == pc.x && pb.y == pc.y) || (pa.y == pc.y && pb.x == pc.x); };
    // The remaining corner of each triangle must sit exactly on a free corner of the rectangle;
    // there is no tolerance here.
    if (!corner(at(c)) || !corner(at(c2))) return false;
    topLeft = a, bottomRight = b;
    return SameColor(v[a].color, v[b].color) && SameColor(v[a].color, v[c].color) && SameColor(v[a].color, v[c2].color);
}

// Drops the fraction towards zero. The limit keeps the conversion to int in range, also when the
// result is doubled afterwards.
int Whole(float f) { return int(std::clamp(f, -16777216.0f, 16777216.0f)); }

} // namespace

namespace {

/// Where a stretched copy lands once the source is kept inside its picture and the destination
/// inside the clip, in the renderer's own arithmetic; false when nothing is left.
bool ClipScaled(const SDL_Surface& src, SDL_Rect s, SDL_Rect d, const SDL_Rect& clip, SDL_Rect& outSrc,
                SDL_Rect& outDst) {
    // Pixels per texel, used to carry each cut from one rectangle to the other. The source must
    // not be empty, as it is the divisor.
    double scaleW = double(d.w) / s.w, scaleH = double(d.h) / s.h;
    double dx0 = d.x, dy0 = d.y, dx1 = dx0 + d.w, dy1 = dy0 + d.h;
    double sx0 = s.x, sy0 = s.y, sx1 = sx0 + s.w, sy1 = sy0 + s.h;
    if (sx0 < 0) dx0 -= sx0 * scaleW, sx0 = 0;
    if (sx1 > src.w) dx1 -= (sx1 - src.w) * scaleW, sx1 = src.w;
    if (sy0 < 0) dy0 -= sy0 * scaleH, sy0 = 0;
    if (sy1 > src.h) dy1 -= (sy1 - src.h) * scaleH, sy1 = src.h;
    // Moves the destination into the clip's own coordinates, so its edges can be compared with 0
    // and the clip's size; it is moved back below.
    dx0 -= clip.x, dx1 -= clip.x, dy0 -= clip.y, dy1 -= clip.y;
    // A 10x10 source stretched to 20x20 at x 0, under a clip starting at x 10, loses 5 texels on
    // the left: the source becomes x 5, width 5, and the destination x 10, width 10.
    if (dx0 < 0) sx0 -= dx0 / scaleW, dx0 = 0;
    if (dx1 > clip.w) sx1 -= (dx1 - clip.w) / scaleW, dx1 = clip.w;
    if (dy0 < 0) sy0 -= dy0 / scaleH, dy0 = 0;
    if (dy1 > clip.h) sy1 -= (dy1 - clip.h) / scaleH, dy1 = clip.h;
    dx0 += clip.x, dx1 += clip.x, dy0 += clip.y, dy1 += clip.y;
    SDL_Rect fs{int(std::round(sx0)), int(std::round(sy0)), int(std::round(sx1 - sx0)), int(std::round(sy1 - sy0))};
    SDL_Rect fd{int(std::round(dx0)), int(std::round(dy0)), int(std::round(dx1 - dx0)), int(std::round(dy1 - dy0))};
    SDL_Rect bounds{0, 0, src.w, src.h};
    SDL_IntersectRect(&bounds, &fs, &outSrc);
    SDL_IntersectRect(&clip, &fd, &outDst);
    return outDst.w != 0 && outDst.h != 0 && outSrc.w > 0 && outSrc.h > 0;
}

} // namespace

// Copies part of a texture straight into the frame, stretching it first if the sizes differ. True
// means the copy is dealt with, even if nothing was visible; false means the caller has to use
// another way. With a record the copy is added to that batch, for the batch's owner to run.
bool RenderDevice::CopyToFrame(Texture& texture, TextureVariant variant, const SDL_Rect& src, const SDL_Rect& dst,
                               const SDL_Color& mod, int blendMode, raster::Batch* record) {
    if (!_frame) return false;
    SDL_Surface* view = texture.BlitView(variant);
    if (!view) return false;
    // Nothing when the destination misses the frame entirely.
    if (dst.x >= _width || dst.y >= _height || dst.x + dst.w <= 0 || dst.y + dst.h <= 0 || dst.w <= 0 || dst.h <= 0) {
        return true;
    }
    Settle();
    SDL_RenderFlush(_renderer);
    SDL_Rect clip{_clipRect[0], _clipRect[1], _clipRect[2], _clipRect[3]};
    // SDL cuts the clip to the surface, so bounds, which refers to the stored result, never
    // reaches outside the frame's memory.
    SDL_SetClipRect(_frame, &clip);
    const SDL_Rect& bounds = _frame->clip_rect;
    const raster::Target target{static_cast<uint32_t*>(_frame->pixels), _frame->pitch / 4, _frame->w, _frame->h,
                                bounds.x, bounds.y, bounds.w, bounds.h};
    const raster::Color8 tint{mod.r, mod.g, mod.b, mod.a};
    const bool blend = blendMode == SDL_BLENDMODE_BLEND;
    const raster::Blend mode = _blend == BlendMode::Additive        ? raster::Blend::Additive
                               : _blend == BlendMode::Premultiplied ? raster::Blend::Premultiplied
                                                                    : raster::Blend::Alpha;
    // Copies a block of `picture` whole-texel for whole-pixel, clipped like the renderer's blit.
    auto blit = [&](SDL_Surface* picture, SDL_Rect s, int x, int y, bool clipped) {
        raster::Source source{static_cast<const uint8_t*>(picture->pixels), picture->pitch, picture->w, picture->h};
        if (clipped) {
            // A start of -3 narrows the block by 3 and moves it 3 to the right. The start is
            // zeroed last because the other two steps still need it.
            if (s.x < 0) s.w += s.x, x -= s.x, s.x = 0;
            s.w = std::min(s.w, picture->w - s.x);
            if (s.y < 0) s.h += s.y, y -= s.y, s.y = 0;
            s.h = std::min(s.h, picture->h - s.y);
            int cut = bounds.x - x;
            // Pixels cut on the left are skipped in the source too: with bounds at 10, a block at
            // 4 that is 16 wide becomes one at 10, 10 wide, read from texel 6.
            if (cut > 0) s.w -= cut, x += cut, s.x += cut;
            cut = x + s.w - bounds.x - bounds.w;
            if (cut > 0) s.w -= cut;
            cut = bounds.y - y;
            if (cut > 0) s.h -= cut, y += cut, s.y += cut;
            cut = y + s.h - bounds.y - bounds.h;
            if (cut > 0) s.h -= cut;
        }
        if (s.w <= 0 || s.h <= 0) return;
        if (record) {
            record->Rect(source, s.x, s.y, x, y, s.w, s.h, tint, blend, mode);
        } else {
            raster::BlitRect(target, source, s.x, s.y, x, y, s.w, s.h, tint, blend, mode);
        }
    };
    SDL_Rect s = src, d = dst;
    // Equal sizes need no stretching, so the texels are copied one to one and the cache is not
    // touched.
    if (s.w == d.w && s.h == d.h) {
        blit(view, s, d.x, d.y, true);
        return true;
    }
    if (!_stretched) _stretched = std::make_unique<Stretched>();
    const uint64_t id = texture.serial();
    const int v = static_cast<int>(variant);
    if (d.x < 0 || d.y < 0 || d.x + d.w > _width || d.y + d.h > _height) {
        // Past the frame's edge the whole destination is stretched first, then clipped.
        SDL_Surface* whole = _stretched->Get({id, v, 1, s.x, s.y, s.w, s.h, d.w, d.h}, view, s);
        if (whole) blit(whole, {0, 0, d.w, d.h}, d.x, d.y, true);
        return true;
    }
    SDL_Rect fs, fd;
    if (!ClipScaled(*view, s, d, bounds, fs, fd)) return true;
    // Only the visible part is stretched. Its rectangles depend on the clip, so a moving clip can
    // produce new cache entries.
    SDL_Surface* part = _stretched->Get({id, v, 0, fs.x, fs.y, fs.w, fs.h, fd.w, fd.h}, view, fs);
    // A recorded copy may point at these cached pixels. They stay alive until the batch runs,
    // because only NewFrame and the destructor free entries. The part already lies inside the
    // clip, so no further cutting is needed.
    if (part) blit(part, {0, 0, fd.w, fd.h}, fd.x, fd.y, false);
    return true;
}

// Draws a triangle list either through SDL or, when the frame and the texture's pixels are both in
// memory with four bytes each, through the raster code. The second way gathers work in a batch
// that runs at the end.
void RenderDevice::Geometry(Texture* texture, TextureVariant variant, SDL_Texture* device, const SDL_Vertex* v,
                            int vertexCount, const int* indices, int indexCount) {
    SDL_Surface* pixels = texture ? texture->VariantSurface(variant) : nullptr;
    if (_frame) Settle();
    if (!_frame || !pixels || pixels->format->BytesPerPixel != 4) {
        UseBlend(device);
        SDL_RenderGeometry(_renderer, device, v, vertexCount, indices, indexCount);
        SDL_SetTextureBlendMode(device, SDL_BLENDMODE_BLEND);
        return;
    }
    const raster::Blend mode = _blend == BlendMode::Additive        ? raster::Blend::Additive
                               : _blend == BlendMode::Premultiplied ? raster::Blend::Premultiplied
                                                                    : raster::Blend::Alpha;
    if (indexCount % 3 != 0) return;
    // All indices are checked before anything is drawn, because the steps below read the vertices
    // without a test of their own. One bad index drops the whole list.
    for (int i = 0; i < indexCount; ++i) {
        if (indices[i] < 0 || indices[i] >= vertexCount) return;
    }
    SDL_RenderFlush(_renderer);
    raster::Target target{static_cast<uint32_t*>(_frame->pixels), _frame->pitch / 4, _frame->w, _frame->h,
                          _clipRect[0], _clipRect[1], _clipRect[2], _clipRect[3]};
    raster::Source source{static_cast<const uint8_t*>(pixels->pixels), pixels->pitch, pixels->w, pixels->h};
    const float tw = float(pixels->w), th = float(pixels->h);
    auto corner = [&](int k) {
        const SDL_Vertex& p = v[k];
        raster::Corner c;
        // Positions lose their fraction and are then doubled, so one unit is half a pixel: 12.7
        // becomes 12 and then 24. Texture coordinates become whole texels, so 0.5 on a width of 64
        // gives 32.
        c.x = Whole(p.position.x) * 2;
        c.y = Whole(p.position.y) * 2;
        c.u = Whole(p.tex_coord.x * tw);
        c.v = Whole(p.tex_coord.y * th);
        c.color = {p.color.r, p.color.g, p.color.b, p.color.a};
        return c;
    };
    raster::Batch batch;
    auto triangle = [&](const int k[3]) {
        batch.Triangle(target, source, corner(k[0]), corner(k[1]), corner(k[2]), mode);
    };
    // Pairs that make an axis-aligned rectangle go to the renderer's copy, as it would take them.
    int prev[3] = {-1, -1, -1};
    for (int i = 0; i < indexCount; i += 3) {
        const int k[3] = {indices[i], indices[i + 1], indices[i + 2]};
        // One triangle is held back until the next shows whether they pair up. Indices were
        // checked to be 0 or more, so -1 can mean that none is waiting.
        if (prev[0] < 0) {
            std::copy(k, k + 3, prev);
            continue;
        }
        int a = 0, b = 0;
        // Other blendings have no rectangle copy of the renderer to match: every triangle is drawn.
        if (mode == raster::Blend::Alpha && IsAlignedQuad(v, prev, k, a, b)) {
            // The renderer's rectangle: texels and pixels from the two opposite corners, whole.
            const int tw = pixels->w, th = pixels->h;
            // With a texture 64 wide, u from 0.25 to 0.75 gives a start of 16 and a width of 32;
            // fractions are dropped, not rounded.
            SDL_Rect src{int(v[a].tex_coord.x * float(tw)), int(v[a].tex_coord.y * float(th)), 0, 0};
            src.w = int(v[b].tex_coord.x * float(tw) - float(src.x));
            src.h = int(v[b].tex_coord.y * float(th) - float(src.y));
            const SDL_FPoint p0 = v[a].position, p1 = v[b].position;
            const float dw = p1.x - p0.x, dh = p1.y - p0.y;
            SDL_Rect bounds{0, 0, tw, th}, clipped;
            // An empty or mirrored source, or a rectangle wholly off the frame, is left to SDL.
            const bool plain = texture && src.w > 0 && src.h > 0 && SDL_IntersectRect(&src, &bounds, &clipped) &&
                               p0.x < float(_width) && p0.y < float(_height) && p0.x + dw > 0 && p0.y + dh > 0;
            if (plain) {
                SDL_Rect dst{Whole(p0.x), Whole(p0.y), Whole(dw), Whole(dh)};
                // Any corner's colour will do, as IsAlignedQuad found all four equal.
                CopyToFrame(*texture, variant, clipped, dst, v[k[0]].color, SDL_BLENDMODE_BLEND, &batch);
            } else {
                // The recorded shapes come earlier in the list, so they are drawn before SDL takes
                // over; the flush then lands this pair before anything that follows.
                batch.Run(target);
                const int pair[6] = {prev[0], prev[1], prev[2], k[0], k[1], k[2]};
                SDL_RenderGeometry(_renderer, device, v, vertexCount, pair, 6);
                SDL_RenderFlush(_renderer);
            }
            prev[0] = -1;
        } else {
            // No match: the waiting triangle is recorded alone and the current one takes its
            // place, so it can still pair with the next.
            triangle(prev);
            std::copy(k, k + 3, prev);
        }
    }
    // The last triangle may still be waiting for a partner, as with a list of just one.
    if (prev[0] >= 0) triangle(prev);
    batch.Run(target);
}

} // namespace ui
