/*
 * Resizes by ratio from the measured world bounds, so scaling by parents is already counted.
 */
#include "foundation/utilities/SpriteHelpers.h"

#include "engine/Transform.h"

#include <algorithm>

namespace Nimbrel::Utilities::Utils {

void Resize(ui::SpriteRenderer* obj, engine::Vector2 size) {
    auto corners = obj->WorldCorners();
    auto [minX, maxX] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    auto [minY, maxY] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    float x = maxX - minX, y = maxY - minY;
    engine::Vector3& scale = obj->transform()->localScale;
    // A local scale of 2 measuring 4 wide, with 6 wanted, becomes 2 / 4 * 6 = 3.
    if (x > 0) scale.x = scale.x / x * size.x;
    if (y > 0) scale.y = scale.y / y * size.y;
}

} // namespace Nimbrel::Utilities::Utils
