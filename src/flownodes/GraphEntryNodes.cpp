/*
 * Decides where a branch enters a graph and which graph runs nested inside another. The lookup
 * nodes produce a graph reference, a sub-flow node takes one and runs it through StartNested, and
 * the entry node of the nested graph fires its output when that graph starts. Resuming and jumping
 * share one method: find a text block in the running graph, reconnect the output to it with
 * RewireTo, then call the output. The link between runs is the chapter save, whose currentSaveId
 * picks the block.
 */
#include "flownodes/GraphEntryNodes.h"

#include "engine/Debug.h"
#include "flow/NodeSettings.h"
#include "flownodes/GraphExtension.h"
#include "flownodes/TextBlockFlowNode.h"

namespace Talewind::NodeEditor::FlowNodes {

// Both checks come before DisconnectAll, so a null target, or a port that is missing or not a flow
// input, leaves the existing connection in place. Callers rely on this and pass the result of
// FindNode unchecked.
void RewireTo(flow::FlowOutput& output, flow::FlowNode* target, const char* inputName) {
    if (!target) return;
    auto* input = dynamic_cast<flow::FlowInput*>(target->GetInputPort(inputName));
    if (!input) return;
    output.DisconnectAll();
    output.Connect(*input);
}

// Entries ------------------------------------------------------------------------------------------

void OnTalewindStartFlowNode::RegisterPorts() { output = AddFlowOutput("Default"); }

void OnTalewindStartFlowNode::OnGraphStarted() {
    if (!graph().isRunning()) return;
    if (!CheckOutput(output)) return;
    // A graph start has no incoming branch to pass on, so the entry makes a new flow.
    output->Call(flow::Flow::Fresh());
}

void OnTalewindSubFlowStartFlowNode::RegisterPorts() {
    BindBookParameters();
    output = AddFlowOutput("Default");
}

void OnTalewindSubFlowStartFlowNode::OnGraphStarted() {
    if (!graph().isRunning()) return;
    if (!CheckOutput(output)) return;
    Game::GameController* game = FindGameOrFail();
    if (!game) return;
    // When no text block carries the saved id, target is null, RewireTo does nothing and the call
    // below follows the drawn connection.
    const auto saved = WorkingChapter(*game).currentSaveId;
    auto* target = graph().FindNode<TextBlockFlowNode>(
        [&saved](const TextBlockFlowNode& node) { return saved == node.SaveId(); });
    RewireTo(*output, target, TextBlockFlowNode::INPUT_PORT_NAME);
    output->Call(flow::Flow::Fresh());
}

// Sub-flows ----------------------------------------------------------------------------------------

SubFlowNodeBase::SubFlowNodeBase()
    : _variablesMap{{"BookId", "BookId"}, {"ChapterIndex", "ChapterIndex"}, {"Config", "Config"}} {}

void SubFlowNodeBase::ReadSettings(const flow::NodeSettings& settings) {
    settings.Read("SubGraph", SubGraph);
    settings.Read("variablesMap", _variablesMap);
}

void SubFlowNodeBase::StartNested() {
    engine::Component* agent = targetAgent ? targetAgent->value().Get() : nullptr;
    // Running is set before the start, so that a nested graph that finishes within the call still
    // leaves the node Resting.
    SetStatus(flow::Status::Running);
    flow::StartSubGraph(*this, agent, Guard([this](bool) { SetStatus(flow::Status::Resting); }));
}

void TalewindSubFlowFlowNode::RegisterPorts() {
    BindBookParameters();
    targetAgent = AddValueInput<engine::ObjectRef<engine::Component>>("Agent");
    AddFlowInput("In", [this](flow::Flow) { OnIn(); });
}

void TalewindSubFlowFlowNode::OnIn() {
    const flow::GraphRef sub = subGraph();
    if (!sub) {
        Fail(": subGraph not set");
        return;
    }
    Game::GameController* game = FindGameOrFail();
    if (!game) return;
    // Written before the nested graph starts, so a node inside it that changes the saved flow name
    // has the last word.
    WorkingChapter(*game).currentFlow = sub->name();
    StartNested();
}

void StartSubFlowFlowNode::RegisterPorts() {
    subFlow = AddValueInput<flow::GraphRef>("Sub Flow");
    targetAgent = AddValueInput<engine::ObjectRef<engine::Component>>("Agent");
    AddFlowInput("In", [this](flow::Flow) { OnIn(); });
}

void StartSubFlowFlowNode::OnIn() {
    // The graph from the port goes into SubGraph because StartNested runs what is stored there. An
    // empty port therefore replaces an earlier graph and ends in the failure below. Nothing is
    // written to the chapter save here, unlike in TalewindSubFlowFlowNode.
    SetSubGraph(flow::ValueOf(subFlow));
    if (!subGraph()) {
        Fail(": subGraph not set");
        return;
    }
    StartNested();
}

// Lookups ------------------------------------------------------------------------------------------

void GetSubFlowFlowNode::RegisterPorts() {
    flowName = AddValueInput<flow::Text>("Flow Name", flow::Text(std::string()));
    subGraphs = AddValueInput<std::vector<flow::GraphRef>>("Sub Graphs");
    AddValueOutput<flow::GraphRef>("Value", [this] { return Value(); });
}

// Null entries and a null name match nothing. With graphs "a" and "b", the name "b" gives the
// second and "x" gives "a"; an empty list gives none.
flow::GraphRef GetSubFlowFlowNode::Value() const {
    const std::vector<flow::GraphRef> list = flow::ValueOf(subGraphs);
    const flow::Text wanted = flow::ValueOf(flowName, flow::Text(std::string()));
    for (const flow::GraphRef& graph : list) {
        if (graph && wanted && graph->name() == *wanted) return graph;
    }
    return list.empty() ? nullptr : list.front();
}

void GetFlowNameFlowNode::RegisterPorts() {
    flow = AddValueInput<flow::GraphRef>("Flow");
    AddValueOutput<flow::Text>("Value", [this]() -> flow::Text { return flow::NameOfGraph(flow::ValueOf(flow).get()); });
}

void GetBookChapterFlowFlowNode::RegisterPorts() {
    Utilities::GraphExtension::ConnectBBParameter<ConfigPtr>(graph(), config, "Config", nullptr);
    bookId = AddValueInput<flow::Text>("Book Id", flow::Text(std::string()));
    chapterIndex = AddValueInput<int32_t>("Chapter Index");
    AddValueOutput<flow::GraphRef>("Value", [this] { return Value(); });
}

flow::GraphRef GetBookChapterFlowFlowNode::Value() const {
    const ConfigPtr configData = config.Get();
    if (!configData) return nullptr;
    const auto bookItem = Game::Books::Book::Item::Of(TextOf(bookId));
    for (const auto& entry : configData->Books()) {
        // The first entry for the book decides: if it has no data or no such chapter, later
        // entries are not tried.
        if (!(entry.Item() == bookItem)) continue;
        const Configs::BookData* book = entry.Book();
        if (!book) return nullptr;
        const int32_t index = flow::ValueOf(chapterIndex);
        // The index counts from 0, so a book of 3 chapters accepts 0 to 2. The negative test must
        // come before the cast, which would turn -1 into a huge number.
        if (index < 0 || static_cast<size_t>(index) >= book->chapters.size()) return nullptr;
        const auto& chapter = book->chapters[static_cast<size_t>(index)];
        if (!chapter || !chapter->flow.IsSet()) return nullptr;
        // The chapter holds only the name of its graph; the resolver in the graph's context turns
        // it into the graph.
        const flow::ReferenceResolver* resolver = graph().context().resolver.get();
        return resolver ? resolver->ResolveGraph(chapter->flow.name) : nullptr;
    }
    return nullptr;
}

// Pass-through and jump ----------------------------------------------------------------------------

void EmptyFlowNode::RegisterPorts() {
    // The handler reads output when a branch arrives, not now, so it may be registered before
    // output is assigned.
    AddFlowInput("In", [this](flow::Flow flow) {
        if (CheckOutput(output)) output->Call(flow);
    });
    output = AddFlowOutput("Out");
}

void JumpToTextBlockFlowNode::RegisterPorts() {
    blockId = AddValueInput<flow::Text>("Block Id", flow::Text(std::string()));
    AddFlowInput("In", [this](flow::Flow flow) { OnIn(flow); });
    output = AddFlowOutput("Default");
}

// An unknown id keeps the connection the output has at that time. After a jump to "b2", a later
// call with an id that no block has goes to "b2" again.
void JumpToTextBlockFlowNode::OnIn(flow::Flow flow) {
    if (!CheckOutput(output)) return;
    const std::string wanted = TextOf(blockId);
    auto* target = graph().FindNode<TextBlockFlowNode>([&wanted](const TextBlockFlowNode& node) { return node.Id() == wanted; });
    RewireTo(*output, target, TextBlockFlowNode::INPUT_PORT_NAME);
    output->Call(flow);
}

} // namespace Talewind::NodeEditor::FlowNodes
