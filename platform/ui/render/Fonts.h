#pragma once
// Fonts by style and size through SDL_ttf, with a glyph cache: each glyph is rasterised once (white,
// anti-aliased) and blitted from then on. The DejaVu faces cover Latin and Cyrillic.
#include <cstdint>
#include <string>

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace ui {

enum class FontStyle : int32_t { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

struct Glyph {
    SDL_Surface* surface = nullptr; // white glyph with alpha, font height tall; null for blanks
    int advance = 0;
};

class Fonts {
public:
    /// The folder holding DejaVuSans*.ttf (default /usr/share/fonts/truetype/dejavu). Closes the open
    /// faces: labels rasterised before keep their pictures until they change.
    static void SetDirectory(const std::string& dir);
    /// The face of a family ("DejaVuSans", "DejaVuSerif", ...) in a style and pixel size, or null.
    /// A style without its own file is made by slanting or emboldening the regular face.
    static TTF_Font* Get(const std::string& family, FontStyle style, int size);
    static const Glyph& GetGlyph(TTF_Font* font, char32_t cp);
    static int Ascent(TTF_Font* font);
    static int Height(TTF_Font* font);
    static int LineSkip(TTF_Font* font);
    /// Closes every font and frees the glyph cache.
    static void Shutdown();
};

} // namespace ui
