#pragma once
// Starting graphs, running graphs nested in them, picking those graphs by book, chapter or name,
// passing a branch on unchanged and moving a branch to a text block. Together with the checkpoints of
// the text blocks they let a chapter left in the middle start again at its last checkpoint, inside the
// sub-graph that ran then.
#include "content/config/ConfigData.h"
#include "flow/GraphAssignable.h"
#include "flownodes/StoryNode.h"

#include <memory>
#include <vector>

namespace Talewind::NodeEditor::FlowNodes {

using ConfigPtr = std::shared_ptr<const Configs::ConfigData>;

/// The entry of the game scene's graph: fires "Default" once its graph started.
class OnTalewindStartFlowNode : public StoryNode {
protected:
    void RegisterPorts() override;
    void OnGraphStarted() override;

private:
    flow::FlowOutput* output = nullptr;
};

/// The entry of a chapter graph or of a resumable sub-graph: sends the branch to the first text block
/// whose save id is the chapter's last checkpoint, else along the drawn connection.
class OnTalewindSubFlowStartFlowNode : public BookStoryNode {
protected:
    void RegisterPorts() override;
    void OnGraphStarted() override;

private:
    flow::FlowOutput* output = nullptr;
};

/// What the two sub-flow nodes share: the nested-graph state and its start.
class SubFlowNodeBase : public BookStoryNode, public flow::GraphAssignable {
public:
    SubFlowNodeBase();

    flow::GraphRef subGraph() const override { return SubGraph.Get(); }
    void SetSubGraph(flow::GraphRef graph) override { SubGraph.Set(std::move(graph)); }
    flow::Graph* currentInstance() const override { return _currentInstance; }
    void SetCurrentInstance(flow::Graph* instance) override { _currentInstance = instance; }
    flow::GraphInstances& instances() override { return _instances; }
    std::vector<flow::VariableMapEntry>& variablesMap() override { return _variablesMap; }

    /// The graph to run nested.
    flow::BBParameter<flow::GraphRef> SubGraph;

protected:
    void ReadSettings(const flow::NodeSettings& settings) override;
    /// Starts SubGraph nested on the "Agent" component (else the graph's own agent): Running, then
    /// Resting when the nested graph finished.
    void StartNested();

    flow::ValueInput<engine::ObjectRef<engine::Component>>* targetAgent = nullptr;

private:
    std::vector<flow::VariableMapEntry> _variablesMap;
    flow::GraphInstances _instances;
    flow::Graph* _currentInstance = nullptr;
};

/// Runs the sub-graph set in SubGraph and records its name as the chapter's current flow.
class TalewindSubFlowFlowNode : public SubFlowNodeBase {
public:
    flow::BBParameter<flow::GraphRef>* subGraphParameter() override { return &SubGraph; }

protected:
    void RegisterPorts() override;

private:
    void OnIn();
};

/// Runs the graph given at "Sub Flow".
class StartSubFlowFlowNode : public SubFlowNodeBase {
public:
    flow::BBParameter<flow::GraphRef>* subGraphParameter() override { return nullptr; }

protected:
    void RegisterPorts() override;

private:
    void OnIn();
    flow::ValueInput<flow::GraphRef>* subFlow = nullptr;
};

/// The graph of "Sub Graphs" named "Flow Name", else the list's first entry.
class GetSubFlowFlowNode : public StoryNode {
protected:
    void RegisterPorts() override;

private:
    flow::GraphRef Value() const;
    flow::ValueInput<flow::Text>* flowName = nullptr;
    flow::ValueInput<std::vector<flow::GraphRef>>* subGraphs = nullptr;
};

/// The asset name of the graph at "Flow" ("" when none is given).
class GetFlowNameFlowNode : public StoryNode {
protected:
    void RegisterPorts() override;

private:
    flow::ValueInput<flow::GraphRef>* flow = nullptr;
};

/// The graph of a book's chapter in the configuration of "Config"; none on any miss.
class GetBookChapterFlowFlowNode : public StoryNode {
public:
    flow::BBParameter<ConfigPtr> config;

protected:
    void RegisterPorts() override;

private:
    flow::GraphRef Value() const;
    flow::ValueInput<flow::Text>* bookId = nullptr;
    flow::ValueInput<int32_t>* chapterIndex = nullptr;
};

/// Passes the branch on.
class EmptyFlowNode : public StoryNode {
public:
    std::string name() const override { return "Empty"; }

protected:
    void RegisterPorts() override;

private:
    flow::FlowOutput* output = nullptr;
};

/// Moves its branch to the first text block of "Block Id", for the rest of the graph's life.
class JumpToTextBlockFlowNode : public StoryNode {
protected:
    void RegisterPorts() override;

private:
    void OnIn(flow::Flow flow);
    flow::ValueInput<flow::Text>* blockId = nullptr;
    flow::FlowOutput* output = nullptr;
};

/// Reconnects `output` to the flow input "in" of `target` (when it has one), for the graph's life.
void RewireTo(flow::FlowOutput& output, flow::FlowNode* target, const char* inputName);

} // namespace Talewind::NodeEditor::FlowNodes
