/*
 * Draws anti-aliased shapes into an in-memory RGBA pixel buffer, writes it out as a PNG and lays
 * out several pictures on pages. The filled shapes give Fill a bounding box and an inside test;
 * Fill samples the pixels and hands the covered share to Blend. The clearing shapes and Blit write
 * to the pixel vector directly, without mixing. Pixels lie row by row, so (x, y) is at y * _w + x.
 * ShelfPack only reads picture sizes and returns positions; the copying is left to its caller.
 */
#include "Raster.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace charart {

Rgba Rgba::Hex(const std::string& hex) {
    // std::stoi throws when a pair does not start with a hex digit, so a leading '#' is refused.
    // "ff8000" gives 255, 128, 0 and full alpha.
    auto byte = [&](size_t i) { return static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)); };
    Rgba c{byte(0), byte(2), byte(4), 255};
    if (hex.size() >= 8) c.a = byte(6);
    return c;
}

Rgba Rgba::Shade(float f) const {
    // The clamp comes before the cast because a float beyond the range of uint8_t must not be
    // converted: 200 at factor 1.5 is 300 and becomes 255. Fractions are cut off, and alpha is
    // kept.
    auto ch = [f](uint8_t v) { return static_cast<uint8_t>(std::clamp(v * f, 0.0f, 255.0f)); };
    return {ch(r), ch(g), ch(b), a};
}

void Canvas::Blend(int x, int y, Rgba c, float coverage) {
    if (x < 0 || y < 0 || x >= _w || y >= _h || coverage <= 0) return;
    Rgba& d = _px[static_cast<size_t>(y) * _w + x];
    // Source-over mixing with straight (not premultiplied) alpha. Opaque red at coverage 0.5 on a
    // transparent pixel gives sa 0.5, da 0 and oa 0.5; red is 255 * 0.5 / 0.5 = 255 and alpha
    // rounds to 128, so soft edges keep their full colour.
    float sa = c.a / 255.0f * coverage;
    float da = d.a / 255.0f;
    float oa = sa + da * (1 - sa);
    // Guards the division by oa in mix.
    if (oa <= 0) return;
    auto mix = [&](uint8_t s, uint8_t t) {
        return static_cast<uint8_t>(std::lround((s * sa + t * da * (1 - sa)) / oa));
    };
    d = {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), static_cast<uint8_t>(std::lround(oa * 255))};
}

template <class Inside>
void Canvas::Fill(float x0, float y0, float x1, float y1, Rgba c, Inside inside) {
    // The box is widened to whole pixels and cut to the canvas. It may take in pixels the shape
    // misses; those get no hits and are skipped.
    int ix0 = std::max(0, static_cast<int>(std::floor(x0))), iy0 = std::max(0, static_cast<int>(std::floor(y0)));
    int ix1 = std::min(_w - 1, static_cast<int>(std::ceil(x1))), iy1 = std::min(_h - 1, static_cast<int>(std::ceil(y1)));
    constexpr int kSub = 4;
    for (int y = iy0; y <= iy1; ++y) {
        for (int x = ix0; x <= ix1; ++x) {
            int hits = 0;
            for (int sy = 0; sy < kSub; ++sy) {
                for (int sx = 0; sx < kSub; ++sx) {
                    // Samples sit at the centres of a 4x4 grid, at offsets 0.125, 0.375, 0.625 and
                    // 0.875. With 8 of 16 inside, the coverage is 0.5.
                    if (inside(x + (sx + 0.5f) / kSub, y + (sy + 0.5f) / kSub)) ++hits;
                }
            }
            if (hits) Blend(x, y, c, static_cast<float>(hits) / (kSub * kSub));
        }
    }
}

void Canvas::FillEllipse(float cx, float cy, float rx, float ry, Rgba c) {
    Fill(cx - rx, cy - ry, cx + rx, cy + ry, c, [=](float x, float y) {
        float dx = (x - cx) / rx, dy = (y - cy) / ry;
        return dx * dx + dy * dy <= 1;
    });
}

void Canvas::FillRect(float x, float y, float w, float h, Rgba c) {
    // The right and bottom edges are excluded, so rectangles that share an edge do not both claim
    // a sample on it.
    Fill(x, y, x + w, y + h, c, [=](float px, float py) { return px >= x && px < x + w && py >= y && py < y + h; });
}

void Canvas::FillRoundRect(float x, float y, float w, float h, float r, Rgba c) {
    // A radius above half the shorter side would swap the bounds of the clamps below.
    r = std::min({r, w / 2, h / 2});
    Fill(x, y, x + w, y + h, c, [=](float px, float py) {
        if (px < x || px >= x + w || py < y || py >= y + h) return false;
        // (cx, cy) is the nearest point of the rectangle shrunk by r, so only the corners are
        // rounded. For a 10x10 shape at 0 with r 3, (1, 1) clamps to (3, 3): squared distance 8 is
        // within 9. For (0.5, 0.5) it is 12.5, outside.
        float cx = std::clamp(px, x + r, x + w - r), cy = std::clamp(py, y + r, y + h - r);
        float dx = px - cx, dy = py - cy;
        return dx * dx + dy * dy <= r * r;
    });
}

void Canvas::FillTriangle(float x1, float y1, float x2, float y2, float x3, float y3, Rgba c) {
    auto edge = [](float ax, float ay, float bx, float by, float px, float py) {
        return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
    };
    Fill(std::min({x1, x2, x3}), std::min({y1, y2, y3}), std::max({x1, x2, x3}), std::max({y1, y2, y3}), c,
         [=](float px, float py) {
             float e1 = edge(x1, y1, x2, y2, px, py), e2 = edge(x2, y2, x3, y3, px, py), e3 = edge(x3, y3, x1, y1, px, py);
             // The sign of each value tells the side of an edge. Accepting all positive or all
             // negative lets the corners come in either winding order.
             return (e1 >= 0 && e2 >= 0 && e3 >= 0) || (e1 <= 0 && e2 <= 0 && e3 <= 0);
         });
}

void Canvas::FillPolygon(const std::vector<float>& xy, Rgba c) {
    const size_t n = xy.size() / 2;
    if (n < 3) return;
    float x0 = xy[0], x1 = xy[0], y0 = xy[1], y1 = xy[1];
    for (size_t i = 1; i < n; ++i) {
        x0 = std::min(x0, xy[2 * i]), x1 = std::max(x1, xy[2 * i]);
        y0 = std::min(y0, xy[2 * i + 1]), y1 = std::max(y1, xy[2 * i + 1]);
    }
    Fill(x0, y0, x1, y1, c, [&](float px, float py) {
        bool inside = false;
        // j trails i and starts at the last corner, so the closing edge is tested too.
        for (size_t i = 0, j = n - 1; i < n; j = i++) {
            float xi = xy[2 * i], yi = xy[2 * i + 1], xj = xy[2 * j], yj = xy[2 * j + 1];
            // The first test passes only for edges that cross the sample's height, which also
            // rules out horizontal ones and so a division by zero. Each crossing to the right
            // flips the result.
            if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) inside = !inside;
        }
        return inside;
    });
}

void Canvas::ClearRect(float x, float y, float w, float h) {
    // Pixels that are only partly covered are cleared whole: x 1.5 with w 2 clears columns 1 to 3.
    for (int py = std::max(0, static_cast<int>(y)); py < std::min(_h, static_cast<int>(std::ceil(y + h))); ++py) {
        for (int px = std::max(0, static_cast<int>(x)); px < std::min(_w, static_cast<int>(std::ceil(x + w))); ++px) {
            _px[static_cast<size_t>(py) * _w + px] = Rgba{};
        }
    }
}

void Canvas::ClearEllipse(float cx, float cy, float rx, float ry) {
    for (int py = std::max(0, static_cast<int>(cy - ry)); py < std::min(_h, static_cast<int>(std::ceil(cy + ry))); ++py) {
        for (int px = std::max(0, static_cast<int>(cx - rx)); px < std::min(_w, static_cast<int>(std::ceil(cx + rx))); ++px) {
            float dx = (px + 0.5f - cx) / rx, dy = (py + 0.5f - cy) / ry;
            // Decided once per pixel, at its centre, so the cut has a hard edge.
            if (dx * dx + dy * dy <= 1) _px[static_cast<size_t>(py) * _w + px] = Rgba{};
        }
    }
}

void Canvas::Blit(const Canvas& src, int ox, int oy) {
    for (int y = 0; y < src._h; ++y) {
        for (int x = 0; x < src._w; ++x) {
            int tx = ox + x, ty = oy + y;
            // Replaces the target pixel, alpha included; transparent source pixels erase what was
            // there.
            if (tx >= 0 && ty >= 0 && tx < _w && ty < _h) _px[static_cast<size_t>(ty) * _w + tx] = src.At(x, y);
        }
    }
}

bool Canvas::SavePng(const std::string& path) const {
    // The surface borrows the canvas memory, hence the const_cast; freeing it leaves the pixels
    // alone. The pitch and format rely on Rgba being four bytes in the order r, g, b, a.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(_px.data()), _w, _h, 32, _w * 4,
                                                         SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

std::vector<Placement> ShelfPack(const std::vector<const Canvas*>& pictures, int pageWidth, int maxPageHeight,
                                 std::vector<int>& pageHeights) {
    // Sorting indexes instead of pictures lets each Placement name its picture's place in the
    // input.
    std::vector<size_t> order(pictures.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return pictures[a]->height() > pictures[b]->height(); });
    std::vector<Placement> out;
    int page = 0, x = 0, y = 0, shelf = 0;
    pageHeights.assign(1, 0);
    for (size_t i : order) {
        // Two extra pixels per side length give the one-pixel gutter; the picture itself starts at
        // x + 1, y + 1. At page width 64, pictures of 30x20, 30x10 and 30x10 land at (1, 1), (33,
        // 1) and (1, 23), and the page height is 34.
        const int w = pictures[i]->width() + 2, h = pictures[i]->height() + 2;
        if (x + w > pageWidth) {
            x = 0;
            y += shelf;
            shelf = 0;
        }
        if (y + h > maxPageHeight) {
            ++page;
            pageHeights.push_back(0);
            x = y = shelf = 0;
        }
        out.push_back({i, page, x + 1, y + 1});
        x += w;
        shelf = std::max(shelf, h);
        pageHeights[page] = std::max(pageHeights[page], y + shelf);
    }
    return out;
}

int PowerOfTwoAtLeast(int value, int smallest) {
    // Doubling gives a power of two only if smallest is one itself, and it must be above zero for
    // the loop to end. 300 from 64 goes 128, 256, 512.
    int pow2 = smallest;
    while (pow2 < value) pow2 *= 2;
    return pow2;
}

} // namespace charart
