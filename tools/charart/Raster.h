#pragma once
// A small RGBA canvas with filled shapes, drawn with 4x4 supersampling at the edges.
#include <cstdint>
#include <string>
#include <vector>

namespace charart {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    static Rgba Hex(const std::string& hex); // "rrggbb" or "rrggbbaa"
    Rgba Shade(float factor) const;          // darker below 1, lighter above
};

class Canvas {
public:
    Canvas(int width, int height) : _w(width), _h(height), _px(static_cast<size_t>(width) * height) {}
    int width() const { return _w; }
    int height() const { return _h; }
    const std::vector<Rgba>& pixels() const { return _px; }
    Rgba At(int x, int y) const { return _px[static_cast<size_t>(y) * _w + x]; }

    void FillEllipse(float cx, float cy, float rx, float ry, Rgba c);
    void FillRect(float x, float y, float w, float h, Rgba c);
    void FillRoundRect(float x, float y, float w, float h, float radius, Rgba c);
    void FillTriangle(float x1, float y1, float x2, float y2, float x3, float y3, Rgba c);
    /// A closed polygon of (x, y) corners, filled by the even-odd rule.
    void FillPolygon(const std::vector<float>& xy, Rgba c);
    /// Lays `c` over one pixel with `coverage` (0..1) of its alpha; pixels outside are ignored.
    void Blend(int x, int y, Rgba c, float coverage);
    /// Makes the pixels inside the shape transparent again (cut-outs).
    void ClearRect(float x, float y, float w, float h);
    void ClearEllipse(float cx, float cy, float rx, float ry);
    /// Copies `src` with its top-left at (x, y).
    void Blit(const Canvas& src, int x, int y);
    bool SavePng(const std::string& path) const;

private:
    template <class Inside>
    void Fill(float x0, float y0, float x1, float y1, Rgba c, Inside inside);
    int _w, _h;
    std::vector<Rgba> _px;
};

/// Where `ShelfPack` put one picture: its index in the input, its page and its top-left corner.
struct Placement {
    size_t index;
    int page, x, y;
};

/// Packs pictures onto pages `pageWidth` wide, tallest first (ties keep their order), in rows, with a
/// pixel of gutter around each; a row that would pass `maxPageHeight` starts a new page. Gives the
/// placements in packing order; `pageHeights` gets each page's used height.
std::vector<Placement> ShelfPack(const std::vector<const Canvas*>& pictures, int pageWidth, int maxPageHeight,
                                 std::vector<int>& pageHeights);

/// The smallest power of two that is at least `smallest` and not below `value`.
int PowerOfTwoAtLeast(int value, int smallest);

} // namespace charart
