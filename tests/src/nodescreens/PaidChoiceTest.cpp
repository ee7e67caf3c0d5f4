// A chapter graph with a paid answer, played headless in the game scene against the local game server:
// the tap buys the answer's pack, the answer's output fires and the next line is shown.
#include "GameServerScene.h"

#include "../flownodes/GraphFiles.h"

#include "flownodes/StoryGraphs.h"
#include "nodescreens/UITextBubble.h"

namespace nodescreenstest {
namespace {

using flownodes_test::Class;

// The test builds a four-node graph from JSON, starts it and steps the scene until the answers and
// later the author's bubble are in the expected state. Tapping the second answer sets off the
// purchase, and the result is then read from the server's request list, from the balance on both
// sides and from the choice stored in the player's progress.
class PaidChoice : public GameServerScene {};

TEST_F(PaidChoice, TappingAPaidAnswerBuysItsPackFiresItsOutputAndShowsTheNextLine) {
    LoadAndWaitForPacks();
    ClearSeen();
    const std::string json = R"({"nodes": [{"id": "start", "class": ")" + Class("OnTalewindStartFlowNode") + R"("},
        {"id": "c", "class": ")" + Class("ChoiceBlockFlowNode") + R"(", "settings": {"mode": 1, "portCount": 2},
         "inputs": {"Block Id": "b1", "Choice 1 Id": "b2", "Choice 2 Id": "b3",
                    "Choice 2 Packs": [{"packItem": {"id": ")" + kPackA + R"("}}]}},
        {"id": "t1", "class": ")" + Class("TextBlockFlowNode") + R"(", "settings": {"mode": 1, "useSave": false}, "inputs": {"Block Id": "b5"}},
        {"id": "t2", "class": ")" + Class("TextBlockFlowNode") + R"(", "settings": {"mode": 1, "useSave": false}, "inputs": {"Block Id": "b7"}}],
      "connections": [{"from": "start", "output": "Default", "to": "c", "input": "in"},
                      {"from": "c", "output": "Choice 1", "to": "t1", "input": "in"},
                      {"from": "c", "output": "Choice 2", "to": "t2", "input": "in"}]})";
    auto graph = flownodes_test::MakeGraph(flownodes_test::ReadGraph(json),
                                           Talewind::NodeEditor::FlowNodes::StoryGraphs::Resolver());
    // The chosen answer is stored under this book and chapter, so the lookup near the end must use
    // the same pair, "nb" and 2.
    graph->blackboard().SetValue<flow::Text>("BookId", std::string("nb"));
    graph->blackboard().SetValue<int32_t>("ChapterIndex", 2);
    graph->Start();

    auto* window = Find<Talewind::Game::UI::UIChoiceDialog>("GameCanvas/Dialogs/AuthorChoiceDialog");
    // Both answers must exist before index 1 is read below; the assertion ends the test otherwise.
    ASSERT_TRUE(testsupport::StepUntil([&] { return window->ChoiceItems().size() == 2; }));
    Step(60); // the question unfolds
    auto* paid = window->ChoiceItems()[1].Get();
    EXPECT_EQ(paid->text.Get()->text(), "Line three.");
    EXPECT_EQ(paid->crystals.Get()->text(), "30");
    Tap(paid);

    auto* author = Find<Talewind::Game::UI::UIDialog>("GameCanvas/Dialogs/AuthorDialog");
    // Block b7 belongs to t2, which only "Choice 2" leads to, so this text also proves which
    // output fired.
    ASSERT_TRUE(testsupport::StepUntil(
        [&] { return author->gameObject()->activeSelf() && author->text.Get()->text() == "Line seven."; }));
    std::vector<std::string> purchases;
    for (const auto& r : Requests()) {
        // rfind from position 0 can match only at the start, and the prefix is 16 characters long,
        // so what remains is the pack id.
        if (r.rfind("POST user/packs/", 0) == 0) purchases.push_back(r.substr(16));
    }
    EXPECT_EQ(purchases, (std::vector<std::string>{kPackA}));
    // The answer costs 30, so a starting balance of 100 leaves 70.
    EXPECT_EQ(ServerCrystals(), 70);
    EXPECT_EQ(Player()->Crystals(), 70) << "the stored balance follows the server";
    const auto& chosen = Player()->ProgressBooks().Get(Talewind::Game::Books::Book::Item::Of("nb")).chapters.Get(2).chosenChoices;
    ASSERT_EQ(chosen.size(), 1u);
    // b3 is the block id of Choice 2, not of the line that follows it.
    EXPECT_EQ(chosen[0].choiceBlockItem.id, "b3");
    graph->Stop();
}

} // namespace
} // namespace nodescreenstest
