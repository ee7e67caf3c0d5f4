/*
 * Checks the parts that fit the interface to the device: input blocking, safe area anchors, camera
 * size by aspect and canvas coordinates, plus a byte conversion. Screen size, safe area and
 * platform are set through static calls, so the fixture puts them back after each of its tests.
 * Components that read their fields on waking are configured on an inactive object, which is then
 * activated.
 */
#include "support/EngineTest.h"

#include "engine/Device.h"
#include "engine/GameObject.h"
#include "foundation/ui/AspectControllers.h"
#include "foundation/ui/CanvasPositioning.h"
#include "foundation/ui/EventSystemManager.h"
#include "foundation/ui/SafeAreaPanel.h"
#include "ui/Canvas.h"
#include "ui/EventSystem.h"
#include "ui/RectTransform.h"
#include "ui/Screen.h"

#include <gtest/gtest.h>

namespace {

class ScreenFitTest : public testsupport::EngineTest {
protected:
    /// The device's screen and the headless render size together.
    static void SetScreen(int w, int h) {
        engine::Screen::SetSize(w, h);
        ui::Screen::SetHeadlessSize(w, h);
    }
    void TearDown() override {
        // These values outlive the test; leaving them changed would alter the screen that later
        // tests start from.
        SetScreen(1080, 1920);
        engine::Screen::SetSafeArea({0, 0, 1080, 1920});
        engine::AppInfo::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
        EngineTest::TearDown();
    }
};

class TestBlocker : public engine::Component {};

TEST_F(ScreenFitTest, InputStaysOffUntilEveryBlockerResetsOrItsTimerEnds) {
    engine::GameObject* go = engine::GameObject::Create("Events");
    auto* events = go->AddComponent<ui::EventSystem>();
    auto* manager = go->AddComponent<EventSystemManager>();
    auto* a = engine::GameObject::Create("A")->AddComponent<TestBlocker>();
    auto* b = engine::GameObject::Create("B")->AddComponent<TestBlocker>();
    manager->SetBlocker(a);
    manager->SetBlocker(b);
    EXPECT_FALSE(events->enabled());
    // Blocks are kept per blocker: removing a's entry leaves b's, and resetting a blocker that was
    // never set must not count as a release.
    manager->ResetBlocker(a);
    EXPECT_FALSE(events->enabled());
    manager->ResetBlocker(engine::GameObject::Create("C")->AddComponent<TestBlocker>()); // never set
    EXPECT_FALSE(events->enabled());
    // 51 steps of 0.1 s make 5.1 s, just past the timer.
    Step(51, 0.1); // b's timer of 5 s lifts its block
    EXPECT_TRUE(events->enabled());
    EXPECT_EQ(manager->blockerCount(), 0u);
}

// The first block is set at 0 s with its timer due at 5 s, and ResetBlocker does not cancel that
// timer. The second block starts at 3 s and would last until 8 s by its own timer, but at 5.1 s
// the old timer has already removed it, after about 2.1 s.
TEST_F(ScreenFitTest, AnEarlierTimerOfTheSameBlockerLiftsALaterBlock) {
    engine::GameObject* go = engine::GameObject::Create("Events");
    auto* events = go->AddComponent<ui::EventSystem>();
    auto* manager = go->AddComponent<EventSystemManager>();
    auto* a = engine::GameObject::Create("A")->AddComponent<TestBlocker>();
    manager->SetBlocker(a);
    manager->ResetBlocker(a);
    Step(30, 0.1);
    manager->SetBlocker(a);
    Step(21, 0.1); // the first call's timer (5 s) removes the second call's entry
    EXPECT_TRUE(events->enabled());
}

TEST_F(ScreenFitTest, ASecondServiceDestroysItselfAndTheFirstKeepsWorking) {
    auto* first = engine::GameObject::Create("First")->AddComponent<EventSystemManager>();
    // The reference reads as null once its object is destroyed, whereas a raw pointer would
    // dangle.
    engine::ObjectRef<engine::GameObject> second(engine::GameObject::Create("Second"));
    second.Get()->AddComponent<EventSystemManager>();
    Step();
    EXPECT_EQ(second.Get(), nullptr);
    EXPECT_EQ(EventSystemManager::Instance(), first);
}

ui::Canvas* MakeCanvas() {
    engine::GameObject* go = engine::GameObject::Create("Canvas");
    go->AddComponent<ui::RectTransform>();
    return go->AddComponent<ui::Canvas>();
}

TEST_F(ScreenFitTest, SafeAreaPanelAnchorsToTheSafeAreaForTwoScreens) {
    // Anchors are the safe area's edges as fractions of the screen. In the second case the bottom
    // is 60 / 1920 = 0.03125 and the top is (60 + 1800) / 1920 = 0.96875.
    struct Case { int w, h; engine::Rect area; engine::Vector2 min, max; };
    for (const Case& c : {Case{1080, 2340, {0, 0, 1080, 2250}, {0, 0}, {1, 2250.0f / 2340}},
                          Case{1080, 1920, {0, 60, 1080, 1800}, {0, 60.0f / 1920}, {1, 1860.0f / 1920}}}) {
        SetScreen(c.w, c.h);
        engine::Screen::SetSafeArea(c.area);
        ui::Canvas* canvas = MakeCanvas();
        // Gives the canvas a frame to take on the new screen size before the panel measures
        // against it.
        Step();
        engine::GameObject* go = engine::GameObject::Create("Panel", canvas->transform());
        go->SetActive(false);
        auto* rt = go->AddComponent<ui::RectTransform>();
        auto* panel = go->AddComponent<Talewind::Utilities::UI::SafeAreaPanel>();
        panel->canvas = canvas;
        go->SetActive(true);
        Step();
        ASSERT_NEAR(canvas->pixelRect().width, c.w, 0.5) << "the canvas covers the screen";
        EXPECT_NEAR(rt->anchorMin().x, c.min.x, 1e-4);
        EXPECT_NEAR(rt->anchorMin().y, c.min.y, 1e-4);
        EXPECT_NEAR(rt->anchorMax().x, c.max.x, 1e-4);
        EXPECT_NEAR(rt->anchorMax().y, c.max.y, 1e-4) << c.h;
        // Destroying the canvas takes the child panel with it, so the next case starts with a
        // canvas of its own.
        engine::Object::Destroy(canvas->gameObject());
        Step();
    }
}

TEST_F(ScreenFitTest, SelectedPlatformsPanelIgnoresOtherPlatforms) {
    ExpectLogged("No platform specified for Empty");
    // The bottom inset of 100 would move anchorMin if a panel applied it, so an unchanged anchor
    // means that it was skipped. One panel lists another platform, the other lists none and logs
    // that.
    engine::Screen::SetSafeArea({0, 100, 1080, 1720});
    engine::AppInfo::SetPlatform(engine::RuntimePlatform::Android);
    ui::Canvas* canvas = MakeCanvas();
    Step();
    for (const char* name : {"IPhoneOnly", "Empty"}) {
        engine::GameObject* go = engine::GameObject::Create(name, canvas->transform());
        go->SetActive(false);
        auto* rt = go->AddComponent<ui::RectTransform>();
        auto* panel = go->AddComponent<Talewind::Utilities::UI::SafeAreaSelectedPlatforms>();
        panel->canvas = canvas;
        if (std::string(name) == "IPhoneOnly") panel->platforms = {engine::RuntimePlatform::IPhonePlayer};
        engine::Vector2 before = rt->anchorMin();
        go->SetActive(true);
        Step();
        EXPECT_EQ(rt->anchorMin(), before) << name;
    }
}

TEST_F(ScreenFitTest, AspectTablePicksTheLastEntryTheAspectExceeds) {
    SetScreen(1000, 500); // aspect 2.0
    engine::GameObject* go = engine::GameObject::Create("Camera");
    go->SetActive(false);
    auto* camera = go->AddComponent<ui::Camera>();
    auto* controller = go->AddComponent<Talewind::Utilities::CameraAspectController>();
    // The aspect of 2.0 exceeds 16:9 (about 1.78), which gives size 5. 18:9 is 2.0 itself and is
    // not exceeded, so 6 is not taken.
    controller->aspectRatios = {{{16, 9}, 0, 5}, {{18, 9}, 0.1f, 6}};
    go->SetActive(true);
    Step();
    ASSERT_NEAR(camera->aspect(), 2.0f, 1e-4);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 5);
    // 3:2 is 1.5 and is exceeded, so 8 replaces the default of 7; the trailing 0:0 is passed over
    // although it comes last. The table is replaced on a live controller, hence the explicit
    // recalculation.
    controller->aspectRatios = {{{0, 0}, 0, 7}, {{3, 2}, 0, 8}, {{0, 0}, 0, 9}};
    controller->RecalculateAspect();
    EXPECT_FLOAT_EQ(camera->orthographicSize, 8); // 0:0 only ever applies as the first, default entry
}

TEST_F(ScreenFitTest, ViewportAndScreenPositionsOnTheCanvas) {
    ui::Canvas* canvas = MakeCanvas();
    // The expected positions count from the canvas centre: viewport (1, 1) is half of 1080 by
    // 1920, or (540, 960), and screen pixel (0, 0) is the opposite corner.
    ui::RectOf(canvas->gameObject())->SetSizeDelta({1080, 1920});
    using Talewind::Utilities::UI::CanvasPositioningExtensions;
    EXPECT_EQ(CanvasPositioningExtensions::ViewportToCanvasPosition(*canvas, {0.5f, 0.5f, 0}), engine::Vector3(0, 0, 0));
    EXPECT_EQ(CanvasPositioningExtensions::ViewportToCanvasPosition(*canvas, {1, 1, 0}), engine::Vector3(540, 960, 0));
    EXPECT_EQ(CanvasPositioningExtensions::ScreenToCanvasPosition(*canvas, {0, 0, 0}), engine::Vector3(-540, -960, 0));
}

} // namespace

#include "foundation/ui/CacheHelper.h"

namespace {
TEST(CacheHelperTest, SizesAreGibibytes) {
    EXPECT_FLOAT_EQ(Talewind::CacheHelper::BytesToGibibytes(0), 0);
    // 1.5 * 1073741824 = 1610612736.
    EXPECT_FLOAT_EQ(Talewind::CacheHelper::BytesToGibibytes(1610612736), 1.5f);
}
} // namespace

namespace {
TEST_F(ScreenFitTest, SafeAreaAppliesOnceAndLogsWhatItApplied) {
    SetScreen(1080, 2340);
    engine::Screen::SetSafeArea({0, 0, 1080, 2250});
    engine::GameObject* go = engine::GameObject::Create("Panel");
    auto* rt = go->AddComponent<ui::RectTransform>();
    // The object is active and no canvas is assigned: the component works from the screen alone,
    // and the top anchor becomes 2250 / 2340, about 0.96. The log line names the object, the
    // applied area and the full extents.
    go->AddComponent<SafeArea>();
    Step();
    EXPECT_NEAR(rt->anchorMax().y, 2250.0f / 2340, 1e-4);
    EXPECT_TRUE(log.Contains("New safe area applied to Panel: x=0, y=0, w=1080, h=2250 on full extents w=1080, h=2340"));
}
} // namespace
