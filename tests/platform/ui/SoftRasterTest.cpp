// Drawing straight into the offscreen frame gives the same pixels as the renderer's own blitters
// and triangle filler, on random pictures, for every combination of tint and blending.
#include "ui/render/RenderDevice.h"
#include "ui/render/SoftRaster.h"
#include "ui/render/Texture.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

namespace {

using namespace ui::raster;

// A random source picture and a random destination for one comparison. SDL draws into `dst`, while
// the code under test draws into a copy of `before`, so both start from the same pixels. A fixed
// seed gives the same pictures on each run. The surfaces are freed with the object, so renderers
// made on them have to be destroyed earlier.
struct Surfaces {
    SDL_Surface* src;
    SDL_Surface* dst;
    std::vector<uint32_t> before;
    Surfaces(int sw, int sh, int dw, int dh, uint32_t seed) {
        src = SDL_CreateRGBSurfaceWithFormat(0, sw, sh, 32, SDL_PIXELFORMAT_RGBA32);
        dst = SDL_CreateRGBSurfaceWithFormat(0, dw, dh, 32, SDL_PIXELFORMAT_ARGB8888);
        std::mt19937 rng(seed);
        auto* sp = static_cast<uint8_t*>(src->pixels);
        // Pixels are addressed without the pitch, which works because rows of 32-bit pixels have
        // no padding in these surfaces.
        for (int i = 0; i < sw * sh; ++i) {
            for (int c = 0; c < 4; ++c) sp[i * 4 + c] = uint8_t(rng());
            // Plenty of empty and opaque texels, as pictures have.
            if (i % 5 == 0) sp[i * 4 + 3] = 0;
            // Runs after the line above, so a texel whose index is divisible by both 5 and 7, such
            // as 0 or 35, ends up opaque.
            if (i % 7 == 0) sp[i * 4 + 3] = 255;
        }
        auto* dp = static_cast<uint32_t*>(dst->pixels);
        for (int i = 0; i < dw * dh; ++i) dp[i] = uint32_t(rng());
        before.assign(dp, dp + dw * dh);
    }
    ~Surfaces() {
        SDL_FreeSurface(src);
        SDL_FreeSurface(dst);
    }
    // Wraps the caller's buffer without copying it, with the clip set to the whole frame. The
    // buffer must hold dst->w * dst->h pixels and must not be resized or freed while the target is
    // in use.
    Target target(std::vector<uint32_t>& frame) const {
        return {frame.data(), dst->w, dst->w, dst->h, 0, 0, dst->w, dst->h};
    }
    Source source() const { return {static_cast<const uint8_t*>(src->pixels), src->pitch, src->w, src->h}; }
    const uint32_t* sdl() const { return static_cast<const uint32_t*>(dst->pixels); }
};

struct CopyCase {
    Color8 mod;
    bool blend;
};

class RectCopy : public ::testing::TestWithParam<CopyCase> {};

// SDL's blit and `BlitRect` get the same rectangles, tint and blending. Both rectangles fit inside
// their pictures (3 + 61 = 64 of 67 columns, 9 + 61 = 70 of 80), so nothing is clipped. The whole
// frame is compared, so a write outside the target rectangle fails as well.
TEST_P(RectCopy, MatchesTheRenderersBlit) {
    const CopyCase c = GetParam();
    Surfaces s(67, 41, 80, 50, 7);
    SDL_SetSurfaceColorMod(s.src, c.mod.r, c.mod.g, c.mod.b);
    SDL_SetSurfaceAlphaMod(s.src, c.mod.a);
    SDL_SetSurfaceBlendMode(s.src, c.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_Rect from{3, 2, 61, 37}, to{9, 5, 61, 37};
    ASSERT_EQ(SDL_BlitSurface(s.src, &from, s.dst, &to), 0);
    std::vector<uint32_t> mine = s.before;
    BlitRect(s.target(mine), s.source(), 3, 2, 9, 5, 61, 37, c.mod, c.blend);
    int differing = 0;
    // Compares whole 32-bit pixels, alpha included, with no tolerance; each mismatch adds one.
    for (size_t i = 0; i < mine.size(); ++i) differing += mine[i] != s.sdl()[i];
    EXPECT_EQ(differing, 0);
}

// Covers no tint, alpha alone, colour alone and both together, with blending on and off, and ends
// with a fully transparent blended copy.
INSTANTIATE_TEST_SUITE_P(TintsAndBlending, RectCopy,
                         ::testing::Values(CopyCase{{255, 255, 255, 255}, true}, CopyCase{{255, 255, 255, 255}, false},
                                           CopyCase{{255, 255, 255, 240}, true}, CopyCase{{200, 100, 37, 255}, true},
                                           CopyCase{{200, 100, 37, 90}, true}, CopyCase{{200, 100, 37, 90}, false},
                                           CopyCase{{255, 255, 255, 0}, true}));

TEST(RectFill, MatchesTheRenderersFillInEveryBlending) {
    for (uint8_t alpha : {uint8_t(255), uint8_t(200), uint8_t(17), uint8_t(0)}) {
        for (bool blend : {true, false}) {
            // The alpha is also the seed, so the blended and the replacing fill of one alpha start
            // from the same picture. The 1x1 source is not drawn.
            Surfaces s(1, 1, 64, 40, alpha);
            SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(s.dst);
            ASSERT_TRUE(renderer);
            SDL_SetRenderDrawBlendMode(renderer, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer, 201, 77, 13, alpha);
            SDL_Rect r{5, 3, 50, 31};
            SDL_RenderFillRect(renderer, &r);
            // SDL queues render calls; without the flush the fill might not be in `dst` yet when
            // it is compared.
            SDL_RenderFlush(renderer);
            std::vector<uint32_t> mine = s.before;
            FillRect(s.target(mine), 5, 3, 50, 31, {201, 77, 13, alpha}, blend);
            int differing = 0;
            for (size_t i = 0; i < mine.size(); ++i) differing += mine[i] != s.sdl()[i];
            EXPECT_EQ(differing, 0) << "alpha " << int(alpha) << (blend ? " blended" : " replacing");
            SDL_DestroyRenderer(renderer);
        }
    }
}

/// Random triangles through the software renderer's geometry and through BlitTriangle.
TEST(Triangles, MatchTheRenderersTriangleFiller) {
    Surfaces s(64, 48, 160, 120, 11);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(s.dst);
    ASSERT_TRUE(renderer);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, s.src);
    // Has to agree with the `Blend::Alpha` passed to `BlitTriangle` below.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_Rect clip{7, 5, 140, 100};
    SDL_RenderSetClipRect(renderer, &clip);
    std::vector<uint32_t> mine = s.before;
    Target target = s.target(mine);
    // The same clip as the renderer's, so triangles reaching past it must be cut at the same
    // pixels.
    target.clipX = clip.x, target.clipY = clip.y, target.clipW = clip.w, target.clipH = clip.h;
    std::mt19937 rng(5);
    // Gives quarter-pixel positions from 20 below zero to almost 20 past the range: for 160, from
    // -20 to 179.75. Many triangles therefore cross the frame's edge.
    auto coord = [&](int range) { return float(int(rng() % uint32_t(range + 40)) - 20) + float(rng() % 4) * 0.25f; };
    for (int t = 0; t < 300; ++t) {
        SDL_Vertex v[3];
        Corner c[3];
        // Some triangles of one colour, some shaded from corner to corner.
        SDL_Color shared{uint8_t(rng()), uint8_t(rng()), uint8_t(rng()), uint8_t(rng())};
        if (t % 3 == 0) shared = {255, 255, 255, 255};
        for (int k = 0; k < 3; ++k) {
            v[k].position = {coord(160), coord(120)};
            // Dividing by 999 lets a coordinate reach exactly 1.0, the far edge of the texture.
            v[k].tex_coord = {float(rng() % 1000) / 999.0f, float(rng() % 1000) / 999.0f};
            // When t % 4 is 1 the corners get colours of their own, even if `shared` was just set
            // to white.
            v[k].color = t % 4 == 1 ? SDL_Color{uint8_t(rng()), uint8_t(rng()), uint8_t(rng()), uint8_t(rng())} : shared;
            // `Corner` takes whole pixels doubled, and the fraction is cut off towards zero first:
            // 12.75 becomes 12, then 24. Texture coordinates become whole texels in the same way,
            // so 0.51 of 64 texels is 32.
            c[k].x = int(v[k].position.x) * 2;
            c[k].y = int(v[k].position.y) * 2;
            c[k].u = int(v[k].tex_coord.x * float(s.src->w));
            c[k].v = int(v[k].tex_coord.y * float(s.src->h));
            c[k].color = {v[k].color.r, v[k].color.g, v[k].color.b, v[k].color.a};
        }
        // One triangle per call: the renderer would draw pairs that form a rectangle as a copy.
        ASSERT_EQ(SDL_RenderGeometry(renderer, texture, v, 3, nullptr, 0), 0);
        // Triangles overlap and blend, so both sides have to draw them one by one in the same
        // order. The two frames build up over the 300 rounds and are compared once at the end.
        SDL_RenderFlush(renderer);
        BlitTriangle(target, s.source(), c[0], c[1], c[2], Blend::Alpha);
    }
    int differing = 0;
    for (size_t i = 0; i < mine.size(); ++i) differing += mine[i] != s.sdl()[i];
    EXPECT_EQ(differing, 0);
    // Destroyed before its renderer, since SDL frees a renderer's remaining textures along with
    // it.
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
}

} // namespace

namespace {

/// A mesh of quads, some axis-aligned (drawn by the renderer as rectangle copies) and some turned,
/// drawn once through the device into its frame and once by the renderer alone.
TEST(DeviceTriangles, AlignedQuadsAndTurnedOnesMatchTheRenderer) {
    const int w = 200, h = 150;
    Surfaces s(64, 48, w, h, 21);
    SDL_Surface* reference = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    // Both renderers must start from the same random picture, because blending mixes it into the
    // result. The single copy relies on rows of exactly w * 4 bytes.
    std::memcpy(reference->pixels, s.dst->pixels, size_t(w) * size_t(h) * 4);
    SDL_Renderer* mine = SDL_CreateSoftwareRenderer(s.dst);
    SDL_Renderer* theirs = SDL_CreateSoftwareRenderer(reference);
    ASSERT_TRUE(mine && theirs);
    // The texture gets a surface of its own, as `s` frees its source itself.
    SDL_Surface* copy = SDL_ConvertSurfaceFormat(s.src, SDL_PIXELFORMAT_RGBA32, 0);
    ui::Texture texture(copy, "random");
    SDL_Texture* sdlTexture = SDL_CreateTextureFromSurface(theirs, s.src);
    SDL_SetTextureBlendMode(sdlTexture, SDL_BLENDMODE_BLEND);
    {
        // The device is given the surface its renderer draws on, so it can write into that frame
        // directly. The enclosing block ends its life before the renderer is destroyed.
        ui::RenderDevice device(mine, w, h, s.dst);
        std::mt19937 rng(9);
        std::vector<ui::Vertex> vertices;
        std::vector<int> indices;
        for (int q = 0; q < 60; ++q) {
            float x = float(int(rng() % 220) - 10) + float(rng() % 4) * 0.25f, y = float(int(rng() % 170) - 10);
            // The added fractions keep a quad from having zero width or height when the random
            // part is 0.
            float qw = float(rng() % 80) + 0.5f, qh = float(rng() % 60) + 0.75f;
            float u0 = float(rng() % 500) / 999.0f, v0 = float(rng() % 500) / 999.0f;
            // Both parts are at most 499 / 999, so the sum stays below 1 and texture coordinates
            // don't leave the picture.
            float u1 = u0 + float(rng() % 500) / 999.0f, v1 = v0 + float(rng() % 500) / 999.0f;
            // Quads 0, 3, 6 and so on are turned by 0.3 radians, 20 of the 60; the other 40 stay
            // aligned with the axes.
            float turn = q % 3 == 0 ? 0.3f : 0.0f;
            engine::Color color = q % 4 == 0 ? engine::Color{0.5f, 1, 0.8f, 0.6f} : engine::Color::white();
            int base = int(vertices.size());
            // Turns a corner of the quad around (x, y). With a turn of 0 the cosine is 1 and the
            // sine 0, leaving (x + fx * qw, y + fy * qh).
            auto at = [&](float fx, float fy) {
                return engine::Vector2{x + fx * qw * std::cos(turn) - fy * qh * std::sin(turn),
                                       y + fx * qw * std::sin(turn) + fy * qh * std::cos(turn)};
            };
            vertices.push_back({at(0, 0), color, {u0, v0}});
            vertices.push_back({at(0, 1), color, {u0, v1}});
            vertices.push_back({at(1, 1), color, {u1, v1}});
            vertices.push_back({at(1, 0), color, {u1, v0}});
            // Two triangles share the diagonal from the first to the third corner. For the second
            // quad, base is 4 and the indices are 4, 5, 6 and 4, 6, 7.
            indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
        device.SetClip(engine::Rect{6, 9, 170, 120});
        device.DrawTriangles(&texture, vertices, indices);
        device.Flush();
        // The same vertices as the device hands them over, straight to the renderer.
        std::vector<SDL_Vertex> sv(vertices.size());
        for (size_t i = 0; i < vertices.size(); ++i) {
            const ui::Vertex& v = vertices[i];
            // The device counts y from the bottom and SDL from the top, so y 30 becomes 150 - 30 =
            // 120. The v coordinate is flipped below for the same reason.
            sv[i].position = {v.position.x, h - v.position.y};
            // Channels are rounded, not cut: 0.5 * 255 = 127.5 becomes 128. A difference of one
            // here would show in the exact comparison.
            sv[i].color = {uint8_t(std::lround(v.color.r * 255)), uint8_t(std::lround(v.color.g * 255)),
                           uint8_t(std::lround(v.color.b * 255)), uint8_t(std::lround(v.color.a * 255))};
            sv[i].tex_coord = {v.uv.x, 1 - v.uv.y};
        }
        // The device's clip covers y 9..129 from the bottom, so from the top it starts at 150 -
        // 129 = 21 and keeps its height of 120.
        SDL_Rect clip{6, h - 129, 170, 120};
        SDL_RenderSetClipRect(theirs, &clip);
        SDL_RenderGeometry(theirs, sdlTexture, sv.data(), int(sv.size()), indices.data(), int(indices.size()));
        SDL_RenderFlush(theirs);
    }
    int differing = 0;
    auto* a = static_cast<const uint32_t*>(s.dst->pixels);
    auto* b = static_cast<const uint32_t*>(reference->pixels);
    for (int i = 0; i < w * h; ++i) differing += a[i] != b[i];
    EXPECT_EQ(differing, 0);
    SDL_DestroyTexture(sdlTexture);
    SDL_DestroyRenderer(mine);
    SDL_DestroyRenderer(theirs);
    SDL_FreeSurface(reference);
}

} // namespace
