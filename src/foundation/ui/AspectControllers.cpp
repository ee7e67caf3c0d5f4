/*
 * Sets a camera's orthographic size or an object's position from tables keyed by aspect ratio. Two
 * controllers choose their entry through Pick, while the other scans its own table in Awake. The
 * aspect is read only when these methods run, so a later change of screen shape needs another
 * recalculation.
 */
#include "foundation/ui/AspectControllers.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "foundation/utilities/Assert.h"

namespace Talewind::Utilities {

namespace {
/// The entry of `table` for `aspect`: the first, then every later one whose threshold it exceeds.
template <class Entry, class Ratio>
const Entry* Pick(const std::vector<Entry>& table, float aspect, Ratio ratioOf) {
    if (table.empty()) return nullptr;
    const Entry* picked = &table.front();
    for (const Entry& entry : table) {
        AspectRatioValue r = ratioOf(entry);
        float threshold = entry.aspectCorrect + static_cast<float>(r.x) / static_cast<float>(r.y);
        // With entries 4:3 and 16:9 and no correction, an aspect of 1.6 exceeds 1.333 but not
        // 1.778, so 4:3 is picked. There is no early exit, so the table's order decides.
        if (aspect > threshold) picked = &entry;
    }
    return picked;
}
} // namespace

void CameraAspectController::RecalculateAspect() {
    // The reference is filled in Awake, so a call before that changes nothing.
    ui::Camera* camera = _camera.Get();
    if (!camera) return;
    const AspectRatio* entry = Pick(aspectRatios, camera->aspect(), [](const AspectRatio& e) { return e.aspectRatio; });
    if (entry) camera->orthographicSize = entry->orthoSize;
}

} // namespace Talewind::Utilities

namespace Quorvane::Talewind::Utils {

void CameraAspectController::Awake() {
    _camera = GetComponent<ui::Camera>();
    ui::Camera* camera = _camera.Get();
    if (!camera) return;
    for (const AspectRatioData& entry : aspectRatiosData) {
        // The last border exceeded wins; if none is, the camera keeps its size.
        if (camera->aspect() > entry.aspectRatioBorder) camera->orthographicSize = entry.orthoSize;
    }
}

} // namespace Quorvane::Talewind::Utils

void PositionAspectController::Awake() {
    ASSERT_IS_SET(gameObject()->name, cam);
    ASSERT_IS_SCENE_OBJECT(gameObject()->name, cam);
}

void PositionAspectController::RecalculateAspectPositions() {
    ui::Camera* camera = cam.Get();
    if (!camera) return;
    const PivotsAspectPosition* entry = Talewind::Utilities::Pick(
        pivotsAspectPositions, camera->aspect(), [](const PivotsAspectPosition& e) { return e.aspect; });
    if (entry) transform()->SetPosition(entry->position);
}
