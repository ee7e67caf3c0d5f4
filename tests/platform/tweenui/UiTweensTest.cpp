/*
 * Starts tweens and one animation clip on UI objects, advances time by hand with Step and compares
 * the properties with the values expected on the way. The tweens use linear easing and last one
 * second, so after a single half-second step a property stands midway between its start and its
 * target. That makes the start values part of each expectation: some are set by the test, others
 * are the defaults of a new component. The clip test reaches the same widget properties through an
 * Animator instead of tween calls.
 */
#include "anim/Anim.h"
#include "engine/GameObject.h"
#include "support/EngineTest.h"
#include "tween/Tweens.h"
#include "tweenui/UiAnimationProperties.h"
#include "tweenui/UiTweens.h"
#include "ui/Image.h"

#include <gmock/gmock.h>

namespace {

class UiTweens : public testsupport::EngineTest {};

TEST_F(UiTweens, WidgetTweensMoveTheirPropertiesAndStopWithTheWidget) {
    auto* go = engine::GameObject::Create("Panel");
    auto* rt = go->AddComponent<ui::RectTransform>();
    auto* group = go->AddComponent<ui::CanvasGroup>();
    auto* image = go->AddComponent<ui::Image>();
    auto* sprite = engine::GameObject::Create("Sprite")->AddComponent<ui::SpriteRenderer>();
    group->alpha = 0;
    image->SetFillAmount(0);
    tween::DOFade(group, 1, 1).SetEase(tween::Ease::Linear);
    tween::DOFillAmount(image, 1, 1).SetEase(tween::Ease::Linear);
    tween::DOAnchorPos(rt, {100, 50}, 1).SetEase(tween::Ease::Linear);
    tween::DOSizeDelta(rt, {300, 300}, 1).SetEase(tween::Ease::Linear);
    tween::DOColor(image, engine::Color::black(), 1).SetEase(tween::Ease::Linear);
    tween::DOFade(sprite, 0, 1).SetEase(tween::Ease::Linear);
    auto material = ui::Material::Create("Custom/Silhouette");
    material->SetFloat("_Radius", 4);
    // A material is no component of the panel, so go is passed as the owner that the tween's life
    // depends on.
    tween::DOFloat(material, "_Radius", 0, 1, go).SetEase(tween::Ease::Linear);

    Step(1, 0.5);
    EXPECT_FLOAT_EQ(group->alpha, 0.5f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(rt->anchoredPosition().x, 50);
    EXPECT_FLOAT_EQ(rt->anchoredPosition().y, 25);
    // The size starts at the default 100, so halfway to 300 is 200.
    EXPECT_FLOAT_EQ(rt->sizeDelta().x, 200);
    EXPECT_FLOAT_EQ(image->color.r, 0.5f);
    EXPECT_FLOAT_EQ(sprite->color.a, 0.5f);
    EXPECT_FLOAT_EQ(material->GetFloat("_Radius"), 2);

    engine::Object::Destroy(go);
    // The material tween still takes this quarter second: at 0.75 its radius is 4 * 0.25 = 1. It
    // must then stay there during the two longer steps, while the sprite's fade, which belongs to
    // another object, runs on to 0.
    Step(1, 0.25);
    Step(2, 0.5);
    EXPECT_FLOAT_EQ(material->GetFloat("_Radius"), 1) << "stopped with its owner";
    EXPECT_FLOAT_EQ(sprite->color.a, 0);
    EXPECT_EQ(tween::ActiveCount(), 0);
}

TEST_F(UiTweens, AnimationTracksDriveWidgetAlphaAndColour) {
    tween::RegisterUiAnimationProperties();
    auto* root = engine::GameObject::Create("Root");
    auto* panel = engine::GameObject::Create("Panel", root->transform());
    auto* group = panel->AddComponent<ui::CanvasGroup>();
    auto* label = engine::GameObject::Create("Label", root->transform())->AddComponent<ui::Image>();
    auto controller = anim::AnimatorController::FromJsonText(R"({
      "clips": [{"name": "show", "length": 1, "tracks": [
        {"path": "Panel", "property": "alpha", "keys": [{"time": 0, "value": 0, "outTangent": 1}, {"time": 1, "value": 1, "inTangent": 1}]},
        {"path": "Label", "property": "color.g", "keys": [{"time": 0, "value": 0.25}]},
        {"path": "Label", "property": "alpha", "keys": [{"time": 0, "value": 0.75}]}]}],
      "layers": [{"states": [{"name": "Show", "clip": "show"}]}]})");
    // Ends the test here on a null controller, since nothing would drive the values checked below.
    ASSERT_NE(controller, nullptr);
    root->AddComponent<anim::Animator>()->SetController(controller);
    Step(1, 0.5);
    // Both tangents equal the slope between the two keys, so the curve is a straight line and
    // gives 0.5 at half time. The Label tracks have one key each and hold its value.
    EXPECT_FLOAT_EQ(group->alpha, 0.5f);
    EXPECT_FLOAT_EQ(label->color.g, 0.25f);
    EXPECT_FLOAT_EQ(label->color.a, 0.75f);
}

} // namespace

#include "ui/Text.h"

namespace {

// The X and Y tweens run on one rect at the same time, so each must leave the other's axis alone.
TEST_F(UiTweens, AxisMovesLabelFadesAndColourTweens) {
    auto* go = engine::GameObject::Create("Label");
    auto* rt = go->AddComponent<ui::RectTransform>();
    auto* label = go->AddComponent<ui::Text>();
    auto* sprite = engine::GameObject::Create("Sprite")->AddComponent<ui::SpriteRenderer>();
    auto material = ui::Material::Create("Hidden/CameraFade");
    material->SetColor("_Color", engine::Color::clear());
    tween::DOAnchorPosX(rt, 40, 1).SetEase(tween::Ease::Linear);
    tween::DOAnchorPosY(rt, -20, 1).SetEase(tween::Ease::Linear);
    tween::DOFade(label, 0, 1).SetEase(tween::Ease::Linear);
    tween::DOColor(sprite, engine::Color::red(), 1).SetEase(tween::Ease::Linear);
    tween::DOColor(material, "_Color", engine::Color::black(), 1).SetEase(tween::Ease::Linear);
    Step(1, 0.5);
    EXPECT_FLOAT_EQ(rt->anchoredPosition().x, 20);
    EXPECT_FLOAT_EQ(rt->anchoredPosition().y, -10);
    EXPECT_FLOAT_EQ(label->color.a, 0.5f);
    // Green is checked because it falls from 1 in white to 0 in red; the red channel is 1 at both
    // ends and would show nothing.
    EXPECT_FLOAT_EQ(sprite->color.g, 0.5f);
    EXPECT_FLOAT_EQ(material->GetColor("_Color").a, 0.5f);
}

} // namespace
