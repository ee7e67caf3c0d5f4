/*
 * Builds tweens by handing To a getter, a setter and an end value. The widget functions pass the
 * widget as target, so their lambdas capture nothing and are given a live reference at each step.
 * The material functions use the To without a target, so their lambdas carry the material and the
 * property name themselves, and a target is added afterwards if there is an owner.
 */
#include "tweenui/UiTweens.h"

namespace tween {

using engine::Color;
using engine::Vector2;

Tween DOFade(ui::CanvasGroup* group, float endAlpha, float duration) {
    return To(group, [](ui::CanvasGroup& g) { return g.alpha; }, [](ui::CanvasGroup& g, float a) { g.alpha = a; },
              endAlpha, duration);
}

Tween DOFade(ui::Graphic* graphic, float endAlpha, float duration) {
    return To(graphic, [](ui::Graphic& g) { return g.alpha(); }, [](ui::Graphic& g, float a) { g.SetAlpha(a); },
              endAlpha, duration);
}

Tween DOFade(ui::SpriteRenderer* renderer, float endAlpha, float duration) {
    return To(renderer, [](ui::SpriteRenderer& r) { return r.color.a; },
              [](ui::SpriteRenderer& r, float a) { r.color.a = a; }, endAlpha, duration);
}

Tween DOColor(ui::Graphic* graphic, Color end, float duration) {
    return To(graphic, [](ui::Graphic& g) { return g.color; }, [](ui::Graphic& g, Color c) { g.color = c; }, end,
              duration);
}

// Writes the whole colour, alpha included. If a DOFade runs on the same renderer at the same time,
// both write alpha and the one that steps later wins.
Tween DOColor(ui::SpriteRenderer* renderer, Color end, float duration) {
    return To(renderer, [](ui::SpriteRenderer& r) { return r.color; }, [](ui::SpriteRenderer& r, Color c) { r.color = c; },
              end, duration);
}

Tween DOAnchorPos(ui::RectTransform* rt, Vector2 end, float duration) {
    return To(rt, [](ui::RectTransform& r) { return r.anchoredPosition(); },
              [](ui::RectTransform& r, Vector2 v) { r.SetAnchoredPosition(v); }, end, duration);
}

// Each step writes the new x together with the y of that moment, so an X tween and a Y tween can
// share a rect. Halfway through a linear move from 0 to 100 it sets {50, current y}. A DOAnchorPos
// on the same rect would overwrite both axes.
Tween DOAnchorPosX(ui::RectTransform* rt, float end, float duration) {
    return To(rt, [](ui::RectTransform& r) { return r.anchoredPosition().x; },
              [](ui::RectTransform& r, float x) { r.SetAnchoredPosition({x, r.anchoredPosition().y}); }, end, duration);
}

// The mirror of DOAnchorPosX: x is read again at every step, so changes made to it meanwhile
// survive.
Tween DOAnchorPosY(ui::RectTransform* rt, float end, float duration) {
    return To(rt, [](ui::RectTransform& r) { return r.anchoredPosition().y; },
              [](ui::RectTransform& r, float y) { r.SetAnchoredPosition({r.anchoredPosition().x, y}); }, end, duration);
}

Tween DOSizeDelta(ui::RectTransform* rt, Vector2 end, float duration) {
    return To(rt, [](ui::RectTransform& r) { return r.sizeDelta(); },
              [](ui::RectTransform& r, Vector2 v) { r.SetSizeDelta(v); }, end, duration);
}

Tween DOFillAmount(ui::Image* image, float end, float duration) {
    return To(image, [](ui::Image& i) { return i.fillAmount(); }, [](ui::Image& i, float v) { i.SetFillAmount(v); }, end,
              duration);
}

// The property name is captured by value because the caller's string may be gone by the time the
// tween reads it.
Tween DOFloat(ui::MaterialPtr material, const std::string& property, float end, float duration, engine::Object* owner) {
    Tween t = To([material, property] { return material->GetFloat(property); },
                 [material, property](float v) { material->SetFloat(property, v); }, end, duration);
    // Without an owner, Kill(target) cannot find this tween; it runs until it ends, or is killed
    // through its handle or by KillAll.
    if (owner) t.SetTarget(owner);
    return t;
}

Tween DOColor(ui::MaterialPtr material, const std::string& property, Color end, float duration, engine::Object* owner) {
    Tween t = To([material, property] { return material->GetColor(property); },
                 [material, property](Color c) { material->SetColor(property, c); }, end, duration);
    if (owner) t.SetTarget(owner);
    return t;
}

} // namespace tween
