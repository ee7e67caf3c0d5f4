#pragma once
// A sprite on the stage at its transform, sized by the sprite's pixels per unit, around its pivot.
#include "ui/Renderer.h"
#include "ui/Sprite.h"

namespace ui {

class SpriteRenderer : public Renderer {
public:
    SpriteRenderer() = default;
    SpriteRenderer(const SpriteRenderer&) = default;

    SpritePtr sprite;
    engine::Color color = engine::Color::white();
    bool flipX = false;
    bool flipY = false;

    /// World-space corners bl, tl, tr, br of the drawn sprite.
    std::array<engine::Vector3, 4> WorldCorners() const;
    void Render(const Camera& camera, RenderDevice& device) override;
};

} // namespace ui
