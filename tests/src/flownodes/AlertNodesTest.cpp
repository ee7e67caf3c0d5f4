// The alert, chapter description, hide-dialog and block-id nodes over the real game scene with its own
// HUD: what each shows, whether it waits, its status, and the flow going on.
#include "HudScene.h"

#include "flownodes/AlertNodes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace flownodes_test;
using testsupport::StepUntil;

// Each test builds a graph from JSON records, hangs a Probe on an output to count how often the
// flow leaves there, enters a node by hand with Call and then looks at the HUD windows. The alert
// finishes inside the Call, so its results are checked straight away. The description and
// hide-dialog nodes can stay Running, so their tests step the scene until the awaited state
// appears. The tests share the scene's bubble, put up by ShowLine, to tell which nodes take it
// down and which leave it. The last test clears the player so that every window node ends in
// Error.
class WindowNodes : public HudScene {
protected:
    // Both alert windows carry the same component type, so the object name alone tells them apart:
    // "AlertDialog" is the plain one and "AlertSuccessDialog" the one for mode 1.
    static Talewind::Game::UI::UIAlertDialog* Alert(const char* name) {
        return Find<Talewind::Game::UI::UIAlertDialog>(std::string("GameCanvas/Windows/") + name);
    }
};

TEST_F(WindowNodes, ASuccessAlertFillsItsValuesAndTheNextNodeRunsInTheSamePass) {
    auto* graph = Run(R"({"nodes": [)" +
                          NodeRecord("alert", "AlertFlowNode",
                                     R"(, "settings": {"mode": 1, "valueCount": 2},
                                          "inputs": {"Block Id": "formatted", "Title Id": "tags", "Value 0": "7", "Value 1": "b"})") +
                          "]}",
                      0);
    Probe* next = ProbeOn(graph, "alert", "Out");
    // The bubble goes up before the alert so that the last check means something: an alert leaves
    // it in place, while the chapter description further down makes it go.
    ShowLine();
    Call(graph, "alert", "in");
    // No step lies between the Call and this check, which is what proves that the next node ran in
    // the same pass.
    EXPECT_EQ(next->calls, 1);
    EXPECT_EQ(graph->FindNode("alert")->status(), flow::Status::Success);
    EXPECT_EQ(graph->FindNode("alert")->name(), "AlertFlowNode [formatted]");
    auto* alert = Alert("AlertSuccessDialog");
    EXPECT_TRUE(Shown(alert));
    EXPECT_FALSE(Shown(Alert("AlertDialog")));
    // The first value goes in as it is, while "b" comes out as "  b", padded on the left to three
    // characters. The check therefore covers the block's formatting as well as the substitution.
    EXPECT_EQ(alert->text.Get()->text(), "[7] [  b]");
    // The title goes through text replacement too: both names are filled in, and <nobody> is kept
    // with its angle brackets.
    EXPECT_EQ(alert->titleText.Get()->text(), "Анна meets Анна and <nobody>.");
    EXPECT_TRUE(Shown(Narrator())) << "the bubble stays";
}

TEST_F(WindowNodes, AnAlertOfAnUnknownModeWarnsAndTheFlowGoesOn) {
    auto* graph = Nodes(NodeRecord("info", "AlertFlowNode", R"(, "inputs": {"Block Id": "b1"})") + "," +
                        NodeRecord("odd", "AlertFlowNode", R"(, "settings": {"mode": 7}, "inputs": {"Block Id": "b1"})"));
    Probe* afterInfo = ProbeOn(graph, "info", "Out");
    Probe* afterOdd = ProbeOn(graph, "odd", "Out");
    // The unknown mode is entered first, because "info" opens AlertDialog and leaves it up, and
    // the two checks that no window is shown would then fail. "info" has no settings, so it also
    // shows which window the default mode uses.
    Call(graph, "odd", "in");
    EXPECT_EQ(afterOdd->calls, 1);
    EXPECT_EQ(log.Count(engine::LogType::Warning, "7 not implemented"), 1u);
    EXPECT_FALSE(Shown(Alert("AlertDialog")));
    EXPECT_FALSE(Shown(Alert("AlertSuccessDialog")));
    Call(graph, "info", "in");
    EXPECT_EQ(afterInfo->calls, 1);
    EXPECT_TRUE(Shown(Alert("AlertDialog")));
    EXPECT_EQ(Alert("AlertDialog")->text.Get()->text(), "Line one.");
}

// The node has two phases: it stays Running while its window is up, then fires "Out" once and ends
// in Success after the close.
TEST_F(WindowNodes, TheDescriptionWaitsUntilClosedAndEndsInSuccess) {
    auto* graph = Nodes(NodeRecord("card", "ChapterDescriptionFlowNode",
                                   R"(, "inputs": {"Label Id": "b1", "Description Id": "b2"})"));
    Probe* next = ProbeOn(graph, "card", "Out");
    auto* node = graph->FindNode("card");
    EXPECT_EQ(node->name(), "ChapterDescriptionFlowNode [b1]");
    ShowLine();
    Call(graph, "card");
    EXPECT_EQ(node->status(), flow::Status::Running);
    auto* window = Find<Talewind::Game::UI::UIChapterDescriptionDialog>("GameCanvas/Windows/ChapterDescriptionDialog");
    // The window is awaited because it need not be up when Call returns. Once it is, the bubble
    // must be gone.
    ASSERT_TRUE(StepUntil([&] { return Shown(window); }));
    EXPECT_FALSE(Shown(Narrator()));
    EXPECT_EQ(window->label.Get()->text(), "Line one.");
    EXPECT_EQ(window->description.Get()->text(), "Line two.");
    // Two seconds pass with the window open, so a node that went on by itself would be caught by
    // the count below.
    StepSeconds(2);
    EXPECT_EQ(next->calls, 0) << "it waits for the player";
    // Closing is the only thing the test does to release the node. "Out" may still take some steps
    // to fire, hence the wait.
    window->UI_Close();
    ASSERT_TRUE(StepUntil([&] { return next->calls == 1; }));
    EXPECT_EQ(node->status(), flow::Status::Success);
}

TEST_F(WindowNodes, HideDialogGoesOnOnlyOnceNoBubbleIsUp) {
    auto* graph = Nodes(NodeRecord("hide", "HideDialogFlowNode"));
    auto* node = graph->FindNode("hide");
    // Starts as true so that the later check can pass only if the watcher really ran and saw no
    // bubble.
    bool bubbleUpAtOut = true;
    int outs = 0;
    // What the screen holds when "Out" fires.
    struct Watch final : flow::FlowNode {
        // Called when the flow arrives, so it must be assigned before the node is entered: calling
        // an empty std::function throws.
        std::function<void()> onIn;
        void RegisterPorts() override {
            AddFlowInput("In", [this](flow::Flow) { onIn(); });
        }
    };
    auto* watch = graph->AddNode<Watch>();
    // Samples the screen from inside the "Out" call. Looking after StepUntil returned could miss a
    // bubble that was still up when the flow went on. The lambda refers to locals of the test, so
    // the graph may run it only while the test body is active.
    watch->onIn = [&] {
        ++outs;
        bubbleUpAtOut = Shown(Narrator());
    };
    dynamic_cast<flow::FlowOutput*>(node->GetOutputPort("Out"))->Connect(*dynamic_cast<flow::FlowInput*>(watch->GetInputPort("In")));

    ShowLine();
    Call(graph, "hide");
    EXPECT_EQ(node->status(), flow::Status::Running);
    EXPECT_EQ(outs, 0);
    ASSERT_TRUE(StepUntil([&] { return outs == 1; }));
    EXPECT_FALSE(bubbleUpAtOut);
    // A finished hide node ends in Resting, unlike the alert and the description, which end in
    // Success.
    EXPECT_EQ(node->status(), flow::Status::Resting);

    Call(graph, "hide"); // nothing up: the hide completes at once, and so does the node
    EXPECT_EQ(outs, 2);
    EXPECT_EQ(node->status(), flow::Status::Resting);
}

TEST_F(WindowNodes, TheBlockIdGetterGivesItsSettingAsItIs) {
    // The id is deliberately one without a table entry: the getter passes the setting on without
    // checking that such a block exists.
    auto* graph = Nodes(NodeRecord("id", "GetBlockIdFlowNode", R"(, "settings": {"blockId": "not_in_any_table"})") + "," +
                        NodeRecord("empty", "GetBlockIdFlowNode") + "," +
                        NodeRecord("alert", "AlertFlowNode") + "," + NodeRecord("parser", "BlocksParserFlowNode"));
    auto* id = graph->FindNode("id");
    EXPECT_EQ(Read<flow::Text>(*id), flow::Text("not_in_any_table"));
    EXPECT_EQ(id->name(), "GetBlockIdFlowNode [not_in_any_table]");
    EXPECT_EQ(id->description(), "") << "the game has no editor lookup";
    EXPECT_EQ(Read<flow::Text>(*graph->FindNode("empty")), flow::Text(""));
    EXPECT_EQ(graph->FindNode("empty")->name(), "GetBlockIdFlowNode []");

    // Feeding an alert's "Block Id", it names a block the alert then looks up.
    auto* alert = graph->FindNode("alert");
    std::string error;
    // Connect refuses by returning false and filling `error`, which the assertion prints.
    ASSERT_TRUE(dynamic_cast<flow::ValueInputBase*>(alert->GetInputPort("Block Id"))
                    ->Connect(*dynamic_cast<flow::ValueOutputBase*>(id->GetOutputPort("Value")), error))
        << error;
    // The alert has no stored "Block Id" here, so the id in its name can only have come through
    // the connection.
    EXPECT_EQ(alert->name(), "AlertFlowNode [not_in_any_table]");

    auto* parser = dynamic_cast<Talewind::NodeEditor::FlowNodes::BlocksParserFlowNode*>(graph->FindNode("parser"));
    ASSERT_NE(parser, nullptr);
    EXPECT_TRUE(parser->inputPorts().empty());
    EXPECT_TRUE(parser->outputPorts().empty());
    EXPECT_EQ(parser->name(), "BlocksParserFlowNode") << "no configuration given";
    EXPECT_EQ(parser->maxCount, 10);
}

TEST_F(WindowNodes, WithoutTheGameTheWindowNodesStopInError) {
    auto* graph = Nodes(NodeRecord("alert", "AlertFlowNode") + "," + NodeRecord("card", "ChapterDescriptionFlowNode") + "," +
                        NodeRecord("hide", "HideDialogFlowNode"));
    Probe* afterAlert = ProbeOn(graph, "alert", "Out");
    // The graph is built while the player is still there, and only the entries below find the game
    // missing.
    game->player = nullptr;
    ExpectLogged(": Game not found");
    for (const char* id : {"alert", "card", "hide"}) {
        // The alert spells its flow input "in" and the other two "In", so the port name is picked
        // by node id.
        Call(graph, id, std::string(id) == "alert" ? "in" : "In");
        EXPECT_EQ(graph->FindNode(id)->status(), flow::Status::Error) << id;
    }
    EXPECT_EQ(afterAlert->calls, 0);
    // The prefix is the node's name: the alert and the description add their block id in brackets,
    // empty here, while the hide-dialog node has no brackets at all.
    EXPECT_EQ(log.Count(engine::LogType::Error, "AlertFlowNode []: Game not found"), 1u);
    EXPECT_EQ(log.Count(engine::LogType::Error, "ChapterDescriptionFlowNode []: Game not found"), 1u);
    EXPECT_EQ(log.Count(engine::LogType::Error, "HideDialogFlowNode: Game not found"), 1u);
}

} // namespace
