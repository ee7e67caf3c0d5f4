/*
 * Stores per-object size overrides and answers what min, preferred and flexible size a rect has.
 * Each setter stores its value and marks the rect for rebuild. LayoutUtility then scans the
 * components on the object, asks the enabled layout elements and settles disagreements by
 * priority.
 */
#include "ui/LayoutElement.h"

#include "engine/GameObject.h"
#include "ui/LayoutRebuilder.h"
#include "ui/RectTransform.h"

#include <algorithm>
#include <functional>

namespace ui {

void LayoutElement::SetDirty() { LayoutRebuilder::MarkLayoutForRebuild(dynamic_cast<RectTransform*>(transform())); }
void LayoutElement::SetIgnoreLayout(bool v) {
    _ignoreLayout = v;
    SetDirty();
}
void LayoutElement::SetMinWidth(float v) { _minWidth = v; SetDirty(); }
void LayoutElement::SetMinHeight(float v) { _minHeight = v; SetDirty(); }
void LayoutElement::SetPreferredWidth(float v) { _preferredWidth = v; SetDirty(); }
void LayoutElement::SetPreferredHeight(float v) { _preferredHeight = v; SetDirty(); }
void LayoutElement::SetFlexibleWidth(float v) { _flexibleWidth = v; SetDirty(); }
void LayoutElement::SetFlexibleHeight(float v) { _flexibleHeight = v; SetDirty(); }

namespace {

bool IsActive(engine::Component* c) {
    auto* behaviour = dynamic_cast<engine::Component*>(c);
    return behaviour && behaviour->isActiveAndEnabled();
}

/// The value of the highest-priority elements that have one (the largest among them), else fallback.
float GetLayoutProperty(const RectTransform& rt, const std::function<float(const ILayoutElement&)>& get, float fallback) {
    float best = fallback;
    // Starts far below ordinary priorities, so the first element with an opinion replaces the
    // fallback, even with a smaller value.
    int bestPriority = -1 << 30;
    for (auto& c : rt.gameObject()->components()) {
        auto* e = dynamic_cast<ILayoutElement*>(c.get());
        if (!e || !IsActive(c.get())) continue;
        float v = get(*e);
        // Negative means no opinion, and skipping it before the priority check lets lower
        // priorities through. A LayoutElement (priority 1) with preferred width 50 beats a group
        // (priority 0) with 120, but left at -1 it yields 120.
        if (v < 0) continue;
        int p = e->layoutPriority();
        if (p > bestPriority) {
            best = v;
            bestPriority = p;
        } else if (p == bestPriority && v > best) {
            best = v;
        }
    }
    return best;
}

} // namespace

float LayoutUtility::GetMinSize(const RectTransform& rt, int axis) {
    return GetLayoutProperty(rt, [axis](const ILayoutElement& e) { return axis == 0 ? e.minWidth() : e.minHeight(); }, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rt, int axis) {
    float min = GetMinSize(rt, axis);
    float pref = GetLayoutProperty(
        rt, [axis](const ILayoutElement& e) { return axis == 0 ? e.preferredWidth() : e.preferredHeight(); }, 0);
    // Preferred never falls below min: min 80 with preferred 50 gives 80. The layout groups
    // interpolate from min to preferred and rely on this.
    return std::max(min, pref);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rt, int axis) {
    return GetLayoutProperty(
        rt, [axis](const ILayoutElement& e) { return axis == 0 ? e.flexibleWidth() : e.flexibleHeight(); }, 0);
}

bool LayoutUtility::IsIgnored(const RectTransform& rt) {
    // One enabled ignorer that says yes is enough, whatever the others answer.
    for (auto& c : rt.gameObject()->components()) {
        auto* i = dynamic_cast<ILayoutIgnorer*>(c.get());
        if (i && IsActive(c.get()) && i->ignoreLayout()) return true;
    }
    return false;
}

} // namespace ui
