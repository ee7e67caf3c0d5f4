#pragma once
// The book scene's full-screen effects: a coloured fader (fade in from a colour, out to a colour, out
// and back in), the sleep effect that closes and opens a coloured vignette like eyelids, and a sudden
// flash of white light with a camera zoom and a blur. Times are seconds; colour texts are RRGGBB
// hexadecimal pairs without a leading mark ("000000" is black).
#include "foundation/ui/CameraEffects.h"
#include "foundation/ui/ServiceContracts.h"

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "tween/Tween.h"
#include "ui/Camera.h"
#include "ui/Image.h"
#include "ui/Material.h"

#include <memory>
#include <string>
#include <vector>

namespace Quorvane::Talewind {

/// The sleep vignette's animations, one at a time: a show or hide asked for while the other runs
/// waits frame by frame until it has ended.
class SleepFx : public engine::TaskScope {
public:
    /// Keeps the phases' fractions and the vignette, and disables it.
    SleepFx(const CScreenFX::SleepFxSettings& settings, ColorfulVignetteEffect* vignette);

    /// Eyes closing over `time`: the inner edge comes in, the radius shrinks, the overlay covers.
    void Show(float time);
    /// Eyes opening over `time`: the overlay clears, the radius and the inner edge go back.
    void Hide(float time);
    /// An animation runs (or waits to).
    bool isLocked() const { return _isLock; }

private:
    engine::Task<void> ShowRoutine(float time);
    engine::Task<void> HideRoutine(float time);
    engine::Task<void> WaitUnlocked();

    float _timeBlending = 0.15f;
    float _timeRadius = 0.5f;
    float _timeOverlay = 0.35f;
    engine::ObjectRef<ColorfulVignetteEffect> _colorfulVignette;
    bool _isLock = false;
};

/// A flash of white with a zoom of the orthographic camera and a blur, as a list of timed flashes.
class BlurryFlashFx : public engine::Component {
public:
    /// One flash; times in seconds.
    struct FlashParams {
        float StartDelay = 0;
        float FadeInAlpaMax = 0; ///< the fader's alpha at the peak, 0..1
        float FadeInDuration = 0;
        float FadeOutDelay = 0;
        float FadeOutDuration = 0;
        float BlurDelay = 0;
        float BlurInDuration = 0;
        float BlurAmount = 0; ///< the blur's "_Radius" at the peak
        float BlurOutDelay = 0;
        float BlurOutDuration = 0;
        float FovDelay = 0;
        float FovIncDuration = 0;
        float FovIncAmount = 0; ///< added to the orthographic size
        float FovResetDelay = 0;
        float FovResetDuration = 0;
    };

    engine::ObjectRef<ui::Image> fader;
    engine::ObjectRef<ui::Camera> cam;
    /// Material with the float "_Radius".
    ui::MaterialPtr blur;
    std::vector<FlashParams> flashes;

    /// Turns the fader white and transparent and starts every flash at once, each after its own delay;
    /// a flash that starts kills the running tweens of the earlier ones and goes on from their values.
    void Play();
    /// The camera's orthographic size when the component started.
    float basicSize() const { return _basicSize; }

protected:
    void Start() override;
    bool receivesUpdates() const override { return false; }

private:
    engine::Task<void> Flash(FlashParams f);
    void KillTweens();

    float _basicSize = 0;
    tween::Tween _fadeInTween;
    tween::Tween _fadeOutTween;
    tween::Tween _fovInTween;
    tween::Tween _fovOutTween;
    tween::Tween _blurInTween;
    tween::Tween _blurOutTween;
};

class MScreenFX : public CScreenFX {
public:
    /// The full-screen picture faded in and out.
    engine::ObjectRef<ui::Image> faderImage;
    engine::ObjectRef<BlurryFlashFx> suddenFlashFx;
    /// The camera image effect the sleep effect drives.
    engine::ObjectRef<ColorfulVignetteEffect> colorfulVignette;
    SleepFxSettings sleepFxSettings;

    /// From the colour, opaque, to transparent; the fader goes off at the end.
    void FadeIn(float time, std::string colorHex) override;
    /// From transparent to the colour, opaque; the fader stays on.
    void FadeOut(float time, std::string colorHex) override;
    /// To the colour over inTime, held stayTime, back over outTime; the fader goes off at the end.
    void FadeInOut(float inTime, float stayTime, float outTime, std::string colorHex) override;
    void ShowSleep(float time) override;
    void HideSleep(float time) override;
    void PlaySunnedFlash() override;

    /// Made the first time the component is enabled; nullptr before.
    SleepFx* sleepFx() const { return _sleepFx.get(); }
    /// The fader's running tween (empty or inactive when none runs).
    const tween::Tween& faderTween() const { return _faderTween; }

protected:
    void OnEnable() override;
    bool receivesUpdates() const override { return false; }

private:
    /// A new fade: kills the running one, switches the fader on and gives it `colorHex` at `alpha`.
    ui::Image* StartFade(const std::string& colorHex, float alpha);
    engine::Color ParseColor(const std::string& colorHex) const;

    std::unique_ptr<SleepFx> _sleepFx;
    tween::Tween _faderTween;
};

} // namespace Quorvane::Talewind
