// The node inspector's lists that content_tool graph-fields prints: over the node-book fixture's
// configuration and its packed bundles (a character's lists from its template, Meg's a template of
// parts), each marked field with its stored key, the list its attribute offers, the hide rule of the
// modes without a speaker and the mark of a key its list lacks; the chapter a graph plays in; and the
// command's JSON and exit status.
#include "content/editor/GraphFields.h"

#include "content/editor/NodeAttributes.h"

#include "content/config/ConfigLoader.h"
#include "content/editor/TemplateCatalogue.h"
#include "content/editor/ConfigHelper.h"
#include "engine/Paths.h"
#include "flownodes/FlowNodeClasses.h"
#include "flownodes/StoryGraphs.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <set>
#include <variant>
#include <sys/wait.h>

namespace Talewind::Editor {
// Lets GoogleTest print a field in readable form. It is found by argument-dependent lookup, so it
// has to stay in the namespace that encloses GraphFields. The node class and the attribute are
// left out here and show up only in the tuples that a failed comparison prints.
void PrintTo(const GraphFields::Field& f, std::ostream* os) {
    *os << f.node << " " << f.field << " = \"" << f.value << "\" hidden " << f.hidden << " missing " << f.missing << " offers";
    for (const auto& offer : f.offers) *os << " " << offer;
}
} // namespace Talewind::Editor

namespace {

using Talewind::Editor::GraphFields;
using Talewind::Configs::ConfigHelper;
namespace FlowNodes = Talewind::NodeEditor::FlowNodes;
using Texts = std::vector<std::string>;

// The catalogue lies in the build directory, not among the source fixtures, so the build has to
// produce it before these tests run.
const std::string kCatalogue = HOUSE_BINARY_DIR "/fixtures/nodebook/catalogue.json";

class GraphFieldsTest : public testsupport::EngineTest {
protected:
    // The data path comes first because the configuration is loaded by a path relative to it. A
    // failed load stops the set-up at the assertion, before anything is built on the null pointer.
    void SetUp() override {
        EngineTest::SetUp();
        engine::Paths::SetDataPath(HOUSE_FIXTURES_DIR "/nodebook");
        config = Talewind::Configs::ConfigLoader::Load("content/ConfigData");
        ASSERT_NE(config, nullptr);
        ConfigHelper::Reset();
        // The source captures the fixture and reads its member on each call, so code under test
        // sees the very object that a test edits. It also means that the source must be dropped
        // before the fixture is destroyed, which TearDown does first.
        ConfigHelper::SetConfigSource([this] { return config; });
        catalogue = std::make_shared<Talewind::Editor::TemplateCatalogue>(kCatalogue);
        Talewind::Editor::TemplateCatalogue::InstallCharacterReader(catalogue);
    }
    void TearDown() override {
        ConfigHelper::Reset();
        FlowNodes::StoryGraphs::Clear();
        engine::Paths::Reset();
        EngineTest::TearDown();
    }

    // GraphFields::Draw takes only the graph, so the book and chapter whose lists are wanted are
    // written to the blackboard beforehand. Each call overwrites the values of the one before.
    static std::vector<GraphFields::Field> Draw(flow::Graph& graph, const std::string& book, int32_t chapter) {
        graph.blackboard().SetValue<flow::Text>("BookId", book);
        graph.blackboard().SetValue<int32_t>("ChapterIndex", chapter);
        return GraphFields::Draw(graph);
    }
    // Builds a new graph from the named asset for each call, so no blackboard value is carried
    // from one drawing to the next.
    std::vector<GraphFields::Field> Draw(const std::string& name, const std::string& book, int32_t chapter) {
        auto graph = flow::Graph::Create(FlowNodes::StoryGraphs::Find(name),
                                         {&FlowNodes::FlowNodeRegistry(), FlowNodes::StoryGraphs::Resolver()});
        return Draw(*graph, book, chapter);
    }
    // The fixture's cutscenes that build with a graph ("gone" is not in the catalogue).
    std::vector<GraphFields::Cutscene> Cutscenes() {
        ExpectLogged("Cannot build the template nb-cutscene-gone");
        return GraphFields::Cutscenes(*config, *catalogue);
    }
    // Compares row by row and in order. The sizes are asserted first because the loop indexes both
    // lists by the expected count; that assertion returns from this helper only, and the calling
    // test goes on. The comparison covers all eight members, and the message names the row.
    static void Expect(const std::vector<GraphFields::Field>& fields, const std::vector<GraphFields::Field>& expected) {
        ASSERT_EQ(fields.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            const auto& f = fields[i];
            const auto& e = expected[i];
            EXPECT_EQ(std::tie(f.node, f.nodeClass, f.field, f.attribute, f.value, f.offers, f.hidden, f.missing),
                      std::tie(e.node, e.nodeClass, e.field, e.attribute, e.value, e.offers, e.hidden, e.missing))
                << "row " << i << ": " << testing::PrintToString(f);
        }
    }

    std::shared_ptr<Talewind::Configs::ConfigData> config;
    std::shared_ptr<Talewind::Editor::TemplateCatalogue> catalogue;
};

// Keys have the form layer/dress. The list has no wear/cape, which is how the dressing graph gets
// its marked dress.
const Texts kMegDresses = {"wear/red", "wear/suit", "hair/bob", "head/cap", "face/glasses"};

TEST_F(GraphFieldsTest, EachMarkedFieldGetsItsListForTheBookAndTheChosenCharacter) {
    // A key is marked when its field is shown, has an attribute, isn't empty and isn't among the
    // offers. So grin is unmarked on the hidden line of told but marked on ask, where the unknown
    // speaker leaves the list empty. The index in a field name is the position in the stored list:
    // the null entry at items.1 gives no row, yet the next one is still items.2. A side field has
    // no attribute, so its value 1 is never looked up.
    const std::vector<GraphFields::Field> expected = {
        // A line's speaker among the book's characters, its emotion among the speaker's.
        {"line", "TextBlockFlowNode", "characterItem", "BookCharacterListPopupFieldAttribute", "meg",
         {"anna", "bea", "ghost", "plain", "meg", "lost", "girl", "girl2"}, false, false},
        {"line", "TextBlockFlowNode", "emotion", "BookCharacterEmotionListPopupFieldAttribute", "smile",
         {"normal", "smile", "sad"}, false, false},
        // The author's line hides both and keeps what they hold; nothing hidden is marked.
        {"told", "TextBlockFlowNode", "characterItem", "BookCharacterListPopupFieldAttribute", "meg", {}, true, false},
        {"told", "TextBlockFlowNode", "emotion", "BookCharacterEmotionListPopupFieldAttribute", "grin", {}, true, false},
        // A speaker the book lacks has no emotions: both keys are marked; the fixture has no pack ids.
        {"ask", "ChoiceBlockFlowNode", "characterItem", "BookCharacterListPopupFieldAttribute", "nobody",
         {"anna", "bea", "ghost", "plain", "meg", "lost", "girl", "girl2"}, false, true},
        {"ask", "ChoiceBlockFlowNode", "emotion", "BookCharacterEmotionListPopupFieldAttribute", "grin", {}, false, true},
        {"ask", "ChoiceBlockFlowNode", "Choice 0 Packs.0.packItem", "PackItemListPopupFieldAttribute", "pack_a", {}, false, true},
        // Entries of the dress and layer nodes take the node's character; a null entry is skipped.
        {"wear", "WearBookCharacterDressFlowNode", "characterItem", "BookCharacterListPopupFieldAttribute", "meg",
         {"anna", "bea", "ghost", "plain", "meg", "lost", "girl", "girl2"}, false, false},
        {"wear", "WearBookCharacterDressFlowNode", "items.0.dressItem", "BookCharacterDressListPopupFieldAttribute", "wear/suit",
         kMegDresses, false, false},
        {"wear", "WearBookCharacterDressFlowNode", "items.2.dressItem", "BookCharacterDressListPopupFieldAttribute", "wear/cape",
         kMegDresses, false, true},
        {"clear", "ClearBookCharacterLayerFlowNode", "characterItem", "BookCharacterListPopupFieldAttribute", "meg",
         {"anna", "bea", "ghost", "plain", "meg", "lost", "girl", "girl2"}, false, false},
        {"clear", "ClearBookCharacterLayerFlowNode", "items.0.layerItem", "BookCharacterLayerListPopupFieldAttribute", "face",
         {"wear", "hair", "head", "face"}, false, false},
        {"look", "SetBookCharacterAppearanceFlowNode", "characterItem", "BookCharacterListPopupFieldAttribute", "meg",
         {"anna", "bea", "ghost", "plain", "meg", "lost", "girl", "girl2"}, false, false},
        {"look", "SetBookCharacterAppearanceFlowNode", "appearanceItem", "BookCharacterAppearanceListPopupFieldAttribute", "dusk",
         {"day", "dusk"}, false, false},
        {"build", "SetBookCharacterVariantFlowNode", "characterItem", "BookCharacterListPopupFieldAttribute", "meg",
         {"anna", "bea", "ghost", "plain", "meg", "lost", "girl", "girl2"}, false, false},
        {"build", "SetBookCharacterVariantFlowNode", "variantItem", "BookCharacterVariantListPopupFieldAttribute", "broad",
         {"slim", "broad"}, false, false},
        // The wardrobe's dresses follow the layer of the same entry.
        {"wardrobe", "WardrobeFlowNode", "characterItem", "BookCharacterListPopupFieldAttribute", "girl",
         {"anna", "bea", "ghost", "plain", "meg", "lost", "girl", "girl2"}, false, false},
        {"wardrobe", "WardrobeFlowNode", "items.0.layerItem", "WardrobeLayerListPopupFieldAttribute", "clothes",
         {"clothes", "hair", "hats"}, false, false},
        {"wardrobe", "WardrobeFlowNode", "items.0.dressItem", "BookCharacterWardrobeDressListPopupFieldAttribute", "w_blue",
         {"w_red", "w_blue"}, false, false},
        {"name", "SetBookMainCharacterNameFlowNode", "mainCharacterItem", "BookChapterMainCharacterFieldAttribute", "anna",
         {"anna"}, false, false},
        {"brave", "AddBookCharacteristicFlowNode", "key", "BookCharacteristicListPopupFieldAttribute", "courage",
         {"courage", "wit"}, false, false},
        {"end", "ChapterFinishFlowNode", "sympathies.0.item", "BookSympathyListPopupFieldAttribute", "max", {"max"}, false, false},
        {"show", "CutsceneFlowNode", "cutsceneItem", "BookCutsceneListPopupFieldAttribute", "meeting",
         {"still", "still2", "meeting", "quick", "broken", "gone"}, false, false},
        {"release", "ReleaseCharactersFlowNode", "characters.0.item", "BookCharacterListPopupFieldAttribute", "bea",
         {"anna", "bea", "ghost", "plain", "meg", "lost", "girl", "girl2"}, false, false},
        // A cutscene's author line hides its side (no list) and its speaker.
        {"aside", "Cutscenes.CutsceneTextBlockFlowNode", "side", "", "1", {}, true, false},
        {"aside", "Cutscenes.CutsceneTextBlockFlowNode", "characterItem", "BookCharacterListPopupFieldAttribute", "meg", {}, true,
         false},
    };
    // The configuration's nb is the only book whose characters, sympathies and cutscenes match
    // these rows, so the book name matters as much as the graph.
    Expect(Draw("nb/dressing", "nb", 2), expected);
}

TEST_F(GraphFieldsTest, ACutscenesGraphIsDrawnOnItsTemplateWithItsAnimatorsStatesAndItsFiguresSkins) {
    const auto cutscenes = Cutscenes();
    std::vector<std::string> names;
    for (const auto& c : cutscenes) names.push_back(c.cutscene + ":" + c.graph());
    // The book lists six cutscenes and four come back. Two of them, still and still2, share the
    // graph still and both are kept; gone can't be built, and broken is the one whose template has
    // no graph.
    EXPECT_EQ(names, (Texts{"still:still", "still2:still", "meeting:meeting", "quick:quick"})) << "a sound's template has no graph";

    const Texts characters{"anna", "bea", "ghost", "plain", "meg", "lost", "girl", "girl2"};
    const Texts states{"Idle", "animation", "wave"};
    const Texts skins{"default",         "body/light",      "body/tan",      "wear/red_dress", "wear/blue_dress",
                      "wear/office_suit", "hair/long/black", "hair/long/blond", "hair/long/red", "hair/bob/black",
                      "hair/bob/brown",  "acc/head/hat",    "acc/face/glasses", "acc/neck/pendant", "outfit/default"};
    // The states and skins come from the objects of the cutscene's template, the speakers from the
    // book. Empty values are never marked, so the side of say, with neither value nor attribute,
    // is shown with no offers and no mark.
    const std::vector<GraphFields::Field> expected = {
        {"say", "Cutscenes.CutsceneTextBlockFlowNode", "side", "", "", {}, false, false},
        {"say", "Cutscenes.CutsceneTextBlockFlowNode", "characterItem", "BookCharacterListPopupFieldAttribute", "anna", characters,
         false, false},
        {"walk", "Cutscenes.CutscenePlayFlowNode", "animation", "AnimationsListPopupFieldAttribute", "animation", states, false, false},
        {"pause", "Cutscenes.CutsceneTextBlockFlowNode", "side", "", "", {}, true, false},
        {"pause", "Cutscenes.CutsceneTextBlockFlowNode", "characterItem", "BookCharacterListPopupFieldAttribute", "", {}, true, false},
        {"walkOn", "Cutscenes.CutscenePlayFlowNode", "animation", "AnimationsListPopupFieldAttribute", "animation", states, false, false},
        {"skin", "Cutscenes.CutsceneSetSpineSkinFlowNode", "skin", "SpineSkinsListPopupFieldAttribute", "body/tan", skins, false, false},
        {"race", "Cutscenes.CutsceneChoiceRaceFlowNode", "characterItem", "BookCharacterListPopupFieldAttribute", "girl", characters,
         false, false},
        {"tan", "Cutscenes.CutsceneTextBlockFlowNode", "side", "", "", {}, true, false},
        {"tan", "Cutscenes.CutsceneTextBlockFlowNode", "characterItem", "BookCharacterListPopupFieldAttribute", "", {}, true, false},
        {"other", "Cutscenes.CutsceneTextBlockFlowNode", "side", "", "", {}, true, false},
        {"other", "Cutscenes.CutsceneTextBlockFlowNode", "characterItem", "BookCharacterListPopupFieldAttribute", "", {}, true, false},
    };
    // Index 2 is meeting, as the list of names above establishes. Its graph is taken from the
    // owner, so that it is drawn while bound to the built template.
    Expect(Draw(*cutscenes[2].owner->graph(), "nb", 0), expected);

    // The same graph without its template resolves no animator or skeleton: nothing to offer.
    ExpectLogged("no object '");
    // Only the asset is taken from the owner. The graph created from it has no owner, so
    // references to template objects can't be resolved, and each failed one is logged.
    flow::GraphRef bare = cutscenes[2].owner->graphAsset;
    auto loose = flow::Graph::Create(bare, {&FlowNodes::FlowNodeRegistry(), FlowNodes::StoryGraphs::Resolver()});
    for (const auto& f : Draw(*loose, "nb", 0)) {
        // The other fields don't depend on template objects and are passed over. The keys
        // animation and body/tan stay stored in the nodes, so against an empty list they count as
        // missing.
        if (f.field == "animation" || f.field == "skin") { EXPECT_TRUE(f.offers.empty() && f.missing) << testing::PrintToString(f); }
    }
}

TEST(NodeAttributeTable, NamesStoryNodeClassesAndUsesEveryAttribute) {
    namespace Attributes = Talewind::NodeEditor::FlowNodes::Attributes;
    std::set<std::string_view> used;
    // The table stores class names without the common prefix, so it is added before the registry
    // is asked. A misspelt class fails here.
    for (const auto& row : Attributes::NodeFields()) {
        EXPECT_TRUE(FlowNodes::FlowNodeRegistry().Contains(std::string(FlowNodes::kClassPrefix) + std::string(row.nodeClass)))
            << row.nodeClass;
        used.insert(Attributes::AttributeName(row.attribute));
    }
    // The set counts distinct attribute names and the variant counts its alternatives. An
    // attribute that no row uses, or two that share a name, leaves the set smaller and fails the
    // test.
    EXPECT_EQ(used.size(), std::variant_size_v<Attributes::NodeAttribute>);
}

TEST_F(GraphFieldsTest, ABookOutsideTheConfigurationOffersNothingAndMarksEveryShownKey) {
    // Neither unknown names nor an empty one may fall back to another book's lists.
    for (const std::string book : {"nb_missing", "nb_unset", ""}) {
        for (const auto& f : Draw("nb/dressing", book, 2)) {
            // The wardrobe layers are the one list here that doesn't come from the book, so it
            // stays filled whatever the book is, and clothes is found in it.
            if (f.attribute == "WardrobeLayerListPopupFieldAttribute") {
                EXPECT_EQ(f.offers, (Texts{"clothes", "hair", "hats"})) << "the project's layers";
                continue;
            }
            EXPECT_TRUE(f.offers.empty()) << book << ": " << testing::PrintToString(f);
            // With nothing on offer, the mark depends on the field alone. For example, the speaker
            // meg of line is marked, the same speaker on told is hidden and isn't, and the side of
            // aside has no attribute and isn't either.
            EXPECT_EQ(f.missing, !f.hidden && !f.attribute.empty() && !f.value.empty()) << book << ": " << testing::PrintToString(f);
        }
    }
}

TEST_F(GraphFieldsTest, AGraphPlaysInTheFirstChapterThatReachesIt) {
    struct Case {
        std::string graph;
        // Holds nullopt where no chapter is expected to reach the graph.
        std::optional<GraphFields::Place> place;
    };
    const Case cases[] = {
        {"nb/idle", GraphFields::Place{"nb", 0}},         // a chapter's own flow
        {"nb/story", GraphFields::Place{"nb", 2}},
        {"nb/story_intro", GraphFields::Place{"nb", 2}},  // a sub-graph its flow lists
        {"nb/story_part2", GraphFields::Place{"nb", 2}},  // and one that sub-graph starts
        {"nb/dressing", GraphFields::Place{"nb", 1}},     // chapter 1's flow below
        {"meeting", GraphFields::Place{"nb", 1}},         // the cutscene its node shows
        {"quick", std::nullopt},                          // a cutscene no chapter shows
        {"nb/no_such_graph", std::nullopt},
    };
    // A cutscene's graph is known only through its built template, so the list is made once and
    // handed to each search. Without it the graph meeting could not be traced back to the node
    // that shows it.
    const auto cutscenes = Cutscenes();
    auto& chapter = config->books[0].book->chapters[1];
    const std::string flow = chapter->flow.name;
    // Chapter 1 gets the dressing graph as its flow for this test. That makes nb/dressing
    // reachable, and through its show node the cutscene meeting as well, so both are placed in
    // chapter 1.
    chapter->flow.name = "nb/dressing";
    for (const auto& c : cases) {
        const auto place = GraphFields::FindPlace(*config, c.graph, cutscenes);
        ASSERT_EQ(place.has_value(), c.place.has_value()) << c.graph;
        // Both sides are known to agree on having a place at this point, so reading the expected
        // one is valid whenever the found one exists.
        if (place) { EXPECT_EQ(std::tie(place->book, place->chapter), std::tie(c.place->book, c.place->chapter)) << c.graph; }
    }
    // The configuration is the same object that the ConfigHelper source returns, so the borrowed
    // flow name is put back.
    chapter->flow.name = flow;
}

// content_tool itself, as the sample book's content test runs it.
struct ToolRun {
    // Stays -1 unless the tool ran and exited by itself, so a failed start can't be taken for any
    // real exit status.
    int status = -1;
    std::string out;
};
// Runs the tool through the shell and collects its standard output. The arguments are pasted in
// unquoted and split at spaces, so a path with a space would break apart. Error output is
// discarded, which leaves only the JSON in the result.
ToolRun ContentTool(const std::string& arguments) {
    const std::string command = HOUSE_BINARY_DIR "/tools/content/content_tool --data " HOUSE_FIXTURES_DIR "/nodebook " + arguments +
                                " 2>/dev/null";
    ToolRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    // Reads until the end of the output before closing the pipe. Closing earlier could cut the
    // tool off in the middle of writing and change its status.
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
    const int status = pclose(pipe);
    // The value from pclose is a wait status, not an exit code. It is decoded only if the tool
    // exited normally; one ended by a signal gives -1.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(GraphFieldsCommand, PrintsTheListsAsJsonAndFailsOnAMissingKey) {
    // No book or chapter is passed, so the tool has to find the place itself: nb/story_intro is
    // reached from chapter 2 of nb.
    const ToolRun intro = ContentTool("graph-fields nb/story_intro --catalogue " + kCatalogue);
    ASSERT_EQ(intro.status, 0) << intro.out;
    const auto j = nlohmann::json::parse(intro.out);
    EXPECT_EQ(j["graph"], "nb/story_intro");
    EXPECT_EQ(j["book"], "nb");
    EXPECT_EQ(j["chapter"], 2);
    // The count is asserted before the fields are read by index; the last of the four is the
    // emotion of b2.
    ASSERT_EQ(j["fields"].size(), 4u);
    const auto& emotion = j["fields"][3];
    EXPECT_EQ(emotion["node"], "b2");
    EXPECT_EQ(emotion["field"], "emotion");
    EXPECT_EQ(emotion["offers"], (Texts{"smile", "sad"})) << "Anna's template";
    EXPECT_EQ(emotion["hidden"], false);
    EXPECT_EQ(j["fields"][0]["hidden"], true) << "the author's line";

    // Without a catalogue the emotion list is empty, yet the status remains 0: lists that can't be
    // read don't make the command fail.
    const ToolRun bare = ContentTool("graph-fields nb/story_intro");
    EXPECT_EQ(bare.status, 0);
    EXPECT_EQ(nlohmann::json::parse(bare.out)["fields"][3]["offers"], Texts{}) << "no catalogue: no template lists";

    // Here the book and chapter are given, since no chapter of the fixture's own configuration has
    // to reach this graph. Status 1 stands for a key that its list lacks, and also for an unknown
    // graph as checked next; status 2 stands for arguments that can't be understood, such as a
    // chapter that isn't a number or an unknown option.
    const ToolRun dressing = ContentTool("graph-fields nb/dressing --book nb --chapter 2 --catalogue " + kCatalogue);
    EXPECT_EQ(dressing.status, 1) << "wear/cape is no dress of Meg's";
    EXPECT_EQ(ContentTool("graph-fields nb/no_such_graph").status, 1);
    EXPECT_EQ(ContentTool("graph-fields nb/story_intro --chapter two").status, 2);
    EXPECT_EQ(ContentTool("graph-fields nb/story_intro --colour red").status, 2);
}

} // namespace
