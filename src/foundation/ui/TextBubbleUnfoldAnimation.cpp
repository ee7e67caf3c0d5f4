/*
 * Grows a bubble's background from its starting height to the height of the laid-out text while a
 * typewriter reveals that text. PlayAnimation measures and builds the tween, and Update advances
 * it each frame. The remembered text and shown flag decide whether a call plays at all and where
 * it starts.
 */
#include "foundation/ui/TextBubbleUnfoldAnimation.h"

#include "base/Utf8.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "foundation/utilities/Assert.h"

namespace Talewind::Utilities::UI {

void TextBubbleUnfoldAnimation::Awake() {
    ASSERT_IS_SET(gameObject()->name, backRect, text, typewriter);
    ASSERT_IS_SCENE_OBJECT(gameObject()->name, backRect, text, typewriter);
    // The fitter is optional; PlayAnimation tests for it before use.
    contentSizeFitter = text.Get()->GetComponent<ui::ContentSizeFitter>();
}

void TextBubbleUnfoldAnimation::SetHeight(float height) {
    if (ui::RectTransform* rt = backRect.Get()) rt->SetSizeWithCurrentAnchors(ui::RectTransform::Axis::Vertical, height);
}

void TextBubbleUnfoldAnimation::PlayAnimation() {
    ui::Text* label = text.Get();
    ui::RectTransform* back = backRect.Get();
    if (!label || !back || label->text() == prevText) return;
    // A bubble already shown continues from its present height; a fresh one starts at
    // minBubbleHeight.
    unfoldStartHeight = wasShown ? back->rect().height : minBubbleHeight;
    SetHeight(unfoldStartHeight);
    wasShown = true;
    // Layout must run before the height is read, or the target could still be that of the previous
    // text.
    if (ui::ContentSizeFitter* fitter = contentSizeFitter.Get()) fitter->SetLayoutVertical();
    unfloldTargetHeight = ui::RectOf(label->gameObject())->rect().height;
    engine::AnimationCurve curve = unfoldEase;
    bubbleUnfoldTween = std::make_unique<Nimbrel::Utilities::TweenProcess<float>>(
        unfoldStartHeight, unfloldTargetHeight, [](const float& a, const float& b, float t) { return a + (b - a) * t; },
        unfoldDuration, [curve](float p) { return curve.Evaluate(p); }, nullptr,
        [this](const float& h) { SetHeight(h); });
    prevText = label->text();
    float length = static_cast<float>(base::Utf8::Length(prevText));
    // With the defaults, 100 characters type at 50 + 0.9 * 100 = 140 per second, so long texts do
    // not take proportionally longer.
    if (ui::Typewriter* tw = typewriter.Get()) tw->Play(prevText, typewriterSpeed + typewriteTextSizeFactor * length);
}

void TextBubbleUnfoldAnimation::StopAnimation() {
    if (ui::Typewriter* tw = typewriter.Get()) tw->Skip();
    bubbleUnfoldTween.reset();
    SetHeight(unfloldTargetHeight);
    wasShown = false;
    // Forgetting the text lets the same line play again.
    prevText = "";
}

void TextBubbleUnfoldAnimation::Update() {
    if (!bubbleUnfoldTween) return;
    bubbleUnfoldTween->Update(engine::Time::deltaTime());
    if (bubbleUnfoldTween->IsFinished()) bubbleUnfoldTween.reset();
}

void TextBubbleUnfoldAnimation::OnDisable() {
    wasShown = false;
    prevText = "";
}

} // namespace Talewind::Utilities::UI
