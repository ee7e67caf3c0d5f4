/*
 * Drives the scene's location controller through whole frames: asking for a location loads its
 * asset, places the copy under a pivot and releases the one shown before, while pans and zooms
 * move and scale the pivot itself. The tests follow a request by its callbacks, the bundle
 * controller's open handles and the pivot's children. Because framing lives on the pivot and not
 * on the location, it outlasts a change of location. Time-based moves are stepped with fixed frame
 * lengths, so the expected positions can be worked out by hand.
 */
#include "nodeplayer/LocationController.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "nodescreens/GameScene.h"

#include "support/GameSceneTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Talewind::Game;
using Locations::Location;
using Talewind::Game::Books::Book;
using Talewind::Game::UI::GameScene;
using testsupport::StepUntil;

// Holds the controller, its pivot and the bundle controller of the loaded scene. `errors` collects
// across calls to Show, so a test that counts them per case has to clear it first.
class Locations_ : public testsupport::GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        LoadGameScene();
        controller = Find<LocationController>("Location");
        ASSERT_NE(controller, nullptr);
        bundle = Find<Talewind::AddressableBundlesController>("Bundles");
        pivot = controller->pivot.Get();
    }

    /// Asks for the location and steps until it answers; the shown location, or none after an error.
    Location* Show(const char* id) {
        Location* shown = nullptr;
        bool done = false;
        controller->Set(nb, Location::Item::Of(id), [&](Location* l) { shown = l; done = true; },
                        [&](const std::string& e) { errors.push_back(e); done = true; });
        // Both callbacks set `done`, so a failed request ends the wait as quickly as a successful
        // one and Show then returns null.
        EXPECT_TRUE(StepUntil([&] { return done; }));
        return shown;
    }
    // Counts the handles currently held under the name, not the loads ever made, so it falls back
    // to 0 once the key is released.
    int Loads(const std::string& name) const {
        int n = 0;
        for (const auto& h : bundle->assetHandles()) n += h.name == name;
        return n;
    }
    // Leaves z out because a pan moves x and y alone; tests that care about z read the pivot
    // directly.
    engine::Vector2 Position() const { return {pivot->localPosition.x, pivot->localPosition.y}; }

    const Book::Item nb = Book::Item::Of("nb");
    LocationController* controller = nullptr;
    Talewind::AddressableBundlesController* bundle = nullptr;
    engine::Transform* pivot = nullptr;
    std::vector<std::string> errors;
};

void ExpectNear(engine::Vector2 got, engine::Vector2 want, const std::string& where = "") {
    EXPECT_NEAR(got.x, want.x, 1e-4f) << where;
    EXPECT_NEAR(got.y, want.y, 1e-4f) << where;
}

TEST_F(Locations_, ALocationIsPlacedUnderThePivotOnItsLayerAndTheShownOneCompletesInTheCall) {
    Location* park = Show("park");
    ASSERT_NE(park, nullptr);
    EXPECT_EQ(park->item, Location::Item::Of("park"));
    EXPECT_EQ(park->assetName, "nb-place-park");
    EXPECT_EQ(park->transform()->parent(), pivot);
    EXPECT_TRUE(park->gameObject()->activeInHierarchy());
    EXPECT_EQ(controller->currentObj.Get(), park);
    engine::Transform* picture = park->transform()->Find("Picture");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(park->gameObject()->layer, GameScene::kLocationsLayer);
    EXPECT_EQ(picture->gameObject()->layer, GameScene::kLocationsLayer) << "every descendant";
    EXPECT_EQ(Loads("nb-place-park"), 1);
    // Reads the rendered frame, which shows that the location is really drawn and not merely
    // active in the hierarchy.
    const engine::Color32 seen = Pixel(270, 480); // the screen's centre: the park's green
    EXPECT_EQ(seen.r, 40);
    EXPECT_EQ(seen.g, 160);
    EXPECT_EQ(seen.b, 60);

    Location* again = nullptr;
    // No frame is stepped before `again` is checked, so the completion has to run inside Set. The
    // error callback is null, since the location already shown has nothing to load.
    controller->Set(nb, Location::Item::Of("park"), [&](Location* l) { again = l; }, nullptr);
    EXPECT_EQ(again, park) << "in the call, the same object";
    Step(3);
    EXPECT_EQ(Loads("nb-place-park"), 1) << "nothing loaded again";
    EXPECT_TRUE(errors.empty());
}

TEST_F(Locations_, AnotherKeyReleasesTheOldOneAndTwoLocationsSharingAKeyKeepIt) {
    // Held by ObjectRef and not by a raw pointer: the reference reads as null once the object is
    // destroyed, which is what the checks below rely on.
    engine::ObjectRef<Location> park = Show("park");
    engine::ObjectRef<Location> twin = Show("park2");
    ASSERT_NE(twin.Get(), nullptr);
    // Destruction takes effect with the frame, so the old object is checked after a step.
    Step();
    EXPECT_EQ(park.Get(), nullptr) << "the previous object is destroyed";
    EXPECT_EQ(twin.Get()->item, Location::Item::Of("park2"));
    // At least one, not exactly one: both locations use this key, and what matters is that
    // dropping the first does not release the asset under the second.
    EXPECT_GE(Loads("nb-place-park"), 1) << "the shared key is not released";

    engine::ObjectRef<Location> street = Show("street");
    Step();
    EXPECT_EQ(twin.Get(), nullptr);
    EXPECT_EQ(Loads("nb-place-park"), 0);
    EXPECT_EQ(Loads("nb-place-street"), 1);
    EXPECT_EQ(street.Get()->transform()->parent(), pivot);

    // Destroying the controller's object stands for the end of the scene; the shown location and
    // its handle must go with it.
    engine::Object::Destroy(controller->gameObject());
    Step();
    EXPECT_EQ(street.Get(), nullptr) << "the scene's end takes the shown location";
    EXPECT_EQ(Loads("nb-place-street"), 0);
    EXPECT_TRUE(errors.empty());
}

TEST_F(Locations_, FailuresReportTheirTextAndNeverComplete) {
    struct Case {
        const char* id;
        std::string error;
    };
    // The rows fail at different stages: "ghost" has no asset name, "broken" loads an asset
    // without a Location component, and "gone" has a name whose load fails.
    const Case cases[] = {
        {"ghost", "Can't find assetName nb ghost"},
        {"broken", "Can't find Location component in nb-sound-bell [broken]"},
        {"gone", "nb-place-gone: "},
    };
    for (const Case& c : cases) {
        errors.clear();
        Location* shown = Show(c.id);
        EXPECT_EQ(shown, nullptr) << c.id;
        ASSERT_EQ(errors.size(), 1u) << c.id;
        // Compares the beginning of the message alone, because the load failure continues with
        // details after the colon.
        EXPECT_EQ(errors[0].rfind(c.error, 0), 0u) << errors[0];
    }
    // The broken template's copy is gone and its key released.
    Step();
    EXPECT_EQ(Loads("nb-sound-bell"), 0);
    EXPECT_EQ(pivot->childCount(), 0);
    EXPECT_EQ(controller->currentObj.Get(), nullptr);
}

TEST_F(Locations_, ABrokenTemplateTakesTheShownLocationWithIt) {
    engine::ObjectRef<Location> park = Show("park");
    // The old location is not kept as a fallback: by the time the component is found missing it
    // has been given up, so nothing is shown afterwards.
    EXPECT_EQ(Show("broken"), nullptr);
    Step();
    EXPECT_EQ(park.Get(), nullptr);
    EXPECT_EQ(controller->currentObj.Get(), nullptr);
    EXPECT_EQ(Loads("nb-place-park"), 0);
    EXPECT_EQ(Loads("nb-sound-bell"), 0);
    ASSERT_EQ(errors.size(), 1u);
}

TEST_F(Locations_, APanLandsOnTheFirstFramePastItsDuration) {
    struct Case {
        float duration;
        int framesBefore; // frames of 0.5 s that do not finish it
    };
    // Over 2 s, four frames of 0.5 s bring the pivot exactly to the target, yet the pan is
    // finished by the fifth, the first frame past the duration. With a duration of 0 the loop does
    // not run, so `t` never divides by zero, and the first frame finishes the pan.
    for (const Case c : {Case{0, 0}, Case{2, 4}}) {
        pivot->localPosition = {0, 0, 7};
        int done = 0;
        controller->PanLocation({4, -2}, c.duration, std::nullopt, [&] { ++done; });
        for (int i = 1; i <= c.framesBefore; ++i) {
            Step(1, 0.5);
            // Linear progress: frame 1 gives t = 0.25 and the position (1, -0.5), frame 4 gives t
            // = 1 and (4, -2).
            const float t = 0.5f * i / c.duration;
            ExpectNear(Position(), {4 * t, -2 * t}, "frame " + std::to_string(i));
            EXPECT_EQ(done, 0) << "frame " << i;
        }
        Step(1, 0.5);
        EXPECT_EQ(done, 1) << c.duration;
        ExpectNear(Position(), {4, -2});
        EXPECT_FLOAT_EQ(pivot->localPosition.z, 7) << "z is kept";
        Step(2, 0.5);
        EXPECT_EQ(done, 1) << "a finished pan ignores later frames";
    }
}

TEST_F(Locations_, ANewPanStartsWhereThePivotIsAndTheOldCompletionNeverRuns) {
    int first = 0, second = 0;
    controller->PanLocation({2, 0}, 1, std::nullopt, [&] { ++first; });
    Step(1, 0.5);
    ExpectNear(Position(), {1, 0});
    // Starts from (1, 0), where the first pan was interrupted, so half a second later the pivot is
    // at (1, 2). A start from the origin would give x = 0.5.
    controller->PanLocation({1, 4}, 1, std::nullopt, [&] { ++second; });
    Step(1, 0.5);
    ExpectNear(Position(), {1, 2}, "from (1, 0), half way");
    Step(2, 0.5);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    ExpectNear(Position(), {1, 4});
}

TEST_F(Locations_, AnOvershootingCurveNeverCarriesThePivotPastTheTarget) {
    // The curve peaks at 1.6 half way, which unclamped would carry x to 4.8 on the way to 3.
    const engine::AnimationCurve overshoot({engine::Keyframe(0, 0), engine::Keyframe(0.5f, 1.6f), engine::Keyframe(1, 1)});
    controller->PanLocation({3, 3}, 1, overshoot, nullptr);
    for (int i = 0; i < 10; ++i) {
        Step(1, 0.1);
        EXPECT_LE(Position().x, 3 + 1e-5f);
        EXPECT_GE(Position().x, 0);
    }
    ExpectNear(Position(), {3, 3});
}

// Pan and zoom keep separate progress: the pan of 0.5 s reaches its target on the first frame and
// completes on the second, while the zoom of 1 s completes on the third. Scale z stays at 5, as z
// does in a pan.
TEST_F(Locations_, AZoomScalesThePivotToZeroUnclampedAndRunsBesideAPan) {
    pivot->localScale = {1, 1, 5};
    int zoomed = 0, panned = 0;
    controller->ZoomLocation({0, 0}, 1, std::nullopt, [&] { ++zoomed; });
    controller->PanLocation({2, 2}, 0.5f, std::nullopt, [&] { ++panned; });
    Step(1, 0.5);
    EXPECT_NEAR(pivot->localScale.x, 0.5f, 1e-4f);
    Step(1, 0.5);
    EXPECT_EQ(panned, 1);
    Step(1, 0.5);
    EXPECT_EQ(zoomed, 1);
    EXPECT_FLOAT_EQ(pivot->localScale.x, 0);
    EXPECT_FLOAT_EQ(pivot->localScale.y, 0);
    EXPECT_FLOAT_EQ(pivot->localScale.z, 5);
}

TEST_F(Locations_, TheFramingSurvivesALocationChange) {
    Show("park");
    controller->PanLocation({1.5f, -0.5f}, 0, std::nullopt, nullptr);
    controller->ZoomLocation({2, 3}, 0, std::nullopt, nullptr);
    // Even with a duration of 0 the framing is applied by a frame, not by the call, so one step is
    // needed before the location changes.
    Step();
    Location* street = Show("street");
    ASSERT_NE(street, nullptr);
    ExpectNear(Position(), {1.5f, -0.5f});
    EXPECT_FLOAT_EQ(pivot->localScale.x, 2);
    EXPECT_FLOAT_EQ(pivot->localScale.y, 3);
    EXPECT_EQ(street->transform()->localPosition.x, 0) << "the location sits at the pivot";
}

} // namespace
