#pragma once
// The node inspector's lists for a story graph, as the graph editor draws them: every field that
// carries a node attribute (NodeAttributes.h), with the key stored in it, the keys its pick list
// offers for the book and chapter the graph's blackboard gives (through ConfigHelper, whose
// configuration and template reader the caller sets), whether a hide rule hides it, and whether the
// stored key is missing from the list. Nothing is changed.
#include "content/config/ConfigData.h"
#include "content/editor/TemplateCatalogue.h"
#include "flow/Graph.h"
#include "flow/GraphOwner.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Talewind::Editor {

class GraphFields {
public:
    struct Field {
        /// The node's id and class name (without "Talewind.NodeEditor.FlowNodes.").
        std::string node;
        std::string nodeClass;
        /// The field as stored: "characterItem", "items.0.dressItem", "Choice 1 Packs.0.packItem".
        std::string field;
        /// The pick list's attribute; "" for a field with a hide rule only.
        std::string attribute;
        /// The stored key as text (a dress "LAYER/ID"); "" when unset.
        std::string value;
        /// What the list offers; empty while the field is hidden.
        std::vector<std::string> offers;
        bool hidden = false;
        /// A stored key the list does not offer (never for a hidden field or one without a list).
        bool missing = false;
    };

    /// Where a graph plays: a book and a chapter index.
    struct Place {
        std::string book;
        int32_t chapter = 0;
    };

    /// A book cutscene's template and the graph on its root, whose object ids resolve in the template.
    struct Cutscene {
        std::string book;
        std::string cutscene;
        std::shared_ptr<engine::GameObject> root;
        flow::GraphOwner* owner = nullptr;
        /// The graph's name.
        const std::string& graph() const { return owner->graphAsset->name(); }
    };

    /// The fields of every node of `graph` whose class has marked fields, in node order and, within a
    /// node, in the order of the attribute table.
    static std::vector<Field> Draw(const flow::Graph& graph);

    /// The cutscenes of every book of the configuration whose template builds from `catalogue` with a
    /// graph, in configuration order (a template that does not build is logged and left out).
    static std::vector<Cutscene> Cutscenes(const Configs::ConfigData& config, TemplateCatalogue& catalogue);

    /// The first chapter of the configuration (books and chapters in order) whose flow is the graph
    /// `name` or leads to it through the graphs its nodes name (sub-graphs, resources flows/NAME) and the
    /// graphs of the `cutscenes` of that book they show; none when no chapter does.
    static std::optional<Place> FindPlace(const Configs::ConfigData& config, const std::string& name,
                                          const std::vector<Cutscene>& cutscenes = {});

    /// {"graph", "book", "chapter", "fields": [{"node", "class", "field", "attribute", "value", "offers",
    /// "hidden", "missing"}...]}.
    static nlohmann::ordered_json ToJson(const std::string& graph, const Place& place, const std::vector<Field>& fields);
};

} // namespace Talewind::Editor
