// The blurred capture of the screen: the cameras drawn into a small picture, blurred both ways.
#include "inkstage/BlurController.h"

#include "engine/Device.h"
#include "engine/GameObject.h"
#include "support/EngineTest.h"
#include "ui/Camera.h"
#include "ui/RenderTexture.h"
#include "ui/SpriteRenderer.h"

#include <gtest/gtest.h>

namespace Quorvane::Talewind {
namespace {

// Captures a view that is half white and half black, then reads pixels back to check the size, the
// blur and the state left behind. SetUp builds the camera and the white sprite first, then the
// controller with its material, tools object and tint picture. The tests call GenBlurTexture
// directly, with and without the tint. The active render target is global, so TearDown clears it.
class BlurControllerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetSize(666, 1332); // a capture of 100 x 200
        auto* cam = engine::GameObject::Create("Main Camera")->AddComponent<ui::Camera>();
        cam->transform()->localPosition = {0, 0, -10};
        // A half height of 1 makes the view 2 units high and, on a screen half as wide as high, 1
        // unit wide: x runs from -0.5 to 0.5.
        cam->orthographicSize = 1;
        cam->backgroundColor = engine::Color(0, 0, 0, 1);
        // White over the left half of the view.
        auto* white = engine::GameObject::Create("White")->AddComponent<ui::SpriteRenderer>();
        white->sprite = ui::Sprite::Create(ui::Texture::Solid(50, 200, {255, 255, 255, 255}));
        // Centred at -0.25 and half a unit wide, the sprite spans -0.5 to 0, exactly the left
        // half.
        white->transform()->localPosition = {-0.25f, 0, 0};
        // Stays in scope to the end of SetUp, so it covers every assignment to the controller
        // below.
        engine::DeferActivation wired; // as the scene sets its fields before it wakes
        engine::GameObject* object = engine::GameObject::Create("Blur");
        tools = engine::GameObject::Create("Tools");
        tools->SetActive(false);
        tint = engine::GameObject::Create("Tint", tools->transform())->AddComponent<ui::Image>();
        tint->gameObject()->SetActive(false);
        blur = object->AddComponent<BlurController>();
        blur->blurMaterial = ui::Material::Create("Custom/SeparableBlur");
        blur->toolsObject = tools;
        blur->tintImage = tint;
    }
    void TearDown() override {
        ui::RenderTexture::SetActive(nullptr);
        EngineTest::TearDown();
    }
    // The scene is black and white only, so the red channel alone gives the brightness.
    static int Red(const ui::SpritePtr& sprite, int x, int y) { return sprite->texture->GetPixel(x, y).r; }

    BlurController* blur = nullptr;
    engine::GameObject* tools = nullptr;
    ui::Image* tint = nullptr;
};

TEST_F(BlurControllerTest, TheCaptureIsTheScreenDownsampledAndBlurredAcrossEdges) {
    Step(1);
    ASSERT_NE(blur->material, nullptr);
    EXPECT_NE(blur->material, blur->blurMaterial) << "its own copy";
    // Counted before the capture, so the later check sees only what the capture adds: at most one
    // temporary may stay out.
    int temporaries = ui::RenderTexture::temporaryCount();
    ui::SpritePtr sprite = blur->GenBlurTexture(false);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->texture->width(), 100);
    EXPECT_EQ(sprite->texture->height(), 200);
    EXPECT_EQ(sprite->pivot, engine::Vector2(0.5f, 0.5f));
    // The edge lies between columns 49 and 50. Columns 10 and 90 are 40 pixels away from it,
    // beyond the reach of the blur, and must stay nearly pure.
    EXPECT_GT(Red(sprite, 10, 100), 245) << "inside the white half";
    EXPECT_LT(Red(sprite, 90, 100), 10) << "inside the black half";
    int edgeLeft = Red(sprite, 49, 100), edgeRight = Red(sprite, 50, 100);
    EXPECT_LT(edgeLeft, 245) << "the edge is blurred";
    EXPECT_GT(edgeRight, 10);
    EXPECT_EQ(ui::RenderTexture::active(), nullptr) << "the active target is restored";
    EXPECT_LE(ui::RenderTexture::temporaryCount(), temporaries + 1);
    // The material copy must not keep pointing at a texture of the finished capture.
    EXPECT_EQ(blur->material->mainTexture, nullptr);
    EXPECT_FALSE(tools->activeSelf()) << "an untinted capture leaves the tools alone";
}

TEST_F(BlurControllerTest, ATintedCaptureShowsTheTintPictureAndHidesTheToolsAfter) {
    blur->GenBlurTexture(true);
    EXPECT_FALSE(tools->activeSelf());
    // activeSelf is the picture's own flag. Its parent, the tools object, is inactive again, so
    // the picture isn't active in the hierarchy.
    EXPECT_TRUE(tint->gameObject()->activeSelf());
}

} // namespace
} // namespace Quorvane::Talewind
