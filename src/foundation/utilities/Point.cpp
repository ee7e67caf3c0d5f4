#include "foundation/utilities/Point.h"

#include <cmath>

namespace Nimbrel::Utilities {

Point::Point(float x, float y)
    : _x(static_cast<int32_t>(std::nearbyint(x))), _y(static_cast<int32_t>(std::nearbyint(y))) {}

std::string Point::ToString() const { return "(" + std::to_string(_x) + ", " + std::to_string(_y) + ")"; }

} // namespace Nimbrel::Utilities
