#pragma once
// Full-screen effects drawn in a camera's image pass: a colourful vignette and a colour fade.
#include "engine/Math.h"
#include "ui/ImageEffect.h"
#include "ui/Material.h"

/// A field of two numbers edited with a two-handle slider between min and max.
class MinMaxSliderAttribute {
public:
    MinMaxSliderAttribute(float min, float max) : _min(min), _max(max) {}
    float min() const { return _min; }
    float max() const { return _max; }

private:
    float _min;
    float _max;
};

class ColorfulVignetteEffect : public ui::ImageEffect {
public:
    static constexpr const char* shaderName = "Hidden/ColorfulVignette/ColorfulVignette";

    float radius = 1.77f;          ///< 0..5, relative to the picture
    float offsetHorizontal = 0;    ///< -1..1
    float offsetVertical = 0;      ///< -1..1
    engine::Vector2 blending{0, 1}; ///< (min, max) in 0..1
    engine::Color colorOverlay = engine::Color(0, 0, 0, 0); ///< its alpha is the strength
    ui::TexturePtr mask;
    bool invertMask = false;
    engine::Color topLeft = engine::Color(0, 0, 0, 1);
    engine::Color topRight = engine::Color(0, 0, 0, 1);
    engine::Color bottomLeft = engine::Color(0, 0, 0, 1);
    engine::Color bottomRight = engine::Color(0, 0, 0, 1);

    /// The effect's own material (made when it wakes); nullptr before.
    const ui::MaterialPtr& material() const { return _material; }
    void OnRenderImage(ui::ImagePass& pass) override;

protected:
    void Awake() override;

private:
    void WriteParameters();
    ui::MaterialPtr _material;
};

namespace Talewind::Utilities::Fx {

class CameraFade : public ui::ImageEffect {
public:
    static constexpr const char* FadeShaderColor = "_Color";

    /// Editor-set fade shader (must be set).
    ui::ShaderPtr shader;
    engine::Color color = engine::Color(0, 0, 0, 0);

    engine::Color Color() const { return color; }
    /// Stores the colour and writes it to the material (made from `shader` on first use).
    void SetValue(engine::Color value);
    const ui::MaterialPtr& material() const { return _material; }
    void OnRenderImage(ui::ImagePass& pass) override;

protected:
    void Awake() override;
    void Start() override { SetValue(color); }

private:
    ui::MaterialPtr _material;
};

} // namespace Talewind::Utilities::Fx
