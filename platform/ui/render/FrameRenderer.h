#pragma once
// Draws one frame: each enabled camera (by depth) clears, draws the stage renderers of its layers,
// then its camera canvases, then its image effects; overlay canvases go on top by sortingOrder.
namespace ui {

class Canvas;
class RenderDevice;

class FrameRenderer {
public:
    static void DrawFrame(RenderDevice& device);
    static void DrawCanvas(Canvas& canvas, RenderDevice& device);
};

} // namespace ui
