/*
 * Checks a splash screen that fades its logo in, then blurs and fades out and destroys its holder.
 * The fixture builds a splash under a holder object, and the tests advance it in frames of 0.05 s
 * and compare alpha and blur radius with easing formulas computed here. The static Instance
 * follows the splash enabled last, so tests that make or destroy a splash also check what it
 * points to.
 */
#include "app/UIStartup.h"

#include "engine/GameObject.h"
#include "support/EngineTest.h"
#include "tween/Ease.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"
#include "ui/Material.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace Quorvane::Talewind;

namespace {

class UIStartupTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The tests see these as a logo fade of 1 s, a delay of 0.5 s and a fade-out of 1 s. The
        // blur starts after the same delay but lasts 0.9 s, so it ends at 1.4 s and the fade would
        // end at 1.5 s.
        config.StartupAppearance = {1.0f, 0.5f, 1.0f};
        splash = MakeSplash("Splash");
    }

    // A holder at the root with the splash under it: group and blur on the splash, the logo below.
    UIStartup* MakeSplash(const char* name) {
        // Each call overwrites this member, so a test with two splashes has to save the first
        // holder itself.
        holder = engine::GameObject::Create(std::string(name) + " Holder");
        auto* go = engine::GameObject::Create(name, holder->transform());
        // Inactive until the images, the group and the config are in place, so the splash is first
        // enabled fully set up.
        go->SetActive(false);
        auto* s = go->AddComponent<UIStartup>();
        s->canvasGroup = go->AddComponent<ui::CanvasGroup>();
        auto* blur = engine::GameObject::Create("Blur", go->transform())->AddComponent<ui::Image>();
        blur->material = ui::Material::Create("Custom/Blur");
        s->BlurImage = blur;
        s->logo = engine::GameObject::Create("Logo", go->transform())->AddComponent<ui::Image>();
        s->Inject(config);
        go->SetActive(true);
        return s;
    }
    float Radius() const { return splash->BlurImage->material->GetFloat(UIStartup::RadiusProperty); }
    float GroupAlpha() const { return splash->CanvasGroup()->alpha; }
    /// Steps `seconds` in frames of 0.05 s.
    void Advance(double seconds) { Step(static_cast<int>(std::lround(seconds / 0.05)), 0.05); }

    RootConfig config;
    engine::GameObject* holder = nullptr;
    UIStartup* splash = nullptr;
};

// Expected easing values for t from 0 to 1. At 0.5 they are about 0.293 for InSine, 0.25 for
// InQuad and 0.75 for OutQuad.
float InSine(float t) { return 1 - std::cos(t * std::numbers::pi_v<float> / 2); }
float InQuad(float t) { return t * t; }
float OutQuad(float t) { return 1 - (1 - t) * (1 - t); }

TEST_F(UIStartupTest, InstanceIsTheSplashEnabledLastAndADestroyedOneIsAbsent) {
    EXPECT_EQ(UIStartup::Instance.Get(), splash);
    UIStartup* first = splash;
    engine::GameObject* firstHolder = holder;
    UIStartup* second = MakeSplash("Second");
    EXPECT_EQ(UIStartup::Instance.Get(), second);

    // Enabling again counts as being enabled last, so the older splash takes over from the second.
    first->SetEnabled(false);
    first->SetEnabled(true);
    EXPECT_EQ(UIStartup::Instance.Get(), first);

    engine::Object::Destroy(firstHolder);
    Step();
    // The second splash is still alive, yet Instance does not fall back to it: it reads as absent
    // and reports a destroyed object.
    EXPECT_FALSE(UIStartup::Instance);
    EXPECT_TRUE(UIStartup::Instance.IsDestroyed());
}

TEST_F(UIStartupTest, ShowFadesTheLogoInFromTransparentWhiteWithSineIn) {
    ui::Image* logo = splash->LogoImage();
    // Red and opaque, so the check below shows that Show resets both the colour and the alpha.
    logo->color = engine::Color(1, 0, 0, 1);
    splash->Show();
    EXPECT_EQ(logo->color, engine::Color(1, 1, 1, 0));
    for (float t : {0.25f, 0.5f, 0.75f}) {
        Advance(0.25);
        SCOPED_TRACE(t);
        EXPECT_NEAR(logo->alpha(), InSine(t), 1e-4);
        EXPECT_TRUE(splash->FadeInTween().IsActive());
    }
    Advance(0.25);
    EXPECT_EQ(logo->alpha(), 1.0f);
    EXPECT_TRUE(splash->FadeInTween().IsComplete());
}

TEST_F(UIStartupTest, HideAndDestroyBlursOutAndGoesBeforeTheFadeEnds) {
    splash->HideAndDestroy();
    EXPECT_EQ(Radius(), 8.0f);
    // A copy, because FadeOutTween() gives access to the splash's own tween and the splash is gone
    // when the last two checks run.
    const tween::Tween fade = splash->FadeOutTween();
    ASSERT_TRUE(fade.IsActive());

    Advance(0.5);  // the delay
    EXPECT_EQ(GroupAlpha(), 1.0f);
    EXPECT_EQ(Radius(), 8.0f);

    // Now at 0.95 s. The fade is 0.45 through, so alpha is 0.3025; the blur is halfway, so the
    // radius is 8 * 0.75 = 6.
    Advance(0.45);  // half of the blur's 0.9 s
    EXPECT_NEAR(GroupAlpha(), 1 - OutQuad(0.45f), 1e-4);
    EXPECT_NEAR(Radius(), 8 * (1 - InQuad(0.5f)), 1e-4);
    ASSERT_TRUE(splash->gameObject()->activeSelf());

    engine::ObjectRef<engine::GameObject> holderRef(holder);
    engine::ObjectRef<UIStartup> splashRef(splash);
    Advance(0.4);  // 1.35 s: the blur is still on
    ASSERT_TRUE(holderRef);
    EXPECT_GT(Radius(), 0.0f);
    // Holding the material keeps it readable after the splash and its image are destroyed.
    const ui::MaterialPtr material = splash->BlurImage->material;
    Advance(0.05);  // 1.4 s: the blur has ended, the splash goes with the fade unfinished
    EXPECT_EQ(material->GetFloat(UIStartup::RadiusProperty), 0.0f);
    EXPECT_FALSE(holderRef);
    EXPECT_FALSE(splashRef);
    EXPECT_FALSE(UIStartup::Instance);
    EXPECT_FALSE(fade.IsComplete());
    EXPECT_FALSE(fade.IsActive());
}

TEST_F(UIStartupTest, DisablingStopsBothTweensWhereTheyAre) {
    splash->Show();
    splash->HideAndDestroy();
    // Both tweens are under way here: the logo is at three quarters of its fade, and the group is
    // 0.25 s past its delay.
    Advance(0.75);
    const float logoAlpha = splash->LogoImage()->alpha();
    const float groupAlpha = GroupAlpha();
    ASSERT_GT(logoAlpha, 0.0f);
    ASSERT_LT(logoAlpha, 1.0f);
    ASSERT_LT(groupAlpha, 1.0f);

    splash->SetEnabled(false);
    Advance(0.1);
    EXPECT_EQ(splash->LogoImage()->alpha(), logoAlpha);
    EXPECT_EQ(GroupAlpha(), groupAlpha);
    for (const tween::Tween* t : {&splash->FadeInTween(), &splash->FadeOutTween()}) {
        // Stopped is not finished: a tween cut short is neither active nor complete.
        EXPECT_FALSE(t->IsActive());
        EXPECT_FALSE(t->IsComplete());
    }
}

TEST_F(UIStartupTest, ASplashAtTheRootDestroysItself) {
    auto* go = engine::GameObject::Create("Lone splash");
    auto* lone = go->AddComponent<UIStartup>();
    lone->Inject(config);
    // With no parent the splash's own object stands in for the holder, so that is what gets
    // destroyed.
    EXPECT_EQ(lone->HolderObject(), go);
    engine::ObjectRef<UIStartup> ref(lone);
    lone->HideAndDestroy();  // no group, no blur image: it still goes when the blur would end
    // One frame past 1.4 s, the moment the blur would end.
    Advance(1.45);
    EXPECT_FALSE(ref);
}

} // namespace
