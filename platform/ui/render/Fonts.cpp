/*
 * Finds, opens and caches font faces and the glyph pictures drawn from them. Get turns family,
 * style and size into a cached face, trying several files in turn; GetGlyph fills a second cache
 * keyed by that face pointer. Both live in one shared Cache, so a face or glyph stays usable until
 * Shutdown, which SetDirectory also runs. There is no locking, so calls must not overlap between
 * threads.
 */
#include "ui/render/Fonts.h"

#include "engine/Debug.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <set>
#include <tuple>
#include <unordered_map>

namespace ui {

namespace {
struct Cache {
    std::string dir = "/usr/share/fonts/truetype/dejavu";
    std::map<std::tuple<std::string, int, int>, TTF_Font*> fonts;
    std::unordered_map<TTF_Font*, std::unordered_map<char32_t, Glyph>> glyphs;
    std::set<std::string> reported;
};
Cache& C() {
    // Allocated once and never deleted, so it can still be used while other static objects are
    // being destroyed.
    static auto* c = new Cache();
    return *c;
}

std::string FileOf(const std::string& family, FontStyle style) {
    bool serif = family.find("Serif") != std::string::npos;
    const char* suffix = "";
    switch (style) {
    case FontStyle::Bold: suffix = "-Bold"; break;
    // The serif and sans families name their slanted files differently: DejaVuSerif gives
    // "DejaVuSerif-Italic.ttf", DejaVuSans gives "DejaVuSans-Oblique.ttf".
    case FontStyle::Italic: suffix = serif ? "-Italic" : "-Oblique"; break;
    case FontStyle::BoldAndItalic: suffix = serif ? "-BoldItalic" : "-BoldOblique"; break;
    default: break;
    }
    return C().dir + "/" + family + suffix + ".ttf";
}
} // namespace

void Fonts::SetDirectory(const std::string& dir) {
    Shutdown(); // faces from the old folder go
    C().dir = dir;
}

TTF_Font* Fonts::Get(const std::string& family, FontStyle style, int size) {
    // Clamped before the key is built, so sizes 0 and 1 share one entry.
    size = std::clamp(size, 1, 512);
    auto key = std::make_tuple(family, int(style), size);
    auto it = C().fonts.find(key);
    if (it != C().fonts.end()) return it->second;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        engine::Debug::LogError(std::string("[Fonts] cannot start SDL_ttf: ") + TTF_GetError());
        // The null is cached too: the same request returns null without another try until Shutdown
        // empties the map.
        return C().fonts[key] = nullptr;
    }
    std::string path = FileOf(family, style);
    TTF_Font* f = TTF_OpenFont(path.c_str(), size);
    // The sans face in the wanted style is preferred to a synthetic style of the requested family.
    if (!f && family != "DejaVuSans") f = TTF_OpenFont(FileOf("DejaVuSans", style).c_str(), size);
    if (!f && style != FontStyle::Normal) {
        // A face of that style is not installed: slant and embolden the regular one.
        f = TTF_OpenFont(FileOf(family, FontStyle::Normal).c_str(), size);
        if (!f) f = TTF_OpenFont(FileOf("DejaVuSans", FontStyle::Normal).c_str(), size);
        int flags = (int(style) & 1 ? TTF_STYLE_BOLD : 0) | (int(style) & 2 ? TTF_STYLE_ITALIC : 0);
        if (f) TTF_SetFontStyle(f, flags);
    }
    // One report per path: other sizes of the same missing face stay quiet, even after Shutdown.
    if (!f && C().reported.insert(path).second) {
        engine::Debug::LogError("[Fonts] cannot open " + path + ": " + TTF_GetError());
    }
    return C().fonts[key] = f;
}

const Glyph& Fonts::GetGlyph(TTF_Font* font, char32_t cp) {
    auto& map = C().glyphs[font];
    auto it = map.find(cp);
    if (it != map.end()) return it->second;
    Glyph g;
    int minx, maxx, miny, maxy, advance = 0;
    if (TTF_GlyphMetrics32(font, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &advance) == 0) g.advance = advance;
    if (cp != U' ' && cp != U'\t') {
        SDL_Color white{255, 255, 255, 255};
        g.surface = TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(cp), white);
        if (g.surface) SDL_SetSurfaceBlendMode(g.surface, SDL_BLENDMODE_BLEND);
    }
    // References into an unordered_map survive later insertions, so the returned glyph stays valid
    // until Shutdown.
    return map[cp] = g;
}

int Fonts::Ascent(TTF_Font* font) { return font ? TTF_FontAscent(font) : 0; }
int Fonts::Height(TTF_Font* font) { return font ? TTF_FontHeight(font) : 0; }
int Fonts::LineSkip(TTF_Font* font) { return font ? TTF_FontLineSkip(font) : 0; }

void Fonts::Shutdown() {
    for (auto& [font, glyphs] : C().glyphs) {
        for (auto& [cp, g] : glyphs) {
            if (g.surface) SDL_FreeSurface(g.surface);
        }
    }
    C().glyphs.clear();
    for (auto& [key, f] : C().fonts) {
        if (f) TTF_CloseFont(f);
    }
    C().fonts.clear();
}

} // namespace ui
