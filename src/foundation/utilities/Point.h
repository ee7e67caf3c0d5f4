#pragma once
// An integer point.
#include "engine/Math.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Nimbrel::Utilities {

class Point {
public:
    Point(int32_t x, int32_t y) : _x(x), _y(y) {}
    /// Each coordinate rounded to the nearest integer, halves to the even neighbour.
    Point(float x, float y);
    explicit Point(engine::Vector2 v) : Point(v.x, v.y) {}
    explicit operator engine::Vector2() const { return {static_cast<float>(_x), static_cast<float>(_y)}; }

    int32_t x() const { return _x; }
    int32_t y() const { return _y; }

    bool operator==(const Point& o) const { return _x == o._x && _y == o._y; }
    bool Equals(const Point& o) const { return *this == o; }
    /// x exclusive-or y.
    int32_t GetHashCode() const { return _x ^ _y; }
    /// "(x, y)", for example "(3, -2)".
    std::string ToString() const;

private:
    int32_t _x, _y;
};

} // namespace Nimbrel::Utilities

template <>
struct std::hash<Nimbrel::Utilities::Point> {
    size_t operator()(const Nimbrel::Utilities::Point& p) const { return static_cast<size_t>(p.GetHashCode()); }
};
