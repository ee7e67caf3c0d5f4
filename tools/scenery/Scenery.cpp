/*
 * Turns a JSON description into pictures and the template files that refer to them. DrawAsset
 * parses the description, looks up its "kind" and hands it to that kind's drawer, which paints
 * through DrawPicture and saves through a shared Output that also collects the written paths.
 * Painting runs through DrawLayerList, which picks a layer's drawer by the key the layer holds; a
 * "repeat" layer calls back into the list with a shifted Offset. A description that fails a check
 * ends in Fail, which throws DescriptionError naming the place. Output's name must be set before a
 * kind drawer runs, because file names are built from it.
 */
#include "scenery/Scenery.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <map>

namespace scenery {

namespace fs = std::filesystem;
using nlohmann::json;
using charart::Canvas;
using charart::Rgba;

namespace {

/// The stage camera shows this many world units of height on a 9:16 screen.
constexpr float kStageHeight = 10.0f;
// 10 * 1080 / 1920 = 5.625 units. DrawLocation compares pan ranges with half of this.
constexpr float kStageWidth = kStageHeight * 1080.0f / 1920.0f;
constexpr const char* kFontDirectory = "/usr/share/fonts/truetype/dejavu/";

[[noreturn]] void Fail(const std::string& where, const std::string& why) { throw DescriptionError(where + ": " + why); }

// Checks that `object` is an object first, so a list or a number in its place gives the same
// "missing" message instead of a JSON exception. The reference points into `object` and lives no
// longer than it.
const json& Member(const json& object, const char* name, const std::string& where) {
    if (!object.is_object() || !object.contains(name)) Fail(where, std::string("\"") + name + "\" is missing");
    return object.at(name);
}

// A `count` of 0 accepts a list of whatever length, the empty one included, so such a caller has
// to check the size itself, as DrawPolygon does. With another count the result has exactly that
// many entries and can be indexed without a further check.
std::vector<float> Numbers(const json& value, size_t count, const std::string& where, const char* what) {
    if (!value.is_array() || (count && value.size() != count)) {
        Fail(where, std::string("\"") + what + "\" needs " + (count ? std::to_string(count) : std::string("a list of")) + " numbers");
    }
    std::vector<float> numbers;
    for (const json& v : value) {
        if (!v.is_number()) Fail(where, std::string("\"") + what + "\" holds something that is not a number");
        numbers.push_back(v.get<float>());
    }
    return numbers;
}

Rgba ColorOf(const json& layer, const char* name, const std::string& where) {
    const json& value = Member(layer, name, where);
    // A value that is not a string becomes an empty one and fails the length test below, so
    // numbers and lists get the same message as a malformed colour, and Rgba::Hex sees six or
    // eight hex digits.
    const std::string hex = value.is_string() ? value.get<std::string>() : std::string();
    const bool valid = (hex.size() == 6 || hex.size() == 8) && hex.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
    if (!valid) Fail(where, std::string("colour \"") + name + "\" is not rrggbb or rrggbbaa");
    return Rgba::Hex(hex);
}

// ---- Layers ------------------------------------------------------------------------------------------

/// Where nested layers are drawn: shifted by (x, y); `copy` counts the copies of enclosing repeats,
/// so that each copy of a scatter falls differently.
struct Offset {
    float x = 0, y = 0;
    // 0 outside a repeat. DrawRepeat derives a new number from it for its copies, and DrawScatter
    // mixes it into its seed.
    uint32_t copy = 0;
};

// Declared ahead because the drawing is recursive: DrawRepeat calls this, and this reaches
// DrawRepeat through the table in Drawers().
void DrawLayerList(Canvas& canvas, const json& layers, const std::string& where, Offset at);

// Fills whole rows from the band's first up to, but not including, its second value. The offset is
// left unnamed on purpose of the signature the table needs: inside a repeat the gradient stays
// where it is.
void DrawGradient(Canvas& canvas, const json& layer, const std::string& where, Offset) {
    const auto band = Numbers(layer.at("gradient"), 2, where, "gradient");
    const Rgba top = ColorOf(layer, "top", where), bottom = ColorOf(layer, "bottom", where);
    // The band is clipped before the blend is worked out, so the colours run over the visible
    // rows: a band of -100 to 100 has its pure top colour at row 0.
    const int y0 = std::max(0, int(band[0])), y1 = std::min(canvas.height(), int(band[1]));
    for (int y = y0; y < y1; ++y) {
        // Dividing by the row count less one makes the last row exactly the bottom colour: for
        // rows 0 to 100, row 25 gets t = 0.25, and a channel going from 200 to 100 becomes 175. A
        // band of one row would divide by zero, so it takes the top colour.
        const float t = y1 - 1 > y0 ? float(y - y0) / float(y1 - 1 - y0) : 0.0f;
        auto mix = [t](uint8_t a, uint8_t b) { return uint8_t(std::lround(a + (b - a) * t)); };
        const Rgba c{mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), mix(top.a, bottom.a)};
        for (int x = 0; x < canvas.width(); ++x) canvas.Blend(x, y, c, 1.0f);
    }
}

void DrawRect(Canvas& canvas, const json& layer, const std::string& where, Offset at) {
    const auto r = Numbers(layer.at("rect"), 4, where, "rect");
    canvas.FillRect(r[0] + at.x, r[1] + at.y, r[2], r[3], ColorOf(layer, "color", where));
}

void DrawRoundRect(Canvas& canvas, const json& layer, const std::string& where, Offset at) {
    const auto r = Numbers(layer.at("roundRect"), 5, where, "roundRect");
    canvas.FillRoundRect(r[0] + at.x, r[1] + at.y, r[2], r[3], r[4], ColorOf(layer, "color", where));
}

void DrawEllipse(Canvas& canvas, const json& layer, const std::string& where, Offset at) {
    const auto e = Numbers(layer.at("ellipse"), 4, where, "ellipse");
    canvas.FillEllipse(e[0] + at.x, e[1] + at.y, e[2], e[3], ColorOf(layer, "color", where));
}

void DrawPolygon(Canvas& canvas, const json& layer, const std::string& where, Offset at) {
    auto p = Numbers(layer.at("polygon"), 0, where, "polygon");
    // The count of 0 above lets lists of different lengths through, so the three corners and the
    // even number of values are checked here. The loop below relies on the even size when it
    // touches p[i + 1].
    if (p.size() < 6 || p.size() % 2 != 0) Fail(where, "\"polygon\" needs three or more x, y pairs");
    for (size_t i = 0; i < p.size(); i += 2) p[i] += at.x, p[i + 1] += at.y;
    canvas.FillPolygon(p, ColorOf(layer, "color", where));
}

// Draws the nested layers `repeat` times, copy i being moved by i steps from the enclosing offset,
// so the first copy is not moved. A count of 0 draws nothing. Repeats can be nested, and their
// shifts add up.
void DrawRepeat(Canvas& canvas, const json& layer, const std::string& where, Offset at) {
    const json& count = layer.at("repeat");
    if (!count.is_number_integer() || count.get<int>() < 0) Fail(where, "\"repeat\" needs a count");
    const auto step = Numbers(Member(layer, "step", where), 2, where, "step");
    for (int i = 0; i < count.get<int>(); ++i) {
        // The copy number keeps nested repeats apart: copies 0 and 1 of an outer repeat get 1 and
        // 2, and the first inner copy under them gets 1 * 131 + 0 + 1 = 132 and 2 * 131 + 0 + 1 =
        // 263. Numbers of neighbouring outer copies do not meet while the inner repeat has at most
        // 131 copies.
        DrawLayerList(canvas, Member(layer, "layers", where), where,
                      {at.x + step[0] * i, at.y + step[1] * i, at.copy * 131u + uint32_t(i) + 1u});
    }
}

/// Small dots spread over an area the same way on every build.
void DrawScatter(Canvas& canvas, const json& layer, const std::string& where, Offset at) {
    const json& count = layer.at("scatter");
    if (!count.is_number_integer() || count.get<int>() < 0) Fail(where, "\"scatter\" needs a count");
    const auto area = Numbers(Member(layer, "area", where), 4, where, "area");
    const auto radius = Numbers(Member(layer, "radius", where), 2, where, "radius");
    const Rgba c = ColorOf(layer, "color", where);
    // The start depends on nothing but the seed and the copy number, which is what makes the dots
    // repeatable. The unsigned arithmetic wraps around by definition, so large seeds are fine.
    // Changing a constant here or in `next` moves the dots of existing pictures.
    uint32_t state = (layer.value("seed", 1u) + at.copy * 7919u) * 2654435761u + 1u;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        // The upper 24 bits divided by 2^24 give a value from 0 up to but excluding 1, and a float
        // holds 24 bits exactly, so it cannot round up to 1.
        return float(state >> 8) / float(1u << 24);
    };
    for (int i = 0; i < count.get<int>(); ++i) {
        // Three numbers are drawn per dot, in the order x, y, radius. Another order, or an extra
        // call, would change the dots that follow. With a radius range of 2 to 6, a draw of 0.5
        // gives 4.
        const float x = area[0] + next() * area[2], y = area[1] + next() * area[3];
        const float r = radius[0] + next() * (radius[1] - radius[0]);
        canvas.FillEllipse(x + at.x, y + at.y, r, r, c);
    }
}

/// One line of text centred on "at" (its top edge at y), in DejaVu Sans or Serif.
void DrawText(Canvas& canvas, const json& layer, const std::string& where, Offset at) {
    const json& text = layer.at("text");
    if (!text.is_string()) Fail(where, "\"text\" must be a text");
    const auto centre = Numbers(Member(layer, "at", where), 2, where, "at");
    const int size = layer.value("size", 64);
    const std::string family = layer.value("font", std::string("DejaVuSerif"));
    // The family becomes part of a file path, so letters alone are accepted; slashes, dots and
    // hyphens are refused. The bold cut is asked for with "bold", not in the name: DejaVuSans with
    // it opens DejaVuSans-Bold.ttf.
    if (family.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") != std::string::npos) {
        Fail(where, "\"font\" must be a font family name such as DejaVuSans");
    }
    const std::string file = kFontDirectory + family + (layer.value("bold", false) ? "-Bold" : "") + ".ttf";
    // The font library is started by the first text layer and stays up for the later ones; nothing
    // here shuts it down.
    if (!TTF_WasInit() && TTF_Init() != 0) Fail(where, std::string("fonts unavailable: ") + TTF_GetError());
    TTF_Font* font = TTF_OpenFont(file.c_str(), size);
    if (!font) Fail(where, "cannot open the font " + file);
    // The text is rendered in white because its colour is not used: the alpha channel serves as
    // coverage, and the layer's own colour is blended through it below.
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.get<std::string>().c_str(), SDL_Color{255, 255, 255, 255});
    TTF_CloseFont(font);
    if (!rendered) return; // an empty line
    // RGBA32 means the bytes lie in the order R, G, B, A whatever the machine's byte order, so the
    // alpha is at x * 4 + 3. The surface that the renderer returns does not promise this layout.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    const Rgba c = ColorOf(layer, "color", where);
    const int left = int(std::lround(centre[0] + at.x - surface->w / 2.0f)), top = int(std::lround(centre[1] + at.y));
    for (int y = 0; y < surface->h; ++y) {
        // Rows are found by the pitch, which may be larger than four bytes times the width.
        const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w; ++x) canvas.Blend(left + x, top + y, c, row[x * 4 + 3] / 255.0f);
    }
    SDL_FreeSurface(surface);
}

using LayerDrawer = void (*)(Canvas&, const json&, const std::string&, Offset);

// The key that selects a drawer is also the member which that drawer reads with at(), so the two
// must stay the same. The order matters too: a layer holding both "rect" and "text" is drawn as a
// rect, the earlier entry. A new kind of layer also belongs in the message in DrawLayerList.
const std::vector<std::pair<const char*, LayerDrawer>>& Drawers() {
    static const std::vector<std::pair<const char*, LayerDrawer>> drawers = {
        {"gradient", DrawGradient}, {"rect", DrawRect},       {"roundRect", DrawRoundRect}, {"ellipse", DrawEllipse},
        {"polygon", DrawPolygon},   {"repeat", DrawRepeat},   {"scatter", DrawScatter},     {"text", DrawText},
    };
    return drawers;
}

// Paints in list order, so later layers cover earlier ones. The place handed on grows with the
// nesting and counts from 1, as in "room.json, layer 3, layer 1" for the first layer inside a
// repeat that stands third.
void DrawLayerList(Canvas& canvas, const json& layers, const std::string& where, Offset at) {
    if (!layers.is_array()) Fail(where, "\"layers\" must be a list");
    for (size_t i = 0; i < layers.size(); ++i) {
        const json& layer = layers[i];
        const std::string here = where + ", layer " + std::to_string(i + 1);
        // An entry that is not an object matches no drawer and so ends in the message below,
        // together with unknown layers.
        auto drawer = std::find_if(Drawers().begin(), Drawers().end(),
                                   [&](const auto& d) { return layer.is_object() && layer.contains(d.first); });
        if (drawer == Drawers().end()) Fail(here, "a layer is one of gradient, rect, roundRect, ellipse, polygon, repeat, scatter, text");
        drawer->second(canvas, layer, here, at);
    }
}

// ---- Files -------------------------------------------------------------------------------------------

struct Output {
    // The folder that receives the built files, and the one for previews. An empty `previewDir`
    // means that no previews are wanted.
    fs::path out, previewDir;
    std::string where;
    // What DrawAsset returns. The name is filled in before the kind drawer starts; paths are added
    // after their file was written without an error, in writing order.
    Drawn drawn;

    void Write(const std::string& entry, const std::string& bytes) {
        std::ofstream file(out / entry, std::ios::binary | std::ios::trunc);
        file << bytes;
        // Tested once after the write, which also catches a file that could not be opened, because
        // writing to such a stream leaves it failed.
        if (!file) Fail(where, "cannot write " + (out / entry).string());
        drawn.files.push_back(out / entry);
    }
    void WriteJson(const std::string& entry, const json& value) { Write(entry, value.dump(1)); }
    void WritePng(const std::string& entry, const Canvas& canvas) {
        if (!canvas.SavePng((out / entry).string())) Fail(where, "cannot write " + (out / entry).string());
        drawn.files.push_back(out / entry);
    }
    void Preview(const std::string& name, const Canvas& canvas) {
        if (previewDir.empty()) return;
        const fs::path file = previewDir / (name + ".png");
        if (!canvas.SavePng(file.string())) Fail(where, "cannot write " + file.string());
        drawn.previews.push_back(file);
    }
    // The envelope shared by the template files: which builder to use, the asset's name, and the
    // builder's own data.
    json Template(const char* builder, const json& data) const {
        return json{{"builder", builder}, {"name", drawn.name}, {"data", data}};
    }
};

// Paints `under` first and the description's own "layers" over it, both at no offset. DrawCover
// uses this to lay each language's layers over the shared ones.
Canvas DrawPicture(const json& description, const std::string& where, const json& under = json::array()) {
    const auto size = Numbers(Member(description, "size", where), 2, where, "size");
    // Checked before the canvas is made, so a mistyped size cannot ask for a huge or empty one.
    // Fractions are cut off afterwards: 100.7 becomes 100 pixels.
    if (size[0] < 1 || size[1] < 1 || size[0] > 8192 || size[1] > 8192) Fail(where, "\"size\" must be 1 to 8192 pixels each way");
    Canvas canvas{int(size[0]), int(size[1])};
    DrawLayerList(canvas, under, where, {});
    DrawLayerList(canvas, Member(description, "layers", where), where, {});
    return canvas;
}

/// The part of `picture` the 1080x1920 screen shows with the picture's centre moved by (dx, dy)
/// units and scaled by `scale`, at `ppu` pixels per unit.
Canvas ScreenView(const Canvas& picture, float ppu, float dx, float dy, float scale) {
    Canvas screen(1080, 1920);
    // 1920 / 10 = 192 screen pixels per unit.
    const float screenPpu = 1920.0f / kStageHeight;
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            // Goes backwards from the screen pixel to the picture pixel, so the screen is filled
            // without gaps at whatever scale. Units count upwards while rows count downwards,
            // hence the swapped sign for y. With dx = 1, ppu 192, scale 1 and a picture 1080 wide,
            // the screen's middle column 540 is at -1 unit and shows picture column 540 - 192 =
            // 348.
            const float ux = (x - 540.0f) / screenPpu - dx, uy = (960.0f - y) / screenPpu - dy;
            // Rounded down rather than cut off: -0.5 must become -1 and be skipped, whereas a
            // plain cast would make it 0 and repeat the edge column.
            const int px = int(std::floor(ux / scale * ppu + picture.width() / 2.0f));
            const int py = int(std::floor(picture.height() / 2.0f - uy / scale * ppu));
            if (px >= 0 && py >= 0 && px < picture.width() && py < picture.height()) screen.Blend(x, y, picture.At(px, py), 1.0f);
        }
    }
    return screen;
}

// Without "pixelsPerUnit" the picture's height is taken to fill the stage: 1920 pixels over 10
// units give 192.
float PixelsPerUnit(const json& description, const Canvas& picture) {
    return description.value("pixelsPerUnit", picture.height() / kStageHeight);
}

bool IsPlainName(const std::string& name);

// ---- Kinds -------------------------------------------------------------------------------------------

void DrawLocation(const json& d, Output& o) {
    const Canvas picture = DrawPicture(d, o.where);
    const float ppu = PixelsPerUnit(d, picture);
    const auto pan = Numbers(Member(d, "pan", o.where), 2, o.where, "pan");
    // How far the view can move sideways before the picture's edge shows. A picture 2160 wide at
    // 192 pixels per unit is 11.25 units, so half of it less half a screen is 5.625 - 2.8125 =
    // 2.8125. It is negative for a picture narrower than the screen, and then even a pan of 0 to 0
    // is refused.
    const float reach = picture.width() / ppu / 2.0f - kStageWidth / 2.0f;
    // The 1e-4 absorbs float rounding, so a picture that fits exactly passes. The test stands
    // before the first write, so a refused location leaves no files.
    if (pan[0] > pan[1] || std::max(-pan[0], pan[1]) > reach + 1e-4f || picture.height() / ppu < kStageHeight - 1e-4f) {
        Fail(o.where, "the pan range shows the screen beyond the picture (it may reach +-" + std::to_string(reach) + " units)");
    }
    o.WritePng(o.drawn.name + "-picture.png", picture);
    // The template names the picture by its bare file name, both being written to the same folder.
    o.WriteJson(o.drawn.name + ".template.json",
                o.Template("StageLocation", {{"picture", o.drawn.name + "-picture.png"}, {"pixelsPerUnit", ppu},
                                             {"minX", pan[0]}, {"maxX", pan[1]}}));
    o.Preview(o.drawn.name, picture);
}

void DrawAtlas(const json& d, Output& o) {
    const json& sprites = Member(d, "sprites", o.where);
    if (!sprites.is_array() || sprites.empty()) Fail(o.where, "\"sprites\" must list the atlas's pictures");
    json entries = json::array();
    std::vector<Canvas> drawn;
    for (const json& sprite : sprites) {
        const std::string name = Member(sprite, "name", o.where).get<std::string>();
        // A copy, because the shared "cell" size is filled in where a sprite has no "size" of its
        // own; DrawPicture insists on one.
        json withSize = sprite;
        if (!withSize.contains("size")) withSize["size"] = Member(d, "cell", o.where);
        drawn.push_back(DrawPicture(withSize, o.where + ", sprite " + name));
        const std::string picture = o.drawn.name + "-" + name + ".png";
        o.WritePng(picture, drawn.back());
        entries.push_back({{"name", name}, {"picture", picture}, {"pixelsPerUnit", d.value("pixelsPerUnit", 100.0f)}});
    }
    o.WriteJson(o.drawn.name + ".template.json", o.Template("SpriteCollection", {{"label", d.value("label", o.drawn.name)}, {"sprites", entries}}));
    // The preview sets the sprites in one row with 16 pixels around them. Widths of 100 and 50 add
    // up to 116 + 66 = 182, plus the left margin 198, and the sprites start at 16 and 132.
    int width = 0, height = 0;
    for (const Canvas& c : drawn) width += c.width() + 16, height = std::max(height, c.height());
    Canvas sheet(width + 16, height + 32);
    sheet.FillRect(0, 0, float(sheet.width()), float(sheet.height()), Rgba{40, 40, 52, 255});
    int x = 16;
    for (const Canvas& c : drawn) {
        for (int py = 0; py < c.height(); ++py) {
            for (int px = 0; px < c.width(); ++px) sheet.Blend(x + px, 16 + py, c.At(px, py), 1.0f);
        }
        x += c.width() + 16;
    }
    o.Preview(o.drawn.name, sheet);
}

/// The first value of a track of the backdrop, or `fallback`.
float FirstValue(const json& tracks, const std::string& property, float fallback) {
    // Looks at tracks with the path "Picture", skips those without keys, and takes the key that
    // stands first in the list without comparing times. DrawCutscene has already checked that the
    // tracks are objects with a "keys" list, which at() needs here.
    for (const json& track : tracks) {
        if (track.value("path", "") == "Picture" && track.value("property", "") == property && !track.at("keys").empty()) {
            return track.at("keys").at(0).value("value", fallback);
        }
    }
    return fallback;
}

void DrawCutscene(const json& d, Output& o) {
    const Canvas picture = DrawPicture(d, o.where);
    const float ppu = PixelsPerUnit(d, picture);
    // The clips: the named `clips` in order, or one clip "animation" of `length` and `tracks`; the first
    // is the state the cutscene starts in.
    const json clips = d.contains("clips")
                           ? d.at("clips")
                           : json::array({{{"name", "animation"}, {"length", d.value("length", 4.0f)},
                                           {"tracks", d.value("tracks", json::array())}}});
    if (!clips.is_array() || clips.empty()) Fail(o.where, "\"clips\" must list the cutscene's clips");
    json controllerClips = json::array(), states = json::array();
    for (const json& clip : clips) {
        const std::string name = clip.is_object() ? clip.value("name", "") : "";
        if (!IsPlainName(name)) Fail(o.where, "each clip needs a plain \"name\"");
        const float length = clip.value("length", 4.0f);
        // Written as a negated comparison, so that a value which is not a number would be refused
        // along with zero and negative lengths.
        if (!(length > 0)) Fail(o.where, "\"length\" must be above 0 seconds");
        const json tracks = clip.value("tracks", json::array());
        for (const json& track : tracks) {
            if (!track.is_object() || !track.contains("property") || !track.contains("keys") || !track.at("keys").is_array()) {
                Fail(o.where, "each track needs \"property\" and \"keys\"");
            }
        }
        // Clips do not loop, and each gets a state of the same name, so a clip's name is also the
        // name to play it by.
        controllerClips.push_back({{"name", name}, {"length", length}, {"loop", false}, {"tracks", tracks}});
        states.push_back({{"name", name}, {"clip", name}});
    }
    // The loop above has checked this entry's name, so at() finds it. It serves as the default
    // state and as the template's "animation", which must agree.
    const std::string first = clips.at(0).at("name").get<std::string>();
    const json tracks = clips.at(0).value("tracks", json::array());
    const json controller = {
        {"clips", controllerClips},
        {"layers", {{{"name", "Base Layer"}, {"weight", 1}, {"defaultState", first}, {"states", states}}}}};
    o.WritePng(o.drawn.name + "-picture.png", picture);
    o.WriteJson(o.drawn.name + "-animation.controller.json", controller);
    json data = {{"controller", o.drawn.name + "-animation.controller.json"}, {"animation", first},
                 {"picture", o.drawn.name + "-picture.png"}, {"pixelsPerUnit", ppu}};
    const json& anchors = Member(d, "anchors", o.where);
    // The three anchors are required, each as an x, y pair.
    for (const char* anchor : {"mainCharacter", "secondCharacter", "author"}) {
        data[anchor] = Numbers(Member(anchors, anchor, o.where + ", anchors"), 2, o.where, anchor);
    }
    o.WriteJson(o.drawn.name + ".template.json", o.Template("Cutscene", data));
    // Shows the screen as the first clip begins. Missing tracks leave the picture centred and
    // unscaled, and the scale along x is used for both directions.
    o.Preview(o.drawn.name, ScreenView(picture, ppu, FirstValue(tracks, "position.x", 0), FirstValue(tracks, "position.y", 0),
                                       FirstValue(tracks, "scale.x", 1)));
}

void DrawCover(const json& d, Output& o) {
    const json& languages = Member(d, "languages", o.where);
    if (!languages.is_array() || languages.empty()) Fail(o.where, "\"languages\" must list the cover per language");
    json covers = json::array();
    for (const json& language : languages) {
        const std::string picture = Member(language, "picture", o.where).get<std::string>();
        json one = language;
        // The cover's size replaces whatever the language entry holds, so the covers of one asset
        // have equal dimensions.
        one["size"] = Member(d, "size", o.where);
        const Canvas canvas = DrawPicture(one, o.where + ", cover " + picture, Member(d, "layers", o.where));
        o.WritePng(picture + ".png", canvas);
        covers.push_back({{"language", Member(language, "language", o.where)}, {"picture", picture + ".png"},
                          {"pixelsPerUnit", PixelsPerUnit(d, canvas)}});
        o.Preview(picture, canvas);
    }
    o.WriteJson(o.drawn.name + ".template.json", o.Template("UICoverLoading", {{"covers", covers}}));
}

// An animated cover: a skeleton of one bone and slot per part, its parts packed side by side on one
// page, and one animation per language that shows that language's title part.
void DrawAnimatedCover(const json& d, Output& o) {
    const json& parts = Member(d, "parts", o.where);
    if (!parts.is_array() || parts.empty()) Fail(o.where, "\"parts\" must list the cover's pieces");
    std::vector<Canvas> pictures;
    // The root bone comes first, since the part bones added below name it as their parent.
    json bones = json::array({{{"name", "root"}}}), slots = json::array(), attachments = json::object(), regions = json::array();
    int pageWidth = 0, pageHeight = 0;
    std::vector<std::string> titleParts;
    for (const json& part : parts) {
        const std::string name = Member(part, "name", o.where).get<std::string>();
        pictures.push_back(DrawPicture(part, o.where + ", part " + name));
        const Canvas& c = pictures.back();
        const auto at = Numbers(part.value("at", json::array({0, 0})), 2, o.where, "at");
        bones.push_back({{"name", name}, {"parent", "root"}, {"x", at[0]}, {"y", at[1]}});
        json slot = {{"name", name}, {"bone", name}};
        // A title part's slot gets no attachment at rest, so it stays hidden until an animation
        // shows it. The other parts are visible from the start.
        if (!part.value("title", false)) slot["attachment"] = name;
        else titleParts.push_back(name);
        slots.push_back(slot);
        attachments[name] = {{name, {{"type", "region"}, {"path", name}, {"width", c.width()}, {"height", c.height()}}}};
        regions.push_back({{"name", name}, {"page", 0}, {"x", pageWidth}, {"y", 0}, {"width", c.width()}, {"height", c.height()},
                           {"originalWidth", c.width()}, {"originalHeight", c.height()}});
        // Two empty pixels follow each part, so widths of 100 and 50 are placed at x = 0 and 102.
        // The copying loop below must advance by the same amount, or the regions would cut out the
        // wrong pixels.
        pageWidth += c.width() + 2;
        pageHeight = std::max(pageHeight, c.height());
    }
    Canvas page(pageWidth, pageHeight);
    int x = 0;
    for (const Canvas& c : pictures) {
        for (int py = 0; py < c.height(); ++py) {
            for (int px = 0; px < c.width(); ++px) page.Blend(x + px, py, c.At(px, py), 1.0f);
        }
        x += c.width() + 2;
    }
    // One set of bone motions serves the animations of all languages; they differ in their slot
    // keys.
    const json motion = d.value("bones", json::object());
    json animations = json::object(), localized = json::array();
    for (const json& language : Member(d, "languages", o.where)) {
        const std::string title = Member(language, "title", o.where).get<std::string>();
        if (std::find(titleParts.begin(), titleParts.end(), title) == titleParts.end()) {
            Fail(o.where, "title \"" + title + "\" is not a part marked \"title\"");
        }
        const int number = Member(language, "language", o.where).get<int>();
        const std::string animation = "cover_" + std::to_string(number);
        json slotKeys = json::object();
        for (const std::string& part : titleParts) {
            // At time 0 the language's own title is switched on and the others are switched off
            // with null. With titles "en" and "fr", the animation for "en" keys "en" to itself and
            // "fr" to null, so a title left over from another animation does not stay on.
            slotKeys[part] = {{"attachment", {{{"time", 0}, {"name", part == title ? json(part) : json(nullptr)}}}}};
        }
        animations[animation] = {{"duration", d.value("length", 4.0f)}, {"bones", motion}, {"slots", slotKeys}};
        localized.push_back({{"animation", animation}, {"loop", true}, {"language", number}});
    }
    const std::string skeletonFile = o.drawn.name + "-figure.skeleton.json", atlasFile = o.drawn.name + "-atlas.atlas.json",
                      pageFile = o.drawn.name + "-page.png";
    // The files refer to one another by bare name: the template to the skeleton, the skeleton to
    // the atlas, the atlas to the page.
    o.WritePng(pageFile, page);
    o.WriteJson(atlasFile, {{"name", o.drawn.name},
                            {"pages", {{{"file", pageFile}, {"width", page.width()}, {"height", page.height()}}}},
                            {"regions", regions}});
    o.WriteJson(skeletonFile, {{"skeleton", {{"name", o.drawn.name}, {"atlases", {atlasFile}}}},
                               {"bones", bones}, {"slots", slots}, {"defaultSkin", "default"},
                               {"skins", {{{"name", "default"}, {"attachments", attachments}}}},
                               {"animations", animations}});
    o.WriteJson(o.drawn.name + ".template.json",
                o.Template("UICoverLoadingAnimated", {{"skeleton", skeletonFile}, {"localizedAnimation", localized}}));
    // The first frame of each language: the parts at their places, y up from the centre.
    const auto frame = Numbers(d.value("frame", json::array({900, 900})), 2, o.where, "frame");
    for (const json& language : Member(d, "languages", o.where)) {
        Canvas view{int(frame[0]), int(frame[1])};
        for (size_t i = 0; i < parts.size(); ++i) {
            const std::string name = parts[i].at("name");
            // Leaves out the titles of the other languages, as the slot keys do in the animation.
            if (parts[i].value("title", false) && name != language.at("title").get<std::string>()) continue;
            const auto at = Numbers(parts[i].value("at", json::array({0, 0})), 2, o.where, "at");
            const Canvas& c = pictures[i];
            // Turns a centre with y upwards into a top left corner. In a 900 by 900 frame, a part
            // of 200 by 100 at (0, 300) has its left edge at 450 - 100 = 350 and its top at 450 -
            // 300 - 50 = 100. The bone motions are not applied.
            const int left = int(view.width() / 2.0f + at[0] - c.width() / 2.0f), top = int(view.height() / 2.0f - at[1] - c.height() / 2.0f);
            for (int py = 0; py < c.height(); ++py) {
                for (int px = 0; px < c.width(); ++px) view.Blend(left + px, top + py, c.At(px, py), 1.0f);
            }
        }
        o.Preview(o.drawn.name + "_" + std::to_string(language.at("language").get<int>()), view);
    }
}

using KindDrawer = void (*)(const json&, Output&);

// A kind added here also belongs in the message in DrawAsset, which lists the names by hand.
const std::map<std::string, KindDrawer>& Kinds() {
    static const std::map<std::string, KindDrawer> kinds = {
        {"location", DrawLocation}, {"atlas", DrawAtlas}, {"cutscene", DrawCutscene},
        {"cover", DrawCover},       {"animatedCover", DrawAnimatedCover},
    };
    return kinds;
}

// Refuses the empty name as well as dots, slashes and spaces, because names that pass become parts
// of file names and names of clips.
bool IsPlainName(const std::string& name) {
    return !name.empty() && name.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-") == std::string::npos;
}

} // namespace

// Paints layers on a canvas the caller already has, without writing files; errors are thrown with
// `where` in front.
void DrawLayers(Canvas& canvas, const json& layers, const std::string& where) { DrawLayerList(canvas, layers, where, {}); }

Drawn DrawAsset(const fs::path& description, const fs::path& out, const fs::path& previewDir) {
    Output o{out, previewDir, description.string(), {}};
    std::ifstream in(description);
    if (!in) Fail(o.where, "cannot be read");
    // With exceptions turned off, a syntax error gives a discarded value, which the next line
    // reports together with valid JSON that is not an object.
    json d = json::parse(in, nullptr, false);
    if (d.is_discarded() || !d.is_object()) Fail(o.where, "is not a JSON object");
    const std::string kind = d.value("kind", "");
    auto drawer = Kinds().find(kind);
    if (drawer == Kinds().end()) Fail(o.where, "\"kind\" is one of location, atlas, cutscene, cover, animatedCover");
    o.drawn.name = d.value("name", "");
    if (!IsPlainName(o.drawn.name)) Fail(o.where, "\"name\" must be a plain name (letters, digits, _ and -)");
    std::error_code ec;
    // The error code is not looked at: if the folder could not be made, the first write into it
    // fails and reports the path.
    fs::create_directories(out, ec);
    if (!previewDir.empty()) fs::create_directories(previewDir, ec);
    // The drawers read many members without checking their type first. Such JSON exceptions are
    // turned into a DescriptionError here, so callers see one kind of error with the description's
    // path. Files written before the failure stay on disk.
    try {
        drawer->second(d, o);
    } catch (const json::exception& e) {
        Fail(o.where, std::string("a member has the wrong type: ") + e.what());
    }
    return o.drawn;
}

} // namespace scenery
