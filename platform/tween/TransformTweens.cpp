/*
 * Builds tweens from a getter that reads the transform and a setter that writes it back. World
 * variants go through the transform's accessors, while local ones work on its fields directly.
 * Rotations add a step that picks the end angle from the start angle.
 */
#include "tween/TransformTweens.h"

#include <cmath>

namespace tween {

using engine::Transform;
using engine::Vector3;

namespace {

Tween Rotation(Transform* t, float end, float duration, RotateMode mode, float (*get)(Transform&),
               void (*set)(Transform&, float)) {
    // Getter and setter are plain function pointers, so the lambdas passed in cannot capture; the
    // transform reaches them as an argument.
    Tween tw = To(t, get, set, end, duration);
    auto core = std::static_pointer_cast<detail::ValueTween<float>>(tw.core());
    // The closure is stored in the core itself, so a shared pointer here would make the core keep
    // itself alive.
    std::weak_ptr<detail::ValueTween<float>> weak = core;
    core->endFromStart = [weak, end, mode](const float& start) {
        auto c = weak.lock();
        // relative is read when the closure runs, so SetRelative still counts after the tween is
        // made. In Fast mode the sum is shortened too: start 30 plus 270 ends at -60.
        float target = c && c->relative ? start + end : end;
        return RotationEnd(start, target, mode);
    };
    return tw;
}

} // namespace

float RotationEnd(float start, float end, RotateMode mode) {
    if (mode == RotateMode::FastBeyond360) return end;
    // From 350 to 10 the difference is -340, which becomes +20, so the end is 370 and the angle
    // never jumps back through zero. Exactly 180 or -180 keeps its sign, and whole turns vanish: 0
    // to 720 does not move.
    float delta = std::fmod(end - start, 360.0f);
    if (delta > 180) delta -= 360;
    if (delta < -180) delta += 360;
    return start + delta;
}

Tween DOMove(Transform* t, Vector3 end, float duration) {
    return To(t, [](Transform& x) { return x.position(); }, [](Transform& x, Vector3 v) { x.SetPosition(v); }, end, duration);
}

Tween DOMoveX(Transform* t, float end, float duration) {
    return To(t, [](Transform& x) { return x.position().x; },
              [](Transform& x, float v) {
                  // The position is read afresh on each write, so y and z changes by another
                  // tween, such as DOMoveY, survive.
                  Vector3 p = x.position();
                  p.x = v;
                  x.SetPosition(p);
              },
              end, duration);
}

Tween DOMoveY(Transform* t, float end, float duration) {
    return To(t, [](Transform& x) { return x.position().y; },
              [](Transform& x, float v) {
                  Vector3 p = x.position();
                  p.y = v;
                  x.SetPosition(p);
              },
              end, duration);
}

Tween DOLocalMove(Transform* t, Vector3 end, float duration) {
    return To(t, [](Transform& x) { return x.localPosition; }, [](Transform& x, Vector3 v) { x.localPosition = v; }, end,
              duration);
}

Tween DOLocalMoveX(Transform* t, float end, float duration) {
    return To(t, [](Transform& x) { return x.localPosition.x; }, [](Transform& x, float v) { x.localPosition.x = v; }, end,
              duration);
}

Tween DOLocalMoveY(Transform* t, float end, float duration) {
    return To(t, [](Transform& x) { return x.localPosition.y; }, [](Transform& x, float v) { x.localPosition.y = v; }, end,
              duration);
}

// All axes get the same end, even when their starting scales differ.
Tween DOScale(Transform* t, float end, float duration) { return DOScale(t, Vector3(end, end, end), duration); }

Tween DOScale(Transform* t, Vector3 end, float duration) {
    return To(t, [](Transform& x) { return x.localScale; }, [](Transform& x, Vector3 v) { x.localScale = v; }, end, duration);
}

Tween DOScaleX(Transform* t, float end, float duration) {
    return To(t, [](Transform& x) { return x.localScale.x; }, [](Transform& x, float v) { x.localScale.x = v; }, end,
              duration);
}

Tween DOScaleY(Transform* t, float end, float duration) {
    return To(t, [](Transform& x) { return x.localScale.y; }, [](Transform& x, float v) { x.localScale.y = v; }, end,
              duration);
}

Tween DORotateZ(Transform* t, float endDegrees, float duration, RotateMode mode) {
    return Rotation(t, endDegrees, duration, mode, [](Transform& x) { return x.eulerZ(); },
                    [](Transform& x, float v) { x.SetEulerZ(v); });
}

Tween DOLocalRotateZ(Transform* t, float endDegrees, float duration, RotateMode mode) {
    // Uses the stored local angle, which may lie outside 0 to 360 after a Fast turn such as 350 to
    // 370.
    return Rotation(t, endDegrees, duration, mode, [](Transform& x) { return x.localEulerAngles.z; },
                    [](Transform& x, float v) { x.localEulerAngles.z = v; });
}

} // namespace tween
