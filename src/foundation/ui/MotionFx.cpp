/*
 * Runs two tween animations. The tap icon fades in and then scales between 1 and 0.9 while
 * enabled, each finished tween starting the next through Pulse. The resource label gets its whole
 * flight from one Init call, as a single sequence of move, fade and scale tweens that ends by
 * reporting arrival and destroying the object.
 */
#include "foundation/ui/MotionFx.h"

#include "base/Random.h"
#include "engine/GameObject.h"
#include "tween/TransformTweens.h"
#include "tweenui/UiTweens.h"
#include "ui/RectTransform.h"

#include <cmath>

void UITapIconFX::OnEnable() {
    ui::Image* image = icon.Get();
    if (!image) return;
    // Clears any pulse still running, since two chains would both flip isUpscaled.
    tween::Kill(image->transform());
    image->color = engine::Color(1, 1, 1, 0);
    isUpscaled = true;
    image->transform()->localScale = engine::Vector3(1, 1, 1);
    tween::DOFade(image, 1, 0.3f);
    Pulse();
}

void UITapIconFX::Pulse() {
    ui::Image* image = icon.Get();
    if (!image) return;
    // The flag is flipped before the tween starts, so it names the state being moved to, and wasUp
    // picks the target: up shrinks to 0.9, down grows back to 1.
    bool wasUp = isUpscaled;
    isUpscaled = !isUpscaled;
    tween::DOScale(image->transform(), wasUp ? 0.9f : 1.0f, 0.3f)
        .SetEase(tween::Ease::OutQuad)
        .OnComplete([this] { Pulse(); });
}

void UITapIconFX::OnDisable() {
    // Ends the pulse chain, whose completion callback holds a raw this.
    if (ui::Image* image = icon.Get()) tween::Kill(image->transform());
}

void UIResourceAddFx::Init(int count, engine::Vector2 startAnchoredPosition, engine::Vector3 destination,
                           std::function<void()> onArrive) {
    if (ui::Text* label = countText.Get()) label->SetText("+" + std::to_string(count));
    ui::RectTransform* rt = ui::RectOf(gameObject());
    if (rt) rt->SetAnchoredPosition(startAnchoredPosition);
    engine::Transform* t = transform();
    // Read after the anchored position is set, because the flight starts from the world position
    // that results.
    engine::Vector3 from = t->position();
    engine::Vector3 d(destination.x - from.x, destination.y - from.y, destination.z - from.z);
    float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    ui::CanvasGroup* group = canvasGroup.Get();
    if (group) group->alpha = 0;
    // The field turns from seconds per unit into total seconds, 3 units at 0.5 giving 1.5, so Init
    // expects one call per object.
    flightTotalDuration = length * flightTotalDuration;
    float total = flightTotalDuration;
    t->localScale = engine::Vector3(minScale, minScale, minScale);

    // k runs from 0.5 to 1. With k = 0.75 and the default posBreakCoeff of 0.4, x covers 75% of
    // its distance in the first 40% of the time while y moves evenly, so the path curves and
    // differs between labels.
    float k = 0.5f + 0.5f * base::Random::Range(0.0f, 1.0f);
    tween::Sequence seq = tween::Sequence::Create();
    seq.Insert(0, tween::DOMoveX(t, from.x + d.x * k, total * posBreakCoeff).SetEase(tween::Ease::OutQuad));
    seq.Insert(total * posBreakCoeff,
               tween::DOMoveX(t, destination.x, total * (1 - posBreakCoeff)).SetEase(tween::Ease::InQuad));
    seq.Insert(0, tween::DOMoveY(t, destination.y, total).SetEase(tween::Ease::Linear));
    if (group) {
        seq.Insert(0, tween::DOFade(group, 1, total * fadeInDurationCoeff));
        seq.Insert(total * fadeOutStartCoeff, tween::DOFade(group, 0, total * (1 - fadeOutStartCoeff)));
    }
    seq.Insert(0, tween::DOScale(t, maxScale, total * scaleBreakCoeff).SetEase(tween::Ease::OutQuad));
    seq.Insert(total * scaleBreakCoeff,
               tween::DOScale(t, minScale, total * (1 - scaleBreakCoeff)).SetEase(tween::Ease::Linear));
    engine::ObjectRef<engine::GameObject> self(gameObject());
    seq.SetTarget(gameObject()).OnComplete([self, onArrive] {
        // onArrive may itself destroy the object, so the reference is checked again after it.
        if (onArrive) onArrive();
        if (engine::GameObject* go = self.Get()) engine::Object::Destroy(go);
    });
}
