/*
 * Decodes asset bytes into textures and sprite atlases, and registers both decoders by type and
 * file extension. Either decoder reports failure by throwing a std::runtime_error that names the
 * entry; neither returns null.
 */
#include "ui/TextureLoaders.h"

#include "assets/AssetLoaders.h"
#include "ui/SpriteAtlas.h"

#include <stdexcept>

namespace ui {

namespace {

TexturePtr DecodeTexture(const assets::AssetSource& source) {
    std::string error;
    auto texture = Texture::LoadFromMemory(source.bytes, source.address, error);
    if (!texture) throw std::runtime_error("\"" + source.entry + "\" is " + error);
    return texture;
}

std::shared_ptr<SpriteAtlas> DecodeAtlas(const assets::AssetSource& source) {
    // Turns an exception from the sibling load into a null texture plus a message, so the atlas
    // loader can report it through its own error string. It refers to source, so it must not
    // outlive this call.
    auto sibling = [&source](const std::string& file, std::string& error) -> TexturePtr {
        try {
            return source.LoadSibling<Texture>(file);
        } catch (const std::exception& e) {
            error = e.what();
            return nullptr;
        }
    };
    std::string error;
    auto atlas = SpriteAtlas::LoadFromMemory(source.bytes, source.address, sibling, error);
    if (!atlas) throw std::runtime_error("Sprite atlas \"" + source.entry + "\": " + error);
    return atlas;
}

} // namespace

void RegisterAssetLoaders() {
    assets::AssetLoaders::Register<Texture>("Texture", &DecodeTexture, {".png", ".jpg", ".jpeg", ".bmp"});
    assets::AssetLoaders::Register<SpriteAtlas>("SpriteAtlas", &DecodeAtlas, {".spriteatlas.json"});
}

} // namespace ui
