/*
 * Shows one line of book text in a dialog bubble and passes the flow on when the dialog reports
 * completion. On arrival it checks the dialog controller, the figure to follow and the
 * configuration, then builds the text, and for speeches and thoughts the speaker's name and side.
 * The mode picks the dialog call, which receives the callbacks that end the wait. The value count
 * shapes the ports, so it must be known before they are registered.
 */
#include "flownodes/cutscenes/CutsceneTextBlockFlowNode.h"

#include "content/preferences/PlayerPreferences.h"
#include "engine/GameObject.h"
#include "flow/NodeSettings.h"
#include "flownodes/FlowValues.h"
#include "nodeplayer/BlockTexts.h"
#include "nodeplayer/CutsceneController.h"

#include <algorithm>

namespace Talewind::NodeEditor::FlowNodes::Cutscenes {

using Game::BlockTexts;
using Game::GameController;

std::string CutsceneDialogModeName(GameController::CutsceneDialogMode mode) {
    switch (mode) {
    case GameController::CutsceneDialogMode::Character: return "Character";
    case GameController::CutsceneDialogMode::Thought: return "Thought";
    case GameController::CutsceneDialogMode::Author: return "Author";
    }
    // The mode comes from stored settings and may lie outside the enumeration; a stored 7 gives
    // "7".
    return std::to_string(static_cast<int32_t>(mode));
}

void CutsceneTextBlockFlowNode::SetValueCount(int32_t value) {
    // Clamped before the ports are gathered, so -2 leaves the node with no value ports.
    valueCount = std::max(0, value);
    GatherPorts();
}

void CutsceneTextBlockFlowNode::ReadSettings(const flow::NodeSettings& settings) {
    settings.Read("mode", mode);
    settings.Read("side", side);
    settings.Read("characterItem", characterItem);
    ReadValuesAndPreview(settings, valueCount);
}

void CutsceneTextBlockFlowNode::RegisterPorts() {
    BindBookParameters();
    AddFlowInput(INPUT_PORT_NAME, [this](flow::Flow flow) { OnIn(flow); });
    blockId = AddValueInput<flow::Text>(INPUT_VALUE_BLOCK_ID_NAME, flow::Text(std::string()));
    transform = AddValueInput<engine::ObjectRef<engine::Transform>>("Transform");
    dialogController = AddValueInput<engine::ObjectRef<::Talewind::Cutscenes::CutsceneDialogController>>("Dialog Controller");
    AddValueInputs(valueCount, values);
    output = AddFlowOutput(OUTPUT_PORT_NAME);
}

void CutsceneTextBlockFlowNode::OnIn(flow::Flow flow) {
    ::Talewind::Cutscenes::CutsceneDialogController* dialog = flow::ValueOf(dialogController).Get();
    // The checks all come before Running is set, because a node that gives up here has no callback
    // left to end the wait.
    if (!dialog) {
        Fail(": Dialog controller not found");
        return;
    }
    engine::Transform* follower = flow::ValueOf(transform).Get();
    if (!follower) {
        Fail(": Dialog follower not found");
        return;
    }
    auto* cutscenes = engine::FindObjectOfType<Game::CutsceneController>();
    if (!cutscenes || !cutscenes->Config()) {
        Fail(": Cutscene controller not found");
        return;
    }
    const Configs::ConfigData& config = *cutscenes->Config();
    Game::SaveBooks& saveBooks = PlayerPreferences::Books.Get();
    SetStatus(flow::Status::Running);

    const auto book = BookItem();
    const int32_t chapter = ChapterIndex();
    // The language belongs to the saved book, and the same one is used for the text and for the
    // names, so the two agree.
    const Localization::Language language = saveBooks.GetBookInfo(book).language;
    Game::SaveBook& names = saveBooks.Get(book);
    const std::string pattern = config.GetBookBlockText(book, chapter, BlockItem(), language);
    // Values go into the pattern first and names are replaced in the result, so a value that
    // itself holds a name placeholder is covered too. Swapping the steps would leave such a
    // placeholder in the bubble.
    const std::string text =
        BlockTexts::ReplaceCharacterNames(config, book, chapter, names, language, BlockTexts::Format(pattern, TextsOf(values)));
    auto onComplete = Guard([this, flow] {
        if (!CheckOutput(output)) return;
        SetStatus(flow::Status::Resting);
        output->Call(flow);
    });
    // The message handed over by the dialog is dropped; the node fails with its own text.
    auto onError = Guard([this](const std::string&) { Fail(": Dialog implementation not found"); });
    switch (mode) {
    // The author's line needs neither speaker nor side, and this call takes no error callback.
    // Moving the callbacks is fine in each branch, since just one branch runs per arrival.
    case CutsceneDialogMode::Author: dialog->ShowAuthorDialog(follower, text, std::move(onComplete)); return;
    case CutsceneDialogMode::Character:
    case CutsceneDialogMode::Thought: {
        const std::string speaker = BlockTexts::CharacterName(config, book, chapter, names, characterItem, language);
        // The node's own side is the starting value, which the configuration's entry for this
        // character in this chapter can replace.
        CharacterSide shownSide = side;
        config.TryGetBookCharacterSide(book, chapter, characterItem, shownSide);
        if (mode == CutsceneDialogMode::Character) {
            dialog->ShowCharacterDialog(follower, shownSide, speaker, text, std::move(onComplete), std::move(onError));
        } else {
            dialog->ShowThoughtCharacterDialog(follower, shownSide, speaker, text, std::move(onComplete), std::move(onError));
        }
        return;
    }
    }
    // Reached only by a mode outside the enumeration, as each named case returns.
    WarnNotImplemented(CutsceneDialogModeName(mode));
}

} // namespace Talewind::NodeEditor::FlowNodes::Cutscenes
