#include "ui/render/SoftRaster.h"

#include <algorithm>
#include <cstdlib>

namespace ui::raster {

namespace {

int Cross(const Corner& a, const Corner& b, int cx, int cy) { return (b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x); }

bool IsTopLeft(const Corner& a, const Corner& b, bool clockwise) {
    if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

int64_t FloorDiv(int64_t n, int64_t d) {
    int64_t q = n / d;
    if ((n % d != 0) && ((n < 0) != (d < 0))) --q;
    return q;
}

/// n / area for n = n0 + k * step, k = 0, 1, 2, ...: truncated like C division while n stays
/// non-negative, which the caller checks at both ends of the run.
struct Stepper {
    int64_t q = 0, r = 0, dq = 0, dr = 0, area = 1;
    void Start(int64_t n0, int64_t step, int64_t a) {
        area = a;
        q = n0 / a;
        r = n0 % a;
        dq = FloorDiv(step, a);
        dr = step - dq * a;
    }
    int value() const { return int(q); }
    void Next() {
        q += dq;
        r += dr;
        if (r >= area) {
            r -= area;
            ++q;
        }
    }
};

inline uint32_t Div255(uint32_t v) { return v / 255; }

} // namespace

uint32_t BlendPixel(uint32_t d, uint32_t r, uint32_t g, uint32_t b, uint32_t a, Blend blend) {
    uint32_t dr = (d >> 16) & 0xff, dg = (d >> 8) & 0xff, db = d & 0xff, da = d >> 24;
    if (blend != Blend::Premultiplied && a < 255) {
        r = Div255(r * a);
        g = Div255(g * a);
        b = Div255(b * a);
    }
    if (blend == Blend::Additive) {
        dr = std::min(255u, r + dr);
        dg = std::min(255u, g + dg);
        db = std::min(255u, b + db);
    } else {
        uint32_t k = 255 - a;
        dr = std::min(255u, r + Div255(k * dr));
        dg = std::min(255u, g + Div255(k * dg));
        db = std::min(255u, b + Div255(k * db));
        da = a + Div255(k * da);
    }
    return (da << 24) | (dr << 16) | (dg << 8) | db;
}

void BlitRect(const Target& t, const Source& s, int sx, int sy, int dx, int dy, int w, int h, Color8 mod, bool blend) {
    const bool modColor = mod.r != 255 || mod.g != 255 || mod.b != 255, modAlpha = mod.a != 255;
    const uint32_t mr = mod.r, mg = mod.g, mb = mod.b, ma = mod.a;
    for (int row = 0; row < h; ++row) {
        const uint8_t* in = s.pixels + size_t(sy + row) * size_t(s.pitch) + size_t(sx) * 4;
        uint32_t* out = t.pixels + size_t(dy + row) * size_t(t.pitch) + size_t(dx);
        if (!modColor && !modAlpha) {
            if (!blend) {
                for (int i = 0; i < w; ++i, in += 4) {
                    out[i] = (uint32_t(in[3]) << 24) | (uint32_t(in[0]) << 16) | (uint32_t(in[1]) << 8) | in[2];
                }
                continue;
            }
            // Plain blending: shifts by 8 bits, opaque texels copied, red and blue side by side.
            for (int i = 0; i < w; ++i, in += 4) {
                const uint32_t a = in[3];
                if (a == 0) continue;
                const uint32_t src = (a << 24) | (uint32_t(in[0]) << 16) | (uint32_t(in[1]) << 8) | in[2];
                if (a == 255) {
                    out[i] = src;
                    continue;
                }
                const uint32_t d = out[i];
                uint32_t rb = d & 0xff00ff, g = d & 0xff00;
                rb = (rb + (((src & 0xff00ff) - rb) * a >> 8)) & 0xff00ff;
                g = (g + (((src & 0xff00) - g) * a >> 8)) & 0xff00;
                const uint32_t da = a + ((d >> 24) * (a ^ 0xff) >> 8);
                out[i] = rb | g | (da << 24);
            }
            continue;
        }
        for (int i = 0; i < w; ++i, in += 4) {
            uint32_t r = in[0], g = in[1], b = in[2], a = in[3];
            if (modColor) r = Div255(r * mr), g = Div255(g * mg), b = Div255(b * mb);
            if (modAlpha) a = Div255(a * ma);
            if (!blend) {
                out[i] = (a << 24) | (r << 16) | (g << 8) | b;
            } else if (a == 255) {
                out[i] = 0xff000000u | (r << 16) | (g << 8) | b;
            } else if (a != 0) {
                out[i] = BlendPixel(out[i], r, g, b, a, Blend::Alpha);
            }
        }
    }
}

void BlitTriangle(const Target& t, const Source& s, Corner c0, Corner c1, Corner c2, Blend blend) {
    if (!t.pixels || !s.pixels || s.width <= 0 || s.height <= 0) return;
    int area = Cross(c0, c1, c2.x, c2.y);
    if (area == 0) return;
    const bool uniform = c0.color == c1.color && c1.color == c2.color;

    // Bounding box in whole pixels, inside the frame and the clip.
    int minX = std::min({c0.x, c1.x, c2.x}), maxX = std::max({c0.x, c1.x, c2.x});
    int minY = std::min({c0.y, c1.y, c2.y}), maxY = std::max({c0.y, c1.y, c2.y});
    int bx = minX >> 1, by = minY >> 1, bw = (maxX - minX) >> 1, bh = (maxY - minY) >> 1;
    auto intersect = [&](int x, int y, int w, int h) {
        if (bw <= 0 || bh <= 0 || w <= 0 || h <= 0) {
            bw = bh = 0;
            return;
        }
        int x0 = std::max(bx, x), y0 = std::max(by, y);
        int x1 = std::min(bx + bw, x + w), y1 = std::min(by + bh, y + h);
        bx = x0, by = y0, bw = x1 - x0, bh = y1 - y0;
    };
    intersect(0, 0, t.width, t.height);
    intersect(t.clipX, t.clipY, t.clipW, t.clipH);

    // Texel coordinates reach the largest corner value included: pull that corner in by one.
    {
        int sx0 = std::min({c0.u, c1.u, c2.u}), sx1 = std::max({c0.u, c1.u, c2.u});
        int sy0 = std::min({c0.v, c1.v, c2.v}), sy1 = std::max({c0.v, c1.v, c2.v});
        if (sx1 > sx0) {
            for (Corner* c : {&c0, &c1, &c2}) {
                if (c->u == sx1) --c->u;
            }
        }
        if (sy1 > sy0) {
            for (Corner* c : {&c0, &c1, &c2}) {
                if (c->v == sy1) --c->v;
            }
        }
    }
    if (bw <= 0 || bh <= 0) return;

    const bool clockwise = area > 0;
    area = std::abs(area);
    int e0x = (c1.y - c2.y) * 2, e1x = (c2.y - c0.y) * 2, e2x = (c0.y - c1.y) * 2; // per pixel to the right
    int e0y = (c2.x - c1.x) * 2, e1y = (c0.x - c2.x) * 2, e2y = (c1.x - c0.x) * 2; // per row down
    int px = bx * 2 + 1, py = by * 2 + 1;                                          // first pixel's centre
    int w0row = Cross(c1, c2, px, py), w1row = Cross(c2, c0, px, py), w2row = Cross(c0, c1, px, py);
    if (!clockwise) {
        e0x = -e0x, e1x = -e1x, e2x = -e2x, e0y = -e0y, e1y = -e1y, e2y = -e2y;
        w0row = -w0row, w1row = -w1row, w2row = -w2row;
    }
    const int bias0 = IsTopLeft(c1, c2, clockwise) ? 0 : -1;
    const int bias1 = IsTopLeft(c2, c0, clockwise) ? 0 : -1;
    const int bias2 = IsTopLeft(c0, c1, clockwise) ? 0 : -1;

    const int su0 = c0.u - c2.u, su1 = c1.u - c2.u, sv0 = c0.v - c2.v, sv1 = c1.v - c2.v;
    // The texel offset of corner 2 times the area, in 32 bits as the reference arithmetic keeps it.
    const int64_t baseU = int32_t(uint32_t(c2.u) * uint32_t(area));
    const int64_t baseV = int32_t(uint32_t(c2.v) * uint32_t(area));
    const int64_t stepU = int64_t(e0x) * su0 + int64_t(e1x) * su1;
    const int64_t stepV = int64_t(e0x) * sv0 + int64_t(e1x) * sv1;

    const bool modColor = c0.color.r != 255 || c1.color.r != 255 || c2.color.r != 255 || c0.color.g != 255 ||
                          c1.color.g != 255 || c2.color.g != 255 || c0.color.b != 255 || c1.color.b != 255 ||
                          c2.color.b != 255;
    const bool modAlpha = c0.color.a != 255 || c1.color.a != 255 || c2.color.a != 255;
    const Color8 k0 = c0.color, k1 = c1.color, k2 = c2.color;

    for (int row = 0; row < bh; ++row, w0row += e0y, w1row += e1y, w2row += e2y) {
        // The run of this row where all three edge functions (with their biases) are non-negative.
        int64_t lo = 0, hi = bw;
        auto limit = [&](int64_t w, int64_t step) {
            if (step == 0) {
                if (w < 0) hi = 0;
            } else if (step > 0) {
                if (w < 0) lo = std::max(lo, FloorDiv(-w + step - 1, step));
            } else if (w < 0) {
                hi = 0;
            } else {
                hi = std::min(hi, w / -step + 1);
            }
        };
        limit(int64_t(w0row) + bias0, e0x);
        limit(int64_t(w1row) + bias1, e1x);
        limit(int64_t(w2row) + bias2, e2x);
        if (lo >= hi) continue;
        const int x0 = int(lo), n = int(hi - lo);
        const int64_t w0 = int64_t(w0row) + int64_t(x0) * e0x, w1 = int64_t(w1row) + int64_t(x0) * e1x;
        const int64_t w2 = int64_t(w2row) + int64_t(x0) * e2x;
        uint32_t* out = t.pixels + size_t(by + row) * size_t(t.pitch) + size_t(bx + x0);

        const int64_t nu = w0 * su0 + w1 * su1 + baseU, nv = w0 * sv0 + w1 * sv1 + baseV;
        const int64_t nuEnd = nu + stepU * (n - 1), nvEnd = nv + stepV * (n - 1);
        const bool exact = nu >= 0 && nv >= 0 && nuEnd >= 0 && nvEnd >= 0;
        Stepper U, V, R, G, B, A;
        U.Start(exact ? nu : 0, stepU, area);
        V.Start(exact ? nv : 0, stepV, area);
        if (!uniform) {
            R.Start(w0 * k0.r + w1 * k1.r + w2 * k2.r, int64_t(e0x) * k0.r + int64_t(e1x) * k1.r + int64_t(e2x) * k2.r, area);
            G.Start(w0 * k0.g + w1 * k1.g + w2 * k2.g, int64_t(e0x) * k0.g + int64_t(e1x) * k1.g + int64_t(e2x) * k2.g, area);
            B.Start(w0 * k0.b + w1 * k1.b + w2 * k2.b, int64_t(e0x) * k0.b + int64_t(e1x) * k1.b + int64_t(e2x) * k2.b, area);
            A.Start(w0 * k0.a + w1 * k1.a + w2 * k2.a, int64_t(e0x) * k0.a + int64_t(e1x) * k1.a + int64_t(e2x) * k2.a, area);
        }
        uint32_t mr = k0.r, mg = k0.g, mb = k0.b, ma = k0.a;
        for (int i = 0; i < n; ++i) {
            int sx, sy;
            if (exact) {
                sx = U.value(), sy = V.value();
                U.Next(), V.Next();
            } else {
                sx = int((nu + stepU * i) / area), sy = int((nv + stepV * i) / area);
            }
            if (!uniform) {
                mr = uint32_t(R.value()), mg = uint32_t(G.value()), mb = uint32_t(B.value()), ma = uint32_t(A.value());
                R.Next(), G.Next(), B.Next(), A.Next();
            }
            sx = std::clamp(sx, 0, s.width - 1);
            sy = std::clamp(sy, 0, s.height - 1);
            const uint8_t* texel = s.pixels + size_t(sy) * size_t(s.pitch) + size_t(sx) * 4;
            uint32_t r = texel[0], g = texel[1], b = texel[2], a = texel[3];
            if (modColor) r = Div255(r * mr), g = Div255(g * mg), b = Div255(b * mb);
            if (modAlpha) a = Div255(a * ma);
            if (blend == Blend::Premultiplied && modAlpha) {
                r = Div255(r * ma), g = Div255(g * ma), b = Div255(b * ma);
            }
            if (a == 0 && blend != Blend::Premultiplied) continue;
            if (a == 255 && blend != Blend::Additive) {
                out[i] = 0xff000000u | (r << 16) | (g << 8) | b;
                continue;
            }
            out[i] = BlendPixel(out[i], r, g, b, a, blend);
        }
    }
}

} // namespace ui::raster
