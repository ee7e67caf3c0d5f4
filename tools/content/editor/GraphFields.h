#pragma once
// The node inspector's lists for a story graph, as the graph editor draws them: every field that
// carries a node attribute (NodeAttributes.h), with the key stored in it, the keys its pick list
// offers for the book and chapter the graph's blackboard gives (through ConfigHelper, whose
// configuration and template reader the caller sets), whether a hide rule hides it, and whether the
// stored key is missing from the list. Nothing is changed.
#include "content/config/ConfigData.h"
#include "flow/Graph.h"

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

    /// The fields of every node of `graph` whose class has marked fields, in node order and, within a
    /// node, in the order of the attribute table.
    static std::vector<Field> Draw(const flow::Graph& graph);

    /// The first chapter of the configuration (books and chapters in order) whose flow is the graph
    /// `name` or leads to it through the graphs its nodes name (sub-graphs, resources flows/NAME);
    /// none when no chapter does.
    static std::optional<Place> FindPlace(const Configs::ConfigData& config, const std::string& name);

    /// {"graph", "book", "chapter", "fields": [{"node", "class", "field", "attribute", "value", "offers",
    /// "hidden", "missing"}...]}.
    static nlohmann::ordered_json ToJson(const std::string& graph, const Place& place, const std::vector<Field>& fields);
};

} // namespace Talewind::Editor
