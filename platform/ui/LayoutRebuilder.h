#pragma once
// Layout is recomputed when something marked it dirty: once per frame before drawing, or at once
// through ForceRebuildLayoutImmediate.
namespace ui {

class RectTransform;

class LayoutRebuilder {
public:
    /// Notes that the layout around `rt` changed; the next frame lays the canvases out again.
    static void MarkLayoutForRebuild(RectTransform* rt);
    /// Lays out `rt` and everything below it now (both passes).
    static void ForceRebuildLayoutImmediate(RectTransform* rt);
    /// Lays out every root canvas when anything is dirty (the frame calls this before drawing).
    static void RebuildDirty();
    static bool isDirty();
    static bool isRebuilding();
};

} // namespace ui
