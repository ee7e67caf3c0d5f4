/*
 * Scrolls by moving the content's anchored position against a fixed view, with both measured in
 * the view's local space. Drags, the wheel, glides and normalized positions each work out a
 * target, and CalculateOffset tells how far a move would pull the content's edge inside the view.
 * During a drag the handlers place the content while LateUpdate samples its speed; after release
 * LateUpdate applies the elastic return or the inertia. A running glide takes over the frame
 * instead.
 */
#include "ui/ScrollRect.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "ui/LayoutRebuilder.h"

#include <cmath>

namespace ui {

using engine::Vector2;

namespace {

float Get(Vector2 v, int a) { return a == 0 ? v.x : v.y; }
void Set(Vector2& v, int a, float x) { (a == 0 ? v.x : v.y) = x; }

/// Displacement left of an overshoot under an elastic drag.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    float sign = overStretching < 0 ? -1.0f : 1.0f;
    // Grows ever more slowly and stays below viewSize: an overshoot of 100 in a view of 500 gives
    // (1 - 1 / 1.11) * 500, about 49.5.
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * sign;
}

/// Critically damped approach of current to target (smoothTime seconds).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime, x = omega * dt;
    float exp = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float out = target + (change + temp) * exp;
    // Having passed the target, it lands exactly there and stops, so the return does not swing
    // back.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = 0;
    }
    return out;
}

} // namespace

void ScrollRect::Awake() { EnsureRect(gameObject()); }

RectTransform* ScrollRect::View() const {
    if (RectTransform* v = viewport.Get()) return v;
    return dynamic_cast<RectTransform*>(transform());
}

bool ScrollRect::LocalPoint(Vector2 screen, Vector2& out) const {
    RectTransform* v = View();
    return v && RectTransform::ScreenPointToLocalPointInRectangle(*v, screen, out);
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    engine::Rect r = View()->rect();
    return {{r.xMin(), r.yMin()}, {r.xMax(), r.yMax()}};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    RectTransform* c = content.Get();
    RectTransform* v = View();
    auto corners = c->GetWorldCorners();
    Bounds b{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    for (auto& w : corners) {
        // World corners are brought into the view's space, so scale or rotation between the two is
        // accounted for.
        engine::Vector3 p = v->InverseTransformPoint(w);
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    // Content smaller than the view counts as view-sized, placed by its pivot.
    Bounds view = ViewBounds();
    // With a view of 500 and content of 200, the excess is 300: pivot 1 lowers min by 300 and
    // leaves max, so short content rests against the max edge.
    for (int a = 0; a < 2; ++a) {
        float excess = Get(view.size(), a) - Get(b.size(), a);
        if (excess > 0) {
            float pivot = Get(c->pivot(), a);
            Set(b.min, a, Get(b.min, a) - excess * pivot);
            Set(b.max, a, Get(b.max, a) + excess * (1 - pivot));
        }
    }
    return b;
}

// The correction to add after moving by delta, zero on axes that do not scroll. If the content's
// min would land at 10 with the view's min at 0, the result is -10. ContentBounds is at least
// view-sized, so a gap opens at one end at most, hence the else.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted || !content) return offset;
    Bounds view = ViewBounds(), cont = ContentBounds();
    for (int a = 0; a < 2; ++a) {
        if ((a == 0 && !horizontal) || (a == 1 && !vertical)) continue;
        float min = Get(cont.min, a) + Get(delta, a), max = Get(cont.max, a) + Get(delta, a);
        if (min > Get(view.min, a) + 0.001f) {
            Set(offset, a, Get(view.min, a) - min);
        } else if (max < Get(view.max, a) - 0.001f) {
            Set(offset, a, Get(view.max, a) - max);
        }
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 p) {
    RectTransform* c = content.Get();
    if (!horizontal) p.x = c->anchoredPosition().x;
    if (!vertical) p.y = c->anchoredPosition().y;
    // An unchanged position raises no event; otherwise listeners are called after the move.
    if (p == c->anchoredPosition()) return;
    c->SetAnchoredPosition(p);
    onValueChanged.Invoke(normalizedPosition());
}

float ScrollRect::Normalized(int axis) {
    if (!content) return 0;
    // Pending layout is settled first, or the sizes measured below could be stale.
    if (LayoutRebuilder::isDirty()) LayoutRebuilder::RebuildDirty();
    Bounds view = ViewBounds(), cont = ContentBounds();
    float hidden = Get(cont.size(), axis) - Get(view.size(), axis);
    // With nothing to scroll there is no range to divide by, so the answer is one of the two ends.
    if (hidden <= 0.001f) return Get(view.min, axis) > Get(cont.min, axis) ? 1.0f : 0.0f;
    // For a view from 0 to 100 and content from -150 to 150, hidden is 200 and the result 150 /
    // 200 = 0.75.
    return (Get(view.min, axis) - Get(cont.min, axis)) / hidden;
}

void ScrollRect::SetNormalized(int axis, float v) {
    if (!content) return;
    if (LayoutRebuilder::isDirty()) LayoutRebuilder::RebuildDirty();
    Bounds view = ViewBounds(), cont = ContentBounds();
    float hidden = Get(cont.size(), axis) - Get(view.size(), axis);
    // The inverse of Normalized: 0.75 with 200 hidden puts the content's min 150 below the view's.
    // v is not clamped, and the axis moves even when dragging along it is off.
    float desiredMin = Get(view.min, axis) - v * hidden;
    float delta = desiredMin - Get(cont.min, axis);
    if (std::fabs(delta) < 0.001f) return;
    Vector2 p = content->anchoredPosition();
    Set(p, axis, Get(p, axis) + delta);
    content->SetAnchoredPosition(p);
    onValueChanged.Invoke(normalizedPosition());
}

float ScrollRect::verticalNormalizedPosition() { return Normalized(1); }
void ScrollRect::SetVerticalNormalizedPosition(float v) { SetNormalized(1, v); }
float ScrollRect::horizontalNormalizedPosition() { return Normalized(0); }
void ScrollRect::SetHorizontalNormalizedPosition(float v) { SetNormalized(0, v); }
void ScrollRect::SetNormalizedPosition(Vector2 v) {
    // The axes are set one after the other, so listeners may be called twice, first with the old
    // y.
    SetNormalized(0, v.x);
    SetNormalized(1, v.y);
}

// A drag whose larger part runs along an axis this view does not scroll belongs to the parent.
bool ScrollRect::HandsOff(const PointerEventData& e) const {
    ScrollRect* parent = parentScrollRect.Get();
    if (!parent || parent == this || !parent->isActiveAndEnabled()) return false;
    Vector2 d = e.position - e.pressPosition;
    bool mostlyHorizontal = std::fabs(d.x) > std::fabs(d.y);
    return mostlyHorizontal ? !horizontal : !vertical;
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    // Decided once for each drag and kept until OnEndDrag, so a later change of direction does not
    // switch the owner midway.
    _handedOff = HandsOff(e);
    if (_handedOff) {
        ScrollRect* parent = parentScrollRect.Get();
        parent->OnInitializePotentialDrag(e);
        parent->OnBeginDrag(e);
        return;
    }
    if (!content || !isActiveAndEnabled()) return;
    // Taking hold of the content stops a glide, which would otherwise resume after release.
    _glide.active = false;
    if (!LocalPoint(e.pressPosition, _pointerStart)) return;
    _contentStart = content->anchoredPosition();
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (_handedOff) {
        if (ScrollRect* parent = parentScrollRect.Get()) parent->OnDrag(e);
        return;
    }
    if (!_dragging || !content) return;
    Vector2 local;
    if (!LocalPoint(e.position, local)) return;
    // Measured from where the drag began rather than added up per event, so clamping or
    // rubber-banding leaves no drift when the pointer comes back.
    Vector2 position = _contentStart + (local - _pointerStart);
    Vector2 offset = CalculateOffset(position - content->anchoredPosition());
    if (movementType == MovementType::Clamped) {
        position += offset;
    } else if (movementType == MovementType::Elastic) {
        Bounds view = ViewBounds();
        for (int a = 0; a < 2; ++a) {
            float o = Get(offset, a);
            // Adding o puts the content at the edge, and taking off RubberDelta gives part of the
            // overshoot back: 100 too far in a view of 500 shows as about 49.5.
            if (o != 0) Set(position, a, Get(position, a) + o - RubberDelta(o, Get(view.size(), a)));
        }
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (_handedOff) {
        _handedOff = false;
        if (ScrollRect* parent = parentScrollRect.Get()) parent->OnEndDrag(e);
        return;
    }
    _dragging = false;
}

void ScrollRect::GlideContentTo(Vector2 target, float seconds) {
    RectTransform* c = content.Get();
    if (!c) return;
    // Cleared so that old inertia does not carry on once the glide ends.
    velocity = {};
    if (seconds <= 0) {
        _glide.active = false;
        SetContentAnchoredPosition(target);
        return;
    }
    _glide = {true, c->anchoredPosition(), target, seconds, 0};
}

void ScrollRect::StepGlide(float dt) {
    _glide.elapsed += dt;
    float t = std::min(1.0f, _glide.elapsed / _glide.duration);
    // Eases out: half the time covers 0.75 of the way.
    float eased = 1 - (1 - t) * (1 - t);
    // Cleared before the move, so a listener that starts a new glide from the change event does
    // not have it switched off here.
    if (t >= 1) _glide.active = false;
    SetContentAnchoredPosition(t >= 1 ? _glide.to : Vector2::Lerp(_glide.from, _glide.to, eased));
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!content) return;
    Vector2 delta = e.scrollDelta * (scrollSensitivity * 20);
    delta.y = -delta.y; // wheel up shows what is above
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    Vector2 position = content->anchoredPosition() + delta;
    // Elastic content may pass the edge here; LateUpdate pulls it back.
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    // Unscaled time keeps scrolling alive while the game's time is paused or slowed.
    float dt = engine::Time::unscaledDeltaTime();
    if (_glide.active && !_dragging) {
        StepGlide(dt);
        // Kept current during the glide, so a drag that follows does not count the glide's travel
        // as pointer speed.
        _prevPosition = c->anchoredPosition();
        _hasPrev = true;
        return;
    }
    Vector2 offset = CalculateOffset({});
    if (!_dragging && dt > 0 && (!(offset == Vector2{}) || !(velocity == Vector2{}))) {
        Vector2 position = c->anchoredPosition();
        for (int a = 0; a < 2; ++a) {
            // On an overshot axis the spring replaces inertia; its speed is kept between frames in
            // _elasticVelocity.
            if (movementType == MovementType::Elastic && Get(offset, a) != 0) {
                float v = Get(_elasticVelocity, a);
                Set(position, a, SmoothDamp(Get(position, a), Get(position, a) + Get(offset, a), v, elasticity, dt));
                Set(_elasticVelocity, a, v);
                Set(velocity, a, 0);
            } else if (inertia) {
                // The rate is the share of speed left after one second, whatever the frame rate:
                // with 0.25, 1000 falls to 500 in half a second. Decay alone would not reach zero,
                // so speeds under 1 are cut off.
                float v = Get(velocity, a) * std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1) v = 0;
                Set(velocity, a, v);
                Set(position, a, Get(position, a) + v * dt);
            } else {
                Set(velocity, a, 0);
            }
        }
        if (movementType == MovementType::Clamped) {
            // Stops the content at the edge and ends inertia on the axis that hit it.
            Vector2 o = CalculateOffset(position - c->anchoredPosition());
            position += o;
            if (o.x != 0) velocity.x = 0;
            if (o.y != 0) velocity.y = 0;
        }
        SetContentAnchoredPosition(position);
    }
    if (_dragging && inertia && dt > 0 && _hasPrev) {
        Vector2 fresh = (c->anchoredPosition() - _prevPosition) / dt;
        // Blends toward the latest speed, by 20% in a frame of 0.02 s, so one jerky frame does not
        // decide the throw, and holding still before release lets the speed fade.
        velocity = Vector2::Lerp(velocity, fresh, std::min(1.0f, dt * 10));
    }
    _prevPosition = c->anchoredPosition();
    _hasPrev = true;
}

void ScrollRect::OnDisable() {
    _dragging = false;
    _handedOff = false;
    _glide.active = false;
    velocity = {};
    // The stored position is stale after a pause, so the first frame back takes no speed from it.
    _hasPrev = false;
}

} // namespace ui
