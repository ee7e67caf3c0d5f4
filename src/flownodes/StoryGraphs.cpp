/*
 * Name lookups share one map that lives as long as the process: a hit returns the kept graph, a
 * miss reads the text resource and builds it with the story node registry. The resolver sends a
 * graph's references to other graphs through the same lookup, so both ways give the same asset.
 */
#include "flownodes/StoryGraphs.h"

#include "engine/Debug.h"
#include "engine/Resources.h"
#include "flownodes/FlowNodeClasses.h"

#include <unordered_map>

namespace Talewind::NodeEditor::FlowNodes {

namespace {

std::unordered_map<std::string, flow::GraphRef>& Kept() {
    static std::unordered_map<std::string, flow::GraphRef> graphs;
    return graphs;
}

// For the name "intro" this loads the resource "flows/intro". A missing resource and a text that
// is no graph are logged apart, and both give nullptr.
flow::GraphRef Read(std::string_view name) {
    const std::string path = std::string(StoryGraphs::kFolder) + std::string(name);
    const std::optional<engine::TextAsset> file = engine::Resources::Load(path);
    if (!file) {
        engine::Debug::LogError("[StoryGraphs] No graph '" + std::string(name) + "' (resource " + path + ")");
        return nullptr;
    }
    flow::GraphRef graph = flow::GraphAsset::Load(file->text, name, &FlowNodeRegistry());
    if (!graph) engine::Debug::LogError("[StoryGraphs] Graph '" + std::string(name) + "' is not a graph file");
    return graph;
}

class GraphsResolver final : public flow::ReferenceResolver {
public:
    flow::GraphRef ResolveGraph(std::string_view name) const override { return StoryGraphs::Find(name); }
};

} // namespace

flow::GraphRef StoryGraphs::Find(std::string_view name) {
    auto& kept = Kept();
    if (auto it = kept.find(std::string(name)); it != kept.end()) return it->second;
    flow::GraphRef graph = Read(name);
    // A failed read is not kept, so the next lookup of that name reads and logs again.
    if (graph) kept.emplace(std::string(name), graph);
    return graph;
}

flow::GraphRef StoryGraphs::ReadFile(const std::filesystem::path& path) {
    return flow::GraphAsset::LoadFile(path, &FlowNodeRegistry());
}

void StoryGraphs::Add(flow::GraphRef graph) {
    // A null graph is ignored, which also keeps the name() call from dereferencing null.
    if (graph) Kept().insert_or_assign(graph->name(), std::move(graph));
}

void StoryGraphs::Clear() { Kept().clear(); }

std::shared_ptr<const flow::ReferenceResolver> StoryGraphs::Resolver() {
    static const auto resolver = std::make_shared<const GraphsResolver>();
    return resolver;
}

} // namespace Talewind::NodeEditor::FlowNodes
