#pragma once
// Registers the widget properties that animation tracks drive: "alpha" (a canvas group, else a graphic,
// else a sprite renderer on the object) and "color.r", "color.g", "color.b", "color.a" (a graphic,
// else a sprite renderer). Call once at start-up, before animators play; later calls do nothing.
namespace tween {
void RegisterUiAnimationProperties();
} // namespace tween
