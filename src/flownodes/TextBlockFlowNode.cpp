/*
 * Shows one line and holds the flow until the game reports it done. An incoming flow finds the
 * game, takes the checkpoint, then asks for the line in the node's mode and returns; OnComplete
 * later sends the same flow to the output. Phone messages are also recorded in the working
 * chapter. The save setting and the value count decide which ports exist, so their setters gather
 * the ports again.
 */
#include "flownodes/TextBlockFlowNode.h"

#include "flow/NodeSettings.h"
#include "flownodes/FlowValues.h"

#include <algorithm>

namespace Talewind::NodeEditor::FlowNodes {

using Game::GameController;

std::string DialogModeName(GameController::DialogMode mode) {
    switch (mode) {
    case GameController::DialogMode::Character: return "Character";
    case GameController::DialogMode::Author: return "Author";
    case GameController::DialogMode::Thoughts: return "Thoughts";
    case GameController::DialogMode::Phone: return "Phone";
    case GameController::DialogMode::Info: return "Info";
    }
    // Reached by a value that no case names, which is then given as its number, so the warning in
    // OnIn still identifies the mode.
    return std::to_string(static_cast<int32_t>(mode));
}

std::string TextBlockFlowNode::SaveId() const { return TextOf(saveId); }

bool TextBlockFlowNode::IsHideCharacterMode() const { return mode == DialogMode::Author || mode == DialogMode::Info; }

void TextBlockFlowNode::SetUseSave(bool value) {
    // Set before gathering, because RegisterPorts reads the flag to decide whether "Save Id"
    // exists.
    useSave = value;
    GatherPorts();
}

void TextBlockFlowNode::SetValueCount(int32_t value) {
    valueCount = std::max(0, value);
    GatherPorts();
}

void TextBlockFlowNode::ReadSettings(const flow::NodeSettings& settings) {
    settings.Read("useSave", useSave);
    ReadLineSettings(settings, mode, characterItem, emotion, valueCount);
}

void TextBlockFlowNode::RegisterPorts() {
    BindBookParameters();
    AddFlowInput(INPUT_PORT_NAME, [this](flow::Flow flow) { OnIn(flow); });
    // Reset to nullptr when saving is off, so no pointer from an earlier registration remains;
    // SaveId() then gives "" and TakeCheckpoint does nothing.
    saveId = useSave ? AddValueInput<flow::Text>("Save Id", flow::Text(std::string())) : nullptr;
    blockId = AddValueInput<flow::Text>(INPUT_VALUE_BLOCK_ID_NAME, flow::Text(std::string()));
    bubbleShowDelay = AddValueInput<float>("Delay", 0.0f);
    AddValueInputs(valueCount, values);
    output = AddFlowOutput(OUTPUT_PORT_NAME);
}

void TextBlockFlowNode::OnIn(flow::Flow flow) {
    GameController* game = FindGameOrFail();
    if (!game) return;
    // Set before the line is requested: should the completion run inside ShowLine, its Resting
    // status must not be overwritten by Running.
    SetStatus(flow::Status::Running);
    TakeCheckpoint(*game);
    // The flow is captured by value because the callback can run after this call has returned.
    if (!ShowLine(*game, Guard([this, flow] { OnComplete(flow); }))) {
        WarnNotImplemented(DialogModeName(mode));
        return;
    }
    if (mode == DialogMode::Phone) {
        Game::SaveBook& book = WorkingBook(*game);
        Game::SaveBookChapter::PhoneDialog record;
        // The side is looked up for the current chapter and stored in the record, with Default as
        // the fallback.
        record.side = book.Characters().Get(characterItem).Side().Get(ChapterIndex(), Game::CharacterSide::Default);
        record.characterItem = characterItem;
        record.blockItem = BlockItem();
        book.Chapters().Get(ChapterIndex()).PhoneDialogs().push_back(std::move(record));
    }
}

void TextBlockFlowNode::TakeCheckpoint(GameController& game) {
    if (!useSave || !saveId) return;
    const flow::Text id = saveId->value();
    // Without an id there is nothing to compare or save under, so the line is shown with no
    // checkpoint.
    if (!id || id->empty()) return;
    // With a current id of "a1", a node whose id is "a1" restores the scene, while one with "b2"
    // saves under "b2".
    if (WorkingChapter(game).currentSaveId != id) {
        game.Save(BookItem(), ChapterIndex(), *id);
    } else {
        game.RestoreProgress(BookItem(), ChapterIndex());
    }
}

bool TextBlockFlowNode::ShowLine(GameController& game, std::function<void()> onComplete) {
    const float delay = flow::ValueOf(bubbleShowDelay, 0.0f);
    const auto book = BookItem();
    const int32_t chapter = ChapterIndex();
    const auto block = BlockItem();
    // Inputs are read when the line is shown, so the texts are the values of that moment.
    const std::vector<std::string> texts = TextsOf(values);
    switch (mode) {
    case DialogMode::Character:
        game.ShowCharacterDialog(delay, book, chapter, block, texts, characterItem, emotion, std::move(onComplete));
        return true;
    case DialogMode::Author:
        game.ShowAuthorDialog(delay, book, chapter, block, texts, std::move(onComplete));
        return true;
    case DialogMode::Thoughts:
        game.ShowThoughtsDialog(delay, book, chapter, block, texts, characterItem, emotion, std::move(onComplete));
        return true;
    case DialogMode::Phone:
        // Phone lines take neither the delay nor the emotion, so those settings have no effect in
        // this mode.
        game.ShowPhoneDialog(book, chapter, block, texts, characterItem, std::move(onComplete));
        return true;
    case DialogMode::Info:
        game.ShowInfoDialog(delay, book, chapter, block, texts, std::move(onComplete));
        return true;
    }
    return false;
}

void TextBlockFlowNode::OnComplete(flow::Flow flow) {
    if (!CheckOutput(output)) return;
    // Resting comes before the call because the branch behind the output may lead back to this
    // node, and its new Running status must survive.
    SetStatus(flow::Status::Resting);
    output->Call(flow);
}

} // namespace Talewind::NodeEditor::FlowNodes
