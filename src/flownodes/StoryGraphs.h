#pragma once
// The game's flow graphs by asset name: the scene's start graph, the chapter graphs the content
// configuration names and their sub-graphs. A graph is read on first use from the resource
// "flows/<name>" (data/resources/flows/<name>.json) with the story node classes, and kept, so every
// lookup of one name gives the same asset. A missing or unreadable graph is logged and gives none.
#include "flow/GraphAsset.h"
#include "flow/ReferenceResolver.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Talewind::NodeEditor::FlowNodes {

class StoryGraphs {
public:
    /// The resource folder of graph files.
    static constexpr std::string_view kFolder = "flows/";

    /// The graph of that name; none (logged) when there is no such resource or it is no graph.
    static flow::GraphRef Find(std::string_view name);
    /// A graph file read with the story node classes (not kept); none, logged, when it does not read.
    static flow::GraphRef ReadFile(const std::filesystem::path& path);
    /// Keeps `graph` under its name (replacing a kept one), as if it had been read.
    static void Add(flow::GraphRef graph);
    /// Forgets every kept graph.
    static void Clear();

    /// A resolver whose graphs are these (objects and assets it does not resolve).
    static std::shared_ptr<const flow::ReferenceResolver> Resolver();
};

} // namespace Talewind::NodeEditor::FlowNodes
