/*
 * Steps animated widgets through frames of chosen length and compares positions, alpha, scale and
 * material values with what the elapsed time should give. Several tests begin with a zero-length
 * frame, which lets the animation start without adding to the time. Tests on the rendering fixture
 * also read pixels back, to show that an effect reaches the picture and not just its material.
 * Widgets that need their parts on waking are wired while inactive.
 */
#include "../../../platform/ui/UITest.h"

#include "engine/GameObject.h"
#include "foundation/ui/CameraEffects.h"
#include "foundation/ui/MotionFx.h"
#include "foundation/ui/MotionWidgets.h"
#include "foundation/ui/TextBubbleUnfoldAnimation.h"
#include "foundation/ui/SafeAreaPanel.h"
#include "foundation/ui/UIButtonTweener.h"
#include "engine/Device.h"
#include "ui/Camera.h"
#include "ui/Canvas.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"
#include "ui/Typewriter.h"
#include "ui/SpriteRenderer.h"
#include "ui/Image.h"

#include <gtest/gtest.h>

namespace {

class WidgetTest : public testsupport::EngineTest {
protected:
    // The RectTransform goes on first, so the components added afterwards find it in place.
    engine::GameObject* Rect(const char* name, engine::Transform* parent = nullptr) {
        engine::GameObject* go = engine::GameObject::Create(name, parent);
        go->AddComponent<ui::RectTransform>();
        return go;
    }
};

TEST_F(WidgetTest, ButtonTweenerStartsEachEntryAfterItsDelayAndCompletesWithoutTheBaseDelay) {
    engine::GameObject* go = Rect("Button");
    auto* group = go->AddComponent<ui::CanvasGroup>();
    auto* tweener = go->AddComponent<UIButtonTweener>();
    tweener->canvasGroup = group;
    tweener->rectTransform = ui::RectOf(go);
    // Duration 0.3 s after a delay of 0.1 s, so this entry ends 0.4 s after its base; the move
    // below takes 0.5 s without a delay and decides the completion time.
    TweenAction fade{TweenType::Fade, true, 0.3f, 0.1f, tween::Ease::Linear, {0, 0}, {1, 0}};
    TweenAction move{TweenType::Move, false, 0.5f, 0, tween::Ease::Linear, {}, {100, 0}};
    tweener->inTweens = {fade, move};
    // The base delay shifts the starts to 1.0 s for the move and 1.1 s for the fade but is left
    // out of the completion time, so the callback comes at 0.5 s, before either has begun.
    tweener->BaseDelay = 1;
    double completedAt = -1, now = 0;
    tweener->Show([&] { completedAt = now; });
    EXPECT_FLOAT_EQ(group->alpha, 0); // NeedInit puts the start value at once
    // `now` advances before the frame runs, so a callback reads the time at the end of its own
    // frame. The tolerance of 0.026 used below is about half a frame.
    auto step = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            now += 0.05;
            Step(1, 0.05);
        }
    };
    step(11); // 0.55 s
    EXPECT_NEAR(completedAt, 0.5, 0.026); // max(delay + duration) = 0.5 s
    EXPECT_FLOAT_EQ(ui::RectOf(go)->anchoredPosition().x, 0); // the move waits for 1.0 s
    step(10); // 1.05 s
    EXPECT_GT(ui::RectOf(go)->anchoredPosition().x, 0);
    EXPECT_FLOAT_EQ(group->alpha, 0); // the fade waits for 1.1 s
    // This brings the time to 2.55 s, past the end of the fade at 1.4 s and of the move at 1.5 s.
    step(30);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_FLOAT_EQ(ui::RectOf(go)->anchoredPosition().x, 100);
}

TEST_F(WidgetTest, ButtonTweenerHideStopsTheShowWhereItStands) {
    engine::GameObject* go = Rect("Button");
    auto* tweener = go->AddComponent<UIButtonTweener>();
    tweener->rectTransform = ui::RectOf(go);
    tweener->inTweens = {{TweenType::Move, false, 1, 0, tween::Ease::Linear, {}, {100, 0}}};
    tweener->outTweens = {{TweenType::Move, false, 1, 0, tween::Ease::Linear, {}, {0, 0}}};
    bool shown = false, hidden = false;
    tweener->Show([&] { shown = true; });
    Step(1, 0.0);
    // Half of the one-second move. Hide must leave the button there instead of finishing the move
    // or jumping back, which the zero-length frame after it checks.
    Step(5, 0.1);
    float stoppedAt = ui::RectOf(go)->anchoredPosition().x;
    tweener->Hide([&] { hidden = true; });
    Step(1, 0.0);
    EXPECT_NEAR(ui::RectOf(go)->anchoredPosition().x, stoppedAt, 1e-3);
    // 1.2 s outlasts the one-second way back to 0.
    Step(12, 0.1);
    EXPECT_FLOAT_EQ(ui::RectOf(go)->anchoredPosition().x, 0);
    EXPECT_FALSE(shown); // the show's completion went with it
    EXPECT_TRUE(hidden);
}

TEST_F(WidgetTest, BubbleTypesFasterForLongerTextsAndPlaysATextOnce) {
    engine::GameObject* canvas = Rect("Canvas");
    canvas->AddComponent<ui::Canvas>();
    engine::GameObject* bubble = Rect("Bubble", canvas->transform());
    // Kept inactive until the animation has its background, text and typewriter.
    bubble->SetActive(false);
    engine::GameObject* back = Rect("Back", bubble->transform());
    engine::GameObject* label = Rect("Label", bubble->transform());
    auto* text = label->AddComponent<ui::Text>();
    auto* typewriter = label->AddComponent<ui::Typewriter>();
    auto* anim = bubble->AddComponent<Talewind::Utilities::UI::TextBubbleUnfoldAnimation>();
    anim->backRect = ui::RectOf(back);
    anim->text = text;
    anim->typewriter = typewriter;
    bubble->SetActive(true);
    text->SetText(std::string(100, 'a'));
    anim->PlayAnimation();
    EXPECT_FLOAT_EQ(typewriter->speed(), 50 + 0.9f * 100);
    EXPECT_FLOAT_EQ(ui::RectOf(back)->rect().height, 176); // the first unfold starts from the minimum
    typewriter->Play(10); // a second play of the same text changes nothing
    anim->PlayAnimation();
    // The 10 serves as a marker: a replay would have set the speed back to 140.
    EXPECT_FLOAT_EQ(typewriter->speed(), 10);
    anim->StopAnimation();
    anim->PlayAnimation(); // after a stop the same text plays again
    // 50 + 0.9 * 100 = 140, the speed of the first play.
    EXPECT_FLOAT_EQ(typewriter->speed(), 140);
}

// Tests that need a drawn picture use this base for Pixel; the others stay on the plain engine
// fixture.
class RenderedWidgetTest : public uitest::UITest {};

TEST_F(RenderedWidgetTest, VignetteParametersReachTheMaterialEachFrame) {
    engine::GameObject* go = engine::GameObject::Create("Camera");
    go->AddComponent<ui::Camera>();
    auto* vignette = go->AddComponent<ColorfulVignetteEffect>();
    // The same material is read throughout, so the effect has to update it in place; a replaced
    // material would leave this reference behind.
    const ui::Material& m = *vignette->material();
    EXPECT_FLOAT_EQ(m.GetFloat("_VignetteRadius"), 1.77f);
    EXPECT_EQ(m.kind(), ui::ShaderKind::Vignette);
    // Plain field writes: they reach the material when the next frame runs, hence the Step before
    // the checks.
    vignette->radius = 0.5f;
    vignette->blending = {0.2f, 0.8f};
    vignette->colorOverlay = engine::Color(1, 0, 0, 0.5f);
    vignette->invertMask = true;
    Step();
    EXPECT_FLOAT_EQ(m.GetFloat("_VignetteRadius"), 0.5f);
    EXPECT_FLOAT_EQ(m.GetFloat("_VignetteMin"), 0.2f);
    EXPECT_FLOAT_EQ(m.GetFloat("_VignetteMax"), 0.8f);
    EXPECT_FLOAT_EQ(m.GetColor("_ColorOverlay").a, 0.5f);
    EXPECT_TRUE(m.IsKeywordEnabled("INVERT_MASK"));
    EXPECT_GT(Pixel(270, 480).r, 100); // the red overlay is on the picture
    EXPECT_LT(Pixel(270, 480).g, 60);
    vignette->invertMask = false;
    Step();
    EXPECT_FALSE(m.IsKeywordEnabled("INVERT_MASK"));
    vignette->SetEnabled(false);
    Step();
    EXPECT_LT(Pixel(270, 480).r, 60); // a disabled effect leaves the picture untouched
}

TEST_F(WidgetTest, CameraFadeWithoutAShaderStopsWhenItWakes) {
    ExpectLogged("not set");
    // The object is active, so AddComponent wakes the effect at once and the log can be checked
    // without a frame.
    engine::GameObject::Create("Fade")->AddComponent<Talewind::Utilities::Fx::CameraFade>();
    EXPECT_TRUE(log.Contains("Fade:  shader not set"));
}

TEST_F(WidgetTest, ToggleClickedTwiceComesBackAndReportsBothStates) {
    engine::GameObject* go = Rect("Toggle");
    go->SetActive(false);
    auto* button = go->AddComponent<ui::Button>();
    auto* toggle = go->AddComponent<OnOffToggle>();
    engine::GameObject* on = engine::GameObject::Create("On", go->transform());
    engine::GameObject* off = engine::GameObject::Create("Off", go->transform());
    toggle->btn = button;
    toggle->on = on;
    toggle->off = off;
    std::vector<bool> states;
    // Set before the toggle wakes, so a report made on waking would appear as an extra entry; the
    // list of exactly two shows that clicks alone report.
    toggle->OnChangeState = [&](bool v) { states.push_back(v); };
    go->SetActive(true);
    button->onClick.Invoke();
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());
    button->onClick.Invoke();
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_TRUE(off->activeSelf());
}

TEST_F(WidgetTest, FillTwisterFillsAtItsSpeedAndRestartsFromEmpty) {
    engine::GameObject* go = Rect("Ring");
    go->SetActive(false);
    auto* image = go->AddComponent<ui::Image>();
    auto* twister = go->AddComponent<FillTwister>();
    twister->image = image;
    twister->fillSpeed = 2;
    go->SetActive(true);
    Step(1, 0.0);
    // 4 frames of 0.1 s at a speed of 2 per second fill 0.8.
    Step(4, 0.1);
    EXPECT_NEAR(image->fillAmount(), 0.8f, 1e-3);
    go->SetActive(false);
    go->SetActive(true);
    // No frame runs in between: enabling itself must empty the ring.
    EXPECT_FLOAT_EQ(image->fillAmount(), 0);
}

// Both passes cover one second, as 10 frames of 0.1 s or 60 of 1/60 s, so a speed of 90 must give
// 90 degrees in each. A turn that ignored the frame length would differ between them.
TEST_F(WidgetTest, RotatorTurnsAQuarterPerSecondAtAnyFrameRate) {
    for (int frames : {10, 60}) {
        auto* rotator = engine::GameObject::Create("Spin")->AddComponent<Talewind::Utilities::Rotator>();
        rotator->speed = 90;
        Step(1, 0.0);
        Step(frames, 1.0 / frames);
        EXPECT_NEAR(rotator->transform()->localEulerAngles.y, 90, 1e-3) << frames;
    }
}

} // namespace

namespace {

TEST_F(WidgetTest, CurrencyFlightShowsTheCountAndEndsAtOnceWhenAlreadyThere) {
    engine::GameObject* canvas = Rect("Canvas");
    canvas->AddComponent<ui::Canvas>();
    engine::GameObject* go = Rect("Gain", canvas->transform());
    auto* label = go->AddComponent<ui::Text>();
    auto* group = go->AddComponent<ui::CanvasGroup>();
    auto* fx = go->AddComponent<UIResourceAddFx>();
    fx->countText = label;
    fx->canvasGroup = group;
    engine::ObjectRef<engine::GameObject> ref(go);
    int arrived = 0;
    // The target is the object's own position, so there is no distance to fly and the arrival
    // callback comes within the two frames below. The object then destroys itself, which is why it
    // is checked through the reference.
    fx->Init(5, {0, 0}, go->transform()->position(), [&] { ++arrived; });
    EXPECT_EQ(label->text(), "+5");
    EXPECT_FLOAT_EQ(group->alpha, 0);
    Step();
    Step();
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(ref.Get(), nullptr);
}

TEST_F(WidgetTest, TopBarIsNotchedOnlyOnAnIPhoneWithASmallerSafeArea) {
    struct Case { engine::RuntimePlatform platform; float safeHeight; bool notched; };
    // One case meets both conditions; the other two each break one, the full height of 1920 on an
    // iPhone and the reduced height on Android. Exactly one of the two panels must be active in
    // each case.
    for (const Case& c : {Case{engine::RuntimePlatform::IPhonePlayer, 1800, true},
                          Case{engine::RuntimePlatform::IPhonePlayer, 1920, false},
                          Case{engine::RuntimePlatform::Android, 1800, false}}) {
        engine::AppInfo::SetPlatform(c.platform);
        engine::Screen::SetSize(1080, 1920);
        engine::Screen::SetSafeArea({0, 0, 1080, c.safeHeight});
        engine::GameObject* go = engine::GameObject::Create("Top");
        go->SetActive(false);
        auto* top = go->AddComponent<TopPanelSafeAreaController>();
        engine::GameObject* ears = engine::GameObject::Create("Ears", go->transform());
        engine::GameObject* flat = engine::GameObject::Create("Flat", go->transform());
        top->earsTopPanel = ears;
        top->flatTopPanel = flat;
        go->SetActive(true);
        Step();
        EXPECT_EQ(ears->activeSelf(), c.notched);
        EXPECT_EQ(flat->activeSelf(), !c.notched);
    }
    // The fixture does not restore platform and safe area, so the test does it itself. EXPECT
    // failures do not end a test, so these lines still run after one.
    engine::AppInfo::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    engine::Screen::SetSafeArea({0, 0, 1080, 1920});
}

} // namespace

namespace {

TEST_F(WidgetTest, TapIconFadesInThenPulsesBetweenFullAndNineTenths) {
    engine::GameObject* go = Rect("Tap");
    go->SetActive(false);
    auto* icon = go->AddComponent<ui::Image>();
    auto* fx = go->AddComponent<UITapIconFX>();
    fx->icon = icon;
    go->SetActive(true);
    EXPECT_FLOAT_EQ(icon->color.a, 0);
    Step(1, 0.0);
    Step(16, 0.02); // 0.32 s: faded in, squeezed to 0.9 and growing back
    EXPECT_FLOAT_EQ(icon->color.a, 1);
    // The flag is set while the icon grows and cleared while it shrinks, so it tells apart two
    // phases that pass through the same scale.
    EXPECT_TRUE(fx->isUpscaled);
    EXPECT_NEAR(icon->transform()->localScale.x, 0.9f, 0.02f);
    Step(15, 0.02); // 0.62 s: back at 1 and squeezing again
    EXPECT_FALSE(fx->isUpscaled);
    EXPECT_NEAR(icon->transform()->localScale.x, 1.0f, 0.02f);
    go->SetActive(false);
    // Kill returns the number of tweens it ended; 0 means that disabling had already removed them.
    EXPECT_EQ(tween::Kill(icon->transform()), 0); // its scale tweens went with the disable
}

TEST_F(WidgetTest, LoopSpriteScrollsItsOwnMaterialCopy) {
    engine::GameObject* go = engine::GameObject::Create("Scroll");
    go->SetActive(false);
    auto* renderer = go->AddComponent<ui::SpriteRenderer>();
    auto shared = std::make_shared<ui::Material>();
    // The offset has to be written to the renderer's own copy. Changing the shared material would
    // scroll whatever else uses it, so the test checks that its offset stays 0.
    renderer->sharedMaterial = shared;
    auto* fx = go->AddComponent<LoopSpriteFX>();
    fx->speed = 0.5f;
    go->SetActive(true);
    Step(1, 0.0);
    Step(10, 0.1);
    // 10 frames of 0.1 s at a speed of 0.5 give an offset of 0.5.
    EXPECT_NEAR(renderer->material()->mainTextureOffset.x, 0.5f, 1e-4);
    EXPECT_FLOAT_EQ(shared->mainTextureOffset.x, 0);
}

TEST_F(RenderedWidgetTest, CameraFadeLeavesThePictureUntilItsColourIsSet) {
    engine::GameObject* go = engine::GameObject::Create("Camera");
    go->SetActive(false);
    go->AddComponent<ui::Camera>()->backgroundColor = engine::Color(1, 1, 1, 1);
    auto* fade = go->AddComponent<Talewind::Utilities::Fx::CameraFade>();
    // Must be set before activation: without a shader the effect logs an error and stops when it
    // wakes.
    fade->shader = ui::Shader::Find("Hidden/CameraFade");
    go->SetActive(true);
    Step(); // the camera's white picture passes through a transparent fade
    EXPECT_TRUE(uitest::Near(Pixel(270, 480), engine::Color32{255, 255, 255, 255}));
    // Opaque black covers the white picture completely from the next frame on, so the pixel
    // changes from one extreme to the other.
    fade->SetValue(engine::Color(0, 0, 0, 1));
    Step();
    EXPECT_TRUE(uitest::Near(Pixel(270, 480), engine::Color32{0, 0, 0, 255}));
    EXPECT_FLOAT_EQ(fade->material()->GetColor("_Color").a, 1);
}

} // namespace
