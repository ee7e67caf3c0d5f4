#pragma once
// Alpha, interactability and raycast blocking for an object and everything under it. Groups
// multiply down the tree unless a group ignores its parents.
#include "engine/Component.h"

namespace ui {

class CanvasGroup : public engine::Component {
public:
    CanvasGroup() = default;
    CanvasGroup(const CanvasGroup&) = default;

    /// 0 (invisible) to 1.
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    /// Effective alpha of an object: the product of the enabled groups above it (and on it).
    static float AlphaOf(const engine::GameObject* go);
    /// False when an enabled group on or above the object is not interactable.
    static bool InteractableOf(const engine::GameObject* go);
    /// False when an enabled group on or above the object does not block raycasts.
    static bool BlocksRaycastsOf(const engine::GameObject* go);

protected:
    bool receivesUpdates() const override { return false; }
};

} // namespace ui
