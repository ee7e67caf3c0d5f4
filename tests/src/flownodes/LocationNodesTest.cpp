// The location nodes over the real game scene: what they save before anything is seen, the framing
// reset of a shown location, which tween's end gives "Finish", and a location shown mid-move.
#include "StagingScene.h"

#include "engine/Transform.h"
#include "flownodes/LocationNodes.h"

#include <gtest/gtest.h>

namespace {

using namespace flownodes_test;
using namespace Talewind::Game;
using Locations::Location;
using testsupport::StepUntil;

class LocationNodes : public StagingScene {
protected:
    flow::Graph* WithLocation(const std::string& item) {
        return Nodes(NodeRecord("loc", "LocationFlowNode", R"(, "settings": {"locationItem": {"id": ")" + item + R"("}})"));
    }
    // The result is null when the node has no location to give, as after a failed load.
    static Location* Shown(flow::Graph* graph) {
        return Read<engine::ObjectRef<Location>>(*graph->FindNode("loc"), "Location").Get();
    }
};

TEST_F(LocationNodes, TheItemAndAResetFramingAreSavedBeforeTheLocationIsShown) {
    // Framing values far from the defaults make the reset to position 0 and scale 1 visible.
    WorkingChapter().locationPosition = {5, 6, 7};
    WorkingChapter().locationScale = {3, 3, 3};
    auto* graph = WithLocation("park");
    Probe* out = ProbeOn(graph, "loc", "Out");
    Call(graph, "loc");
    EXPECT_EQ(WorkingChapter().currentLocationItem, Location::Item::Of("park"));
    EXPECT_EQ(WorkingChapter().locationPosition, engine::Vector3(0, 0, 0));
    EXPECT_EQ(WorkingChapter().locationScale, engine::Vector3(1, 1, 1));
    // The save is checked before any frame is stepped, while the node is still Running. A
    // checkpoint reached during loading would therefore already hold the new item and the reset
    // framing.
    EXPECT_EQ(out->calls, 0) << "the location is still loading";
    EXPECT_EQ(graph->FindNode("loc")->status(), flow::Status::Running);

    ASSERT_TRUE(StepUntil([&] { return out->calls == 1; }));
    EXPECT_EQ(graph->FindNode("loc")->status(), flow::Status::Resting);
    ASSERT_NE(Shown(graph), nullptr);
    EXPECT_EQ(Shown(graph), Locations()->currentObj.Get());
    EXPECT_EQ(Shown(graph)->item, Location::Item::Of("park"));
    EXPECT_EQ(Pivot()->localPosition.x, 0);
    EXPECT_EQ(Pivot()->localScale.x, 1);
    EXPECT_EQ(Pivot()->localScale.y, 1);
}

// Calling the node for the location already on screen keeps the same object and calls "Out" inside
// the call, but it still resets both the saved framing and the pivot.
TEST_F(LocationNodes, TheShownLocationReloadsNothingButResetsAndSnapsTheFraming) {
    auto* graph = WithLocation("park");
    Probe* out = ProbeOn(graph, "loc", "Out");
    Call(graph, "loc");
    ASSERT_TRUE(StepUntil([&] { return out->calls == 1; }));
    Location* first = Shown(graph);
    // A duration of 0 puts the pivot at its target without a visible move; the frames stepped
    // afterwards let it take effect.
    game->PanLocation({3, 4}, 0, std::nullopt, [] {});
    game->ZoomLocation({2, 2}, 0, std::nullopt, [] {});
    Step(2);
    // Unless the pivot has really moved, the zeros checked at the end would prove nothing.
    ASSERT_EQ(Pivot()->localPosition.x, 3);
    WorkingChapter().locationPosition = {3, 4, 0};

    Call(graph, "loc");
    EXPECT_EQ(out->calls, 2) << "an already shown location goes on in the call";
    EXPECT_EQ(Shown(graph), first) << "not loaded again";
    EXPECT_EQ(WorkingChapter().locationPosition, engine::Vector3(0, 0, 0));
    Step();
    EXPECT_EQ(Pivot()->localPosition.x, 0);
    EXPECT_EQ(Pivot()->localPosition.y, 0);
    EXPECT_EQ(Pivot()->localScale.x, 1);
}

TEST_F(LocationNodes, AMissingLocationIsLoggedAndTheFlowGoesOnWithNone) {
    ExpectLogged("Can't find assetName nb nowhere");
    auto* graph = WithLocation("nowhere");
    Probe* out = ProbeOn(graph, "loc", "Out");
    Call(graph, "loc");
    ASSERT_TRUE(StepUntil([&] { return out->calls == 1; }));
    EXPECT_EQ(Shown(graph), nullptr);
    // The item is saved before loading, so a failed load leaves it in the working chapter.
    EXPECT_EQ(WorkingChapter().currentLocationItem, Location::Item::Of("nowhere")) << "a checkpoint stores it";
}


class TransformNode : public LocationNodes {
protected:
    // The curves text is pasted in after the last input, so it must be empty or begin with a
    // comma. The zoom inputs are written even when zoom is false, although the node then has no
    // "Zoom Target" port.
    flow::Graph* Transform(bool zoom, float move, float zoomDuration, const std::string& curves = "") {
        return Nodes(NodeRecord("move", "TransformLocationFlowNode",
                                std::string(R"(, "settings": {"zoom": )") + (zoom ? "true" : "false") +
                                    R"(}, "inputs": {"Move Target": {"x": 4, "y": 2}, "Move Duration": )" +
                                    std::to_string(move) + R"(, "Zoom Target": {"x": 2, "y": 3}, "Zoom Duration": )" +
                                    std::to_string(zoomDuration) + curves + "}"));
    }
};

// The longer duration decides which tween gives "Finish". With move 2 and zoom 3, nothing has come
// at 2.9 s and one call has come at 3.1 s. Without zoom, the zoom duration of 3 is ignored and
// "Finish" comes at 2 s.
TEST_F(TransformNode, FinishComesFromTheTweenMeantToEndLast) {
    struct Case {
        bool zoom;
        float move, zoom_;
        double finishAt; // seconds
        const char* what;
    };
    const Case cases[] = {
        {true, 2, 3, 3, "the zoom ends last"},
        {true, 3, 2, 3, "the move ends last"},
        {true, 2, 2, 2, "equal durations finish with the move"},
        {false, 2, 3, 2, "without zoom the move finishes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        graphs.clear();
        // Each case starts from the neutral framing; otherwise the position and scale reached by
        // the previous case would satisfy the final checks.
        game->PanLocation({0, 0}, 0, std::nullopt, [] {});
        game->ZoomLocation({1, 1}, 0, std::nullopt, [] {});
        Step();
        auto* graph = Transform(c.zoom, c.move, c.zoom_);
        Probe* start = ProbeOn(graph, "move", "Start");
        Probe* finish = ProbeOn(graph, "move", "Finish");
        Call(graph, "move");
        EXPECT_EQ(start->calls, 1) << "at once";
        StepSeconds(c.finishAt - 0.1);
        EXPECT_EQ(finish->calls, 0);
        StepSeconds(0.2);
        EXPECT_EQ(finish->calls, 1);
        // Two more seconds would bring out a second "Finish" from the other tween.
        StepSeconds(2);
        EXPECT_EQ(finish->calls, 1) << "once";
        EXPECT_EQ(graph->FindNode("move")->status(), flow::Status::Resting);
        EXPECT_NEAR(Pivot()->localPosition.x, 4, 1e-4);
        EXPECT_NEAR(Pivot()->localScale.y, c.zoom ? 3 : 1, 1e-4) << "only a zooming node scales";
        EXPECT_EQ(graph->FindNode("move")->GetInputPort("Zoom Target") != nullptr, c.zoom);
    }
}

// Both curves end at 0.5, so the move target (4, 2) is saved as (2, 1) and the zoom target (2, 3)
// as (1, 1.5). The z of the scale is saved as 0 too, unlike the 1 that a shown location resets it
// to.
TEST_F(TransformNode, TheSavedFramingIsTheTargetTimesTheCurveAtItsEndWithZZero) {
    WorkingChapter().locationScale = {9, 9, 9};
    auto* graph = Transform(true, 1, 1,
                            R"(, "Move Curve": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 0.5}]},)"
                            R"( "Zoom Curve": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 0.5}]})");
    Call(graph, "move");
    EXPECT_EQ(WorkingChapter().locationPosition, engine::Vector3(2, 1, 0));
    EXPECT_EQ(WorkingChapter().locationScale, engine::Vector3(1, 1.5f, 0));

    graphs.clear();
    // The scale is set to 9 again so that a write by the node without zoom would be noticed.
    WorkingChapter().locationScale = {9, 9, 9};
    Call(Transform(false, 1, 1), "move");
    EXPECT_EQ(WorkingChapter().locationPosition, engine::Vector3(4, 2, 0)) << "the linear curve by default";
    EXPECT_EQ(WorkingChapter().locationScale, engine::Vector3(9, 9, 9)) << "a node without zoom leaves the scale";
}

// Showing the same location again needs no loading, so its framing reset cuts into the running
// move. The stopped move gives no "Finish" and its node stays Running.
TEST_F(TransformNode, ALocationShownMidMoveStopsItAndTheMovesFinishNeverComes) {
    auto* shown = WithLocation("park");
    Probe* out = ProbeOn(shown, "loc", "Out");
    Call(shown, "loc");
    ASSERT_TRUE(StepUntil([&] { return out->calls == 1; }));

    auto* graph = Transform(false, 2, 0);
    Probe* finish = ProbeOn(graph, "move", "Finish");
    Call(graph, "move");
    StepSeconds(1);
    // The move must be under way here, on its way to x = 4, or the later zero would not show that
    // it was stopped.
    ASSERT_GT(Pivot()->localPosition.x, 0.5f);
    Call(shown, "loc");
    // Three more seconds go well past the 2 s the move would have taken, so a late "Finish" or a
    // pivot still moving would be seen.
    StepSeconds(3);
    EXPECT_EQ(finish->calls, 0);
    EXPECT_EQ(graph->FindNode("move")->status(), flow::Status::Running);
    EXPECT_EQ(Pivot()->localPosition.x, 0);
}

} // namespace
