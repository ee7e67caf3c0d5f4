/*
 * Lays out a string and draws it as one cached texture. Setters only mark what became stale; the
 * work happens when a result is asked for. EnsureParsed turns the string into characters, layout()
 * places them for the current wrap width, Rasterise paints the glyphs into a surface, and Draw
 * puts that picture on the screen as a quad. Const getters fill the caches too, so measuring a
 * label can trigger parsing and layout.
 */
#include "ui/Text.h"

#include "base/Utf8.h"
#include "ui/RectTransform.h"
#include "ui/render/RenderDevice.h"

#include <SDL.h>

#include <cmath>

namespace ui {

using engine::Color;
using engine::Rect;

// The parsed characters, layout and texture are left out, so the copy builds its own.
Text::Text(const Text& other)
    : Graphic(other), resizeTextForBestFit(other.resizeTextForBestFit), _text(other._text), _settings(other._settings),
      _alignment(other._alignment), _rich(other._rich), _hOverflow(other._hOverflow), _vOverflow(other._vOverflow),
      _visible(other._visible) {}

Text::~Text() = default;

// Every change makes the picture stale; layoutChanged also drops the characters and measurements
// and tells the layout system that the size may differ.
void Text::Invalidate(bool layoutChanged) {
    _textureValid = false;
    if (layoutChanged) {
        _parsed = false;
        // -2 matches no result of WrapWidth (-1 or at least 0), so the next layout() call must
        // rebuild.
        _layoutWidth = -2;
        _preferredWidth = -1;
        SetLayoutDirty();
    }
}

void Text::SetText(std::string value) {
    if (value == _text) return;
    _text = std::move(value);
    Invalidate(true);
}
void Text::SetFontSize(int size) {
    if (size == _settings.fontSize) return;
    _settings.fontSize = size;
    Invalidate(true);
}
void Text::SetFontStyle(FontStyle style) {
    if (style == _settings.style) return;
    _settings.style = style;
    Invalidate(true);
}
void Text::SetFont(std::string family) {
    if (family == _settings.family) return;
    _settings.family = std::move(family);
    Invalidate(true);
}
void Text::SetLineSpacing(float v) {
    if (v == _settings.lineSpacing) return;
    _settings.lineSpacing = v;
    Invalidate(true);
}
void Text::SetAlignment(TextAnchor a) {
    if (a == _alignment) return;
    _alignment = a;
    // Alignment moves finished lines only when they are painted, so the layout stays valid.
    Invalidate(false);
}
void Text::SetSupportRichText(bool v) {
    if (v == _rich) return;
    _rich = v;
    Invalidate(true);
}
void Text::SetHorizontalOverflow(HorizontalWrapMode v) {
    if (v == _hOverflow) return;
    _hOverflow = v;
    Invalidate(true);
}
void Text::SetVerticalOverflow(VerticalWrapMode v) {
    if (v == _vOverflow) return;
    _vOverflow = v;
    Invalidate(false);
}
void Text::SetVisibleCharacters(int count) {
    // All negative counts mean "show everything" and are stored as one value, so the comparison
    // below sees no change between them.
    if (count < 0) count = -1;
    if (count == _visible) return;
    _visible = count;
    // The layout still covers the hidden characters, so the label keeps its size and line breaks
    // while text is revealed.
    _textureValid = false;
}

void Text::EnsureParsed() const {
    if (_parsed) return;
    _chars = RichText::Parse(_text, _rich);
    _parsed = true;
    _layoutWidth = -2;
}

int Text::characterCount() const {
    EnsureParsed();
    return int(_chars.size());
}

std::string Text::revealedText() const {
    if (_visible < 0) return _text;
    return _rich ? RichText::Prefix(_text, size_t(_visible)) : base::Utf8::Substring(_text, 0, size_t(_visible));
}

// -1 means no wrapping, used when overflow is allowed or there is no rect.
float Text::WrapWidth() const {
    if (_hOverflow == HorizontalWrapMode::Overflow) return -1;
    RectTransform* rt = rectTransform();
    return rt ? std::max(0.0f, rt->rect().width) : -1;
}

const TextLayout& Text::layout() const {
    EnsureParsed();
    float w = WrapWidth();
    // Comparing the width here catches a resized rect, for which no setter of this class runs.
    if (w != _layoutWidth) {
        TextLayoutSettings s = _settings;
        s.wrapWidth = w;
        _layout.Build(_chars, s);
        _layoutWidth = w;
    }
    return _layout;
}

float Text::preferredWidth() const {
    EnsureParsed();
    if (_preferredWidth < 0) {
        // A separate layout keeps the cached, wrapped one intact.
        TextLayout unwrapped;
        TextLayoutSettings s = _settings;
        s.wrapWidth = -1;
        unwrapped.Build(_chars, s);
        _preferredWidth = std::ceil(unwrapped.width());
    }
    return _preferredWidth;
}

// Depends on the current rect width, as wrapping sets the number of lines.
float Text::preferredHeight() const { return std::ceil(layout().height()); }

namespace {

/// Straight-alpha "over" of a white glyph tinted by `tint` onto an RGBA32 surface.
void BlitGlyph(SDL_Surface* dst, SDL_Surface* glyph, int dx, int dy, Color tint) {
    SDL_Surface* g = glyph;
    bool converted = false;
    if (g->format->format != SDL_PIXELFORMAT_ARGB8888) {
        g = SDL_ConvertSurfaceFormat(glyph, SDL_PIXELFORMAT_ARGB8888, 0);
        // Only the converted copy is freed at the end; the glyph passed in stays with its owner.
        converted = true;
        if (!g) return;
    }
    float tr = tint.r * 255, tg = tint.g * 255, tb = tint.b * 255;
    for (int y = 0; y < g->h; ++y) {
        int ty = dy + y;
        if (ty < 0 || ty >= dst->h) continue;
        auto* srow = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(g->pixels) + y * g->pitch);
        auto* drow = static_cast<Uint8*>(dst->pixels) + ty * dst->pitch;
        for (int x = 0; x < g->w; ++x) {
            int tx = dx + x;
            if (tx < 0 || tx >= dst->w) continue;
            // Only the glyph's alpha, the top byte of ARGB8888, is used; its colour comes from the
            // tint.
            float sa = float(srow[x] >> 24) / 255.0f * tint.a;
            if (sa <= 0) continue;
            Uint8* d = drow + tx * 4;
            float da = d[3] / 255.0f;
            float oa = sa + da * (1 - sa);
            // Colours are weighted by alpha and divided by the combined alpha, as the surface is
            // not premultiplied. Half coverage on an empty pixel keeps the full tint colour with
            // alpha 0.5, stored as 128. The early exit above keeps oa over zero.
            auto mix = [&](float s, Uint8 dc) { return Uint8(std::lround((s * sa + dc * da * (1 - sa)) / oa)); };
            d[0] = mix(tr, d[0]);
            d[1] = mix(tg, d[1]);
            d[2] = mix(tb, d[2]);
            d[3] = Uint8(std::lround(oa * 255));
        }
    }
    if (converted) SDL_FreeSurface(g);
}

} // namespace

bool Text::HasTaggedRuns() const {
    for (const PlacedGlyph& g : layout().glyphs()) {
        if (g.tinted) return true;
    }
    return false;
}

void Text::Rasterise(float rectW, float rectH, float scale, Color untagged) {
    _texture.reset();
    // Marked valid before any early return, so a label that yields no picture is not tried again
    // each frame until one of these keys changes.
    _textureValid = true;
    _textureForColor = untagged;
    _textureForSize = {rectW, rectH};
    _textureForVisible = _visible;
    _textureForScale = scale;
    const TextLayout& lay = layout();
    auto& lines = lay.lines();
    // Lines that fit (all of them when vertical overflow is allowed).
    size_t shown = lines.size();
    if (_vOverflow == VerticalWrapMode::Truncate) {
        shown = 0;
        while (shown < lines.size() && lines[shown].top + lines[shown].height <= rectH + 0.5f) ++shown;
    }
    if (shown == 0) return;
    float total = lines[shown - 1].top + lines[shown - 1].height;
    // Alignment values run row by row, three to a row: 4 gives column 1 and row 1, the middle
    // centre.
    int col = int(_alignment) % 3, row = int(_alignment) / 3;
    // With a rect 50 high and lines of 20, Truncate shows two lines (the third would end at 60),
    // so total is 40 and the middle row starts at 5.
    float top = row == 0 ? 0 : row == 1 ? (rectH - total) / 2 : rectH - total;
    std::vector<float> offsets(shown);
    float minX = 1e30f, maxX = -1e30f;
    for (size_t i = 0; i < shown; ++i) {
        offsets[i] = col == 0 ? 0 : col == 1 ? (rectW - lines[i].width) / 2 : rectW - lines[i].width;
        // Whole canvas units keep the lines' starts off fractions.
        offsets[i] = std::round(offsets[i]);
        minX = std::min(minX, offsets[i]);
        maxX = std::max(maxX, offsets[i] + lines[i].width);
    }
    // Glyph images may reach past their advance (italics): leave a margin (in pixels).
    int margin = int(std::ceil(float(_settings.fontSize) * scale * 0.25f)) + 1;
    // The surface spans just the shown lines, from the leftmost start to the rightmost end, with
    // the margin on both sides.
    int w = int(std::ceil((maxX - minX) * scale)) + 2 * margin;
    int h = int(std::ceil(total * scale)) + 1;
    if (w <= 2 * margin || h <= 1) return;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return;
    SDL_FillRect(s, nullptr, 0);
    bool any = false;
    for (size_t li = 0; li < shown; ++li) {
        const auto& line = lines[li];
        for (int gi = line.first; gi < line.first + line.count; ++gi) {
            const PlacedGlyph& g = lay.glyphs()[gi];
            // Hidden glyphs are skipped but keep their place in the layout, so visible ones do not
            // shift.
            if (_visible >= 0 && g.index >= _visible) continue;
            // The font is opened at the scaled size, so glyphs are drawn at screen resolution
            // instead of being stretched.
            TTF_Font* font = Fonts::Get(_settings.family, g.style, int(std::lround(float(g.size) * scale)));
            if (!font) continue;
            const Glyph& glyph = Fonts::GetGlyph(font, g.cp);
            if (!glyph.surface) continue;
            BlitGlyph(s, glyph.surface, int(std::lround((g.x + offsets[li] - minX) * scale)) + margin,
                      int(std::lround(g.top * scale)), g.tinted ? g.color : untagged);
            any = true;
        }
    }
    if (!any) {
        SDL_FreeSurface(s);
        return;
    }
    _texture = std::make_shared<Texture>(s, "text");
    // In canvas units, relative to the rect's top-left corner.
    _textureRect = {minX - float(margin) / scale, -std::round(top) - float(h) / scale, float(w) / scale, float(h) / scale};
}

void Text::Draw(UIDrawContext& ctx) {
    RectTransform* rt = rectTransform();
    if (!rt || _text.empty()) return;
    Color c = color * tint;
    c.a *= ctx.alpha;
    if (c.a <= 0.001f) return;
    Rect r = rt->rect();
    float scale = ctx.scale > 0.01f ? ctx.scale : 1.0f;
    // Untagged runs in white are tinted when drawn; with tags the label's colour is baked in.
    const bool tagged = HasTaggedRuns();
    // Alpha is kept out of the picture and applied to the quad, so fading a label does not repaint
    // it. A colour change repaints only labels with tagged runs.
    const Color untagged = tagged ? Color{c.r, c.g, c.b, 1} : Color::white();
    if (!_textureValid || _textureForSize.x != r.width || _textureForSize.y != r.height || _textureForVisible != _visible ||
        _textureForScale != scale || _textureForColor != untagged) {
        Rasterise(r.width, r.height, scale, untagged);
    }
    if (!_texture) return;
    // _textureRect.y is the picture's bottom edge measured from the rect's top, hence negative for
    // text inside the rect, and is added to yMax.
    Rect local{r.xMin() + _textureRect.x, r.yMax() + _textureRect.y, _textureRect.width, _textureRect.height};
    ctx.device.DrawQuad(ScreenCorners(local), _texture.get(), {0, 0, 1, 1}, tagged ? Color{1, 1, 1, c.a} : c,
                        material.get());
}

} // namespace ui
