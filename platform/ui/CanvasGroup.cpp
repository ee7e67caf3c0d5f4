/*
 * Works out the group settings that apply to an object by climbing from it through its parents.
 * The three queries share one walk: alpha is multiplied along the way, while the two flags stop at
 * the first false. A null object yields alpha 1 and true.
 */
#include "ui/CanvasGroup.h"

#include "engine/GameObject.h"

namespace ui {

namespace {
// A group that ignores its parents still counts itself before the walk ends: alpha 0.5 on the
// object and 0.8 on such a parent give 0.4, whatever lies above. A disabled group is skipped
// entirely, its ignoreParentGroups included.
template <class F> void ForGroups(const engine::GameObject* go, F&& visit) {
    for (; go; go = go->parent()) {
        for (CanvasGroup* g : go->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (!visit(*g) || g->ignoreParentGroups) return;
        }
    }
}
} // namespace

float CanvasGroup::AlphaOf(const engine::GameObject* go) {
    float a = 1;
    ForGroups(go, [&a](const CanvasGroup& g) {
        a *= g.alpha;
        return true;
    });
    return a;
}

bool CanvasGroup::InteractableOf(const engine::GameObject* go) {
    bool ok = true;
    ForGroups(go, [&ok](const CanvasGroup& g) {
        ok = ok && g.interactable;
        return ok;
    });
    return ok;
}

bool CanvasGroup::BlocksRaycastsOf(const engine::GameObject* go) {
    bool ok = true;
    ForGroups(go, [&ok](const CanvasGroup& g) {
        ok = ok && g.blocksRaycasts;
        return ok;
    });
    return ok;
}

} // namespace ui
