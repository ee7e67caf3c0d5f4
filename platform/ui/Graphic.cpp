/*
 * Ties a graphic to its RectTransform for hit tests, layout requests and the mapping of local
 * rectangles to screen points.
 */
#include "ui/Graphic.h"

#include "ui/Canvas.h"
#include "ui/LayoutRebuilder.h"
#include "ui/RectTransform.h"

namespace ui {

void Graphic::Awake() {
    EnsureRect(gameObject());
}

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }
Canvas* Graphic::canvas() const { return CanvasOf(gameObject()); }

// An object whose transform is not a RectTransform counts as a miss.
bool Graphic::Raycast(engine::Vector2 screenPoint) const {
    RectTransform* rt = rectTransform();
    return rt && RectTransform::RectangleContainsScreenPoint(*rt, screenPoint);
}

void Graphic::SetLayoutDirty() { LayoutRebuilder::MarkLayoutForRebuild(rectTransform()); }

std::array<engine::Vector2, 4> Graphic::ScreenCorners(engine::Rect r) const {
    // The full matrix is applied to each corner, so a rotated rectangle becomes a tilted quad.
    engine::Affine2D m = transform()->localToWorldMatrix();
    auto p = [&m](float x, float y) {
        engine::Vector3 w = m.Apply({x, y, 0});
        return engine::Vector2{w.x, w.y};
    };
    return {p(r.xMin(), r.yMin()), p(r.xMin(), r.yMax()), p(r.xMax(), r.yMax()), p(r.xMax(), r.yMin())};
}

} // namespace ui
