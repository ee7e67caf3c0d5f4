// partart DESCRIPTION.json OUT_DIR
// Draws a character made of parts from a small description and writes it as bundle entries: the
// character template ("GameCharacter": per variant a hull object, per race a rig of bones carrying
// the body's pictures, the emotions as animator states), and one template per dress, variant and
// piece ("CharacterDress": its own copy of the rig carrying the dress's pictures), each with its
// sprite atlas and page. The dress templates carry their GUIDs ("<guidPrefix>-<dress>-<variant>",
// "-<piece>" added when a dress has several), which the character's bundles name; the character's
// template carries "guid" when the description gives one.
//
// Description:
//   {"name": "meg", "title": "Meg", "guid": "nb-character-meg", "guidPrefix": "nb-meg",
//    "variants": [{"name": "slim", "width": 1}], "races": [{"name": "light", "color": "f3cfb3"}],
//    "appearances": [{"name": "day"}, {"name": "dusk", "shader": "Custom/Grayscale"}],
//    "dresses": [{"name": "red", "layer": "wear", "shape": "dress", "color": "c0392b"},
//                {"name": "suit", "layer": "wear", "color": "34495e", "pieces": ["jacket", "trousers"]}],
//    "defaultDresses": ["red"], "emotions": ["Normal", "Smile"]}
// Shapes: dress, shirt, jacket, trousers, scarf, hair, hat, glasses. A dress's "pieces" are its
// templates, each a shape in the dress's colour or {"shape", "color"}; a dress of no pieces draws
// nothing (a free "none" of its layer). An emotion "Smile" is named "smile" and plays the animator
// state "Smile".
#include "DescriptionTool.h"
#include "Raster.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

using nlohmann::json;
using nlohmann::ordered_json;
using charart::Canvas;
using charart::Placement;
using charart::Rgba;

namespace {

// Written into each atlas, and the tie between picture sizes and the rig's units: a leg of 405
// pixels is 4.05 units tall, which is how far its bone sits above the root (4.0 + 0.05). Changing
// it alone pulls the pictures away from the bones.
constexpr float kPixelsPerUnit = 100;
// The same for the body's page and each dress piece's. The widest picture is the skirt, 240 pixels
// times the variant's width, so it stays within the page up to a width of about 2.13.
constexpr int kPageWidth = 512;

// The rig: bone name, parent bone, position under the parent in world units (x scaled by the
// variant's width).
struct Bone {
    // Controller spells the names hips, torso, head, arm_l and arm_r out in its clip paths, and
    // the drawing functions name bones as plain strings, so a renamed bone has to change there
    // too.
    const char* name;
    const char* parent;
    float x, y;
};
// Positions add up along the parents: the head's bone stands at 4.0 + 0.1 + 2.5 = 6.6 above the
// root. The table's order is also the order in which Rig lists the child bones.
constexpr Bone kBones[] = {
    {"root", "", 0, 0},          {"hips", "root", 0, 4.0f},      {"leg_l", "hips", -0.28f, 0.05f},
    {"leg_r", "hips", 0.28f, 0.05f}, {"torso", "hips", 0, 0.1f},  {"arm_l", "torso", -0.66f, 2.3f},
    {"arm_r", "torso", 0.66f, 2.3f}, {"head", "torso", 0, 2.5f},
};

// One picture on a bone: its sprite name, size in pixels, pivot, place under the bone and order.
struct Part {
    // The key that joins a rig object to its rectangle in the atlas. Rig and WriteAtlas both read
    // it, so a renaming has to be done before either runs, and it must be unique within one atlas.
    std::string sprite;
    std::string bone;
    // Held by pointer so that the Canvas stays where it is when the vector grows or the part moves
    // to another vector. DrawTop relies on this when it returns a picture after adding more parts.
    std::unique_ptr<Canvas> image;
    // Fractions of the picture's size, y counted from the bottom, whereas the drawing calls count
    // y from the top. A leg's 0.99 therefore puts the joint near the picture's upper edge.
    float pivotX = 0.5f, pivotY = 0.5f;
    float x = 0, y = 0;
    // The body and face take 1 to 5 and the dress pieces 6 to 11, so clothes sort after the body
    // they cover, for example skirt 6, top 7, sleeves 8, hat 10.
    int order = 0;
    bool active = true;
    std::string object; // the part's object name (default: the sprite's)
};

// The returned Part reference may dangle after the next Add, because the vector can reallocate; a
// reference to its image stays good. Offset, active flag and object name aren't arguments, so
// callers set them on the result or on parts.back().
Part& Add(std::vector<Part>& parts, std::string sprite, std::string bone, int w, int h, float pivotX, float pivotY,
          int order) {
    Part p;
    p.sprite = std::move(sprite);
    p.bone = std::move(bone);
    // Each side is at least one pixel, so a very small variant width can't ask for an empty
    // picture.
    p.image = std::make_unique<Canvas>(std::max(w, 1), std::max(h, 1));
    p.pivotX = pivotX;
    p.pivotY = pivotY;
    p.order = order;
    parts.push_back(std::move(p));
    return parts.back();
}

// Rounds to the nearest pixel by adding a half and cutting off the fraction: 46 at width 0.9 is
// 41.4 and gives 41, at width 1.25 it is 57.5 and gives 58.
int Scaled(float px, float width) { return static_cast<int>(px * width + 0.5f); }

// Only legs and torso get wider with the variant. Arms and head keep their size, though the arm
// bones move outward because Rig scales their x.
void DrawBody(std::vector<Part>& parts, Rgba tone, float width) {
    Rgba shade = tone.Shade(0.85f);
    for (const char* leg : {"leg_l", "leg_r"}) {
        // The pivot leaves about 4 of the 405 pixels above the joint and 401 below, so the foot
        // ends about 0.04 units above the root.
        Canvas& c = *Add(parts, std::string("body.") + leg, leg, Scaled(46, width), 405, 0.5f, 0.99f, 1).image;
        c.FillRoundRect(2, 0, c.width() - 4.0f, 405, 18, shade);
    }
    Canvas& torso = *Add(parts, "body.torso", "torso", Scaled(124, width), 262, 0.5f, 0.02f, 2).image;
    // The neck reaches down to 42 while the torso starts at 22; the 20 shared pixels in the same
    // tone hide the torso's rounded top edge where they meet.
    torso.FillRoundRect(torso.width() / 2.0f - 16, 0, 32, 42, 10, tone); // neck, at the top
    torso.FillRoundRect(0, 22, torso.width(), 240, 40, tone);
    for (const char* arm : {"arm_l", "arm_r"}) {
        Canvas& c = *Add(parts, std::string("body.") + arm, arm, 36, 236, 0.5f, 0.94f, 3).image;
        c.FillRoundRect(2, 0, 32, 236, 16, shade);
    }
    Canvas& head = *Add(parts, "body.head", "head", 156, 184, 0.5f, 0.04f, 4).image;
    head.FillEllipse(78, 92, 70, 88, tone);
    // The side ellipses span 0 to 16 and 140 to 156, the head 8 to 148, so each one overlaps the
    // head by half its width and reaches the picture's edge.
    head.FillEllipse(8, 98, 8, 15, tone.Shade(0.9f));
    head.FillEllipse(148, 98, 8, 15, tone.Shade(0.9f));
}

// Eyes and mouth of one emotion.
void DrawFace(Canvas& c, const std::string& emotion) {
    Rgba ink{40, 30, 35, 255}, mouth{170, 60, 70, 255};
    const bool closed = emotion == "Happy";
    for (float cx : {28.0f, 72.0f}) {
        if (closed) {
            c.FillRoundRect(cx - 12, 16, 24, 5, 2, ink);
        } else {
            c.FillEllipse(cx, 18, 11, 11, Rgba{250, 250, 250, 255});
            c.FillEllipse(cx, 19, 6, 6, ink);
        }
    }
    if (emotion == "Sad" || emotion == "Angry") {
        const bool sad = emotion == "Sad";
        c.FillTriangle(12, sad ? 6 : 0, 44, sad ? 0 : 6, 12, 6, ink);
        c.FillTriangle(88, sad ? 6 : 0, 56, sad ? 0 : 6, 88, 6, ink);
    }
    if (emotion == "Smile" || emotion == "Happy") {
        // The ellipse covers y 30 to 54 and the clearing removes 30 to 42, leaving the lower half
        // as a smile. The clearing starts just below the eyes, which end at 29, so it doesn't cut
        // them.
        c.FillEllipse(50, 42, 18, 12, mouth);
        c.ClearRect(30, 30, 40, 12);
    } else if (emotion == "Sad") {
        // The reverse of the smile: the ellipse covers 43 to 61 and everything from 52 down is
        // cleared, so the upper half stays as a downward curve.
        c.FillEllipse(50, 52, 15, 9, mouth);
        c.ClearRect(34, 52, 32, 10);
    } else if (emotion == "Surprise") {
        c.FillEllipse(50, 46, 8, 10, mouth);
    } else {
        c.FillRoundRect(38, 44, 24, 5, 2, mouth);
    }
}

// Sizes are plain pixels, not scaled by the variant's width, as the arms they cover aren't scaled
// either.
struct Sleeves {
    int width, height;
    // Chosen with the height so that the sleeve starts about level with the arm. The arm has 0.06
    // * 236 = 14 pixels above the joint, the jacket's sleeve 0.06 * 200 = 12, the shirt's 0.15 *
    // 96 = 14.
    float pivotY; // the shoulder, from the bottom
    Rgba colour;
};

// A top on the torso with its two sleeves; gives the torso's picture.
Canvas& DrawTop(std::vector<Part>& parts, const std::string& prefix, int width, int height, float radius, Rgba colour,
                const Sleeves& sleeves) {
    // Stays usable after the sleeves are added below, and the caller draws lapels or buttons on
    // it.
    Canvas& body = *Add(parts, prefix + ".body", "torso", width, height, 0.5f, 0.0f, 7).image;
    body.FillRoundRect(0, 0, body.width(), static_cast<float>(height), radius, colour);
    for (const char* arm : {"arm_l", "arm_r"}) {
        Canvas& sleeve = *Add(parts, prefix + "." + arm, arm, sleeves.width, sleeves.height, 0.5f, sleeves.pivotY, 8).image;
        sleeve.FillRoundRect(0, 0, static_cast<float>(sleeves.width), static_cast<float>(sleeves.height), 18, sleeves.colour);
    }
    return body;
}

// The pictures of one dress piece; false for an unknown shape.
bool DrawPiece(std::vector<Part>& parts, const std::string& shape, const std::string& prefix, Rgba colour, float width) {
    Rgba dark = colour.Shade(0.8f);
    if (shape == "dress") {
        Canvas& top = *Add(parts, prefix + ".top", "torso", Scaled(134, width), 240, 0.5f, 0.0f, 7).image;
        top.FillRoundRect(0, 0, top.width(), 240, 36, colour);
        // The pivot puts the skirt's upper edge 11 pixels, 0.11 units, above the hips, while the
        // top starts at the torso bone 0.1 above them, so the two just meet with the top in front.
        Canvas& skirt = *Add(parts, prefix + ".skirt", "hips", Scaled(240, width), 220, 0.5f, 0.95f, 6).image;
        skirt.FillTriangle(skirt.width() / 2.0f, 0, 0, 220, skirt.width(), 220, colour);
        // The triangle comes to a point at the top; this band, half the skirt's width, covers the
        // point and makes the waist.
        skirt.FillRect(skirt.width() / 2.0f - Scaled(60, width), 0, Scaled(120, width), 18, dark);
    } else if (shape == "jacket") {
        Canvas& body = DrawTop(parts, prefix, Scaled(138, width), 250, 30, colour, {44, 200, 0.94f, dark});
        body.FillTriangle(body.width() / 2.0f, 0, body.width() / 2.0f - 20, 80, body.width() / 2.0f + 20, 80,
                          Rgba::Hex("f4f4f4"));
    } else if (shape == "shirt") {
        Canvas& body = DrawTop(parts, prefix, Scaled(132, width), 244, 34, colour, {46, 96, 0.85f, colour});
        body.FillTriangle(body.width() / 2.0f - 26, 0, body.width() / 2.0f + 26, 0, body.width() / 2.0f, 46, dark);
        // Gives four buttons, at 70, 120, 170 and 220.
        for (float y = 70; y < 230; y += 50) body.FillEllipse(body.width() / 2.0f, y, 5, 5, dark);
    } else if (shape == "scarf") {
        Canvas& wrap = *Add(parts, prefix + ".wrap", "torso", Scaled(150, width), 64, 0.5f, 0.5f, 11).image;
        wrap.FillRoundRect(0, 8, wrap.width(), 48, 24, colour);
        wrap.FillRoundRect(10, 22, wrap.width() - 20.0f, 8, 4, dark);
        // The wrap is still the last part here, so its height has to be set before the tail is
        // added.
        parts.back().y = 2.4f;
        Canvas& tail = *Add(parts, prefix + ".tail", "torso", 40, 150, 0.5f, 1.0f, 11).image;
        tail.FillRoundRect(0, 0, 40, 150, 14, colour);
        tail.FillRect(0, 128, 40, 8, dark);
        // Rig scales the bones' x but not a part's own offset, so the width is applied here.
        parts.back().x = 0.3f * width;
        parts.back().y = 2.45f;
    } else if (shape == "trousers") {
        for (const char* leg : {"leg_l", "leg_r"}) {
            // Eight pixels wider than the leg at width 1, with the same pivot but 35 pixels
            // shorter, so the foot stays visible.
            Canvas& c = *Add(parts, prefix + "." + leg, leg, Scaled(54, width), 370, 0.5f, 0.99f, 6).image;
            c.FillRoundRect(0, 0, c.width(), 370, 14, colour);
        }
    } else if (shape == "hair") {
        Canvas& c = *Add(parts, prefix + ".hair", "head", 176, 120, 0.5f, 0.0f, 9).image;
        c.FillEllipse(88, 60, 86, 56, colour);
        // Cuts the face opening out of the cap. The side locks must come after it, since they
        // reach into the cleared area (2 to 46 and 130 to 174 against 20 to 156).
        c.ClearRect(20, 70, 136, 50);
        c.FillEllipse(24, 80, 22, 40, colour);
        c.FillEllipse(152, 80, 22, 40, colour);
        parts.back().y = 0.75f;
    } else if (shape == "hat") {
        Canvas& c = *Add(parts, prefix + ".hat", "head", 210, 110, 0.5f, 0.0f, 10).image;
        c.FillRoundRect(45, 0, 120, 84, 18, colour);
        c.FillRoundRect(0, 78, 210, 28, 12, dark);
        parts.back().y = 1.45f;
    } else if (shape == "glasses") {
        Canvas& c = *Add(parts, prefix + ".glasses", "head", 120, 36, 0.5f, 0.5f, 10).image;
        c.FillEllipse(30, 18, 26, 16, colour);
        // A smaller ellipse over the first leaves a rim 6 pixels wide at the sides and 5 at top
        // and bottom.
        c.FillEllipse(30, 18, 20, 11, Rgba{200, 230, 255, 120});
        c.FillEllipse(90, 18, 26, 16, colour);
        c.FillEllipse(90, 18, 20, 11, Rgba{200, 230, 255, 120});
        // Spans 52 to 68, overlapping both rims, which end at 56 and start again at 64.
        c.FillRect(52, 14, 16, 5, colour);
        parts.back().y = 0.92f;
    } else {
        return false;
    }
    return true;
}

// Packs the parts' pictures into one page; writes the page and its atlas. Returns the atlas file name.
std::string WriteAtlas(const std::vector<Part>& parts, const std::filesystem::path& outDir, const std::string& stem) {
    // Keeps the order of the parts, because the placements refer back to a part by its index in
    // this list.
    std::vector<const Canvas*> pictures;
    for (const Part& p : parts) pictures.push_back(p.image.get());
    std::vector<int> heights;
    // The page height is unlimited, so everything lands on one page and the first height is the
    // one that counts.
    const std::vector<Placement> places = charart::ShelfPack(pictures, kPageWidth, std::numeric_limits<int>::max(), heights);
    const int pageHeight = charart::PowerOfTwoAtLeast(heights.front(), 16);
    Canvas page(kPageWidth, pageHeight);
    ordered_json atlas;
    const std::string pageFile = stem + "-page.png";
    // Just the file name, without the directory, so atlas and page have to stay side by side.
    atlas["texture"] = pageFile;
    atlas["pixelsPerUnit"] = kPixelsPerUnit;
    atlas["sprites"] = ordered_json::array();
    for (const Placement& place : places) {
        const Part& part = parts[place.index];
        page.Blit(*part.image, place.x, place.y);
        // Uses the same place as the Blit above, which keeps the atlas and the page's pixels in
        // agreement.
        atlas["sprites"].push_back({{"name", part.sprite},
                                    {"rect", {place.x, place.y, part.image->width(), part.image->height()}},
                                    {"pivot", {part.pivotX, part.pivotY}}});
    }
    // The exception passes through Run and ends in RunDescriptionTool, which prints it and returns
    // 1.
    if (!page.SavePng((outDir / pageFile).string())) throw std::runtime_error("cannot write " + (outDir / pageFile).string());
    const std::string atlasFile = stem + "-atlas.spriteatlas.json";
    std::ofstream(outDir / atlasFile) << atlas.dump(1) << "\n";
    return atlasFile;
}

// The rig as template objects, each bone carrying its parts as child objects.
ordered_json Rig(const std::vector<Part>& parts, float width) {
    // A std::function because the lambda has to call itself. It is only called with names out of
    // kBones, so the search below finds a bone each time.
    std::function<ordered_json(const std::string&)> node = [&](const std::string& boneName) {
        const Bone* bone = nullptr;
        for (const Bone& b : kBones) {
            if (boneName == b.name) bone = &b;
        }
        ordered_json j;
        j["name"] = bone->name;
        j["position"] = {bone->x * width, bone->y};
        ordered_json children = ordered_json::array();
        for (const Part& p : parts) {
            if (p.bone != boneName) continue;
            ordered_json part{{"name", p.object.empty() ? p.sprite : p.object}, {"position", {p.x, p.y}}, {"sprite", p.sprite},
                              {"order", p.order}};
            // Written only when false; a visible part has no such entry.
            if (!p.active) part["active"] = false;
            children.push_back(part);
        }
        for (const Bone& b : kBones) {
            if (boneName == b.parent) children.push_back(node(b.name));
        }
        j["children"] = children;
        return j;
    };
    return node("root");
}

std::string Lower(std::string s) {
    // Goes through unsigned char because tolower is undefined for negative char values.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

ordered_json Key(float time, float value) { return ordered_json{{"time", time}, {"value", value}}; }

ordered_json Track(const std::string& path, const std::string& property, std::vector<std::pair<float, float>> keys) {
    ordered_json list = ordered_json::array();
    for (auto [t, v] : keys) list.push_back(Key(t, v));
    return ordered_json{{"path", path}, {"property", property}, {"keys", list}};
}

// One looping clip per emotion over every race rig: head tilt, arm swing, breathing and the face.
ordered_json Controller(const std::string& title, const std::vector<std::string>& rigPaths, const std::vector<std::string>& emotions) {
    ordered_json clips = ordered_json::array(), states = ordered_json::array();
    for (const std::string& emotion : emotions) {
        // Emotions not named here still get a clip, with no tilt, an arm angle of 4 and the
        // lighter breath.
        const float tilt = emotion == "Smile" ? 4 : emotion == "Happy" ? 6 : emotion == "Sad" ? -7 : emotion == "Angry" ? -3 : 0;
        const float arm = emotion == "Happy" ? 28 : emotion == "Angry" ? -12 : emotion == "Surprise" ? 18 : 4;
        const float breath = emotion == "Angry" ? 1.04f : 1.02f;
        ordered_json tracks = ordered_json::array();
        for (const std::string& rig : rigPaths) {
            const std::string torso = rig + "/hips/torso";
            // The first and last keys are equal, here and in the tracks below, so the two-second
            // loop closes without a jump.
            tracks.push_back(Track(torso + "/head", "rotation.z", {{0, tilt}, {1, tilt + 2}, {2, tilt}}));
            tracks.push_back(Track(torso + "/arm_l", "rotation.z", {{0, -arm}, {1, -arm - 3}, {2, -arm}}));
            // The right arm is raised only 0.3 as far: for Happy the left goes from -28 to -31 and
            // the right from 8.4 to 11.4.
            tracks.push_back(Track(torso + "/arm_r", "rotation.z", {{0, arm * 0.3f}, {1, arm * 0.3f + 3}, {2, arm * 0.3f}}));
            tracks.push_back(Track(torso, "scale.y", {{0, 1}, {1, breath}, {2, 1}}));
            for (const std::string& face : emotions) {
                // Each clip sets every face, not just its own, so whichever clip played before,
                // exactly the matching face is on. The path ends in the plain object name, for
                // example slim/light/root/hips/torso/head/face.Smile.
                tracks.push_back(Track(torso + "/head/face." + face, "active", {{0, face == emotion ? 1.0f : 0.0f}}));
            }
        }
        clips.push_back({{"name", emotion}, {"length", 2}, {"loop", true}, {"tracks", tracks}});
        states.push_back({{"name", emotion}, {"clip", emotion}});
    }
    return ordered_json{{"name", title},
                        {"clips", clips},
                        {"layers", {{{"name", "Base"}, {"defaultState", emotions.front()}, {"states", states}}}}};
}

// The dress list, the bundles and the defaults all build their reference here, so a dress looks
// the same in each.
ordered_json DressKey(const std::string& id, const std::string& layer) {
    return ordered_json{{"id", id}, {"layer", {{"id", layer}}}};
}

// Works in a fixed order: body rigs and their atlas, then each dress's files, then the controller,
// and last the character's template, which refers to what came before. A failure on the way leaves
// the earlier files in place but no new character template.
bool Run(const json& desc, const std::string& descPath, const std::filesystem::path& outDir) {
    // Without a name the description's file name serves, so meg.json gives "meg", and the title
    // becomes "Meg" unless one is given.
    const std::string name = desc.value("name", std::filesystem::path(descPath).stem().string());
    std::string title = name;
    title[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(title[0])));
    title = desc.value("title", title);
    const std::string guidPrefix = desc.value("guidPrefix", name);
    const json variants = desc.value("variants", json::array({json{{"name", "default"}}}));
    const json races = desc.value("races", json::array({json{{"name", "default"}}}));
    const json appearances = desc.value("appearances", json::array({json{{"name", "default"}}}));
    const json dresses = desc.value("dresses", json::array());
    const std::vector<std::string> emotions = desc.value("emotions", std::vector<std::string>{"Normal"});
    // Later code takes the first entry of each of these lists as the default. Checked before the
    // directory is created, so nothing is written in this case.
    if (variants.empty() || races.empty() || appearances.empty() || emotions.empty()) {
        std::cerr << "partart: " << descPath << ": variants, races, appearances and emotions may not be empty\n";
        return false;
    }
    std::filesystem::create_directories(outDir);

    // The body: per variant a hull object, per race a rig.
    std::vector<Part> body;
    ordered_json objects = ordered_json::array(), hulls = ordered_json::object();
    std::vector<std::string> rigPaths;
    for (const auto& variant : variants) {
        // A missing name throws, and RunDescriptionTool reports it.
        const std::string v = variant.at("name").get<std::string>();
        const float width = variant.value("width", 1.0f);
        ordered_json hullObject{{"name", v}, {"children", ordered_json::array()}};
        ordered_json raceHulls = ordered_json::object();
        for (const auto& race : races) {
            const std::string r = race.at("name").get<std::string>();
            std::vector<Part> parts;
            DrawBody(parts, Rgba::Hex(race.value("color", "f1c6a4")), width);
            for (const std::string& emotion : emotions) {
                Part& face = Add(parts, "face." + emotion, "head", 100, 64, 0.5f, 0.5f, 5);
                DrawFace(*face.image, emotion);
                face.y = 0.78f;
                // Only the first emotion's face starts visible, matching the controller's default
                // state.
                face.active = emotion == emotions.front();
            }
            // Sprites are named per variant and race in the shared atlas; objects keep the plain names.
            for (Part& p : parts) {
                // Has to run before the sprite is renamed, to keep the plain name: the object
                // stays "face.Smile", which the clips look for, while the sprite becomes
                // "slim.light.face.Smile".
                p.object = p.sprite;
                p.sprite = v + "." + r + "." + p.sprite;
            }
            ordered_json rig = Rig(parts, width);
            hullObject["children"].push_back({{"name", r}, {"children", {rig}}});
            // These paths repeat the nesting of the objects: variant, then race, then the rig's
            // root.
            raceHulls[r] = {{"race", v + "/" + r}, {"rootBone", v + "/" + r + "/root"}};
            rigPaths.push_back(v + "/" + r + "/root");
            // Moves the parts out, so Rig has to have read them already. The pictures of all
            // variants and races then share one atlas.
            for (Part& p : parts) body.push_back(std::move(p));
        }
        objects.push_back(hullObject);
        hulls[v] = {{"variant", v}, {"races", raceHulls}};
    }
    const std::string bodyAtlas = WriteAtlas(body, outDir, name + "-body");

    // The dresses: one template per variant and piece.
    ordered_json layers = ordered_json::array(), dressKeys = ordered_json::array(), bundles = ordered_json::object();
    // Gives a default dress its layer further down, and shows whether the dress exists.
    std::map<std::string, std::string> layerOfDress;
    for (const auto& dress : dresses) {
        const std::string d = dress.at("name").get<std::string>();
        const std::string layer = dress.value("layer", "wear");
        layerOfDress[d] = layer;
        // Each layer is listed once, in the order in which the dresses first use it.
        if (std::none_of(layers.begin(), layers.end(), [&](const ordered_json& l) { return l["id"] == layer; })) {
            layers.push_back({{"id", layer}});
        }
        dressKeys.push_back(DressKey(d, layer));
        // A piece is a shape in the dress's colour, or {"shape", "color"} of its own.
        const json pieces = dress.value("pieces", json::array({dress.value("shape", "dress")}));
        for (const auto& variant : variants) {
            const std::string v = variant.at("name").get<std::string>();
            const float width = variant.value("width", 1.0f);
            ordered_json prefabs = ordered_json::array();
            for (size_t i = 0; i < pieces.size(); ++i) {
                // The number is added only for several pieces: "meg-red-slim" for one,
                // "meg-suit-slim-1" and "meg-suit-slim-2" for two. Going from one piece to two
                // thus renames the first, in its GUID as well.
                const std::string stem = name + "-" + d + "-" + v + (pieces.size() > 1 ? "-" + std::to_string(i + 1) : "");
                const std::string guid = guidPrefix + "-" + d + "-" + v + (pieces.size() > 1 ? "-" + std::to_string(i + 1) : "");
                const std::string shape = pieces[i].is_object() ? pieces[i].value("shape", "") : pieces[i].get<std::string>();
                // A piece without a colour takes the dress's, and failing that the common default.
                const std::string colour = pieces[i].is_object() ? pieces[i].value("color", dress.value("color", "3366cc"))
                                                                 : dress.value("color", "3366cc");
                std::vector<Part> parts;
                // The shape doubles as the sprite prefix. Each piece has an atlas of its own, so
                // two jackets in one dress don't clash.
                if (!DrawPiece(parts, shape, shape, Rgba::Hex(colour), width)) {
                    std::cerr << "partart: " << descPath << ": dress " << d << " has an unknown shape \"" << shape << "\"\n";
                    return false;
                }
                const std::string atlas = WriteAtlas(parts, outDir, stem);
                // The rig is built with the same width as the body's for this variant, so the
                // bones of dress and body coincide.
                ordered_json entry{{"builder", "CharacterDress"},
                                   {"name", title + " " + d},
                                   {"guid", guid},
                                   {"data", {{"atlas", atlas}, {"objects", {Rig(parts, width)}}}}};
                std::ofstream(outDir / (stem + ".template.json")) << entry.dump(1) << "\n";
                prefabs.push_back(guid);
            }
            // Added even when the dress has no pieces, with an empty list, so that such a dress
            // can still be chosen. The first push turns the new entry into an array.
            bundles[v].push_back({{"dress", DressKey(d, layer)}, {"prefabs", prefabs}});
        }
    }
    ordered_json defaults = ordered_json::array();
    for (const auto& d : desc.value("defaultDresses", std::vector<std::string>{})) {
        if (!layerOfDress.count(d)) {
            std::cerr << "partart: " << descPath << ": default dress " << d << " is not among the dresses\n";
            return false;
        }
        defaults.push_back(DressKey(d, layerOfDress[d]));
    }

    // Keeps just the names, as ids; widths, colours and shaders are dropped.
    auto keys = [](const json& list) {
        ordered_json out = ordered_json::array();
        for (const auto& entry : list) out.push_back({{"id", entry.at("name").get<std::string>()}});
        return out;
    };
    ordered_json emotionList = ordered_json::array();
    for (const std::string& emotion : emotions) {
        ordered_json states = ordered_json::object();
        for (const auto& variant : variants) {
            // Every variant and race plays the state of the same name, with its capitals as given;
            // only the emotion's own name is lowered.
            for (const auto& race : races) states[variant.at("name").get<std::string>()][race.at("name").get<std::string>()] = emotion;
        }
        emotionList.push_back({{"name", Lower(emotion)}, {"states", states}});
    }
    ordered_json views = ordered_json::object();
    for (const auto& appearance : appearances) {
        for (const auto& variant : variants) {
            for (const auto& race : races) {
                ordered_json view = ordered_json::object();
                // Without a shader the view is still written, as an empty object, so each
                // combination of appearance, variant and race has an entry.
                if (appearance.contains("shader")) view["shader"] = appearance.at("shader");
                views[appearance.at("name").get<std::string>()][variant.at("name").get<std::string>()][race.at("name").get<std::string>()] = view;
            }
        }
    }
    const std::string controller = name + "-moves.controller.json";
    // Needs the rig paths gathered while the body was built, so it can't move ahead of that loop.
    std::ofstream(outDir / controller) << Controller(title, rigPaths, emotions).dump(1) << "\n";
    ordered_json data;
    data["controller"] = controller;
    data["atlas"] = bodyAtlas;
    data["appearances"] = keys(appearances);
    // The first entry in the description is the default, here and for variants and races, so
    // reordering those lists changes the defaults.
    data["defaultAppearanceItem"] = keys(appearances)[0];
    data["variants"] = keys(variants);
    data["defaultVariantItem"] = keys(variants)[0];
    data["races"] = keys(races);
    data["defaultRaceItem"] = keys(races)[0];
    data["layers"] = layers;
    data["dresses"] = dressKeys;
    data["defaultDresses"] = defaults;
    data["emotions"] = emotionList;
    data["objects"] = objects;
    data["hulls"] = hulls;
    data["views"] = views;
    data["bundles"] = bundles;
    ordered_json character{{"builder", "GameCharacter"}, {"name", title}};
    if (desc.contains("guid")) character["guid"] = desc.at("guid");
    character["data"] = data;
    std::ofstream(outDir / (name + ".template.json")) << character.dump(1) << "\n";
    return true;
}

} // namespace

int main(int argc, char** argv) { return charart::RunDescriptionTool("partart", argc, argv, Run); }
