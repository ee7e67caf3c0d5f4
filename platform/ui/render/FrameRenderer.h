#pragma once
// Draws one frame: first each enabled camera with a target texture (by depth) into its texture,
// then each other enabled camera (by depth) onto the screen. A camera clears, draws the stage
// renderers of its layers, then its camera canvases (scaled from the screen to its texture), then
// its image effects; overlay canvases go on top of the screen by sortingOrder.
namespace ui {

class Camera;
class Canvas;
class RenderDevice;

class FrameRenderer {
public:
    static void DrawFrame(RenderDevice& device);
    /// Draws one camera now, into its target texture or onto the open display's frame.
    static void RenderCamera(Camera& camera);
    static void DrawCanvas(Canvas& canvas, RenderDevice& device);
};

} // namespace ui
