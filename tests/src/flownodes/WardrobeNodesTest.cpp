// The wardrobe and release nodes over the real game scene, its wardrobe stood in for: what the node
// offers, when "Out" and "Finish" fire, what an applied outfit writes, a wardrobe that cannot open,
// and releases of loaded and unloaded characters.
#include "StoryScene.h"

#include "flownodes/WardrobeNodes.h"
#include "nodeplayer/DialogCharacterController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace flownodes_test;
using Talewind::Game::Characters::CharacterDressItem;
using Talewind::Game::Characters::CharacterDressLayer;
using Talewind::Game::Characters::CharacterItem;
using RaceItem = Talewind::Game::Characters::CharacterRace::Item;
using WardrobeDress = Talewind::Game::Wardrobes::WardrobeDress::Item;

// Node w leads to text block b5 through "Out" and to b7 through "Finish", so the next line shown
// tells which output fired: b5 gives "Line five." and b7 "Line seven.". The items hold a null and
// a repeated dress on purpose. The release node has no connections, so a test has to enter it by
// hand.
std::string WardrobeGraph(const std::string& wardrobeClass = Class("WardrobeFlowNode")) {
    return R"({"nodes": [
        {"id": "w", "class": ")" + wardrobeClass + R"(", "settings": {"characterItem": {"id": "girl"}, "items": [
            {"layerItem": {"id": "clothes"}, "dressItem": {"id": "w_red"}}, null, {"dressItem": {"id": "w_red"}},
            {"dressItem": {"id": "w_blue"}}]}},
        {"id": "out", "class": ")" + Class("TextBlockFlowNode") + R"(", "settings": {"mode": 1, "useSave": false}, "inputs": {"Block Id": "b5"}},
        {"id": "finish", "class": ")" + Class("TextBlockFlowNode") + R"(", "settings": {"mode": 1, "useSave": false}, "inputs": {"Block Id": "b7"}},
        {"id": "release", "class": ")" + Class("ReleaseCharactersFlowNode") + R"(", "settings": {"characters": [
            {"item": {"id": "anna"}}, null, {"item": {"id": "ghost"}}]}}],
      "connections": [{"from": "w", "output": "Out", "to": "out", "input": "in"},
                      {"from": "w", "output": "Finish", "to": "finish", "input": "in"}]})";
}

CharacterDressItem Dress(const char* id, const char* layer) { return CharacterDressItem(id, CharacterDressLayer::Of(layer)); }

// Drives the node from both ends: Enter starts it through its input port, and the tests then call
// the probe's callbacks in the wardrobe's place. Open fills probe and graph, so it has to run
// before the other helpers.
class WardrobeNodes : public StoryScene {
protected:
    // Hides the base Open, hence the qualified call. A failed ASSERT here leaves just this helper,
    // not the calling test, and graph then stays null.
    void Open(const std::string& json = WardrobeGraph()) {
        StoryScene::Open(0);
        probe = Find<testsupport::WardrobeProbe>("Wardrobe");
        ASSERT_NE(probe, nullptr);
        graph = Run(json);
    }
    // Invokes the "In" port directly with a fresh flow, so no start node is needed. The id must
    // belong to a node of the open graph, as neither the lookup nor the cast is checked.
    void Enter(const char* id) {
        dynamic_cast<flow::FlowInput*>(graph->FindNode(id)->GetInputPort("In"))->Invoke(flow::Flow::Fresh());
    }
    /// Enters the wardrobe node and steps until the wardrobe is asked to open.
    void EnterWardrobe() {
        // The wait ends at exactly one visit, so this serves the first entry of a test; a further
        // entry needs visits set back to 0, as the lost-outputs test does.
        Enter("w");
        ASSERT_TRUE(testsupport::StepUntil([&] { return probe->visits == 1; }));
    }
    // Returns a reference into the working save, so a test can both seed values before the
    // wardrobe opens and read what the node stored.
    Talewind::Game::SaveBookCharacter& Girl() { return Working().Get(nb).Characters().Get(CharacterItem::Of("girl")); }
    flow::Status Status() { return graph->FindNode("w")->status(); }

    testsupport::WardrobeProbe* probe = nullptr;
    flow::Graph* graph = nullptr;
};

TEST_F(WardrobeNodes, OutFiresWhenTheScreenIsUpAndFinishAfterTheApplyWithTheOutfitStored) {
    Open();
    Girl().dresses.Get(0).Set(Dress("hat", "head")); // the list in force at chapter 2
    EnterWardrobe();
    // The four configured entries become three: the null is dropped, while w_red stays twice
    // because duplicates are not merged.
    EXPECT_EQ(probe->items, (std::vector<WardrobeDress>{WardrobeDress::Of("w_red"), WardrobeDress::Of("w_red"),
                                                        WardrobeDress::Of("w_blue")}))
        << "present entries in order, a repeated dress passed twice";
    EXPECT_EQ(probe->bookItem, nb);
    EXPECT_EQ(probe->chapterIndex, 2);
    EXPECT_EQ(probe->characterItem, CharacterItem::Of("girl"));
    EXPECT_EQ(Status(), flow::Status::Running);
    EXPECT_EQ(NextLine(), "") << "nothing goes on before the screen is up";

    // onComplete stands for the screen having come up. It fires Out but leaves the node Running,
    // since the outfit is still to be chosen.
    probe->onComplete();
    EXPECT_EQ(NextLine(), "Line five.") << "the branch behind Out runs while the wardrobe is open";
    EXPECT_EQ(Status(), flow::Status::Running);
    // Moves past line five first, so that the NextLine check at the end reads the branch behind
    // Finish.
    TapLine();

    // onFinish stands for the player's apply: the race and the whole dress list are stored, then
    // Finish fires and the node comes to rest. The old "hat" is gone afterwards, so the list is
    // replaced rather than merged.
    probe->onFinish(RaceItem::Of("tan"), {Dress("red", "wear"), Dress("long_black", "hair")});
    EXPECT_EQ(Status(), flow::Status::Resting);
    EXPECT_EQ(Girl().race.Get(2), RaceItem::Of("tan"));
    EXPECT_EQ(Girl().dresses.Get(2).Items(), (std::vector<CharacterDressItem>{Dress("red", "wear"), Dress("long_black", "hair")}));
    EXPECT_FALSE(Girl().dresses.values.contains(2)) << "the list in force (chapter 0's) was edited in place";
    EXPECT_EQ(NextLine(), "Line seven.");
}

TEST_F(WardrobeNodes, AWardrobeThatCannotOpenLogsAndFiresFinishWithoutWriting) {
    ExpectLogged("Can't find book nb character girl");
    Open();
    EnterWardrobe();
    // onError comes in place of onComplete, so Out never fires. The next line is therefore "Line
    // seven." with no "Line five." before it.
    probe->onError("Can't find book nb character girl");
    EXPECT_EQ(log.Count(engine::LogType::Error, "Can't find book nb character girl"), 1u);
    EXPECT_EQ(Status(), flow::Status::Resting);
    EXPECT_EQ(NextLine(), "Line seven.");
    // Looks into the raw values instead of calling Get, because Get can answer for chapter 2 with
    // an entry made for an earlier chapter and would hide whether anything was written.
    EXPECT_FALSE(Girl().race.values.contains(2));
    EXPECT_TRUE(Girl().dresses.values.empty());
}

/// A wardrobe node whose output references are lost after its ports were registered.
template <bool withOut, bool withFinish>
class WardrobeWithout : public Talewind::NodeEditor::FlowNodes::WardrobeFlowNode {
protected:
    // The base has to register first, as it sets the references cleared here. Clearing them
    // earlier would be undone by that call.
    void RegisterPorts() override {
        WardrobeFlowNode::RegisterPorts();
        if (!withOut) output = nullptr;
        if (!withFinish) finishOutput = nullptr;
    }
};

TEST_F(WardrobeNodes, LostOutputsAreReportedWhenTheirMomentComes) {
    ExpectLogged("don't have");
    Open();
    auto* noOut = graph->AddNode<WardrobeWithout<false, true>>();
    auto* noFinish = graph->AddNode<WardrobeWithout<true, false>>();
    // Only this node is given the girl, so the "tan" race checked at the end must come from the
    // node without Finish, not from the other one.
    noFinish->characterItem = CharacterItem::Of("girl");
    for (flow::FlowNode* node : {static_cast<flow::FlowNode*>(noOut), static_cast<flow::FlowNode*>(noFinish)}) {
        // Both nodes share one probe, and the wait below looks for exactly one visit, so the count
        // starts again for each node.
        probe->visits = 0;
        dynamic_cast<flow::FlowInput*>(node->GetInputPort("In"))->Invoke(flow::Flow::Fresh());
        ASSERT_TRUE(testsupport::StepUntil([&] { return probe->visits == 1; }));
        probe->onComplete();
        probe->onFinish(RaceItem::Of("tan"), {Dress("red", "wear")});
    }
    EXPECT_EQ(log.Count(engine::LogType::Error, " don't have output"), 1u);
    EXPECT_EQ(log.Count(engine::LogType::Error, " don't have finishOutput"), 1u);
    EXPECT_EQ(noOut->status(), flow::Status::Resting) << "Finish still fires after the apply";
    EXPECT_EQ(noFinish->status(), flow::Status::Error);
    EXPECT_EQ(Girl().race.Get(2), RaceItem::Of("tan")) << "stored before the missing Finish is found";
}

// A plain TEST without the StoryScene fixture, so no game exists when the nodes are entered. Each
// node has its own graph, which keeps the wardrobe node's variables out of the release graph's
// blackboard check.
TEST(WardrobeNodeAlone, NeedsTheGame) {
    testsupport::LogCapture log;
    flow::Graph graph("lost");
    auto* node = graph.AddNode<Talewind::NodeEditor::FlowNodes::WardrobeFlowNode>();
    flow::Graph releases("lost too");
    auto* release = releases.AddNode<Talewind::NodeEditor::FlowNodes::ReleaseCharactersFlowNode>();
    graph.Start();
    releases.Start();
    dynamic_cast<flow::FlowInput*>(node->GetInputPort("In"))->Invoke(flow::Flow::Fresh());
    dynamic_cast<flow::FlowInput*>(release->GetInputPort("In"))->Invoke(flow::Flow::Fresh());
    EXPECT_EQ(log.Count(engine::LogType::Error, "WardrobeFlowNode: Game not found"), 1u);
    EXPECT_EQ(log.Count(engine::LogType::Error, "ReleaseCharactersFlowNode: Game not found"), 1u);
    EXPECT_EQ(node->status(), flow::Status::Error);
    EXPECT_NE(releases.blackboard().GetVariable("BookId"), nullptr);
    EXPECT_EQ(releases.blackboard().GetVariable("ChapterIndex"), nullptr) << "the release node reads the book only";
}

// The release list names anna, a null and ghost, while only anna is loaded here. The null and the
// character that was never loaded must not stop the node from resting.
TEST_F(WardrobeNodes, ReleasingUnloadsALoadedCharacterAndIgnoresTheOthers) {
    Open();
    auto* speaker = Find<Talewind::Game::DialogCharacterController>("DialogCharacter");
    bool shown = false;
    speaker->Set(nb, CharacterItem::Of("anna"), [&](auto*) { shown = true; }, nullptr);
    // Loading ends in a callback during later steps, so the test waits for it; releasing earlier
    // would not prove that a loaded character is unloaded.
    ASSERT_TRUE(testsupport::StepUntil([&] { return shown; }));
    ASSERT_TRUE(speaker->characters().contains(CharacterItem::Of("anna")));
    // The second pass releases anna when she is already gone, which must end at rest just like the
    // first.
    for (int time = 0; time < 2; ++time) {
        Enter("release");
        EXPECT_FALSE(speaker->characters().contains(CharacterItem::Of("anna")));
        EXPECT_EQ(graph->FindNode("release")->status(), flow::Status::Resting) << "try " << time;
    }
}

} // namespace
