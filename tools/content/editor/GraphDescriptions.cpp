/*
 * Supplies the story nodes with ConfigHelper's block-text lookup and lists a graph's nodes as
 * tab-separated lines; Install has to run before Describe if the descriptions are to use that
 * lookup.
 */
#include "content/editor/GraphDescriptions.h"

#include "content/editor/ConfigHelper.h"
#include "flow/FlowNode.h"
#include "flownodes/StoryNode.h"

namespace Talewind::Editor {

void GraphDescriptions::Install() {
    NodeEditor::FlowNodes::StoryNode::SetBlockTextLookup(&Configs::ConfigHelper::GetBookChapterBookBlockText);
}

std::vector<std::string> GraphDescriptions::Describe(const flow::Graph& graph) {
    std::vector<std::string> lines;
    for (const auto& node : graph.allNodes()) {
        std::string line = node->id() + "\t" + node->name();
        if (std::string description = node->description(); !description.empty()) line += "\t" + description;
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace Talewind::Editor
