#pragma once
// Layout groups: place and size the active children of their object that do not ignore layout.
// Children are placed from the top left inside the padding; childAlignment places the block when it
// is smaller than the group. With child control on an axis the group sets the children's sizes from
// their min, preferred and flexible sizes; otherwise it only moves them.
#include "engine/Component.h"
#include "engine/Math.h"
#include "ui/LayoutElement.h"
#include "ui/TextLayout.h"

#include <vector>

namespace ui {

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

class LayoutGroup : public engine::Component, public ILayoutElement, public ILayoutController {
public:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup&) = default;

    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    float minWidth() const override { return _min[0]; }
    float preferredWidth() const override { return _preferred[0]; }
    float flexibleWidth() const override { return _flexible[0]; }
    float minHeight() const override { return _min[1]; }
    float preferredHeight() const override { return _preferred[1]; }
    float flexibleHeight() const override { return _flexible[1]; }
    void CalculateLayoutInputHorizontal() override;

    /// Marks the layout dirty (after changing settings).
    void SetDirty();

protected:
    void Awake() override;
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
    void OnTransformChildrenChanged() override { SetDirty(); }
    bool receivesUpdates() const override { return false; }

    RectTransform* rect() const;
    /// Children taking part in layout, in sibling order (collected by the horizontal input pass).
    const std::vector<RectTransform*>& rectChildren() const { return _children; }
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    /// Fraction of free space before the block along an axis (0 start, 0.5 middle, 1 end).
    float AlignmentOnAxis(int axis) const;
    /// Places a child with its top-left corner `pos` units from the group's top left along the axis.
    void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) const;
    void SetChildAlongAxis(RectTransform& child, int axis, float pos) const;
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;

private:
    std::vector<RectTransform*> _children;
    float _min[2] = {0, 0}, _preferred[2] = {0, 0}, _flexible[2] = {0, 0};
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    HorizontalOrVerticalLayoutGroup() = default;
    HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup&) = default;

    float spacing = 0;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = true;
    bool childControlHeight = true;

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void ChildSizes(RectTransform& child, int axis, bool control, bool forceExpand, float& min, float& preferred,
                    float& flexible) const;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() = default;
    HorizontalLayoutGroup(const HorizontalLayoutGroup&) = default;
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() = default;
    VerticalLayoutGroup(const VerticalLayoutGroup&) = default;
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint : int32_t { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };
    GridLayoutGroup() = default;
    GridLayoutGroup(const GridLayoutGroup&) = default;

    engine::Vector2 cellSize{100, 100};
    engine::Vector2 spacing;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCells(0); }
    void SetLayoutVertical() override { SetCells(1); }

private:
    int Columns(float width) const;
    void SetCells(int axis);
};

/// Sizes its own rect to the min or preferred size of the layout elements on its object.
class ContentSizeFitter : public engine::Component, public ILayoutSelfController {
public:
    enum class FitMode : int32_t { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };
    ContentSizeFitter() = default;
    ContentSizeFitter(const ContentSizeFitter&) = default;

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
    void SetHorizontalFit(FitMode m);
    void SetVerticalFit(FitMode m);

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    bool receivesUpdates() const override { return false; }

private:
    void Fit(int axis);
};

} // namespace ui
