/*
 * Drives a FadeController over two camera tints and a canvas group, advancing frames by hand and
 * reading back the colours and alpha it leaves. The fixture wires the three faders while their
 * objects are inactive and then wakes them, so a test begins with both tints transparent. A
 * typical test starts a fade, moves time on with Step(frames, seconds per frame) and compares the
 * result. One test reads a rendered pixel instead, and the last looks at what
 * FXBlurryFlashController logs as it wakes.
 */
#include "nodeplayer/FadeController.h"

#include "engine/GameObject.h"

#include "platform/ui/UITest.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

using Talewind::Game::FX::FadeController;
using Talewind::Game::FX::FXBlurryFlashController;
using Talewind::Utilities::Fx::CameraFade;

// Interpolated floats seldom land exactly, hence the tolerance. Alpha and colour both count, so
// two fully transparent tints of different colours are not equal.
bool Near(engine::Color a, engine::Color b) {
    return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f &&
           std::abs(a.a - b.a) < 1e-4f;
}

class Fades : public uitest::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        locations = MakeCamera("Locations", engine::Color(1, 1, 1, 1));
        characters = MakeCamera("Characters", engine::Color(0, 0, 0, 0));
        auto* over = characters->gameObject()->GetComponent<ui::Camera>();
        over->clearFlags = ui::CameraClearFlags::Depth; // draws over the locations camera
        over->depth = 1;
        engine::GameObject* ui = engine::GameObject::Create("GameCanvas");
        canvas = ui->AddComponent<ui::CanvasGroup>();
        engine::GameObject* go = engine::GameObject::Create("Fade");
        // Inactive while the fields are filled, so that the controller wakes with all three faders
        // in place.
        go->SetActive(false);
        fades = go->AddComponent<FadeController>();
        fades->locationsFader = locations;
        fades->charactersFader = characters;
        fades->uiFader = canvas;
        go->SetActive(true);
    }
    CameraFade* MakeCamera(const char* name, engine::Color background) {
        engine::GameObject* go = engine::GameObject::Create(name);
        // The same order matters here: the shader has to be set before the fade component wakes.
        go->SetActive(false);
        go->AddComponent<ui::Camera>()->backgroundColor = background;
        auto* fade = go->AddComponent<CameraFade>();
        fade->shader = ui::Shader::Find("Hidden/CameraFade");
        go->SetActive(true);
        return fade;
    }

    CameraFade* locations = nullptr;
    CameraFade* characters = nullptr;
    ui::CanvasGroup* canvas = nullptr;
    FadeController* fades = nullptr;
};

TEST_F(Fades, FromNoTintTheAlphaRisesWhileTheColourStaysBlack) {
    int done = 0;
    fades->FadeLocations(engine::Color(0, 0, 0, 1), 1, std::nullopt, [&] { ++done; });
    // Eight frames of 0.125 s add up to exactly one second. Alpha goes 0.125, 0.25 and so on up to
    // 1 on the eighth frame, yet the completion waits for a ninth.
    for (int i = 0; i < 8; ++i) {
        Step(1, 0.125);
        const engine::Color c = locations->Color();
        EXPECT_FLOAT_EQ(c.r + c.g + c.b, 0);
        EXPECT_NEAR(c.a, (i + 1) * 0.125, 1e-4);
    }
    EXPECT_EQ(done, 0) << "completes on the first step past the duration";
    Step(1, 0.125);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(Near(characters->Color(), engine::Color(0, 0, 0, 0)));
}

TEST_F(Fades, FromATintTheFadeStartsAtItsColour) {
    locations->SetValue(engine::Color(1, 0, 0, 0.5f));
    fades->FadeLocations(engine::Color(0, 0, 1, 1), 1, std::nullopt, nullptr);
    Step(1, 0.5);
    // Halfway between (1, 0, 0, 0.5) and (0, 0, 1, 1) in every channel: alpha is 0.5 + 0.5 * 0.5 =
    // 0.75.
    EXPECT_TRUE(Near(locations->Color(), engine::Color(0.5f, 0, 0.5f, 0.75f)));
}

TEST_F(Fades, ASecondFadeContinuesFromTheReachedColourAndOnlyItsCompletionRuns) {
    std::vector<int> done;
    fades->FadeCharacters(engine::Color(1, 1, 1, 1), 1, std::nullopt, [&] { done.push_back(1); });
    Step(1, 0.5);
    const engine::Color reached = characters->Color();
    EXPECT_TRUE(Near(reached, engine::Color(1, 1, 1, 0.5f)));
    fades->FadeCharacters(engine::Color(0, 0, 0, 1), 0, std::nullopt, [&] { done.push_back(2); });
    EXPECT_TRUE(Near(characters->Color(), reached)) << "no change before the next frame";
    Step(1, 0.1);
    EXPECT_TRUE(Near(characters->Color(), engine::Color(0, 0, 0, 1))) << "a zero duration lands at the next frame";
    // Two more seconds outlast what was left of the first fade, so its completion would turn up
    // here if it were still running.
    Step(20, 0.1);
    EXPECT_EQ(done, std::vector<int>{2});
}

TEST_F(Fades, ACurveShapesTheFadeAndIsClamped) {
    // The line runs from 0 to 2 over the duration: at 0.25 s the weight is 0.5, and at 0.75 s it
    // would be 1.5 but is held at 1.
    fades->FadeLocations(engine::Color(0, 0, 0, 1), 1, engine::AnimationCurve::Linear(0, 0, 1, 2), nullptr);
    Step(1, 0.25);
    EXPECT_NEAR(locations->Color().a, 0.5f, 1e-4f);
    Step(1, 0.5);
    EXPECT_NEAR(locations->Color().a, 1, 1e-4f) << "the weight never passes 1";
}

TEST_F(Fades, TheUiAlphaLeavesTheCamerasAlone) {
    int done = 0;
    fades->FadeUI(0, 0.5f, std::nullopt, [&] { ++done; });
    Step(1, 0.25);
    EXPECT_NEAR(canvas->alpha, 0.5f, 1e-4f);
    // The total is now 0.85 s, past the 0.5 s duration, so the fade has both landed and completed.
    Step(2, 0.3);
    EXPECT_FLOAT_EQ(canvas->alpha, 0);
    fades->FadeUI(1, 0.5f, std::nullopt, [&] { ++done; });
    Step(3, 0.3);
    EXPECT_FLOAT_EQ(canvas->alpha, 1);
    EXPECT_EQ(done, 2);
    EXPECT_TRUE(Near(locations->Color(), engine::Color(0, 0, 0, 0)));
    EXPECT_TRUE(Near(characters->Color(), engine::Color(0, 0, 0, 0)));
}

TEST_F(Fades, AFrameShowsTheTint) {
    Step();
    EXPECT_TRUE(uitest::Near(Pixel(270, 480), engine::Color32{255, 255, 255, 255}));
    fades->FadeLocations(engine::Color(0, 0, 0, 1), 0, std::nullopt, nullptr);
    // The first step lets the zero-length fade land, the second draws a whole frame with the tint
    // already in place.
    Step();
    Step();
    EXPECT_TRUE(uitest::Near(Pixel(270, 480), engine::Color32{0, 0, 0, 255}));
}

TEST_F(Fades, TheFlashControllerChecksItsLayers) {
    engine::GameObject* go = engine::GameObject::Create("Flash");
    go->SetActive(false);
    auto* flash = go->AddComponent<FXBlurryFlashController>();
    ExpectLogged("Flash:  backgroundLayer is null");
    go->SetActive(true);
    go = engine::GameObject::Create("Flash2");
    go->SetActive(false);
    flash = go->AddComponent<FXBlurryFlashController>();
    // With the layers present but empty, the check gets past the null layer and names a field
    // inside it.
    for (auto* layer : {&flash->backgroundLayer, &flash->foregroundLayer, &flash->topLayer}) {
        *layer = std::make_shared<FXBlurryFlashController::LayerComponents>();
    }
    ExpectLogged("backgroundLayer->flashFader not set");
    go->SetActive(true);
}

} // namespace
