/*
 * Walks a book's graphs, configuration and catalogue together and collects each mismatch as a
 * problem, so that one run reports as much as it can. `CheckNodeBook` hands an empty result to a
 * `Checker`, which loads the catalogue and the configuration, then the graphs, then works out
 * which chapters play each graph, and only then looks at the nodes, since block texts are looked
 * up by chapter. `CheckGraphFields` is a second pass over that same result: it needs the chapter
 * map filled in by the first and adds its own counts and problems to it.
 */
#include "NodeBookCheck.h"

#include "assets/Catalogue.h"
#include "content/editor/TemplateCatalogue.h"
#include "content/config/ConfigLoader.h"
#include "content/localisation/Language.h"
#include "engine/Paths.h"
#include "flow/GraphAsset.h"
#include "flownodes/FlowNodeClasses.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

namespace nodebooks {

namespace {

namespace fs = std::filesystem;
using Talewind::Configs::BookData;
using Talewind::Configs::ConfigData;
using Talewind::Localization::Language;
using Talewind::NodeEditor::FlowNodes::FlowNodeRegistry;
using Talewind::NodeEditor::FlowNodes::kClassPrefix;
using BookItem = Talewind::Game::Books::Book::Item;
using Json = flow::Json;

// The size test comes first because the subtraction is unsigned and would wrap for a text shorter
// than the ending.
bool EndsWith(const std::string& text, std::string_view end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The value inputs that hold block ids: "Block Id", "Choice 2 Id", "1 Id", "Title Id"... but not the
// save and book ids.
bool IsBlockInput(const std::string& port) {
    // The blank before "Id" is part of the match: "Choice 2 Id" passes, while a port called just
    // "Id" or "BlockId" does not.
    return EndsWith(port, " Id") && port != "Save Id" && port != "Book Id";
}

// Every text of a JSON value, with the member name it is stored under ("" in arrays of texts).
void Texts(const Json& value, const std::string& member, const std::function<void(const std::string&, const std::string&)>& each) {
    // Elements of an array keep the name of the member holding the array: {"a": ["x", "y"]} calls
    // `each` with ("a", "x") and then ("a", "y"). Numbers, booleans and nulls are passed over.
    if (value.is_string()) {
        each(member, value.get<std::string>());
    } else if (value.is_object()) {
        for (const auto& [name, inner] : value.items()) Texts(inner, name, each);
    } else if (value.is_array()) {
        for (const auto& inner : value) Texts(inner, member, each);
    }
}

// The keys of one kind a node's settings store: every {"id": ...} under one of `members`.
void Keys(const Json& value, const std::set<std::string>& members, const std::string& member,
          const std::function<void(const std::string&, const std::string&)>& each) {
    if (value.is_object()) {
        // `member` is the name `value` was found under, and arrays hand it on to their elements,
        // so {"races": [{"id": "r1"}]} yields ("races", "r1"). A match ends the descent, even with
        // an empty id, which counts as no key stored. An object without a text id is searched
        // further.
        if (members.count(member) && value.contains("id") && value["id"].is_string()) {
            const std::string id = value["id"].get<std::string>();
            if (!id.empty()) each(member, id);
            return;
        }
        for (const auto& [name, inner] : value.items()) Keys(inner, members, name, each);
    } else if (value.is_array()) {
        for (const auto& inner : value) Keys(inner, members, member, each);
    }
}

// Made for one book and one run. It writes into the caller's result through a reference, so that
// result has to outlive it.
class Checker {
public:
    Checker(const std::string& bookId, BookCheck& out) : _bookId(bookId), _book(BookItem::Of(bookId)), _out(out) {}

    void Run(const fs::path& catalogueFile) {
        // Without a catalogue or a configured book nothing further can be resolved, so the run
        // ends with the one problem already recorded.
        if (!ReadCatalogue(catalogueFile) || !ReadConfig()) return;
        ReadGraphs();
        AssignChapters();
        for (const auto& [name, graph] : _graphs) CheckGraph(name, *graph);
        CheckConfiguredAssets();
    }

private:
    void Problem(std::string graph, std::string node, std::string key, std::string what) {
        _out.problems.push_back({std::move(graph), std::move(node), std::move(key), std::move(what)});
    }

    bool ReadCatalogue(const fs::path& file) {
        // Kept because `CheckRaces` opens the same file again through a template catalogue of its
        // own.
        _catalogueFile = file;
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            Problem("", "", file.string(), "the catalogue does not read");
            return false;
        }
        std::stringstream text;
        text << in.rdbuf();
        try {
            _catalogue = assets::Catalogue::Parse(text.str());
        } catch (const std::exception& e) {
            Problem("", "", file.string(), std::string("the catalogue does not parse: ") + e.what());
            return false;
        }
        return true;
    }

    bool ReadConfig() {
        _config = Talewind::Configs::ConfigLoader::Load("content/ConfigData");
        const BookData* book = nullptr;
        if (!_config || !_config->TryGetBook(_book, book) || !book) {
            Problem("", "", _bookId, "no such book in the content configuration");
            return false;
        }
        // Set only on success, so the later steps can use the pointer without testing it.
        _bookData = book;
        return true;
    }

    void ReadGraphs() {
        const fs::path folder = engine::Paths::resourcesPath() / "flows" / _bookId;
        std::vector<fs::path> files;
        // With the error code, a folder that can't be opened gives an empty loop instead of an
        // exception; the chapters' graphs are then reported as missing by `AssignChapters`.
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(folder, ec)) {
            if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
        }
        // Directory order is unspecified; sorting keeps the order of graphs and load problems the
        // same between runs.
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            std::vector<std::string> errors;
            auto graph = flow::GraphAsset::LoadFile(file, &FlowNodeRegistry(), &errors);
            // The name a graph is expected to carry: book "b1" with file "ch1.json" gives
            // "b1/ch1". It also labels the problem when there is no graph to ask for its name.
            const std::string fallback = _bookId + "/" + file.stem().string();
            if (!graph) {
                Problem(fallback, "", file.filename().string(), "the graph does not read");
                continue;
            }
            // A graph can load and still report errors, so these are recorded and the graph is
            // checked all the same.
            for (const std::string& error : errors) {
                // Unknown classes are reported below, with their node.
                if (error.find("unknown node class") == std::string::npos) Problem(graph->name(), "", "", error);
            }
            if (graph->name() != fallback) {
                Problem(graph->name(), "", file.filename().string(), "the graph's name is not its file's (" + fallback + ")");
            }
            _out.graphs.push_back(graph->name());
            // Stored under the graph's own name, even where that differs from the file's, because
            // chapters and other graphs refer to it by that name. Of two graphs with one name, the
            // later file's replaces the earlier one here.
            _graphs[graph->name()] = graph;
        }
    }

    // A chapter's graph and the graphs it names, transitively; the rest go to the chapters that
    // play cutscenes.
    void AssignChapters() {
        const auto& chapters = _bookData->Chapters();
        std::set<int> cutsceneChapters;
        for (int index = 0; index < int(chapters.size()); ++index) {
            const auto* chapter = chapters[index].get();
            if (!chapter) {
                Problem("", "", "chapter " + std::to_string(index), "the chapter does not read");
                continue;
            }
            const std::string flowName = chapter->Flow().name;
            if (!_graphs.count(flowName)) {
                Problem(flowName, "", "chapter " + std::to_string(index), "the chapter's graph is missing");
                continue;
            }
            // A worklist instead of recursion, started afresh for each chapter, so a graph that
            // several chapters reach collects all their indices.
            std::vector<std::string> todo{flowName};
            while (!todo.empty()) {
                const std::string name = todo.back();
                todo.pop_back();
                // The insertion doubles as the visited mark and ends cycles. If A and B name each
                // other in chapter 0, A gets {0} and queues B, B gets {0} and queues A, and the
                // second visit to A finds 0 already there and stops.
                if (!_chapters[name].insert(index).second) continue;
                for (const auto& node : _graphs[name]->nodes()) {
                    // Without a leading dot in the ending, classes with a longer name that ends
                    // this way count too.
                    if (EndsWith(node.className, "CutsceneFlowNode")) cutsceneChapters.insert(index);
                    Texts(node.settings, "", [&](const std::string&, const std::string& text) {
                        // Any settings text equal to a loaded graph's name counts as a reference,
                        // whatever member holds it, so new kinds of sub-graph nodes need no change
                        // here. A graph naming itself is not queued.
                        if (text != name && _graphs.count(text)) todo.push_back(text);
                    });
                }
            }
        }
        for (const auto& [name, graph] : _graphs) {
            // A graph that no chapter reaches takes every chapter with a cutscene node. If there
            // are none the set stays empty, which `CheckBlock` reports for the first block id it
            // meets there.
            if (!_chapters.count(name)) _chapters[name] = cutsceneChapters;
        }
        _out.chapters = _chapters;
    }

    void CheckGraph(const std::string& name, const flow::GraphAsset& graph) {
        const std::set<int>& chapters = _chapters[name];
        for (const auto& node : graph.nodes()) {
            // Counted before the class is judged, so unknown classes appear in the tally as well.
            ++_out.classes[node.className];
            if (!node.known) Problem(name, node.id, node.className, "unknown node class");
            for (const auto& [port, value] : node.inputs.items()) {
                if (IsBlockInput(port) && value.is_string()) CheckBlock(name, node.id, port, value.get<std::string>(), chapters);
            }
            // This class keeps its block id in the settings, not in a value input, so the loop
            // above doesn't see it.
            if (EndsWith(node.className, ".GetBlockIdFlowNode") && node.settings.contains("blockId") &&
                node.settings["blockId"].is_string()) {
                CheckBlock(name, node.id, "blockId", node.settings["blockId"].get<std::string>(), chapters);
            }
            CheckKeys(name, node);
            if (EndsWith(node.className, ".CutsceneChoiceRaceFlowNode")) CheckRaces(name, node);
        }
    }

    // The race branch's keys against the races of the character's template in the catalogue.
    void CheckRaces(const std::string& graph, const flow::GraphAsset::NodeRecord& node) {
        const Json& settings = node.settings;
        const std::string character =
            settings.contains("characterItem") && settings["characterItem"].is_object() ? settings["characterItem"].value("id", "") : "";
        const Talewind::Configs::CharacterData* data = nullptr;
        if (character.empty() || !_config->TryGetBookCharacter(_book, Talewind::Game::Characters::CharacterItem::Of(character), data) ||
            !data) {
            // Leaving quietly avoids a second problem for the same character key.
            return; // the character key itself is reported by CheckKeys
        }
        // Built at the first race branch that gets this far and reused for the rest; a book
        // without one never pays for it.
        if (!_templates) _templates = std::make_shared<Talewind::Editor::TemplateCatalogue>(_catalogueFile);
        std::vector<std::string> races;
        for (const auto& race : _templates->CharacterLists(*data).races) races.push_back(race.id);
        Keys(settings, {"races"}, "", [&](const std::string&, const std::string& race) {
            // Counts each race key compared, including those reported as problems.
            ++_out.fields["races"];
            if (std::find(races.begin(), races.end(), race) == races.end()) {
                Problem(graph, node.id, race, "races: not among " + character + "'s races " + Json(races).dump());
            }
        });
    }

    void CheckBlock(const std::string& graph, const std::string& node, const std::string& port, const std::string& id,
                    const std::set<int>& chapters) {
        // An empty id means that no block was chosen, which is not a problem.
        if (id.empty()) return;
        if (chapters.empty()) {
            Problem(graph, node, id, "no chapter plays this graph, so its block has no table");
            return;
        }
        // In a graph several chapters share, the block must be in each one's table.
        for (int index : chapters) {
            // The index comes from `AssignChapters`, which records only chapters that were read,
            // so the pointer is not null.
            const auto* chapter = _bookData->Chapters()[index].get();
            for (Language language : chapter->Languages()) {
                std::string text;
                // An entry that exists but is empty counts as missing. Each gap is its own
                // problem: a block lacking in two chapters of three languages each gives six.
                if (!_config->TryGetBookBlockText(_book, index, Talewind::BookBlocks::BookBlockItem::Of(id), language, text) ||
                    text.empty()) {
                    Problem(graph, node, id,
                            port + ": no " + Talewind::Localization::LanguageName(language) + " text in chapter " +
                                std::to_string(index) + "'s table");
                }
            }
        }
    }

    void CheckKeys(const std::string& graph, const flow::GraphAsset::NodeRecord& node) {
        using namespace Talewind::Game;
        const ConfigData& c = *_config;
        // Ties the settings members that can hold one kind of key to the lookup resolving it. The
        // lookup returns false for an unknown key and otherwise fills in the asset. A new kind of
        // key needs just another row in the table below.
        struct Kind {
            std::set<std::string> members;
            const char* word;
            std::function<bool(const std::string&, std::string&)> asset;
        };
        const Kind kinds[] = {
            {{"characterItem", "character", "mainCharacterItem"}, "character",
             [&](const std::string& id, std::string& a) { return c.TryGetBookCharacterAsset(_book, Characters::CharacterItem::Of(id), a); }},
            {{"locationItem"}, "location",
             [&](const std::string& id, std::string& a) { return c.TryGetBookLocationAsset(_book, Locations::LocationItem::Of(id), a); }},
            {{"musicItem"}, "music",
             [&](const std::string& id, std::string& a) { return c.TryGetBookMusicAsset(_book, Audios::AudioItem::Of(id), a); }},
            {{"soundItem"}, "sound",
             [&](const std::string& id, std::string& a) { return c.TryGetBookSoundAsset(_book, Audios::AudioItem::Of(id), a); }},
            {{"cutsceneItem"}, "cutscene",
             [&](const std::string& id, std::string& a) { return c.TryGetBookCutsceneAsset(_book, Cutscenes::CutsceneItem::Of(id), a); }},
        };
        for (const Kind& kind : kinds) {
            Keys(node.settings, kind.members, "", [&](const std::string& member, const std::string& id) {
                std::string asset;
                if (!kind.asset(id, asset)) {
                    Problem(graph, node.id, id, member + ": no " + std::string(kind.word) + " '" + id + "' in the book's configuration");
                    // An unresolved key has no asset to look for, so one stored key leads to at
                    // most one problem.
                    return;
                }
                CheckTemplate(graph, node.id, id, member, asset);
            });
        }
    }

    void CheckTemplate(const std::string& graph, const std::string& node, const std::string& key, const std::string& member,
                       const std::string& asset) {
        // Two conditions hold for a usable asset: the catalogue has it, and its entry is a
        // template file. The second catches a key configured with, say, a picture or a sound
        // instead of its template.
        const assets::CatalogueAsset* found = _catalogue.FindAsset(asset);
        if (!found) {
            Problem(graph, node, key, member + ": its asset " + asset + " is not in the catalogue");
        } else if (!EndsWith(found->entry, ".template.json")) {
            Problem(graph, node, key, member + ": its asset " + asset + " is " + found->entry + ", no template");
        }
    }

    // Every asset the book configures for its characters, locations, music, sounds and cutscenes.
    void CheckConfiguredAssets() {
        // Generic because the four lists have different entry types that share `Prefab()` and
        // `Item()`. These assets are checked even if no node uses them, and their problems carry
        // neither graph nor node.
        auto each = [&](const auto& list, const char* word) {
            for (const auto& entry : list) {
                const auto& prefab = entry.Prefab();
                if (!prefab || prefab->guid.empty()) {
                    Problem("", "", entry.Item().id, std::string("the book's ") + word + " has no template");
                } else {
                    CheckTemplate("", "", entry.Item().id, std::string("the book's ") + word, prefab->guid);
                }
            }
        };
        each(_bookData->Locations(), "location");
        each(_bookData->Musics(), "music");
        each(_bookData->Sounds(), "sound");
        each(_bookData->Cutscenes(), "cutscene");
        // Characters reach their template through the configuration's lookup instead of a prefab
        // of their own, so they don't fit the lambda above.
        for (const auto& entry : _bookData->Characters()) {
            std::string asset;
            if (!_config->TryGetBookCharacterAsset(_book, entry.Item(), asset)) {
                Problem("", "", entry.Item().id, "the book's character has no data or template");
            } else {
                CheckTemplate("", "", entry.Item().id, "the book's character", asset);
            }
        }
    }

    std::string _bookId;
    BookItem _book;
    BookCheck& _out;
    assets::Catalogue _catalogue;
    fs::path _catalogueFile;
    std::shared_ptr<Talewind::Editor::TemplateCatalogue> _templates;
    std::shared_ptr<ConfigData> _config;
    // Not owned; `_config` has to stay loaded for as long as this is used.
    const BookData* _bookData = nullptr;
    std::map<std::string, std::shared_ptr<const flow::GraphAsset>> _graphs;
    // Graph name to chapter indices, which are positions in the book's chapter list counted from
    // 0.
    std::map<std::string, std::set<int>> _chapters;
};

} // namespace

// Empty parts are left out together with their separator: graph "b1/ch1", node "7" and no key give
// "b1/ch1: node 7: WHAT", and a problem with none of the three starts with "the book".
std::string BookProblem::ToString() const {
    std::string text = graph.empty() ? "the book" : graph;
    if (!node.empty()) text += ": node " + node;
    if (!key.empty()) text += ": " + key;
    return text + ": " + what;
}

std::string BookCheck::ProblemText() const {
    std::string text;
    for (const auto& problem : problems) text += problem.ToString() + "\n";
    return text;
}

BookCheck CheckNodeBook(const std::string& bookId, const std::filesystem::path& catalogue) {
    BookCheck out;
    Checker(bookId, out).Run(catalogue);
    return out;
}

namespace {

// A single quote can't be escaped inside single quotes, so it closes the quoted part, adds an
// escaped quote and opens a new one: it's becomes 'it'\''s'.
std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

} // namespace

void CheckGraphFields(BookCheck& check, const std::string& bookId, const std::filesystem::path& contentTool,
                      const std::filesystem::path& dataPath, const std::filesystem::path& catalogue) {
    // Only `fields` and `problems` change inside the loop; the chapter map being walked stays as
    // it is. A graph played in two chapters is run twice, and its keys are counted twice.
    for (const auto& [graph, chapters] : check.chapters) {
        for (int chapter : chapters) {
            // Error output is merged into the answer, so the tool's own message ends up in the
            // problem text when a run fails.
            const std::string command = Quoted(contentTool.string()) + " --data " + Quoted(dataPath.string()) + " graph-fields " +
                                        Quoted(graph) + " --book " + Quoted(bookId) + " --chapter " + std::to_string(chapter) +
                                        " --catalogue " + Quoted(catalogue.string()) + " 2>&1";
            std::string output;
            if (FILE* pipe = ::popen(command.c_str(), "r")) {
                char buffer[4096];
                size_t n = 0;
                while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
                ::pclose(pipe);
            }
            // Skips whatever is printed before the first brace: for "note" and a line break
            // followed by the object, parsing starts at offset 5. Without any brace, `find` gives
            // the largest size, `min` brings it down to the text's length, and the empty rest
            // parses to a discarded value instead of throwing. A pipe that did not open ends up in
            // the same branch.
            const Json fields = Json::parse(output.substr(std::min(output.find('{'), output.size())), nullptr, false);
            if (!fields.is_object() || !fields.contains("fields")) {
                check.problems.push_back({graph, "", "graph-fields", "does not answer: " + output});
                continue;
            }
            for (const Json& field : fields["fields"]) {
                if (field.value("hidden", false)) continue;
                const std::string attribute = field.value("attribute", "");
                // Counted before the missing test, so the tally covers good and bad keys alike;
                // hidden fields were skipped earlier and are in neither.
                if (!attribute.empty()) ++check.fields[attribute];
                if (!field.value("missing", false)) continue;
                // Text values are shown bare, others as JSON, and the offers are listed so that
                // the right key can be picked from the message.
                check.problems.push_back({graph, field.value("node", ""), field["value"].is_string() ? field["value"].get<std::string>() : field["value"].dump(),
                                          field.value("field", "") + ": not among the " + attribute + " offers " +
                                              field["offers"].dump() + " in chapter " + std::to_string(chapter)});
            }
        }
    }
}

std::vector<std::string> StoryNodeClasses() {
    std::vector<std::string> names;
    for (const std::string& name : FlowNodeRegistry().ClassNames()) {
        // Keeps the registry's order and drops classes registered outside the story prefix.
        if (name.starts_with(kClassPrefix)) names.push_back(name);
    }
    return names;
}

} // namespace nodebooks
