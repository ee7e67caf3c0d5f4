/*
 * Computes the sizes that row, column and grid groups ask for, then places their children, and
 * fits a rect to its own content. The horizontal input pass collects the participating children
 * into a list that the later passes reuse, so it has to run first. Each input pass stores min,
 * preferred and flexible totals for its axis (0 horizontal, 1 vertical), and the matching set pass
 * reads them or the rect's current size to position children. Vertical work comes after
 * horizontal, since grid rows depend on the final width.
 */
#include "ui/LayoutGroup.h"

#include "engine/GameObject.h"
#include "ui/LayoutRebuilder.h"
#include "ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace ui {

void LayoutGroup::Awake() { EnsureRect(gameObject()); }
void ContentSizeFitter::Awake() { EnsureRect(gameObject()); }

// The sizing methods dereference this result directly, so they need the object's transform to be a
// RectTransform.
RectTransform* LayoutGroup::rect() const { return dynamic_cast<RectTransform*>(transform()); }

void LayoutGroup::SetDirty() { LayoutRebuilder::MarkLayoutForRebuild(rect()); }

void LayoutGroup::CalculateLayoutInputHorizontal() {
    // The list holds plain pointers that it does not own, and it is rebuilt from nothing on each
    // horizontal pass.
    _children.clear();
    for (auto& child : gameObject()->children()) {
        if (!child->activeInHierarchy()) continue;
        RectTransform* rt = RectOf(child.get());
        if (rt && !LayoutUtility::IsIgnored(*rt)) _children.push_back(rt);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    _min[axis] = min;
    _preferred[axis] = preferred;
    _flexible[axis] = flexible;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    // The anchor value counts row by row through a 3 by 3 table. Value 5 is column 2, row 1, which
    // gives 1.0 horizontally and 0.5 vertically.
    int a = int(childAlignment);
    return axis == 0 ? float(a % 3) * 0.5f : float(a / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding + float(axis == 0 ? padding.horizontal() : padding.vertical());
    float available = axis == 0 ? rect()->rect().width : rect()->rect().height;
    // Width 300, padding 10 on both sides and a block of 180 leave a surplus of 100; centred, the
    // block starts at 10 + 50 = 60. A negative surplus moves a centred or end-aligned block back
    // toward or past the start.
    float surplus = available - required;
    return float(axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) const {
    // With both anchors on the parent's top-left corner, sizeDelta is the child's size itself.
    // Only the given axis is written, so the horizontal result survives the vertical pass.
    child.SetAnchors({0, 1}, {0, 1});
    engine::Vector2 sd = child.sizeDelta();
    if (axis == 0) sd.x = size; else sd.y = size;
    child.SetSizeDelta(sd);
    SetChildAlongAxis(child, axis, pos);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) const {
    child.SetAnchors({0, 1}, {0, 1});
    engine::Vector2 ap = child.anchoredPosition();
    float size = axis == 0 ? child.sizeDelta().x : child.sizeDelta().y;
    if (axis == 0) {
        ap.x = pos + size * child.pivot().x;
    } else {
        // Positions count downward from the top while y points up, hence the minus signs. With pos
        // 20, height 40 and pivot y 0.25, the pivot lands at -20 - 30 = -50.
        ap.y = -pos - size * (1 - child.pivot().y);
    }
    child.SetAnchoredPosition(ap);
}

void HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform& child, int axis, bool control, bool forceExpand,
                                                 float& min, float& preferred, float& flexible) const {
    if (control) {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    } else {
        // An uncontrolled child counts with its present size as both min and preferred, so it
        // cannot shrink in the totals.
        min = preferred = axis == 0 ? child.sizeDelta().x : child.sizeDelta().y;
        flexible = 0;
    }
    // Force expand gives each child at least one share of spare room; a larger flexible value is
    // kept.
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float combinedPadding = float(axis == 0 ? padding.horizontal() : padding.vertical());
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
    // True when measuring across the stacking direction: width in a vertical group, height in a
    // horizontal one.
    bool alongOtherAxis = isVertical != (axis == 1);
    const auto& children = rectChildren();
    for (size_t i = 0; i < children.size(); ++i) {
        float min, preferred, flexible;
        ChildSizes(*children[i], axis, control, expand, min, preferred, flexible);
        if (alongOtherAxis) {
            // Across the stack the largest child decides; along it the sizes add up. Children of
            // 30 and 50 with padding 20 and spacing 5 need 70 across, but 20 + 30 + 5 + 50 = 105
            // along.
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            float gap = i == 0 ? 0 : spacing;
            totalMin += min + gap;
            totalPreferred += preferred + gap;
            totalFlexible += flexible;
        }
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    float size = axis == 0 ? rect()->rect().width : rect()->rect().height;
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    bool alongOtherAxis = isVertical != (axis == 1);
    const auto& children = rectChildren();
    if (alongOtherAxis) {
        float inner = size - float(axis == 0 ? padding.horizontal() : padding.vertical());
        for (RectTransform* child : children) {
            float min, preferred, flexible;
            ChildSizes(*child, axis, control, expand, min, preferred, flexible);
            // With size 220, inner 200, min 50 and preferred 120, a child without flexible size
            // gets 120 and a flexible one gets 200.
            float required = std::clamp(inner, min, flexible > 0 ? size : preferred);
            float start = StartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                float current = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
                SetChildAlongAxis(*child, axis, StartOffset(axis, current));
            }
        }
        return;
    }
    float pos = float(axis == 0 ? padding.left : padding.top);
    // These totals were stored by CalcAlongAxis for the same axis and already include padding and
    // spacing.
    float totalMin = axis == 0 ? minWidth() : minHeight();
    float totalPreferred = axis == 0 ? preferredWidth() : preferredHeight();
    float totalFlexible = axis == 0 ? flexibleWidth() : flexibleHeight();
    float itemFlexibleMultiplier = 0;
    float surplus = size - totalPreferred;
    // Without flexible children the spare room goes to alignment. Padding is subtracted because
    // StartOffset adds it again.
    if (totalFlexible == 0 && surplus > 0) pos = StartOffset(axis, totalPreferred - float(axis == 0 ? padding.horizontal() : padding.vertical()));
    // A surplus of 90 over a flexible total of 3 gives 30 per share, so a child with flexible 2
    // grows by 60.
    if (surplus > 0 && totalFlexible > 0) itemFlexibleMultiplier = surplus / totalFlexible;
    // Says how far children get from min to preferred. Size 150 between totals of 100 and 200
    // gives 0.5, so a child with min 20 and preferred 60 gets 40. Equal totals would divide by
    // zero, and 0 serves there because min and preferred then match.
    float minMaxLerp = totalMin != totalPreferred ? std::clamp((size - totalMin) / (totalPreferred - totalMin), 0.0f, 1.0f) : 0;
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        ChildSizes(*child, axis, control, expand, min, preferred, flexible);
        float childSize = min + (preferred - min) * minMaxLerp + flexible * itemFlexibleMultiplier;
        if (control) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            childSize = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
            SetChildAlongAxis(*child, axis, pos);
        }
        pos += childSize + spacing;
    }
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    // The base call fills the child list that CalcAlongAxis reads on the next line.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}

int GridLayoutGroup::Columns(float width) const {
    int n = int(rectChildren().size());
    switch (constraint) {
    case Constraint::FixedColumnCount:
        return std::max(1, constraintCount);
    case Constraint::FixedRowCount:
        // Rounds up so that the children fit in the given rows: 7 children in 3 rows need 3
        // columns.
        return std::max(1, int(std::ceil(float(n) / float(std::max(1, constraintCount)))));
    default: {
        // The last column has no gap after it, so one spacing is added before dividing. Width 320
        // without padding, cells of 100 and spacing 10 give 330 / 110 = 3 columns; the 0.001 keeps
        // float rounding from losing the third.
        float inner = width - float(padding.horizontal()) + spacing.x + 0.001f;
        return std::max(1, int(std::floor(inner / (cellSize.x + spacing.x))));
    }
    }
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int n = int(rectChildren().size());
    int minCols = 1, prefCols = 1;
    if (constraint == Constraint::Flexible) {
        // Prefers a roughly square grid, such as 3 columns for 7 children, while the min stays at
        // a single column.
        prefCols = std::max(1, int(std::ceil(std::sqrt(float(n)))));
    } else {
        // Width 0 will do here, since both fixed constraints work out the columns without it.
        minCols = prefCols = Columns(0);
    }
    auto width = [&](int cols) { return float(padding.horizontal()) + cellSize.x * cols + spacing.x * (cols - 1); };
    SetLayoutInputForAxis(width(minCols), width(prefCols), -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int n = int(rectChildren().size());
    // Reads the width set by the horizontal pass. If 4 columns fit, 10 children take 3 rows, and
    // that height serves as both min and preferred.
    int cols = Columns(rect()->rect().width);
    int rows = std::max(1, int(std::ceil(float(n) / float(cols))));
    if (constraint == Constraint::FixedRowCount) rows = std::max(1, constraintCount);
    float h = float(padding.vertical()) + cellSize.y * rows + spacing.y * (rows - 1);
    SetLayoutInputForAxis(h, h, -1, 1);
}

void GridLayoutGroup::SetCells(int axis) {
    const auto& children = rectChildren();
    int n = int(children.size());
    // Without children cols would be 0, and the row count and cell indices below divide by it.
    if (n == 0) return;
    // Capped at the child count so that alignment sees the block really filled: 2 children with
    // room for 5 columns form a block 2 cells wide.
    int cols = std::min(n, Columns(rect()->rect().width));
    int rows = int(std::ceil(float(n) / float(cols)));
    float blockW = cellSize.x * cols + spacing.x * (cols - 1);
    float blockH = cellSize.y * rows + spacing.y * (rows - 1);
    float start = StartOffset(axis, axis == 0 ? blockW : blockH);
    for (int i = 0; i < n; ++i) {
        // Fills row by row: with 3 columns, child 5 goes to column 2, row 1.
        int x = i % cols, y = i / cols;
        if (axis == 0) {
            SetChildAlongAxis(*children[i], 0, start + (cellSize.x + spacing.x) * x, cellSize.x);
        } else {
            SetChildAlongAxis(*children[i], 1, start + (cellSize.y + spacing.y) * y, cellSize.y);
        }
    }
}

void ContentSizeFitter::SetHorizontalFit(FitMode m) {
    // Assigning the public field directly would change the mode without marking a rebuild.
    horizontalFit = m;
    LayoutRebuilder::MarkLayoutForRebuild(nullptr);
}
void ContentSizeFitter::SetVerticalFit(FitMode m) {
    verticalFit = m;
    LayoutRebuilder::MarkLayoutForRebuild(nullptr);
}
void ContentSizeFitter::OnEnable() { LayoutRebuilder::MarkLayoutForRebuild(nullptr); }
void ContentSizeFitter::OnDisable() { LayoutRebuilder::MarkLayoutForRebuild(nullptr); }

void ContentSizeFitter::Fit(int axis) {
    FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    auto* rt = dynamic_cast<RectTransform*>(transform());
    // An unconstrained axis keeps its current size, so one axis can be fitted while the other is
    // set elsewhere.
    if (!rt || mode == FitMode::Unconstrained) return;
    // The elements on this object computed their input already (children first).
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rt, axis) : LayoutUtility::GetPreferredSize(*rt, axis);
    rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

} // namespace ui
