/*
 * Writes character data into the working save by two routes. Name entry opens a window, stays
 * Running and finishes in OnName when the callback delivers the text. The look nodes share one
 * handler that finds the character's save and leaves the actual write to the subclass's Store.
 */
#include "flownodes/CharacterNameNodes.h"

#include "flownodes/FlowValues.h"

namespace Talewind::NodeEditor::FlowNodes {

using Game::GameController;

void NameEntryNode::RegisterPorts() {
    BindBookParameters();
    AddFlowInput("In", [this](flow::Flow flow) {
        GameController* game = FindGameOrFail();
        if (!game) return;
        SetStatus(flow::Status::Running);
        game->ShowSetName(BookItem(), ChapterIndex(), Character(),
                          Guard([this, flow](const std::string& name) { OnName(flow, name); }));
    });
    output = AddFlowOutput("Out");
}

void NameEntryNode::OnName(flow::Flow flow, const std::string& name) {
    // Checked before the write, so a failed check stores no name. The game is looked up again
    // because time has passed since "In".
    if (!CheckOutput(output)) return;
    GameController* game = FindGameOrFail();
    if (!game) return;
    SetStatus(flow::Status::Success);
    // As typed: names are escaped where they are shown. The chapter is read now, not at the call.
    WorkingBook(*game).Characters().Get(Character()).Name().Set(ChapterIndex(), name);
    // Called after the name is stored, so the nodes that follow can already read it.
    output->Call(flow);
}

void CharacterLookNode::ReadSettings(const flow::NodeSettings& settings) {
    settings.Read("characterItem", characterItem);
    // Lets the subclass read its own value after the shared character key.
    ReadValue(settings);
}

void CharacterLookNode::RegisterPorts() {
    BindBookParameters();
    AddFlowInput("In", [this](flow::Flow flow) {
        ActAtOnce(output, flow, [this](GameController& game) {
            Store(WorkingBook(game).Characters().Get(characterItem), ChapterIndex());
        });
    });
    output = AddFlowOutput("Out");
}

void GetBookCharacterNameFlowNode::RegisterPorts() {
    BindBookParameters();
    AddValueOutput<flow::Text>("Value", [this]() -> flow::Text {
        GameController* game = FindGameOrFail();
        if (!game) return std::string();
        return game->GetCharacterName(BookItem(), ChapterIndex(), characterItem);
    });
}

} // namespace Talewind::NodeEditor::FlowNodes
