/*
 * Lists the attribute-marked fields of a graph's nodes with the values their pickers offer, and
 * finds the book chapter that leads to a graph. Draw pairs each stored node record with its live
 * node: the record holds the field values, the live node the properties that attributes refer to.
 * The NodeFields table gives paths per node class, Walk resolves a path to places in the JSON, and
 * an Owner answers the attribute's member lookups there. FindPlace follows graph names from the
 * chapters' flows and takes the list built by Cutscenes, because cutscene nodes are matched by
 * cutscene id, not by graph name.
 */
#include "content/editor/GraphFields.h"

#include "assets/AssetNames.h"
#include "content/editor/NodeAttributes.h"
#include "content/editor/PickerOffers.h"
#include "engine/Paths.h"
#include "flownodes/ChoiceBlockFlowNode.h"
#include "flownodes/FlowNodeClasses.h"
#include "flownodes/StoryGraphs.h"
#include "flownodes/TextBlockFlowNode.h"
#include "flownodes/WardrobeNodes.h"
#include "flownodes/cutscenes/CutsceneNodes.h"
#include "flownodes/cutscenes/CutsceneTextBlockFlowNode.h"
#include "foundation/utilities/JsonIO.h"
#include "foundation/utilities/MemberRegistry.h"

#include <algorithm>
#include <deque>
#include <exception>
#include <filesystem>
#include <set>
#include <type_traits>

namespace Talewind::Editor {

namespace {

namespace FlowNodes = NodeEditor::FlowNodes;
namespace NodeAttributes = NodeEditor::FlowNodes::Attributes;
using Json = flow::Json;

// The node members that the attributes name, for the member registry.
void RegisterNodeMembers() {
    // The initialiser of a local static runs once, on the first call, so repeated calls to Draw do
    // not register the members again.
    static const bool registered = [] {
        using Nimbrel::Utilities::MemberRegistry;
        using FlowNodes::BookStoryNode;
        using FlowNodes::StoryNode;
        MemberRegistry::Register<StoryNode>();
        MemberRegistry::Register<BookStoryNode, StoryNode>()
            .Property("BookItem", [](const BookStoryNode& n) { return n.BookItem(); })
            .Property("ChapterIndex", [](const BookStoryNode& n) { return n.ChapterIndex(); });
        MemberRegistry::Register<FlowNodes::TextBlockFlowNode, BookStoryNode>().Property(
            "IsHideCharacterMode", [](const FlowNodes::TextBlockFlowNode& n) { return n.IsHideCharacterMode(); });
        MemberRegistry::Register<FlowNodes::ChoiceBlockFlowNode, BookStoryNode>().Property(
            "IsHideCharacterMode", [](const FlowNodes::ChoiceBlockFlowNode& n) { return n.IsHideCharacterMode(); });
        MemberRegistry::Register<FlowNodes::Cutscenes::CutsceneTextBlockFlowNode, BookStoryNode>().Property(
            "IsHideCharacterMode", [](const FlowNodes::Cutscenes::CutsceneTextBlockFlowNode& n) { return n.IsHideCharacterMode(); });
        MemberRegistry::Register<FlowNodes::ReleaseCharactersFlowNode, StoryNode>().Property(
            "BookItem", [](const FlowNodes::ReleaseCharactersFlowNode& n) { return n.BookItem(); });
        MemberRegistry::Register<FlowNodes::Cutscenes::CutscenePlayFlowNode, StoryNode>().Property(
            "Animator", [](const FlowNodes::Cutscenes::CutscenePlayFlowNode& n) { return n.Animator(); });
        MemberRegistry::Register<FlowNodes::Cutscenes::CutsceneSetSpineSkinFlowNode, StoryNode>().Property(
            "Skeleton", [](const FlowNodes::Cutscenes::CutsceneSetSpineSkinFlowNode& n) { return n.Skeleton(); });
        return true;
    }();
    (void)registered;
}

// A member of the live node (its registered properties, seen from its nearest registered class).
std::any NodeMember(const flow::FlowNode& node, const std::string& name) {
    // The more derived class is tried first, because a BookStoryNode is a StoryNode too and would
    // also match the second cast. A node of neither kind gives an empty value, which Owner turns
    // into a default one.
    if (const auto* book = dynamic_cast<const FlowNodes::BookStoryNode*>(&node)) return Utilities::Utils::GetAttributeMember(book, name);
    if (const auto* story = dynamic_cast<const FlowNodes::StoryNode*>(&node)) return Utilities::Utils::GetAttributeMember(story, name);
    return {};
}

// The object that owns a marked field, as the attributes see it: its stored fields first, then, for
// the node itself, the node's properties; an entry of a list takes its inspector-only context keys
// from the node ("BookItem" the node's book, "CharacterItem" the node's "characterItem").
class Owner {
public:
    // Keeps references only, so an Owner must not outlive the record, the settings or the node.
    // DrawNode makes one per reached place and drops it within the same loop step.
    Owner(const Json& record, const Json& settings, const flow::FlowNode& node, bool entry)
        : _record(record), _settings(settings), _node(node), _entry(entry) {}

    template <class V>
    V Get(const std::string& member) const {
        // A pointer cannot be read from JSON, so for pointer types the stored fields are passed
        // over and the live node is asked.
        if constexpr (!std::is_pointer_v<V>) {
            if (_record.is_object()) {
                // A field stored as null counts as not stored, and the search goes on to the node.
                if (auto it = _record.find(member); it != _record.end() && !it->is_null()) return Read<V>(*it);
            }
        }
        if (_entry) {
            // The second Owner looks at the node's settings with the entry flag off, so this
            // redirection happens once and cannot recurse further. Only these two names are
            // redirected; another member that the entry lacks is looked up on the live node
            // directly.
            if (member == "CharacterItem") return Owner(_settings, _settings, _node, false).Get<V>("characterItem");
            if (member == "BookItem") return Owner(_settings, _settings, _node, false).Get<V>("BookItem");
        }
        const std::any value = NodeMember(_node, member);
        // The pointer form of any_cast returns null when the value is empty or of another type,
        // where the reference form would throw. The type must match exactly, so a property
        // registered with a different type than V reads as V's default.
        const V* found = std::any_cast<V>(&value);
        return found ? *found : V{};
    }

private:
    template <class V>
    static V Read(const Json& stored) {
        V value{};
        try {
            Nimbrel::Utilities::JsonIO::Read(Nimbrel::Utilities::Json(stored), value);
        } catch (const std::exception&) {
            // A stored value that does not fit V reads as the default, so one malformed field does
            // not stop the listing of the rest. A fresh V is returned because the failed read may
            // have filled part of the other.
            return V{};
        }
        return value;
    }

    const Json& _record;
    const Json& _settings;
    const flow::FlowNode& _node;
    bool _entry;
};

// A stored key as text: a text itself, a key its id, a dress "LAYER/ID"; other values their JSON.
std::string StoredText(const Json& value) {
    if (value.is_null()) return "";
    if (value.is_string()) return value.get<std::string>();
    if (value.is_object() && value.contains("id") && value["id"].is_string()) {
        const std::string id = value["id"].get<std::string>();
        const Json* layer = value.contains("layer") ? &value["layer"] : nullptr;
        // An object with id "red" and a layer with id "HAIR" gives "HAIR/red". With an empty id
        // the layer is left out and the result is "", which DrawNode takes as nothing chosen
        // rather than as a missing value.
        if (layer && layer->is_object() && layer->contains("id") && (*layer)["id"].is_string() && !id.empty()) {
            return (*layer)["id"].get<std::string>() + "/" + id;
        }
        return id;
    }
    return value.dump();
}

// One place a path reaches: the record holding the field, the field's stored value (null when the
// record does not store it) and the field's name as stored.
struct Reached {
    const Json* record;
    const Json* value;
    std::string field;
    bool entry;
};

// Walks `path` ("a", "list[].a", "inputs:Name {n} Packs[].a") over a node's entry.
void Walk(const Json& record, std::string_view path, const std::string& prefix, bool entry, std::vector<Reached>& out) {
    // Stands in for fields that the record does not store. It is static because its address is
    // handed out in Reached and used after this call; so Reached::value always points to a value.
    static const Json null;
    const size_t dot = path.find('.');
    // Without a dot the position is npos, and substr then takes the whole path as the last
    // segment.
    std::string_view segment = path.substr(0, dot);
    const bool list = segment.size() > 2 && segment.substr(segment.size() - 2) == "[]";
    if (list) segment.remove_suffix(2);
    auto visit = [&](const std::string& key) {
        const Json* value = record.is_object() && record.contains(key) ? &record[key] : &null;
        const std::string name = prefix + key;
        if (!list) {
            out.push_back({&record, value, name, entry});
            return;
        }
        if (!value->is_array()) return;
        // The index in the name is the position in the stored array, also when null entries before
        // it were skipped. For the path "list[].a" and the entries {x}, null, {y} the names are
        // "list.0.a" and "list.2.a".
        for (size_t i = 0; i < value->size(); ++i) {
            const Json& item = (*value)[i];
            if (item.is_null() || dot == std::string_view::npos) continue;  // a missing entry is skipped
            Walk(item, path.substr(dot + 1), name + "." + std::to_string(i) + ".", true, out);
        }
    };
    const size_t numbered = segment.find("{n}");
    if (numbered == std::string_view::npos) {
        visit(std::string(segment));
        return;
    }
    // Numbering starts at 0 and ends at the first key that is not stored: with "Name 0 Packs",
    // "Name 1 Packs" and "Name 3 Packs" only the first two are visited. Unlike a plain field,
    // which is reported with a null value when absent, a numbered one that is absent is not
    // reported.
    for (int n = 0;; ++n) {
        std::string key = std::string(segment.substr(0, numbered)) + std::to_string(n) + std::string(segment.substr(numbered + 3));
        if (!record.is_object() || !record.contains(key)) break;
        visit(key);
    }
}

template <class A>
constexpr bool IsHideRule = std::is_same_v<A, NodeAttributes::HideIfAttribute>;

void DrawNode(const flow::GraphAsset::NodeRecord& record, const flow::FlowNode& node, std::vector<GraphFields::Field>& out) {
    const std::string_view prefix = FlowNodes::kClassPrefix;
    if (record.className.rfind(prefix, 0) != 0) return;
    const std::string shortClass = record.className.substr(prefix.size());
    // Remembered as an index because push_back may move the vector's elements. Searches start
    // here, so equally named fields of earlier nodes are never merged with this node's.
    const size_t first = out.size();
    for (const auto& row : NodeAttributes::NodeFields()) {
        if (row.nodeClass != shortClass) continue;
        std::string_view path = row.path;
        // The prefix chooses the JSON that the path starts from, the node's inputs or its
        // settings, and is cut off before the walk.
        const bool inputs = path.rfind("inputs:", 0) == 0;
        if (inputs) path.remove_prefix(7);
        std::vector<Reached> reached;
        Walk(inputs ? record.inputs : record.settings, path, "", false, reached);
        for (const Reached& place : reached) {
            // A field can have several rows in the table, such as a picker and a hide rule; they
            // are gathered in one Field, whichever row comes first.
            auto field = std::find_if(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(),
                                      [&](const GraphFields::Field& f) { return f.field == place.field; });
            if (field == out.end()) {
                out.push_back({record.id, shortClass, place.field, "", StoredText(*place.value), {}, false, false});
                // The push_back may have invalidated the iterator, so it is taken again from the
                // end.
                field = out.end() - 1;
            }
            const Owner owner(*place.record, record.settings, node, place.entry);
            std::visit(
                [&](const auto& attribute) {
                    using A = std::decay_t<decltype(attribute)>;
                    // Hide rules add up: one that applies is enough to hide the field. For the
                    // other attributes the last row wins, as it overwrites both the name and the
                    // offers.
                    if constexpr (IsHideRule<A>) {
                        field->hidden = field->hidden || NodeAttributes::Hides(attribute, owner);
                    } else {
                        field->attribute = std::string(NodeAttributes::AttributeName(row.attribute));
                        field->offers = Offered(attribute, owner).texts;
                    }
                },
                row.attribute);
        }
    }
    // Done after the table has been read, because a hide rule may stand after the row that filled
    // the offers. A value counts as missing only on a visible field that has an attribute and a
    // non-empty value: "HAIR/red" with the single offer "HAIR/blue" is missing, "" is not.
    for (auto it = out.begin() + static_cast<std::ptrdiff_t>(first); it != out.end(); ++it) {
        if (it->hidden) it->offers.clear();
        it->missing = !it->hidden && !it->attribute.empty() && !it->value.empty() &&
                      std::find(it->offers.begin(), it->offers.end(), it->value) == it->offers.end();
    }
}

// Every text in a node's stored settings and inputs.
void Texts(const Json& value, std::vector<std::string>& out) {
    if (value.is_string()) {
        out.push_back(value.get<std::string>());
    } else if (value.is_structured()) {
        // Iterating over a JSON object gives its values, so key names are not collected. Numbers,
        // booleans and null match neither branch and are ignored.
        for (const auto& item : value) Texts(item, out);
    }
}

bool IsGraphResource(const std::string& name) {
    // The name is checked first, so a rejected text never becomes part of a path. The error code
    // overload below makes a failed file query return false instead of throwing.
    if (!assets::IsSafeRelativeName(name)) return false;
    std::error_code error;
    return std::filesystem::is_regular_file(
        engine::Paths::resourcesPath() / FlowNodes::StoryGraphs::kFolder / (name + ".json"), error);
}

// The graphs a graph's nodes name: texts that are the names of graph resources, and the graphs of the
// book's cutscenes that its cutscene nodes show.
std::vector<std::string> NamedGraphs(const flow::GraphAsset& graph, const std::string& book,
                                     const std::vector<GraphFields::Cutscene>& cutscenes) {
    std::vector<std::string> texts;
    std::vector<std::string> graphs;
    for (const auto& node : graph.nodes()) {
        Texts(node.settings, texts);
        Texts(node.inputs, texts);
        const Json* shown = node.settings.is_object() && node.settings.contains("cutsceneItem") ? &node.settings["cutsceneItem"] : nullptr;
        if (!shown) continue;
        for (const auto& cutscene : cutscenes) {
            // Cutscene ids are compared within the given book only, so an equal id in another book
            // does not match. Several nodes showing one cutscene add its graph several times;
            // FindPlace drops the repeats through its set of seen names.
            if (cutscene.book == book && StoredText(*shown) == cutscene.cutscene) graphs.push_back(cutscene.graph());
        }
    }
    for (const auto& text : texts) {
        // The list is searched before the file system is asked, which saves a file query for names
        // already taken.
        if (std::find(graphs.begin(), graphs.end(), text) == graphs.end() && IsGraphResource(text)) graphs.push_back(text);
    }
    return graphs;
}

} // namespace

std::vector<GraphFields::Field> GraphFields::Draw(const flow::Graph& graph) {
    // Has to come before the nodes are drawn, since the attributes read node members through the
    // registry.
    RegisterNodeMembers();
    std::vector<Field> fields;
    if (!graph.asset()) return fields;
    for (const auto& record : graph.asset()->nodes()) {
        // A record without a live node in the graph is skipped, as its attributes would have no
        // properties to read.
        if (const flow::FlowNode* node = graph.FindNode(record.id)) DrawNode(record, *node, fields);
    }
    return fields;
}

std::vector<GraphFields::Cutscene> GraphFields::Cutscenes(const Configs::ConfigData& config, TemplateCatalogue& catalogue) {
    std::vector<Cutscene> cutscenes;
    for (const auto& entry : config.books) {
        if (!entry.book) continue;
        for (const auto& cutscene : entry.book->cutscenes) {
            if (!cutscene.prefab || cutscene.prefab->guid.empty()) continue;
            // The built object is stored beside the raw owner pointer, because the component
            // belongs to that object and the pointer is valid only while the object lives.
            std::shared_ptr<engine::GameObject> root = catalogue.Build(cutscene.prefab->guid);
            auto* owner = root ? root->GetComponent<flow::GraphOwner>() : nullptr;
            if (owner && owner->graphAsset) cutscenes.push_back({entry.item.id, cutscene.item.id, root, owner});
        }
    }
    return cutscenes;
}

// Searches breadth first from each chapter's flow, in book and chapter order, and returns the
// first chapter that reaches the name; a graph used by several chapters is thus placed in the
// earliest. The chapter number is the zero-based slot index, with unset slots counted.
std::optional<GraphFields::Place> GraphFields::FindPlace(const Configs::ConfigData& config, const std::string& name,
                                                         const std::vector<Cutscene>& cutscenes) {
    for (const auto& entry : config.books) {
        if (!entry.book) continue;
        for (size_t index = 0; index < entry.book->chapters.size(); ++index) {
            const auto& chapter = entry.book->chapters[index];
            if (!chapter || !chapter->flow.IsSet()) continue;
            // Names are marked when they are queued, so graphs that name each other end the
            // search: if "a" names "b" and "b" names "a", each is visited once.
            std::set<std::string> seen{chapter->flow.name};
            std::deque<std::string> queue{chapter->flow.name};
            while (!queue.empty()) {
                const std::string current = queue.front();
                queue.pop_front();
                // Compared before the graph is loaded, so a chapter's own flow is found even when
                // no resource file exists for it.
                if (current == name) return Place{entry.item.id, static_cast<int32_t>(index)};
                const flow::GraphRef graph = IsGraphResource(current) ? FlowNodes::StoryGraphs::Find(current) : nullptr;
                if (!graph) continue;
                for (const auto& next : NamedGraphs(*graph, entry.item.id, cutscenes)) {
                    if (seen.insert(next).second) queue.push_back(next);
                }
            }
        }
    }
    return std::nullopt;
}

nlohmann::ordered_json GraphFields::ToJson(const std::string& graph, const Place& place, const std::vector<Field>& fields) {
    nlohmann::ordered_json j;
    j["graph"] = graph;
    j["book"] = place.book;
    j["chapter"] = place.chapter;
    // Created as an array up front, so a graph without fields gives [] and not null.
    j["fields"] = nlohmann::ordered_json::array();
    for (const auto& f : fields) {
        // Each inner pair starts with a string, which makes the JSON library build an object from
        // the list; the ordered type keeps the keys as written here.
        j["fields"].push_back({{"node", f.node},       {"class", f.nodeClass}, {"field", f.field},   {"attribute", f.attribute},
                               {"value", f.value},     {"offers", f.offers},   {"hidden", f.hidden}, {"missing", f.missing}});
    }
    return j;
}

} // namespace Talewind::Editor
