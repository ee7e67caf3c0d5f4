/*
 * Draws textured triangles, picture copies and plain fills into a 32-bit ARGB frame with integer
 * arithmetic. Batch records triangles and copies, then replays them in order, either in one pass
 * or split into horizontal bands shared with a small thread pool. Each band cuts every operation
 * to its own rows, so threads never write the same pixel. Triangle values are computed afresh from
 * the pixel position at the top of each cut, so the split does not change the picture. Source
 * texels are RGBA bytes with the pitch in bytes, while the frame's pitch counts pixels.
 */
#include "ui/render/SoftRaster.h"

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <mutex>
#include <thread>

#include <unistd.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace ui::raster {

namespace {

// Twice the signed area of a, b and the point (cx, cy). With y pointing down it is positive when
// the three run clockwise: (0,0), (8,0), (0,8) gives 64. The products are plain int, so
// coordinates have to stay small enough for them.
int Cross(const Corner& a, const Corner& b, int cx, int cy) { return (b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x); }

// Decides who owns a pixel centre lying exactly on an edge. Two triangles sharing an edge run
// along it in opposite directions, so just one of them sees it as top or left, and the seam is
// neither drawn twice nor left open.
bool IsTopLeft(const Corner& a, const Corner& b, bool clockwise) {
    if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

// Rounds towards minus infinity where C division rounds towards zero: -7 / 2 gives -4 here, not
// -3. d must not be zero.
int64_t FloorDiv(int64_t n, int64_t d) {
    int64_t q = n / d;
    if ((n % d != 0) && ((n < 0) != (d < 0))) --q;
    return q;
}

/// n / area for n = n0 + k * step, k = 0, 1, 2, ...: truncated like C division while n stays
/// non-negative, which the caller checks at both ends of the run.
struct Stepper {
    // q and r are the current quotient and remainder; dq and dr are what one step adds to them.
    int32_t q = 0, r = 0, dq = 0, dr = 0, area = 1;
    void Start(int64_t n0, int64_t step, int32_t a) {
        area = a;
        q = int32_t(n0 / a);
        r = int32_t(n0 % a);
        // Flooring keeps dr in 0 .. area - 1 even for a negative step, so Next only ever has to
        // carry upwards.
        int64_t d = FloorDiv(step, a);
        dq = int32_t(d);
        dr = int32_t(step - d * a);
    }
    int value() const { return q; }
    void Next() {
        q += dq;
        r += dr;
        // r and dr are both below area, so one carry is enough. From n0 = 7, step -3 and area 5: q
        // 1, r 2, then q 0, r 4 (n = 4), then r 6 carries to q 0, r 1 (n = 1).
        int32_t carry = r >= area;
        r -= carry * area;
        q += carry;
    }
};

inline uint32_t Div255(uint32_t v) { return v / 255; }

} // namespace

namespace {

// d is a frame pixel (ARGB); r, g, b, a are the incoming colour, not yet multiplied by alpha
// unless the mode is Premultiplied. Half-transparent white (a = 128) over opaque black gives 128
// per colour and alpha 128 + 127 = 255.
inline uint32_t Blended(uint32_t d, uint32_t r, uint32_t g, uint32_t b, uint32_t a, Blend blend) {
    uint32_t dr = (d >> 16) & 0xff, dg = (d >> 8) & 0xff, db = d & 0xff, da = d >> 24;
    if (blend != Blend::Premultiplied && a < 255) {
        r = Div255(r * a);
        g = Div255(g * a);
        b = Div255(b * a);
    }
    // Added light leaves the frame's alpha as it was; only the colours grow, capped at 255.
    if (blend == Blend::Additive) {
        dr = std::min(255u, r + dr);
        dg = std::min(255u, g + dg);
        db = std::min(255u, b + db);
    } else {
        uint32_t k = 255 - a;
        // The cap matters for premultiplied colours larger than their alpha, which would otherwise
        // spill into the neighbouring channel when packed.
        dr = std::min(255u, r + Div255(k * dr));
        dg = std::min(255u, g + Div255(k * dg));
        db = std::min(255u, b + Div255(k * db));
        da = a + Div255(k * da);
    }
    return (da << 24) | (dr << 16) | (dg << 8) | db;
}

} // namespace

// Same rounding as the tinted copies and the triangles. Untinted rectangle copies use shifts
// instead and may differ slightly.
uint32_t BlendPixel(uint32_t d, uint32_t r, uint32_t g, uint32_t b, uint32_t a, Blend blend) {
    return Blended(d, r, g, b, a, blend);
}

namespace {

#if defined(__SSE2__)
/// floor(x / 255) in each 16-bit lane, for x up to 255 * 255.
inline __m128i Div255x8(__m128i x) { return _mm_srli_epi16(_mm_mulhi_epu16(x, _mm_set1_epi16(short(0x8081))), 7); }

/// Four RGBA texels as two registers of 16-bit lanes in the frame's order (blue, green, red, alpha).
inline void Unpack(const uint8_t* in, __m128i& lo, __m128i& hi) {
    const __m128i zero = _mm_setzero_si128();
    __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
    lo = _mm_unpacklo_epi8(p, zero);
    hi = _mm_unpackhi_epi8(p, zero);
    // Swaps lanes 0 and 2 of each texel, so red, green, blue, alpha becomes blue, green, red,
    // alpha, matching the frame's byte order in memory.
    lo = _mm_shufflehi_epi16(_mm_shufflelo_epi16(lo, _MM_SHUFFLE(3, 0, 1, 2)), _MM_SHUFFLE(3, 0, 1, 2));
    hi = _mm_shufflehi_epi16(_mm_shufflelo_epi16(hi, _MM_SHUFFLE(3, 0, 1, 2)), _MM_SHUFFLE(3, 0, 1, 2));
}

// Spreads each pixel's alpha over its four lanes, so one multiply can apply it to all channels.
inline __m128i Alphas(__m128i v) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(v, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}
#endif

/// One row of texels times a colour, blended with premultiplying and dividing by 255.
int ModulatedRow(const uint8_t* in, uint32_t* out, int w, Color8 mod) {
    // Returns how many texels were done, a multiple of four; the caller finishes the rest one by
    // one. Without SSE2 that is 0 and the caller's loop does the whole row.
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    // The intrinsic takes the highest lane first, so this lines up with the blue, green, red,
    // alpha lanes from Unpack.
    const __m128i m = _mm_set_epi16(short(mod.a), short(mod.r), short(mod.g), short(mod.b), short(mod.a),
                                    short(mod.r), short(mod.g), short(mod.b));
    const __m128i alphaLane = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    const __m128i full = _mm_set1_epi16(255);
    for (; i + 4 <= w; i += 4, in += 16) {
        __m128i slo, shi;
        Unpack(in, slo, shi);
        // A product of two channels is at most 255 * 255 = 65025, which still fits an unsigned
        // 16-bit lane, so the low half of the multiply loses nothing.
        slo = Div255x8(_mm_mullo_epi16(slo, m));
        shi = Div255x8(_mm_mullo_epi16(shi, m));
        __m128i alo = Alphas(slo), ahi = Alphas(shi);
        // Colours times alpha; the alpha lane times 255 keeps it.
        __m128i klo = _mm_or_si128(_mm_andnot_si128(alphaLane, alo), _mm_and_si128(alphaLane, full));
        __m128i khi = _mm_or_si128(_mm_andnot_si128(alphaLane, ahi), _mm_and_si128(alphaLane, full));
        slo = Div255x8(_mm_mullo_epi16(slo, klo));
        shi = Div255x8(_mm_mullo_epi16(shi, khi));
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + i));
        __m128i dlo = _mm_unpacklo_epi8(d, zero), dhi = _mm_unpackhi_epi8(d, zero);
        dlo = Div255x8(_mm_mullo_epi16(dlo, _mm_sub_epi16(full, alo)));
        dhi = Div255x8(_mm_mullo_epi16(dhi, _mm_sub_epi16(full, ahi)));
        // The source part is at most a and the frame part at most 255 - a, so the sums stay within
        // 255 and packing changes no value.
        __m128i r = _mm_packus_epi16(_mm_add_epi16(slo, dlo), _mm_add_epi16(shi, dhi));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), r);
    }
#endif
    return i;
}

/// One row blended the renderer's plain way: shifts by 8 bits, empty texels skipped, opaque ones copied.
int PlainBlendRow(const uint8_t* in, uint32_t* out, int w) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphaLane = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    const __m128i full = _mm_set1_epi16(255);
    // Colours are weighted by 256 - a because the sum is shifted down by 8 bits; the largest sum,
    // 255 * 256 = 65280, still fits the lane.
    const __m128i w256 = _mm_set1_epi16(256);
    for (; i + 4 <= w; i += 4, in += 16) {
        __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
        __m128i alpha = _mm_srli_epi32(p, 24);
        // Four empty texels leave the frame untouched. The loop header still advances i and in.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero)) == 0xffff) continue;
        __m128i slo, shi;
        Unpack(in, slo, shi);
        __m128i alo = Alphas(slo), ahi = Alphas(shi);
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + i));
        __m128i dlo = _mm_unpacklo_epi8(d, zero), dhi = _mm_unpackhi_epi8(d, zero);
        // Colours: (d * (256 - a) + s * a) >> 8; alpha: a + ((d * (255 - a)) >> 8).
        __m128i clo = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(dlo, _mm_sub_epi16(w256, alo)), _mm_mullo_epi16(slo, alo)), 8);
        __m128i chi = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(dhi, _mm_sub_epi16(w256, ahi)), _mm_mullo_epi16(shi, ahi)), 8);
        __m128i xlo = _mm_add_epi16(alo, _mm_srli_epi16(_mm_mullo_epi16(dlo, _mm_sub_epi16(full, alo)), 8));
        __m128i xhi = _mm_add_epi16(ahi, _mm_srli_epi16(_mm_mullo_epi16(dhi, _mm_sub_epi16(full, ahi)), 8));
        clo = _mm_or_si128(_mm_andnot_si128(alphaLane, clo), _mm_and_si128(alphaLane, xlo));
        chi = _mm_or_si128(_mm_andnot_si128(alphaLane, chi), _mm_and_si128(alphaLane, xhi));
        __m128i blended = _mm_packus_epi16(clo, chi);
        // Empty texels keep the frame, opaque ones replace it.
        __m128i src = _mm_packus_epi16(slo, shi);
        // The shift formula is not exact at the ends, so both are selected separately: at a = 255
        // white over black would give 65025 >> 8 = 254, and at a = 0 a frame alpha of 255 would
        // drop to 254.
        __m128i empty = _mm_cmpeq_epi32(alpha, zero), opaque = _mm_cmpeq_epi32(alpha, _mm_set1_epi32(255));
        __m128i r = _mm_or_si128(_mm_and_si128(opaque, src), _mm_andnot_si128(opaque, blended));
        r = _mm_or_si128(_mm_and_si128(empty, d), _mm_andnot_si128(empty, r));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), r);
    }
#endif
    return i;
}

} // namespace

// Copies w by h texels from (sx, sy) to (dx, dy) without scaling. Nothing is clipped here, not
// even to the target's clip, so both rectangles must already lie inside their pictures. With blend
// false the texels, tinted if mod is not white, replace the frame, alpha included, and mode is
// ignored.
void BlitRect(const Target& t, const Source& s, int sx, int sy, int dx, int dy, int w, int h, Color8 mod, bool blend,
              Blend mode) {
    const bool modColor = mod.r != 255 || mod.g != 255 || mod.b != 255, modAlpha = mod.a != 255;
    const uint32_t mr = mod.r, mg = mod.g, mb = mod.b, ma = mod.a;
    if (blend && mode != Blend::Alpha) {
        // Light added, or colours already multiplied by their alpha (the tint's alpha scales them).
        for (int row = 0; row < h; ++row) {
            const uint8_t* in = s.pixels + size_t(sy + row) * size_t(s.pitch) + size_t(sx) * 4;
            uint32_t* out = t.pixels + size_t(dy + row) * size_t(t.pitch) + size_t(dx);
            for (int i = 0; i < w; ++i, in += 4) {
                uint32_t r = Div255(in[0] * mr), g = Div255(in[1] * mg), b = Div255(in[2] * mb), a = Div255(in[3] * ma);
                // Blended does not multiply premultiplied colours by alpha, so the tint's alpha
                // has to be applied to them here or a fading picture would keep its brightness.
                if (mode == Blend::Premultiplied) r = Div255(r * ma), g = Div255(g * ma), b = Div255(b * ma);
                out[i] = Blended(out[i], r, g, b, a, mode);
            }
        }
        return;
    }
    for (int row = 0; row < h; ++row) {
        const uint8_t* in = s.pixels + size_t(sy + row) * size_t(s.pitch) + size_t(sx) * 4;
        uint32_t* out = t.pixels + size_t(dy + row) * size_t(t.pitch) + size_t(dx);
        if (!modColor && !modAlpha) {
            if (!blend) {
                // Red and blue change places.
                const auto* texels = reinterpret_cast<const uint32_t*>(in);
                for (int i = 0; i < w; ++i) {
                    const uint32_t p = texels[i];
                    // Read as a little-endian word, a texel is alpha, blue, green, red from the
                    // top byte: 0xff112233 becomes 0xff332211.
                    out[i] = (p & 0xff00ff00u) | ((p & 0xffu) << 16) | ((p >> 16) & 0xffu);
                }
                continue;
            }
            // Plain blending: shifts by 8 bits, opaque texels copied, red and blue side by side.
            const int done = PlainBlendRow(in, out, w);
            in += size_t(done) * 4;
            // Finishes what the four-at-a-time loop left over, with the same rounding, so no seam
            // shows at the end of a row.
            for (int i = done; i < w; ++i, in += 4) {
                const uint32_t a = in[3];
                if (a == 0) continue;
                const uint32_t src = (a << 24) | (uint32_t(in[0]) << 16) | (uint32_t(in[1]) << 8) | in[2];
                if (a == 255) {
                    out[i] = src;
                    continue;
                }
                const uint32_t d = out[i];
                uint32_t rb = d & 0xff00ff, g = d & 0xff00;
                // Red and blue share one word with a gap between them. The difference may wrap
                // below zero, but adding rb back and masking cancels that, leaving (d * (256 - a)
                // + s * a) >> 8 in each channel.
                rb = (rb + (((src & 0xff00ff) - rb) * a >> 8)) & 0xff00ff;
                g = (g + (((src & 0xff00) - g) * a >> 8)) & 0xff00;
                const uint32_t da = a + ((d >> 24) * (a ^ 0xff) >> 8);
                out[i] = rb | g | (da << 24);
            }
            continue;
        }
        // The vector row always blends, so overwriting copies start at texel 0 in the loop below.
        const int done = blend ? ModulatedRow(in, out, w, mod) : 0;
        in += size_t(done) * 4;
        for (int i = done; i < w; ++i, in += 4) {
            uint32_t r = in[0], g = in[1], b = in[2], a = in[3];
            if (modColor) r = Div255(r * mr), g = Div255(g * mg), b = Div255(b * mb);
            if (modAlpha) a = Div255(a * ma);
            if (!blend) {
                out[i] = (a << 24) | (r << 16) | (g << 8) | b;
            } else if (a == 255) {
                // Gives what Blended would give for an opaque texel, without reading the frame.
                out[i] = 0xff000000u | (r << 16) | (g << 8) | b;
            } else if (a != 0) {
                out[i] = Blended(out[i], r, g, b, a, Blend::Alpha);
            }
        }
    }
}

// Stores 16 pixels at a time, then 4, then singles: n = 23 takes one block of 16, one of 4 and 3
// singles. The stores need no alignment, and n <= 0 writes nothing.
void Fill32(uint32_t* p, int n, uint32_t value) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i v = _mm_set1_epi32(int(value));
    for (; i + 16 <= n; i += 16) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i), v);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i + 4), v);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i + 8), v);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i + 12), v);
    }
    for (; i + 4 <= n; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i), v);
#endif
    for (; i < n; ++i) p[i] = value;
}

// Clips nothing, so the rectangle must lie inside the frame; an empty or negative size draws
// nothing. Without blending the colour's alpha is stored as given.
void FillRect(const Target& t, int x, int y, int w, int h, Color8 c, bool blend) {
    if (w <= 0 || h <= 0) return;
    if (!blend || c.a == 255) {
        const uint32_t value = (uint32_t(blend ? 255 : c.a) << 24) | (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b;
        for (int row = 0; row < h; ++row) Fill32(t.pixels + size_t(y + row) * size_t(t.pitch) + size_t(x), w, value);
        return;
    }
    // The colour premultiplied once, then each pixel scaled by what is left.
    const uint32_t a = c.a, k = 255 - a;
    const uint32_t r = Div255(c.r * a), g = Div255(c.g * a), b = Div255(c.b * a);
    for (int row = 0; row < h; ++row) {
        uint32_t* out = t.pixels + size_t(y + row) * size_t(t.pitch) + size_t(x);
        for (int i = 0; i < w; ++i) {
            const uint32_t d = out[i];
            // Each frame part is at most k and each colour part at most a, so a sum never passes
            // 255 and no channel spills into the next. That is why no cap is needed.
            out[i] = ((Div255(k * (d >> 24)) + a) << 24) | ((Div255(k * ((d >> 16) & 0xff)) + r) << 16) |
                     ((Div255(k * ((d >> 8) & 0xff)) + g) << 8) | (Div255(k * (d & 0xff)) + b);
        }
    }
}

// Corners are in half pixels with y down, so pixel x has its centre at 2x + 1. They are taken by
// value because their texel coordinates are adjusted below. Either winding is drawn.
void BlitTriangle(const Target& t, const Source& s, Corner c0, Corner c1, Corner c2, Blend blend) {
    if (!t.pixels || !s.pixels || s.width <= 0 || s.height <= 0) return;
    int area = Cross(c0, c1, c2.x, c2.y);
    // Corners on one line cover nothing, and area is the divisor for every interpolated value
    // below.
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
        // Rectangles that do not meet leave a zero or negative size, which the next call and the
        // check before drawing both treat as empty.
        bx = x0, by = y0, bw = x1 - x0, bh = y1 - y0;
    };
    intersect(0, 0, t.width, t.height);
    intersect(t.clipX, t.clipY, t.clipW, t.clipH);

    // Texel coordinates reach the largest corner value included: pull that corner in by one.
    {
        int sx0 = std::min({c0.u, c1.u, c2.u}), sx1 = std::max({c0.u, c1.u, c2.u});
        int sy0 = std::min({c0.v, c1.v, c2.v}), sy1 = std::max({c0.v, c1.v, c2.v});
        // With u from 0 to 16 the far corners become 15, the last texel of a 16-wide picture. When
        // all corners share one value it stays, or a constant 5 would read texel 4.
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
    // Edge value 0 belongs to the edge opposite corner 0 and is that corner's weight, and likewise
    // for 1 and 2; together they sum to area. The factor 2 is there because one pixel is two
    // half-pixel units.
    int e0x = (c1.y - c2.y) * 2, e1x = (c2.y - c0.y) * 2, e2x = (c0.y - c1.y) * 2; // per pixel to the right
    int e0y = (c2.x - c1.x) * 2, e1y = (c0.x - c2.x) * 2, e2y = (c1.x - c0.x) * 2; // per row down
    int px = bx * 2 + 1, py = by * 2 + 1;                                          // first pixel's centre
    int w0row = Cross(c1, c2, px, py), w1row = Cross(c2, c0, px, py), w2row = Cross(c0, c1, px, py);
    // Flips a counter-clockwise triangle so that inside means non-negative for both windings,
    // matching the absolute area.
    if (!clockwise) {
        e0x = -e0x, e1x = -e1x, e2x = -e2x, e0y = -e0y, e1y = -e1y, e2y = -e2y;
        w0row = -w0row, w1row = -w1row, w2row = -w2row;
    }
    // A centre exactly on an edge has value 0, and -1 pushes it outside unless the edge is top or
    // left. Values are whole numbers, so no other pixel is affected. The bias serves only the
    // coverage test, not the interpolation.
    const int bias0 = IsTopLeft(c1, c2, clockwise) ? 0 : -1;
    const int bias1 = IsTopLeft(c2, c0, clockwise) ? 0 : -1;
    const int bias2 = IsTopLeft(c0, c1, clockwise) ? 0 : -1;

    // Since the weights sum to area, u * area = w0 * (u0 - u2) + w1 * (u1 - u2) + u2 * area, which
    // needs only two weights.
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

    // The edge values advance in the loop header, so rows skipped by continue still keep them in
    // step.
    for (int row = 0; row < bh; ++row, w0row += e0y, w1row += e1y, w2row += e2y) {
        // The run of this row where all three edge functions (with their biases) are non-negative.
        int64_t lo = 0, hi = bw;
        // Narrows lo .. hi (hi excluded) to the pixels k where w + k * step >= 0. With w = -5 and
        // step 2 the first is k = 3; with w = 5 and step -2, hi becomes 5 / 2 + 1 = 3, keeping k =
        // 0, 1, 2.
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
        // Weights at the run's first pixel, without the biases and in 64 bits, as the products
        // with texel offsets and colours can outgrow 32.
        const int64_t w0 = int64_t(w0row) + int64_t(x0) * e0x, w1 = int64_t(w1row) + int64_t(x0) * e1x;
        const int64_t w2 = int64_t(w2row) + int64_t(x0) * e2x;
        uint32_t* out = t.pixels + size_t(by + row) * size_t(t.pitch) + size_t(bx + x0);

        const int64_t nu = w0 * su0 + w1 * su1 + baseU, nv = w0 * sv0 + w1 * sv1 + baseV;
        const int64_t nuEnd = nu + stepU * (n - 1), nvEnd = nv + stepV * (n - 1);
        // The numerators change linearly along the run, so non-negative ends mean non-negative
        // everywhere, as Stepper needs. Otherwise each pixel is divided on its own and clamped.
        const bool exact = nu >= 0 && nv >= 0 && nuEnd >= 0 && nvEnd >= 0;
        Stepper U, V, R, G, B, A;
        U.Start(exact ? nu : 0, stepU, area);
        V.Start(exact ? nv : 0, stepV, area);
        if (!uniform) {
            // No sign check is needed for colours: inside the run the weights are non-negative,
            // and so are the channels.
            R.Start(w0 * k0.r + w1 * k1.r + w2 * k2.r, int64_t(e0x) * k0.r + int64_t(e1x) * k1.r + int64_t(e2x) * k2.r, area);
            G.Start(w0 * k0.g + w1 * k1.g + w2 * k2.g, int64_t(e0x) * k0.g + int64_t(e1x) * k1.g + int64_t(e2x) * k2.g, area);
            B.Start(w0 * k0.b + w1 * k1.b + w2 * k2.b, int64_t(e0x) * k0.b + int64_t(e1x) * k1.b + int64_t(e2x) * k2.b, area);
            A.Start(w0 * k0.a + w1 * k1.a + w2 * k2.a, int64_t(e0x) * k0.a + int64_t(e1x) * k1.a + int64_t(e2x) * k2.a, area);
        }
        uint32_t mr = k0.r, mg = k0.g, mb = k0.b, ma = k0.a;
        // The common case: untinted texels, all inside the picture (texel coordinates move
        // monotonically along the run, so its two ends tell).
        if (exact && uniform && blend == Blend::Alpha && !modColor && !modAlpha) {
            const int64_t u1 = nuEnd / area, v1 = nvEnd / area;
            if (U.value() < s.width && V.value() < s.height && u1 < s.width && v1 < s.height) {
                const int pitch = s.pitch / 4;
                const auto* texels = reinterpret_cast<const uint32_t*>(s.pixels);
                for (int i = 0; i < n; ++i) {
                    const uint32_t p = texels[size_t(V.value()) * size_t(pitch) + size_t(U.value())];
                    // Advance before the tests below, or a skipped texel would shift the rest of
                    // the run.
                    U.Next(), V.Next();
                    const uint32_t a = p >> 24;
                    if (a == 0) continue;
                    if (a == 255) {
                        out[i] = (p & 0xff00ff00u) | ((p & 0xffu) << 16) | ((p >> 16) & 0xffu);
                        continue;
                    }
                    out[i] = Blended(out[i], p & 0xff, (p >> 8) & 0xff, (p >> 16) & 0xff, a, blend);
                }
                continue;
            }
        }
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
            // Coordinates outside the picture repeat its border texels.
            sx = std::clamp(sx, 0, s.width - 1);
            sy = std::clamp(sy, 0, s.height - 1);
            const uint8_t* texel = s.pixels + size_t(sy) * size_t(s.pitch) + size_t(sx) * 4;
            uint32_t r = texel[0], g = texel[1], b = texel[2], a = texel[3];
            if (modColor) r = Div255(r * mr), g = Div255(g * mg), b = Div255(b * mb);
            if (modAlpha) a = Div255(a * ma);
            if (blend == Blend::Premultiplied && modAlpha) {
                r = Div255(r * ma), g = Div255(g * ma), b = Div255(b * ma);
            }
            // A premultiplied texel with alpha 0 can still carry colour, which is then added as
            // light, so it must not be skipped.
            if (a == 0 && blend != Blend::Premultiplied) continue;
            // Opaque texels replace the pixel, except in Additive mode, where the frame's colour
            // still counts.
            if (a == 255 && blend != Blend::Additive) {
                out[i] = 0xff000000u | (r << 16) | (g << 8) | b;
                continue;
            }
            out[i] = Blended(out[i], r, g, b, a, blend);
        }
    }
}

namespace {

/// A few threads that draw bands of a batch with the calling thread.
class Workers {
public:
    // The threads start on the first call and are joined when the static object is destroyed at
    // program exit.
    static Workers& Get() {
        static Workers workers;
        return workers;
    }
    /// One band in a process forked from the one that started the threads (they did not come along).
    int bands() const { return getpid() == _pid ? int(_threads.size()) + 1 : 1; }
    /// Runs job(0) .. job(bands() - 1), job(0) on the calling thread, and returns when all are done.
    void Run(const std::function<void(int)>& job) {
        {
            // Job, count and generation change together under the lock, so a waking thread sees a
            // complete set. There is one slot for the job, so calls to Run must not overlap.
            std::lock_guard<std::mutex> lock(_m);
            _job = &job;
            _pending = int(_threads.size());
            ++_generation;
        }
        _wake.notify_all();
        job(0);
        std::unique_lock<std::mutex> lock(_m);
        // The job belongs to the caller and is only pointed to, so Run may not return while a
        // thread could still be using it.
        _done.wait(lock, [&] { return _pending == 0; });
        _job = nullptr;
    }
    ~Workers() {
        {
            std::lock_guard<std::mutex> lock(_m);
            _stop = true;
        }
        _wake.notify_all();
        for (auto& t : _threads) t.join();
    }

private:
    Workers() : _pid(getpid()) {
        unsigned cores = std::thread::hardware_concurrency();
        // One extra thread per four cores, at most three: 8 cores give 2 extra and 3 bands. A core
        // count of 0, meaning unknown, gives none.
        int extra = std::clamp(int(cores / 4), 0, 3);
        // Threads are started in the body, once every member they touch has been constructed.
        // Numbering begins at 1 because band 0 is the caller's.
        for (int i = 1; i <= extra; ++i) _threads.emplace_back([this, i] { Loop(i); });
    }
    void Loop(int band) {
        // Matches the initial generation, so a fresh thread waits; if a job was published before
        // it got here, the numbers differ and the job is not missed.
        uint64_t seen = 0;
        for (;;) {
            const std::function<void(int)>* job;
            {
                std::unique_lock<std::mutex> lock(_m);
                _wake.wait(lock, [&] { return _stop || _generation != seen; });
                if (_stop) return;
                seen = _generation;
                job = _job;
            }
            (*job)(band);
            std::lock_guard<std::mutex> lock(_m);
            // Only the last thread to finish wakes the caller.
            if (--_pending == 0) _done.notify_one();
        }
    }
    std::vector<std::thread> _threads;
    std::mutex _m;
    std::condition_variable _wake, _done;
    const std::function<void(int)>* _job = nullptr;
    uint64_t _generation = 0;
    int _pending = 0;
    bool _stop = false;
    pid_t _pid;
};

// Below this many pixels a batch is drawn in one pass: waking threads would cost more.
constexpr int64_t kBandedArea = 150000;

} // namespace

// Only the clip rectangle is taken from the target; the frame is supplied to Run. The source is
// stored with its pixel pointer, so those pixels must stay in place until Run has finished.
void Batch::Triangle(const Target& clip, const Source& source, Corner c0, Corner c1, Corner c2, Blend blend) {
    Op op{};
    op.triangle = true;
    op.source = source;
    op.c[0] = c0, op.c[1] = c1, op.c[2] = c2;
    op.blend = blend;
    op.clipX = clip.clipX, op.clipY = clip.clipY, op.clipW = clip.clipW, op.clipH = clip.clipH;
    op.top = std::min({c0.y, c1.y, c2.y}) >> 1;
    // Exclusive, and rounded up generously: a spare row costs only a check, while a missing one
    // would lose pixels at a band's edge.
    op.bottom = (std::max({c0.y, c1.y, c2.y}) >> 1) + 1;
    int left = std::min({c0.x, c1.x, c2.x}) >> 1, right = (std::max({c0.x, c1.x, c2.x}) >> 1) + 1;
    // Half the bounding box, before clipping. It only helps choose between one pass and bands, so
    // an estimate will do.
    _area += int64_t(right - left) * (op.bottom - op.top) / 2;
    _ops.push_back(op);
}

void Batch::Rect(const Source& source, int sx, int sy, int dx, int dy, int w, int h, Color8 mod, bool blend,
                 Blend mode) {
    if (w <= 0 || h <= 0) return;
    Op op{};
    op.triangle = false;
    op.source = source;
    // For copies the clip fields hold the source position and size instead. The target's clip is
    // not applied, so the rectangle has to arrive already clipped.
    op.clipX = sx, op.clipY = sy, op.clipW = w, op.clipH = h;
    op.dx = dx, op.dy = dy;
    op.mod = mod;
    op.blended = blend;
    op.blend = mode;
    op.top = dy, op.bottom = dy + h;
    _area += int64_t(w) * h;
    _ops.push_back(op);
}

void Batch::RunBand(const Target& target, int top, int bottom) const {
    // Recorded order is kept inside every band, so later drawing lands on top of earlier drawing
    // just as in a single pass.
    for (const Op& op : _ops) {
        if (op.bottom <= top || op.top >= bottom) continue;
        if (op.triangle) {
            Target t = target;
            int y0 = std::max(op.clipY, top), y1 = std::min(op.clipY + op.clipH, bottom);
            // Only the rows are narrowed to the band; the columns keep the clip recorded with the
            // triangle.
            t.clipX = op.clipX, t.clipW = op.clipW, t.clipY = y0, t.clipH = y1 - y0;
            if (t.clipH > 0) BlitTriangle(t, op.source, op.c[0], op.c[1], op.c[2], op.blend);
        } else {
            int y0 = std::max(op.dy, top), y1 = std::min(op.dy + op.clipH, bottom);
            if (y1 > y0) {
                // Rows cut off at the top are skipped in the source too: with dy = 10 and a band
                // starting at 16, reading starts 6 rows further down.
                BlitRect(target, op.source, op.clipX, op.clipY + (y0 - op.dy), op.dx, y0, op.clipW, y1 - y0, op.mod,
                         op.blended, op.blend);
            }
        }
    }
}

void Batch::Run(const Target& target) {
    if (_ops.empty()) return;
    int top = target.height, bottom = 0;
    for (const Op& op : _ops) top = std::min(top, op.top), bottom = std::max(bottom, op.bottom);
    // Keeps every band within the frame's rows, which also cuts copies that reach above or below
    // it.
    top = std::max(top, 0), bottom = std::min(bottom, target.height);
    // The pool is fetched only for a large batch, so small ones never start threads.
    Workers* workers = _area >= kBandedArea ? &Workers::Get() : nullptr;
    const int bands = workers ? workers->bands() : 1;
    if (bands <= 1 || bottom - top < 64) {
        RunBand(target, top, bottom);
    } else {
        const int rows = bottom - top;
        // Neighbouring bands compute the same boundary, so no row is lost or drawn twice: 100 rows
        // in 3 bands give 0-33, 33-66 and 66-100, ends excluded.
        workers->Run([&](int band) { RunBand(target, top + rows * band / bands, top + rows * (band + 1) / bands); });
    }
    // Cleared only now, because the bands read the list until the workers' Run returns.
    _ops.clear();
    _area = 0;
}

} // namespace ui::raster
