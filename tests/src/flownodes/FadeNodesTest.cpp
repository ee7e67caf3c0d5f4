// The fade nodes over the real game scene: the defaults of a new node, what each layer saves and
// fades, fades side by side and replaced, the layer that cannot fade, and the older screen fades
// with and without the book stage's screen effects.
#include "StagingScene.h"

#include "inkstage/ScreenFxRig.h"
#include "ui/Camera.h"

#include <gtest/gtest.h>

namespace {

using namespace flownodes_test;
using namespace Talewind::Game;

// Each channel may differ by less than 0.001, which absorbs the rounding of a colour that a tween
// has produced.
bool Same(engine::Color a, engine::Color b) {
    return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f && std::abs(a.b - b.b) < 1e-3f &&
           std::abs(a.a - b.a) < 1e-3f;
}

class FadeNodes : public StagingScene {
protected:
    FX::FadeController* Fades() { return game->fade.Get(); }
    // Without inputs the whole "inputs" object is left out, so the node runs on its own defaults.
    // Otherwise inputs is a comma-separated list of JSON members without the outer braces.
    static std::string Fade(const std::string& id, const std::string& inputs = "") {
        return NodeRecord(id, "FadeFlowNode", inputs.empty() ? "" : R"(, "inputs": {)" + inputs + "}");
    }
};

TEST_F(FadeNodes, ANewNodeFadesTheLocationsToOpaqueBlackLinearlyInOneSecond) {
    auto* graph = Nodes(Fade("fade"));
    Probe* start = ProbeOn(graph, "fade", "Start");
    Probe* finish = ProbeOn(graph, "fade", "Finish");
    Call(graph, "fade");
    EXPECT_EQ(start->calls, 1);
    // No frame has passed since the call, so the saved colour is the target of the fade and not
    // its current state. A save made during the fade would hold the final colour.
    EXPECT_TRUE(Same(WorkingChapter().locationsFade, {0, 0, 0, 1})) << "saved before it is seen";
    EXPECT_EQ(graph->FindNode("fade")->status(), flow::Status::Running);
    StepSeconds(0.5);
    EXPECT_NEAR(Fades()->locationsFader.Get()->Color().a, 0.5f, 0.05f) << "linear";
    // The steps add up to 0.95 seconds here and 1.05 after the next one, which brackets the
    // default duration of one second.
    StepSeconds(0.45);
    EXPECT_EQ(finish->calls, 0);
    StepSeconds(0.1);
    EXPECT_EQ(finish->calls, 1);
    EXPECT_EQ(graph->FindNode("fade")->status(), flow::Status::Resting);
    EXPECT_TRUE(Same(Fades()->locationsFader.Get()->Color(), {0, 0, 0, 1}));
}

// Layer 2 is missing from the cases because it does not fade; it has its own test below.
TEST_F(FadeNodes, EachLayerSavesItsTargetAndTheInterfaceFadesOnlyItsAlpha) {
    struct Case {
        int layer;
        // A pointer to member names the saved colour that belongs to the layer, so the loop can
        // check that field and then compare the other fields with their earlier values.
        engine::Color SaveBookChapter::*saved;
    };
    const Case cases[] = {
        {0, &SaveBookChapter::locationsFade},
        {1, &SaveBookChapter::charactersFade},
        {3, &SaveBookChapter::uiFade},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layer);
        graphs.clear();
        // A fresh chapter for each case keeps the colour saved by the previous layer from passing
        // as this one's.
        WorkingChapter() = SaveBookChapter{};
        const SaveBookChapter before = WorkingChapter();
        auto* graph = Nodes(Fade("fade", R"("Duration": 0.5, "Target": {"r": 1, "g": 0, "b": 0, "a": 0.5}, "Layer": )" +
                                             std::to_string(c.layer)));
        Probe* finish = ProbeOn(graph, "fade", "Finish");
        Call(graph, "fade");
        EXPECT_TRUE(Same(WorkingChapter().*c.saved, {1, 0, 0, 0.5f})) << "the whole colour";
        for (auto field : {&SaveBookChapter::locationsFade, &SaveBookChapter::charactersFade,
                           &SaveBookChapter::cutscenesFade, &SaveBookChapter::uiFade}) {
            if (field != c.saved) {
                EXPECT_TRUE(Same(WorkingChapter().*field, before.*field));
            }
        }
        ASSERT_TRUE(testsupport::StepUntil([&] { return finish->calls == 1; }));
        // The interface fader has only an alpha, so the red of the target shows up in the save but
        // not on screen. The other two layers take the full colour.
        if (c.layer == 3) {
            EXPECT_FLOAT_EQ(Fades()->uiFader.Get()->alpha, 0.5f);
        } else {
            auto& fader = c.layer == 0 ? Fades()->locationsFader : Fades()->charactersFader;
            EXPECT_TRUE(Same(fader.Get()->Color(), {1, 0, 0, 0.5f}));
        }
    }
}

// "first" and "second" name no layer, so both fade the locations. At 0.5 s "second" replaces
// "first". At 1.7 s the interface (1 s) is done and the characters (2 s) are not; by 2.7 s the
// characters and "second" (0.5 + 2 = 2.5 s) are done.
TEST_F(FadeNodes, LayersFadeSideBySideAndASecondFadeOfALayerLeavesTheFirstRunning) {
    auto* graph = Nodes(Fade("chars", R"("Duration": 2, "Layer": 1)") + "," + Fade("ui", R"("Duration": 1, "Layer": 3)") +
                        "," + Fade("first", R"("Duration": 1)") + "," + Fade("second", R"("Duration": 2)"));
    Probe* chars = ProbeOn(graph, "chars", "Finish");
    Probe* ui = ProbeOn(graph, "ui", "Finish");
    Probe* first = ProbeOn(graph, "first", "Finish");
    Probe* second = ProbeOn(graph, "second", "Finish");
    for (const char* id : {"chars", "ui", "first"}) Call(graph, id);
    StepSeconds(0.5);
    Call(graph, "second");
    StepSeconds(1.2);
    EXPECT_EQ(ui->calls, 1);
    EXPECT_EQ(chars->calls, 0);
    StepSeconds(1);
    EXPECT_EQ(chars->calls, 1);
    EXPECT_EQ(second->calls, 1);
    // By now 4.7 s have passed, far beyond the 1 s of "first". A replaced fade never calls
    // "Finish", and its node stays Running, so a flow waiting behind it does not go on.
    StepSeconds(2);
    EXPECT_EQ(first->calls, 0) << "replaced";
    EXPECT_EQ(graph->FindNode("first")->status(), flow::Status::Running);
}

TEST_F(FadeNodes, TheCutscenesLayerWarnsWritesNothingAndGoesOn) {
    ExpectLogged("Cutscenes not implemented");
    const SaveBookChapter before = WorkingChapter();
    auto* graph = Nodes(Fade("fade", R"("Target": {"r": 1, "g": 1, "b": 1, "a": 1}, "Layer": 2)"));
    Probe* start = ProbeOn(graph, "fade", "Start");
    Probe* finish = ProbeOn(graph, "fade", "Finish");
    Call(graph, "fade");
    EXPECT_EQ(log.Count(engine::LogType::Warning, "Cutscenes not implemented"), 1u);
    // Both outputs are called within the call itself, with no frame stepped, so a flow through
    // this layer is not held up.
    EXPECT_EQ(start->calls, 1);
    EXPECT_EQ(finish->calls, 1);
    EXPECT_EQ(graph->FindNode("fade")->status(), flow::Status::Resting);
    for (auto field : {&SaveBookChapter::locationsFade, &SaveBookChapter::charactersFade,
                       &SaveBookChapter::cutscenesFade, &SaveBookChapter::uiFade}) {
        EXPECT_TRUE(Same(WorkingChapter().*field, before.*field));
    }
}

class ScreenFades : public FadeNodes {
protected:
    Quorvane::Talewind::MScreenFX* AddScreenEffects() {
        auto* camera = engine::GameObject::Create("FX Camera")->AddComponent<ui::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 8;
        return Quorvane::Talewind::ScreenFxRig::Build(*camera);
    }
};

// With a time of 2, the first call would finish at 2 s. The second call at 1 s starts the wait
// over, so nothing has come at 2.9 s and "Finish" comes once by 3.1 s. The wait is the same with
// and without the screen effects.
TEST_F(ScreenFades, ACallAgainBeforeTheWaitEndsFinishesOnceAfterTheLastCall) {
    // The pass without effects has to come first: AddScreenEffects puts an object into the scene
    // and nothing in the loop takes it out again.
    for (bool withEffects : {false, true}) {
        SCOPED_TRACE(withEffects);
        graphs.clear();
        Quorvane::Talewind::MScreenFX* fx = withEffects ? AddScreenEffects() : nullptr;
        auto* graph = Nodes(NodeRecord("in", "FadeInFlowNode", R"(, "inputs": {"Time": 2})"));
        Probe* start = ProbeOn(graph, "in", "Start");
        Probe* finish = ProbeOn(graph, "in", "Finish");
        Call(graph, "in");
        EXPECT_EQ(start->calls, 1);
        StepSeconds(1);
        Call(graph, "in");
        StepSeconds(1.9);
        EXPECT_EQ(finish->calls, 0) << "the first wait was stopped";
        EXPECT_EQ(graph->FindNode("in")->status(), flow::Status::Running);
        StepSeconds(0.2);
        EXPECT_EQ(finish->calls, 1);
        StepSeconds(2);
        EXPECT_EQ(finish->calls, 1);
        EXPECT_EQ(graph->FindNode("in")->status(), flow::Status::Resting);
        if (fx) {
            EXPECT_TRUE(fx->faderImage.Get()->gameObject()->activeSelf());
            EXPECT_TRUE(Same(fx->faderImage.Get()->color, {0, 0, 0, 1})) << "the screen went black";
        }
    }
}

TEST_F(ScreenFades, TheFadeOutNodeTakesTheBlackOverlayAway) {
    Quorvane::Talewind::MScreenFX* fx = AddScreenEffects();
    auto* graph = Nodes(NodeRecord("in", "FadeInFlowNode", R"(, "inputs": {"Time": 0.5})") + "," +
                        NodeRecord("out", "FadeOutFlowNode", R"(, "inputs": {"Time": 1})"));
    Probe* in = ProbeOn(graph, "in", "Finish");
    Probe* out = ProbeOn(graph, "out", "Finish");
    Call(graph, "in");
    ASSERT_TRUE(testsupport::StepUntil([&] { return in->calls == 1; }));
    Call(graph, "out");
    // The fade out begins from full black in the call itself, before any frame is stepped.
    EXPECT_TRUE(Same(fx->faderImage.Get()->color, {0, 0, 0, 1})) << "from opaque black";
    StepSeconds(0.5);
    // The bounds are wide on purpose of the check: halfway through, the overlay must be neither
    // opaque nor gone, whatever the curve between.
    EXPECT_GT(fx->faderImage.Get()->color.a, 0.05f) << "fading";
    EXPECT_LT(fx->faderImage.Get()->color.a, 0.95f);
    ASSERT_TRUE(testsupport::StepUntil([&] { return out->calls == 1; }));
    // The overlay gets one more frame after "Finish" before it is expected to be switched off.
    Step();
    EXPECT_FALSE(fx->faderImage.Get()->gameObject()->activeSelf());
}

} // namespace
