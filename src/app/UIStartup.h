#pragma once
// The splash of the start-up: the logo fades in while the app starts; when the menu or the first book
// is ready the whole splash fades out, its blur melts away, and it destroys the object that kept it
// alive across scene loads.
#include "app/configs/RootConfig.h"
#include "di/DiContainer.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "tween/Tween.h"

namespace ui {
class CanvasGroup;
class Image;
} // namespace ui

namespace Quorvane::Talewind {

class UIStartup : public engine::Component, public di::Injectable<UIStartup> {
public:
    /// The material float that the blur reads, in texels.
    static constexpr const char* RadiusProperty = "_Radius";
    /// Blur radius at the start of the fade-out.
    static constexpr float StartRadius = 8;
    /// The blur ends this many seconds before the fade-out does.
    static constexpr float BlurHeadStart = 0.1f;

    /// The splash that was enabled last; reads empty once that splash is destroyed.
    static inline engine::ObjectRef<UIStartup> Instance;

    /// Editor-set: the logo image.
    engine::ObjectRef<ui::Image> logo;
    /// Editor-set: the group whose alpha covers the whole splash.
    engine::ObjectRef<ui::CanvasGroup> canvasGroup;
    /// Editor-set: the image whose material has the float "_Radius".
    engine::ObjectRef<ui::Image> BlurImage;

    UIStartup() = default;
    /// A clone plays none of the original's tweens.
    UIStartup(const UIStartup& other);

    /// Called by the container; the configuration must outlive the splash.
    void Inject(RootConfig& config) { _config = &config; }

    const tween::Tween& FadeInTween() const { return _fadeInTween; }
    void SetFadeInTween(tween::Tween t) { _fadeInTween = std::move(t); }
    const tween::Tween& FadeOutTween() const { return _fadeOutTween; }
    void SetFadeOutTween(tween::Tween t) { _fadeOutTween = std::move(t); }
    ui::CanvasGroup* CanvasGroup() const;
    ui::Image* LogoImage() const;

    /// The object kept alive across scene loads and destroyed at the end: the parent object (the
    /// splash's own object when it sits at the root).
    engine::GameObject* HolderObject() const;

    /// Logo from transparent white to opaque over LogoFadeInDuration seconds (sine-in).
    void Show();
    /// After UIFadeOutDelay seconds: the canvas group fades out over UIFadeOutDuration seconds and the
    /// blur radius goes from 8 to 0 over 0.1 s less; when the blur ends the splash goes.
    void HideAndDestroy();

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool receivesUpdates() const override { return false; }

private:
    const Configs::StartupAppearanceConfig* Appearance() const;
    void OnBlurEnded();

    RootConfig* _config = nullptr;
    tween::Tween _fadeInTween;
    tween::Tween _fadeOutTween;
};

} // namespace Quorvane::Talewind
