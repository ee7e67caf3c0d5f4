/*
 * Checks how a rect's anchors, offsets, pivot and size delta give its size and place, and what
 * happens when the parent is resized, moved or scaled. The tests build a root and one child
 * through the fixture's helpers, set the child up, then read back sizes, corners or mapped points.
 * Expected values are worked out from the root's centred rect.
 */
#include "support/EngineTest.h"

#include "engine/GameObject.h"
#include "ui/RectTransform.h"

using engine::GameObject;
using engine::Vector2;
using ui::RectOf;
using ui::RectTransform;

namespace {

class RectTransformTest : public testsupport::EngineTest {
protected:
    RectTransform* MakeRoot(Vector2 size) {
        auto* rt = GameObject::Create("Root")->AddComponent<RectTransform>();
        rt->SetSizeDelta(size);
        return rt;
    }
    RectTransform* MakeChild(RectTransform* parent) {
        return GameObject::Create("Child", parent)->AddComponent<RectTransform>();
    }
};

TEST_F(RectTransformTest, StretchedChildFollowsItsParentsSize) {
    RectTransform* root = MakeRoot({400, 200});
    RectTransform* child = MakeChild(root);
    child->SetAnchors({0, 0}, {1, 1});
    child->SetOffsetMin({10, 20});
    child->SetOffsetMax({-30, -40});
    // The offsets are insets from the parent's edges: 400 - 10 - 30 = 360 wide and 200 - 20 - 40 =
    // 140 high. At 800x400 the same insets leave 760 by 340.
    EXPECT_EQ(child->rect().width, 360);
    EXPECT_EQ(child->rect().height, 140);
    root->SetSizeDelta({800, 400});
    EXPECT_EQ(child->rect().width, 760);
    EXPECT_EQ(child->rect().height, 340);
    EXPECT_EQ(child->offsetMin(), (Vector2{10, 20}));
    EXPECT_EQ(child->offsetMax(), (Vector2{-30, -40}));
}

TEST_F(RectTransformTest, AnchoredPositionStaysWhenTheParentResizes) {
    RectTransform* root = MakeRoot({400, 200});
    RectTransform* child = MakeChild(root);
    child->SetAnchors({1, 1}, {1, 1}); // top-right corner
    child->SetPivot({1, 1});
    child->SetSizeDelta({50, 50});
    child->SetAnchoredPosition({-10, -10});
    auto corners = child->GetWorldCorners();
    // Corner 2 is the top-right one. The parent's own is at (200, 100), so the -10 offsets give
    // (190, 90). At 600x300 it is at (300, 150), which gives (290, 140).
    EXPECT_FLOAT_EQ(corners[2].x, 190);
    EXPECT_FLOAT_EQ(corners[2].y, 90);
    root->SetSizeDelta({600, 300});
    corners = child->GetWorldCorners();
    EXPECT_FLOAT_EQ(corners[2].x, 290);
    EXPECT_FLOAT_EQ(corners[2].y, 140);
    EXPECT_EQ(child->anchoredPosition(), (Vector2{-10, -10}));
}

TEST_F(RectTransformTest, WritingTheLocalPositionMovesTheAnchoredPosition) {
    RectTransform* root = MakeRoot({400, 200});
    RectTransform* child = MakeChild(root);
    child->SetAnchors({0, 0}, {0, 0}); // bottom-left of the parent, which is at (-200, -100)
    // Assigned like a plain field, yet the anchored position has to follow: (-150, -60) minus the
    // anchor point (-200, -100) is (50, 40).
    child->localPosition = {-150, -60, 0};
    EXPECT_EQ(child->anchoredPosition(), (Vector2{50, 40}));
    child->SetPosition({0, 0, 0});
    EXPECT_EQ(child->anchoredPosition(), (Vector2{200, 100}));
}

TEST_F(RectTransformTest, ScreenPointsMapIntoScaledAndMovedRects) {
    RectTransform* root = MakeRoot({1000, 1000});
    root->localPosition = {500, 500, 0};
    root->localScale = {0.5f, 0.5f, 1};
    RectTransform* child = MakeChild(root);
    child->SetSizeDelta({100, 100});
    child->SetAnchoredPosition({200, 0});
    Vector2 local;
    // The child's centre is at screen x 500 + 200 * 0.5 = 600, so 10 pixels away is 20 local
    // units. Its 100 units span 575 to 625, which holds 600 but not 630.
    ASSERT_TRUE(RectTransform::ScreenPointToLocalPointInRectangle(*child, {610, 510}, local));
    EXPECT_NEAR(local.x, 20, 1e-3);
    EXPECT_NEAR(local.y, 20, 1e-3);
    EXPECT_TRUE(RectTransform::RectangleContainsScreenPoint(*child, {600, 500}));
    EXPECT_FALSE(RectTransform::RectangleContainsScreenPoint(*child, {630, 500}));
}

TEST_F(RectTransformTest, PivotSetsWhereTheRectLiesAroundItsPosition) {
    RectTransform* root = MakeRoot({400, 400});
    RectTransform* child = MakeChild(root);
    child->SetSizeDelta({100, 50});
    child->SetPivot({0, 1});
    auto r = child->rect();
    // The rect starts at minus pivot times size: 0 * 100 for x and -1 * 50 for y.
    EXPECT_EQ(r.x, 0);
    EXPECT_EQ(r.y, -50);
    child->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
    EXPECT_EQ(child->rect().width, 300);
}

} // namespace
