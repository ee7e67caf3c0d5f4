#pragma once
// The node descriptions of a story graph as the flow-graph editor shows them: the text nodes' Russian
// block texts, looked up in the configuration the editing tools set (ConfigHelper).
#include "flow/Graph.h"

#include <string>
#include <vector>

namespace Talewind::Editor {

class GraphDescriptions {
public:
    /// Gives the story nodes the editor's block-text lookup (ConfigHelper's).
    static void Install();
    /// One line per node in node order: its id, a tab, its title, and, when it has one, a tab and its
    /// description.
    static std::vector<std::string> Describe(const flow::Graph& graph);
};

} // namespace Talewind::Editor
