// The chapter-finish node over the real game scene: what it hands the game (the title block, the set
// sympathies in order, the goals with their pass inputs), at once and every time it is entered.
#include "StagingScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace flownodes_test;
using testsupport::HudProbe;

// The scene's HUD is a HudProbe that keeps each chapter summary it is given in `finishes`. The
// tests enter the node with Call and read the summaries from there without stepping, since the
// node hands its summary over within the call. Between them they cover a fully configured node,
// one without settings and one whose game is missing.
class ChapterFinishNode : public StagingScene {
protected:
    static HudProbe* Hud() { return Find<HudProbe>("GameCanvas/GameHud"); }
    // Joins the flag and the text of each goal, such as "passed: Line two.", so that one vector
    // comparison checks order, outcome and wording together.
    static std::vector<std::string> Goals(const HudProbe::Finish& finish) {
        std::vector<std::string> goals;
        for (const auto& goal : finish.purposes) goals.push_back((goal.isPass ? "passed: " : "missed: ") + goal.text);
        return goals;
    }
};

TEST_F(ChapterFinishNode, HandsTheGameTheSetSympathiesInOrderAndEveryGoalThenGoesOn) {
    // The 5 is added in chapter 1, while the summary is for chapter 2. It therefore appears in the
    // count but not in `dif`, which stays 0.
    Working().Get(nb).Sympathies().Add(Talewind::Game::Sympathies::Sympathy::Item::Of("max"), 1, 5);
    // Two of the four sympathy entries are unset in different ways, one null and one with a null
    // item, and both must be skipped. "2 Is Pass" is left out, so the second goal counts as
    // missed.
    auto* graph = Nodes(NodeRecord("finish", "ChapterFinishFlowNode", R"(,
        "settings": {"sympathies": [{"item": {"id": "max"}, "BookItem": {"id": "nb"}}, null, {"item": null},
                                    {"item": {"id": "ghost"}}], "portCount": 2},
        "inputs": {"Block Id": "b1", "1 Is Pass": true, "1 Id": "b2", "2 Id": "b3"})"));
    Probe* next = ProbeOn(graph, "finish", "Out");
    auto* node = graph->FindNode("finish");
    EXPECT_EQ(node->name(), "ChapterFinishFlowNode");
    // A port count of 2 gives two numbered pairs of inputs, starting at 1.
    for (const char* port : {"In", "Block Id", "1 Is Pass", "1 Id", "2 Is Pass", "2 Id"}) {
        EXPECT_TRUE(node->GetInputPort(port)) << port;
    }
    Call(graph, "finish");
    EXPECT_EQ(next->calls, 1) << "it does not wait";
    EXPECT_EQ(node->status(), flow::Status::Resting);
    ASSERT_EQ(Hud()->finishes.size(), 1u) << "no bubble up: the dialogue hid at once";
    const HudProbe::Finish& finish = Hud()->finishes[0];
    EXPECT_EQ(finish.book, nb);
    EXPECT_EQ(finish.chapterIndex, 2);
    EXPECT_EQ(finish.label, "Line one.");
    ASSERT_EQ(finish.sympathies.size(), 2u) << "max and ghost; the unset entries are skipped";
    EXPECT_EQ(finish.sympathies[0].count, 5);
    EXPECT_EQ(finish.sympathies[0].dif, 0);
    EXPECT_NE(finish.sympathies[0].sprite, nullptr);
    // An id unknown to the game is not dropped: it stays in its place with a count of 0 and no
    // sprite.
    EXPECT_EQ(finish.sympathies[1].count, 0);
    EXPECT_EQ(finish.sympathies[1].sprite, nullptr);
    EXPECT_EQ(Goals(finish), (std::vector<std::string>{"passed: Line two.", "missed: Line three."}))
        << "an unconnected pass input gives its stored value";
    EXPECT_EQ(finish.characteristics.size(), 2u) << "every characteristic of the book";

    Call(graph, "finish"); // a graph that comes back to it
    EXPECT_EQ(Hud()->finishes.size(), 2u);
    EXPECT_EQ(next->calls, 2);
}

TEST_F(ChapterFinishNode, WithoutGoalsTheSummaryHasNone) {
    auto* graph = Nodes(NodeRecord("finish", "ChapterFinishFlowNode"));
    // Without a port count there are no goal inputs, so not even the first pair exists.
    EXPECT_EQ(graph->FindNode("finish")->GetInputPort("1 Id"), nullptr);
    Call(graph, "finish");
    ASSERT_EQ(Hud()->finishes.size(), 1u);
    EXPECT_TRUE(Hud()->finishes[0].purposes.empty());
    EXPECT_TRUE(Hud()->finishes[0].sympathies.empty());
    EXPECT_EQ(Hud()->finishes[0].label, "");
}

TEST_F(ChapterFinishNode, WithoutTheGameItStopsInError) {
    auto* graph = Nodes(NodeRecord("finish", "ChapterFinishFlowNode"));
    Probe* next = ProbeOn(graph, "finish", "Out");
    ExpectLogged("ChapterFinishFlowNode: Game not found");
    // The node must stop before the hand-over: "Out" does not fire and the HUD receives no
    // summary.
    game->player = nullptr;
    Call(graph, "finish");
    EXPECT_EQ(graph->FindNode("finish")->status(), flow::Status::Error);
    EXPECT_EQ(next->calls, 0);
    EXPECT_TRUE(Hud()->finishes.empty());
}

} // namespace
