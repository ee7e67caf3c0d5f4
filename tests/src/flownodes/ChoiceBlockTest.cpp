// The choice block over the real game scene: its ports, the answers it hands to the game (availability
// and packs), the output the taken answer fires with its record in the chapter save, and its failures.
#include "StoryScene.h"

#include "flownodes/ChoiceBlockFlowNode.h"

#include <gtest/gtest.h>

namespace {

using namespace flownodes_test;
using namespace Talewind::Game;
using Talewind::NodeEditor::FlowNodes::ChoiceBlockFlowNode;
using testsupport::ChoiceProbe;

// Question builds a small graph in which the entry leads to the choice node "c" and each answer
// leads to a text line of its own. After Run, Asked steps the scene until the choice window is up,
// Choose answers it in the player's place, and the line that follows tells which output fired.
// Answers are counted from 0 in Choose but from 1 in the port names. The remaining checks read the
// node's status and the choices recorded in the working chapter save. The port test needs no scene
// and works on a bare graph.
std::vector<std::string> Names(const std::vector<std::unique_ptr<flow::Port>>& ports) {
    std::vector<std::string> names;
    for (const auto& p : ports) names.push_back(p->name());
    return names;
}

/// A graph whose entry asks the question `c` (block b1); answer n of the first `answers` leads to a
/// line of block b{n+4}.
std::string Question(const std::string& settings, const std::string& inputs, int answers = 3) {
    // The entry link is there from the start, so each link added in the loop can begin with a
    // comma.
    std::string connections = R"({"from": "start", "output": "Default", "to": "c", "input": "in"})";
    // `answers` should match the node's "portCount", as it does in each call here, so that no link
    // names an output the node lacks.
    for (int n = 1; n <= answers; ++n) {
        connections += R"(, {"from": "c", "output": "Choice )" + std::to_string(n) + R"(", "to": "t)" +
                       std::to_string(n) + R"(", "input": "in"})";
    }
    // All three lines are in the graph whatever the number of answers, and the unused ones stay
    // unconnected. Answer 3 leads to t3 and block b7, which reads "Line seven.".
    return R"({"nodes": [{"id": "start", "class": ")" + Class("OnTalewindStartFlowNode") + R"("},
        {"id": "c", "class": ")" + Class("ChoiceBlockFlowNode") + R"(", "settings": )" + settings +
           R"(, "inputs": )" + inputs + R"(},
        {"id": "t1", "class": ")" + Class("TextBlockFlowNode") + R"(", "settings": {"mode": 1, "useSave": false}, "inputs": {"Block Id": "b5"}},
        {"id": "t2", "class": ")" + Class("TextBlockFlowNode") + R"(", "settings": {"mode": 1, "useSave": false}, "inputs": {"Block Id": "b6"}},
        {"id": "t3", "class": ")" + Class("TextBlockFlowNode") + R"(", "settings": {"mode": 1, "useSave": false}, "inputs": {"Block Id": "b7"}}],
      "connections": [)" + connections + "]}";
}

// Only the second answer sets its availability. The first and third leave it out and are expected
// to be available.
const std::string kThreeAnswers =
    R"({"Block Id": "b1", "Choice 1 Id": "b2", "Choice 2 Id": "b3", "Choice 2 Is Available": false, "Choice 3 Id": "b4"})";

TEST(ChoiceBlockPorts, AreRegisteredInOrderForPlainAndTimedQuestions) {
    flow::Graph graph("ports");
    auto* node = graph.AddNode<ChoiceBlockFlowNode>();
    node->SetPortCount(3);
    node->SetValueCount(1);
    EXPECT_EQ(Names(node->inputPorts()),
              (std::vector<std::string>{"in", "Block Id", "Value 0", "Choice 1 Id", "Choice 1 Packs",
                                        "Choice 1 Is Available", "Choice 2 Id", "Choice 2 Packs", "Choice 2 Is Available",
                                        "Choice 3 Id", "Choice 3 Packs", "Choice 3 Is Available", "Bubble show delay"}));
    EXPECT_EQ(Names(node->outputPorts()), (std::vector<std::string>{"Choice 1", "Choice 2", "Choice 3"}));
    // Switching the mode rebuilds the inputs: the default index and the answer time come in after
    // the values, and each answer loses its "Is Available" input.
    node->SetTimedChoice(true);
    EXPECT_EQ(Names(node->inputPorts()),
              (std::vector<std::string>{"in", "Block Id", "Value 0", "Default Choice Index", "Answer Time",
                                        "Choice 1 Id", "Choice 1 Packs", "Choice 2 Id", "Choice 2 Packs", "Choice 3 Id",
                                        "Choice 3 Packs", "Bubble show delay"}));
    node->SetTimedChoice(false);
    // Shrinking removes the ports of the dropped answers, inputs and outputs alike.
    node->SetPortCount(1);
    EXPECT_EQ(Names(node->outputPorts()), (std::vector<std::string>{"Choice 1"}));
    EXPECT_EQ(node->GetInputPort("Choice 2 Id"), nullptr);
    node->SetPortCount(0);
    EXPECT_EQ(node->PortCount(), 1) << "at least one answer";
}

class ChoiceBlock : public StoryScene {
protected:
    void SetUp() override {
        StoryScene::SetUp();
        Open(0);
    }
    static ChoiceProbe* Window(const char* name) {
        return Find<ChoiceProbe>(std::string("GameCanvas/Dialogs/") + name);
    }
    /// Steps until a choice window is up with the question.
    ChoiceProbe* Asked(const char* name = "AuthorChoiceDialog") {
        ChoiceProbe* probe = Window(name);
        // An active window is not enough: Choose needs the callback, so the wait also requires
        // `onMakeChoice` to be set.
        EXPECT_TRUE(testsupport::StepUntil([&] { return probe->gameObject()->activeSelf() && probe->onMakeChoice; }));
        return probe;
    }
    // Relies on Question naming the choice node "c" in every graph.
    ChoiceBlockFlowNode* Node(flow::Graph* graph) { return dynamic_cast<ChoiceBlockFlowNode*>(graph->FindNode("c")); }
};

TEST_F(ChoiceBlock, TheTakenAnswerIsRecordedAndFiresItsOutput) {
    auto* graph = Run(Question(R"({"mode": 1, "portCount": 3})", kThreeAnswers));
    ChoiceProbe* probe = Asked();
    EXPECT_EQ(probe->text, "Line one.");
    ASSERT_EQ(probe->choices.size(), 3u);
    EXPECT_EQ(probe->choices[0].text, "Line two.");
    EXPECT_TRUE(probe->choices[0].isAvailable);
    EXPECT_FALSE(probe->choices[1].isAvailable);
    EXPECT_TRUE(probe->choices[2].isAvailable);
    EXPECT_EQ(Node(graph)->status(), flow::Status::Running);
    // Index 2 is the third answer: it fires "Choice 3", and the save records the question b1 with
    // the answer's own block b4, not the line it leads to.
    probe->Choose(2);
    EXPECT_EQ(NextLine(), "Line seven.") << "the third answer's output";
    EXPECT_EQ(Node(graph)->status(), flow::Status::Resting);
    ASSERT_EQ(WorkingChapter().chosenChoices.size(), 1u);
    EXPECT_EQ(WorkingChapter().chosenChoices[0].blockItem.id, "b1");
    EXPECT_EQ(WorkingChapter().chosenChoices[0].choiceBlockItem.id, "b4");
    TapLine();

    // A second pass records the question again.
    graph->Stop();
    // The restarted graph asks again from the entry. The second record is appended and the first
    // one kept, so the same question appears twice in the list.
    graph->Start();
    Asked()->Choose(0);
    EXPECT_EQ(NextLine(), "Line five.");
    ASSERT_EQ(WorkingChapter().chosenChoices.size(), 2u);
    EXPECT_EQ(WorkingChapter().chosenChoices[1].blockItem.id, "b1");
    EXPECT_EQ(WorkingChapter().chosenChoices[1].choiceBlockItem.id, "b2");
}

TEST_F(ChoiceBlock, PackEntriesThatAreSetTravelInOrderAndNoListMeansFree) {
    Run(Question(R"({"mode": 1, "portCount": 2})",
                 R"({"Block Id": "b1", "Choice 1 Id": "b2", "Choice 2 Id": "b3",
                     "Choice 1 Packs": [{"packItem": {"id": "p1"}}, null, {"packItem": {"id": "p2"}}]})", 2));
    ChoiceProbe* probe = Asked();
    ASSERT_EQ(probe->choices.size(), 2u);
    // The null entry between the two packs is dropped and leaves no gap. The second answer has no
    // list at all, which gives an empty one.
    EXPECT_EQ(probe->choices[0].packItems,
              (std::vector<Talewind::Packs::Pack::Item>{Talewind::Packs::Pack::Item::Of("p1"),
                                                        Talewind::Packs::Pack::Item::Of("p2")}));
    EXPECT_TRUE(probe->choices[1].packItems.empty());
}

/// Which window each mode asks in.
struct ModeWindow {
    int mode;
    const char* window;
    // Expected end of the window's text, which must be nine characters long to match the cut in
    // the test.
    const char* text;
};

// gtest finds this by argument type and prints the window's name in place of the raw bytes of the
// struct.
void PrintTo(const ModeWindow& c, std::ostream* os) { *os << c.window; }

class ChoiceBlockModes : public ChoiceBlock, public ::testing::WithParamInterface<ModeWindow> {};

TEST_P(ChoiceBlockModes, EachModeAsksInItsWindow) {
    Run(Question(std::string(R"({"portCount": 1, "mode": )") + std::to_string(GetParam().mode) +
                     R"(, "characterItem": {"id": "anna"}})",
                 R"({"Block Id": "b1", "Choice 1 Id": "b2"})", 1));
    ChoiceProbe* probe = Asked(GetParam().window);
    // Only the last nine characters are compared, the length of "Line one.", so anything a window
    // puts in front of the line does not matter. The text must have at least nine characters, or
    // the unsigned subtraction wraps and substr throws.
    EXPECT_EQ(probe->text.substr(probe->text.size() - 9), GetParam().text);
}

// Modes 1 and 4 share a window, so the test names are made from the mode: names within a suite
// must be unique. Mode 5 opens no window and has its own test below.
INSTANTIATE_TEST_SUITE_P(Modes, ChoiceBlockModes,
                         ::testing::Values(ModeWindow{0, "CharacterChoiceDialog", "Line one."},
                                           ModeWindow{1, "AuthorChoiceDialog", "Line one."},
                                           ModeWindow{2, "ThoughtChoiceDialog", "Line one."},
                                           ModeWindow{4, "AuthorChoiceDialog", "Line one."}),
                         [](const auto& info) { return "Mode" + std::to_string(info.param.mode); });

TEST_F(ChoiceBlock, ATimedQuestionOffersEveryAnswer) {
    Run(Question(R"({"mode": 1, "portCount": 2, "isTimedChoice": true})",
                 R"({"Block Id": "b1", "Choice 1 Id": "b2", "Choice 2 Id": "b3", "Answer Time": 0.5,
                     "Default Choice Index": 1})", 2));
    ChoiceProbe* probe = Asked();
    ASSERT_EQ(probe->choices.size(), 2u);
    EXPECT_TRUE(probe->choices[0].isAvailable);
    EXPECT_TRUE(probe->choices[1].isAvailable);
    // Both timer inputs are set, so a timer that answered by itself could fire in these steps. The
    // callback still being there means the question is open.
    Step(120);
    EXPECT_TRUE(probe->onMakeChoice) << "no timer answers for the player";
}

class ChoiceBlockRange : public ChoiceBlock, public ::testing::WithParamInterface<int> {};

// Three answers make 0 to 2 valid, and 3 and -1 are the nearest values on either side. The index
// is rejected before anything is recorded, so the chapter save stays empty.
TEST_P(ChoiceBlockRange, AnAnswerOutOfRangeFailsWithoutARecord) {
    const int index = GetParam();
    auto* graph = Run(Question(R"({"mode": 1, "portCount": 3})", kThreeAnswers));
    ExpectLogged("don't have output");
    Asked()->Choose(index);
    EXPECT_EQ(log.Count(engine::LogType::Error, "ChoiceBlockFlowNode [b1] don't have output " + std::to_string(index)),
              1u);
    EXPECT_EQ(Node(graph)->status(), flow::Status::Error);
    EXPECT_TRUE(WorkingChapter().chosenChoices.empty());
}

// gtest allows only letters, digits and underscores in these names, so -1 is written as "Minus1".
// "Count" is the index equal to the number of answers.
INSTANTIATE_TEST_SUITE_P(Indexes, ChoiceBlockRange, ::testing::Values(3, -1),
                         [](const auto& info) { return info.param < 0 ? std::string("Minus1") : "Count"; });

// No window opens in this mode, so nothing can answer: the node logs its warning once and keeps
// waiting.
TEST_F(ChoiceBlock, InfoModeWarnsAndStaysRunning) {
    auto* graph = Run(Question(R"({"mode": 5, "portCount": 1})", R"({"Block Id": "b1", "Choice 1 Id": "b2"})", 1));
    Step(5);
    EXPECT_EQ(log.Count(engine::LogType::Warning, "Info not implemented"), 1u);
    EXPECT_EQ(Node(graph)->status(), flow::Status::Running);
    EXPECT_FALSE(Window("AuthorChoiceDialog")->gameObject()->activeSelf());
}

TEST_F(ChoiceBlock, WithoutThePlayerTheGameIsNotFound) {
    ExpectLogged("Game not found");
    // Cleared before Run because the entry leads straight into the question.
    game->player = nullptr;
    auto* graph = Run(Question(R"({"mode": 1, "portCount": 1})", R"({"Block Id": "b1", "Choice 1 Id": "b2"})", 1));
    EXPECT_EQ(log.Count(engine::LogType::Error, "ChoiceBlockFlowNode [b1]: Game not found"), 1u);
    EXPECT_EQ(Node(graph)->status(), flow::Status::Error);
    // A few steps give a window that opened late the chance to be noticed.
    Step(5);
    EXPECT_FALSE(Window("AuthorChoiceDialog")->gameObject()->activeSelf());
}

} // namespace
