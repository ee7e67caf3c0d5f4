/*
 * Creates the effect objects and connects them. Build makes two full-screen pictures, gives the
 * camera its vignette and blur, then hands these to BlurryFlashFx and MScreenFX. The blur's
 * material is shared: the flash animates its _Radius, and MaterialImageEffect draws only while
 * that is above 0.
 */
#include "inkstage/ScreenFxRig.h"

#include "engine/GameObject.h"
#include "ui/Canvas.h"
#include "ui/RectTransform.h"

namespace Quorvane::Talewind {

void MaterialImageEffect::OnRenderImage(ui::ImagePass& pass) {
    if (!material) return;
    // A blur without a radius leaves the picture as it is: the frame is not read back for it.
    if (material->kind() == ui::ShaderKind::Blur && material->GetFloat("_Radius") <= 0) return;
    pass.Blit(*material);
}

namespace {

ui::Image* FullScreenPicture(engine::Transform* parent, const char* name, engine::Color color) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    ui::RectTransform* rt = ui::EnsureRect(go);
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetOffsetMin({0, 0});
    rt->SetOffsetMax({0, 0});
    auto* image = go->AddComponent<ui::Image>();
    image->color = color;
    // The picture covers the whole canvas, so as a raycast target it would take input meant for
    // what lies below.
    image->raycastTarget = false;
    return image;
}

} // namespace

// The white peaks at 0.9 after 0.08 s, holds for 0.05 s and is gone at 0.73 s. Zoom and blur peak
// at 0.1 s, hold for 0.1 s and end at 0.8 s and 0.7 s. The negative amount shrinks the
// orthographic size, which zooms in: 5 becomes 4.6.
BlurryFlashFx::FlashParams ScreenFxRig::SuddenFlash() {
    BlurryFlashFx::FlashParams f;
    f.FadeInAlpaMax = 0.9f;
    f.FadeInDuration = 0.08f;
    f.FadeOutDelay = 0.05f;
    f.FadeOutDuration = 0.6f;
    f.BlurInDuration = 0.1f;
    f.BlurAmount = 6;
    f.BlurOutDelay = 0.1f;
    f.BlurOutDuration = 0.5f;
    f.FovIncDuration = 0.1f;
    f.FovIncAmount = -0.4f;
    f.FovResetDelay = 0.1f;
    f.FovResetDuration = 0.6f;
    return f;
}

MScreenFX* ScreenFxRig::Build(ui::Camera& camera, engine::Transform* parent) {
    engine::DeferActivation wired; // the components wake with their references set
    engine::GameObject* root = engine::GameObject::Create("ScreenFX", parent);

    auto* canvas = engine::GameObject::Create("EffectsCanvas", root->transform())->AddComponent<ui::Canvas>();
    canvas->sortingOrder = SortingOrder;
    ui::Image* fader = FullScreenPicture(canvas->transform(), "Fader", engine::Color(0, 0, 0, 0));
    fader->gameObject()->SetActive(false);
    ui::Image* flashPicture = FullScreenPicture(canvas->transform(), "Flash", engine::Color(1, 1, 1, 0));

    auto* vignette = camera.gameObject()->AddComponent<ColorfulVignetteEffect>();
    auto* blur = camera.gameObject()->AddComponent<MaterialImageEffect>();
    blur->material = ui::Material::Create("Custom/Blur");

    auto* flash = root->AddComponent<BlurryFlashFx>();
    flash->fader = flashPicture;
    flash->cam = &camera;
    flash->blur = blur->material;
    flash->flashes = {SuddenFlash()};

    auto* effects = root->AddComponent<MScreenFX>();
    effects->faderImage = fader;
    effects->suddenFlashFx = flash;
    // MScreenFX passes this to SleepFx in its first OnEnable and does not look again, so it has to
    // be set while activation is deferred.
    effects->colorfulVignette = vignette;
    return effects;
}

} // namespace Quorvane::Talewind
