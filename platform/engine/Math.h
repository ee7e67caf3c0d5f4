/*
 * Small value types whose arithmetic works component by component, and stateless scalar helpers
 * beside them. Colours are computed in floats and converted through Color32 where bytes are
 * needed. The operators do not clamp, so a sum of colours can exceed 1 until Color32::From limits
 * it.
 */
#pragma once
// Value types of the stage: vectors, colours, rectangles, and the scalar helpers of Mathf.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    // Exact comparison of each component, so two results that differ only by rounding are unequal.
    constexpr bool operator==(const Vector2&) const = default;
    float magnitude() const { return std::sqrt(x * x + y * y); }
    // Not clamped, unlike Color::Lerp and Mathf::Lerp: t = 1.5 goes half the distance past b.
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
    // Both conversions are implicit, so a Vector3 passed where a Vector2 is taken silently loses
    // z, and one made from a Vector2 has z = 0.
    constexpr operator Vector2() const { return {x, y}; }
    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr bool operator==(const Vector3&) const = default;
    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
};

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr bool operator==(const Vector4&) const = default;
};

/// Colour with float channels in [0,1].
struct Color {
    // A default colour is opaque black, not transparent; clear() gives zero alpha.
    float r = 0, g = 0, b = 0, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Scales alpha too, so halving an opaque colour also makes it half transparent.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr bool operator==(const Color&) const = default;
    static Color Lerp(Color x, Color y, float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        return x + (y - x) * t;
    }
    /// Parses "#RRGGBB" or "#RRGGBBAA" (the '#' optional); false on anything else.
    static bool TryParseHtml(const char* text, Color& out);
};

/// Colour with byte channels.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_ = 255) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color32&) const = default;
    static Color32 From(Color c);
    // Dividing by 255 makes a round trip exact: byte 128 becomes about 0.502, and Color32::From
    // rounds it back to 128.
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

/// Axis-aligned rectangle: x, y is the minimum corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
    // The minimum edges are inside and the maximum edges outside, so a point on the border of two
    // adjoining rectangles belongs to one of them. For (0, 0, 10, 10), x = 0 is in and x = 10 is
    // out.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    // Strict comparisons: rectangles that only share an edge do not overlap, as with x ranges 0 to
    // 10 and 10 to 15.
    constexpr bool Overlaps(const Rect& o) const {
        return o.xMax() > x && o.x < xMax() && o.yMax() > y && o.y < yMax();
    }
    // Takes corners, not a size: (2, 3, 10, 7) gives width 8 and height 4. Corners in the wrong
    // order give a negative size.
    static constexpr Rect MinMax(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }
    constexpr bool operator==(const Rect&) const = default;
};

namespace Mathf {
constexpr float PI = 3.14159265358979f;
constexpr float Deg2Rad = PI / 180.0f;
constexpr float Rad2Deg = 180.0f / PI;
constexpr float Epsilon = 1.17549435e-38f;
// The bounds must satisfy lo <= hi, as std::clamp has undefined behaviour otherwise.
inline float Clamp(float v, float lo, float hi) { return std::clamp(v, lo, hi); }
inline int Clamp(int v, int lo, int hi) { return std::clamp(v, lo, hi); }
inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// The equality test avoids a division by zero. A descending range works too: from 10 to 0, the
// value 2.5 gives -7.5 / -10 = 0.75.
inline float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
// The tolerance grows with the larger magnitude, about 0.001 near 1000; the Epsilon term keeps it
// above zero so that two zeros compare equal.
inline bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8);
}
// Never overshoots for a non-negative step: from 2 towards 10 by 3 gives 5, and from 9 it gives
// 10. A negative maxDelta moves away from the target.
inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) {
        return target;
    }
    return current + (target > current ? maxDelta : -maxDelta);
}
// The floor makes negative input wrap upwards: Repeat(-1, 3) is -1 + 3 = 2. The clamp catches
// rounding just outside the range; length must be positive.
inline float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
inline float PingPong(float t, float length) {
    // One full cycle is up and back, hence twice the length. With length 3, t = 4 gives 3 - |4 -
    // 3| = 2, already on the way down.
    t = Repeat(t, length * 2);
    return length - std::fabs(t - length);
}
// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
inline int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
inline int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
inline int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
/// Decibels to a linear gain (-80 dB and below is silence).
inline float DbToLinear(float db) { return db <= -80.0f ? 0.0f : std::pow(10.0f, db / 20.0f); }
// The cutoff 0.0001 is exactly -80 dB, matching DbToLinear's silence limit, and it keeps zero and
// negative gains away from the logarithm.
inline float LinearToDb(float linear) { return linear <= 0.0001f ? -80.0f : 20.0f * std::log10(linear); }
} // namespace Mathf

} // namespace engine
