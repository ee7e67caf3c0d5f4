// charart DESCRIPTION.json OUT_DIR
// Draws a sample character from a small description (part shapes and colours) and writes its atlas
// page(s), atlas JSON and skeleton JSON in the skeleton module's formats.
//
// The description: "name"; "bodies" [{name, color}] (skin "body/NAME", with the head); "wears" [{name,
// shape dress|suit, color}] ("wear/NAME"); "hairs" [{name, shape long|short|bob, colors {COLOUR: rrggbb}}]
// ("hair/NAME/COLOUR"); "accessories" [{name, layer head|face|neck, color}] ("acc/LAYER/NAME"); "wings"
// [{name, color}] ("wings/NAME"); "emotions" (animation names, "Normal" when absent; the faces are in
// the skin "default"); "outfits" [{name, skins}]: a skin "outfit/NAME" holding the attachments of the
// named skins, later ones winning in a shared slot, so that a stage character that is never dressed
// shows a whole figure from its one initial skin.
#include "DescriptionTool.h"
#include "Raster.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <stdexcept>

using nlohmann::json;
using nlohmann::ordered_json;
using charart::Canvas;
using charart::Placement;
using charart::Rgba;

namespace {

constexpr int kPageWidth = 1024;

// One drawn image and where its attachment sits.
struct Part {
    // Must be unique in the figure: the atlas lists the picture by this name and the skeleton's
    // attachments point to it as their path.
    std::string region;     // region and attachment path
    std::string slot;
    // Skins use the same name here for their version of a piece, "wear" for each dress or suit, so
    // that changing the skin changes the picture; the face names its pictures by emotion instead.
    std::string attachment; // attachment name within the slot
    std::string skin;
    std::unique_ptr<Canvas> image;
    float x = 0, y = 0;     // centre in the bone's space
};

struct Figure {
    std::string name;
    Rgba skinTone;
    std::vector<Part> parts;
    std::vector<std::string> emotions;
};

// Positions of parts are relative to the bone given here. Slots not named fall to the head and
// follow its tilt: the face at y 75 hangs on the head bone at 420 + 300 = 720, so its centre is
// 795 above the root.
const char* BoneOf(const std::string& slot) {
    if (slot == "body" || slot == "wear" || slot == "acc_neck") return "torso";
    if (slot == "wing_l" || slot == "wing_r") return "wings";
    return "head";
}

// The returned reference holds only until the next Add, which may move the parts. The Canvas
// behind `image` stays where it is, so the drawing methods take that out at once.
Part& Add(Figure& f, std::string region, std::string slot, std::string attachment, std::string skin, int w, int h,
          float x, float y) {
    Part p;
    p.region = std::move(region);
    p.slot = std::move(slot);
    p.attachment = std::move(attachment);
    p.skin = std::move(skin);
    p.image = std::make_unique<Canvas>(w, h);
    p.x = x;
    p.y = y;
    f.parts.push_back(std::move(p));
    return f.parts.back();
}

// The body: legs, torso, arms and neck in one image; the torso bone is at y 420 of the 720 figure.
void DrawBody(Figure& f, const std::string& name, Rgba tone) {
    // The image is 720 high with its centre 60 below the torso bone at 420, so it spans 0 to 720
    // and the legs end at the root's height.
    Canvas& c = *Add(f, "body_" + name, "body", "body", "body/" + name, 200, 720, 0, -60).image;
    Rgba shade = tone.Shade(0.85f);
    c.FillRoundRect(58, 400, 36, 320, 16, shade);  // legs
    c.FillRoundRect(106, 400, 36, 320, 16, shade);
    c.FillRoundRect(50, 130, 100, 300, 40, tone);   // torso
    c.FillRoundRect(14, 150, 34, 250, 16, shade);   // arms
    c.FillRoundRect(152, 150, 34, 250, 16, shade);
    c.FillRoundRect(84, 80, 32, 70, 12, tone);      // neck
    Canvas& head = *Add(f, "head_" + name, "head", "head", "body/" + name, 170, 200, 0, 80).image;
    head.FillEllipse(85, 100, 78, 94, tone);
    head.FillEllipse(8, 105, 9, 16, tone.Shade(0.9f));
    head.FillEllipse(162, 105, 9, 16, tone.Shade(0.9f));
}

void DrawWear(Figure& f, const json& w) {
    std::string name = w.value("name", "wear");
    std::string shape = w.value("shape", "dress");
    Rgba colour = Rgba::Hex(w.value("color", "3366cc"));
    // A missing shape counts as a dress, and a shape other than "dress" is drawn as a suit. Both
    // fill the same slot under the same attachment name, so one replaces the other.
    if (shape == "dress") {
        Canvas& c = *Add(f, "wear_" + name, "wear", "wear", "wear/" + name, 240, 440, 0, 40).image;
        c.FillRoundRect(65, 0, 110, 170, 30, colour);
        c.FillTriangle(120, 120, 4, 438, 236, 438, colour);
        c.FillRect(70, 150, 100, 16, colour.Shade(0.7f)); // belt
    } else {
        Canvas& c = *Add(f, "wear_" + name, "wear", "wear", "wear/" + name, 220, 620, 0, -70).image;
        c.FillRoundRect(50, 0, 120, 320, 30, colour);            // jacket
        c.FillRoundRect(16, 20, 40, 260, 18, colour.Shade(0.9f)); // sleeves
        c.FillRoundRect(164, 20, 40, 260, 18, colour.Shade(0.9f));
        c.FillTriangle(110, 0, 92, 90, 128, 90, Rgba::Hex("f4f4f4"));
        Rgba trousers = colour.Shade(0.6f);
        c.FillRoundRect(56, 300, 48, 318, 16, trousers);
        c.FillRoundRect(116, 300, 48, 318, 16, trousers);
    }
}

void DrawHair(Figure& f, const json& h) {
    std::string style = h.value("shape", "short");
    std::string name = h.value("name", style);
    const json colours = h.value("colors", json::object());
    // Each colour gets its own pictures and its own skin, such as "hair/bob/red"; a style without
    // "colors" draws nothing.
    for (auto& [colourName, hex] : colours.items()) {
        Rgba colour = Rgba::Hex(hex.get<std::string>());
        std::string skin = "hair/" + name + "/" + colourName;
        std::string suffix = name + "_" + colourName;
        // Only long hair has a second piece. It needs its own slot because it lies behind the
        // body, while the front piece lies over the face.
        if (style == "long") {
            Canvas& back = *Add(f, "hairback_" + suffix, "hair_back", "hair_back", skin, 230, 380, 0, 20).image;
            back.FillRoundRect(5, 0, 220, 380, 90, colour.Shade(0.8f));
        }
        Canvas& front = *Add(f, "hair_" + suffix, "hair", "hair", skin, 190, 110, 0, 150).image;
        front.FillEllipse(95, 62, 92, 50, colour);
        // Cuts the large ellipse at its middle, row 62, to leave a cap of hair. The side locks are
        // drawn afterwards because the same cut would take most of them.
        front.ClearRect(0, 62, 190, 48);
        front.FillEllipse(40, 70, 40, 30, colour);
        front.FillEllipse(150, 70, 40, 30, colour);
    }
}

void DrawAccessory(Figure& f, const json& a) {
    std::string name = a.value("name", "item");
    std::string layer = a.value("layer", "head");
    Rgba colour = Rgba::Hex(a.value("color", "aa3377"));
    std::string skin = "acc/" + layer + "/" + name;
    // Each layer has a slot of its own, so a hat, glasses and a necklace can be worn together.
    if (layer == "face") {
        Canvas& c = *Add(f, "acc_face_" + name, "acc_face", "acc_face", skin, 140, 40, 0, 90).image;
        c.FillEllipse(35, 20, 28, 18, colour);
        c.FillEllipse(35, 20, 22, 13, Rgba{200, 230, 255, 120});
        c.FillEllipse(105, 20, 28, 18, colour);
        c.FillEllipse(105, 20, 22, 13, Rgba{200, 230, 255, 120});
        c.FillRect(60, 16, 20, 5, colour);
    } else if (layer == "neck") {
        Canvas& c = *Add(f, "acc_neck_" + name, "acc_neck", "acc_neck", skin, 90, 60, 0, 270).image;
        c.FillEllipse(45, 20, 40, 18, colour);
        c.ClearEllipse(45, 16, 32, 12);
        c.FillEllipse(45, 44, 12, 14, colour.Shade(1.3f));
    } else {
        Canvas& c = *Add(f, "acc_head_" + name, "acc_head", "acc_head", skin, 220, 120, 0, 190).image;
        c.FillRoundRect(50, 0, 120, 90, 20, colour);
        c.FillRoundRect(0, 80, 220, 30, 14, colour.Shade(0.8f));
    }
}

void DrawWings(Figure& f, const json& w) {
    std::string name = w.value("name", "wings");
    Rgba colour = Rgba::Hex(w.value("color", "f0f0ff"));
    // The two wings are mirror pictures in separate slots but one skin, so they come and go
    // together. `dir` and `root` turn the drawing round: the root at 230 of 240 on the left and at
    // 10 on the right puts each 20 from the figure's middle (-130 + 110 and 130 - 110).
    for (int side = 0; side < 2; ++side) {
        std::string slot = side == 0 ? "wing_l" : "wing_r";
        Canvas& c = *Add(f, slot + "_" + name, slot, slot, "wings/" + name, 240, 320, side == 0 ? -130.0f : 130.0f, 40)
                         .image;
        float dir = side == 0 ? 1 : -1;
        float root = side == 0 ? 230 : 10;
        c.FillEllipse(120, 120, 115, 110, colour);
        c.FillEllipse(120 - dir * 30, 230, 80, 85, colour.Shade(0.9f));
        c.FillTriangle(root, 120, root, 220, 120, 180, colour.Shade(0.95f));
    }
}

// Eyes and mouth for one emotion; `blink` closes the eyes.
void DrawFace(Canvas& c, const std::string& emotion, bool blink) {
    Rgba ink{40, 30, 35, 255}, white{250, 250, 250, 255};
    auto eye = [&](float cx) {
        // Happy has closed eyes anyway, so its blink picture equals its open one. Blinking alters
        // nothing but the eyes; brows and mouth must stay the same or the face would jump.
        if (blink || emotion == "Happy") {
            c.FillRoundRect(cx - 14, 20, 28, 5, 2, ink);
            return;
        }
        float r = emotion == "Surprise" ? 13.0f : 10.0f;
        c.FillEllipse(cx, 22, r + 3, r + 3, white);
        c.FillEllipse(cx, 23, r * 0.6f, r * 0.6f, ink);
    };
    eye(32);
    eye(88);
    // Rows count downwards: the angry brow falls from 4 at the outer end to 10 at the inner one,
    // and the sad brow rises towards the middle.
    if (emotion == "Angry") {
        c.FillTriangle(14, 4, 50, 10, 14, 10, ink);
        c.FillTriangle(106, 4, 70, 10, 106, 10, ink);
    } else if (emotion == "Sad") {
        c.FillTriangle(14, 10, 50, 4, 50, 10, ink);
        c.FillTriangle(106, 10, 70, 4, 70, 10, ink);
    }
    Rgba mouth{170, 60, 70, 255};
    if (emotion == "Smile" || emotion == "Happy") {
        c.FillEllipse(60, 50, 22, 14, mouth);
        // The ellipse covers rows 36 to 64; clearing 36 to 50 leaves its lower half as a smile.
        // The cut starts just under the eyes, whose whites end at row 35.
        c.ClearRect(36, 36, 48, 14);
    } else if (emotion == "Surprise") {
        c.FillEllipse(60, 54, 9, 12, mouth);
    } else if (emotion == "Sad") {
        c.FillEllipse(60, 62, 18, 10, mouth);
        // Here the lower half, from row 62, is cleared, which leaves an arch bent downwards at the
        // ends.
        c.ClearRect(40, 62, 40, 12);
    } else {
        c.FillRoundRect(44, 52, 32, 6, 3, mouth);
    }
}

struct Region {
    // Points into the figure's parts, so no part may be added once Pack has run.
    const Part* part;
    int page, x, y;
};

std::vector<Region> Pack(const std::vector<Part>& parts, std::vector<int>& pageHeights) {
    std::vector<const Canvas*> pictures;
    for (const Part& p : parts) pictures.push_back(p.image.get());
    std::vector<Region> out;
    for (const Placement& place : charart::ShelfPack(pictures, kPageWidth, 2048, pageHeights)) {
        // `index` counts in the order of `pictures`, which is that of `parts`, so it finds the
        // part whichever order the packer places them in.
        out.push_back({&parts[place.index], place.page, place.x, place.y});
    }
    for (int& h : pageHeights) h = charart::PowerOfTwoAtLeast(h, 64);
    return out;
}

ordered_json Key(float time) { return ordered_json{{"time", time}}; }

ordered_json EmotionAnimation(const std::string& emotion) {
    // These are the resting offsets; the tracks below move away from them and end at 3 s on the
    // value they had at 0, so the animation can repeat without a jump. Smile gives the angles 3,
    // 5, 3.
    float tilt = emotion == "Smile" ? 3 : emotion == "Happy" ? 5 : emotion == "Sad" ? -6 : emotion == "Angry" ? -2 : 0;
    float nod = emotion == "Sad" ? -6.0f : emotion == "Surprise" ? 6.0f : 0.0f;
    float breath = emotion == "Angry" ? 1.035f : 1.02f;
    ordered_json a;
    a["duration"] = 3.0;
    ordered_json rotate = ordered_json::array();
    for (auto [t, angle] : std::vector<std::pair<float, float>>{{0, tilt}, {1.5f, tilt + 2}, {3, tilt}}) {
        auto k = Key(t);
        k["angle"] = angle;
        k["curve"] = {0.25, 0, 0.75, 1};
        rotate.push_back(k);
    }
    ordered_json translate = ordered_json::array();
    for (auto [t, dy] : std::vector<std::pair<float, float>>{{0, nod}, {1.5f, nod - 3}, {3, nod}}) {
        auto k = Key(t);
        k["x"] = 0;
        k["y"] = dy;
        translate.push_back(k);
    }
    ordered_json scale = ordered_json::array();
    for (auto [t, sy] : std::vector<std::pair<float, float>>{{0, 1}, {1.5f, breath}, {3, 1}}) {
        auto k = Key(t);
        k["x"] = 1;
        k["y"] = sy;
        scale.push_back(k);
    }
    a["bones"]["head"] = {{"rotate", rotate}, {"translate", translate}};
    a["bones"]["torso"] = {{"scale", scale}};
    ordered_json face = ordered_json::array();
    // The closed eyes show from 2.7 to 2.85, for 0.15 s. The names must match the face attachments
    // Run draws for each emotion, with and without "_blink".
    for (auto [t, suffix] : std::vector<std::pair<float, const char*>>{{0, ""}, {2.7f, "_blink"}, {2.85f, ""}}) {
        auto k = Key(t);
        k["name"] = "face/" + emotion + suffix;
        face.push_back(k);
    }
    a["slots"]["face"]["attachment"] = face;
    a["events"] = ordered_json::array({ordered_json{{"time", 2.7}, {"name", "blink"}}});
    return a;
}

bool Run(const json& desc, const std::string& descPath, const std::filesystem::path& outDir) {
    Figure f;
    // Without "name" the description's file name serves, "anna.json" giving "anna"; it names the
    // output files and the skeleton too.
    f.name = desc.value("name", std::filesystem::path(descPath).stem().string());
    for (auto& b : desc.value("bodies", json::array())) {
        DrawBody(f, b.value("name", "base"), Rgba::Hex(b.value("color", "f1c6a4")));
    }
    for (auto& w : desc.value("wears", json::array())) DrawWear(f, w);
    for (auto& h : desc.value("hairs", json::array())) DrawHair(f, h);
    for (auto& a : desc.value("accessories", json::array())) DrawAccessory(f, a);
    for (auto& w : desc.value("wings", json::array())) DrawWings(f, w);
    f.emotions = desc.value("emotions", std::vector<std::string>{"Normal"});
    const json outfits = desc.value("outfits", json::array());
    for (auto& e : f.emotions) {
        for (bool blink : {false, true}) {
            // The emotion is part of the attachment name because the faces share one skin and
            // slot, and the animations pick them by name.
            std::string n = "face/" + e + (blink ? "_blink" : "");
            DrawFace(*Add(f, "face_" + e + (blink ? "_blink" : ""), "face", n, "default", 120, 72, 0, 75).image, e, blink);
        }
    }

    std::vector<int> pageHeights;
    std::vector<Region> regions = Pack(f.parts, pageHeights);
    std::filesystem::create_directories(outDir);
    ordered_json atlas;
    atlas["name"] = f.name;
    atlas["pages"] = ordered_json::array();
    std::vector<Canvas> pages;
    for (size_t i = 0; i < pageHeights.size(); ++i) {
        pages.emplace_back(kPageWidth, pageHeights[i]);
        // The first page has no number and the second gets 2: "anna.png", "anna_2.png", with
        // "anna_Material" and "anna_Material2".
        std::string file = f.name + (i ? "_" + std::to_string(i + 1) : "") + ".png";
        atlas["pages"].push_back({{"file", file}, {"width", kPageWidth}, {"height", pageHeights[i]},
                                  {"materials", {f.name + "_Material" + (i ? std::to_string(i + 1) : "")}}});
    }
    atlas["regions"] = ordered_json::array();
    for (auto& r : regions) {
        pages[r.page].Blit(*r.part->image, r.x, r.y);
        atlas["regions"].push_back({{"name", r.part->region}, {"page", r.page}, {"x", r.x}, {"y", r.y},
                                    {"width", r.part->image->width()}, {"height", r.part->image->height()}});
    }
    for (size_t i = 0; i < pages.size(); ++i) {
        std::string file = atlas["pages"][i]["file"];
        // Saved only after the loop above has copied the regions in. A failure returns before the
        // atlas and skeleton JSON are written, but earlier pages stay on disk.
        if (!pages[i].SavePng((outDir / file).string())) {
            std::cerr << "charart: cannot write " << (outDir / file) << "\n";
            return false;
        }
    }

    ordered_json sk;
    sk["skeleton"] = {{"name", f.name}, {"atlases", {f.name + ".atlas.json"}}, {"width", 480}, {"height", 920}};
    sk["bones"] = ordered_json::array({
        {{"name", "root"}},
        {{"name", "hips"}, {"parent", "root"}, {"y", 420}},
        {{"name", "torso"}, {"parent", "hips"}, {"length", 300}},
        {{"name", "head"}, {"parent", "torso"}, {"y", 300}},
        {{"name", "wings"}, {"parent", "torso"}, {"y", 220}},
    });
    // Listed from back to front: wings and back hair before the body, clothes over it, then head,
    // face, front hair and accessories. A slot that a part uses must be in this list.
    const char* slots[] = {"wing_l", "wing_r", "hair_back", "body", "wear", "head", "face",
                           "hair",   "acc_neck", "acc_face", "acc_head"};
    sk["slots"] = ordered_json::array();
    for (const char* s : slots) {
        // Other parts name their attachment after the slot, so a piece appears as soon as a skin
        // supplies it; the face starts with the first emotion, eyes open.
        std::string setup = std::string(s) == "face" ? "face/" + f.emotions.front() : s;
        sk["slots"].push_back({{"name", s}, {"bone", BoneOf(s)}, {"attachment", setup}});
    }
    std::map<std::string, ordered_json> skins;
    // The map sorts by name, so this list keeps the order in which skins first appear, with
    // "default" at the front.
    std::vector<std::string> skinOrder{"default"};
    skins["default"] = ordered_json::object();
    for (auto& p : f.parts) {
        if (!skins.count(p.skin)) {
            skins[p.skin] = ordered_json::object();
            skinOrder.push_back(p.skin);
        }
        skins[p.skin][p.slot][p.attachment] = {{"type", "region"}, {"path", p.region}, {"x", p.x}, {"y", p.y},
                                               {"width", p.image->width()}, {"height", p.image->height()}};
    }
    for (const json& outfit : outfits) {
        const std::string name = "outfit/" + outfit.at("name").get<std::string>();
        if (skins.count(name)) throw std::runtime_error("skin \"" + name + "\" is described twice");
        ordered_json whole = ordered_json::object();
        for (const json& part : outfit.at("skins")) {
            // Finished outfits are in `skins` as well, so an outfit may build on one listed before
            // it, but not on a later one.
            auto found = skins.find(part.get<std::string>());
            if (found == skins.end()) throw std::runtime_error(name + " names the skin \"" + part.get<std::string>() + "\", which is not drawn");
            for (auto& [slot, attachments] : found->second.items()) {
                // Copied attachment by attachment: "body/base" and "wear/red" together give body,
                // head and wear, and when two skins fill the same attachment the later replaces
                // the earlier. The copies keep their region path, so the atlas needs no extra
                // pictures.
                for (auto& [attachment, value] : attachments.items()) whole[slot][attachment] = value;
            }
        }
        skins[name] = std::move(whole);
        skinOrder.push_back(name);
    }
    sk["defaultSkin"] = "default";
    sk["skins"] = ordered_json::array();
    for (auto& name : skinOrder) sk["skins"].push_back({{"name", name}, {"attachments", skins[name]}});
    sk["events"] = ordered_json::array({{{"name", "blink"}}});
    for (auto& e : f.emotions) sk["animations"][e] = EmotionAnimation(e);

    // The file name must equal the one listed under "atlases" in the skeleton.
    std::ofstream(outDir / (f.name + ".atlas.json")) << atlas.dump(1) << "\n";
    std::ofstream(outDir / (f.name + ".skeleton.json")) << sk.dump(1) << "\n";
    return true;
}

} // namespace

int main(int argc, char** argv) { return charart::RunDescriptionTool("charart", argc, argv, Run); }
