#pragma once
// The book scene's screen-effect objects, as the scene lays them out: the effects component with
// its fader and flash pictures on an overlay canvas, the sleep vignette and the flash's blur as
// image effects of the stage camera.
#include "inkstage/ScreenFX.h"

#include "ui/ImageEffect.h"

namespace engine {
class Transform;
}

namespace Quorvane::Talewind {

/// Draws the camera's picture through `material` (nothing without one, nor for a blur of radius 0).
class MaterialImageEffect : public ui::ImageEffect {
public:
    ui::MaterialPtr material;
    void OnRenderImage(ui::ImagePass& pass) override;
};

class ScreenFxRig {
public:
    /// Canvas order of the fader and the flash: over the stage, under nothing of the book's.
    static constexpr int SortingOrder = 50;

    /// Builds the objects under `parent` (the scene's root when null); the vignette and the blur go on
    /// `camera`'s object. The flash is one white burst with a short zoom-in and blur.
    static MScreenFX* Build(ui::Camera& camera, engine::Transform* parent = nullptr);
    /// The flash's parameters.
    static BlurryFlashFx::FlashParams SuddenFlash();
};

} // namespace Quorvane::Talewind
