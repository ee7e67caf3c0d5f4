#include "UITest.h"


#include "ui/Camera.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/ImageEffect.h"
#include "ui/Material.h"
#include "ui/RenderTexture.h"
#include "ui/SpriteRenderer.h"
#include "ui/render/DeviceRegistry.h"
#include "ui/render/FrameRenderer.h"
#include "ui/render/RenderDevice.h"

#include <SDL.h>

using engine::Color;
using engine::Color32;
using engine::GameObject;
using engine::Vector3;
using namespace ui;

namespace {

bool Same(Color32 a, Color32 b, int tolerance = 3) {
    return uitest::Near(a, b, tolerance) && std::abs(a.a - b.a) <= tolerance;
}

class RenderTextureTest : public uitest::UITest {
public:
    void SetUp() override {
        UITest::SetUp();
        MakeMainCamera();
    }
    void TearDown() override {
        RenderTexture::SetActive(nullptr);
        UITest::TearDown();
    }
    /// A camera far from the screen camera's view, 2 world units high, drawing into `target`.
    Camera* MakeTextureCamera(RenderTexturePtr target, Color background = Color::blue()) {
        GameObject* go = GameObject::Create("Texture Camera");
        go->transform()->localPosition = {100, 0, -10};
        Camera* cam = go->AddComponent<Camera>();
        cam->orthographicSize = 1;
        cam->backgroundColor = background;
        cam->targetTexture = std::move(target);
        return cam;
    }
    /// A square sprite of one world unit, 100 pixels per unit.
    SpriteRenderer* MakeSprite(Vector3 at, Color32 colour) {
        GameObject* go = GameObject::Create("Sprite");
        go->transform()->localPosition = at;
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->sprite = Sprite::Create(Texture::Solid(100, 100, colour));
        return sr;
    }
    /// An overlay image of 400x400 canvas units (200 screen pixels) at the centre showing `texture`.
    Image* ShowOnScreen(const TexturePtr& texture) {
        Canvas* canvas = MakeCanvas();
        auto* img = MakeWidget<Image>(canvas->transform(), {0, 0}, {400, 400});
        img->SetSprite(Sprite::Create(texture));
        return img;
    }
    const Color32 red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255}, black{0, 0, 0, 255};
};

TEST_F(RenderTextureTest, CameraDrawsItsStageIntoItsTextureThatAnImageShows) {
    auto target = RenderTexture::Create(64, 32);
    Camera* cam = MakeTextureCamera(target);
    // The texture's aspect is the camera's: 2 units high, 4 wide, 16 pixels per unit.
    EXPECT_EQ(cam->pixelWidth(), 64);
    EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);
    MakeSprite({100.5f, 0, 0}, red);
    ShowOnScreen(target);
    Step();
    // Rows from the top: the sprite covers x 32..48 and y 8..24.
    EXPECT_TRUE(Same(target->GetPixel(40, 16), red));
    EXPECT_TRUE(Same(target->GetPixel(28, 16), blue));
    EXPECT_TRUE(Same(target->GetPixel(40, 4), blue));
    // The image shows the texture stretched over screen x 170..370, y 380..580; the sprite is not
    // on the screen camera's stage.
    EXPECT_TRUE(Same(Pixel(170 + 200 * 40 / 64, 480), red));
    EXPECT_TRUE(Same(Pixel(200, 480), blue));
    EXPECT_TRUE(Same(Pixel(100, 480), black));
}

TEST_F(RenderTextureTest, ShownTextureFollowsWhatTheCameraDrawsEachFrame) {
    auto target = RenderTexture::Create(32, 32);
    MakeTextureCamera(target);
    SpriteRenderer* sprite = MakeSprite({100, 0, 0}, {255, 255, 255, 255});
    sprite->color = Color::red();
    ShowOnScreen(target);
    Step();
    EXPECT_TRUE(Same(Pixel(270, 480), red));
    sprite->color = Color::green();
    Step();
    // Pictures made from the old pixels (device copies, stretched copies) are made again.
    EXPECT_TRUE(Same(Pixel(270, 480), {0, 255, 0, 255}));
    sprite->gameObject()->SetActive(false);
    Step();
    EXPECT_TRUE(Same(Pixel(270, 480), blue));
}

TEST_F(RenderTextureTest, CameraCanvasesAreScaledIntoTheTextureAndLeftOffTheScreen) {
    auto target = RenderTexture::Create(54, 96); // a tenth of the 540x960 screen
    Camera* cam = MakeTextureCamera(target);
    Canvas* canvas = MakeCanvas("Camera Canvas");
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = cam;
    // The left half of the 1080x1920 canvas.
    auto* half = MakeWidget<Image>(canvas->transform(), {-270, 0}, {540, 1920});
    half->color = Color::green();
    Step();
    EXPECT_TRUE(Same(target->GetPixel(10, 48), green));
    EXPECT_TRUE(Same(target->GetPixel(44, 48), blue));
    EXPECT_TRUE(Same(Pixel(100, 480), black));
}

TEST_F(RenderTextureTest, TransparentClearLeavesTheUndrawnPartSeeThrough) {
    auto target = RenderTexture::Create(32, 32);
    MakeTextureCamera(target, Color::clear());
    MakeSprite({100, 0, 0}, red);
    Canvas* canvas = MakeCanvas();
    auto* ground = MakeWidget<Image>(canvas->transform(), {0, 0}, {1080, 1920});
    ground->color = Color::white();
    auto* img = MakeWidget<Image>(canvas->transform(), {0, 0}, {400, 400});
    img->SetSprite(Sprite::Create(target));
    Step();
    EXPECT_EQ(target->GetPixel(1, 1).a, 0);
    EXPECT_TRUE(Same(target->GetPixel(16, 16), red));
    EXPECT_TRUE(Same(Pixel(180, 390), {255, 255, 255, 255}));
    EXPECT_TRUE(Same(Pixel(270, 480), red));
}

TEST_F(RenderTextureTest, CaptureOfTheScreenThroughTwoBlurPassesSoftensEdgesOnly) {
    // What a blurred backdrop does: render every camera into a small temporary target, read it
    // into a texture, blur it horizontally and vertically through blits, and show the result.
    MakeSprite({-1.35f, 0, 0}, red)->transform()->localScale = {2.7f, 9.6f, 1}; // the left half, red
    Step();
    int w = 54, h = 96;
    RenderTexturePtr previous = RenderTexture::active();
    RenderTexturePtr rt = RenderTexture::GetTemporary(w, h);
    RenderTexture::SetActive(rt);
    for (Camera* cam : Camera::allCameras()) {
        cam->targetTexture = rt;
        cam->Render();
        cam->targetTexture = nullptr;
    }
    auto texture = std::make_shared<Texture>(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    ASSERT_TRUE(texture->ReadPixels({0, 0, float(w), float(h)}, 0, 0));
    EXPECT_TRUE(Same(texture->GetPixel(26, 48), red));
    EXPECT_TRUE(Same(texture->GetPixel(28, 48), black));
    auto blur = Material::Create("Custom/SeparableBlur");
    blur->mainTexture = texture;
    blur->SetFloat("_TexelSizeX", 1.0f / float(w));
    blur->SetFloat("_TexelSizeY", 0);
    Graphics::Blit(*texture, *rt, blur.get());
    ASSERT_TRUE(texture->ReadPixels({0, 0, float(w), float(h)}, 0, 0));
    blur->SetFloat("_TexelSizeX", 0);
    blur->SetFloat("_TexelSizeY", 1.0f / float(h));
    Graphics::Blit(*texture, *rt, blur.get());
    ASSERT_TRUE(texture->ReadPixels({0, 0, float(w), float(h)}, 0, 0));
    blur->mainTexture = nullptr;
    RenderTexture::SetActive(previous);
    RenderTexture::ReleaseTemporary(rt);
    // Half way across the edge, 4 pixels either side still pure, the vertical pass changes nothing
    // on a picture that is the same down every column.
    Color32 edgeLeft = texture->GetPixel(26, 48), edgeRight = texture->GetPixel(27, 48);
    EXPECT_GT(edgeLeft.r, 128);
    EXPECT_LT(edgeLeft.r, 250);
    EXPECT_LT(edgeRight.r, 128);
    EXPECT_GT(edgeRight.r, 5);
    EXPECT_NEAR(edgeLeft.r + edgeRight.r, 255, 1);
    EXPECT_TRUE(Same(texture->GetPixel(22, 48), red, 0));
    EXPECT_TRUE(Same(texture->GetPixel(31, 48), black, 0));
    EXPECT_TRUE(Same(texture->GetPixel(26, 0), edgeLeft, 0));
    // The blurred capture shows as a sprite; the screen camera draws on the screen again.
    ShowOnScreen(texture);
    Step();
    EXPECT_TRUE(Same(Pixel(170 + 200 * 20 / 54, 480), red));
    EXPECT_TRUE(Same(Pixel(100, 480), red));
}

TEST_F(RenderTextureTest, TemporariesAreReusedBySizeOnceReleased) {
    int before = RenderTexture::temporaryCount();
    RenderTexturePtr a = RenderTexture::GetTemporary(16, 16);
    RenderTexturePtr b = RenderTexture::GetTemporary(16, 16);
    EXPECT_NE(a, b);
    RenderTexture::ReleaseTemporary(a);
    EXPECT_EQ(RenderTexture::GetTemporary(16, 16), a);
    RenderTexturePtr c = RenderTexture::GetTemporary(8, 16);
    EXPECT_NE(c, a);
    EXPECT_NE(c, b);
    EXPECT_EQ(c->width(), 8);
    for (const auto& t : {a, b, c}) RenderTexture::ReleaseTemporary(t);
    EXPECT_LE(RenderTexture::temporaryCount(), before + 3);
}

TEST_F(RenderTextureTest, BlitCopiesStretchedAndRunsTheMaterialsPass) {
    auto source = Texture::Solid(8, 8, {200, 100, 50, 255});
    auto dest = RenderTexture::Create(16, 4);
    Graphics::Blit(*source, *dest);
    EXPECT_TRUE(Same(dest->GetPixel(15, 3), {200, 100, 50, 255}, 0));
    auto grey = Material::Create("Custom/Grayscale");
    Graphics::Blit(*source, *dest, grey.get());
    Color32 g = dest->GetPixel(3, 1);
    EXPECT_EQ(g.r, g.g);
    EXPECT_EQ(g.g, g.b);
    EXPECT_EQ(g.a, 255);
    // A texture kind draws the source through the material onto a cleared picture.
    auto silhouette = Material::Create("Custom/Silhouette");
    silhouette->SetColor("_FillColor", Color::green());
    Graphics::Blit(*source, *dest, silhouette.get());
    EXPECT_TRUE(Same(dest->GetPixel(8, 2), {0, 255, 0, 255}));
    // Reading into a texture smaller than the rectangle keeps what fits.
    auto small = Texture::Solid(4, 4, {0, 0, 0, 0});
    RenderTexture::SetActive(dest);
    EXPECT_TRUE(small->ReadPixels({0, 0, 16, 4}, 2, 0));
    EXPECT_EQ(small->GetPixel(0, 0).a, 0);
    EXPECT_TRUE(Same(small->GetPixel(3, 3), {0, 255, 0, 255}));
    EXPECT_FALSE(dest->ReadPixels({0, 0, 4, 4}, 0, 0));
}

TEST_F(RenderTextureTest, TexturesOutliveARenderTextureThatDrewThem) {
    auto shared = Texture::Solid(100, 100, red);
    {
        auto target = RenderTexture::Create(32, 32);
        Camera* cam = MakeTextureCamera(target);
        auto* sr = MakeSprite({100, 0, 0}, red);
        sr->sprite = Sprite::Create(shared);
        auto* onScreen = MakeSprite({0, 0, 0}, red);
        onScreen->sprite = Sprite::Create(shared);
        onScreen->transform()->SetEulerZ(30); // drawn as triangles through device copies
        Step();
        EXPECT_TRUE(Same(target->GetPixel(16, 16), red));
        cam->targetTexture = nullptr;
        engine::Object::Destroy(cam->gameObject());
        Step();
    }
    // The device copies made for the gone renderer went with it (ASan watches), the screen's stay.
    Step();
    EXPECT_TRUE(Same(Pixel(270, 480), red));
}

TEST_F(RenderTextureTest, RendererWithoutAFrameInMemoryShowsThemLikeTheOffscreenOne) {
    // A window's device draws through the renderer's own calls, with no frame in memory: the same
    // device over a software renderer, drawing a whole frame.
    auto target = RenderTexture::Create(32, 32);
    MakeTextureCamera(target);
    MakeSprite({100, 0, 0}, red);
    ShowOnScreen(target);
    Step();
    SDL_Surface* window = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(window);
    ASSERT_TRUE(renderer);
    {
        RenderDevice device(renderer, 540, 960);
        FrameRenderer::DrawFrame(device);
        device.Flush();
    }
    auto at = [&](int x, int y) {
        Uint32 p = 0;
        SDL_Rect r{x, 959 - y, 1, 1};
        SDL_RenderReadPixels(renderer, &r, SDL_PIXELFORMAT_RGBA32, &p, 4);
        auto* b = reinterpret_cast<uint8_t*>(&p);
        return Color32{b[0], b[1], b[2], b[3]};
    };
    EXPECT_TRUE(Same(at(270, 480), red));
    EXPECT_TRUE(Same(at(175, 385), blue));
    EXPECT_TRUE(Same(at(100, 480), black));
    DeviceRegistry::ReleaseRenderer(renderer);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(window);
}

} // namespace
