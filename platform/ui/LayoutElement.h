#pragma once
// Layout interfaces and the LayoutElement component that overrides sizes.
//
// A rebuild runs two passes, horizontal then vertical (heights of wrapped text depend on widths):
// each pass first asks every ILayoutElement, children before parents, to compute its sizes, then
// lets every ILayoutController, parents before children, set the sizes of what it controls.
#include "engine/Component.h"

namespace ui {

class RectTransform;

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    /// Sizes in canvas units; -1 means "no opinion".
    virtual float minWidth() const { return -1; }
    virtual float preferredWidth() const { return -1; }
    virtual float flexibleWidth() const { return -1; }
    virtual float minHeight() const { return -1; }
    virtual float preferredHeight() const { return -1; }
    virtual float flexibleHeight() const { return -1; }
    /// Higher priority wins where it has an opinion.
    virtual int layoutPriority() const { return 0; }
};

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

/// Sets the sizes of its own rect (content-size fitters).
class ILayoutSelfController : public ILayoutController {};

/// Marks an element that layout groups skip.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

class LayoutElement : public engine::Component, public ILayoutElement, public ILayoutIgnorer {
public:
    LayoutElement() = default;
    LayoutElement(const LayoutElement&) = default;

    bool ignoreLayout() const override { return _ignoreLayout; }
    void SetIgnoreLayout(bool v);
    float minWidth() const override { return _minWidth; }
    float minHeight() const override { return _minHeight; }
    float preferredWidth() const override { return _preferredWidth; }
    float preferredHeight() const override { return _preferredHeight; }
    float flexibleWidth() const override { return _flexibleWidth; }
    float flexibleHeight() const override { return _flexibleHeight; }
    int layoutPriority() const override { return 1; }
    void SetMinWidth(float v);
    void SetMinHeight(float v);
    void SetPreferredWidth(float v);
    void SetPreferredHeight(float v);
    void SetFlexibleWidth(float v);
    void SetFlexibleHeight(float v);

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
    bool receivesUpdates() const override { return false; }

private:
    void SetDirty();
    bool _ignoreLayout = false;
    float _minWidth = -1, _minHeight = -1, _preferredWidth = -1, _preferredHeight = -1;
    float _flexibleWidth = -1, _flexibleHeight = -1;
};

/// Sizes of a rect from the layout elements on its object.
class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rt, int axis);
    static float GetPreferredSize(const RectTransform& rt, int axis);
    static float GetFlexibleSize(const RectTransform& rt, int axis);
    static float GetMinWidth(const RectTransform& rt) { return GetMinSize(rt, 0); }
    static float GetPreferredWidth(const RectTransform& rt) { return GetPreferredSize(rt, 0); }
    static float GetMinHeight(const RectTransform& rt) { return GetMinSize(rt, 1); }
    static float GetPreferredHeight(const RectTransform& rt) { return GetPreferredSize(rt, 1); }
    /// True when an enabled ILayoutIgnorer on the object ignores layout.
    static bool IsIgnored(const RectTransform& rt);
};

} // namespace ui
