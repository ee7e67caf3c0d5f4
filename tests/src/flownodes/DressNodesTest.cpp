// The dress nodes over the real game scene: what each does to the list a character wears at the
// graph's chapter, the named sets, and the list shared with an earlier chapter.
#include "StoryScene.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace flownodes_test;
using Talewind::Game::DressItems;
using Talewind::Game::SaveBookCharacter;
using Talewind::Game::Characters::CharacterDressItem;
using Talewind::Game::Characters::CharacterDressLayer;

// The tests call single dress nodes of one shared graph on the character "hero" and compare the
// resulting list as text. Parse turns words such as "top/red" into dresses and Show turns a list
// back, so a case is little more than two strings. Enter puts the chapter on the blackboard and
// invokes the node, which works on the list in force at that chapter, possibly one recorded
// earlier. The nodes finish within the call, so no stepping is needed, but the starting list must
// be in place before it.
std::string Node(const char* id, const char* shortName, const std::string& items, const std::string& rest = "") {
    return R"({"id": ")" + std::string(id) + R"(", "class": ")" + Class(shortName) +
           R"(", "settings": {"characterItem": {"id": "hero"}, "items": )" + items + "}" + rest + "}";
}
// The layer comes first here, as in the "top/red" notation, although the JSON names the id first.
std::string Dress(const char* layer, const char* id) {
    return R"({"dressItem": {"id": ")" + std::string(id) + R"(", "layer": {"id": ")" + layer + R"("}}})";
}
std::string Layer(const char* layer) { return R"({"layerItem": {"id": ")" + std::string(layer) + R"("}})"; }

// The nodes are not connected, so each runs only when a test enters it by id. The null entries
// check that empty slots are skipped. "wear" lists two tops on purpose, so that the later one has
// to win, and "takeoff" lists top/jeans, which must not match jeans worn as a bottom.
std::string DressGraph() {
    return R"({"nodes": [)" +
           Node("set", "SetBookCharacterDressFlowNode", "[" + Dress("top", "red") + ", null, " + Dress("bottom", "jeans") + "]") +
           "," + Node("setNone", "SetBookCharacterDressFlowNode", "[]") + "," +
           Node("wear", "WearBookCharacterDressFlowNode",
                "[" + Dress("top", "blue") + "," + Dress("top", "green") + "," + Dress("head", "hat") + "]") +
           "," + Node("takeoff", "TakeoffBookCharacterDressFlowNode", "[" + Dress("top", "red") + "," + Dress("top", "jeans") + "]") +
           "," + Node("clear", "ClearBookCharacterLayerFlowNode", "[null, " + Layer("bottom") + "]") + "," +
           Node("saveAll", "SaveBookCharacterDressesFlowNode", "[null]", R"(, "inputs": {"Key": "all"})") + "," +
           Node("saveTwo", "SaveBookCharacterDressesFlowNode", "[" + Layer("top") + ", null, " + Layer("head") + "]",
                R"(, "inputs": {"Key": "two"})") +
           "," + Node("restore", "SetBookCharacterDressesFlowNode", "[]", R"(, "inputs": {"Key": "all"})") + "]}";
}

/// "top/red bottom/jeans" as a list.
std::vector<CharacterDressItem> Parse(const std::string& text) {
    std::vector<CharacterDressItem> dresses;
    std::istringstream in(text);
    std::string word;
    // Reading by whitespace means that an empty text gives an empty list.
    while (in >> word) {
        // Each word needs its slash. Without one, find gives npos, npos + 1 wraps to 0 and the
        // whole word becomes both id and layer.
        const size_t slash = word.find('/');
        // The constructor takes the id before the layer, the reverse of the text: "top/red"
        // becomes red, then top.
        dresses.emplace_back(word.substr(slash + 1), CharacterDressLayer::Of(word.substr(0, slash)));
    }
    return dresses;
}
std::string Show(const DressItems& dresses) {
    std::string text;
    // The list's own order is kept, so comparing the text checks the order of the dresses too.
    for (const auto& dress : dresses.Items()) text += (text.empty() ? "" : " ") + dress.ToString();
    return text;
}

class Dresses : public StoryScene {
protected:
    void SetUp() override {
        StoryScene::SetUp();
        Open(0);
        graph = Run(DressGraph());
    }
    SaveBookCharacter& Hero() {
        // This is the live working record, so a list written through it is the one the nodes read
        // and change.
        return Working().Get(nb).Characters().Get(Talewind::Game::Characters::CharacterItem::Of("hero"));
    }
    void Enter(const char* id, int32_t chapter = 2) {
        // Set before each call, which lets one graph act as if it stood in different chapters.
        graph->blackboard().SetValue<int32_t>("ChapterIndex", chapter);
        dynamic_cast<flow::FlowInput*>(graph->FindNode(id)->GetInputPort("In"))->Invoke(flow::Flow::Fresh());
        // A failed node is reported here with its id, so the tests themselves only compare lists.
        EXPECT_NE(graph->FindNode(id)->status(), flow::Status::Error) << id;
    }
    void Key(const char* id, const char* key) {
        // Replaces the key given in the JSON for every later call of that node.
        dynamic_cast<flow::ValueInput<flow::Text>*>(graph->FindNode(id)->GetInputPort("Key"))->storedValue = std::string(key);
    }

    flow::Graph* graph = nullptr;
};

TEST_F(Dresses, EachNodeChangesTheListOfItsChapter) {
    // In the "wear" row green replaces both red and blue and goes behind the jeans, then the hat
    // is added. "takeoff" needs layer and id to match, so bottom/red stays although top/red is
    // listed.
    const struct {
        const char* node;
        const char* before;
        const char* after;
    } cases[] = {
        {"set", "top/x head/cap", "top/red bottom/jeans"},
        {"setNone", "top/x", ""},
        {"wear", "top/red bottom/jeans", "bottom/jeans top/green head/hat"},
        {"takeoff", "top/red bottom/jeans", "bottom/jeans"},
        {"takeoff", "bottom/red", "bottom/red"},
        {"clear", "top/red bottom/jeans bottom/skirt", "top/red"},
        {"saveAll", "top/red bottom/jeans", "top/red bottom/jeans"},
    };
    for (const auto& c : cases) {
        // Written at chapter 2, where Enter runs by default, so each row starts from its own list
        // and not from the result of the row before.
        Hero().Dresses().Get(2).items = Parse(c.before);
        Enter(c.node);
        EXPECT_EQ(Show(Hero().Dresses().Get(2)), c.after) << c.node << " on " << c.before;
    }
}

TEST_F(Dresses, NamedSetsCopyTheOutfitOrItsLayersAndRestoreIt) {
    Hero().Dresses().Get(2).items = Parse("top/red bottom/jeans head/hat");
    Enter("saveAll");
    Enter("saveTwo");
    EXPECT_EQ(Show(Hero().SaveDresses().Get("all").Get(2)), "top/red bottom/jeans head/hat");
    EXPECT_EQ(Show(Hero().SaveDresses().Get("two").Get(2)), "top/red head/hat") << "only the entries' layers";

    // This outfit has no hat, so a save that merged into the old set would still show head/hat.
    Hero().Dresses().Get(2).items = Parse("top/blue");
    Enter("saveTwo");
    EXPECT_EQ(Show(Hero().SaveDresses().Get("two").Get(2)), "top/blue") << "a second save replaces the first";

    Enter("restore");
    EXPECT_EQ(Show(Hero().Dresses().Get(2)), "top/red bottom/jeans head/hat");
    // Restoring twice shows that the worn list is a copy and that the set can be used again.
    Enter("restore");
    EXPECT_EQ(Show(Hero().SaveDresses().Get("all").Get(2)), "top/red bottom/jeans head/hat") << "the set stays";

    Key("restore", "never");
    Enter("restore");
    EXPECT_EQ(Show(Hero().Dresses().Get(2)), "") << "a key never saved empties the outfit";
    // Asking for an unknown key leaves an entry for it behind, so a restore also changes the saved
    // sets.
    EXPECT_TRUE(Hero().SaveDresses().saveDresses.contains("never"));

    Key("saveAll", "");
    Key("restore", "");
    Hero().Dresses().Get(2).items = Parse("feet/boots");
    Enter("saveAll");
    // Emptied between save and restore, so the boots can only come back from the set.
    Hero().Dresses().Get(2).items = {};
    Enter("restore");
    EXPECT_EQ(Show(Hero().Dresses().Get(2)), "feet/boots") << "the key \"\" is a key";
}

TEST_F(Dresses, ASetSavedInAnEarlierChapterRestoresLater) {
    Hero().Dresses().Get(1).items = Parse("top/red");
    Enter("saveAll", 1);
    Hero().Dresses().Get(3).items = Parse("top/blue");
    // No set is recorded at chapter 3, so the one from chapter 1 applies and replaces the blue
    // top.
    Enter("restore", 3);
    EXPECT_EQ(Show(Hero().Dresses().Get(3)), "top/red");
}

TEST_F(Dresses, AListInForceFromAnEarlierChapterIsChangedInPlace) {
    // Chosen behaviour: no copy is made at the later chapter; the earlier chapter's record changes too.
    Hero().Dresses().Get(1).items = Parse("top/red");
    Enter("wear", 3);
    // Only chapters with a record of their own are in values, so this shows that no list was made
    // for chapter 3.
    EXPECT_FALSE(Hero().Dresses().values.contains(3));
    EXPECT_EQ(Show(Hero().Dresses().Get(1)), "top/green head/hat");

    Hero().SaveDresses().Get("all").Get(1).items = Parse("top/red");
    // The outfit now differs from the set's red, so blue in the set afterwards proves that the
    // save at chapter 3 wrote into chapter 1's record.
    Hero().Dresses().Get(1).items = Parse("top/blue");
    Enter("saveAll", 3);
    EXPECT_FALSE(Hero().SaveDresses().Get("all").values.contains(3));
    EXPECT_EQ(Show(Hero().SaveDresses().Get("all").Get(1)), "top/blue") << "named sets work the same";
}

TEST_F(Dresses, WithoutTheGameNothingChanges) {
    ExpectLogged("Game not found");
    // Taken while the game is whole, so the check at the end does not have to go through it again.
    SaveBookCharacter& hero = Hero();
    hero.Dresses().Get(2).items = Parse("top/red");
    // Losing the player alone is enough for the node to report that the game was not found.
    game->player = nullptr;
    graph->blackboard().SetValue<int32_t>("ChapterIndex", 2);
    // Invoked directly, because Enter expects the node not to end in Error.
    dynamic_cast<flow::FlowInput*>(graph->FindNode("setNone")->GetInputPort("In"))->Invoke(flow::Flow::Fresh());
    EXPECT_EQ(graph->FindNode("setNone")->status(), flow::Status::Error);
    // setNone would have emptied this list, so the red top shows that the node stopped before
    // changing anything.
    EXPECT_EQ(Show(hero.Dresses().Get(2)), "top/red");
}

} // namespace
