#pragma once
// A named set of sprites looked up by sprite name through the text hashes of their names.
#include "engine/Component.h"
#include "ui/Sprite.h"
#include "ui/SpriteAtlas.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Nimbrel::Utilities {

class SpriteCollection : public engine::Component {
public:
    std::string spriteLabel;
    std::vector<ui::SpritePtr> sprites;
    /// Optional; when set, GetSprites gives its sprites.
    std::shared_ptr<ui::SpriteAtlas> spriteAtlas;
    /// Parallel to `sprites`: HashOf each sprite's name (BuildHashes fills it when the collection is made).
    std::vector<int32_t> hashes;

    /// nullptr for an empty name; else the first sprite whose hash equals HashOf(name), or nullptr.
    ui::SpritePtr GetSprite(std::string_view name) const;
    /// A new array of the atlas's sprites when an atlas is set; otherwise `sprites`.
    std::vector<ui::SpritePtr> GetSprites() const;

    /// The text hash of a sprite name.
    static int32_t HashOf(std::string_view name);
    /// Fills `hashes` from the names of `sprites` (the content build's step).
    void BuildHashes();

protected:
    bool receivesUpdates() const override { return false; }
};

} // namespace Nimbrel::Utilities
