/*
 * Finds sprites by a linear search over name hashes, so BuildHashes must run again after `sprites`
 * changes; the atlas is not searched.
 */
#include "foundation/utilities/SpriteCollection.h"

#include "foundation/utilities/Hashing.h"

namespace Nimbrel::Utilities {

ui::SpritePtr SpriteCollection::GetSprite(std::string_view name) const {
    if (name.empty()) return nullptr;
    int32_t hash = HashOf(name);
    for (size_t i = 0; i < hashes.size() && i < sprites.size(); ++i) {
        if (hashes[i] == hash) return sprites[i];
    }
    return nullptr;
}

std::vector<ui::SpritePtr> SpriteCollection::GetSprites() const {
    return spriteAtlas ? spriteAtlas->GetSprites() : sprites;
}

int32_t SpriteCollection::HashOf(std::string_view name) { return Utils::TextHash(name); }

void SpriteCollection::BuildHashes() {
    hashes.clear();
    // A null sprite still gets an entry, keeping both lists aligned by index.
    for (const auto& sprite : sprites) hashes.push_back(sprite ? HashOf(sprite->name) : 0);
}

} // namespace Nimbrel::Utilities
