// The screen effects as the book scene lays them out (ScreenFxRig): fades, the sleep vignette and the
// flash, stepped with the real tweens; and the effect tags through the real chapter runner.
#include "StageContent.h"

#include "inkstage/ScreenFxRig.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "tween/Ease.h"
#include "ui/Camera.h"

#include <cmath>

namespace Quorvane::Talewind::stagetest {
namespace {

// The checks below stay a few hundredths of a second clear of the phase ends, so this frame length
// must remain shorter than those margins.
constexpr double kFrame = 0.01;

/// Steps frames of kFrame seconds up to `seconds` after the start of the test's clock.
class Clock {
public:
    void To(double seconds) {
        // Half a frame of tolerance absorbs the rounding of the sum. For 0.5 s, fifty frames may
        // add up to slightly less than 0.5, and a plain comparison would then run a fifty-first. A
        // time already passed runs no frame.
        while (_now + kFrame / 2 < seconds) {
            engine::Application::Step(kFrame);
            _now += kFrame;
        }
    }
    double now() const { return _now; }

private:
    // Counts from the creation of the clock, not from an effect. Create it right after starting
    // the effect whose times are checked, with no steps between.
    double _now = 0;
};

// Builds the effects rig on a camera of its own. No chapter is involved, so the effects are called
// directly and their values read from the rig's parts.
class ScreenFxTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        camera = engine::GameObject::Create("Main Camera")->AddComponent<ui::Camera>();
        // The size is set before the rig is built, and the flash tests expect the camera to return
        // to this 8.
        camera->orthographicSize = 8;
        fx = ScreenFxRig::Build(*camera);
        Step(1);
    }
    ui::Image& fader() { return *fx->faderImage; }
    ColorfulVignetteEffect& vignette() { return *fx->colorfulVignette; }
    BlurryFlashFx& flash() { return *fx->suddenFlashFx; }
    // Whether the fader is on is separate from its alpha: a timed fade-out switches it on while it
    // is still fully transparent.
    bool faderOn() { return fader().gameObject()->activeSelf(); }

    ui::Camera* camera = nullptr;
    MScreenFX* fx = nullptr;
};

TEST_F(ScreenFxTest, FadesSwitchTheFaderAndLandOnTheirEnds) {
    EXPECT_FALSE(faderOn());
    // A time of zero lands on the end at once; the colour is checked before any frame has run.
    fx->FadeOut(0, "000000");
    EXPECT_TRUE(faderOn());
    EXPECT_EQ(fader().color, engine::Color(0, 0, 0, 1)) << "black at once";
    Step(120);
    EXPECT_TRUE(faderOn()) << "it stays black until a fade-in";
    EXPECT_EQ(fader().color.a, 1);

    fx->FadeIn(1, "");
    EXPECT_EQ(fader().color, engine::Color(0, 0, 0, 1)) << "an empty colour fades from black";
    Clock clock;
    clock.To(0.5);
    EXPECT_GT(fader().color.a, 0.05f);
    EXPECT_LT(fader().color.a, 0.95f);
    // Five frames past the end of the one-second fade, so the switch-off at its end has had time
    // to run.
    clock.To(1.05);
    EXPECT_FALSE(faderOn());

    fx->FadeOut(1, "FF8000");
    EXPECT_TRUE(faderOn());
    EXPECT_NEAR(fader().color.r, 1, 1e-6);
    // The colour is read as pairs of hexadecimal digits: the green pair 80 is 128, which gives
    // 128/255, about 0.502.
    EXPECT_NEAR(fader().color.g, 128 / 255.0, 1e-6);
    EXPECT_EQ(fader().color.a, 0);
    // 110 frames of 0.01 s make 1.1 s, past the end of the fade. Unlike a fade-in, it leaves the
    // fader on.
    Step(110, kFrame);
    EXPECT_EQ(fader().color.a, 1);
    EXPECT_TRUE(faderOn());
}

TEST_F(ScreenFxTest, FadeInOutGoesToTheColourHoldsAndComesBack) {
    // The colour is reached at 0.5 s, held until 1.5 s and gone at 2.0 s. The times below lie just
    // inside or just after these borders.
    fx->FadeInOut(0.5f, 1, 0.5f, "FFFFFF");
    Clock clock;
    clock.To(0.53);
    EXPECT_EQ(fader().color, engine::Color(1, 1, 1, 1));
    clock.To(1.45);
    EXPECT_EQ(fader().color.a, 1) << "held for the stay time";
    clock.To(1.8);
    EXPECT_LT(fader().color.a, 1);
    EXPECT_TRUE(faderOn());
    clock.To(2.05);
    EXPECT_FALSE(faderOn());
}

TEST_F(ScreenFxTest, ALaterFadeEndsTheRunningOneSoItsEndCannotSwitchTheFaderOff) {
    fx->FadeIn(1, "000000");
    Clock clock;
    clock.To(0.5);
    fx->FadeOut(1, "000000");
    // The fade-in would have ended at 1.0 s and the fade-out ends at 1.5 s, so at 1.6 s both ends
    // have passed and a surviving one would show.
    clock.To(1.6);
    EXPECT_TRUE(faderOn()) << "the fade-in's end would have switched it off";
    EXPECT_EQ(fader().color.a, 1);

    fx->FadeInOut(0.2f, 0.2f, 0.2f, "000000");
    // 0.3 s into a fade-in-out that runs from 1.6 to 2.2 s, the colour is being held and the way
    // back has not begun. That way back must be ended too, although it is still to come.
    clock.To(1.9);
    fx->FadeOut(0.5f, "000000");
    // The new fade-out ends at 2.4 s and the replaced fade would have ended at 2.2 s; both lie
    // behind this point.
    clock.To(2.6);
    EXPECT_TRUE(faderOn()) << "nor the end of a fade-in-out's second half";
    EXPECT_EQ(fader().color.a, 1);
}

TEST_F(ScreenFxTest, AColourThatIsNotHexadecimalWarnsAndFadesToBlack) {
    // Announced before the call because the warning comes from within it.
    ExpectLogged("[MScreenFX] Colour 'zz' is not hexadecimal RRGGBB; black is used");
    fx->FadeOut(0, "zz");
    EXPECT_EQ(fader().color, engine::Color(0, 0, 0, 1));
    EXPECT_EQ(log.Count(engine::LogType::Warning, "[MScreenFX] Colour 'zz'"), 1u);
}

// One step of the sleep effect: the property it moves, the value it ends on and when it ends. Both
// sleep tests walk through such a list.
struct Phase {
    const char* what;
    double end; // fraction of the time
    std::function<float(const ColorfulVignetteEffect&)> value;
    float target;
};

float BlendX(const ColorfulVignetteEffect& v) { return v.blending.x; }
float Radius(const ColorfulVignetteEffect& v) { return v.radius; }
float Overlay(const ColorfulVignetteEffect& v) { return v.colorOverlay.a; }

// Each phase is looked at twice, just before and just after its end, so one that finishes early
// fails as much as one that is late. With 2 s the ends are at 0.3, 1.3 and 1.7 s.
TEST_F(ScreenFxTest, TheSleepShowsPhasesEndAtFifteenSixtyFiveAndEightyFivePercent) {
    EXPECT_FALSE(vignette().enabled()) << "the effect starts with the vignette off";
    const double T = 2;
    fx->ShowSleep(float(T));
    EXPECT_TRUE(vignette().enabled());
    EXPECT_EQ(vignette().blending.y, 1);
    Clock clock;
    // The phases must be listed by rising end, because the clock cannot go back.
    for (const Phase& p : {Phase{"inner edge", 0.15, BlendX, 0}, Phase{"radius", 0.65, Radius, 0},
                           Phase{"overlay", 0.85, Overlay, 1}}) {
        clock.To(p.end * T - 0.05);
        EXPECT_GT(std::fabs(p.value(vignette()) - p.target), 1e-4) << p.what << " has not ended yet";
        clock.To(p.end * T + 0.02);
        EXPECT_NEAR(p.value(vignette()), p.target, 1e-6) << p.what;
    }
    // The lock is free at 1.72 s, although the show was given 2 s: it lasts until the last phase
    // ends, not for the whole time.
    EXPECT_FALSE(fx->sleepFx()->isLocked());
}

TEST_F(ScreenFxTest, TheSleepHidesPhasesEndAtFiftyEightyFiveAndAHundredPercent) {
    // An immediate show puts the vignette into its shown state. The lock has to be free
    // afterwards, or the hide would wait and all the times below would shift.
    fx->ShowSleep(0);
    Step(3);
    ASSERT_FALSE(fx->sleepFx()->isLocked());
    const double T = 2;
    fx->HideSleep(float(T));
    Clock clock;
    // For 2 s the ends are at 1.0, 1.7 and 2.0 s. The vignette has to stay enabled up to the last
    // of them, since it is still drawn while the inner edge moves back.
    for (const Phase& p : {Phase{"overlay", 0.5, Overlay, 0}, Phase{"radius", 0.85, Radius, 5},
                           Phase{"inner edge", 1.0, BlendX, 1}}) {
        clock.To(p.end * T - 0.05);
        EXPECT_GT(std::fabs(p.value(vignette()) - p.target), 1e-4) << p.what << " has not ended yet";
        EXPECT_TRUE(vignette().enabled());
        clock.To(p.end * T + 0.02);
        EXPECT_NEAR(p.value(vignette()), p.target, 1e-6) << p.what;
    }
    EXPECT_FALSE(vignette().enabled()) << "the hide's end switches the vignette off";
}

TEST_F(ScreenFxTest, AHideAskedForDuringAShowWaitsForItsLastPhase) {
    fx->ShowSleep(1);
    // The hide is asked for at once, but the show holds the lock until 0.85 s. The hide then takes
    // its full second and ends at 1.85 s, which the checks at 1.82 and 1.9 s enclose.
    fx->HideSleep(1);
    Clock clock;
    clock.To(0.83);
    EXPECT_GT(Overlay(vignette()), 0.5f) << "the show's overlay still rises";
    EXPECT_EQ(Radius(vignette()), 0);
    clock.To(0.95);
    EXPECT_LT(Overlay(vignette()), 1) << "the hide has started after the show's end";
    EXPECT_TRUE(vignette().enabled());
    clock.To(1.82);
    EXPECT_TRUE(vignette().enabled());
    clock.To(1.9);
    EXPECT_FALSE(vignette().enabled());
}

// Times that keep the three tracks apart, counted after the start delay. The fader peaks at 0.2,
// holds to 0.3 and is out at 0.6. The blur peaks at 0.3, holds to 0.5 and is out at 0.9. The zoom
// peaks at 0.35, holds to 0.45 and is back at 0.85. Changing a value here moves the times checked
// in both flash tests.
BlurryFlashFx::FlashParams Distinct() {
    BlurryFlashFx::FlashParams f;
    f.StartDelay = 0.1f;
    f.FadeInAlpaMax = 0.6f;
    f.FadeInDuration = 0.2f;
    f.FadeOutDelay = 0.1f;
    f.FadeOutDuration = 0.3f;
    f.BlurDelay = 0.05f;
    f.BlurInDuration = 0.25f;
    f.BlurAmount = 4;
    f.BlurOutDelay = 0.2f;
    f.BlurOutDuration = 0.4f;
    f.FovDelay = 0.15f;
    f.FovIncDuration = 0.2f;
    f.FovIncAmount = 2;
    f.FovResetDelay = 0.1f;
    f.FovResetDuration = 0.4f;
    return f;
}

float BlurRadius(BlurryFlashFx& flash) { return flash.blur->GetFloat("_Radius", -1); }

TEST_F(ScreenFxTest, AFlashPlaysEveryParameterInItsOrder) {
    BlurryFlashFx::FlashParams f = Distinct();
    // Replaces the rig's own list, so exactly one flash with known values plays.
    flash().flashes = {f};
    EXPECT_EQ(flash().basicSize(), 8);
    fx->PlaySunnedFlash();
    ui::Image& white = *flash().fader;
    EXPECT_EQ(white.color, engine::Color(1, 1, 1, 0));
    Clock clock;
    // Times from the flash's start (after its delay of 0.1 s).
    auto at = [&](double t) { clock.To(0.1 + t + 0.015); };
    at(0.2);
    EXPECT_NEAR(white.color.a, 0.6f, 1e-6) << "fader at its peak after FadeInDuration";
    at(0.3);
    EXPECT_NEAR(white.color.a, 0.6f, 1e-6) << "held for FadeOutDelay";
    EXPECT_NEAR(BlurRadius(flash()), 4, 1e-6) << "blur at its peak after BlurDelay + BlurInDuration";
    at(0.35);
    EXPECT_NEAR(camera->orthographicSize, 10, 1e-5) << "zoomed by FovIncAmount after FovDelay + FovIncDuration";
    at(0.45);
    EXPECT_NEAR(camera->orthographicSize, 10, 1e-5) << "held for FovResetDelay";
    at(0.6);
    EXPECT_NEAR(white.color.a, 0, 1e-6) << "fader out after FadeOutDuration";
    // Halfway through the reset the out-cubic ease has gone 7/8 of the way.
    clock.To(0.1 + 0.45 + 0.2);
    // Out-cubic gives 1 - 0.5³ = 0.875 at half time, so the size is 10 - 2 · 0.875 = 8.25. The
    // tolerance of 0.1 is narrow enough to keep 8.5 out.
    EXPECT_NEAR(camera->orthographicSize, 10 - 2 * tween::Evaluate(tween::Ease::OutCubic, 0.5f), 0.1)
        << "out-quad would be at 8.5";
    at(0.85);
    EXPECT_NEAR(camera->orthographicSize, 8, 1e-5);
    at(0.9);
    EXPECT_NEAR(BlurRadius(flash()), 0, 1e-6) << "blur out after BlurOutDelay + BlurOutDuration";
}

TEST_F(ScreenFxTest, AFlashThatStartsKillsTheEarlierFlashsTweensAndGoesOnFromTheirValues) {
    BlurryFlashFx::FlashParams first = Distinct();
    // The first flash starts at once and the second 0.3 s later, while the first is still zooming
    // in.
    first.StartDelay = 0;
    BlurryFlashFx::FlashParams second = Distinct();
    second.StartDelay = 0.3f;
    second.FadeInAlpaMax = 0.2f;
    second.FovIncAmount = 1;
    flash().flashes = {first, second};
    fx->PlaySunnedFlash();
    Clock clock;
    clock.To(0.3 - 0.005);
    // Read just before the second flash starts; this is the size it must go on from.
    float size = camera->orthographicSize;
    EXPECT_GT(size, 9) << "the first flash has zoomed";
    clock.To(0.3 + 0.2 + 0.015);
    EXPECT_NEAR(flash().fader->color.a, 0.2f, 1e-6) << "the second flash's peak";
    clock.To(0.3 + 0.35 + 0.015);
    // The second zoom adds its amount to the size it finds, not to 8. The wide tolerance covers
    // what the first flash still zooms between the reading and its end.
    EXPECT_NEAR(camera->orthographicSize, size + 1, 0.1) << "zoomed from where the first flash left it";
    clock.To(0.3 + 1.2);
    // The reset goes to the basic size. Returning to the size found at the second start would
    // leave the camera zoomed in for good.
    EXPECT_NEAR(camera->orthographicSize, 8, 1e-5) << "back to the size at start";
}

// --- through the runner ---

class EffectsChapterTest : public ChapterTest {
protected:
    EffectsChapterTest() : ChapterTest("effects") {}
    void SetUp() override {
        ChapterTest::SetUp();
        camera = engine::GameObject::Create("Main Camera")->AddComponent<ui::Camera>();
        fx = ScreenFxRig::Build(*camera);
        // Replaces the effects binding before the chapter starts, so the tags' commands act on
        // this rig and its parts can be read.
        scene->container.Rebind<CScreenFX>().FromInstance(static_cast<CScreenFX*>(fx));
    }
    ui::Image& fader() { return *fx->faderImage; }
    bool faderOn() { return fader().gameObject()->activeSelf(); }
    /// The reader's tap once the shown line has settled, then the seconds until the next line shows.
    double TapUntil(const std::string& words) {
        // Half a second passes before the tap and is not part of the result, which counts only
        // from the tap on.
        Step(50, kFrame);
        runnerScene->Tap();
        return SecondsUntilText(words, kFrame);
    }

    ui::Camera* camera = nullptr;
    MScreenFX* fx = nullptr;
};

TEST_F(EffectsChapterTest, EachEffectTagHoldsItsLineForItsTimeAndTheProfileKeepsALastingFade) {
    BookProfileData& profile = scene->profile;
    runnerScene->Start();
    // The line waits for its tag's fade, so the time until it shows equals the fade's length.
    EXPECT_NEAR(SecondsUntilText("Dark.", kFrame), 1, 0.05);
    EXPECT_TRUE(faderOn());
    EXPECT_EQ(fader().color, engine::Color(0, 0, 0, 1));
    EXPECT_TRUE(profile.faded);
    EXPECT_EQ(profile.fadeColor, "000000");

    EXPECT_NEAR(TapUntil("Light."), 1, 0.05);
    EXPECT_EQ(fader().color.r, 1) << "from white: the blank after the comma is no part of the colour";
    // The line appears about when the fade ends; two more frames let the end switch the fader off.
    Step(2);
    EXPECT_FALSE(faderOn());
    EXPECT_FALSE(profile.faded);
    EXPECT_EQ(profile.fadeColor, "000000") << "a fade-in leaves the colour";

    // Two seconds here are the whole fade-in-out, there and back, and the line waits for all of
    // it.
    EXPECT_NEAR(TapUntil("Blink."), 2, 0.05);
    Step(2);
    EXPECT_FALSE(faderOn());
    EXPECT_FALSE(profile.faded) << "a fade-in-out is not remembered";

    EXPECT_NEAR(TapUntil("Sleep."), 2, 0.05);
    EXPECT_EQ(fx->colorfulVignette->colorOverlay.a, 1);
    EXPECT_NEAR(TapUntil("Wake."), 2, 0.05);
    Step(2);
    EXPECT_FALSE(fx->colorfulVignette->enabled());

    EXPECT_NEAR(TapUntil("Flash."), 0.3, 0.05);

    // Registered before the tap, since the tag runs as soon as the reader moves on.
    ExpectLogged("[MScreenFX] Colour 'zz' is not hexadecimal RRGGBB; black is used");
    EXPECT_NEAR(TapUntil("Odd colour."), 1, 0.05);
    EXPECT_EQ(fader().color, engine::Color(0, 0, 0, 1));
    // The profile keeps the tag's raw text, blank included, while the screen shows the black that
    // replaced it.
    EXPECT_EQ(profile.fadeColor, " zz") << "stored as the tag gave it";

    EXPECT_LT(TapUntil("At once."), 0.1);
    EXPECT_TRUE(faderOn());
    EXPECT_EQ(fader().color, engine::Color(0, 0, 0, 1));
}

TEST_F(EffectsChapterTest, MalformedEffectTagsWarnAndCompleteWithoutActing) {
    // The way to the malformed line leads past the odd colour, whose warning has to be expected
    // here as well.
    ExpectLogged("[MScreenFX] Colour 'zz'");
    runnerScene->Start();
    ASSERT_GE(SecondsUntilText("Dark."), 0);
    // Seven lines follow "Dark.", the last being "At once."; the next one carries the malformed
    // tags.
    for (int i = 0; i < 7; ++i) Next();
    ASSERT_NE(LastText().find("At once."), std::string::npos) << LastText();
    // The line before leaves the screen black. Clearing it first gives the later checks a meaning:
    // a fader that is on afterwards could only come from a malformed tag.
    fx->FadeIn(0, "000000");
    Step(3);
    ASSERT_FALSE(faderOn());
    // A copy, so the comparison below is with the state before the tags ran.
    BookProfileData before = scene->profile;

    ExpectLogged("Bad parameter");
    EXPECT_LT(TapUntil("Malformed."), 0.1) << "the line is not held up";
    // Each of the four commands has to warn exactly once under its own name, so one that stayed
    // silent is not covered by another's warning.
    EXPECT_EQ(log.Count(engine::LogType::Warning, "[CmdFadeInOut] Bad parameter ''"), 1u);
    EXPECT_EQ(log.Count(engine::LogType::Warning, "[CmdFadeIn] Bad parameter 'soon'"), 1u);
    EXPECT_EQ(log.Count(engine::LogType::Warning, "[CmdSleepIn] Bad parameter ''"), 1u);
    EXPECT_EQ(log.Count(engine::LogType::Warning, "[CmdStartCutscene] Bad parameter ''"), 1u);
    EXPECT_FALSE(faderOn());
    EXPECT_FALSE(fx->colorfulVignette->enabled());
    EXPECT_EQ(scene->profile.faded, before.faded);
    EXPECT_EQ(scene->cutscenePlayer->currentCutscene(), nullptr);
}

} // namespace
} // namespace Quorvane::Talewind::stagetest
