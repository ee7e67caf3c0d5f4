#pragma once
// A transform with a rectangle: anchors in the parent's rectangle, a pivot and a size.
//
// Units are canvas units (the canvas scales them to screen pixels). The local space of a rect
// transform has its origin at the pivot; `rect()` is the rectangle in that space. anchoredPosition is
// the pivot's offset from the anchor reference point (anchors interpolated by the pivot) and stays
// fixed when the parent's rectangle changes. Writing localPosition (or a world position) directly
// moves the anchored position with it.
#include "engine/Transform.h"

#include <array>

namespace ui {

using engine::Rect;
using engine::Vector2;
using engine::Vector3;

class RectTransform : public engine::Transform {
public:
    enum class Axis : int32_t { Horizontal = 0, Vertical = 1 };
    enum class Edge : int32_t { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    RectTransform() = default;
    RectTransform(const RectTransform&) = default;

    Vector2 anchorMin() const { return _anchorMin; }
    Vector2 anchorMax() const { return _anchorMax; }
    Vector2 pivot() const { return _pivot; }
    Vector2 anchoredPosition() const;
    Vector2 sizeDelta() const { return _sizeDelta; }
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetSizeDelta(Vector2 v);

    /// Lower-left and upper-right corners relative to the anchors.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);

    /// The rectangle in local space (origin at the pivot).
    Rect rect() const;
    /// Sets the size along one axis (the anchors stay; sizeDelta changes).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    /// Corners in world space, clockwise from bottom-left: bl, tl, tr, br.
    std::array<Vector3, 4> GetWorldCorners() const;
    std::array<Vector3, 4> GetLocalCorners() const;

    /// The local rectangle of the parent rect transform (an empty rect when the parent has none).
    Rect parentRect() const;

    engine::Affine2D localMatrix() const override;

    /// True when the screen point lies inside the rectangle (screen points equal world space for
    /// screen-space canvases).
    static bool RectangleContainsScreenPoint(const RectTransform& rt, Vector2 screenPoint);
    /// Screen point to the rect's local space; false when the transform cannot be inverted.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rt, Vector2 screenPoint, Vector2& local);

protected:
    void AdoptFrom(const engine::Transform& old) override;
    void OnTransformParentChanged() override;

private:
    Vector2 AnchorReference() const;
    /// Brings localPosition and the anchored position into agreement (see the header comment).
    void Sync() const;
    /// Runs `change` on this rectangle keeping every descendant's anchored position.
    template <class F> void ChangeRect(F&& change);
    void ResyncDescendants();

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100, 100};
    mutable Vector2 _anchored{0, 0};
    mutable Vector2 _written{0, 0}; // localPosition.xy as last written by Sync
};

/// The rect transform of an object (nullptr when it has a plain transform).
RectTransform* RectOf(const engine::GameObject* go);
/// The rect transform of an object, replacing a plain transform first when needed.
RectTransform* EnsureRect(engine::GameObject* go);

} // namespace ui
