/*
 * Keeps one tween per layer and steps all three once a frame; starting a fade means storing a new
 * tween in the layer's field. Each tween reads its start value when it is made and writes through
 * an object reference, so it does nothing to a target that has gone. The blurry flash component at
 * the end takes no part in this and only checks its references.
 */
#include "nodeplayer/FadeController.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "foundation/utilities/Assert.h"

namespace Talewind::Game::FX {

namespace {

/// The curve's value at the progress; the straight line without a curve.
Nimbrel::Utilities::TweenProcess<float>::Curve CurveOf(std::optional<engine::AnimationCurve> curve) {
    if (!curve) return [](float progress) { return progress; };
    // The curve moves into the returned function, which can then outlive this call inside the
    // tween.
    return [curve = std::move(*curve)](float progress) { return curve.Evaluate(progress); };
}

} // namespace

void FadeController::Awake() {
    const std::string& name = gameObject()->name;
    ASSERT_IS_SET(name, locationsFader, charactersFader, uiFader);
    ASSERT_IS_SCENE_OBJECT(name, locationsFader, charactersFader, uiFader);
}

void FadeController::Update() {
    const float delta = engine::Time::deltaTime();
    // The local copy keeps the tween alive if its completion starts another fade of the same layer
    // and overwrites the field. A characters fade started from a locations completion gets its
    // first step in this same frame, as its field is read afterwards.
    if (auto fade = locationsFadeProcess) fade->Update(delta);
    if (auto fade = charactersFadeProcess) fade->Update(delta);
    if (auto fade = uiFadeProcess) fade->Update(delta);
}

std::shared_ptr<FadeController::ColorTween> FadeController::StartFade(Utilities::Fx::CameraFade* fader,
                                                                      engine::Color targetColor, float duration,
                                                                      std::optional<engine::AnimationCurve> animationCurve,
                                                                      std::function<void()> onComplete) {
    engine::Color start = fader->Color();
    // An invisible overlay takes the target's hue first, so only alpha changes. From clear black
    // to opaque red, halfway is (1, 0, 0, 0.5); blending from black would give a dark (0.5, 0, 0,
    // 0.5).
    if (engine::Mathf::Approximately(start.a, 0)) start = engine::Color(targetColor.r, targetColor.g, targetColor.b, 0);
    engine::ObjectRef<Utilities::Fx::CameraFade> target(fader);
    return std::make_shared<ColorTween>(
        start, targetColor, [](const engine::Color& a, const engine::Color& b, float t) { return engine::Color::Lerp(a, b, t); },
        duration, CurveOf(std::move(animationCurve)), std::function<void()>(),
        [target](const engine::Color& color) {
            if (auto* f = target.Get()) f->SetValue(color);
        },
        std::move(onComplete));
}

void FadeController::FadeLocations(engine::Color target, float duration, std::optional<engine::AnimationCurve> animationCurve,
                                   std::function<void()> onComplete) {
    locationsFadeProcess = StartFade(locationsFader.Get(), target, duration, std::move(animationCurve), std::move(onComplete));
}

void FadeController::FadeCharacters(engine::Color target, float duration, std::optional<engine::AnimationCurve> animationCurve,
                                    std::function<void()> onComplete) {
    charactersFadeProcess = StartFade(charactersFader.Get(), target, duration, std::move(animationCurve), std::move(onComplete));
}

void FadeController::FadeUI(float target, float duration, std::optional<engine::AnimationCurve> animationCurve,
                            std::function<void()> onComplete) {
    engine::ObjectRef<ui::CanvasGroup> group = uiFader;
    // Starts from the current alpha, so replacing a running fade makes no jump: caught at 0.4 on
    // the way to 1, a straight fade passes 0.7 halfway.
    uiFadeProcess = std::make_shared<AlphaTween>(
        uiFader.Get()->alpha, target, [](const float& a, const float& b, float t) { return engine::Mathf::Lerp(a, b, t); }, duration,
        CurveOf(std::move(animationCurve)), std::function<void()>(),
        [group](const float& alpha) {
            if (auto* g = group.Get()) g->alpha = alpha;
        },
        std::move(onComplete));
}

void FXBlurryFlashController::Awake() {
    const std::string& name = gameObject()->name;
    // The layers come first because the next check reaches through them.
    ASSERT_IS_NOT_NULL(name, backgroundLayer, foregroundLayer, topLayer);
    ASSERT_IS_SET(name, backgroundLayer->flashFader, backgroundLayer->blurImage, foregroundLayer->flashFader,
                  foregroundLayer->blurImage, topLayer->flashFader, topLayer->blurImage);
}

} // namespace Talewind::Game::FX
