#pragma once
// A scroll view: the content rect moves inside the viewport when dragged, keeps moving with
// inertia after release, and stays within bounds (Clamped), springs back (Elastic) or goes anywhere
// (Unrestricted). Normalised positions run 0..1: vertical 0 shows the bottom of the content, 1 the
// top; horizontal 0 the left. A view nested in another (a horizontal row in a vertical list) hands
// the drags that run mostly along an axis it does not scroll to its parentScrollRect, for their
// whole length.
#include "ui/EventSystem.h"
#include "ui/RectTransform.h"

namespace ui {

class ScrollRect : public engine::Component, public IInitializePotentialDragHandler, public IBeginDragHandler,
                   public IDragHandler, public IEndDragHandler, public IScrollHandler {
public:
    enum class MovementType : int32_t { Unrestricted = 0, Elastic = 1, Clamped = 2 };
    ScrollRect() = default;
    ScrollRect(const ScrollRect&) = default;

    engine::ObjectRef<RectTransform> content;
    /// The visible area (this object's rect when unset).
    engine::ObjectRef<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Clamped;
    /// Seconds for an elastic overshoot to settle.
    float elasticity = 0.1f;
    bool inertia = true;
    /// Fraction of velocity left after one second.
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1;
    /// Canvas units per second.
    engine::Vector2 velocity;
    engine::Event<engine::Vector2> onValueChanged;
    /// Receives the drags this view does not take (none when unset).
    engine::ObjectRef<ScrollRect> parentScrollRect;

    float verticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float v);
    float horizontalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float v);
    engine::Vector2 normalizedPosition() { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void SetNormalizedPosition(engine::Vector2 v);
    void StopMovement() {
        velocity = {};
        _glide.active = false;
    }
    bool isDragging() const { return _dragging; }
    /// True while the content glides to a position set by GlideContentTo.
    bool isGliding() const { return _glide.active; }

    void OnInitializePotentialDrag(PointerEventData&) override { velocity = {}; }
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;
    RectTransform* View() const;
    /// Moves the content and raises onValueChanged when it moved.
    void SetContentAnchoredPosition(engine::Vector2 p);
    /// Moves the content to `target` over `seconds` (out-quad ease, unscaled time); a drag or
    /// StopMovement ends the glide.
    void GlideContentTo(engine::Vector2 target, float seconds);

private:
    struct Bounds {
        engine::Vector2 min, max;
        engine::Vector2 size() const { return max - min; }
    };
    struct Glide {
        bool active = false;
        engine::Vector2 from, to;
        float duration = 0, elapsed = 0;
    };
    bool LocalPoint(engine::Vector2 screen, engine::Vector2& out) const;
    Bounds ViewBounds() const;
    Bounds ContentBounds() const;
    /// How far the content must move to be back within bounds (zero when it is).
    engine::Vector2 CalculateOffset(engine::Vector2 delta) const;
    void SetNormalized(int axis, float v);
    bool HandsOff(const PointerEventData& e) const;
    void StepGlide(float dt);
    float Normalized(int axis);

    bool _dragging = false;
    engine::Vector2 _pointerStart;
    engine::Vector2 _contentStart;
    engine::Vector2 _prevPosition;
    bool _hasPrev = false;
    engine::Vector2 _elasticVelocity;
    Glide _glide;
    bool _handedOff = false;
};

} // namespace ui
