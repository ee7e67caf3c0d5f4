/*
 * Reads and writes the stored progress of a book: the last checkpoint, the name of the current
 * flow and the current chapter. The changing nodes do their work inside ActAtOnce, while the
 * reading nodes look the value up when their output is asked for. What is stored here steers later
 * starts, because OnTalewindSubFlowStartFlowNode picks its text block by currentSaveId.
 */
#include "flownodes/ProgressNodes.h"

#include "flownodes/GraphEntryNodes.h"

namespace Talewind::NodeEditor::FlowNodes {

using Game::GameController;

void SaveBookProgressFlowNode::RegisterPorts() {
    BindBookParameters();
    AddFlowInput(INPUT_PORT_NAME, [this](flow::Flow flow) {
        ActAtOnce(output, flow, [this](GameController& game) {
            const flow::Text id = flow::ValueOf(saveId);
            // A null or empty id names no checkpoint, so nothing is saved or restored.
            if (!id || id->empty()) return;
            // Arriving at the checkpoint already stored counts as resuming. With "s1" stored, a
            // node with "s1" restores the progress and a node with "s2" saves under "s2".
            if (WorkingChapter(game).currentSaveId != id) {
                game.Save(BookItem(), ChapterIndex(), *id);
            } else {
                game.RestoreProgress(BookItem(), ChapterIndex());
            }
        });
    });
    saveId = AddValueInput<flow::Text>("Save Id", flow::Text(std::string()));
    output = AddFlowOutput("Out");
}

void JumpToSaveBookProgressFlowNode::RegisterPorts() {
    saveId = AddValueInput<flow::Text>("Save Id", flow::Text(std::string()));
    AddFlowInput("In", [this](flow::Flow flow) {
        if (!CheckOutput(output)) return;
        const std::string wanted = TextOf(saveId);
        auto* target = graph().FindNode<SaveBookProgressFlowNode>(
            [&wanted](const SaveBookProgressFlowNode& node) { return node.SaveId() == wanted; });
        // If no node has the id, the output keeps its present connection and the branch follows
        // that.
        RewireTo(*output, target, SaveBookProgressFlowNode::INPUT_PORT_NAME);
        output->Call(flow);
    });
    output = AddFlowOutput("Default");
}

void LoadBookProgressFlowNode::RegisterPorts() {
    AddFlowInput("In", [this](flow::Flow flow) {
        ActAtOnce(output, flow, [this](GameController& game) { game.Load(BookItem()); });
    });
    bookId = AddValueInput<flow::Text>("Book Id", flow::Text(std::string()));
    // Worked out when the output is read, so it does not depend on a branch having come through
    // "In".
    AddValueOutput<int32_t>("Current Chapter Index", [this] { return StoredCurrentChapterIndex(BookItem()); });
    output = AddFlowOutput("Out");
}

void SaveCurrentFlowNameFlowNode::RegisterPorts() {
    BindBookParameters();
    AddFlowInput("In", [this](flow::Flow flow) {
        // Takes the name of the graph this node is in, where TalewindSubFlowFlowNode stores the
        // name of the graph it is about to run.
        ActAtOnce(output, flow, [this](GameController& game) { WorkingChapter(game).currentFlow = graph().name(); });
    });
    output = AddFlowOutput("Out");
}

void ChangeSavedFlowNameFlowNode::RegisterPorts() {
    BindBookParameters();
    flowName = AddValueInput<flow::Text>("Flow Name", flow::Text(std::string()));
    AddFlowInput("In", [this](flow::Flow flow) {
        ActAtOnce(output, flow, [this](GameController& game) { WorkingChapter(game).currentFlow = TextOf(flowName); });
    });
    output = AddFlowOutput("Out");
}

void ChangeSavedSaveIdFlowNode::RegisterPorts() {
    BindBookParameters();
    saveId = AddValueInput<flow::Text>("Save Id", flow::Text(std::string()));
    AddFlowInput("In", [this](flow::Flow flow) {
        // Moves the resume point without calling Save; a null text is stored as it is.
        ActAtOnce(output, flow, [this](GameController& game) { WorkingChapter(game).currentSaveId = flow::ValueOf(saveId); });
    });
    output = AddFlowOutput("Out");
}

void GetSavedFlowNameFlowNode::RegisterPorts() {
    BindBookParameters();
    AddValueOutput<flow::Text>("Value", [this]() -> flow::Text {
        GameController* game = FindGameOrFail();
        return game ? WorkingChapter(*game).currentFlow : std::string();
    });
}

void GetSavedSaveIdFlowNode::RegisterPorts() {
    BindBookParameters();
    AddValueOutput<flow::Text>("Value", [this]() -> flow::Text {
        GameController* game = FindGameOrFail();
        // The stored id may itself be null, whereas a missing game gives an empty text.
        return game ? WorkingChapter(*game).currentSaveId : flow::Text(std::string());
    });
}

} // namespace Talewind::NodeEditor::FlowNodes
