/*
 * Draws two full-screen effects by passing a camera's image through a material that each component
 * makes for itself. The vignette copies its public fields into the material before each blit, so
 * an edited field shows in the next image. The fade writes its material only in SetValue, so once
 * Start has run, assigning its colour field directly changes nothing on screen.
 */
#include "foundation/ui/CameraEffects.h"

#include "engine/GameObject.h"
#include "foundation/utilities/Assert.h"

void ColorfulVignetteEffect::Awake() {
    _material = std::make_shared<ui::Material>(ui::Shader::Find(shaderName));
    WriteParameters();
}

void ColorfulVignetteEffect::WriteParameters() {
    if (!_material) return;
    ui::Material& m = *_material;
    m.SetFloat("_VignetteRadius", radius);
    m.SetFloat("_OffsetHorizontal", offsetHorizontal);
    m.SetFloat("_OffsetVertical", offsetVertical);
    m.SetFloat("_VignetteMin", blending.x);
    m.SetFloat("_VignetteMax", blending.y);
    m.SetColor("_ColorOverlay", colorOverlay);
    m.SetTexture("_VignetteMask", mask);
    // A keyword stays on the material until it is disabled, so both states are written explicitly.
    if (invertMask) {
        m.EnableKeyword("INVERT_MASK");
    } else {
        m.DisableKeyword("INVERT_MASK");
    }
    m.SetColor("_ColorTopLeft", topLeft);
    m.SetColor("_ColorTopRight", topRight);
    m.SetColor("_ColorBottomLeft", bottomLeft);
    m.SetColor("_ColorBottomRight", bottomRight);
}

void ColorfulVignetteEffect::OnRenderImage(ui::ImagePass& pass) {
    WriteParameters();
    if (_material) pass.Blit(*_material);
}

namespace Talewind::Utilities::Fx {

void CameraFade::Awake() { ASSERT_IS_SET(gameObject()->name, shader); }

void CameraFade::SetValue(engine::Color value) {
    color = value;
    if (!_material) _material = std::make_shared<ui::Material>(shader);
    _material->SetColor(FadeShaderColor, value);
}

void CameraFade::OnRenderImage(ui::ImagePass& pass) {
    // Until SetValue has made the material there is no fade to draw, and the image goes through
    // unchanged.
    if (!_material) {
        pass.Copy();
        return;
    }
    pass.Blit(*_material);
}

} // namespace Talewind::Utilities::Fx
