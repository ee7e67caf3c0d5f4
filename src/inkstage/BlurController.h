#pragma once
// Turns what every camera shows into a blurred, downsampled sprite: the cameras draw into a small
// temporary picture, which a separable blur material passes over horizontally, then vertically.
#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/Image.h"
#include "ui/Material.h"
#include "ui/Sprite.h"

namespace Quorvane::Talewind {

class BlurController : public engine::Component {
public:
    BlurController() = default;
    BlurController(const BlurController& other)
        : engine::Component(other), downsampleCoeff(other.downsampleCoeff), blurMaterial(other.blurMaterial),
          toolsObject(other.toolsObject), tintImage(other.tintImage) {}

    /// The screen's size divided by this is the capture's size.
    float downsampleCoeff = 6.66f;
    /// A separable blur with the floats "_TexelSizeX" and "_TexelSizeY".
    ui::MaterialPtr blurMaterial;
    /// Shown during a tinted capture, hidden after it.
    engine::ObjectRef<engine::GameObject> toolsObject;
    /// Shown for a tinted capture (and left shown).
    engine::ObjectRef<ui::Image> tintImage;
    /// This component's copy of blurMaterial, made when it wakes.
    ui::MaterialPtr material;

    /// The blurred capture, its pivot in the middle; with `tint`, captured with the tint picture shown.
    ui::SpritePtr GenBlurTexture(bool tint);

protected:
    void Awake() override;
    void OnDestroy() override { material.reset(); }
    bool receivesUpdates() const override { return false; }
};

} // namespace Quorvane::Talewind
