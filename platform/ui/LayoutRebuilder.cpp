/*
 * Runs layout over an object tree in two full passes, horizontal and then vertical, so the
 * vertical pass can build on finished widths. RebuildDirty clears the flag and lays out each root
 * canvas, while ForceRebuildLayoutImmediate handles one subtree and leaves the flag as it was.
 * Both variables below are shared by every caller and have no lock.
 */
#include "ui/LayoutRebuilder.h"

#include "engine/GameObject.h"
#include "ui/Canvas.h"
#include "ui/LayoutElement.h"
#include "ui/RectTransform.h"

#include <vector>

namespace ui {

namespace {
bool dirty = true;
// A depth count, so a forced rebuild started inside a layout callback does not end the outer one's
// suppression of marks.
int rebuilding = 0;

// Lists parents before their children; an inactive object cuts off its whole subtree.
void Collect(engine::GameObject& go, std::vector<engine::GameObject*>& out) {
    if (!go.activeInHierarchy()) return;
    out.push_back(&go);
    for (auto& c : go.children()) Collect(*c, out);
}


void RunPass(const std::vector<engine::GameObject*>& objects, bool horizontal) {
    // Children report their inputs first, so a parent can total them.
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        for (auto& c : (*it)->components()) {
            auto* e = dynamic_cast<ILayoutElement*>(c.get());
            if (!e || !c->isActiveAndEnabled()) continue;
            if (horizontal) e->CalculateLayoutInputHorizontal(); else e->CalculateLayoutInputVertical();
        }
    }
    for (engine::GameObject* go : objects) {
        // Self controllers (fitters) size the object before its group places the children.
        for (int self = 1; self >= 0; --self) {
            for (auto& c : go->components()) {
                auto* ctl = dynamic_cast<ILayoutController*>(c.get());
                if (!ctl || !c->isActiveAndEnabled()) continue;
                bool isSelf = dynamic_cast<ILayoutSelfController*>(c.get()) != nullptr;
                if (isSelf != (self == 1)) continue;
                if (horizontal) ctl->SetLayoutHorizontal(); else ctl->SetLayoutVertical();
            }
        }
    }
}
} // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform*) {
    // Controllers resize rects during the passes, and RectTransform marks each change. Accepting
    // those marks would keep the flag set after every rebuild.
    if (rebuilding == 0) dirty = true;
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rt) {
    if (!rt) return;
    std::vector<engine::GameObject*> objects;
    Collect(*rt->gameObject(), objects);
    ++rebuilding;
    RunPass(objects, true);
    RunPass(objects, false);
    --rebuilding;
}

void LayoutRebuilder::RebuildDirty() {
    if (!dirty) return;
    dirty = false;
    for (Canvas* c : std::vector<Canvas*>(Canvas::all())) {
        if (c->isRootCanvas()) ForceRebuildLayoutImmediate(c->rectTransform());
    }
}

bool LayoutRebuilder::isDirty() { return dirty; }
bool LayoutRebuilder::isRebuilding() { return rebuilding > 0; }

} // namespace ui
