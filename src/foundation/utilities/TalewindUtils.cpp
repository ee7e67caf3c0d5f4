#include "foundation/utilities/TalewindUtils.h"

namespace Talewind::Utilities {

void Utils::SetLayerRecursive(engine::GameObject* o, int layer) {
    if (!o) return;
    o->layer = layer;
    for (const auto& child : o->children()) SetLayerRecursive(child.get(), layer);
}

bool Utils::IsInLayerMask(const engine::GameObject* gameObject, int32_t mask) {
    uint32_t bit = 1u << (static_cast<uint32_t>(gameObject->layer) & 31u);
    return (static_cast<uint32_t>(mask) & bit) != 0;
}

} // namespace Talewind::Utilities
