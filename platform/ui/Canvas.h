#pragma once
// A canvas: the root of a tree of widgets, drawn in screen space.
//
// A root canvas's rect transform is sized from the screen and scaled from the reference resolution
// (1080x1920 portrait by default): scaleFactor = 2^lerp(log2(w / refW), log2(h / refH), match), so
// the canvas is screen / scaleFactor canvas units big and its world space is screen pixels (origin
// bottom left). Overlay canvases draw over everything in sortingOrder; camera canvases draw within
// their camera's pass (before its image effects), in sortingOrder.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

#include <vector>

namespace ui {

class Camera;
class RectTransform;

enum class RenderMode : int32_t { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1 };

class Canvas : public engine::Component {
public:
    Canvas() = default;
    Canvas(const Canvas&) = default;

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    /// The camera of a ScreenSpaceCamera canvas (an overlay without one).
    engine::ObjectRef<Camera> worldCamera;
    int sortingOrder = 0;
    engine::Vector2 referenceResolution{1080, 1920};
    /// 0 matches the width, 1 the height, in between a blend.
    float matchWidthOrHeight = 0;

    /// Canvas units to screen pixels.
    float scaleFactor() const;
    /// The canvas's rectangle in screen pixels.
    engine::Rect pixelRect() const;
    RectTransform* rectTransform() const;
    /// True for a canvas without a canvas above it.
    bool isRootCanvas() const;
    /// The outermost canvas above (or this one).
    Canvas* rootCanvas() const;

    /// Sizes the root rect from the current screen (the frame does this before layout and drawing).
    void UpdateRootRect();

    /// Enabled root canvases, in the order they were enabled.
    static const std::vector<Canvas*>& all();
    /// Root canvases sorted for drawing: cameras first by depth, then overlays by sortingOrder.
    static std::vector<Canvas*> DrawOrder();
    /// Sizes every root canvas from the screen.
    static void UpdateAllRoots();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    bool receivesUpdates() const override { return false; }
};

/// The canvas an object belongs to (the nearest above), or nullptr.
Canvas* CanvasOf(const engine::GameObject* go);

} // namespace ui
