/*
 * Draws images, text and masks into a frame and reads single pixels back to see where colour ended
 * up. Each test builds widgets on the fixture's canvas, calls Step to render, then samples points
 * chosen just inside or outside an expected edge. A change to a widget shows up in Pixel after
 * another Step. The canvas centre is at pixel (270, 480), y grows upwards and two canvas units
 * make one pixel.
 */
#include "UITest.h"

#include "ui/UI.h"

#include <SDL.h>

using engine::Color;
using engine::Color32;
using engine::GameObject;
using namespace ui;

namespace {

class ImageTest : public uitest::UITest {
public:
    void SetUp() override {
        UITest::SetUp();
        canvas = MakeCanvas();
    }
    Canvas* canvas = nullptr;
};

/// A w x h texture: a `border`-pixel frame of `edge` around `centre`.
TexturePtr Framed(int w, int h, int border, Color32 edge, Color32 centre) {
    // RGBA32 names the byte order in memory, whatever the machine's endianness. The surface is not
    // freed here, as it is handed to the Texture below.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, edge.r, edge.g, edge.b, edge.a));
    // For a 40x40 texture with border 10 this is the 20x20 square at (10, 10).
    SDL_Rect inner{border, border, w - 2 * border, h - 2 * border};
    SDL_FillRect(s, &inner, SDL_MapRGBA(s->format, centre.r, centre.g, centre.b, centre.a));
    return std::make_shared<Texture>(s, "framed");
}

TEST_F(ImageTest, SlicedImageKeepsItsBordersWhenStretched) {
    auto sprite = Sprite::Create(Framed(40, 40, 10, {255, 0, 0, 255}, {0, 0, 255, 255}));
    sprite->border = {10, 10, 10, 10};
    auto* img = MakeWidget<Image>(canvas->transform(), {0, 0}, {400, 200});
    img->SetSprite(sprite);
    img->type = Image::Type::Sliced;
    Step();
    // Rect on screen: x 170..370, y 430..530; borders 10 canvas units = 5 pixels.
    EXPECT_TRUE(uitest::Near(Pixel(172, 480), {255, 0, 0, 255}));
    // Ten pixels in from the left edge must already be centre colour. Plain stretching would scale
    // the border tenfold to 100 units, or 50 pixels, and leave this point red.
    EXPECT_TRUE(uitest::Near(Pixel(180, 480), {0, 0, 255, 255}));
    EXPECT_TRUE(uitest::Near(Pixel(270, 527), {255, 0, 0, 255}));
    img->fillCenter = false;
    Step();
    // Without its centre the image lets the black background through.
    EXPECT_TRUE(uitest::Near(Pixel(270, 480), {0, 0, 0, 255}));
}

TEST_F(ImageTest, PreserveAspectFitsTheSpriteInsideItsRect) {
    auto* img = MakeWidget<Image>(canvas->transform(), {0, 0}, {400, 200});
    img->SetSprite(Sprite::Create(Texture::Solid(10, 10, {0, 255, 0, 255})));
    img->preserveAspect = true;
    Step();
    EXPECT_TRUE(uitest::Near(Pixel(270, 480), {0, 255, 0, 255}));
    EXPECT_TRUE(uitest::Near(Pixel(180, 480), {0, 0, 0, 255})); // a 200x200 square in the middle
    img->SetNativeSize();
    // The native size comes from the 10x10 texture and replaces the 400-unit width.
    EXPECT_FLOAT_EQ(img->rectTransform()->rect().width, 10);
}

TEST_F(ImageTest, AlignmentPlacesTheInk) {
    auto* label = MakeWidget<Text>(canvas->transform(), {0, 0}, {1000, 400}); // screen x 20..520, y 380..580
    label->SetFontSize(60);
    label->SetText("Ink");
    struct Case {
        TextAnchor anchor;
        int x0, x1, y0, y1; // screen box where the ink must be
    };
    const Case cases[] = {
        {TextAnchor::UpperLeft, 15, 120, 530, 585},
        {TextAnchor::MiddleCenter, 220, 320, 450, 510},
        {TextAnchor::LowerRight, 420, 525, 375, 430},
    };
    for (const Case& c : cases) {
        label->SetAlignment(c.anchor);
        Step();
        int inside = 0, total = 0;
        // The scan reaches well above and below the label, so ink that spills out of its rect is
        // counted in total and fails the comparison.
        for (int y = 270; y < 690; ++y) {
            for (int x = 15; x < 525; ++x) {
                // Counts only the bright pixels, which leaves out the background and the faint
                // edges of the glyphs.
                if (Pixel(x, y).r < 128) continue;
                ++total;
                if (x >= c.x0 && x < c.x1 && y >= c.y0 && y < c.y1) ++inside;
            }
        }
        // Guards against a frame with no text, where 0 == 0 would let the next check pass.
        EXPECT_GT(total, 100) << int(c.anchor);
        EXPECT_EQ(inside, total) << int(c.anchor);
    }
}

TEST_F(ImageTest, MaskGraphicCanBeHiddenAndGroupsCanIgnoreTheirParents) {
    auto* viewport = MakeWidget<Image>(canvas->transform(), {0, 0}, {400, 400});
    viewport->color = Color::blue();
    viewport->gameObject()->AddComponent<Mask>()->showMaskGraphic = false;
    // Its centre is 50 pixels right of the viewport's, so it covers x 295..345. Pixel 200
    // therefore sees the viewport alone and pixel 320 sees the child, which must still be drawn
    // although the mask's own graphic is not.
    auto* child = MakeWidget<Image>(viewport->transform(), {100, 0}, {100, 100});
    child->color = Color::red();
    auto* outer = canvas->gameObject()->AddComponent<CanvasGroup>();
    outer->alpha = 0.25f;
    auto* inner = child->gameObject()->AddComponent<CanvasGroup>();
    inner->ignoreParentGroups = true;
    Step();
    EXPECT_TRUE(uitest::Near(Pixel(200, 480), {0, 0, 0, 255}));   // mask graphic hidden
    EXPECT_TRUE(uitest::Near(Pixel(320, 480), {255, 0, 0, 255})); // full alpha despite the outer group
}

} // namespace
