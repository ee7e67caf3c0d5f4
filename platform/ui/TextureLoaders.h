#pragma once
// Asset loaders of the UI layer: pictures (".png", ".jpg", ".jpeg", ".bmp" entries as ui::Texture)
// and sprite atlases (".spriteatlas.json" entries as ui::SpriteAtlas, their picture a sibling entry
// named by "texture"). Registered by loaders::RegisterAll().
namespace ui {

void RegisterAssetLoaders();

} // namespace ui
