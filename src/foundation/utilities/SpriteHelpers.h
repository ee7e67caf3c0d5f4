#pragma once
// Sprites from textures and sizing sprite renderers in world space.
#include "engine/Math.h"
#include "ui/Sprite.h"
#include "ui/SpriteRenderer.h"

namespace Nimbrel::Utilities::Utils {

/// A sprite over the whole texture with `pivot` in the texture's normalised coordinates.
inline ui::SpritePtr MakeSprite(ui::TexturePtr tex, engine::Vector2 pivot) { return ui::Sprite::Create(std::move(tex), pivot); }

/// Scales the renderer's object so that its world-space bounds measure `size`; the depth scale stays.
/// An axis along which the renderer has no extent (no sprite) keeps its scale.
void Resize(ui::SpriteRenderer* obj, engine::Vector2 size);

} // namespace Nimbrel::Utilities::Utils
