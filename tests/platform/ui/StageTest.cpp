/*
 * Renders small scenes on an offscreen display and checks them by reading single pixels back. The
 * fixture supplies a main camera 10 units in front of the origin and a helper that places sprites;
 * the drawing tests build a scene, call Step() to run a frame and sample a few points. At 100
 * pixels per world unit, with the origin at pixel (270, 480), world point (x, y) lands on (270 +
 * 100x, 480 + 100y), which is where the sample points come from. After a component or material is
 * changed, another Step() has to come before the next sample.
 */
#include "UITest.h"

#include "support/TempDir.h"
#include "ui/Camera.h"
#include "ui/ImageEffect.h"
#include "ui/MeshRenderer.h"
#include "ui/SpriteAtlas.h"
#include "ui/SpriteRenderer.h"
#include "ui/Canvas.h"
#include "ui/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>

using engine::Color;
using engine::Color32;
using engine::GameObject;
using engine::Vector3;
using namespace ui;

namespace {

/// A w x h texture whose left half is `left` and right half `right`.
TexturePtr TwoTone(int w, int h, Color32 left, Color32 right) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    // The right part takes w - w / 2 columns, so an odd width leaves no column unpainted: w = 5
    // gives 2 on the left and 3 on the right.
    SDL_Rect l{0, 0, w / 2, h}, r{w / 2, 0, w - w / 2, h};
    // SDL_FillRect stores the mapped pixel without blending, so the alpha passed in ends up in the
    // texture.
    SDL_FillRect(s, &l, SDL_MapRGBA(s->format, left.r, left.g, left.b, left.a));
    SDL_FillRect(s, &r, SDL_MapRGBA(s->format, right.r, right.g, right.b, right.a));
    return std::make_shared<Texture>(s, "two-tone");
}

class StageTest : public uitest::UITest {
public:
    void SetUp() override {
        // The base SetUp() starts the engine and opens the display, so it has to run before the
        // camera object is created.
        UITest::SetUp();
        camera = MakeMainCamera();
    }
    // The texture's size sets the sprite's size: 100 x 100 texels cover one world unit, or 100
    // screen pixels, centred on `at`. A higher `order` is drawn over a lower one.
    SpriteRenderer* MakeSprite(Vector3 at, TexturePtr texture, int order = 0) {
        GameObject* go = GameObject::Create("Sprite");
        go->transform()->localPosition = at;
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->sprite = Sprite::Create(std::move(texture));
        sr->sortingOrder = order;
        return sr;
    }
    Camera* camera = nullptr;
    // Near() compares red, green and blue within a tolerance and ignores alpha, so the alpha of
    // these values has no effect on the pixel checks.
    const Color32 red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255}, black{0, 0, 0, 255};
};

TEST_F(StageTest, CameraMapsWorldPointsToScreenPixelsAndBack) {
    EXPECT_EQ(Camera::main(), camera);
    Vector3 s = camera->WorldToScreenPoint({1, 1, 0});
    EXPECT_NEAR(s.x, 370, 1e-3);
    EXPECT_NEAR(s.y, 580, 1e-3);
    // The view is 9.6 units high and 9.6 * 540 / 960 = 5.4 wide, so (-2.7, 4.8) is its top left
    // corner: viewport x = 0, y = 1.
    Vector3 v = camera->WorldToViewportPoint({-2.7f, 4.8f, 0});
    EXPECT_NEAR(v.x, 0, 1e-5);
    EXPECT_NEAR(v.y, 1, 1e-5);
    // The z passed in is the distance from the camera; 10 leads from the camera at z = -10 back to
    // the plane z = 0.
    Vector3 w = camera->ScreenToWorldPoint({370, 580, 10});
    EXPECT_NEAR(w.x, 1, 1e-4);
    EXPECT_NEAR(w.y, 1, 1e-4);
    // Moving the camera one unit to the right shifts the picture 100 pixels to the left, from 370
    // to 270.
    camera->transform()->localPosition = {1, 0, -10};
    EXPECT_NEAR(camera->WorldToScreenPoint({1, 1, 0}).x, 270, 1e-3);
}

TEST_F(StageTest, SpriteAndMeshLandOnTheExpectedPixels) {
    MakeSprite({1, 1, 0}, Texture::Solid(100, 100, red)); // one unit square around (370, 580)
    GameObject* meshObject = GameObject::Create("Mesh");
    meshObject->transform()->localPosition = {-2, -2, 0};
    auto* mr = meshObject->AddComponent<MeshRenderer>();
    // The object sits at (-2, -2), so vertex 0 lands on pixel (70, 280) and the two legs are 100
    // pixels long.
    mr->mesh->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    mr->mesh->uv = {{0, 0}, {1, 0}, {0, 1}};
    mr->mesh->triangles = {0, 1, 2, 0, 1, 7}; // the second triangle has a bad index and is dropped
    mr->texture = Texture::Solid(4, 4, blue);
    Step();
    EXPECT_TRUE(uitest::Near(Pixel(370, 580), red));
    // The sprite spans 320..420 by 530..630, so this point is just inside its lower left corner
    // and (425, 580) is 5 pixels past its right edge.
    EXPECT_TRUE(uitest::Near(Pixel(325, 535), red));
    EXPECT_TRUE(uitest::Near(Pixel(425, 580), black));
    // A point is inside while its x and y offsets from (70, 280) add up to less than 100: here 20
    // + 20 = 40, at the next sample 90 + 90 = 180.
    EXPECT_TRUE(uitest::Near(Pixel(90, 300), blue));   // inside the triangle (70..170, 280..380)
    EXPECT_TRUE(uitest::Near(Pixel(160, 370), black)); // beyond its long side
}

TEST_F(StageTest, MaterialsChangeHowASpriteIsDrawn) {
    SpriteRenderer* sr = MakeSprite({0, 0, 0}, Texture::Solid(100, 100, red));
    sr->sharedMaterial = Material::Create("Custom/Silhouette");
    sr->sharedMaterial->SetColor("_FillColor", Color::green());
    Step();
    EXPECT_TRUE(uitest::Near(Pixel(270, 480), green));
    sr->sharedMaterial = Material::Create("Custom/Grayscale");
    Step();
    // Pure red turns into its luma weight: 0.299 * 255 is about 76 in each channel.
    EXPECT_TRUE(uitest::Near(Pixel(270, 480), {76, 76, 76, 255}));
    sr->sharedMaterial = Material::Create("Custom/Fader");
    sr->sharedMaterial->SetColor("_FaderColor", Color::blue());
    sr->sharedMaterial->SetFloat("_Amount", 0.5f);
    Step();
    // An amount of 0.5 mixes red and blue in equal parts, about 128 each.
    EXPECT_TRUE(uitest::Near(Pixel(270, 480), {128, 0, 128, 255}, 8));
}

TEST_F(StageTest, SortingAndFlipDecideWhatShows) {
    SpriteRenderer* back = MakeSprite({0, 0, 0}, Texture::Solid(100, 100, red), 1);
    // Despite its name, this sprite starts below the other: order 0 loses to order 1 although it
    // was created later.
    SpriteRenderer* front = MakeSprite({0, 0, 0}, TwoTone(100, 100, green, blue), 0);
    Step();
    // The sprites span x 220..320, so x = 250 lies in the left half of the two-tone one and shows
    // whether it is on top and whether it is flipped.
    EXPECT_TRUE(uitest::Near(Pixel(250, 480), red));
    front->sortingOrder = 2;
    Step();
    EXPECT_TRUE(uitest::Near(Pixel(250, 480), green));
    front->flipX = true;
    Step();
    EXPECT_TRUE(uitest::Near(Pixel(250, 480), blue));
    back->gameObject()->layer = 3;
    // Clearing bit 3 hides layer 3 from this camera. The other sprite is disabled as well, so
    // black proves that both ways of hiding work.
    camera->cullingMask = ~(1u << 3);
    front->SetEnabled(false);
    Step();
    EXPECT_TRUE(uitest::Near(Pixel(250, 480), black));
}

TEST_F(StageTest, MainTextureOffsetScrollsTheSprite) {
    SpriteRenderer* sr = MakeSprite({0, 0, 0}, TwoTone(100, 100, green, blue));
    sr->sharedMaterial = Material::Create("Sprites/Default");
    // The offset is added to u, and values past 1 wrap round: pixel 240 has u = 0.2 + 0.5 = 0.7,
    // which is blue, and pixel 300 has 0.8 + 0.5 = 1.3, which wraps to 0.3, green.
    sr->sharedMaterial->mainTextureOffset = {0.5f, 0};
    Step();
    EXPECT_TRUE(uitest::Near(Pixel(240, 480), blue)); // the right half now shows on the left
    EXPECT_TRUE(uitest::Near(Pixel(300, 480), green));
}

// Passes the camera's picture through one material. The tests swap `material` to try other
// full-screen shaders with the same component.
class FadeEffect : public ImageEffect {
public:
    MaterialPtr material = Material::Create("Hidden/CameraFade");
    void OnRenderImage(ImagePass& pass) override { pass.Blit(*material); }
};

TEST_F(StageTest, ImageEffectsWorkOnTheCamerasPicture) {
    MakeSprite({0, 0, 0}, Texture::Solid(100, 100, red));
    auto* fade = camera->gameObject()->AddComponent<FadeEffect>();
    // The alpha of _Color sets the strength of the fade: a clear colour leaves the picture as it
    // was, opaque black covers it.
    fade->material->SetColor("_Color", Color::clear());
    Step();
    EXPECT_TRUE(uitest::Near(Pixel(270, 480), red));
    fade->material->SetColor("_Color", Color::black());
    Step();
    EXPECT_TRUE(uitest::Near(Pixel(270, 480), black));
    fade->SetEnabled(false);
    Step();
    EXPECT_TRUE(uitest::Near(Pixel(270, 480), red));

    auto vignette = Material::Create("Hidden/ColorfulVignette/ColorfulVignette");
    vignette->SetFloat("_VignetteRadius", 1.77f);
    vignette->SetFloat("_VignetteMin", 0);
    vignette->SetFloat("_VignetteMax", 1);
    for (const char* corner : {"_ColorTopLeft", "_ColorTopRight", "_ColorBottomLeft", "_ColorBottomRight"})
        vignette->SetColor(corner, Color::blue());
    // The effect shares this material with the local pointer, so the later change through
    // `vignette` reaches the effect without assigning it again.
    fade->material = vignette;
    fade->SetEnabled(true);
    // On a black background the corner would have no red to lose; white lets the check compare
    // blue against red there.
    camera->backgroundColor = Color::white();
    Step();
    Color32 centre = Pixel(270, 480), corner = Pixel(5, 5);
    EXPECT_GT(centre.r, 200);      // the sprite barely darkened
    EXPECT_GT(corner.b, corner.r); // the corner tinted towards blue
    // With a radius of 0 the corner colours take over the whole picture, its centre included.
    vignette->SetFloat("_VignetteRadius", 0);
    Step();
    EXPECT_TRUE(uitest::Near(Pixel(270, 480), blue));
}

TEST_F(StageTest, CameraCanvasesDrawBeforeTheCamerasEffectsAndOverlaysAfter) {
    auto* fade = camera->gameObject()->AddComponent<FadeEffect>();
    // Half-transparent black halves whatever the effect reaches, so a white image inside the
    // camera's picture becomes 128 and one drawn afterwards stays 255.
    fade->material->SetColor("_Color", Color{0, 0, 0, 0.5f});
    Canvas* world = GameObject::Create("WorldCanvas")->AddComponent<Canvas>();
    world->renderMode = RenderMode::ScreenSpaceCamera;
    world->worldCamera = camera;
    auto* left = GameObject::Create("Left", world->transform())->AddComponent<Image>();
    // Canvas units are half a screen pixel: -270 units is 135 pixels left of the centre, x = 270 -
    // 135 = 135. The other image lands on 405 in the same way.
    left->rectTransform()->SetAnchoredPosition({-270, 0});
    Canvas* overlay = GameObject::Create("Overlay")->AddComponent<Canvas>();
    auto* right = GameObject::Create("Right", overlay->transform())->AddComponent<Image>();
    right->rectTransform()->SetAnchoredPosition({270, 0});
    Step();
    EXPECT_TRUE(uitest::Near(Pixel(135, 480), {128, 128, 128, 255}, 4)); // faded with the camera's picture
    EXPECT_TRUE(uitest::Near(Pixel(405, 480), {255, 255, 255, 255}));    // on top of everything
}

TEST_F(StageTest, BlurSoftensEdgesOfImagesAndOfThePicture) {
    Canvas* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
    auto* image = GameObject::Create("Backdrop", canvas->transform())->AddComponent<Image>();
    image->SetSprite(Sprite::Create(TwoTone(200, 200, {0, 0, 0, 255}, {255, 255, 255, 255})));
    image->rectTransform()->SetSizeDelta({400, 400}); // 200 screen pixels: one texel per pixel
    image->material = Material::Create("Custom/Blur");
    Step();
    // The colour edge is at x = 270, so this sample is 5 pixels inside the black half. It stays
    // dark until a radius is set; a radius of 10 then reaches across the edge and mixes white in.
    EXPECT_LT(Pixel(265, 480).r, 10);
    image->material->SetFloat("_Radius", 10);
    Step();
    int edge = Pixel(265, 480).r;
    EXPECT_GT(edge, 60);
    EXPECT_LT(edge, 200);

    // The image's own blur is removed first, so any softness seen from here on comes from the
    // camera effect.
    image->material.reset();
    auto* pass = camera->gameObject()->AddComponent<FadeEffect>();
    pass->material = Material::Create("Custom/Blur");
    pass->material->SetFloat("_Radius", 10);
    camera->backgroundColor = Color::black();
    Canvas* below = canvas;
    // The canvas has to become part of the camera's picture, because an overlay is drawn after the
    // effects and would stay sharp.
    below->renderMode = RenderMode::ScreenSpaceCamera;
    below->worldCamera = camera;
    Step();
    edge = Pixel(265, 480).r;
    EXPECT_GT(edge, 60);
    EXPECT_LT(edge, 200);
}

TEST_F(StageTest, AtlasCutsNamedSpritesFromItsTexture) {
    testsupport::TempDir dir;
    TexturePtr t = TwoTone(64, 32, red, blue);
    ASSERT_EQ(IMG_SavePNG(t->surface(), (dir / "atlas.png").string().c_str()), 0);
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before Load() reads it. The third rect ends at 60 + 32 = 92, past the 64-pixel width, so
    // that entry is skipped while the other two are kept.
    std::ofstream(dir / "atlas.json") << R"({"texture": "atlas.png", "pixelsPerUnit": 32,
        "sprites": [{"name": "left", "rect": [0, 0, 32, 32], "pivot": [0.5, 0]},
                    {"name": "right", "rect": [32, 0, 32, 32], "border": [4, 4, 4, 4]},
                    {"name": "outside", "rect": [60, 0, 32, 32]}]})";
    ExpectLogged("skipped a bad sprite entry");
    auto atlas = SpriteAtlas::Load((dir / "atlas.json").string());
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->spriteCount(), 2);
    SpritePtr right = atlas->GetSprite("right");
    ASSERT_TRUE(right);
    EXPECT_EQ(right->rect.x, 32);
    EXPECT_EQ(right->border.x, 4);
    EXPECT_EQ(atlas->GetSprite("left")->pivot.y, 0);
    EXPECT_EQ(atlas->GetSprite("nothing"), nullptr);
    // One unit per 32 pixels: the right sprite drawn at the origin is a blue 100-pixel square.
    auto* sr = GameObject::Create("S")->AddComponent<SpriteRenderer>();
    sr->sprite = right;
    Step();
    EXPECT_TRUE(uitest::Near(Pixel(270, 480), blue));
    // The square spans 220..320, so a sample at 318 also checks its size and its centred pivot,
    // which the entry for "right" does not give.
    EXPECT_TRUE(uitest::Near(Pixel(318, 480), blue));

    ExpectLogged("not an atlas description");
    // Text that is not JSON must give a null atlas and a log entry, not an exception.
    std::ofstream(dir / "bad.json") << "{ not json";
    EXPECT_EQ(SpriteAtlas::Load((dir / "bad.json").string()), nullptr);
}

} // namespace
