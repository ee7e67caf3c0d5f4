// The sample node book b1 as built into the game's data: the node classes its graphs use against the
// story node registry, and the content check (block ids in both languages, keys resolving to templates
// of the built catalogue); small broken copies of a tiny book are refused with graph, node and key.
#include "NodeBookCheck.h"

#include "engine/Paths.h"
#include "flownodes/FlowNodeClasses.h"
#include "loaders/Loaders.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Loaders are registered anew for each test after the base set-up. The data path is static, so
// each test points it at the content it wants before checking a book.
class NodeBookContent : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        loaders::RegisterAll();
    }
    void TearDown() override {
        EngineTest::TearDown();
        // The last test leaves the path on a temporary folder made for a single case, so without
        // this reset a later test in the same process would start out with that path.
        engine::Paths::Reset();
    }
    static nodebooks::BookCheck CheckB1() {
        // The path has to be set before the check runs. The catalogue is passed separately, as a
        // full path to the built file.
        engine::Paths::SetDataPath(HOUSE_GAME_DATA_DIR);
        return nodebooks::CheckNodeBook("b1", fs::path(HOUSE_GAME_DATA_DIR) / "bundles" / "b1" / "catalogue.json");
    }
};

TEST_F(NodeBookContent, TheGraphsUseEveryStoryNodeClassAndNoOther) {
    const nodebooks::BookCheck check = CheckB1();
    for (const char* graph : {"b1/chapter_0", "b1/chapter_1", "b1/chapter_0_storm", "b1/chapter_1_dawn", "b1/cutscene_beacon"}) {
        EXPECT_NE(std::find(check.graphs.begin(), check.graphs.end(), graph), check.graphs.end()) << graph << " is read";
    }
    std::ostringstream listing;
    listing << "node classes over " << check.graphs.size() << " graphs of b1:\n";
    std::vector<std::string> unused;
    // The walk goes over the registered story classes rather than the classes found, because a
    // class that no graph uses has no entry in check.classes and would otherwise go unnoticed. A
    // missing entry counts as 0 uses.
    for (const std::string& name : nodebooks::StoryNodeClasses()) {
        const auto it = check.classes.find(name);
        const int uses = it == check.classes.end() ? 0 : it->second;
        listing << "  " << name << " " << uses << "\n";
        if (uses == 0) unused.push_back(name);
    }
    std::vector<std::string> unknown;
    for (const auto& [name, uses] : check.classes) {
        if (!name.starts_with("Talewind.NodeEditor.FlowNodes.")) {
            listing << "  (not a story class) " << name << " " << uses << "\n";
        }
        // The prefix test above only marks a class in the listing. What fails the test is this
        // lookup, so a class from another namespace passes as long as the registry contains it.
        if (!Talewind::NodeEditor::FlowNodes::FlowNodeRegistry().Contains(name)) unknown.push_back(name);
    }
    std::cout << listing.str();
    EXPECT_TRUE(unused.empty()) << unused.size() << " story classes unused, the first: " << (unused.empty() ? "" : unused[0]);
    // ADD_FAILURE does not end the test, so one run reports all the unused and unknown names
    // together.
    for (const auto& name : unused) ADD_FAILURE() << "unused: " << name;
    for (const auto& name : unknown) ADD_FAILURE() << "unknown: " << name;
}

TEST_F(NodeBookContent, EveryBlockAndKeyOfTheBookResolvesAndItLoadsWithoutErrors) {
    nodebooks::BookCheck check = CheckB1();
    // This works on the result of the first check, so the graph and problem assertions below cover
    // both passes. That is why check is not const here.
    nodebooks::CheckGraphFields(check, "b1", HOUSE_CONTENT_TOOL, HOUSE_GAME_DATA_DIR,
                                fs::path(HOUSE_GAME_DATA_DIR) / "bundles" / "b1" / "catalogue.json");
    EXPECT_FALSE(check.graphs.empty());
    EXPECT_TRUE(check.problems.empty()) << check.ProblemText();
    // The keys checked against the lists the node inspector offers.
    for (const char* attribute : {"BookCharacterEmotionListPopupFieldAttribute", "BookCharacterDressListPopupFieldAttribute",
                                  "BookCharacterLayerListPopupFieldAttribute", "BookCharacterWardrobeDressListPopupFieldAttribute",
                                  "BookCharacterListPopupFieldAttribute", "BookLocationListPopupFieldAttribute",
                                  "BookMusicListPopupFieldAttribute", "BookSoundListPopupFieldAttribute",
                                  "BookCutsceneListPopupFieldAttribute", "races"}) {
        // An attribute that checked nothing reads as 0 and fails. Without this, an empty problem
        // list could simply mean that no key of that kind was looked at.
        EXPECT_GT(check.fields[attribute], 0) << "no stored key checked by " << attribute;
    }
}

// The tiny book bx, copied whole, with one edit in one file.
TEST_F(NodeBookContent, BrokenContentIsRefusedNamingTheGraphTheNodeAndTheKey) {
    // Each case replaces the first occurrence of `from` with `to` in one file of the copy. An
    // empty `from` means no edit, as in the intact case, which shows that the fixture itself gives
    // no problems.
    const struct {
        const char* what;
        const char* file;
        const char* from;
        const char* to;
        // The whole expected list, compared in order. One edit can give two entries: without its
        // cellar line the catalogue fails the node that places the location and also the book's
        // own location.
        std::vector<std::string> problems;
    } cases[] = {
        {"intact", "catalogue.json", "", "", {}},
        {"a misspelt class", "resources/flows/bx/chapter_0.json", "FlowNodes.TextBlockFlowNode", "FlowNodes.TextBlokFlowNode",
         {"bx/chapter_0: node line: Talewind.NodeEditor.FlowNodes.TextBlokFlowNode: unknown node class"}},
        {"a block without its Russian text", "resources/content/books/bx/blocks_0.json",
         R"([10, 30], "valueData": ["Rain on the cellar door.", "Дождь стучит в дверь погреба."])",
         R"([10], "valueData": ["Rain on the cellar door."])",
         {"bx/chapter_0: node line: bx_0_001: Block Id: no Russian text in chapter 0's table"}},
        {"a location missing from the catalogue", "catalogue.json",
         R"("Locations/cellar": {"bundle": "bx", "entry": "Locations/cellar.template.json", "guid": "bx-location-cellar"},)", "",
         {"bx/chapter_0: node place: cellar: locationItem: its asset bx-location-cellar is not in the catalogue",
          "the book: cellar: the book's location: its asset bx-location-cellar is not in the catalogue"}},
        {"music that is no template", "catalogue.json", "Audio/rain.template.json", "Audio/rain.wav",
         {"bx/chapter_0: node rain: rain: musicItem: its asset bx-music-rain is Audio/rain.wav, no template",
          "the book: rain: the book's music: its asset bx-music-rain is Audio/rain.wav, no template"}},
        {"a character the book does not configure", "resources/flows/bx/chapter_0.json", R"("characterItem": {"id": "hero"})",
         R"("characterItem": {"id": "heroine"})",
         {"bx/chapter_0: node line: heroine: characterItem: no character 'heroine' in the book's configuration"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy per case keeps one case's edit out of the next and leaves the fixture
        // folder unchanged.
        testsupport::TempDir copy;
        fs::copy(HOUSE_FIXTURES_DIR "/nodebook-check", copy.path(), fs::copy_options::recursive);
        if (*c.from) {
            const fs::path file = copy.path() / c.file;
            std::stringstream text;
            text << std::ifstream(file).rdbuf();
            std::string content = text.str();
            const size_t at = content.find(c.from);
            // If the fixture's wording changes, the edit would silently do nothing and the case
            // would check intact content. This stops the test and prints the text that was not
            // found.
            ASSERT_NE(at, std::string::npos) << c.from;
            content.replace(at, std::string(c.from).size(), c.to);
            std::ofstream(file, std::ios::trunc) << content;
        }
        // Only the misspelt class is announced as an expected log message, and that has to happen
        // before the check that logs it.
        if (std::string(c.what) == "a misspelt class") ExpectLogged("unknown node class 'Talewind.NodeEditor.FlowNodes.TextBlokFlowNode'");
        engine::Paths::SetDataPath(copy.path());
        const nodebooks::BookCheck check = nodebooks::CheckNodeBook("bx", copy.path() / "catalogue.json");
        std::vector<std::string> problems;
        for (const auto& problem : check.problems) problems.push_back(problem.ToString());
        EXPECT_EQ(problems, c.problems);
        // Broken content does not stop the reading: the graph is still listed in each case, next
        // to its problems.
        EXPECT_EQ(check.graphs, std::vector<std::string>{"bx/chapter_0"});
    }
}

} // namespace
