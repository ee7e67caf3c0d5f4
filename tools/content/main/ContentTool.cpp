// content_tool: the editing tools of the content configuration on the command line.
#include "content/config/ConfigLoader.h"
#include "content/editor/AssetFiles.h"
#include "content/editor/BookBlocksImport.h"
#include "content/editor/TemplateCatalogue.h"
#include "content/editor/ConfigEditor.h"
#include "content/editor/ConfigHelper.h"
#include "content/editor/GraphDescriptions.h"
#include "content/editor/GraphFields.h"
#include "content/editor/LocalizationImport.h"
#include "content/editor/PickerAttributes.h"
#include "content/editor/PickerFields.h"
#include "content/editor/TemplateCheck.h"
#include "engine/Paths.h"
#include "flow/Graph.h"
#include "flownodes/FlowNodeClasses.h"
#include "flownodes/StoryGraphs.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace Talewind;
using Args = std::vector<std::string>;

// Printed to stderr when the command is absent or unknown or has too few arguments. The names and
// argument counts are repeated in Commands(), so a new command needs an entry in both places.
constexpr const char* Usage = R"(usage: content_tool [--data DIR] COMMAND ARGS...
  localisation-rebuild ASSET.json [CSV_RESOURCE...]  rebuild the table from CSV resources (default: the asset's paths)
  localisation-google ASSET.json                     rebuild the table from the sheets of the asset's tables
  localisation-edit ASSET.json                       open the first sheet for editing
  blocks-rebuild ASSET.json [CSV_RESOURCE]           rebuild a chapter's text blocks from a CSV resource
  blocks-google ASSET.json                           rebuild them from the asset's sheet
  blocks-edit ASSET.json                             open that sheet for editing
  config-ids CONFIG.json                             fetch the editor id lists from the game server
  config-validate ROOT_RESOURCE                      tidy the books of a configuration (repeated variables, characteristics),
                                                     then report picked fields whose key is not in the configuration
  config-list ROOT_RESOURCE LIST [ARGS...]           print a picker list: books, book-items, pack-items, wardrobe-layers,
                                                     chapters BOOK, variables BOOK, characters BOOK, locations BOOK,
                                                     display-names BOOK CHARACTER, wardrobe-dresses BOOK CHARACTER LAYER,
                                                     localization-keys
  template-check BUNDLE ENTRY                        build a character template entry of a bundle file, bring its
                                                     characters into their invariants and print each field that changed
  graph-describe ROOT_RESOURCE GRAPH BOOK CHAPTER    print a story graph's nodes (resource flows/GRAPH) as chapter CHAPTER of BOOK:
                                                     id, title and the text nodes' Russian block texts
  graph-fields GRAPH [--config ROOT_RESOURCE] [--catalogue CATALOGUE.json] [--book BOOK [--chapter N]]
                                                     print as JSON the pick lists of a story graph's marked node fields
                                                     (resource flows/GRAPH, or a cutscene's graph of the catalogue) for
                                                     the chapter that plays it, or BOOK and N;
                                                     exits with 1 when a stored key is missing from its list
  create KIND FILE                                   a new asset (ConfigData, BookData, BookshelfConfigData, ChapterData, CharacterData)
The game server address is the configuration's serverUrl; the editor token and the spreadsheet service come from
TALEWIND_EDITOR_TOKEN / TALEWIND_SPREADSHEET_URL or <data>/config/editor.json.
)";

// Reads the asset, applies `edit` and writes it back to the same file. When the read does not
// succeed, `edit` is not run and the file is not written. The result of `edit` is not looked at:
// the status tells about reading and writing alone, 0 for both done and 1 otherwise.
template <class T, class Fn>
int EditAsset(const std::string& file, Fn&& edit) {
    T asset;
    if (!Editor::AssetFiles::Read(file, asset)) return 1;
    edit(asset);
    return Editor::AssetFiles::Write(file, asset) ? 0 : 1;
}

// Resources given on the command line replace the asset's own paths before the parse. As EditAsset
// then saves the asset, the new paths are stored with it and become the default of the next run.
int LocalisationRebuild(const Args& a) {
    return EditAsset<Localization::LocalizationData>(a[0], [&](auto& data) {
        // With the arguments "table.json a b" the paths become {a, b}; with "table.json" alone
        // they stay as stored.
        if (a.size() > 1) data.paths.assign(a.begin() + 1, a.end());
        Editor::LocalizationImport::Parse(data);
    });
}

// A given resource replaces the stored path and is saved with the asset, as in
// LocalisationRebuild. One path is used here, so arguments after it have no effect.
int BlocksRebuild(const Args& a) {
    return EditAsset<BookBlocks::BookBlocksData>(a[0], [&](auto& data) {
        if (a.size() > 1) data.path = a[1];
        Editor::BookBlocksImport::Parse(data);
    });
}

// The counterpart of EditAsset for commands that just look: the asset is a local copy, and
// whatever `show` changes in it is dropped on return.
template <class T, class Fn>
int ShowAsset(const std::string& file, Fn&& show) {
    T asset;
    if (!Editor::AssetFiles::Read(file, asset)) return 1;
    show(asset);
    return 0;
}

void Print(const std::vector<std::string>& lines) {
    for (const auto& line : lines) std::cout << line << "\n";
}

// Makes printable strings of typed keys. Picker lists that already hold strings go to Print
// without it.
template <class K>
std::vector<std::string> Texts(const std::vector<K>& keys) {
    std::vector<std::string> texts;
    for (const auto& key : keys) texts.push_back(key.ToString());
    return texts;
}

// Loads a configuration and validates it in memory, from the outside in: the configuration, then
// its books, then the characters of each book. Nothing is written to disk here, so the commands
// that read lists work on validated data even when the files hold something else. Returns null
// when the configuration does not load.
std::shared_ptr<Configs::ConfigData> LoadForTools(const std::string& root) {
    auto config = Configs::ConfigLoader::Load(root);
    if (!config) return nullptr;
    Configs::ConfigEditor::Validate(*config);
    for (auto& entry : config->books) {
        // An entry may come without its book, and a character without its data; both are passed
        // over and stay in the configuration.
        if (!entry.book) continue;
        Configs::ConfigEditor::Validate(*entry.book);
        for (auto& character : entry.book->characters) {
            if (character.data) Configs::ConfigEditor::Validate(*character.data);
        }
    }
    return config;
}

// Tidies the books, then reports every picked field whose key its picker does not offer (status 1).
int ConfigValidate(const Args& a) {
    auto config = LoadForTools(a[0]);
    if (!config) return 1;
    // The books are written before the check, so a run that ends with reported problems has still
    // saved them. The configuration object itself is not written. The first write that does not
    // succeed ends the command with 1, before the pickers are checked.
    for (const auto& entry : config->books) {
        if (!entry.book) continue;
        // The book's path is a resource name without its extension: "books/one" becomes
        // books/one.json under the resources folder.
        auto file = engine::Paths::resourcesPath() / (entry.book.path + ".json");
        if (!Editor::AssetFiles::Write(file, *entry.book)) return 1;
    }
    // The function captures the shared pointer by value, so the configuration lives as long as the
    // helper keeps this source, even after the command has returned.
    Configs::ConfigHelper::SetConfigSource([config] { return config; });
    const auto problems = Attributes::PickerCheck::Run(*config, a[0]);
    for (const auto& p : problems) {
        std::cerr << "content_tool: " << p.field << ": \"" << p.value << "\" is not among " << p.list << "\n";
    }
    return problems.empty() ? 0 : 1;
}

// Gives 1 when the configuration does not load and 2 for an unknown list name. The configuration
// is loaded first, so a wrong name is noticed after that.
int ConfigList(const Args& a) {
    auto config = LoadForTools(a[0]);
    if (!config || a.size() < 2) return 1;
    Configs::ConfigHelper::SetConfigSource([config] { return config; });
    using H = Configs::ConfigHelper;
    // The arguments go by position: a[0] root, a[1] list, a[2] book, a[3] character, a[4] layer.
    // One that was left out is replaced by an empty name instead of being refused, because the
    // minimum of two arguments covers just the root and the list.
    auto book = [&] { return Game::Books::Book::Item::Of(a.size() > 2 ? a[2] : ""); };
    auto character = [&] { return Game::Characters::CharacterItem::Of(a.size() > 3 ? a[3] : ""); };
    // The table holds functions, so that just the chosen list is computed. Several of them refer
    // to the local `book` and `character`, so they have to run before this function returns.
    const std::map<std::string, std::function<std::vector<std::string>()>> lists = {
        {"books", [] { return Texts(H::GetBooks()); }},
        {"book-items", [] { return Texts(H::GetBookItems()); }},
        {"pack-items", [] { return Texts(H::GetPackItems()); }},
        {"wardrobe-layers", [] { return Texts(H::GetWardrobeLayers()); }},
        {"chapters", [&] {
             // Chapters come back as numbers and are turned into text, as Print takes strings.
             std::vector<std::string> out;
             for (int32_t i : H::GetBookChapters(book())) out.push_back(std::to_string(i));
             return out;
         }},
        {"variables", [&] { return H::GetBookVariables(book()); }},
        {"characters", [&] { return Texts(H::GetBookCharacters(book())); }},
        {"locations", [&] { return Texts(H::GetBookLocations(book())); }},
        {"display-names", [&] { return H::GetBookCharacterDisplayNames(book(), character()); }},
        {"wardrobe-dresses", [&] {
             auto layer = Game::Wardrobes::WardrobeLayer::Item::Of(a.size() > 4 ? a[4] : "");
             return Texts(H::GetBookCharacterWardrobeDresses(book(), character(), layer));
         }},
        {"localization-keys", [] { return Attributes::LocalizationListPopupFieldAttributeHelper::LocalizationList(); }},
    };
    auto it = lists.find(a[1]);
    if (it == lists.end()) {
        std::cerr << "content_tool: unknown list " << a[1] << "\n";
        return 2;
    }
    Print(it->second());
    return 0;
}

// Accepts the text if all of it is a number that fits int32_t. "12" gives 12; "3a" is refused
// because parsing stops at the "a", before the end; an empty text, a leading space or a leading
// "+" is refused by from_chars itself. A minus sign passes. After "3a" `chapterIndex` already
// holds 3, so a caller must not use it when the result is false.
bool ParseChapter(const std::string& text, int32_t& chapterIndex) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), chapterIndex);
    if (error == std::errc() && end == text.data() + text.size()) return true;
    std::cerr << "content_tool: the chapter " << text << " is not a number\n";
    return false;
}

// The chapter is parsed first, so a bad number ends with 2 without loading the configuration. A
// configuration or graph that cannot be found ends with 1.
int GraphDescribe(const Args& a) {
    int32_t chapterIndex = 0;
    if (!ParseChapter(a[3], chapterIndex)) return 2;
    auto config = LoadForTools(a[0]);
    if (!config) return 1;
    Configs::ConfigHelper::SetConfigSource([config] { return config; });
    Editor::GraphDescriptions::Install();
    auto asset = NodeEditor::FlowNodes::StoryGraphs::Find(a[1]);
    if (!asset) return 1;
    auto graph = flow::Graph::Create(asset, {&NodeEditor::FlowNodes::FlowNodeRegistry(),
                                             NodeEditor::FlowNodes::StoryGraphs::Resolver()});
    // The blackboard tells the graph which book and chapter it is described for, so both values go
    // in before Describe. GraphFieldsCommand uses the same two names and types; a change here has
    // to be made there too. The book name is taken as typed and is not looked up first.
    graph->blackboard().SetValue<flow::Text>("BookId", a[2]);
    graph->blackboard().SetValue<int32_t>("ChapterIndex", chapterIndex);
    Print(Editor::GraphDescriptions::Describe(*graph));
    return 0;
}

// The pick lists of a graph's marked fields as JSON; status 1 when a stored key is missing from its list.
int GraphFieldsCommand(const Args& a) {
    // Starts with the default configuration; a "--config" argument overwrites it. If an option is
    // given twice, the later value wins.
    std::map<std::string, std::string> options{{"--config", "content/ConfigData"}};
    // Options are read in pairs after the graph name: in "intro --book b --chapter 3" the loop
    // stops at positions 1 and 3. The size test comes first, so a last option without a value is
    // refused before a[i + 1] is read.
    for (size_t i = 1; i < a.size(); i += 2) {
        if (i + 1 >= a.size() || (a[i] != "--config" && a[i] != "--catalogue" && a[i] != "--book" && a[i] != "--chapter")) {
            std::cerr << "content_tool: graph-fields: unknown option " << a[i] << "\n";
            return 2;
        }
        options[a[i]] = a[i + 1];
    }
    Editor::GraphFields::Place place;
    // Without the option, `place.chapter` keeps its default value.
    if (options.count("--chapter") && !ParseChapter(options["--chapter"], place.chapter)) return 2;
    auto config = LoadForTools(options["--config"]);
    if (!config) return 1;
    Configs::ConfigHelper::SetConfigSource([config] { return config; });
    std::vector<Editor::GraphFields::Cutscene> cutscenes;
    // Without a catalogue the list of cutscenes stays empty, the search below finds nothing, and
    // the name can just be that of a story graph.
    if (options.count("--catalogue")) {
        auto catalogue = std::make_shared<Editor::TemplateCatalogue>(options["--catalogue"]);
        // The reader is installed before the cutscenes are gathered, and it gets a shared pointer
        // to the catalogue, not a reference to this block's local.
        Editor::TemplateCatalogue::InstallCharacterReader(catalogue);
        cutscenes = Editor::GraphFields::Cutscenes(*config, *catalogue);
    }
    // A cutscene's graph is drawn on its template, where its object ids resolve.
    auto cutscene = std::find_if(cutscenes.begin(), cutscenes.end(), [&](const auto& c) { return c.graph() == a[0]; });
    // `story` owns a graph created here, while `graph` merely points at the one in use: either
    // that one or the graph of a cutscene's owner. `story` and `cutscenes` must therefore stay in
    // scope until the fields are drawn and printed.
    std::unique_ptr<flow::Graph> story;
    flow::Graph* graph = nullptr;
    // A cutscene is preferred when a story graph has the same name.
    if (cutscene != cutscenes.end()) {
        graph = cutscene->owner->graph();
    } else if (auto asset = NodeEditor::FlowNodes::StoryGraphs::Find(a[0])) {
        story = flow::Graph::Create(asset, {&NodeEditor::FlowNodes::FlowNodeRegistry(), NodeEditor::FlowNodes::StoryGraphs::Resolver()});
        graph = story.get();
    }
    if (!graph) return 1;
    // The place is settled in this order: a given book, with the given or default chapter; else
    // the place where the configuration plays the graph, which replaces the chapter too, even one
    // given by "--chapter"; else the cutscene's own book with the chapter as it stands.
    if (options.count("--book")) {
        place.book = options["--book"];
    } else if (auto found = Editor::GraphFields::FindPlace(*config, a[0], cutscenes)) {
        place = *found;
    } else if (cutscene != cutscenes.end()) {
        place.book = cutscene->book;
    }
    // Set before Draw, so that the pick lists are made for this book and chapter.
    graph->blackboard().SetValue<flow::Text>("BookId", place.book);
    graph->blackboard().SetValue<int32_t>("ChapterIndex", place.chapter);
    const auto fields = Editor::GraphFields::Draw(*graph);
    std::cout << Editor::GraphFields::ToJson(a[0], place, fields).dump(2) << "\n";
    // The JSON is printed in either case; the status just adds whether a stored key was missing.
    const bool missing = std::any_of(fields.begin(), fields.end(), [](const auto& f) { return f.missing; });
    return missing ? 1 : 0;
}

// Writes a default-constructed asset of the named kind. An unknown kind gives 2, a write that does
// not succeed gives 1.
int Create(const Args& a) {
    if (a.size() < 2) return 2;
    const std::map<std::string, std::function<bool(const std::string&)>> kinds = {
        {"ConfigData", [](const std::string& f) { return Editor::AssetFiles::Write(f, Configs::ConfigData()); }},
        {"BookData", [](const std::string& f) { return Editor::AssetFiles::Write(f, Configs::BookData()); }},
        {"BookshelfConfigData",
         [](const std::string& f) { return Editor::AssetFiles::Write(f, Configs::BookshelfConfigData()); }},
        {"ChapterData", [](const std::string& f) { return Editor::AssetFiles::Write(f, Configs::ChapterData()); }},
        {"CharacterData", [](const std::string& f) { return Editor::AssetFiles::Write(f, Configs::CharacterData()); }},
    };
    auto it = kinds.find(a[0]);
    if (it == kinds.end()) {
        std::cerr << "content_tool: unknown asset kind " << a[0] << "\n";
        return 2;
    }
    return it->second(a[1]) ? 0 : 1;
}

// Exit status 0 when the template needs no change, 1 when it does or does not build.
int TemplateCheck(const Args& a) {
    // The class is named with its namespace because this function has the same name and would be
    // found first.
    const Editor::TemplateCheck::Result result = Editor::TemplateCheck::Run(a[0], a[1]);
    // `changes` holds changed fields or the reason for a failed build, and both go to stdout.
    // "valid" is printed when the template was built and the list is empty, the same condition
    // that gives status 0.
    for (const auto& change : result.changes) std::cout << change << "\n";
    if (result.built && result.changes.empty()) std::cout << a[1] << ": valid\n";
    return result.built && result.changes.empty() ? 0 : 1;
}

// `minArgs` counts the arguments after the command's name. `run` may index that many without
// looking at the size; anything further it has to check itself.
struct Command {
    size_t minArgs;
    std::function<int(const Args&)> run;
};

// Built on the first call and kept until the program ends, so main can hold a reference to an
// entry. The minimum follows the highest index a command reads unchecked: GraphDescribe reads a[3]
// and asks for 4, while ConfigList tests the size for everything after a[1] and asks for 2.
const std::map<std::string, Command>& Commands() {
    static const std::map<std::string, Command> commands = {
        {"localisation-rebuild", {1, LocalisationRebuild}},
        {"localisation-google", {1, [](const Args& a) {
             return EditAsset<Localization::LocalizationData>(a[0], [](auto& d) { Editor::LocalizationImport::LoadFromGoogle(d); });
         }}},
        {"localisation-edit", {1, [](const Args& a) {
             return ShowAsset<Localization::LocalizationData>(a[0], [](auto& d) { Editor::LocalizationImport::OpenForEdit(d); });
         }}},
        {"blocks-rebuild", {1, BlocksRebuild}},
        {"blocks-google", {1, [](const Args& a) {
             return EditAsset<BookBlocks::BookBlocksData>(a[0], [](auto& d) { Editor::BookBlocksImport::LoadFromGoogle(d); });
         }}},
        {"blocks-edit", {1, [](const Args& a) {
             return ShowAsset<BookBlocks::BookBlocksData>(a[0], [](auto& d) { Editor::BookBlocksImport::OpenForEdit(d); });
         }}},
        {"config-ids", {1, [](const Args& a) {
             return EditAsset<Configs::ConfigData>(a[0], [](auto& c) { Configs::ConfigEditor::UpdateAllItems(c); });
         }}},
        {"config-validate", {1, ConfigValidate}},
        {"config-list", {2, ConfigList}},
        {"template-check", {2, TemplateCheck}},
        {"graph-describe", {4, GraphDescribe}},
        {"graph-fields", {1, GraphFieldsCommand}},
        {"create", {2, Create}},
    };
    return commands;
}

} // namespace

// Paths::Configure gets the full command line, then the loop removes the two path options wherever
// they stand, so that commands see their own arguments alone. "--data d create BookData f.json"
// leaves {create, BookData, f.json}, and the command receives {BookData, f.json}.
int main(int argc, char** argv) {
    engine::Paths::Configure(argc, argv);
    Args args;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--data" || arg == "--persistent-path") {
            // Skips the option's value as well. When the option is the last argument, this merely
            // ends the loop.
            ++i;
        } else if (arg.rfind("--data=", 0) != 0 && arg.rfind("--persistent-path=", 0) != 0) {
            args.push_back(arg);
        }
    }
    // The name is tested here, so at() below finds its entry and does not throw.
    if (args.empty() || !Commands().count(args[0])) {
        std::fputs(Usage, stderr);
        return 2;
    }
    const Command& command = Commands().at(args[0]);
    Args rest(args.begin() + 1, args.end());
    // Too few arguments are refused before the command runs. Surplus ones are passed on, and it is
    // up to the command whether it looks at them.
    if (rest.size() < command.minArgs) {
        std::fputs(Usage, stderr);
        return 2;
    }
    return command.run(rest);
}
