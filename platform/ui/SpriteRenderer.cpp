/*
 * Draws a sprite as one textured quad: corners are built around the pivot in local units, taken to
 * world space by the transform and to the screen by the camera.
 */
#include "ui/SpriteRenderer.h"

#include "ui/Camera.h"
#include "ui/render/RenderDevice.h"

namespace ui {

using engine::Vector2;
using engine::Vector3;

std::array<Vector3, 4> SpriteRenderer::WorldCorners() const {
    if (!sprite) return {};
    Vector2 size = sprite->bounds();
    // The pivot lands on the local origin: a sprite 2 units wide with pivot x 0.25 spans -0.5 to
    // 1.5, and flipX turns that into 0.5 to -1.5.
    float x0 = -sprite->pivot.x * size.x, y0 = -sprite->pivot.y * size.y;
    float x1 = x0 + size.x, y1 = y0 + size.y;
    // Mirrored about the pivot: the texture's left edge goes to the right.
    if (flipX) x0 = -x0, x1 = -x1;
    if (flipY) y0 = -y0, y1 = -y1;
    engine::Affine2D m = transform()->localToWorldMatrix();
    return {m.Apply({x0, y0, 0}), m.Apply({x0, y1, 0}), m.Apply({x1, y1, 0}), m.Apply({x1, y0, 0})};
}

void SpriteRenderer::Render(const Camera& camera, RenderDevice& device) {
    if (!sprite || !sprite->texture) return;
    auto corners = WorldCorners();
    std::array<Vector2, 4> screen;
    for (int i = 0; i < 4; ++i) {
        Vector3 s = camera.WorldToScreenPoint(corners[i]);
        screen[i] = {s.x, s.y};
    }
    float tw = float(sprite->texture->width()), th = float(sprite->texture->height());
    engine::Rect uv{sprite->rect.x / tw, sprite->rect.y / th, sprite->rect.width / tw, sprite->rect.height / th};
    // Only the size is scaled, so the sampled area grows or shrinks from the same corner of the
    // sprite's rectangle.
    if (sharedMaterial) uv.width *= sharedMaterial->mainTextureScale.x, uv.height *= sharedMaterial->mainTextureScale.y;
    engine::Color c = color;
    if (sharedMaterial) c = c * sharedMaterial->color;
    device.DrawQuad(screen, sprite->texture.get(), uv, c, sharedMaterial.get());
}

} // namespace ui
