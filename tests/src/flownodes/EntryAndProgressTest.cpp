// The entry of a chapter graph and the jumps over the real game scene: which text block a resumed
// chapter goes to, lasting rewiring; the progress nodes' checkpoints, resume marks and getters.
#include "StoryScene.h"

#include "flownodes/ProgressNodes.h"

#include <gtest/gtest.h>

namespace {

using namespace flownodes_test;
using namespace Talewind::Game;

// Anything in rest is pasted in as raw JSON right after the class value, so it has to be empty or
// begin with a comma, as in Line.
std::string Node(const char* id, const char* shortName, const std::string& rest = "") {
    return R"({"id": ")" + std::string(id) + R"(", "class": ")" + Class(shortName) + "\"" + rest + "}";
}
// An empty saveId still writes the "Save Id" input, as an empty string. A block that has no save
// id at all is written with Node and useSave false instead.
std::string Line(const char* id, const char* block, const char* saveId) {
    return Node(id, "TextBlockFlowNode",
                std::string(R"(, "settings": {"mode": 1}, "inputs": {"Block Id": ")") + block + R"(", "Save Id": ")" +
                    saveId + R"("})");
}
// Port names are case-sensitive and differ between node classes: text blocks use "in" and "out",
// while jump and progress nodes use "In" and "Out".
std::string Link(const char* from, const char* output, const char* to, const char* input) {
    return std::string(R"({"from": ")") + from + R"(", "output": ")" + output + R"(", "to": ")" + to +
           R"(", "input": ")" + input + R"("})";
}

class Entry : public StoryScene {
protected:
    void SetUp() override {
        StoryScene::SetUp();
        Open(0);
    }
};

/// A chapter whose entry is drawn to x; two blocks carry the save id b7.
std::string ChapterWithTwoB7() {
    // Neither "first" nor "second" has an incoming connection, so their lines can show only if the
    // entry finds them by save id. "first" stands before "second" in the node list, and that order
    // decides which of the two b7 blocks counts as the first.
    return R"({"nodes": [)" + Node("entry", "OnTalewindSubFlowStartFlowNode") + "," + Line("x", "x", "x") + "," +
           Line("first", "b5", "b7") + "," + Line("second", "b6", "b7") + R"(], "connections": [)" +
           Link("entry", "Default", "x", "in") + "]}";
}

// The checkpoint id b7 belongs to blocks b5 and b6. The entry must leave its drawn target x and go
// to b5, so "Line five." shows rather than "Line x." or the line of b6.
TEST_F(Entry, GoesToTheFirstTextBlockOfTheLastCheckpoint) {
    WorkingChapter().currentSaveId = "b7";
    WorkingChapter().currentLocationItem = Locations::Location::Item::Of("park");
    WorkingChapter().currentMusicItem = Audios::Audio::Item::Of("a");
    Run(ChapterWithTwoB7());
    EXPECT_EQ(NextLine(), "Line five.");
}

// The checkpoint id is left as a new chapter has it. Every block in this graph has a non-empty
// save id, so nothing matches and the drawn connection to x stays in use.
TEST_F(Entry, ANewChapterFollowsTheDrawnConnection) {
    Run(ChapterWithTwoB7());
    EXPECT_EQ(NextLine(), "Line x.");
}

// An empty checkpoint id and an absent one are different values. The same chapter runs with both:
// empty matches the block "plain", which nothing is connected to, and absent matches no block, so
// the drawn one plays.
TEST_F(Entry, NoCheckpointIdMatchesNoBlockNotEvenOneWithoutSaveId) {
    const std::string chapter = R"({"nodes": [)" + Node("entry", "OnTalewindSubFlowStartFlowNode") + "," +
                                Line("drawn", "b1", "b1") + "," +
                                Node("plain", "TextBlockFlowNode",
                                     R"(, "settings": {"mode": 1, "useSave": false}, "inputs": {"Block Id": "b2"})") +
                                R"(], "connections": [)" + Link("entry", "Default", "drawn", "in") + "]}";
    Run(chapter);
    EXPECT_EQ(NextLine(), "Line two.") << "an empty checkpoint id matches the block without a save id";
    // The waiting line is tapped away and its graph dropped before the second run, so the next
    // line read belongs to the new graph and not to an entry that was already redirected.
    TapLine();
    graphs.clear();
    WorkingChapter().currentSaveId = std::nullopt;
    Run(chapter);
    EXPECT_EQ(NextLine(), "Line one.") << "no id matches nothing";
}

// Both blocks have an empty save id, so the jump can find b3 only by its block id. The first pass
// redirects the jump from x to b3. The second pass looks for "nothing", finds no block and must go
// to b3 again, not back to the drawn x.
TEST_F(Entry, AJumpKeepsItsLastTarget) {
    // jump -> (b3 found by the "Target" variable) -> back to the jump; the drawn target is x.
    auto* graph = Run(R"({"variables": [{"name": "Target", "type": "text", "value": "b3"}], "nodes": [)" +
                      Node("start", "OnTalewindStartFlowNode") + "," + Node("jump", "JumpToTextBlockFlowNode") + "," +
                      R"({"id": "target", "class": "flow.GetVariable<text>", "settings": {"variable": {"name": "Target"}}},)" +
                      Line("x", "x", "") + "," + Line("b3", "b3", "") + R"(], "connections": [)" +
                      Link("start", "Default", "jump", "In") + "," + Link("target", "Value", "jump", "Block Id") + "," +
                      Link("jump", "Default", "x", "in") + "," + Link("b3", "out", "jump", "In") + "]}");
    EXPECT_EQ(NextLine(), "Line three.");
    // The variable has to change while line three still waits: the tap sends the flow out of b3
    // and straight back into the jump, which then reads "Block Id" again.
    graph->blackboard().SetValue<flow::Text>("Target", std::string("nothing"));
    TapLine();
    EXPECT_EQ(NextLine(), "Line three.") << "a jump that matches nothing keeps its earlier target";
}

// Progress ------------------------------------------------------------------------------------------

class Progress : public Entry {};

/// entry -> change the checkpoint id to "Id" -> checkpoint "Save" -> line b1.
std::string Checkpoints(const std::string& changeTo, const std::string& saveAt) {
    // changeTo goes in as raw JSON, so callers pass either a quoted string or null; saveAt gets
    // its quotes here.
    return R"({"nodes": [)" + Node("start", "OnTalewindStartFlowNode") + "," +
           Node("change", "ChangeSavedSaveIdFlowNode", R"(, "inputs": {"Save Id": )" + changeTo + "}") + "," +
           Node("save", "SaveBookProgressFlowNode", R"(, "inputs": {"Save Id": ")" + saveAt + R"("})") + "," +
           Node("line", "TextBlockFlowNode", R"(, "settings": {"mode": 1, "useSave": false}, "inputs": {"Block Id": "b1"})") +
           R"(], "connections": [)" + Link("start", "Default", "change", "In") + "," + Link("change", "Out", "save", "In") +
           "," + Link("save", "Out", "line", "in") + "]}";
}

// On the first pass the working id is not yet c1, so the node saves. On the second pass it is
// already c1, so the node restores the saved state instead of saving.
TEST_F(Progress, ACheckpointSavesFirstAndRestoresWhenPassedAgain) {
    WorkingChapter().currentLocationItem = Locations::Location::Item::Of("park");
    WorkingChapter().currentMusicItem = Audios::Audio::Item::Of("a");
    WorkingChapter().uiFade = {0, 0, 0, 0.25f};
    auto* graph = Run(R"({"nodes": [)" + Node("start", "OnTalewindStartFlowNode") + "," +
                      Node("save", "SaveBookProgressFlowNode", R"(, "inputs": {"Save Id": "c1"})") + "]," +
                      R"("connections": [)" + Link("start", "Default", "save", "In") + "]}");
    EXPECT_EQ(StoredChapter().currentSaveId, "c1");
    const auto modified = Stored().GetBookInfo(nb).modify.value;
    // The fader is moved away from the saved 0.25 by hand, so finding 0.25 later proves that the
    // restore set it.
    game->fade.Get()->uiFader.Get()->alpha = 1;
    // The same graph starts again with c1 still as the working checkpoint id, which is what makes
    // the node take the restoring path.
    graph->Stop();
    graph->Start();
    Step();
    EXPECT_EQ(Stored().GetBookInfo(nb).modify.value, modified) << "no second save";
    EXPECT_FLOAT_EQ(game->fade.Get()->uiFader.Get()->alpha, 0.25f) << "restored";
}

// A checkpoint saves only when its id differs from the working one. Changing to c2 and then
// passing c2 looks like a checkpoint already reached, so nothing is stored; c2 then c3 saves, and
// so does null then c3, because null equals no id.
TEST_F(Progress, ChangedCheckpointIdsDecideWhetherTheNextCheckpointSaves) {
    const struct {
        const char* changeTo;
        const char* saveAt;
        std::optional<std::string> working;
        bool saves;
    } cases[] = {
        {R"("c2")", "c2", std::string("c2"), false},
        {R"("c2")", "c3", std::string("c3"), true},
        {"null", "c3", std::string("c3"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.changeTo) + " then " + c.saveAt);
        // With the stored books emptied, the presence of nb after the run tells whether this case
        // saved.
        Stored().books.clear();
        WorkingChapter().currentLocationItem = Locations::Location::Item::Of("park");
        WorkingChapter().currentMusicItem = Audios::Audio::Item::Of("a");
        Run(Checkpoints(c.changeTo, c.saveAt));
        EXPECT_EQ(Stored().books.contains(nb), c.saves);
        EXPECT_EQ(WorkingChapter().currentSaveId, c.working);
        // The line comes in all three cases, so the checkpoint passes the flow on whether it saved
        // or not.
        EXPECT_EQ(NextLine(), "Line one.");
        TapLine();
        graphs.clear();
    }
}

// Null must not turn into an empty string on the way: at a chapter's entry an empty id matches a
// block without a save id, while no id matches nothing.
TEST_F(Progress, ANullCheckpointIdIsStoredAsIs) {
    Run(R"({"nodes": [)" + Node("start", "OnTalewindStartFlowNode") + "," +
        Node("change", "ChangeSavedSaveIdFlowNode", R"(, "inputs": {"Save Id": null})") + "," +
        Node("read", "GetSavedSaveIdFlowNode") + R"(], "connections": [)" + Link("start", "Default", "change", "In") + "]}");
    EXPECT_EQ(WorkingChapter().currentSaveId, std::nullopt);
    // The "read" node has no connections; its value is worked out when the output is read.
    EXPECT_EQ(Read<flow::Text>(*graphs.back()->FindNode("read")), std::nullopt);
}

TEST_F(Progress, LoadingANeverPlayedBookGivesChapterZeroAndAnEmptyWorkingSave) {
    auto* graph = Run(R"({"nodes": [)" + Node("start", "OnTalewindStartFlowNode") + "," +
                      Node("load", "LoadBookProgressFlowNode", R"(, "inputs": {"Book Id": "fresh"})") +
                      R"(], "connections": [)" + Link("start", "Default", "load", "In") + "]}");
    const auto fresh = Books::Book::Item::Of("fresh");
    ASSERT_TRUE(Working().books.contains(fresh));
    EXPECT_TRUE(Working().Get(fresh).chapters.chapters.empty());
    EXPECT_EQ(Read<int32_t>(*graph->FindNode("load"), "Current Chapter Index"), 0);
    // The stored index changes without the load node running again, so the 3 read next can't be a
    // value kept from the load.
    Stored().GetBookInfo(fresh).currentChapterIndex = 3;
    EXPECT_EQ(Read<int32_t>(*graph->FindNode("load"), "Current Chapter Index"), 3) << "read anew";
}

TEST_F(Progress, GettersGiveTheCurrentValueOnEveryRead) {
    auto* graph = Run(R"({"nodes": [)" + Node("flow", "GetSavedFlowNameFlowNode") + "," +
                      Node("id", "GetSavedSaveIdFlowNode") + "]}");
    EXPECT_EQ(Read<flow::Text>(*graph->FindNode("flow")), std::string(""));
    WorkingChapter().currentFlow = "part";
    WorkingChapter().currentSaveId = "b9";
    EXPECT_EQ(Read<flow::Text>(*graph->FindNode("flow")), std::string("part"));
    EXPECT_EQ(Read<flow::Text>(*graph->FindNode("id")), std::string("b9"));
}

TEST_F(Progress, TheCurrentFlowIsTheGraphThatRecordsItOrTheNameGiven) {
    // The nested graph is registered before the parent runs, because "Sub Flow" refers to it by
    // this name only.
    Talewind::NodeEditor::FlowNodes::StoryGraphs::Add(ReadGraph(
        R"({"name": "nb/recorded", "nodes": [)" + Node("entry", "OnTalewindSubFlowStartFlowNode") + "," +
            Node("record", "SaveCurrentFlowNameFlowNode") + R"(], "connections": [)" +
            Link("entry", "Default", "record", "In") + "]}",
        "nb/recorded"));
    Run(R"({"nodes": [)" + Node("start", "OnTalewindStartFlowNode") + "," +
            Node("run", "StartSubFlowFlowNode", R"(, "inputs": {"Sub Flow": "nb/recorded"})") +
            R"(], "connections": [)" + Link("start", "Default", "run", "In") + "]}",
        2, "nb/parent");
    EXPECT_EQ(WorkingChapter().currentFlow, "nb/recorded") << "the nested graph's name, not its parent's";

    // A null flow name is stored as an empty string, unlike a null checkpoint id, which stays
    // absent.
    Run(R"({"nodes": [)" + Node("start", "OnTalewindStartFlowNode") + "," +
        Node("change", "ChangeSavedFlowNameFlowNode", R"(, "inputs": {"Flow Name": null})") + R"(], "connections": [)" +
        Link("start", "Default", "change", "In") + "]}");
    EXPECT_EQ(WorkingChapter().currentFlow, "");
}

/// A checkpoint node without its output.
class SaveWithoutOutput : public Talewind::NodeEditor::FlowNodes::SaveBookProgressFlowNode {
protected:
    void RegisterPorts() override {
        // The base registers the ports first; clearing output before that would be undone by the
        // registration.
        SaveBookProgressFlowNode::RegisterPorts();
        output = nullptr;
    }
};

// This is a plain test without the scene fixture, so there is no game to find. A node that looked
// for the game first would log that error instead of the one about its output.
TEST(ImmediateNodes, CheckTheirOutputBeforeTheGame) {
    testsupport::LogCapture log;
    flow::Graph graph("lost");
    auto* node = graph.AddNode<SaveWithoutOutput>();
    graph.Start();
    // The graph has no start node, so the input is invoked directly.
    dynamic_cast<flow::FlowInput*>(node->GetInputPort("In"))->Invoke(flow::Flow::Fresh());
    EXPECT_EQ(log.Count(engine::LogType::Error, "SaveWithoutOutput don't have output"), 1u);
    EXPECT_FALSE(log.Contains("Game not found")) << "no scene, but the output is checked first";
    EXPECT_EQ(node->status(), flow::Status::Error);
}

} // namespace
