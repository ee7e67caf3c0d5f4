/*
 * Checks the sizes and positions that layout groups give their children, and the size a fitter
 * gives the group itself. The tests build a group on a canvas, add children with known preferred
 * sizes and compare the resulting rects with sums worked out by hand. Layout has to run before the
 * rects are read: either in the next Step or at once through ForceRebuildLayoutImmediate.
 * Positions are measured from the group's upper left corner to the child's centre, so y is
 * negative.
 */
#include "UITest.h"

#include "ui/Image.h"
#include "ui/LayoutGroup.h"
#include "ui/LayoutRebuilder.h"
#include "ui/Text.h"

using engine::GameObject;
using engine::Vector2;
using namespace ui;

namespace {

class LayoutTest : public uitest::UITest {
public:
    // The preferred width is fixed at 100, which the horizontal test relies on. Changes to the
    // returned rect's LayoutElement must come before the layout pass that is to see them.
    RectTransform* Child(engine::Transform* parent, float preferredHeight) {
        auto* img = GameObject::Create("Item", parent)->AddComponent<Image>();
        auto* le = img->gameObject()->AddComponent<LayoutElement>();
        le->SetPreferredHeight(preferredHeight);
        le->SetPreferredWidth(100);
        return img->rectTransform();
    }
};

TEST_F(LayoutTest, VerticalGroupWithFitterStacksChildrenAndFitsTheirHeight) {
    Canvas* canvas = MakeCanvas();
    auto* group = MakeWidget<VerticalLayoutGroup>(canvas->transform(), {0, 0}, {600, 10});
    // Left, right, top and bottom, as the sums below show: 10 + 20 is taken off the width, 30 is
    // above the first child and 40 below the last.
    group->padding = {10, 20, 30, 40};
    group->spacing = 5;
    group->childForceExpandHeight = false;
    auto* fitter = group->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    RectTransform* a = Child(group->transform(), 100);
    RectTransform* b = Child(group->transform(), 50);
    // Neither the inactive child nor the ignored one may count. The hidden one would add 500 plus
    // a spacing of 5 to the height.
    RectTransform* hidden = Child(group->transform(), 500);
    hidden->gameObject()->SetActive(false);
    RectTransform* ignored = Child(group->transform(), 70);
    ignored->GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(group->gameObject()));

    RectTransform* g = RectOf(group->gameObject());
    // 225 in total, replacing the 10 the group was created with.
    EXPECT_FLOAT_EQ(g->rect().height, 30 + 100 + 5 + 50 + 40);
    // Children span the width inside the padding, stacked from the top.
    EXPECT_FLOAT_EQ(a->rect().width, 600 - 30);
    EXPECT_FLOAT_EQ(a->rect().height, 100);
    EXPECT_FLOAT_EQ(b->rect().height, 50);
    EXPECT_EQ(a->anchoredPosition(), (Vector2{10 + 570 * 0.5f, -30 - 50}));
    // The second child starts below the padding, the first child and one spacing, so its centre is
    // at -30 - 100 - 5 - 25 = -160.
    EXPECT_EQ(b->anchoredPosition(), (Vector2{10 + 570 * 0.5f, -30 - 100 - 5 - 25}));
    // 100 is the size the rect was created with; its preferred height of 70 is not applied.
    EXPECT_FLOAT_EQ(ignored->rect().height, 100); // untouched
}

TEST_F(LayoutTest, FlexibleChildrenShareTheSpaceLeft) {
    Canvas* canvas = MakeCanvas();
    auto* group = MakeWidget<HorizontalLayoutGroup>(canvas->transform(), {0, 0}, {500, 100});
    group->childForceExpandWidth = false;
    RectTransform* fixed = Child(group->transform(), 10);
    RectTransform* flex = Child(group->transform(), 10);
    flex->GetComponent<LayoutElement>()->SetFlexibleWidth(1);
    Step();
    EXPECT_FLOAT_EQ(fixed->rect().width, 100);
    // Both children first get their preferred 100. The 300 left of the 500 go to the only one with
    // a flexible width, giving 400.
    EXPECT_FLOAT_EQ(flex->rect().width, 400);
    EXPECT_FLOAT_EQ(flex->rect().height, 100); // the cross axis expands by default
}

TEST_F(LayoutTest, LayoutIsRebuiltOnTheNextFrameWhenTextChanges) {
    Canvas* canvas = MakeCanvas();
    auto* group = MakeWidget<VerticalLayoutGroup>(canvas->transform(), {0, 0}, {300, 10});
    group->childForceExpandHeight = false;
    group->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    auto* label = GameObject::Create("Label", group->transform())->AddComponent<Text>();
    label->SetFontSize(30);
    label->SetText("short");
    Step();
    float before = RectOf(group->gameObject())->rect().height;
    label->SetText("a much longer text that has to wrap over several lines of the label");
    Step();
    float after = RectOf(group->gameObject())->rect().height;
    // The group keeps its width of 300, so the longer text can only grow downwards, to more than
    // three times the height.
    EXPECT_GT(after, before * 3);
    // With one child and no padding, the fitted group is exactly as high as its label.
    EXPECT_FLOAT_EQ(after, label->preferredHeight());
}

TEST_F(LayoutTest, GridPlacesCellsInRows) {
    Canvas* canvas = MakeCanvas();
    auto* grid = MakeWidget<GridLayoutGroup>(canvas->transform(), {0, 0}, {330, 400});
    // Three columns need 3 * 100 + 2 * 10 = 320 and fit into 330, while a fourth would need 430.
    // Five cells therefore make two rows.
    grid->cellSize = {100, 50};
    grid->spacing = {10, 20};
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(Child(grid->transform(), 1));
    Step();
    EXPECT_EQ(cells[0]->anchoredPosition(), (Vector2{50, -25}));
    // The third column begins at 2 * (100 + 10) = 220, and half a cell more gives 270.
    EXPECT_EQ(cells[2]->anchoredPosition(), (Vector2{270, -25}));
    // The fourth cell opens the second row: 50 + 20 down, plus half a cell, is 95.
    EXPECT_EQ(cells[3]->anchoredPosition(), (Vector2{50, -95}));
    EXPECT_FLOAT_EQ(cells[4]->rect().width, 100);
    EXPECT_FLOAT_EQ(grid->preferredHeight(), 50 * 2 + 20);
}

} // namespace
