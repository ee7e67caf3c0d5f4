// The text block over the real game scene: its ports, the checkpoint before the line, the values it
// passes, the phone records, the modes it has no line for, and when it reports a missing output.
#include "StoryScene.h"

#include "flownodes/TextBlockFlowNode.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace flownodes_test;
using namespace Talewind::Game;
using Talewind::NodeEditor::FlowNodes::TextBlockFlowNode;

// Keeps the order of registration, so comparing the result checks the order of the ports as well
// as their names.
std::vector<std::string> Names(const std::vector<std::unique_ptr<flow::Port>>& ports) {
    std::vector<std::string> names;
    for (const auto& p : ports) names.push_back(p->name());
    return names;
}

/// A graph whose entry sends the flow into one text block `t` with these settings and stored inputs.
std::string OneLine(const std::string& settings, const std::string& inputs) {
    // `settings` and `inputs` are pasted in as whole JSON objects, braces included. The node
    // "after" is there to give "out" a connection.
    return R"({"nodes": [{"id": "start", "class": ")" + Class("OnTalewindStartFlowNode") + R"("},
        {"id": "t", "class": ")" + Class("TextBlockFlowNode") + R"(", "settings": )" + settings +
           R"(, "inputs": )" + inputs + R"(},
        {"id": "after", "class": ")" + Class("EmptyFlowNode") + R"("}],
      "connections": [{"from": "start", "output": "Default", "to": "t", "input": "in"},
                      {"from": "t", "output": "out", "to": "after", "input": "In"}]})";
}

// The scene opens with chapter 0 stored, but Run starts its graphs as chapter 2, which is also the
// default of WorkingChapter and StoredChapter. The checks therefore look at chapter 2.
class TextBlock : public StoryScene {
protected:
    void SetUp() override {
        StoryScene::SetUp();
        Open(0);
    }
    TextBlockFlowNode* Node(flow::Graph* graph) { return dynamic_cast<TextBlockFlowNode*>(graph->FindNode("t")); }
};

// Needs no scene: the graph is never started, and each setter changes the port lists at once.
TEST(TextBlockPorts, AreRegisteredInOrderWithAndWithoutTheSaveId) {
    flow::Graph graph("ports");
    auto* node = graph.AddNode<TextBlockFlowNode>();
    EXPECT_EQ(Names(node->inputPorts()), (std::vector<std::string>{"in", "Save Id", "Block Id", "Delay"}));
    EXPECT_EQ(Names(node->outputPorts()), (std::vector<std::string>{"out"}));
    node->SetValueCount(2);
    EXPECT_EQ(Names(node->inputPorts()),
              (std::vector<std::string>{"in", "Save Id", "Block Id", "Delay", "Value 0", "Value 1"}));
    node->SetUseSave(false);
    // Dropping "Save Id" keeps the two value ports set just before.
    EXPECT_EQ(Names(node->inputPorts()), (std::vector<std::string>{"in", "Block Id", "Delay", "Value 0", "Value 1"}));
    EXPECT_EQ(node->SaveId(), "") << "no port, no save id";
    // A negative count is taken as 0.
    node->SetValueCount(-3);
    EXPECT_EQ(node->ValueCount(), 0);
}

TEST_F(TextBlock, FewerValuesKeepOnlyTheFirstOnes) {
    auto* graph = Run(OneLine(R"({"mode": 1, "valueCount": 3})",
                              R"({"Block Id": "three_values", "Value 0": "x", "Value 1": "y", "Value 2": "z"})"));
    EXPECT_EQ(NextLine(), "x|y|z");
    TapLine();

    auto* node = Node(graph);
    node->SetValueCount(1);
    EXPECT_EQ(node->GetInputPort("Value 1"), nullptr);
    EXPECT_EQ(node->GetInputPort("Value 2"), nullptr);
    // Changing the count changes the node's ports, yet the connection from the start node into
    // "in" has to survive, or the restart below would never reach the line.
    EXPECT_TRUE(graph->FindNode("start")->outputPorts()[0]->isConnected()) << "connections are kept";
    graph->Stop();
    graph->Start();
    // With too few values the text is shown as written and not filled in part, so this is not
    // "x|{1}|{2}".
    EXPECT_EQ(NextLine(), "{0}|{1}|{2}") << "one value does not fill three items";
}

TEST_F(TextBlock, TakesItsCheckpointBeforeTheLineOrRestoresAtTheSameId) {
    // A save id that differs from the last checkpoint saves, and an equal one restores. An empty
    // id does neither, even in the third case, where it equals the empty last checkpoint.
    const struct {
        const char* saveId;
        const char* lastCheckpoint;
        bool saves;
        bool restores;
    } cases[] = {
        {"b5", "b4", true, false},
        {"b5", "b5", false, true},
        {"", "", false, false},
        {"", "b4", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.saveId) + " after " + c.lastCheckpoint);
        // Emptied for each case, so that finding the book in the stored save afterwards means this
        // run put it there.
        Stored().books.clear();
        Stored().bookInfos.clear();
        WorkingChapter().currentSaveId = c.lastCheckpoint;
        WorkingChapter().currentLocationItem = Locations::Location::Item::Of("park");
        WorkingChapter().currentMusicItem = Audios::Audio::Item::Of("a");
        WorkingChapter().uiFade = {0, 0, 0, 0.4f};
        // Starts away from the 0.4 kept in the working chapter, so a restore can be seen: an alpha
        // left at 1 is 0.6 off.
        game->fade.Get()->uiFader.Get()->alpha = 1;
        Run(OneLine(R"({"mode": 1})", std::string(R"({"Block Id": "b1", "Save Id": ")") + c.saveId + R"("})"));
        // Checked before any frame is stepped, so the save must happen while the graph starts,
        // ahead of the line.
        EXPECT_EQ(Stored().books.contains(nb), c.saves);
        if (c.saves) {
            EXPECT_EQ(StoredChapter().currentSaveId, c.saveId);
            EXPECT_TRUE(Stored().GetBookInfo(nb).NeedsUpload());
        }
        EXPECT_EQ(NextLine(), "Line one.");
        EXPECT_EQ(std::abs(game->fade.Get()->uiFader.Get()->alpha - 0.4f) < 1e-4f, c.restores);
        TapLine();
        // Destroys this case's graph before the next case rewrites the chapter it ran on.
        graphs.clear();
    }
}

TEST_F(TextBlock, APhoneLineHasNoDelayCompletesOnItsTapAndIsRecordedWithTheSideInForce) {
    const std::string phone = R"({"mode": 4, "characterItem": {"id": "anna"}})";
    auto* graph = Run(OneLine(phone, R"({"Block Id": "msg", "Delay": 5})"));
    // A single frame is enough, although the "Delay" input holds 5.
    Step();
    ASSERT_NE(Waiting(), nullptr) << "shown at once, without the delay";
    EXPECT_EQ(Waiting()->text.Get()->text(), "A message.");
    // The record exists while the line still waits, so it does not depend on the tap.
    ASSERT_EQ(WorkingChapter().phoneDialogs.size(), 1u);
    EXPECT_EQ(WorkingChapter().phoneDialogs[0].side, CharacterSide::Default);
    EXPECT_EQ(WorkingChapter().phoneDialogs[0].characterItem, Characters::Character::Item::Of("anna"));
    EXPECT_EQ(WorkingChapter().phoneDialogs[0].blockItem.id, "msg");
    EXPECT_EQ(Node(graph)->status(), flow::Status::Running);
    TapLine();
    EXPECT_EQ(Node(graph)->status(), flow::Status::Resting) << "it completes on the tap";

    // Set at chapter 1 and read by a graph at chapter 2, where it is still in force.
    Working().Get(nb).characters.Get(Characters::Character::Item::Of("anna")).side.Set(1, CharacterSide::Right);
    Run(OneLine(phone, R"({"Block Id": "msg"})"));
    // The same block adds a second record; the first is neither replaced nor reused.
    ASSERT_EQ(WorkingChapter().phoneDialogs.size(), 2u);
    EXPECT_EQ(WorkingChapter().phoneDialogs[1].side, CharacterSide::Right) << "set at an earlier chapter";
}

TEST_F(TextBlock, AModeWithoutALineWarnsAndStaysRunning) {
    auto* graph = Run(OneLine(R"({"mode": 3})", R"({"Block Id": "b1"})"));
    EXPECT_EQ(log.Count(engine::LogType::Warning, "3 not implemented"), 1u);
    EXPECT_EQ(Node(graph)->status(), flow::Status::Running);
    // Gives a line a few frames in which to appear before checking that none did.
    Step(5);
    EXPECT_EQ(Waiting(), nullptr);
    EXPECT_EQ(graph->FindNode("after")->status(), flow::Status::Resting);
}

/// A text block whose output reference is lost after its ports were registered.
class TextBlockWithoutOutput : public TextBlockFlowNode {
protected:
    void RegisterPorts() override {
        // Has to come first, as the base registration sets the reference that the next line
        // clears.
        TextBlockFlowNode::RegisterPorts();
        output = nullptr;
    }
};

TEST_F(TextBlock, AWaitingNodeChecksItsOutputOnlyWhenTheLineWasRead) {
    ExpectLogged("don't have output");
    ExpectLogged("Can't find asset name nb "); // a character line of no character
    // Built by hand because the node class exists only in this test. The book and chapter are set
    // as Run sets them, and with no entry node the test invokes "in" itself.
    flow::Graph graph("lost");
    graph.blackboard().SetValue<flow::Text>("BookId", std::string("nb"));
    graph.blackboard().SetValue<int32_t>("ChapterIndex", 2);
    auto* node = graph.AddNode<TextBlockWithoutOutput>();
    dynamic_cast<flow::ValueInput<flow::Text>*>(node->GetInputPort("Block Id"))->storedValue = std::string("b2");
    graph.Start();
    dynamic_cast<flow::FlowInput*>(node->GetInputPort("in"))->Invoke(flow::Flow::Fresh());
    EXPECT_EQ(NextLine(), "Line two.");
    // The order matters: nothing may be reported while the line waits, and the tap then brings
    // exactly one error, naming the node's class and its block id.
    EXPECT_FALSE(log.Contains("don't have output"));
    TapLine();
    EXPECT_EQ(log.Count(engine::LogType::Error, "TextBlockWithoutOutput [b2] don't have output"), 1u);
    EXPECT_EQ(node->status(), flow::Status::Error);
}

TEST_F(TextBlock, WithoutThePlayerTheGameIsNotFound) {
    ExpectLogged("Game not found");
    // Cleared after the scene has loaded and before the graph starts, so the node meets a game
    // without a player on its first call.
    game->player = nullptr;
    auto* graph = Run(OneLine(R"({"mode": 1})", R"({"Block Id": "b1"})"));
    EXPECT_EQ(log.Count(engine::LogType::Error, "TextBlockFlowNode [b1]: Game not found"), 1u);
    EXPECT_EQ(Node(graph)->status(), flow::Status::Error);
    Step(3);
    EXPECT_EQ(Waiting(), nullptr);
}

} // namespace
