/*
 * Converts positions to canvas units around the canvas centre and sets the edges of a rect
 * transform as insets. World and screen positions first become viewport fractions and then share
 * ViewportToCanvasPosition, which alone does the centring and scaling.
 */
#include "foundation/ui/CanvasPositioning.h"

#include "ui/Screen.h"
#include "engine/GameObject.h"

namespace Talewind::Utilities::UI {

engine::Vector3 CanvasPositioningExtensions::ViewportToCanvasPosition(const ui::Canvas& canvas,
                                                                      engine::Vector3 viewportPosition) {
    engine::Vector2 size = ui::RectOf(canvas.gameObject())->sizeDelta();
    // Subtracting 0.5 moves the origin from the corner to the centre: with a size of 1920 by 1080,
    // viewport (0.75, 0.5) gives (480, 0).
    return {(viewportPosition.x - 0.5f) * size.x, (viewportPosition.y - 0.5f) * size.y, 0};
}

engine::Vector3 CanvasPositioningExtensions::WorldToCanvasPosition(const ui::Canvas& canvas,
                                                                   engine::Vector3 worldPosition,
                                                                   const ui::Camera* camera) {
    if (!camera) camera = ui::Camera::main();
    if (!camera) return {0, 0, 0};
    return ViewportToCanvasPosition(canvas, camera->WorldToViewportPoint(worldPosition));
}

engine::Vector3 CanvasPositioningExtensions::ScreenToCanvasPosition(const ui::Canvas& canvas,
                                                                    engine::Vector3 screenPosition) {
    // Pixel 480 on a screen 1920 wide is viewport 0.25, a quarter of the canvas width left of
    // centre.
    engine::Vector3 viewport(screenPosition.x / static_cast<float>(ui::Screen::width()),
                             screenPosition.y / static_cast<float>(ui::Screen::height()), 0);
    return ViewportToCanvasPosition(canvas, viewport);
}

} // namespace Talewind::Utilities::UI

void RectTransformEx::SetLeft(ui::RectTransform& rt, float left) { rt.SetOffsetMin({left, rt.offsetMin().y}); }
// Right and top are insets, while offsetMax grows outward, hence the minus sign: SetRight(rt, 20)
// stores x = -20. The other axis is read back and written unchanged.
void RectTransformEx::SetRight(ui::RectTransform& rt, float right) { rt.SetOffsetMax({-right, rt.offsetMax().y}); }
void RectTransformEx::SetTop(ui::RectTransform& rt, float top) { rt.SetOffsetMax({rt.offsetMax().x, -top}); }
void RectTransformEx::SetBottom(ui::RectTransform& rt, float bottom) { rt.SetOffsetMin({rt.offsetMin().x, bottom}); }
