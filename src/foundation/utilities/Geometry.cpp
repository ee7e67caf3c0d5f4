/*
 * Measures full-circle angles between vectors and joins or cuts byte arrays into new vectors. The
 * 2D angle is the 3D one with a fixed normal.
 */
#include "foundation/utilities/Geometry.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Nimbrel::Utilities::Utils {

namespace {
float Dot(engine::Vector3 a, engine::Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
engine::Vector3 Cross(engine::Vector3 a, engine::Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
/// The unsigned angle in degrees, 0 for a zero vector.
float Angle(engine::Vector3 a, engine::Vector3 b) {
    float denominator = std::sqrt(Dot(a, a) * Dot(b, b));
    if (denominator < 1e-15f) return 0;
    // Rounding can push the cosine just past 1, where acos returns NaN; the clamp prevents that.
    return std::acos(std::clamp(Dot(a, b) / denominator, -1.0f, 1.0f)) * engine::Mathf::Rad2Deg;
}
} // namespace

float Angle360Between(engine::Vector3 a, engine::Vector3 b, engine::Vector3 n) {
    float angle = Angle(a, b);
    // An angle of 90 on the negative side becomes -90, then 270.
    if (Dot(n, Cross(a, b)) < 0) angle = -angle;
    return angle < 0 ? angle + 360.0f : angle;
}

float Angle360Between(engine::Vector2 a, engine::Vector2 b) {
    // For (1, 0) and (0, -1) the cross product is (0, 0, -1); its dot with this normal is 1, so 90
    // stays.
    return Angle360Between(engine::Vector3(a), engine::Vector3(b), engine::Vector3{0, 0, -1});
}

std::vector<uint8_t> Combine(std::initializer_list<std::span<const uint8_t>> arrays) {
    std::vector<uint8_t> out;
    for (auto a : arrays) out.insert(out.end(), a.begin(), a.end());
    return out;
}

std::vector<uint8_t> Crop(std::span<const uint8_t> array, size_t length) {
    if (length > array.size()) throw std::out_of_range("Crop: length is beyond the array");
    return {array.begin(), array.begin() + static_cast<std::ptrdiff_t>(length)};
}

} // namespace Nimbrel::Utilities::Utils
