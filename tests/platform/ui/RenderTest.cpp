/*
 * Builds small scenes on a canvas, draws them with `Step` and compares single pixels, or counts of
 * pixels, with the expected colours. Widgets are set up first, then `Step` draws, then the screen
 * is read; tests that change a widget afterwards call `Step` again before reading. The screen is
 * 540 by 960 pixels with y growing upwards, and sample points are picked well inside or outside
 * the shapes so that edge pixels don't matter.
 */
#include "UITest.h"

#include "ui/CanvasGroup.h"
#include "ui/Image.h"
#include "ui/Mask.h"
#include "ui/Text.h"
#include "engine/Application.h"
#include "support/TempDir.h"

#include <filesystem>

using engine::Color;
using engine::Color32;
using engine::Vector2;
using namespace ui;

namespace {

class RenderTest : public uitest::UITest {};

// Canvas units map to screen pixels at half scale: canvas (x, y) from the centre is screen
// (270 + x / 2, 480 + y / 2).

TEST_F(RenderTest, ImagesLandOnTheirRectsAtTheCanvasScale) {
    Canvas* canvas = MakeCanvas();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
    auto* red = MakeWidget<Image>(canvas->transform(), {-200, 0}, {200, 200});
    red->color = Color::red();
    auto* blue = MakeWidget<Image>(canvas->transform(), {200, 0}, {200, 200});
    blue->color = Color::blue();
    Step();
    // Red spans screen x 120..220 and y 430..530, blue x 320..420, so x 270 is the middle of the
    // gap.
    EXPECT_TRUE(uitest::Near(Pixel(170, 480), {255, 0, 0, 255}));
    EXPECT_TRUE(uitest::Near(Pixel(370, 480), {0, 0, 255, 255}));
    EXPECT_TRUE(uitest::Near(Pixel(270, 480), {0, 0, 0, 255})); // the gap
    EXPECT_TRUE(uitest::Near(Pixel(170, 540), {0, 0, 0, 255})); // above the red one (ends at y 530)
}

TEST_F(RenderTest, GroupAlphaFadesEverythingBelow) {
    Canvas* canvas = MakeCanvas();
    auto* group = canvas->gameObject()->AddComponent<CanvasGroup>();
    group->alpha = 0.5f;
    auto* white = MakeWidget<Image>(canvas->transform(), {0, 0}, {200, 200});
    white->color = Color::white();
    Step();
    // White at half alpha over black is 255 * 0.5, about 128. The group sits on the canvas object,
    // so its alpha has to reach the image through the hierarchy.
    Color32 p = Pixel(270, 480);
    EXPECT_NEAR(p.r, 128, 3);
}

TEST_F(RenderTest, FilledImageDrawsOnlyItsFilledPart) {
    Canvas* canvas = MakeCanvas();
    auto* bar = MakeWidget<Image>(canvas->transform(), {0, 0}, {400, 100});
    bar->color = Color::green();
    bar->type = Image::Type::Filled;
    bar->fillMethod = Image::FillMethod::Horizontal;
    bar->SetFillAmount(0.25f); // screen x 170..220
    Step();
    // x 180 is in the filled quarter. x 260 is still inside the bar's full rect, 170..370, but
    // past the end of the fill.
    EXPECT_TRUE(uitest::Near(Pixel(180, 480), {0, 255, 0, 255}));
    EXPECT_TRUE(uitest::Near(Pixel(260, 480), {0, 0, 0, 255}));

    bar->fillMethod = Image::FillMethod::Radial360;
    bar->fillOrigin = 2; // top, clockwise: a quarter covers the upper-right part
    bar->SetFillAmount(0.25f);
    Step();
    // The bar's centre is (270, 480). The first point is to its upper right, in the filled
    // quarter; the others are to its upper left and lower right, which stay empty.
    EXPECT_TRUE(uitest::Near(Pixel(330, 500), {0, 255, 0, 255}));
    EXPECT_TRUE(uitest::Near(Pixel(210, 500), {0, 0, 0, 255}));
    EXPECT_TRUE(uitest::Near(Pixel(330, 460), {0, 0, 0, 255}));
}

// Counts pixels whose red channel is above 128, leaving out column x1 and row y1. White and red
// ink both count, so a red word adds to its label's total. It reads the screen as it stands, so
// call it after `Step`.
int InkPixels(int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            if (ui::Display::ReadPixel(x, y).r > 128) ++n;
        }
    }
    return n;
}

TEST_F(RenderTest, LabelsInkInsideTheirRectInLatinAndCyrillic) {
    Canvas* canvas = MakeCanvas();
    auto* latin = MakeWidget<Text>(canvas->transform(), {0, 200}, {800, 120});
    latin->SetFontSize(60);
    latin->SetText("Hello <b>world</b>");
    auto* cyrillic = MakeWidget<Text>(canvas->transform(), {0, -200}, {800, 120});
    cyrillic->SetFontSize(60);
    cyrillic->SetText("Привет, <color=#FF0000>мир</color>");
    Step();
    // Latin rect: screen x 70..470, y 550..610; Cyrillic: y 350..410.
    EXPECT_GT(InkPixels(70, 550, 470, 610), 300);
    EXPECT_GT(InkPixels(70, 350, 470, 410), 300);
    // These full-width bands lie just above the Latin rect and between the two rects; a glyph
    // spilling into them fails the test.
    EXPECT_EQ(InkPixels(0, 620, 540, 700), 0);
    EXPECT_EQ(InkPixels(0, 420, 540, 540), 0);
    // The coloured word is red: some pixels with red ink and no green.
    int red = 0;
    for (int y = 350; y < 410; ++y) {
        for (int x = 70; x < 470; ++x) {
            Color32 p = Pixel(x, y);
            if (p.r > 200 && p.g < 60) ++red;
        }
    }
    EXPECT_GT(red, 50);
}

// Over white: counts pixels of red ink (no green), dark ink, and half-faded red.
struct Inks {
    int red = 0, dark = 0, fadedRed = 0;
};
// Sorts pixels by fixed limits. A pixel falls into one class at most: dark needs r below 60 while
// both reds need it above 200, and faded red needs g above 100 where plain red needs it below 60.
// Glyph edges blended with the paper may fall into none.
Inks CountInks(int x0, int y0, int x1, int y1) {
    Inks n;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            Color32 p = ui::Display::ReadPixel(x, y);
            if (p.r > 200 && p.g < 60) ++n.red;
            if (p.r < 60 && p.g < 60 && p.b < 60) ++n.dark;
            if (p.r > 230 && p.g > 100 && p.g < 160 && p.b > 100 && p.b < 160) ++n.fadedRed;
        }
    }
    return n;
}

TEST_F(RenderTest, TaggedRunsKeepTheirColourAndTheLabelAlphaFadesAll) {
    Canvas* canvas = MakeCanvas();
    auto* paper = MakeWidget<Image>(canvas->transform(), {0, 0}, {1080, 1920});
    paper->color = Color::white();
    auto* label = MakeWidget<Text>(canvas->transform(), {0, 0}, {1000, 140});
    label->SetFontSize(100);
    label->SetFontStyle(FontStyle::Bold);
    label->SetText("<color=#FF0000>RED</color> dark");
    // 0.1 * 255 is about 26 per channel, under the limit of 60 for dark ink. The tagged word must
    // ignore this colour.
    label->color = Color{0.1f, 0.1f, 0.1f, 1};
    Step();
    // The label: screen x 20..520, y 445..515.
    Inks opaque = CountInks(20, 445, 520, 515);
    EXPECT_GT(opaque.red, 200);
    EXPECT_GT(opaque.dark, 200);
    // Half alpha fades the tagged run too; a new label colour reaches the untagged run only.
    label->color = Color{0.1f, 0.1f, 0.9f, 0.5f};
    Step();
    Inks faded = CountInks(20, 445, 520, 515);
    // Red at half alpha over white is about (255, 128, 128), which leaves `red` and enters
    // `fadedRed`. The untagged run turns to about (140, 140, 242), too bright for `dark` and too
    // low in red for `fadedRed`.
    EXPECT_EQ(faded.red, 0);
    EXPECT_GT(faded.fadedRed, 100);
    EXPECT_EQ(faded.dark, 0);
}

TEST_F(RenderTest, AdditiveAndPremultipliedMaterialsLandAsTheySay) {
    // `place` captures this pointer by reference and so uses the canvas of the current pass. It
    // must not be called before the loop has assigned one.
    Canvas* canvas = nullptr;
    // Half-transparent red, and the same colour with its red already multiplied by its alpha.
    auto straight = Texture::Solid(8, 8, {255, 0, 0, 128});
    auto premultiplied = Texture::Solid(8, 8, {128, 0, 0, 128});
    auto place = [&](float x, const TexturePtr& t, BlendMode mode, float angle) {
        auto* img = MakeWidget<Image>(canvas->transform(), {x, 0}, {200, 200});
        img->SetSprite(Sprite::Create(t));
        auto m = std::make_shared<Material>();
        m->blendMode = mode;
        img->material = m;
        // The squares are 100 pixels wide with centres 150 apart. Turned by 30 degrees they reach
        // about 68 pixels sideways, so neighbours still don't overlap.
        img->transform()->SetEulerZ(angle);
    };
    // Upright pictures are copied as rectangles, turned ones as triangles: both blend alike.
    for (float angle : {0.0f, 30.0f}) {
        engine::Application::Reset();
        ui::DisplayOptions o;
        o.mode = ui::DisplayMode::Offscreen;
        ASSERT_TRUE(ui::Display::Open(o));
        canvas = MakeCanvas();
        auto* ground = MakeWidget<Image>(canvas->transform(), {0, 0}, {1080, 1920});
        ground->color = Color{0, 0.5f, 0, 1};
        // Over green 128, alpha blending gives red 255 * 128 / 255 = 128 and green 128 * 127 /
        // 255, about 63. Additive adds the same red and leaves green at 128. The premultiplied red
        // of 128 is added unscaled, while green drops to 63.
        place(-300, straight, BlendMode::Alpha, angle);
        place(0, straight, BlendMode::Additive, angle);
        place(300, premultiplied, BlendMode::Premultiplied, angle);
        Step();
        // Canvas (x, 0) is screen (270 + x / 2, 480).
        EXPECT_TRUE(uitest::Near(Pixel(120, 480), {128, 63, 0, 255}, 3)) << angle;
        EXPECT_TRUE(uitest::Near(Pixel(270, 480), {128, 128, 0, 255}, 3)) << angle;
        EXPECT_TRUE(uitest::Near(Pixel(420, 480), {128, 63, 0, 255}, 3)) << angle;
    }
}

TEST_F(RenderTest, MaskClipsChildrenToItsRect) {
    Canvas* canvas = MakeCanvas();
    auto* viewport = MakeWidget<Image>(canvas->transform(), {0, 0}, {200, 200});
    viewport->color = Color::blue();
    viewport->gameObject()->AddComponent<Mask>();
    auto* big = MakeWidget<Image>(viewport->transform(), {0, 0}, {600, 600});
    big->color = Color::red();
    Step();
    // The mask's rect is screen x 220..320, y 430..530, and the child would cover x 120..420, y
    // 330..630. The last two points lie in the child's rect but outside the mask's, one above and
    // one to the left.
    EXPECT_TRUE(uitest::Near(Pixel(270, 480), {255, 0, 0, 255}));
    EXPECT_TRUE(uitest::Near(Pixel(270, 560), {0, 0, 0, 255})); // inside the child, outside the mask
    EXPECT_TRUE(uitest::Near(Pixel(140, 480), {0, 0, 0, 255}));
}

TEST_F(RenderTest, SavedFrameIsAPngOfTheScreen) {
    Canvas* canvas = MakeCanvas();
    MakeWidget<Image>(canvas->transform(), {0, 0}, {200, 200})->color = Color::white();
    Step();
    testsupport::TempDir dir;
    auto path = (dir / "frame.png").string();
    ASSERT_TRUE(Display::SaveFrame(path));
    auto texture = Texture::Load(path);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 540);
    EXPECT_EQ(texture->height(), 960);
    // The white square covers x 220..320 and y 430..530, so the centre is white and the corner
    // region black.
    EXPECT_EQ(texture->GetPixel(270, 480).r, 255);
    EXPECT_EQ(texture->GetPixel(10, 10).r, 0);
}

} // namespace

namespace {

TEST_F(RenderTest, CanvasUnderAMovedParentStillCoversTheScreen) {
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    holder->transform()->localPosition = {300, -200, 0};
    holder->transform()->localScale = {2, 2, 1};
    auto* canvas = engine::GameObject::Create("Canvas", holder->transform())->AddComponent<Canvas>();
    auto* corner = MakeWidget<Image>(canvas->transform(), {0, 0}, {100, 100});
    auto* rt = corner->rectTransform();
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    rt->SetAnchoredPosition({0, 0});
    corner->color = Color::red();
    Step();
    // 100 canvas units are 50 pixels, so the square ends before (55, 55). If the holder's scale of
    // 2 reached the canvas, the square would be 100 pixels wide and cover that point; its offset
    // would move the square off the corner.
    EXPECT_TRUE(uitest::Near(Pixel(5, 5), {255, 0, 0, 255}));
    EXPECT_TRUE(uitest::Near(Pixel(55, 55), {0, 0, 0, 255}));
}

} // namespace
