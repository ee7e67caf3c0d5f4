#pragma once
// Camera image effects: components on a camera's object whose OnRenderImage runs after the camera
// has drawn its stage and canvases, in component order. An effect draws the picture through a
// material with ImagePass::Blit; a disabled effect leaves the picture as it is.
//
// Full-screen shader kinds and their properties:
//   Vignette   "_VignetteRadius" (0..5), "_OffsetHorizontal", "_OffsetVertical" (-1..1),
//              "_VignetteMin", "_VignetteMax" (the band, 0..1), "_ColorOverlay", "_VignetteMask"
//              (texture, alpha shapes it), keyword "INVERT_MASK", "_ColorTopLeft", "_ColorTopRight",
//              "_ColorBottomLeft", "_ColorBottomRight". Darkness grows with the distance from the
//              centre divided by the radius, from 0 at min to 1 at max, in the corners' colours;
//              the overlay colour is laid over everything by its alpha.
//   ScreenFade "_Color" laid over the picture by its alpha.
//   Grayscale  the picture in grey, mixed by "_Amount".
//   Blur       a box blur of "_Radius" screen pixels.
//   SeparableBlur  one pass of a nine-tap Gaussian blur along ("_TexelSizeX", "_TexelSizeY") in
//              texture coordinates (1 / width is one pixel); a horizontal and a vertical pass make
//              the whole blur.
#include "engine/Component.h"
#include "ui/Material.h"

namespace ui {

class Camera;
class RenderDevice;

class ImagePass {
public:
    /// `camera`: the camera whose picture this is (nullptr for a blit between render textures).
    ImagePass(RenderDevice& device, const Camera* camera) : _device(device), _camera(camera) {}
    /// Draws the picture through the material (the default kind leaves it unchanged).
    void Blit(const Material& material);
    /// Copies the picture unchanged.
    void Copy() {}
    const Camera* camera() const { return _camera; }
    /// Whether Blit changes the picture for this kind of material.
    static bool IsPassKind(ShaderKind kind);

private:
    void Vignette(const Material& m);
    void ReadBackPass(const Material& m);
    RenderDevice& _device;
    const Camera* _camera;
};

class ImageEffect : public engine::Component {
public:
    ImageEffect() = default;
    ImageEffect(const ImageEffect&) = default;
    virtual void OnRenderImage(ImagePass& pass) = 0;

protected:
    bool receivesUpdates() const override { return false; }
};

} // namespace ui
