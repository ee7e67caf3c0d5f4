// The node descriptions that the editing tools print for a story graph: the text nodes' Russian block
// texts from the configuration, nothing for other nodes, and nothing at all where the game runs.
#include "content/editor/GraphDescriptions.h"

#include "content/config/ConfigLoader.h"
#include "content/editor/ConfigHelper.h"
#include "engine/Paths.h"
#include "flownodes/FlowNodeClasses.h"
#include "flownodes/StoryGraphs.h"
#include "flownodes/StoryNode.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace {

using Talewind::Editor::GraphDescriptions;
namespace FlowNodes = Talewind::NodeEditor::FlowNodes;

// Gives each test the node-book data path but no configuration and no text lookup; a test that
// wants block texts has to set up both itself.
class GraphDescriptionsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Paths::SetDataPath(HOUSE_FIXTURES_DIR "/nodebook");
    }
    // The lookup and the configuration source are static, so they would carry over into the next
    // test. TheGameDescribesNothing holds only while no lookup is set.
    void TearDown() override {
        FlowNodes::StoryNode::SetBlockTextLookup(nullptr);
        Talewind::Configs::ConfigHelper::Reset();
        EngineTest::TearDown();
    }
    // Describe receives nothing but the graph, so the book and the chapter have to be on the
    // blackboard before the call.
    std::vector<std::string> DescribeStoryPart() {
        auto graph = flow::Graph::Create(FlowNodes::StoryGraphs::Find("nb/story_part2"),
                                         {&FlowNodes::FlowNodeRegistry(), FlowNodes::StoryGraphs::Resolver()});
        graph->blackboard().SetValue<flow::Text>("BookId", std::string("nb"));
        graph->blackboard().SetValue<int32_t>("ChapterIndex", 2);
        return GraphDescriptions::Describe(*graph);
    }
};

TEST_F(GraphDescriptionsTest, TextNodesShowTheirBlocksRussianText) {
    auto config = Talewind::Configs::ConfigLoader::Load("content/ConfigData");
    ASSERT_NE(config, nullptr);
    // The lambda holds its own shared pointer, which keeps the configuration alive for as long as
    // the source is set.
    Talewind::Configs::ConfigHelper::SetConfigSource([config] { return config; });
    GraphDescriptions::Install();
    EXPECT_EQ(DescribeStoryPart(), (std::vector<std::string>{
                                       "entry\tOnTalewindSubFlowStartFlowNode",
                                       "b3\tTextBlockFlowNode [b3]\tLine three.",
                                       "b4\tTextBlockFlowNode [b4]\tLine four.",
                                       "b5\tTextBlockFlowNode [b5]\tLine five.",
                                       "b6\tTextBlockFlowNode [b6]\tLine six.",
                                   }));
}

// Install is not called here. The same five nodes are listed, the entry and b3 to b6, but a text
// node's line ends after its block key, without the tab and the Russian text.
TEST_F(GraphDescriptionsTest, TheGameDescribesNothing) {
    const auto lines = DescribeStoryPart();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[1], "b3\tTextBlockFlowNode [b3]");
}

} // namespace
