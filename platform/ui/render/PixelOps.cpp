/*
 * Filters the pixels of a surface in place, on the CPU. Each function treats a pixel as four bytes
 * with alpha last and steps rows by the pitch, which may be wider than the visible row. The blurs
 * read from a copy taken beforehand, so pixels already written do not feed into their neighbours.
 */
#include "ui/render/PixelOps.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace ui {

void BoxBlur(SDL_Surface* s, int radius, int channels) {
    if (!s || radius <= 0) return;
    int w = s->w, h = s->h, pitch = s->pitch;
    auto* px = static_cast<uint8_t*>(s->pixels);
    std::vector<uint8_t> tmp(size_t(pitch) * size_t(h));
    for (int pass = 0; pass < 2; ++pass) {
        // Copied again for the second pass, which must read the result of the horizontal one.
        std::memcpy(tmp.data(), px, tmp.size());
        int outer = pass == 0 ? h : w, inner = pass == 0 ? w : h;
        for (int o = 0; o < outer; ++o) {
            auto offset = [&](int i) {
                int x = pass == 0 ? i : o, y = pass == 0 ? o : i;
                return size_t(y) * size_t(pitch) + size_t(x) * 4;
            };
            for (int c = 0; c < channels; ++c) {
                // A running sum over the window [i - radius, i + radius] inside the row.
                int sum = 0, count = 0;
                // The window shrinks at the ends and the sum is divided by the pixels really
                // inside. With radius 1 the row 10, 20, 60 becomes 15, 30, 40: 30/2, 90/3 and
                // 80/2.
                for (int i = 0; i <= radius && i < inner; ++i) sum += tmp[offset(i) + c], ++count;
                for (int i = 0; i < inner; ++i) {
                    px[offset(i) + c] = uint8_t(sum / std::max(1, count));
                    int add = i + radius + 1, drop = i - radius;
                    if (add < inner) sum += tmp[offset(add) + c], ++count;
                    if (drop >= 0) sum -= tmp[offset(drop) + c], --count;
                }
            }
        }
    }
}

void GaussianBlur9(SDL_Surface* s, float stepX, float stepY) {
    if (!s || (std::fabs(stepX) < 1e-6f && std::fabs(stepY) < 1e-6f)) return;
    static const float weights[5] = {0.2270270270f, 0.1945945946f, 0.1216216216f, 0.0540540541f, 0.0162162162f};
    const int w = s->w, h = s->h, pitch = s->pitch;
    auto* px = static_cast<uint8_t*>(s->pixels);
    std::vector<uint8_t> src(px, px + size_t(pitch) * size_t(h));
    // Offsets of the taps, whole pixels (a shader samples between them only for odd steps).
    int dx[5], dy[5];
    for (int k = 0; k < 5; ++k) {
        // A step of 1.5 gives offsets 0, 2, 3, 5 and 6 after rounding. The clamp keeps a huge step
        // within what an int can hold.
        dx[k] = int(std::lround(std::clamp(stepX * float(k), -16384.0f, 16384.0f)));
        dy[k] = int(std::lround(std::clamp(stepY * float(k), -16384.0f, 16384.0f)));
    }
    auto at = [&](int x, int y) {
        // Taps past an edge repeat the edge pixel, so the weights still add up to one there.
        x = std::clamp(x, 0, w - 1), y = std::clamp(y, 0, h - 1);
        return &src[size_t(y) * size_t(pitch) + size_t(x) * 4];
    };
    for (int y = 0; y < h; ++y) {
        uint8_t* out = px + size_t(y) * size_t(pitch);
        for (int x = 0; x < w; ++x, out += 4) {
            float sum[4] = {0, 0, 0, 0};
            for (int k = 0; k < 5; ++k) {
                const uint8_t* a = at(x + dx[k], y - dy[k]);
                const uint8_t* b = at(x - dx[k], y + dy[k]);
                // The centre is counted once and the other four weights twice, as mirrored pairs,
                // which totals 1 and keeps a flat area at its brightness.
                for (int c = 0; c < 4; ++c) sum[c] += weights[k] * (k == 0 ? a[c] : float(a[c]) + float(b[c]));
            }
            for (int c = 0; c < 4; ++c) out[c] = uint8_t(std::clamp(std::lround(sum[c]), 0L, 255L));
        }
    }
}

void Desaturate(SDL_Surface* s, float amount) {
    if (!s) return;
    amount = std::clamp(amount, 0.0f, 1.0f);
    for (int y = 0; y < s->h; ++y) {
        auto* p = static_cast<uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch);
        for (int x = 0; x < s->w; ++x, p += 4) {
            // Computed before any channel changes, as all three move towards the same grey. Pure
            // red has g = 76.245: amount 1 gives 76, 76, 76 and amount 0.5 gives 166, 38, 38.
            float g = 0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2];
            for (int k = 0; k < 3; ++k) p[k] = uint8_t(std::lround(p[k] + (g - p[k]) * amount));
        }
    }
}

void MakeOpaque(SDL_Surface* s) {
    if (!s) return;
    for (int y = 0; y < s->h; ++y) {
        auto* p = static_cast<uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch);
        for (int x = 0; x < s->w; ++x) p[x * 4 + 3] = 255;
    }
}

} // namespace ui
