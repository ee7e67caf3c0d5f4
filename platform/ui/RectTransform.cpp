/*
 * Derives a rectangle and position from anchors, pivot and size delta, and keeps the inherited
 * localPosition in step with the anchored position. _written remembers the localPosition last
 * stored here, which lets Sync tell an outside move from a change in the parent's rectangle.
 * Setters that alter the rectangle go through ChangeRect, which syncs the descendants before and
 * after and marks the layout dirty; SetAnchoredPosition marks nothing. Const calls such as
 * anchoredPosition and localMatrix also sync, so they can write to the object.
 */
#include "ui/RectTransform.h"

#include "engine/GameObject.h"
#include "ui/LayoutRebuilder.h"

#include <functional>

namespace ui {

namespace {
Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
} // namespace

RectTransform* RectOf(const engine::GameObject* go) {
    return go ? dynamic_cast<RectTransform*>(go->transform()) : nullptr;
}

RectTransform* EnsureRect(engine::GameObject* go) {
    if (!go) return nullptr;
    if (RectTransform* rt = RectOf(go)) return rt;
    return go->AddComponent<RectTransform>();
}

Rect RectTransform::parentRect() const {
    engine::Transform* p = parent();
    auto* rp = dynamic_cast<RectTransform*>(p);
    // With an empty parent rect, stretched anchors add nothing and the size is sizeDelta alone.
    return rp ? rp->rect() : Rect{};
}

// Example: a parent rect from x = -200 with width 400, anchors 0 to 1 and pivot 0.25 gives -200 +
// 400 * 0.25 = -100.
Vector2 RectTransform::AnchorReference() const {
    Rect pr = parentRect();
    Vector2 a{_anchorMin.x + (_anchorMax.x - _anchorMin.x) * _pivot.x,
              _anchorMin.y + (_anchorMax.y - _anchorMin.y) * _pivot.y};
    return {pr.x + pr.width * a.x, pr.y + pr.height * a.y};
}

void RectTransform::Sync() const {
    auto* self = const_cast<RectTransform*>(this);
    Vector2 local{localPosition.x, localPosition.y};
    Vector2 ref = AnchorReference();
    // An outside move wins and the anchored position follows it. Otherwise the reference may have
    // moved: with anchored x 10 and a reference going from -100 to -150, localPosition.x becomes
    // -140.
    if (!(local == _written)) {
        _anchored = local - ref; // somebody moved the transform directly
    } else {
        self->localPosition.x = ref.x + _anchored.x;
        self->localPosition.y = ref.y + _anchored.y;
    }
    // Needed after both branches; a stale value would make the next call mistake its own result
    // for an outside move.
    _written = {localPosition.x, localPosition.y};
}

Vector2 RectTransform::anchoredPosition() const {
    Sync();
    return _anchored;
}

void RectTransform::ResyncDescendants() {
    std::function<void(engine::GameObject&)> walk = [&walk](engine::GameObject& go) {
        for (auto& child : go.children()) {
            if (auto* rt = dynamic_cast<RectTransform*>(child->transform())) rt->Sync();
            walk(*child);
        }
    };
    walk(*gameObject());
}

template <class F> void RectTransform::ChangeRect(F&& change) {
    // Descendants keep their anchored positions: make them current first, then recompute after.
    Sync();
    // A descendant moved directly but not yet synced must be measured against the old reference;
    // after `change` the same move would yield a wrong anchored position.
    std::function<void(engine::GameObject&)> walk = [&walk](engine::GameObject& go) {
        for (auto& child : go.children()) {
            if (auto* rt = dynamic_cast<RectTransform*>(child->transform())) rt->Sync();
            walk(*child);
        }
    };
    walk(*gameObject());
    change();
    Sync();
    ResyncDescendants();
    LayoutRebuilder::MarkLayoutForRebuild(this);
}

void RectTransform::SetAnchorMin(Vector2 v) {
    ChangeRect([&] { _anchorMin = v; });
}
void RectTransform::SetAnchorMax(Vector2 v) {
    ChangeRect([&] { _anchorMax = v; });
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    ChangeRect([&] {
        _anchorMin = min;
        _anchorMax = max;
    });
}
void RectTransform::SetPivot(Vector2 v) {
    ChangeRect([&] { _pivot = v; });
}
void RectTransform::SetSizeDelta(Vector2 v) {
    // An unchanged size skips both tree walks and does not mark the layout.
    if (v == _sizeDelta) return;
    ChangeRect([&] { _sizeDelta = v; });
}

// Moving the pivot leaves this object's local rectangle as it was, so descendants need no resync.
void RectTransform::SetAnchoredPosition(Vector2 v) {
    Sync();
    _anchored = v;
    Vector2 ref = AnchorReference();
    localPosition.x = ref.x + v.x;
    localPosition.y = ref.y + v.y;
    _written = {localPosition.x, localPosition.y};
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Mul(_sizeDelta, _pivot); }
Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Mul(_sizeDelta, Vector2{1 - _pivot.x, 1 - _pivot.y});
}

// Moves the lower-left corner while the upper-right stays. With size 100, pivot 0.5 and position
// 0, changing offsetMin from -50 to -30 gives size 80 and position 10, so offsetMax is still 50.
void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 offset = v - offsetMin();
    Vector2 pos = anchoredPosition() + Mul(offset, Vector2{1 - _pivot.x, 1 - _pivot.y});
    SetSizeDelta(_sizeDelta - offset);
    SetAnchoredPosition(pos);
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 offset = v - offsetMax();
    Vector2 pos = anchoredPosition() + Mul(offset, _pivot);
    SetSizeDelta(_sizeDelta + offset);
    SetAnchoredPosition(pos);
}

Rect RectTransform::rect() const {
    Rect pr = parentRect();
    // Example: parent width 400, anchors 0 to 1 and sizeDelta.x -40 give a width of 360.
    Vector2 size{pr.width * (_anchorMax.x - _anchorMin.x) + _sizeDelta.x,
                 pr.height * (_anchorMax.y - _anchorMin.y) + _sizeDelta.y};
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

// Solves the size formula of rect() for sizeDelta: width 300 in a parent of 400 with anchors 0 to
// 1 gives -100. The result fits the parent's present size, so a stretched rect still changes when
// the parent does.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Rect pr = parentRect();
    Vector2 sd = _sizeDelta;
    if (axis == Axis::Horizontal) {
        sd.x = size - pr.width * (_anchorMax.x - _anchorMin.x);
    } else {
        sd.y = size - pr.height * (_anchorMax.y - _anchorMin.y);
    }
    SetSizeDelta(sd);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    return {Vector3{r.xMin(), r.yMin(), 0}, Vector3{r.xMin(), r.yMax(), 0}, Vector3{r.xMax(), r.yMax(), 0},
            Vector3{r.xMax(), r.yMin(), 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    auto corners = GetLocalCorners();
    engine::Affine2D m = localToWorldMatrix();
    for (auto& c : corners) c = m.Apply(c);
    return corners;
}

engine::Affine2D RectTransform::localMatrix() const {
    Sync();
    return engine::Affine2D::TRS(localPosition, localEulerAngles.z, localScale);
}

void RectTransform::AdoptFrom(const engine::Transform& old) {
    engine::Transform::AdoptFrom(old);
    // A provisional value: the Sync below replaces it with localPosition minus the anchor
    // reference, so the object keeps its local position.
    _anchored = {old.localPosition.x, old.localPosition.y};
    _written = {old.localPosition.x + 1e9f, 0}; // force the first Sync to adopt localPosition
    Sync();
}

// If localPosition is untouched, the anchored position is kept and applied to the new parent; if
// it was changed, the anchored position is derived from it.
void RectTransform::OnTransformParentChanged() { Sync(); }

bool RectTransform::ScreenPointToLocalPointInRectangle(const RectTransform& rt, Vector2 screenPoint, Vector2& local) {
    engine::Affine2D m = rt.localToWorldMatrix();
    float det = m.a * m.d - m.b * m.c;
    // A determinant near zero, as with a scale of 0, has no usable inverse; `local` is then left
    // unwritten.
    if (det > -1e-12f && det < 1e-12f) return false;
    Vector3 p = m.Inverse().Apply(Vector3{screenPoint.x, screenPoint.y, 0});
    local = {p.x, p.y};
    return true;
}

bool RectTransform::RectangleContainsScreenPoint(const RectTransform& rt, Vector2 screenPoint) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rt, screenPoint, local)) return false;
    Rect r = rt.rect();
    // Points on any of the four edges count as inside.
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

} // namespace ui
