#pragma once
// Places styled characters on lines: word wrap at a width, explicit line breaks, line spacing and
// alignment. Units are canvas units (font pixels at the label's own size).
#include "ui/RichText.h"

#include <string>
#include <vector>

namespace ui {

enum class TextAnchor : int32_t {
    UpperLeft = 0, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight
};

struct PlacedGlyph {
    TTF_Font* font = nullptr; // valid until Fonts::Shutdown; look faces up again by style and size
    int size = 0;        // pixel size of `font`
    FontStyle style = FontStyle::Normal;
    char32_t cp = 0;
    float x = 0;        // left edge, from the layout's left
    float top = 0;      // top of the glyph box, downwards from the layout's top
    engine::Color color;
    bool tinted = false; // colour from a tag
    int index = 0;       // visible character index
};

struct TextLayoutSettings {
    std::string family = "DejaVuSans";
    int fontSize = 14;
    FontStyle style = FontStyle::Normal;
    float lineSpacing = 1;
    /// Wrap width in canvas units; negative means no wrapping.
    float wrapWidth = -1;
};

class TextLayout {
public:
    void Build(const std::vector<StyledChar>& chars, const TextLayoutSettings& settings);

    struct Line {
        float width = 0;
        float top = 0;    // from the layout's top
        float height = 0;
        int first = 0;    // index into glyphs
        int count = 0;
    };
    const std::vector<Line>& lines() const { return _lines; }
    const std::vector<PlacedGlyph>& glyphs() const { return _glyphs; }
    float width() const { return _width; }
    float height() const { return _height; }

private:
    std::vector<PlacedGlyph> _glyphs;
    std::vector<Line> _lines;
    float _width = 0;
    float _height = 0;
};

} // namespace ui
