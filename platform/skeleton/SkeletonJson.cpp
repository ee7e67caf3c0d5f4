/*
 * Turns JSON text into atlases and skeleton data. Small typed accessors give a fallback for an
 * absent or null member and throw on a wrong type; the readers built on them make keys,
 * attachments, animations and finally the whole skeleton. Failures travel as exceptions until the
 * public parsing functions catch them, write a prefixed message to `error` and return nullptr.
 * Order matters: atlases are read before the skeleton, and inside it bones, slots, events, skins
 * and animations follow one another because later sections look up names from earlier ones.
 */
#include "skeleton/SkeletonJson.h"

#include "skeleton/Animation.h"
#include "skeleton/Attachment.h"
#include "skeleton/Skin.h"

#include "base/JsonWhole.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <limits>
#include <fstream>
#include <sstream>

namespace skeleton {

using nlohmann::json;

namespace {

// Derives from std::runtime_error so that the `catch (const std::exception&)` blocks below handle
// it together with the JSON library's own parse errors.
struct LoadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

float Num(const json& j, const char* key, float fallback) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return fallback;
    if (!it->is_number()) throw LoadError(std::string("'") + key + "' must be a number");
    const double value = it->get<double>();
    // The negated comparison also refuses NaN, which fails every comparison. The test runs on the
    // double, before narrowing: 1e39 is a valid double but lies above the float maximum of about
    // 3.4e38, so it throws instead of being converted.
    if (!(std::fabs(value) <= std::numeric_limits<float>::max())) {
        throw LoadError(std::string("'") + key + "' is out of range");
    }
    return static_cast<float>(value);
}

/// A whole-number member; out of range, fractional or not a number is a load error naming it.
int Whole(const json& j, const char* key, int fallback) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return fallback;
    std::string error;
    if (auto v = base::JsonWholeNumber<int>(*it, std::string("'") + key + "'", error)) return *v;
    throw LoadError(error);
}

// The fallback replaces only an absent or null member; a text that is present but empty comes back
// empty. Callers that test the result with empty() therefore treat "missing" and "empty" alike.
std::string Str(const json& j, const char* key, const std::string& fallback = "") {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return fallback;
    if (!it->is_string()) throw LoadError(std::string("'") + key + "' must be a text");
    return it->get<std::string>();
}

// Returns a reference into `j`, so `j` must outlive the result. The shared static list gives the
// reference something lasting to point at when the member is absent, which lets callers loop
// without a test.
const json& Arr(const json& j, const char* key) {
    static const json empty = json::array();
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return empty;
    if (!it->is_array()) throw LoadError(std::string("'") + key + "' must be a list");
    return *it;
}

// Same lifetime rule as Arr. The reference matters for loops over `Obj(...).items()`: items() only
// refers to the object, so a by-value result could be destroyed before the loop body ran.
const json& Obj(const json& j, const char* key) {
    static const json empty = json::object();
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return empty;
    if (!it->is_object()) throw LoadError(std::string("'") + key + "' must be an object");
    return *it;
}

// Missing or empty text gives the fallback, but text that does not parse as a colour is an error,
// so a typing mistake is reported and not replaced by the default.
engine::Color Colour(const json& j, const char* key, engine::Color fallback) {
    std::string text = Str(j, key);
    if (text.empty()) return fallback;
    engine::Color c;
    if (!engine::Color::TryParseHtml(text.c_str(), c)) throw LoadError("bad colour '" + text + "'");
    return c;
}

// Reads how a key eases towards the next one. An absent curve and "linear" both return the
// default-constructed Curve, so this function relies on that default being the linear kind.
Curve ReadCurve(const json& key) {
    Curve c;
    auto it = key.find("curve");
    if (it == key.end() || it->is_null()) return c;
    if (it->is_string()) {
        if (*it == "stepped") c.kind = Curve::Kind::Stepped;
        else if (*it != "linear") throw LoadError("unknown curve '" + it->get<std::string>() + "'");
        return c;
    }
    if (!it->is_array() || it->size() != 4) throw LoadError("a bezier curve has four numbers");
    for (auto& v : *it) {
        if (!v.is_number()) throw LoadError("a bezier curve has four numbers");
    }
    c.kind = Curve::Kind::Bezier;
    // The x values are clamped to 0..1 so that a cubic from (0,0) to (1,1) cannot run backwards in
    // time; the y values stay free and may overshoot. For example [1.4, 0, 0.5, 1.2] gives x1 = 1,
    // y1 = 0, x2 = 0.5 and y2 = 1.2.
    c.x1 = std::clamp((*it)[0].get<float>(), 0.0f, 1.0f);
    c.y1 = (*it)[1].get<float>();
    c.x2 = std::clamp((*it)[2].get<float>(), 0.0f, 1.0f);
    c.y2 = (*it)[3].get<float>();
    return c;
}

// Equal times are allowed: 0, 0.5, 0.5 passes, while 0.5 followed by 0.4 throws.
void CheckTime(float t, float previous) {
    if (t < 0 || t < previous) throw LoadError("key times must be ascending and not negative");
}

// Calls `read(key, time)` for each key of a list, checking that keys are objects with ascending times.
template <class F>
void ForEachKey(const json& list, F&& read) {
    float previous = 0;
    for (auto& key : list) {
        if (!key.is_object()) throw LoadError("a key must be an object");
        // A key without a time counts as time 0, so it is accepted only while no earlier key has a
        // time above 0.
        float t = Num(key, "time", 0);
        CheckTime(t, previous);
        previous = t;
        read(key, t);
    }
}

// Stores the keys as parallel arrays: one time and one curve per key, and `channels` values per
// key laid end to end. Keys (1,2) and (3,4) for x and y become values 1, 2, 3, 4, so channel c of
// key k sits at k * channels + c.
KeyFrames ReadKeys(const json& list, std::initializer_list<const char*> channels, std::initializer_list<float> defaults) {
    KeyFrames f;
    f.channels = static_cast<int>(channels.size());
    ForEachKey(list, [&](const json& key, float t) {
        f.times.push_back(t);
        auto def = defaults.begin();
        // `def` advances in step with the channel names, so both lists must have the same length;
        // a shorter `defaults` would be read past its end.
        for (const char* ch : channels) f.values.push_back(Num(key, ch, *def++));
        f.curves.push_back(ReadCurve(key));
    });
    return f;
}

// Same layout as ReadKeys with four values per key, in the order r, g, b, a. A key without a
// colour counts as white.
KeyFrames ReadColorKeys(const json& list) {
    KeyFrames f;
    f.channels = 4;
    ForEachKey(list, [&](const json& key, float t) {
        engine::Color c = Colour(key, "color", engine::Color::white());
        f.times.push_back(t);
        f.values.insert(f.values.end(), {c.r, c.g, c.b, c.a});
        f.curves.push_back(ReadCurve(key));
    });
    return f;
}

// Builds a region or mesh attachment; `name` is its key in the skin and also the atlas path when
// none is given. Bones must already be in `data`, because mesh weights name them.
std::shared_ptr<Attachment> ReadAttachment(const std::string& name, const json& j, const SkeletonData& data,
                                           const std::vector<std::shared_ptr<Atlas>>& atlases) {
    std::string type = Str(j, "type", "region");
    std::string path = Str(j, "path", name);
    int atlasIndex = Whole(j, "atlas", 0);
    const AtlasRegion* region = nullptr;
    // An atlas index outside the list leaves the region null and is not a load error. The index is
    // stored as given, and SkeletonMesh::Build skips such an attachment unless it has a texture
    // override.
    if (atlasIndex >= 0 && atlasIndex < static_cast<int>(atlases.size())) region = atlases[atlasIndex]->FindRegion(path);
    if (type == "region") {
        auto a = std::make_shared<RegionAttachment>(name);
        a->path = path;
        a->region = region;
        a->atlasIndex = atlasIndex;
        a->x = Num(j, "x", 0);
        a->y = Num(j, "y", 0);
        a->rotation = Num(j, "rotation", 0);
        a->scaleX = Num(j, "scaleX", 1);
        a->scaleY = Num(j, "scaleY", 1);
        // A size in the JSON wins over the region's original size; with neither, the size is 0.
        a->width = Num(j, "width", region ? static_cast<float>(region->originalWidth) : 0);
        a->height = Num(j, "height", region ? static_cast<float>(region->originalHeight) : 0);
        a->color = Colour(j, "color", engine::Color::white());
        // Keep this call after the assignments above: it cannot take account of fields that are
        // set later.
        a->UpdateRegion();
        return a;
    }
    if (type != "mesh") throw LoadError("unknown attachment type '" + type + "'");
    auto m = std::make_shared<MeshAttachment>(name);
    m->path = path;
    m->region = region;
    m->atlasIndex = atlasIndex;
    m->color = Colour(j, "color", engine::Color::white());
    m->width = Num(j, "width", 0);
    m->height = Num(j, "height", 0);
    for (auto& v : Arr(j, "uvs")) {
        if (!v.is_number()) throw LoadError("uvs must be numbers");
        m->regionUVs.push_back(v.get<float>());
    }
    // Two uv numbers make one vertex, so 6 numbers give 3 vertices. An odd count is rounded down
    // here and refused by the next line before the count is used.
    int vertexCount = static_cast<int>(m->regionUVs.size() / 2);
    if (m->regionUVs.size() % 2 != 0) throw LoadError("uvs come in pairs");
    const json& weights = Arr(j, "weights");
    // A mesh is given either by bone influences per vertex or by plain vertex positions. When
    // weights are present, the "vertices" member is not read at all.
    if (!weights.empty()) {
        if (static_cast<int>(weights.size()) != vertexCount) throw LoadError("one weight list per vertex");
        for (auto& list : weights) {
            if (!list.is_array()) throw LoadError("a vertex's weights are a list");
            std::vector<MeshAttachment::Influence> influences;
            for (auto& inf : list) {
                if (!inf.is_object()) throw LoadError("a weight is an object");
                int bone = data.FindBoneIndex(Str(inf, "bone"));
                if (bone < 0) throw LoadError("weight of an unknown bone '" + Str(inf, "bone") + "'");
                // A missing weight counts as 1, so a vertex tied to a single bone may leave it
                // out. Weights are stored as written, without being scaled to a sum of 1.
                influences.push_back({bone, Num(inf, "x", 0), Num(inf, "y", 0), Num(inf, "weight", 1)});
            }
            m->weights.push_back(std::move(influences));
        }
    } else {
        for (auto& v : Arr(j, "vertices")) {
            if (!v.is_number()) throw LoadError("vertices must be numbers");
            m->vertices.push_back(v.get<float>());
        }
        // Positions are x, y pairs like the uvs: 3 vertices need exactly 6 numbers here.
        if (static_cast<int>(m->vertices.size()) != vertexCount * 2) throw LoadError("one vertex per uv pair");
    }
    for (auto& t : Arr(j, "triangles")) {
        if (!t.is_number_integer()) throw LoadError("triangles are vertex indices");
        std::string error;
        // A whole number that does not fit an int becomes -1 and so ends in the same range error
        // as a bad index. With 4 vertices, only 0 to 3 pass; the helper's own message is dropped.
        int index = base::JsonWholeNumber<int>(t, "'triangles'", error).value_or(-1);
        if (index < 0 || index >= vertexCount) throw LoadError("a triangle names a vertex that does not exist");
        m->triangles.push_back(index);
    }
    if (m->triangles.size() % 3 != 0) throw LoadError("triangles come in threes");
    return m;
}

// Resolves bone, slot and event names to indices or pointers and collects one timeline per keyed
// property: bones first, then slots, draw order and events. nlohmann::json keeps object members
// sorted by name, so bones and slots come in that order and not in file order.
std::shared_ptr<Animation> ReadAnimation(const std::string& name, const json& j, const SkeletonData& data) {
    std::vector<std::unique_ptr<Timeline>> timelines;
    float duration = 0;
    // Tracks the latest end among the timelines: a rotation ending at 0.8 and a colour ending at
    // 1.2 give 1.2. Each timeline must be noted before it is moved into the list, as the pointer
    // is null afterwards.
    auto note = [&](float t) { duration = std::max(duration, t); };
    for (auto& [boneName, props] : Obj(j, "bones").items()) {
        int bone = data.FindBoneIndex(boneName);
        if (bone < 0) throw LoadError("animation '" + name + "' keys an unknown bone '" + boneName + "'");
        if (!props.is_object()) throw LoadError("bone keys are an object");
        // contains() is also true for a null member, so null or an empty list still adds a
        // timeline, one without keys.
        if (props.contains("rotate")) {
            auto t = std::make_unique<BoneTimeline>(BoneProperty::Rotate, bone);
            t->frames = ReadKeys(Arr(props, "rotate"), {"angle"}, {0});
            note(t->duration());
            timelines.push_back(std::move(t));
        }
        if (props.contains("translate")) {
            auto t = std::make_unique<BoneTimeline>(BoneProperty::Translate, bone);
            t->frames = ReadKeys(Arr(props, "translate"), {"x", "y"}, {0, 0});
            note(t->duration());
            timelines.push_back(std::move(t));
        }
        if (props.contains("scale")) {
            auto t = std::make_unique<BoneTimeline>(BoneProperty::Scale, bone);
            // Scale falls back to 1 where angle and translation fall back to 0, so a key giving
            // only x = 2 is read as (2, 1).
            t->frames = ReadKeys(Arr(props, "scale"), {"x", "y"}, {1, 1});
            note(t->duration());
            timelines.push_back(std::move(t));
        }
    }
    for (auto& [slotName, props] : Obj(j, "slots").items()) {
        int slot = data.FindSlotIndex(slotName);
        if (slot < 0) throw LoadError("animation '" + name + "' keys an unknown slot '" + slotName + "'");
        if (!props.is_object()) throw LoadError("slot keys are an object");
        if (props.contains("attachment")) {
            auto t = std::make_unique<AttachmentTimeline>(slot);
            ForEachKey(Arr(props, "attachment"), [&](const json& key, float time) {
                t->times.push_back(time);
                auto n = key.find("name");
                // A missing or null name is stored as nullopt, which keeps it distinct from an
                // empty text. One entry is added per time, so `names` and `times` stay parallel.
                if (n == key.end() || n->is_null()) t->names.emplace_back(std::nullopt);
                else if (n->is_string()) t->names.emplace_back(n->get<std::string>());
                else throw LoadError("an attachment key's name is a text or null");
            });
            note(t->duration());
            timelines.push_back(std::move(t));
        }
        if (props.contains("color")) {
            auto t = std::make_unique<ColorTimeline>(slot);
            t->frames = ReadColorKeys(Arr(props, "color"));
            note(t->duration());
            timelines.push_back(std::move(t));
        }
    }
    if (j.contains("drawOrder")) {
        auto t = std::make_unique<DrawOrderTimeline>();
        ForEachKey(Arr(j, "drawOrder"), [&](const json& key, float time) {
            // Each key holds a list of slot indices in the order written; a key without "order"
            // stores an empty list.
            std::vector<int> order;
            for (auto& s : Arr(key, "order")) {
                if (!s.is_string()) throw LoadError("a draw order lists slot names");
                int slot = data.FindSlotIndex(s.get<std::string>());
                if (slot < 0) throw LoadError("draw order names an unknown slot '" + s.get<std::string>() + "'");
                order.push_back(slot);
            }
            t->times.push_back(time);
            t->orders.push_back(std::move(order));
        });
        note(t->duration());
        timelines.push_back(std::move(t));
    }
    if (j.contains("events")) {
        auto t = std::make_unique<EventTimeline>();
        ForEachKey(Arr(j, "events"), [&](const json& key, float time) {
            const EventData* ed = data.FindEvent(Str(key, "name"));
            if (!ed) throw LoadError("animation '" + name + "' fires an unknown event '" + Str(key, "name") + "'");
            Event e;
            // The event keeps the pointer found in `data`, so the event definitions must stay in
            // place once animations have been read.
            e.data = ed;
            e.time = time;
            // The definition supplies whatever the key leaves out. With 5 in the definition, a key
            // without "int" fires 5, while a key with "int": 0 fires 0.
            e.intValue = Whole(key, "int", ed->intValue);
            e.floatValue = Num(key, "float", ed->floatValue);
            e.stringValue = Str(key, "string", ed->stringValue);
            t->events.push_back(std::move(e));
        });
        note(t->duration());
        timelines.push_back(std::move(t));
    }
    // An explicit duration replaces the computed one even when it is shorter: keys up to 1.2 with
    // "duration": 1 give 1.
    duration = Num(j, "duration", duration);
    return std::make_shared<Animation>(name, std::move(timelines), duration);
}

// Fills `data` section by section. A throw leaves it half filled, which is harmless only because
// the caller then drops the object.
void ReadSkeletonInto(SkeletonData& data, const json& root, const std::vector<std::shared_ptr<Atlas>>& atlases) {
    if (!root.is_object()) throw LoadError("not a skeleton: the text is not a JSON object");
    const json& info = Obj(root, "skeleton");
    data.name = Str(info, "name");
    data.width = Num(info, "width", 0);
    data.height = Num(info, "height", 0);
    // Sharing ownership of the atlases keeps the region pointers held by the attachments valid for
    // as long as the skeleton data lives.
    data.atlases = atlases;
    const json& bones = Arr(root, "bones");
    if (bones.empty()) throw LoadError("not a skeleton: it has no bones");
    for (auto& b : bones) {
        if (!b.is_object()) throw LoadError("a bone must be an object");
        BoneData bd;
        // The index is the bone's place in the vector, so bones must be appended in this same
        // order and not rearranged later.
        bd.index = static_cast<int>(data.bones.size());
        bd.name = Str(b, "name");
        if (bd.name.empty()) throw LoadError("a bone has no name");
        if (data.FindBoneIndex(bd.name) >= 0) throw LoadError("two bones are named '" + bd.name + "'");
        std::string parent = Str(b, "parent");
        // The parent is searched among the bones already added, and this bone is not yet one of
        // them, so naming itself fails too. Every parent thus has a lower index than its children:
        // in root, arm, hand, the hand has index 2 and parent 1.
        if (!parent.empty()) {
            bd.parent = data.FindBoneIndex(parent);
            if (bd.parent < 0) throw LoadError("bone '" + bd.name + "' names a parent that comes later or not at all");
        } else if (bd.index > 0) {
            throw LoadError("only the first bone may be without a parent");
        }
        bd.length = Num(b, "length", 0);
        bd.x = Num(b, "x", 0);
        bd.y = Num(b, "y", 0);
        bd.rotation = Num(b, "rotation", 0);
        bd.scaleX = Num(b, "scaleX", 1);
        bd.scaleY = Num(b, "scaleY", 1);
        data.bones.push_back(std::move(bd));
    }
    for (auto& s : Arr(root, "slots")) {
        if (!s.is_object()) throw LoadError("a slot must be an object");
        SlotData sd;
        sd.index = static_cast<int>(data.slots.size());
        sd.name = Str(s, "name");
        if (data.FindSlotIndex(sd.name) >= 0) throw LoadError("two slots are named '" + sd.name + "'");
        sd.bone = data.FindBoneIndex(Str(s, "bone"));
        if (sd.bone < 0) throw LoadError("slot '" + sd.name + "' names an unknown bone");
        sd.color = Colour(s, "color", engine::Color::white());
        // The attachment name is not checked here, because the skins that hold attachments are
        // read only after the slots.
        sd.attachmentName = Str(s, "attachment");
        const std::string blend = Str(s, "blend");
        if (blend == "additive") {
            sd.blendMode = ui::BlendMode::Additive;
        } else if (blend == "premultiplied") {
            // An absent or "normal" blend leaves the default of SlotData untouched; other unknown
            // words are refused below.
            sd.blendMode = ui::BlendMode::Premultiplied;
        } else if (!blend.empty() && blend != "normal") {
            throw LoadError("slot '" + sd.name + "' has an unknown blend '" + blend + "'");
        }
        data.slots.push_back(std::move(sd));
    }
    for (auto& e : Arr(root, "events")) {
        if (!e.is_object()) throw LoadError("an event must be an object");
        data.events.push_back({Str(e, "name"), Whole(e, "int", 0), Num(e, "float", 0), Str(e, "string")});
    }
    for (auto& s : Arr(root, "skins")) {
        if (!s.is_object()) throw LoadError("a skin must be an object");
        auto skin = std::make_shared<Skin>(Str(s, "name"));
        // Attachments are nested by slot name and then by attachment name; the slot name becomes
        // an index, the attachment name stays the lookup key within the slot.
        for (auto& [slotName, attachments] : Obj(s, "attachments").items()) {
            int slot = data.FindSlotIndex(slotName);
            if (slot < 0) throw LoadError("skin '" + skin->name() + "' names an unknown slot '" + slotName + "'");
            if (!attachments.is_object()) throw LoadError("a slot's attachments are an object");
            for (auto& [attachmentName, a] : attachments.items()) {
                if (!a.is_object()) throw LoadError("an attachment must be an object");
                skin->SetAttachment(slot, attachmentName, ReadAttachment(attachmentName, a, data, atlases));
            }
        }
        data.skins.push_back(std::move(skin));
    }
    // Without a "defaultSkin" member the skin named "default" is looked up. This must follow the
    // loop above, which fills the list that is searched.
    std::string defaultSkin = Str(root, "defaultSkin", "default");
    data.defaultSkin = data.FindSkin(defaultSkin);
    // Animations come last since their keys refer to bones, slots and events. They are added in
    // name order, as the JSON object is sorted.
    for (auto& [name, a] : Obj(root, "animations").items()) {
        if (!a.is_object()) throw LoadError("an animation must be an object");
        data.animations.push_back(ReadAnimation(name, a, data));
    }
}

// Binary mode keeps the bytes as they are, without newline translation. If the file cannot be
// opened, `out` is left alone; an empty file counts as read, and the JSON parser then reports the
// empty text.
bool ReadFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

} // namespace

// Reads pages before regions, because each region refers to its page by position in that list.
// `error` is written only on failure.
std::shared_ptr<Atlas> SkeletonJson::ReadAtlas(const std::string& jsonText, const std::string& folder, std::string& error) {
    try {
        json root = json::parse(jsonText);
        if (!root.is_object()) throw LoadError("not an atlas: the text is not a JSON object");
        auto atlas = std::make_shared<Atlas>();
        atlas->name = Str(root, "name");
        atlas->folder = folder;
        for (auto& p : Arr(root, "pages")) {
            if (!p.is_object()) throw LoadError("a page must be an object");
            AtlasPage page;
            page.file = Str(p, "file");
            // The empty test has to come first, since front() on an empty string is undefined.
            if (page.file.empty() || page.file.find("..") != std::string::npos || page.file.front() == '/') {
                throw LoadError("a page file must be a plain name inside the atlas folder");
            }
            page.width = Whole(p, "width", 0);
            page.height = Whole(p, "height", 0);
            if (page.width <= 0 || page.height <= 0) throw LoadError("a page needs a width and a height");
            for (auto& m : Arr(p, "materials")) {
                if (!m.is_string()) throw LoadError("materials are names");
                page.materials.push_back(m.get<std::string>());
            }
            // Gives each page at least one material name, which SkeletonMesh::Build takes from the
            // front of the list. An atlas named "hero" yields "hero_Material"; an unnamed atlas
            // uses the page's file name.
            if (page.materials.empty()) page.materials.push_back(atlas->name.empty() ? page.file : atlas->name + "_Material");
            atlas->pages.push_back(std::move(page));
        }
        for (auto& r : Arr(root, "regions")) {
            if (!r.is_object()) throw LoadError("a region must be an object");
            AtlasRegion region;
            region.name = Str(r, "name");
            region.page = Whole(r, "page", 0);
            if (region.page < 0 || region.page >= static_cast<int>(atlas->pages.size())) {
                throw LoadError("region '" + region.name + "' is on a page that does not exist");
            }
            region.x = Whole(r, "x", 0);
            region.y = Whole(r, "y", 0);
            region.width = Whole(r, "width", 0);
            region.height = Whole(r, "height", 0);
            region.offsetX = Num(r, "offsetX", 0);
            region.offsetY = Num(r, "offsetY", 0);
            // Without an original size the packed size is used, so a 30 by 20 region is taken as
            // 30 by 20 originally.
            region.originalWidth = Whole(r, "originalWidth", region.width);
            region.originalHeight = Whole(r, "originalHeight", region.height);
            auto rot = r.find("rotate");
            // Only a JSON true turns this on; a number or a text reads as false without an error,
            // unlike members read through the accessors.
            region.rotate = rot != r.end() && rot->is_boolean() && rot->get<bool>();
            atlas->regions.push_back(std::move(region));
        }
        // Runs after the loops so that all pages and regions are in place when the coordinates are
        // computed.
        atlas->ComputeUVs();
        return atlas;
    } catch (const std::exception& e) {
        error = std::string("atlas: ") + e.what();
        return nullptr;
    }
}

std::shared_ptr<SkeletonData> SkeletonJson::ReadSkeleton(const std::string& jsonText,
                                                         const std::vector<std::shared_ptr<Atlas>>& atlases,
                                                         std::string& error) {
    try {
        json root = json::parse(jsonText);
        auto data = std::make_shared<SkeletonData>();
        ReadSkeletonInto(*data, root, atlases);
        return data;
    } catch (const std::exception& e) {
        error = std::string("skeleton: ") + e.what();
        return nullptr;
    }
}

// Atlas names are taken relative to the skeleton's own folder: for "a/b/hero.skeleton.json" the
// atlas "hero.json" is read from "a/b/hero.json". The same folder is passed on for the atlas
// pages.
std::shared_ptr<SkeletonData> SkeletonJson::ReadSkeletonFile(const std::string& path, std::string& error) {
    std::string text;
    if (!ReadFile(path, text)) {
        error = "skeleton: cannot read " + path;
        return nullptr;
    }
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    auto fromFolder = [&folder](const std::string& file, std::string& atlasText, std::string& why) {
        if (ReadFile((folder / file).string(), atlasText)) return true;
        why = "cannot read atlas " + file;
        return false;
    };
    return ReadSkeleton(text, fromFolder, folder.string(), error);
}

// Parses the text twice: here only for the atlas names, then in full in the other overload. The
// position in the "atlases" list is the number an attachment's "atlas" member refers to, so with
// two atlases the value 1 picks the second.
std::shared_ptr<SkeletonData> SkeletonJson::ReadSkeleton(const std::string& jsonText, const FileReader& readAtlas,
                                                         const std::string& folder, std::string& error) {
    std::vector<std::shared_ptr<Atlas>> atlases;
    try {
        json root = json::parse(jsonText);
        // find() on JSON that is not an object finds nothing, so such text passes here with no
        // atlases and is refused by the second parse.
        for (auto& name : Arr(Obj(root, "skeleton"), "atlases")) {
            if (!name.is_string()) throw LoadError("atlases are file names");
            std::string file = name.get<std::string>();
            if (file.find("..") != std::string::npos || (!file.empty() && file.front() == '/')) {
                throw LoadError("an atlas must be a plain name inside the skeleton's folder");
            }
            std::string atlasText, why;
            if (!readAtlas(file, atlasText, why)) throw LoadError(why);
            auto atlas = ReadAtlas(atlasText, folder, error);
            // ReadAtlas has already written its own message with the "atlas: " prefix, so this
            // returns directly; throwing would replace it in the handler below.
            if (!atlas) return nullptr;
            atlases.push_back(std::move(atlas));
        }
    } catch (const std::exception& e) {
        error = std::string("skeleton: ") + e.what();
        return nullptr;
    }
    return ReadSkeleton(jsonText, atlases, error);
}

} // namespace skeleton
