#pragma once
// Scalars, angles and byte arrays.
#include "engine/Math.h"

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

namespace Nimbrel::Utilities::Utils {

/// (p - min) / (max - min), not clamped.
inline float Normalize(float p, float min, float max) { return (p - min) / (max - min); }

/// The angle from `a` to `b` in degrees, 0 to just under 360, signed by the normal `n`: the unsigned
/// angle, negated when n . (a x b) < 0, then brought into 0..360.
float Angle360Between(engine::Vector3 a, engine::Vector3 b, engine::Vector3 n);
/// Clockwise on a screen whose y axis points up: (1, 0) to (0, -1) is 90, to (0, 1) is 270.
float Angle360Between(engine::Vector2 a, engine::Vector2 b);

/// All arrays' bytes one after another, in the order given.
std::vector<uint8_t> Combine(std::initializer_list<std::span<const uint8_t>> arrays);
/// The first `length` bytes; std::out_of_range when the array is shorter.
std::vector<uint8_t> Crop(std::span<const uint8_t> array, size_t length);

} // namespace Nimbrel::Utilities::Utils
