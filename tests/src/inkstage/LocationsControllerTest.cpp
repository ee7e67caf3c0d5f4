// The stage's location through the asset system: changes, the commands and signal they send, pans,
// zooms, darkening and the template checks.
#include "StageContent.h"

#include "app/GlobalSignals.h"
#include "assets/Addressables.h"
#include "ui/SpriteRenderer.h"

namespace Quorvane::Talewind::stagetest {
namespace {

// Drives the scene's `locations` controller through its own methods and reads the resulting
// transforms, handles and log. The handlers set up here count location changes and keep each
// queued command, so a test can tell a real change from a request that did nothing. `Change` runs
// a request to its end, while pans, zooms and fades only advance when a test steps frames.
class LocationsControllerTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        scene->bus->Subscribe<LocationChangedSignal>([this](const LocationChangedSignal&) { ++changed; }).AddTo(subscriptions);
        scene->bus->Subscribe<BookController::AddCommandSignal>([this](const BookController::AddCommandSignal& s) {
            queued.push_back(s.command);
        }).AddTo(subscriptions);
    }
    void TearDown() override {
        // Ended before the base teardown, so nothing sent while the stage goes down reaches
        // handlers that write to this fixture.
        subscriptions.Dispose();
        StageTest::TearDown();
    }
    bool Change(const std::string& name) { return Finish(locations->ChangeLocation(name)); }
    // Needs a shown location, as `currentLocation` is dereferenced. The position is local to the
    // anchor, so a zoom that moves the anchor does not alter it.
    float X() const { return locations->currentLocation->transform()->localPosition.x; }
    /// Steps `seconds` of game time in frames of 1/60 s, and one frame more for the tweens to land.
    void Wait(double seconds) { Step(int(seconds * 60 + 0.5) + 1); }

    int changed = 0;
    std::vector<CommandFactory::CommandPtr> queued;
    rx::CompositeDisposable subscriptions;
};

TEST_F(LocationsControllerTest, AChangeShowsTheLocationUnderTheAnchorSavesAndSignals) {
    EXPECT_EQ(locations->CurrentLocationName(), "");
    ASSERT_TRUE(Change("park"));
    ASSERT_TRUE(locations->currentLocation);
    EXPECT_EQ(locations->CurrentLocationName(), "park");
    EXPECT_EQ(locations->currentLocation->transform()->parent(), locations->anchor.Get());
    EXPECT_TRUE(locations->currentLocationHandle.IsValid());
    EXPECT_EQ(changed, 1);
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(log.Count(engine::LogType::Warning, "Unknown command 'LocalSave'"), 1u)
        << "the factory's table has no LocalSave: the queued command does nothing";

    ASSERT_TRUE(Change("park"));
    EXPECT_EQ(changed, 1) << "the same name again does nothing";
    EXPECT_EQ(queued.size(), 1u);

    // Taken before the change, because `currentLocation` stands for the hall afterwards; the
    // reference turns false once the park's object is gone.
    engine::ObjectRef<engine::GameObject> park = locations->currentLocation->gameObject();
    ASSERT_TRUE(Change("hall"));
    Step();
    EXPECT_FALSE(park) << "the old location is destroyed";
    EXPECT_EQ(locations->CurrentLocationName(), "hall");
    EXPECT_EQ(changed, 2);
    EXPECT_EQ(assets::Addressables::loadedAssetCount(), 1) << "the old template is released";
}

TEST_F(LocationsControllerTest, TwoRequestsForOneNameShareOneLoad) {
    auto first = locations->ChangeLocation("park");
    // Asked for while the first request is still open, unlike the repeat above, where the park was
    // already shown. One signal, one child and one loaded asset show that the two were joined.
    auto second = locations->ChangeLocation("park");
    ASSERT_TRUE(Finish(first) && Finish(second));
    Step();
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(locations->anchor->childCount(), 1);
    EXPECT_EQ(assets::Addressables::loadedAssetCount(), 1);
}

TEST_F(LocationsControllerTest, PercentPansEndAtTheEndsOfTheRangeAndHalfWay) {
    ASSERT_TRUE(Change("park")); // minX -2, maxX 2
    // The percent runs from maxX down to minX: x = 2 - 4 * to / 100. So 50 gives 0, and 125 gives
    // -3, as values past 100 are not clamped.
    for (auto [to, x] : {std::pair{0.0f, 2.0f}, {100.0f, -2.0f}, {50.0f, 0.0f}, {125.0f, -3.0f}}) {
        locations->BackgroundPan(to, 1);
        Wait(1);
        EXPECT_NEAR(X(), x, 1e-4) << to;
    }
    // The loop left x at -3, so being near 2 after one frame proves the jump. That frame already
    // moves 4/60, about 0.07, hence the tolerance of 0.1.
    locations->BackgroundPan(0, 100, 1);
    Step();
    EXPECT_NEAR(X(), 2, 0.1) << "the three-argument pan starts from its first position";
    Wait(1);
    EXPECT_NEAR(X(), -2, 1e-4);
}

TEST_F(LocationsControllerTest, ASecondPanCompletesTheFirst) {
    ASSERT_TRUE(Change("park"));
    locations->BackgroundPan(100, 2);
    Wait(0.5);
    // The pan runs from 0 to -2 in 2 s. `Wait(0.5)` steps 31 frames, which gives about -0.52.
    EXPECT_NEAR(X(), -0.5f, 0.05f);
    locations->BackgroundPan(50, 1);
    // Read without a step in between: the first pan is completed inside the second call, not on
    // the next frame.
    EXPECT_NEAR(X(), -2, 1e-4) << "the first pan jumped to its end";
    Wait(0.5);
    EXPECT_NEAR(X(), -1, 0.05) << "linear from there";
    Wait(0.5);
    EXPECT_NEAR(X(), 0, 1e-4);
}

TEST_F(LocationsControllerTest, AbsolutePansAreNegatedLocalPositions) {
    ASSERT_TRUE(Change("hall"));
    locations->BackgroundPanAbs(3, 1);
    Wait(1);
    EXPECT_NEAR(X(), -3, 1e-4);
    // The first argument is where the pan starts, and it is applied at once as x = -1, before any
    // frame.
    locations->BackgroundPanAbs(1, 2, 1);
    EXPECT_NEAR(X(), -1, 1e-4);
    Wait(1);
    EXPECT_NEAR(X(), -2, 1e-4);
}

TEST_F(LocationsControllerTest, APercentPanWithoutARangeWarnsAndMovesNothing) {
    ASSERT_TRUE(Change("hall"));
    locations->BackgroundPan(50, 1);
    locations->BackgroundPan(0, 100, 1);
    Wait(1);
    EXPECT_EQ(X(), 0);
    // One warning for each of the two overloads.
    EXPECT_EQ(log.Count(engine::LogType::Warning, "hall has no BackgroundCanvasSizeData"), 2u);
}

TEST_F(LocationsControllerTest, ZoomScalesTheAnchorAroundItsPositionAndAChangeResetsIt) {
    ASSERT_TRUE(Change("park"));
    locations->ZoomIn(1.5f, 1, 0.5f, -0.25f);
    Wait(1);
    // The anchor outlives a change of location, so this pointer is still good after the hall is
    // shown, and a zoom left on it would carry over to the new location.
    engine::Transform* anchor = locations->anchor.Get();
    EXPECT_NEAR(anchor->localScale.x, 1.5f, 1e-4);
    EXPECT_NEAR(anchor->localScale.y, 1.5f, 1e-4);
    EXPECT_FLOAT_EQ(anchor->localScale.z, 1);
    EXPECT_NEAR(anchor->localPosition.x, 0.5f, 1e-4);
    EXPECT_NEAR(anchor->localPosition.y, -0.25f, 1e-4);

    locations->BackgroundPan(100, 2);
    Wait(0.5);
    ASSERT_TRUE(Change("hall"));
    EXPECT_FALSE(locations->moveTween.IsActive()) << "the running pan was completed";
    EXPECT_EQ(anchor->localPosition.x, 0);
    EXPECT_EQ(anchor->localScale.x, 1);
}

TEST_F(LocationsControllerTest, DarkeningFadesTheOverlayAndDrawsItInFront) {
    ASSERT_TRUE(Change("park"));
    ui::SpriteRenderer* dark = locations->dark.Get();
    // Put at the back first, so that the next check can only pass if the darkening itself moves
    // the overlay to the end.
    dark->transform()->SetSiblingIndex(0);
    locations->BackgroundDark(0.6f, 1);
    EXPECT_EQ(dark->transform()->GetSiblingIndex(), dark->transform()->parent()->childCount() - 1);
    Wait(0.5);
    EXPECT_NEAR(dark->color.a, 0.3f, 0.02f);
    Wait(0.5);
    EXPECT_NEAR(dark->color.a, 0.6f, 1e-4);
    // With no duration the fade still needs one frame to land.
    locations->BackgroundDark(1, 0);
    Step();
    EXPECT_FLOAT_EQ(dark->color.a, 1);
}

TEST_F(LocationsControllerTest, ABadTemplateLeavesTheStageAsItWasAndIsReleased) {
    ASSERT_TRUE(Change("park"));
    locations->BackgroundPan(50, 0);
    Wait(0);
    for (std::string name : {"sign", "nowhere", "../x"}) {
        ExpectLogged(name);
        log.Clear();
        // The request finishes normally even for a bad name; the failure shows only in the log and
        // in the unchanged stage.
        ASSERT_TRUE(Change(name));
        Step();
        // The sign does load but lacks the component, so it must be released again; the other
        // names fail at the load itself.
        std::string expected = name == "sign" ? "[Locations] : sign is not marked as location by LocationInfoComponent"
                                              : "[Locations] : unable to load " + name;
        EXPECT_EQ(log.Count(engine::LogType::Error, expected), 1u) << name;
        EXPECT_EQ(locations->CurrentLocationName(), "park");
        EXPECT_NEAR(X(), 0, 1e-4);
        EXPECT_EQ(assets::Addressables::loadedAssetCount(), 1) << name << " is not left loaded";
    }
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(queued.size(), 1u);
}

TEST_F(LocationsControllerTest, DisablingReleasesTheTemplateAndStopsTheTweens) {
    ASSERT_TRUE(Change("park"));
    locations->BackgroundPan(100, 1);
    Wait(0.5);
    locations->SetEnabled(false);
    float stopped = X();
    // Longer than the rest of the pan, which would have reached -2 had the tween lived on.
    Wait(1);
    EXPECT_EQ(X(), stopped);
    EXPECT_FALSE(locations->currentLocationHandle.IsValid());
    EXPECT_EQ(assets::Addressables::loadedAssetCount(), 0);
}

} // namespace
} // namespace Quorvane::Talewind::stagetest
