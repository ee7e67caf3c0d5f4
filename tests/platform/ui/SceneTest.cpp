/*
 * Builds one screen with text, images, a button, a clipped scrolling list and a toggle group,
 * draws it, and checks both its pixels and its answers to taps. The whole tree is made before the
 * first `Step`, which lays it out and draws it. Pixel checks come before the taps, because the
 * taps change which toggle is on.
 */
#include "UITest.h"

#include "support/TempDir.h"
#include "ui/Button.h"
#include "ui/EventSystem.h"
#include "ui/Image.h"
#include "ui/LayoutGroup.h"
#include "ui/Mask.h"
#include "ui/ScrollRect.h"
#include "ui/Text.h"
#include "ui/Toggle.h"

#include <filesystem>

using engine::Color;
using engine::Color32;
using engine::GameObject;
using engine::Vector2;
using namespace ui;

namespace {

class SceneTest : public uitest::UITest {};

// Counts the pixels that satisfy `pred` in x0..x1 and y0..y1, with x1 and y1 left out. `pred` runs
// once per pixel on the screen as last drawn.
int Count(int x0, int y0, int x1, int y1, const std::function<bool(Color32)>& pred) {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) n += pred(Display::ReadPixel(x, y)) ? 1 : 0;
    }
    return n;
}

// One screen with every kind of widget, saved as PNG and checked at chosen points. Canvas (x, y)
// from the centre is screen (270 + x / 2, 480 + y / 2).
TEST_F(SceneTest, AScreenOfWidgetsRendersAndAnswersTaps) {
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    Canvas* canvas = MakeCanvas();
    auto* background = MakeWidget<Image>(canvas->transform(), {0, 0}, {1080, 1920}, "Background");
    background->color = {0.1f, 0.1f, 0.1f, 1};
    background->raycastTarget = false;

    auto* title = MakeWidget<Text>(canvas->transform(), {0, 800}, {1000, 100}, "Title");
    title->SetFontSize(64);
    title->SetAlignment(TextAnchor::MiddleCenter);
    title->SetText("Chapter <color=#FFD000>one</color>");
    auto* subtitle = MakeWidget<Text>(canvas->transform(), {0, 680}, {1000, 100}, "Subtitle");
    subtitle->SetFontSize(56);
    subtitle->SetAlignment(TextAnchor::MiddleCenter);
    subtitle->SetText("Глава <i>первая</i>");

    auto* portrait = MakeWidget<Image>(canvas->transform(), {-300, 400}, {300, 300}, "Portrait");
    portrait->color = {0.8f, 0.2f, 0.2f, 1};
    auto* progress = MakeWidget<Image>(canvas->transform(), {200, 400}, {400, 60}, "Progress");
    progress->color = Color::green();
    progress->type = Image::Type::Filled;
    progress->fillMethod = Image::FillMethod::Horizontal;
    progress->SetFillAmount(0.5f);

    auto* buttonImage = MakeWidget<Image>(canvas->transform(), {0, 100}, {500, 160}, "Button");
    buttonImage->color = {0.2f, 0.4f, 0.9f, 1};
    auto* button = buttonImage->gameObject()->AddComponent<Button>();
    auto* buttonLabel = MakeWidget<Text>(buttonImage->transform(), {0, 0}, {480, 140}, "Label");
    buttonLabel->SetFontSize(48);
    buttonLabel->SetAlignment(TextAnchor::MiddleCenter);
    buttonLabel->SetText("Play");
    // The label covers most of the button, so it is taken out of hit testing to let taps reach the
    // button's image.
    buttonLabel->raycastTarget = false;
    int clicks = 0;
    // The listener refers to the local `clicks`, so the button may be clicked only while this test
    // body runs.
    button->onClick.AddListener([&] { ++clicks; });

    auto* view = MakeWidget<Image>(canvas->transform(), {0, -350}, {800, 400}, "List");
    view->color = {0.3f, 0.3f, 0.3f, 1};
    view->gameObject()->AddComponent<RectMask2D>();
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    auto* content = GameObject::Create("Content", view->transform())->AddComponent<VerticalLayoutGroup>();
    content->spacing = 10;
    content->childForceExpandHeight = false;
    RectTransform* contentRect = RectOf(content->gameObject());
    // Anchored along the view's top edge with the pivot at the top, the content is as wide as the
    // view and grows downwards as the fitter sets its height.
    contentRect->SetAnchors({0, 1}, {1, 1});
    contentRect->SetPivot({0.5f, 1});
    contentRect->SetSizeDelta({0, 0});
    content->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    // Eight rows of 120 with seven gaps of 10 make 1030 units against a view of 400, so the list
    // overflows and there is something to clip.
    for (int i = 0; i < 8; ++i) {
        auto* row = GameObject::Create("Row", content->transform())->AddComponent<Image>();
        row->color = Color{1, 1, 1, 1};
        row->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(120);
    }
    scroll->content = contentRect;

    auto* group = canvas->gameObject()->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        auto* box = MakeWidget<Image>(canvas->transform(), {-300.0f + 300 * i, -750}, {120, 120}, "Option");
        auto* mark = MakeWidget<Image>(box->transform(), {0, 0}, {70, 70}, "Mark");
        mark->color = Color::black();
        mark->raycastTarget = false;
        auto* t = box->gameObject()->AddComponent<Toggle>();
        t->graphic = mark;
        t->SetGroup(group);
        toggles.push_back(t);
    }
    toggles[0]->SetIsOn(true);
    Step();

    testsupport::TempDir dir;
    ASSERT_TRUE(Display::SaveFrame((dir / "scene.png").string()));
    ASSERT_TRUE(std::filesystem::file_size(dir / "scene.png") > 1000);

    EXPECT_TRUE(uitest::Near(Pixel(120, 680), {204, 51, 51, 255}));   // the portrait
    // The bar spans screen x 270..470 and is filled up to 370. At 410 the background shows: 0.1 *
    // 255 rounds to 26.
    EXPECT_TRUE(uitest::Near(Pixel(290, 680), {0, 255, 0, 255}));     // filled half of the bar
    EXPECT_TRUE(uitest::Near(Pixel(410, 680), {26, 26, 26, 255}));    // empty half
    // Both titles ink inside their rects; the coloured word is yellow.
    auto ink = [](Color32 p) { return p.r > 150; };
    EXPECT_GT(Count(20, 855, 520, 905, ink), 300);
    EXPECT_GT(Count(20, 795, 520, 845, ink), 300);
    // #FFD000 has no blue, so the limit on b keeps the white letters out of this count.
    EXPECT_GT(Count(20, 855, 520, 905, [](Color32 p) { return p.r > 200 && p.g > 150 && p.b < 60; }), 50);
    // The list is clipped to its view: nothing white below its bottom edge (screen y 205).
    EXPECT_GT(Count(70, 210, 470, 370, [](Color32 p) { return p.r == 255 && p.g == 255; }), 1000);
    // The view spans y 205..405. Rows are 60 pixels high with gaps of 5, so the fourth one runs
    // from 210 down to 150 and would turn this band white without the clipping.
    EXPECT_EQ(Count(70, 180, 470, 204, [](Color32 p) { return p.r == 255 && p.g == 255; }), 0);
    // The first toggle shows its mark.
    EXPECT_TRUE(uitest::Near(Pixel(120, 105), {0, 0, 0, 255}));
    // The second toggle is off: its white box shows where a visible mark would be black.
    EXPECT_TRUE(uitest::Near(Pixel(270, 105), {255, 255, 255, 255}));

    Vector2 buttonCentre{270, 530};
    Tap(buttonCentre);
    EXPECT_EQ(clicks, 1);
    // A press that moves 40 pixels before its release must not count as a click. It ends at y 570,
    // the top edge of the button, which spans 490..570.
    Input::QueuePointer(PointerInput::Kind::Down, buttonCentre);
    Input::QueuePointer(PointerInput::Kind::Move, buttonCentre + Vector2{0, 40});
    Input::QueuePointer(PointerInput::Kind::Up, buttonCentre + Vector2{0, 40});
    Step();
    EXPECT_EQ(clicks, 1);
    // The tap lands on the second box, whose mark takes no hits. The group then has to switch the
    // first toggle off.
    Tap({270, 105});
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_FALSE(toggles[0]->isOn());
}

} // namespace
