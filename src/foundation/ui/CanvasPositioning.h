#pragma once
// Positions on a UI canvas from viewport, world and screen positions (relative to the canvas centre,
// in canvas units, z = 0), and edge offsets of a rect transform.
#include "engine/Math.h"
#include "ui/Camera.h"
#include "ui/Canvas.h"
#include "ui/RectTransform.h"

namespace Talewind::Utilities::UI {

struct CanvasPositioningExtensions {
    static engine::Vector3 ViewportToCanvasPosition(const ui::Canvas& canvas, engine::Vector3 viewportPosition);
    /// `camera` nullptr: the main camera (a zero position without one).
    static engine::Vector3 WorldToCanvasPosition(const ui::Canvas& canvas, engine::Vector3 worldPosition,
                                                 const ui::Camera* camera = nullptr);
    /// Screen pixels from the bottom left.
    static engine::Vector3 ScreenToCanvasPosition(const ui::Canvas& canvas, engine::Vector3 screenPosition);
};

} // namespace Talewind::Utilities::UI

struct RectTransformEx {
    static void SetLeft(ui::RectTransform& rt, float left);
    static void SetRight(ui::RectTransform& rt, float right);
    static void SetTop(ui::RectTransform& rt, float top);
    static void SetBottom(ui::RectTransform& rt, float bottom);
};
