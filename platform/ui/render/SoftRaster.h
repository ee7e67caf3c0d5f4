#pragma once
// Drawing straight into a 32-bit ARGB frame in memory, with the coverage rules, texel choice and
// blending arithmetic of SDL's software renderer, so a picture is the same whichever path drew it.
//
// Triangles are scan-converted a row at a time: each row's span comes from the three edge functions
// solved once per row, and texel coordinates and colours step along the span with an integer
// quotient and remainder, so no pixel pays for a division.
#include <cstdint>
#include <vector>

namespace ui::raster {

enum class Blend : int32_t { Alpha = 0, Additive = 1, Premultiplied = 2 };

struct Color8 {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    bool operator==(const Color8&) const = default;
};

/// The frame: ARGB8888 pixels and the clip rectangle (rows from the top).
struct Target {
    uint32_t* pixels = nullptr;
    int pitch = 0; // in pixels
    int width = 0, height = 0;
    int clipX = 0, clipY = 0, clipW = 0, clipH = 0;
};

/// A texture: RGBA bytes (RGBA32), rows from the top.
struct Source {
    const uint8_t* pixels = nullptr;
    int pitch = 0; // in bytes
    int width = 0, height = 0;
};

/// A triangle corner: position in half pixels from the top-left, texel, colour.
struct Corner {
    int x = 0, y = 0;
    int u = 0, v = 0;
    Color8 color;
};

/// Draws a textured triangle, its texels times the corner colours, blended over the frame.
void BlitTriangle(const Target& target, const Source& source, Corner c0, Corner c1, Corner c2, Blend blend);

/// Copies a w x h block of the source at (sx, sy) to the frame at (dx, dy), texels times `mod`,
/// blended (`blend`) or replacing what is there; both rectangles must lie inside their pictures.
void BlitRect(const Target& target, const Source& source, int sx, int sy, int dx, int dy, int w, int h, Color8 mod,
              bool blend, Blend mode = Blend::Alpha);

/// Sets n pixels to one value, sixteen bytes at a time.
void Fill32(uint32_t* pixels, int n, uint32_t value);

/// Fills a rectangle (inside the frame) with a colour, replacing the pixels or blended over them.
void FillRect(const Target& target, int x, int y, int w, int h, Color8 color, bool blend);

/// Blends one source texel (r, g, b, a after modulation) over a frame pixel the way the frame's
/// blitters do.
uint32_t BlendPixel(uint32_t dst, uint32_t r, uint32_t g, uint32_t b, uint32_t a, Blend blend);

/// Drawing recorded for one batch and carried out in order. A big batch shares the rows of the frame
/// out among a few threads, each drawing every operation into its own band, so every pixel sees the
/// same operations in the same order as in one pass: the picture does not change.
class Batch {
public:
    void Triangle(const Target& clip, const Source& source, Corner c0, Corner c1, Corner c2, Blend blend);
    void Rect(const Source& source, int sx, int sy, int dx, int dy, int w, int h, Color8 mod, bool blend,
              Blend mode = Blend::Alpha);
    bool empty() const { return _ops.empty(); }
    /// Draws what was recorded into `target` and forgets it.
    void Run(const Target& target);

private:
    struct Op {
        bool triangle;
        Source source;
        Corner c[3];
        Blend blend;
        int clipX, clipY, clipW, clipH; // triangles: the clip; rectangles: source x, y and size
        int dx, dy;
        Color8 mod;
        bool blended;
        int top, bottom; // rows touched
    };
    void RunBand(const Target& target, int top, int bottom) const;
    std::vector<Op> _ops;
    int64_t _area = 0;
};

} // namespace ui::raster
