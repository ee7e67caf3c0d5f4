/*
 * Runs the effects as tweens, which the sleep vignette and the flashes start from coroutines that
 * wait first. MScreenFX is the entry point: fades use its own fader and the single slot
 * _faderTween, sleep calls go to SleepFx and the sudden flash to BlurryFlashFx. Overlap is settled
 * in two ways: SleepFx queues behind a lock that a tween's completion releases, while fades and
 * flashes kill what still runs and take over.
 */
#include "inkstage/ScreenFX.h"

#include "foundation/scenarios/FizzickUtils.h"

#include "base/FormatException.h"
#include "base/Strings.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "tweenui/UiTweens.h"

namespace Quorvane::Talewind {

using Harrowby_::Fizzick::Misc::FizzickUtils;

// --- SleepFx ---

SleepFx::SleepFx(const CScreenFX::SleepFxSettings& settings, ColorfulVignetteEffect* vignette)
    : _timeBlending(settings.timeBlending),
      _timeRadius(settings.timeRadius),
      _timeOverlay(settings.timeOverlay),
      _colorfulVignette(vignette) {
    if (vignette) vignette->SetEnabled(false);
}

void SleepFx::Show(float time) { Start(ShowRoutine(time)); }

void SleepFx::Hide(float time) { Start(HideRoutine(time)); }

// Returns with the lock taken, so the caller has to see to its release on every path. Nothing
// suspends between the last check and the assignment, so of several waiting routines the first one
// resumed gets through.
engine::Task<void> SleepFx::WaitUnlocked() {
    while (_isLock) co_await engine::NextFrame();
    _isLock = true;
}

namespace {

using Vignette = ColorfulVignetteEffect;

tween::Tween BlendingX(Vignette* v, float end, float duration) {
    return tween::To(v, [](Vignette& e) { return e.blending.x; }, [](Vignette& e, float x) { e.blending.x = x; }, end,
                     duration);
}

tween::Tween Radius(Vignette* v, float end, float duration) {
    return tween::To(v, [](Vignette& e) { return e.radius; }, [](Vignette& e, float r) { e.radius = r; }, end, duration);
}

tween::Tween OverlayAlpha(Vignette* v, float end, float duration) {
    return tween::To(v, [](Vignette& e) { return e.colorOverlay.a; }, [](Vignette& e, float a) { e.colorOverlay.a = a; },
                     end, duration);
}

} // namespace

engine::Task<void> SleepFx::ShowRoutine(float time) {
    co_await WaitUnlocked();
    Vignette* v = _colorfulVignette.Get();
    if (!v) {
        // No tween will run whose completion could release the lock; left taken, it would make
        // later shows and hides wait for ever.
        _isLock = false;
        co_return;
    }
    v->SetEnabled(true);
    v->blending = {1, 1};
    v->radius = 5;
    // With fractions 0.15, 0.5 and 0.35 and a time of 2 s, the edge moves from 0 to 0.3 s, the
    // radius from 0.3 to 1.3 s and the overlay from 1 to 1.7 s. The overlay ends last and so
    // releases the lock.
    BlendingX(v, 0, time * _timeBlending);
    Radius(v, 0, time * _timeRadius).SetDelay(time * _timeBlending);
    OverlayAlpha(v, 1, time * _timeOverlay).SetDelay(time * _timeRadius).OnComplete([this] { _isLock = false; });
}

engine::Task<void> SleepFx::HideRoutine(float time) {
    co_await WaitUnlocked();
    Vignette* v = _colorfulVignette.Get();
    if (!v) {
        _isLock = false;
        co_return;
    }
    engine::ObjectRef<Vignette> vignette(v);
    OverlayAlpha(v, 0, time * _timeRadius);
    Radius(v, 5, time * _timeOverlay + time * _timeRadius);
    // Waits until the overlay is clear: with the same fractions and 2 s, the radius ends at 1.7 s
    // and this tween at 2 s. Being last, it switches the effect off and releases the lock.
    BlendingX(v, 1, time * _timeOverlay + time * _timeBlending)
        .SetDelay(time * _timeRadius)
        .OnComplete([this, vignette] {
            if (Vignette* e = vignette.Get()) e->SetEnabled(false);
            _isLock = false;
        });
}

// --- BlurryFlashFx ---

void BlurryFlashFx::Start() {
    // Zoom-outs return to this size; returning to the size found when a flash starts would let
    // overlapping flashes shift the camera for good.
    if (ui::Camera* c = cam.Get()) _basicSize = c->orthographicSize;
}

void BlurryFlashFx::Play() {
    if (ui::Image* f = fader.Get()) f->color = engine::Color(1, 1, 1, 0);
    for (const FlashParams& f : flashes) Flash(f);
}

void BlurryFlashFx::KillTweens() {
    for (tween::Tween* t : {&_fadeInTween, &_fadeOutTween, &_fovInTween, &_fovOutTween, &_blurInTween, &_blurOutTween}) {
        t->Kill(false);
    }
}

// The parameters come by value because the coroutine outlives the loop in Play that hands them in.
engine::Task<void> BlurryFlashFx::Flash(FlashParams f) {
    co_await engine::Delay(f.StartDelay);
    KillTweens();
    if (ui::Image* image = fader.Get()) {
        _fadeInTween = tween::DOFade(image, f.FadeInAlpaMax, f.FadeInDuration);
        _fadeOutTween = tween::DOFade(image, 0, f.FadeOutDuration).SetDelay(f.FadeInDuration + f.FadeOutDelay);
    }
    if (ui::Camera* c = cam.Get()) {
        auto get = [](ui::Camera& camera) { return camera.orthographicSize; };
        auto set = [](ui::Camera& camera, float size) { camera.orthographicSize = size; };
        // The zoom adds to the current size, which a killed zoom may have left part-way: from 4.8
        // an amount of -0.4 aims at 4.4, but the way back still ends at _basicSize.
        _fovInTween = tween::To(c, get, set, c->orthographicSize + f.FovIncAmount, f.FovIncDuration).SetDelay(f.FovDelay);
        _fovOutTween = tween::To(c, get, set, _basicSize, f.FovResetDuration)
                           .SetDelay(f.FovDelay + f.FovIncDuration + f.FovResetDelay)
                           .SetEase(tween::Ease::OutCubic);
    }
    if (blur) {
        _blurInTween = tween::DOFloat(blur, "_Radius", f.BlurAmount, f.BlurInDuration, this).SetDelay(f.BlurDelay);
        _blurOutTween = tween::DOFloat(blur, "_Radius", 0, f.BlurOutDuration, this)
                            .SetDelay(f.BlurDelay + f.BlurInDuration + f.BlurOutDelay);
    }
}

// --- MScreenFX ---

void MScreenFX::OnEnable() {
    // Made once, so disabling and enabling the component keeps the same lock. The vignette and the
    // settings are read only here and have to be set before the first enabling.
    if (!_sleepFx) _sleepFx = std::make_unique<SleepFx>(sleepFxSettings, colorfulVignette.Get());
}

engine::Color MScreenFX::ParseColor(const std::string& colorHex) const {
    try {
        // Tags are written "FadeIn(1, FFFFFF)": the colour comes with the blank after the comma.
        return FizzickUtils::Colors::FromWeb(base::Trim(colorHex));
    } catch (const base::FormatException&) {
        engine::Debug::LogWarning("[MScreenFX] Colour '" + colorHex + "' is not hexadecimal RRGGBB; black is used");
        return engine::Color(0, 0, 0, 1);
    }
}

ui::Image* MScreenFX::StartFade(const std::string& colorHex, float alpha) {
    // A fade that ran on would switch the fader off under this one when it ends.
    _faderTween.Kill(false);
    ui::Image* image = faderImage.Get();
    if (!image) return nullptr;
    image->gameObject()->SetActive(true);
    engine::Color color = ParseColor(colorHex);
    color.a = alpha;
    image->color = color;
    return image;
}

namespace {

/// The fader's alpha to `alpha` over `time`; without a time it is there at once.
tween::Tween FadeTo(ui::Image* image, float alpha, float time) {
    // The negated test also catches NaN. A tween is returned in this case too, so callers can
    // attach their completion to it.
    if (!(time > 0)) image->color.a = alpha;
    return tween::DOFade(image, alpha, time);
}

} // namespace

void MScreenFX::FadeIn(float time, std::string colorHex) {
    ui::Image* image = StartFade(colorHex, 1);
    if (!image) return;
    engine::ObjectRef<ui::Image> fader(image);
    _faderTween = FadeTo(image, 0, time).OnComplete([fader] {
        if (ui::Image* f = fader.Get()) f->gameObject()->SetActive(false);
    });
}

void MScreenFX::FadeOut(float time, std::string colorHex) {
    ui::Image* image = StartFade(colorHex, 0);
    if (!image) return;
    _faderTween = FadeTo(image, 1, time);
}

void MScreenFX::FadeInOut(float inTime, float stayTime, float outTime, std::string colorHex) {
    ui::Image* image = StartFade(colorHex, 0);
    if (!image) return;
    engine::ObjectRef<ui::Image> fader(image);
    engine::ObjectRef<MScreenFX> self(this);
    _faderTween = FadeTo(image, 1, inTime).OnComplete([self, fader, stayTime, outTime] {
        MScreenFX* fx = self.Get();
        ui::Image* f = fader.Get();
        if (!fx || !f) return;
        // Stored in _faderTween so that a new fade can still kill it during the stay. FadeInOut(1,
        // 2, 0.5) covers the screen at 1 s, starts clearing at 3 s and switches the fader off at
        // 3.5 s.
        fx->_faderTween = tween::DOFade(f, 0, outTime).SetDelay(stayTime).OnComplete([fader] {
            if (ui::Image* i = fader.Get()) i->gameObject()->SetActive(false);
        });
    });
}

void MScreenFX::ShowSleep(float time) {
    if (_sleepFx) _sleepFx->Show(time);
}

void MScreenFX::HideSleep(float time) {
    if (_sleepFx) _sleepFx->Hide(time);
}

void MScreenFX::PlaySunnedFlash() {
    if (BlurryFlashFx* flash = suddenFlashFx.Get()) flash->Play();
}

} // namespace Quorvane::Talewind
