/*
 * Plays the splash's entry and exit with tweens timed by the injected configuration: Show fades
 * the logo in, HideAndDestroy starts the canvas fade and a slightly shorter blur tween side by
 * side. The blur tween's completion leads to OnBlurEnded, which deactivates the splash and
 * destroys its holder.
 */
#include "app/UIStartup.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "tweenui/UiTweens.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"

namespace Quorvane::Talewind {

namespace {

ui::Material* MaterialOf(const engine::ObjectRef<ui::Image>& image) {
    ui::Image* i = image.Get();
    return i ? i->material.get() : nullptr;
}

} // namespace

UIStartup::UIStartup(const UIStartup& other)
    : engine::Component(other), di::Injectable<UIStartup>(other), logo(other.logo), canvasGroup(other.canvasGroup),
      BlurImage(other.BlurImage), _config(other._config) {}

ui::CanvasGroup* UIStartup::CanvasGroup() const { return canvasGroup.Get(); }

ui::Image* UIStartup::LogoImage() const { return logo.Get(); }

engine::GameObject* UIStartup::HolderObject() const {
    engine::GameObject* parent = gameObject()->parent();
    return parent ? parent : gameObject();
}

const Configs::StartupAppearanceConfig* UIStartup::Appearance() const {
    if (!_config) {
        engine::Debug::LogError(name + ": the splash was not injected with the root configuration");
        return nullptr;
    }
    return &_config->StartupAppearance;
}

void UIStartup::Show() {
    const auto* appearance = Appearance();
    ui::Image* image = logo.Get();
    if (!appearance || !image) return;
    // Set before the tween so the fade starts from alpha 0 whatever colour the image had.
    image->color = engine::Color(1, 1, 1, 0);
    _fadeInTween = tween::DOFade(image, 1, appearance->LogoFadeInDuration).SetDelay(0).SetEase(tween::Ease::InSine);
}

void UIStartup::HideAndDestroy() {
    const auto* appearance = Appearance();
    if (!appearance) return;
    const float delay = appearance->UIFadeOutDelay;
    const float duration = appearance->UIFadeOutDuration;
    if (ui::CanvasGroup* group = canvasGroup.Get()) _fadeOutTween = tween::DOFade(group, 0, duration).SetDelay(delay);
    // The radius jumps to 8 at once, while its way down waits for the delay; a fade of 1 s gives a
    // blur tween of 0.9 s.
    if (ui::Material* material = MaterialOf(BlurImage)) material->SetFloat(RadiusProperty, StartRadius);
    // Tied to the splash, not to the blur image: a missing material still lets the splash go.
    tween::To(
        this,
        [](UIStartup& s) {
            // Looked up on every call, since the image may be gone by then.
            ui::Material* material = MaterialOf(s.BlurImage);
            return material ? material->GetFloat(RadiusProperty) : 0.0f;
        },
        [](UIStartup& s, float radius) {
            if (ui::Material* material = MaterialOf(s.BlurImage)) material->SetFloat(RadiusProperty, radius);
        },
        0.0f, duration - BlurHeadStart)
        .SetDelay(delay)
        .SetEase(tween::Ease::InQuad)
        .OnComplete([this] { OnBlurEnded(); });
}

void UIStartup::OnBlurEnded() {
    engine::GameObject* holder = HolderObject();
    // Deactivation runs OnDisable, which kills the canvas fade about 0.1 s before its end. The
    // holder is the parent or the splash's own object, so destroying it takes the splash along.
    gameObject()->SetActive(false);
    engine::Object::Destroy(holder);
}

// OnDisable leaves Instance set, so a disabled splash can still be found.
void UIStartup::OnEnable() { Instance = this; }

void UIStartup::OnDisable() {
    _fadeInTween.Kill();
    _fadeOutTween.Kill();
}

} // namespace Quorvane::Talewind
