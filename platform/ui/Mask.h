#pragma once
// Clipping of a widget's children to its rectangle. Both clip to the screen-aligned bounds of the
// rect; Mask may hide its own graphic. Pointer hits outside the clip do not reach the children.
#include "engine/Component.h"

namespace ui {

class Mask : public engine::Component {
public:
    Mask() = default;
    Mask(const Mask&) = default;
    /// Draws the graphic on the mask's object (the children are clipped either way).
    bool showMaskGraphic = true;

protected:
    bool receivesUpdates() const override { return false; }
};

class RectMask2D : public engine::Component {
public:
    RectMask2D() = default;
    RectMask2D(const RectMask2D&) = default;

protected:
    bool receivesUpdates() const override { return false; }
};

} // namespace ui
