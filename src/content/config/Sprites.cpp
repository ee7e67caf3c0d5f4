/*
 * Turns a sprite reference into a sprite by finding the picture resource, decoding its bytes into
 * a texture and wrapping that. No result is kept here, so a second call for the same reference
 * builds another sprite.
 */
#include "content/config/Sprites.h"

#include "engine/Debug.h"
#include "engine/Resources.h"

namespace Talewind::Configs {

ui::SpritePtr LoadSprite(const SpriteReference& reference) {
    if (!reference.IsSet()) return nullptr;
    auto asset = engine::Resources::Load(reference.name, engine::Resources::kPictureExtensions);
    if (!asset) {
        engine::Debug::LogWarning("Sprite " + reference.name + " not found");
        return nullptr;
    }
    std::string error;
    ui::TexturePtr texture = ui::Texture::LoadFromMemory(asset->bytes(), reference.name, error);
    if (!texture) {
        // Unlike a missing picture, a failed decode has a reason to report in `error`.
        engine::Debug::LogWarning("Sprite " + reference.name + " is not a picture: " + error);
        return nullptr;
    }
    ui::SpritePtr sprite = ui::Sprite::Create(std::move(texture));
    sprite->name = asset->name;
    return sprite;
}

} // namespace Talewind::Configs
