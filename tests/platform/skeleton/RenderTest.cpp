// Sample characters drawn offscreen: outfits show where they differ, a silhouette paints the fill colour.
#include "skeleton/SkeletonRenderers.h"
#include "skeleton/SkeletonJson.h"
#include "skeleton/Skin.h"
#include "support/EngineTest.h"

#include "engine/GameObject.h"
#include "ui/Camera.h"
#include "ui/Canvas.h"
#include "ui/RectTransform.h"
#include "ui/render/Display.h"

#include <gtest/gtest.h>

using namespace skeleton;

namespace {

// Fixture that gives each test its own offscreen display, camera and character asset. A test
// builds a figure with MakeFigure, calls Step() so that a frame is drawn, and then reads single
// pixels back with At or ReadPixel, so a pixel read before Step() shows nothing of the latest
// change.
class SkeletonRender : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ui::DisplayOptions o;
        o.mode = ui::DisplayMode::Offscreen;
        // Fatal assertions in SetUp make gtest skip the test body, so a test doesn't run with no
        // display or a null asset; TearDown still runs.
        ASSERT_TRUE(ui::Display::Open(o));
        auto* cam = engine::GameObject::Create("Main Camera")->AddComponent<ui::Camera>();
        cam->transform()->localPosition = {0, 0, -10};
        cam->backgroundColor = engine::Color::black();
        std::string error;
        asset = SkeletonDataAsset::Load(std::string(HOUSE_BINARY_DIR) + "/data/characters/hero_girl/hero_girl.skeleton.json", error);
        ASSERT_TRUE(asset) << error;
    }
    // Undoes SetUp in reverse: the base teardown runs while the display is still open, and the
    // display closes last.
    void TearDown() override {
        EngineTest::TearDown();
        ui::Display::Close();
    }

    // Builds a dressed figure at height -4.6. The object is inactive while the asset and the
    // starting animation are set, so both are in place when activation starts the component. The
    // skin follows activation, because it goes onto the live skeleton.
    SkeletonStateRenderer* MakeFigure(float x, std::initializer_list<const char*> parts) {
        auto* go = engine::GameObject::Create("figure");
        go->SetActive(false);
        go->transform()->localPosition = {x, -4.6f, 0};
        auto* r = go->AddComponent<SkeletonStateRenderer>();
        r->rig().skeletonDataAsset = asset;
        r->animated.startingAnimation = "Normal";
        go->SetActive(true);
        auto skin = std::make_shared<Skin>("CurrentHeroSkin");
        // Each part must name a skin of the asset, as the result is dereferenced at once.
        for (const char* p : parts) skin->AddSkin(*asset->data->FindSkin(p));
        r->skeleton()->SetSkin(skin);
        // The slots take their attachments from the new skin here; Update(0) then refreshes the
        // pose without moving the animation on.
        r->skeleton()->SetSlotsToSetupPose();
        r->Update(0);
        return r;
    }

    // Screen pixel of a world point (540 x 960 display, 96 pixels per world unit, centre 0, 0).
    static engine::Color32 At(float wx, float wy) {
        // The pixel y grows upwards with world y. At(-1.3, -2) reads x = 270 - 124.8 and y = 480 -
        // 192, which the casts cut to (145, 288).
        return ui::Display::ReadPixel(static_cast<int>(270 + wx * 96), static_cast<int>(480 + wy * 96));
    }

    std::shared_ptr<SkeletonDataAsset> asset;
};

TEST_F(SkeletonRender, TwoOutfitsDifferWhereTheOutfitDiffers) {
    MakeFigure(-1.3f, {"body/light", "wear/red_dress", "hair/long/black"});
    MakeFigure(1.3f, {"body/light", "wear/blue_dress", "hair/long/black"});
    Step();
    // The skirts (world y about -2 for a figure standing at -4.6).
    engine::Color32 left = At(-1.3f, -2.0f), right = At(1.3f, -2.0f);
    EXPECT_GT(left.r, 150);
    EXPECT_LT(left.b, 90);
    EXPECT_GT(right.b, 150);
    EXPECT_LT(right.r, 90);
    // The faces are the same skin tone on both.
    engine::Color32 faceL = At(-1.3f, 3.35f), faceR = At(1.3f, 3.35f);
    EXPECT_NEAR(faceL.r, faceR.r, 4);
    EXPECT_NEAR(faceL.g, faceR.g, 4);
    EXPECT_GT(faceL.r, 200);
    // Nothing is drawn beside the figures.
    engine::Color32 empty = At(0, -2.0f);
    // x = 0 lies midway between the figures at -1.3 and 1.3, so the sum of the channels must stay
    // near that of the black background.
    EXPECT_LT(empty.r + empty.g + empty.b, 20);
}

TEST_F(SkeletonRender, TheSilhouetteMaterialPaintsTheFigureInItsFillColour) {
    auto* r = MakeFigure(0, {"body/light", "wear/red_dress", "hair/long/black"});
    auto silhouette = ui::Material::Create("Custom/Silhouette");
    // In bytes this fill is 0.1686 * 255 = 43, 0.0705 * 255 = 18 and 0.298 * 255 = 76, the numbers
    // expected below.
    silhouette->SetColor("_FillColor", engine::Color(0.1686f, 0.0705f, 0.298f, 1));
    silhouette->SetFloat("_FillPhase", 1);
    // Overrides are keyed by the atlas material they replace, so each material of the asset needs
    // its own entry to leave no part in its usual colours.
    for (auto& m : asset->AtlasMaterials()) r->rig().customMaterialOverride[m] = silhouette;
    Step();
    // The dress at -2 and the face at 3.35 normally differ in colour; finding one colour at all
    // three heights shows that the texture's own colours are gone.
    for (float y : {-2.0f, 0.5f, 3.35f}) {
        engine::Color32 c = At(0, y);
        EXPECT_NEAR(c.r, 43, 6) << "y=" << y;
        EXPECT_NEAR(c.g, 18, 6) << "y=" << y;
        EXPECT_NEAR(c.b, 76, 6) << "y=" << y;
    }
    r->rig().customMaterialOverride.clear();
    Step();
    EXPECT_GT(At(0, -2.0f).r, 150) << "the atlas materials draw again";
}

TEST_F(SkeletonRender, TheCanvasRendererDrawsInsideTheCanvas) {
    engine::GameObject::Create("Canvas")->AddComponent<ui::Canvas>();
    auto* canvas = engine::FindObjectOfType<ui::Canvas>();
    auto* go = engine::GameObject::Create("figure", canvas->transform());
    go->SetActive(false);
    go->AddComponent<ui::RectTransform>()->SetSizeDelta({480, 920});
    auto* r = go->AddComponent<SkeletonCanvasRenderer>();
    r->rig().skeletonDataAsset = asset;
    // Here the skin comes from the asset by name instead of being assembled. Like the asset and
    // animation it is set before activation, and the check after activation shows that the
    // component picked it up.
    r->rig().initialSkinName = "wear/blue_dress";
    r->animated.startingAnimation = "Normal";
    go->SetActive(true);
    EXPECT_EQ(r->skeleton()->skin()->name(), "wear/blue_dress");
    Step();
    // The canvas is 1080 x 1920 drawn at half scale; the figure stands at the centre, its feet at
    // canvas y 0, the skirt from about 240 to 680 units above them.
    engine::Color32 skirt = ui::Display::ReadPixel(270, 480 + 170);
    EXPECT_GT(skirt.b, 150);
    EXPECT_LT(skirt.r, 90);
}

} // namespace

namespace {

TEST_F(SkeletonRender, AnAdditiveSlotAddsItsLightToThePicture) {
    // Half blue gives the background a channel value of about 128, which an opaque figure hides
    // and an additive one lets through.
    ui::Camera::allCameras().front()->backgroundColor = engine::Color{0, 0, 0.5f, 1};
    MakeFigure(-1.3f, {"body/light", "wear/red_dress", "hair/long/black"});
    Step();
    engine::Color32 normal = At(-1.3f, 3.35f);
    EXPECT_NEAR(normal.b, 0xb3, 6); // the skin tone hides the blue behind it
    // The blend mode belongs to the asset's slot data, not to the figure, and the existing figure
    // follows the change at the next Step().
    for (auto& slot : asset->data->slots) slot.blendMode = ui::BlendMode::Additive;
    Step();
    engine::Color32 lit = At(-1.3f, 3.35f);
    // 0xb3 is 179, and 179 + 128 = 307 is more than a channel holds, so blue ends up at its
    // maximum of 255.
    EXPECT_GT(lit.b, 250); // skin plus the blue behind it
    EXPECT_GE(lit.r, normal.r); // light only adds, layers over each other too
    engine::Color32 beside = At(0, -2.0f);
    EXPECT_NEAR(beside.b, 128, 2);
    EXPECT_LT(beside.r, 4);
    // The slot data is shared through the asset, so the mode is put back after the check.
    for (auto& slot : asset->data->slots) slot.blendMode = ui::BlendMode::Alpha;
}

TEST(SkeletonSlots, ABlendNameOtherThanTheKnownOnesIsALoadError) {
    for (const char* blend : {"normal", "additive", "premultiplied", "sparkle"}) {
        // The smallest skeleton that reaches the blend name: one bone and one slot, with an empty
        // atlas. Only the name varies between passes, so a failure can come from nothing else.
        std::string json = std::string(R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root", "blend": ")") +
                           blend + R"("}]})";
        std::string error;
        auto data = SkeletonJson::ReadSkeleton(json, {}, error);
        if (std::string(blend) == "sparkle") {
            EXPECT_FALSE(data);
            // The error has to quote the rejected name, so that whoever edits the data can find
            // it.
            EXPECT_NE(error.find("sparkle"), std::string::npos) << error;
        } else {
            ASSERT_TRUE(data) << error;
        }
    }
}

} // namespace
