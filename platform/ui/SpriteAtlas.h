#pragma once
// A set of named sprites cut from one texture, described by a JSON file:
//   {"texture": "atlas.png", "pixelsPerUnit": 100,
//    "sprites": [{"name": "a", "rect": [x, y, w, h], "pivot": [0.5, 0.5], "border": [l, b, r, t]}]}
// rect is in pixels with y counted from the top row of the image (as image editors show it); pivot
// and border are optional. The texture path is relative to the JSON file.
#include "ui/Sprite.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

class SpriteAtlas {
public:
    /// Loads an atlas; bad JSON, a missing texture or bad entries log an error ("[SpriteAtlas] ...")
    /// and give nullptr (bad entries alone are skipped).
    static std::shared_ptr<SpriteAtlas> Load(const std::string& jsonPath);
    /// Finds the picture an atlas names ("texture"); nullptr and `error` when it cannot.
    using TextureResolver = std::function<TexturePtr(const std::string& file, std::string& error)>;
    /// An atlas from its JSON text, its picture from `textures`; nullptr and `error` when the text is
    /// not an atlas or the picture cannot be had (bad entries alone are skipped with an error logged).
    static std::shared_ptr<SpriteAtlas> LoadFromMemory(std::string_view json, std::string name,
                                                       const TextureResolver& textures, std::string& error);
    /// One sprite of a whole PNG file with a pivot; nullptr when the file cannot be read.
    static SpritePtr LoadSprite(const std::string& pngPath, engine::Vector2 pivot = {0.5f, 0.5f},
                                float pixelsPerUnit = 100);

    std::string name;
    TexturePtr texture;
    /// The sprite of that name, or nullptr.
    SpritePtr GetSprite(const std::string& spriteName) const;
    /// A copy of the list of sprites, in file order.
    std::vector<SpritePtr> GetSprites() const { return _sprites; }
    int spriteCount() const { return int(_sprites.size()); }
    void Add(SpritePtr s) { _sprites.push_back(std::move(s)); }

private:
    std::vector<SpritePtr> _sprites;
};

} // namespace ui
