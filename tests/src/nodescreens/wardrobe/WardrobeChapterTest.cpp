// A chapter graph with a wardrobe step, played headless in the game scene against the local game
// server through taps: the paid dress is tried on, its pack bought, the outfit applied, and the next
// line shows the character in it with the HUD back.
#include "WardrobeScene.h"

#include "../../flownodes/GraphFiles.h"

#include "flownodes/StoryGraphs.h"
#include "nodeplayer/DialogCharacterController.h"
#include "nodescreens/UITextBubble.h"

#include <algorithm>

namespace nodescreenstest {
namespace {

using flownodes_test::Class;

// The graph's wardrobe node opens the screen and fires Finish once the outfit is handed over,
// which leads to a line spoken by the same character. The test waits for the pack lists before it
// scrolls and for the purchase before it applies, since both depend on server replies. It then
// follows the dress through the requests, the balance, the character on show and the saved
// progress.
class WardrobeChapter : public WardrobeScene {};

TEST_F(WardrobeChapter, APaidDressIsBoughtWornAndAppliedAndTheNextLineShowsIt) {
    Open();
    const std::string json = R"({"nodes": [{"id": "start", "class": ")" + Class("OnTalewindStartFlowNode") + R"("},
        {"id": "w", "class": ")" + Class("WardrobeFlowNode") + R"(", "settings": {"characterItem": {"id": "girl"},
         "items": [{"layerItem": {"id": "clothes"}, "dressItem": {"id": "w_red"}}, {"dressItem": {"id": "w_blue"}}]}},
        {"id": "t", "class": ")" + Class("TextBlockFlowNode") + R"(", "settings": {"mode": 0, "useSave": false,
         "characterItem": {"id": "girl"}, "emotion": "happy"}, "inputs": {"Block Id": "b7"}}],
      "connections": [{"from": "start", "output": "Default", "to": "w", "input": "In"},
                      {"from": "w", "output": "Finish", "to": "t", "input": "in"}]})";
    auto graph = flownodes_test::MakeGraph(flownodes_test::ReadGraph(json),
                                           Talewind::NodeEditor::FlowNodes::StoryGraphs::Resolver());
    // Book and chapter decide where the outfit is saved; the checks at the end read the same book
    // and chapter index 2.
    graph->blackboard().SetValue<flow::Text>("BookId", std::string("nb"));
    graph->blackboard().SetValue<int32_t>("ChapterIndex", 2);
    graph->Start();

    ASSERT_TRUE(testsupport::StepUntil([&] { return screen->gameObject()->activeSelf(); }));
    EXPECT_FALSE(Find("GameCanvas/Hud/TopBar")->activeSelf());
    ASSERT_TRUE(Settle());
    // The visit starts on w_red, the first dress offered, so one scroll down lands on w_blue,
    // which is sold in a pack.
    Tap(Find<ui::RectTransform>("GameCanvas/Wardrobe/ScrollDown"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Worn(), (std::vector<std::string>{"w_blue"}));
    EXPECT_EQ(screen->buyCount.Get()->text(), "20");
    Tap(Find<ui::RectTransform>("GameCanvas/Wardrobe/BuyPanel"));
    ASSERT_TRUE(testsupport::StepUntil([&] { return !screen->IsBuying() && !Waiting(); }));
    // The buy and apply panels follow the dress's state on a frame, so one more step is needed
    // before the apply panel is read and tapped.
    Step();
    ASSERT_TRUE(screen->applyPanel.Get()->gameObject()->activeSelf());
    // Both dresses are in the clothes layer. With no other layer left to visit, this single tap
    // hands the outfit over.
    Tap(Find<ui::RectTransform>("GameCanvas/Wardrobe/ApplyPanel"));

    auto* speaker = Find<Talewind::Game::UI::UICharacterDialog>("GameCanvas/Dialogs/CharacterRightDialog");
    ASSERT_TRUE(testsupport::StepUntil(
        [&] { return speaker->gameObject()->activeSelf() && speaker->text.Get()->text() == "Line seven."; }));
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    EXPECT_TRUE(Find("GameCanvas/Hud/TopBar")->activeSelf()) << "the HUD is back";
    const auto requests = Requests();
    // Only the presence of each request is checked, not their order.
    for (const char* request : {"GET user/books/nb/dressroom/packs", "GET user/books/nb/dressroom/packs/bought",
                                "POST user/packs/wd_a"}) {
        EXPECT_NE(std::find(requests.begin(), requests.end(), request), requests.end()) << request;
    }
    // The pack costs 20, so a starting balance of 100 leaves 80.
    EXPECT_EQ(ServerCrystals(), 80);
    auto* girl = Find<Talewind::Game::DialogCharacterController>("DialogCharacter")
                     ->characters()
                     .at(Talewind::Game::Characters::CharacterItem::Of("girl"))
                     .obj.Get();
    ASSERT_NE(girl, nullptr);
    // The hair was not among the dresses offered, so applying must leave the layers outside the
    // visit as they are.
    EXPECT_EQ(girl->CurrentItems(), (std::vector<CharacterDressItem>{Dress("blue", "wear"), Dress("long_black", "hair")}))
        << "the speaking character wears the applied outfit";
    // The outfit is saved under the chapter index, and the shown character has to match that
    // entry.
    EXPECT_EQ(Saved().dresses.Get(2).Items(), girl->CurrentItems());
    // The saved list also holds the free w_red, which was tried on at the opening but is not part
    // of the applied outfit.
    EXPECT_EQ(Saved().wardrobeDresses.Items(), Items({"w_red", "w_blue"}));
    graph->Stop();
}

} // namespace
} // namespace nodescreenstest
