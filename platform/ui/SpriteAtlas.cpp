/*
 * Builds sprites from a JSON description and the texture it names. Load reads the file and
 * supplies a resolver that looks for the picture beside it; LoadFromMemory does the parsing and
 * calls that resolver once. A failure of the whole atlas comes back as nullptr with the reason in
 * error, which Load logs, while a bad entry is logged and skipped.
 */
#include "ui/SpriteAtlas.h"

#include "engine/Debug.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace ui {

namespace {

// Needs exactly n numbers. On failure out may be partly filled, so the caller must drop the entry.
bool ReadFloats(const nlohmann::json& j, size_t n, float* out) {
    if (!j.is_array() || j.size() != n) return false;
    for (size_t i = 0; i < n; ++i) {
        if (!j[i].is_number()) return false;
        out[i] = j[i].get<float>();
    }
    return true;
}

void Fail(const std::string& path, const std::string& why) {
    engine::Debug::LogError("[SpriteAtlas] " + path + ": " + why);
}

} // namespace

SpritePtr SpriteAtlas::LoadSprite(const std::string& pngPath, engine::Vector2 pivot, float pixelsPerUnit) {
    TexturePtr t = Texture::Load(pngPath);
    return t ? Sprite::Create(t, pivot, pixelsPerUnit) : nullptr;
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(const std::string& jsonPath) {
    std::ifstream in(jsonPath, std::ios::binary);
    if (!in) {
        Fail(jsonPath, "cannot be read");
        return nullptr;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto folder = std::filesystem::path(jsonPath).parent_path();
    auto fromFolder = [&folder](const std::string& file, std::string& error) -> TexturePtr {
        auto texture = Texture::Load((folder / file).string());
        if (!texture) error = "cannot load the texture " + file;
        return texture;
    };
    std::string error;
    // The atlas is named after the file without folder or extension: "ui/icons.json" gives
    // "icons".
    auto atlas = LoadFromMemory(text, std::filesystem::path(jsonPath).stem().string(), fromFolder, error);
    if (!atlas) Fail(jsonPath, error);
    return atlas;
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::LoadFromMemory(std::string_view json, std::string name,
                                                        const TextureResolver& textures, std::string& error) {
    // With exceptions turned off, bad JSON gives a discarded value, tested on the next line.
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("texture") || !doc["texture"].is_string()) {
        error = "not an atlas description";
        return nullptr;
    }
    TexturePtr texture = textures(doc["texture"].get<std::string>(), error);
    if (!texture) return nullptr;
    float ppu = doc.value("pixelsPerUnit", 100.0f);
    if (!(ppu > 0)) ppu = 100;
    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->name = std::move(name);
    atlas->texture = texture;
    const nlohmann::json empty = nlohmann::json::array();
    const nlohmann::json& list = doc.contains("sprites") && doc["sprites"].is_array() ? doc["sprites"] : empty;
    for (const auto& e : list) {
        // Pivot and border keep these defaults when the entry leaves them out; r has none and is
        // read only once ok is true.
        float r[4], p[2] = {0.5f, 0.5f}, b[4] = {0, 0, 0, 0};
        bool ok = e.is_object() && e.contains("name") && e["name"].is_string() && e.contains("rect") &&
                  ReadFloats(e["rect"], 4, r) && (!e.contains("pivot") || ReadFloats(e["pivot"], 2, p)) &&
                  (!e.contains("border") || ReadFloats(e["border"], 4, b));
        bool inside = ok && r[0] >= 0 && r[1] >= 0 && r[2] > 0 && r[3] > 0 && r[0] + r[2] <= texture->width() &&
                      r[1] + r[3] <= texture->height();
        if (!inside) {
            Fail(atlas->name, "skipped a bad sprite entry: " + e.dump());
            continue;
        }
        // Flips y from the image's top row to the texture's bottom row: in a texture 256 high, y
        // 10 and height 40 give 256 - 10 - 40 = 206.
        engine::Rect rect{r[0], float(texture->height()) - r[1] - r[3], r[2], r[3]};
        auto s = Sprite::Create(texture, rect, {p[0], p[1]}, ppu, e["name"].get<std::string>());
        s->border = {b[0], b[1], b[2], b[3]};
        atlas->_sprites.push_back(s);
    }
    return atlas;
}

SpritePtr SpriteAtlas::GetSprite(const std::string& spriteName) const {
    // With duplicate names the first one added wins.
    for (auto& s : _sprites) {
        if (s->name == spriteName) return s;
    }
    return nullptr;
}

} // namespace ui
