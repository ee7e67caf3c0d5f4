#pragma once
// A sprite: a rectangle of a texture with a pivot, a size in world units and nine-slice borders.
#include "engine/Math.h"
#include "ui/render/Texture.h"

#include <memory>
#include <string>

namespace ui {

class Sprite {
public:
    std::string name;
    TexturePtr texture;
    /// Pixel rectangle in the texture, y counted from the bottom row (as texture coordinates run).
    engine::Rect rect;
    /// Normalised pivot inside rect ((0.5, 0.5) is the centre).
    engine::Vector2 pivot{0.5f, 0.5f};
    /// Texture pixels per world unit.
    float pixelsPerUnit = 100;
    /// Nine-slice borders in pixels: left, bottom, right, top.
    engine::Vector4 border;

    /// A sprite of the whole texture.
    static std::shared_ptr<Sprite> Create(TexturePtr texture, engine::Vector2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100);
    static std::shared_ptr<Sprite> Create(TexturePtr texture, engine::Rect rect, engine::Vector2 pivot,
                                          float pixelsPerUnit = 100, std::string name = "");
    /// Size in world units.
    engine::Vector2 bounds() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
};

using SpritePtr = std::shared_ptr<Sprite>;

} // namespace ui
