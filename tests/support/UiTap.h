#pragma once
// A player's tap on a widget: pointer down and up at the centre of its rect on screen, delivered by
// the event system in the next frame. The widget's canvas must be a screen canvas (world units are
// screen pixels).
#include "engine/Application.h"
#include "ui/Input.h"
#include "ui/RectTransform.h"

namespace testsupport {

/// The centre of a rect on screen, in pixels.
inline engine::Vector2 ScreenCentre(const ui::RectTransform& rect) {
    auto corners = rect.GetWorldCorners();
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

/// Taps the rect and steps one frame of `seconds`.
inline void TapRect(const ui::RectTransform& rect, double seconds = 1.0 / 60.0) {
    engine::Vector2 at = ScreenCentre(rect);
    ui::Input::QueuePointer(ui::PointerInput::Kind::Down, at);
    ui::Input::QueuePointer(ui::PointerInput::Kind::Up, at);
    engine::Application::Step(seconds);
}

} // namespace testsupport
