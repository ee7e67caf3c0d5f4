#pragma once
// Tweens of a transform's position, scale and rotation about z. Each tween has the transform as its
// target: it stops when the transform's object is destroyed.
#include "engine/Transform.h"
#include "tween/Tween.h"

namespace tween {

/// How a rotation reaches its end angle: Fast takes the shorter way round; FastBeyond360 goes from
/// the start angle to the end angle as written (full turns included).
enum class RotateMode : int32_t { Fast = 0, FastBeyond360 = 1 };

Tween DOMove(engine::Transform* t, engine::Vector3 end, float duration);
Tween DOMoveX(engine::Transform* t, float end, float duration);
Tween DOMoveY(engine::Transform* t, float end, float duration);
Tween DOLocalMove(engine::Transform* t, engine::Vector3 end, float duration);
Tween DOLocalMoveX(engine::Transform* t, float end, float duration);
Tween DOLocalMoveY(engine::Transform* t, float end, float duration);
/// Local scale: all three axes to `end`, or to the vector.
Tween DOScale(engine::Transform* t, float end, float duration);
Tween DOScale(engine::Transform* t, engine::Vector3 end, float duration);
Tween DOScaleX(engine::Transform* t, float end, float duration);
Tween DOScaleY(engine::Transform* t, float end, float duration);
/// World rotation about z, in degrees.
Tween DORotateZ(engine::Transform* t, float endDegrees, float duration, RotateMode mode = RotateMode::Fast);
/// Local rotation about z, in degrees.
Tween DOLocalRotateZ(engine::Transform* t, float endDegrees, float duration, RotateMode mode = RotateMode::Fast);

/// The end angle a rotation from `start` to `end` takes in `mode`.
float RotationEnd(float start, float end, RotateMode mode);

} // namespace tween
