/*
 * Captures the cameras into a small render texture, reads it into an ordinary texture and hands
 * that back as a sprite. GenBlurTexture does all the work in one call; Awake only prepares the
 * material it writes to. Without a material the passes are skipped and the sprite shows the plain
 * downsampled capture.
 */
#include "inkstage/BlurController.h"

#include "engine/Device.h"
#include "engine/GameObject.h"
#include "ui/Camera.h"
#include "ui/RenderTexture.h"

#include <algorithm>
#include <cmath>

namespace Quorvane::Talewind {

namespace {

/// The active render texture's pixels into `texture`, which has its size.
void ReadBack(ui::Texture& texture) {
    texture.ReadPixels(engine::Rect(0, 0, float(texture.width()), float(texture.height())), 0, 0);
}

} // namespace

void BlurController::Awake() {
    // The copy keeps the texture and floats written during a capture out of the shared
    // blurMaterial.
    if (!material && blurMaterial) material = std::make_shared<ui::Material>(*blurMaterial);
}

ui::SpritePtr BlurController::GenBlurTexture(bool tint) {
    if (tint) {
        if (engine::GameObject* tools = toolsObject.Get()) tools->SetActive(true);
        if (ui::Image* picture = tintImage.Get()) picture->gameObject()->SetActive(true);
    }
    // Rounded down but at least 1: a 1080x1920 screen at 6.66 gives 162x288.
    int width = std::max(1, int(std::floor(float(engine::Screen::width()) / downsampleCoeff)));
    int height = std::max(1, int(std::floor(float(engine::Screen::height()) / downsampleCoeff)));

    ui::RenderTexturePtr target = ui::RenderTexture::GetTemporary(width, height);
    ui::RenderTexturePtr previous = ui::RenderTexture::active();
    // ReadBack takes the active render texture, so the target stays active until the last pass is
    // read.
    ui::RenderTexture::SetActive(target);
    for (ui::Camera* camera : ui::Camera::allCameras()) {
        camera->targetTexture = target;
        camera->Render();
        camera->targetTexture = nullptr;
    }
    auto texture = ui::Texture::Solid(width, height, engine::Color32{0, 0, 0, 255});
    ReadBack(*texture);

    if (material) {
        material->mainTexture = texture;
        material->SetFloat("_TexelSizeX", 1.0f / float(width));
        material->SetFloat("_TexelSizeY", 0);
        ui::Graphics::Blit(*texture, *target, material.get());
        // The next pass samples the texture, so the first pass's result must be copied back into
        // it.
        ReadBack(*texture);
        material->SetFloat("_TexelSizeX", 0);
        material->SetFloat("_TexelSizeY", 1.0f / float(height));
        ui::Graphics::Blit(*texture, *target, material.get());
        ReadBack(*texture);
        // The material outlives this call and would otherwise keep the capture referenced.
        material->mainTexture = nullptr;
    }
    ui::RenderTexture::SetActive(previous);
    ui::RenderTexture::ReleaseTemporary(target);

    if (tint) {
        if (engine::GameObject* tools = toolsObject.Get()) tools->SetActive(false);
    }
    return ui::Sprite::Create(texture, {0.5f, 0.5f});
}

} // namespace Quorvane::Talewind
