/*
 * Drives the widgets as a user would: pointer, text and key events are queued, Step() lets the
 * EventSystem deliver them, and the widget's state or pixels are checked. Positions are given in
 * canvas units from the centre and turned into screen pixels by Screen(), two units to a pixel.
 * ScrollTest builds on the same fixture and adds a ready-made scrolling list.
 */
#include "UITest.h"

#include "ui/Button.h"
#include "ui/EventSystem.h"
#include "ui/Image.h"
#include "ui/InputField.h"
#include "ui/LayoutGroup.h"
#include "ui/Mask.h"
#include "ui/ScrollRect.h"
#include "ui/Slider.h"
#include "ui/Text.h"
#include "ui/Toggle.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using namespace ui;

namespace {

class WidgetTest : public uitest::UITest {
public:
    void SetUp() override {
        UITest::SetUp();
        // The widgets get no pointer or key input without an EventSystem, so one is created for
        // each test.
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        canvas = MakeCanvas();
    }
    // Builds a 100-unit box with a 60-unit checkmark inside. The Toggle sits on the box and shows
    // its state through the checkmark.
    Toggle* MakeToggle(Vector2 pos, ToggleGroup* group) {
        auto* bg = MakeWidget<Image>(canvas->transform(), pos, {100, 100}, "Toggle");
        auto* check = MakeWidget<Image>(bg->transform(), {0, 0}, {60, 60}, "Check");
        // The checkmark lies over the middle of the box; without this it would be the target of a
        // tap there instead of the box.
        check->raycastTarget = false;
        auto* t = bg->gameObject()->AddComponent<Toggle>();
        t->graphic = check;
        t->SetGroup(group);
        return t;
    }
    /// Canvas point (from the centre) to a screen point.
    static Vector2 Screen(Vector2 canvasPoint) { return {270 + canvasPoint.x / 2, 480 + canvasPoint.y / 2}; }
    Canvas* canvas = nullptr;
};

TEST_F(WidgetTest, ToggleGroupKeepsOneOnUnlessSwitchingOffIsAllowed) {
    auto* group = canvas->gameObject()->AddComponent<ToggleGroup>();
    Toggle* a = MakeToggle({-200, 0}, group);
    Toggle* b = MakeToggle({200, 0}, group);
    std::vector<bool> aChanges;
    a->onValueChanged.AddListener([&](bool on) { aChanges.push_back(on); });
    Step();
    Tap(Screen({-200, 0}));
    EXPECT_TRUE(a->isOn());
    Tap(Screen({200, 0}));
    // Switching b on makes the group switch a off.
    EXPECT_FALSE(a->isOn());
    EXPECT_TRUE(b->isOn());
    Tap(Screen({200, 0})); // the one on stays on
    EXPECT_TRUE(b->isOn());
    group->allowSwitchOff = true;
    Tap(Screen({200, 0}));
    EXPECT_FALSE(b->isOn());
    EXPECT_FALSE(group->AnyTogglesOn());
    // The listener hears both changes of a, the tap on it and the switch-off by the group, and
    // nothing from the later taps on b.
    EXPECT_EQ(aChanges, (std::vector<bool>{true, false}));
    // The checkmark shows the state.
    Tap(Screen({-200, 0}));
    EXPECT_TRUE(uitest::Near(Pixel(170, 480), {255, 255, 255, 255}));
    EXPECT_FLOAT_EQ(b->graphic->tint.a, 0);
}

TEST_F(WidgetTest, SliderFollowsThePointerAndMovesItsFill) {
    auto* bg = MakeWidget<Image>(canvas->transform(), {0, 0}, {400, 40}, "Slider");
    auto* fill = MakeWidget<Image>(bg->transform(), {0, 0}, {0, 0}, "Fill");
    fill->raycastTarget = false;
    // Both anchors start at the left edge and the size is zero, so the fill's width comes entirely
    // from the anchors that the slider moves.
    fill->rectTransform()->SetAnchors({0, 0}, {0, 1});
    auto* slider = bg->gameObject()->AddComponent<Slider>();
    slider->fillRect = fill->rectTransform();
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    float last = -1;
    slider->onValueChanged.AddListener([&](float v) { last = v; });
    Step();
    // The bar runs from -200 to 200, so -100 is 100 / 400 = 0.25 of the way, or 2.5 out of 10.
    Input::QueuePointer(PointerInput::Kind::Down, Screen({-100, 0})); // a quarter in
    Step();
    EXPECT_EQ(slider->value(), 3); // 2.5 rounds half away from zero
    Input::QueuePointer(PointerInput::Kind::Move, Screen({300, 0}));   // past the end
    // Move and Up are handled in one frame, in the order queued. The value is held at the maximum
    // although the pointer is 100 units past the end.
    Input::QueuePointer(PointerInput::Kind::Up, Screen({300, 0}));
    Step();
    EXPECT_EQ(slider->value(), 10);
    EXPECT_EQ(last, 10);
    EXPECT_FLOAT_EQ(fill->rectTransform()->rect().width, 400);
}

// A 400-unit viewport over ten rows of 100 units, so 1000 - 400 = 600 units are hidden. On screen
// the viewport spans x 170..370 and y 380..580. The first row is red and the last green, so one
// pixel tells which end is in view.
class ScrollTest : public WidgetTest {
public:
    void SetUp() override {
        WidgetTest::SetUp();
        auto* view = MakeWidget<Image>(canvas->transform(), {0, 0}, {400, 400}, "Viewport");
        view->gameObject()->AddComponent<RectMask2D>();
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        auto* content = GameObject::Create("Content", view->transform())->AddComponent<VerticalLayoutGroup>();
        RectTransform* c = RectOf(content->gameObject());
        // The content is stretched across the viewport's top edge with its pivot at the top, so it
        // grows downwards when the fitter sets its height.
        c->SetAnchors({0, 1}, {1, 1});
        c->SetPivot({0.5f, 1});
        c->SetSizeDelta({0, 0});
        // Rows keep their preferred 100 units instead of being stretched to fill the content.
        content->childForceExpandHeight = false;
        content->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
        for (int i = 0; i < 10; ++i) {
            auto* row = GameObject::Create("Row", content->transform())->AddComponent<Image>();
            row->color = i == 0 ? Color::red() : i == 9 ? Color::green() : Color{0.2f, 0.2f, 0.2f, 1};
            row->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(100);
        }
        scroll->content = c;
        // One frame has to run so that the layout gives the content its height before a test reads
        // the scroll position.
        Step();
    }
    ScrollRect* scroll = nullptr;
};

TEST_F(ScrollTest, ContentStartsAtTheTopAndDragsWithinBounds) {
    // A normalized position of 1 is the top of the list and 0 the bottom.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4);
    EXPECT_TRUE(uitest::Near(Pixel(270, 570), {255, 0, 0, 255}));  // first row at the top
    EXPECT_TRUE(uitest::Near(Pixel(270, 620), {0, 0, 0, 255}));    // the list above the view is clipped
    // Drag up by 300 screen pixels = 600 canvas units: the list ends at the bottom row.
    Input::QueuePointer(PointerInput::Kind::Down, {270, 400});
    Step();
    for (int i = 1; i <= 6; ++i) {
        // Six moves of 50 pixels cover the hidden 600 units exactly. From the fourth move on the
        // pointer is above the viewport, and the drag has to go on regardless.
        Input::QueuePointer(PointerInput::Kind::Move, {270, 400.0f + 50 * i});
        Step();
    }
    Input::QueuePointer(PointerInput::Kind::Up, {270, 700});
    // The extra frames let any movement left after the release settle before the position is
    // checked.
    Step(30);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-3);
    EXPECT_TRUE(uitest::Near(Pixel(270, 390), {0, 255, 0, 255})); // last row at the bottom
    scroll->SetVerticalNormalizedPosition(1);
    Step();
    EXPECT_TRUE(uitest::Near(Pixel(270, 570), {255, 0, 0, 255}));
}

TEST_F(ScrollTest, ReleasedDragKeepsMovingThenSlowsDown) {
    // Starting in the middle leaves 300 units on either side. The drag uses 60 pixels = 120 units
    // of them, so the list can glide on without meeting its end at once.
    scroll->SetVerticalNormalizedPosition(0.5f);
    Step();
    Input::QueuePointer(PointerInput::Kind::Down, {270, 400});
    Step();
    for (int i = 1; i <= 3; ++i) {
        Input::QueuePointer(PointerInput::Kind::Move, {270, 400.0f + 20 * i});
        Step();
    }
    float released = scroll->verticalNormalizedPosition();
    Input::QueuePointer(PointerInput::Kind::Up, {270, 460});
    Step();
    float v1 = scroll->velocity.y;
    Step(10);
    EXPECT_GT(v1, 0);
    // Upward velocity moves the content up, towards its bottom row, which lowers the normalized
    // position.
    EXPECT_LT(scroll->verticalNormalizedPosition(), released);
    EXPECT_LT(scroll->velocity.y, v1);
}

TEST_F(WidgetTest, InputFieldTakesTypedTextUpToItsLimit) {
    auto* box = MakeWidget<Image>(canvas->transform(), {0, 0}, {600, 100}, "Input");
    auto* text = MakeWidget<Text>(box->transform(), {0, 0}, {580, 90}, "Text");
    auto* hint = MakeWidget<Text>(box->transform(), {0, 0}, {580, 90}, "Placeholder");
    hint->SetText("Name");
    auto* field = box->gameObject()->AddComponent<InputField>();
    field->textComponent = text;
    field->placeholder = hint;
    // The limit counts characters, not bytes: the four Cyrillic letters take 8 bytes in UTF-8 and
    // still leave room for one more.
    field->characterLimit = 5;
    std::string ended;
    field->onEndEdit.AddListener([&](const std::string& s) { ended = s; });
    Step();
    EXPECT_TRUE(hint->enabled());
    Tap(Screen({0, 0}));
    ASSERT_TRUE(field->isFocused());
    Input::QueueText("Анна");
    Step();
    EXPECT_EQ(field->text(), "Анна");
    EXPECT_FALSE(hint->enabled());
    // `b` is the fifth character and fits, `c` is over the limit and is dropped, and the newline
    // is not stored in the text.
    Input::QueueText("bc\n");
    Step();
    EXPECT_EQ(field->text(), "Аннаb");
    Input::QueueKey(KeyCode::Backspace, true);
    // The order matters: Backspace removes the `b` at the caret, then Home moves the caret to the
    // start. The other way round, Backspace would find nothing to delete.
    Input::QueueKey(KeyCode::Home, true);
    Step();
    Input::QueueText("X");
    Step();
    EXPECT_EQ(field->text(), "XАнна");
    Input::QueueKey(KeyCode::Return, true);
    Step();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, "XАнна");
    EXPECT_EQ(text->text(), "XАнна");
}

} // namespace
