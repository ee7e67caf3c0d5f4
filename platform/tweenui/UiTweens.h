#pragma once
// Tweens of the UI widgets and stage sprites: alpha and colour of canvas groups, graphics (images,
// labels) and sprite renderers; anchored position and size of rect transforms; image fill; material
// floats and colours. Each tween has the widget as its target (it stops when the widget goes); a
// material tween keeps its material alive and stops with `owner` when one is given.
#include "tween/Tween.h"
#include "ui/CanvasGroup.h"
#include "ui/Graphic.h"
#include "ui/Image.h"
#include "ui/Material.h"
#include "ui/RectTransform.h"
#include "ui/SpriteRenderer.h"

#include <string>

namespace tween {

Tween DOFade(ui::CanvasGroup* group, float endAlpha, float duration);
Tween DOFade(ui::Graphic* graphic, float endAlpha, float duration);
Tween DOFade(ui::SpriteRenderer* renderer, float endAlpha, float duration);
Tween DOColor(ui::Graphic* graphic, engine::Color end, float duration);
Tween DOColor(ui::SpriteRenderer* renderer, engine::Color end, float duration);

Tween DOAnchorPos(ui::RectTransform* rt, engine::Vector2 end, float duration);
Tween DOAnchorPosX(ui::RectTransform* rt, float end, float duration);
Tween DOAnchorPosY(ui::RectTransform* rt, float end, float duration);
Tween DOSizeDelta(ui::RectTransform* rt, engine::Vector2 end, float duration);

Tween DOFillAmount(ui::Image* image, float end, float duration);

Tween DOFloat(ui::MaterialPtr material, const std::string& property, float end, float duration,
              engine::Object* owner = nullptr);
Tween DOColor(ui::MaterialPtr material, const std::string& property, engine::Color end, float duration,
              engine::Object* owner = nullptr);

} // namespace tween
