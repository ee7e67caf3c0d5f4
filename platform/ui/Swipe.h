#pragma once
// Swipes read from a drag: how far the pointer went sideways since it was pressed.
#include "ui/EventSystem.h"

#include <cstdint>

namespace ui {

enum class SwipeDirection : int32_t { None = 0, Forward = 1, Back = 2 };

/// Forward when the pointer has moved left by more than `threshold` screen units since the press
/// (press x minus current x above the threshold), Back when it has moved right by more; a move of
/// exactly the threshold is no swipe.
inline SwipeDirection SwipeFromDrag(const PointerEventData& e, float threshold) {
    float d = e.pressPosition.x - e.position.x;
    if (d > threshold) return SwipeDirection::Forward;
    if (d < -threshold) return SwipeDirection::Back;
    return SwipeDirection::None;
}

} // namespace ui
