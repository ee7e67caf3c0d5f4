/*
 * Builds a question node's ports from its settings and, when flow enters, turns the port values
 * into a list of answers for the game to show. The dialog mode picks the show call, and the game
 * reports the answer back as an index. That index is the link between the parts: position i in the
 * shown answers, in the stored choices and in the flow outputs is the same answer, so the three
 * lists must keep the same order. The port pointers belong to the latest registration, and a
 * setter that changes a count or the timed flag clamps or stores it first and then has the ports
 * gathered again.
 */
#include "flownodes/ChoiceBlockFlowNode.h"

#include "engine/Debug.h"
#include "flow/NodeSettings.h"
#include "flownodes/FlowValues.h"
#include "flownodes/TextBlockFlowNode.h"

#include <fmt/format.h>

#include <algorithm>

namespace Talewind::NodeEditor::FlowNodes {

using Game::GameController;

void from_json(const nlohmann::json& j, ChoiceBlockFlowNode::Choice::Item& item) {
    // The reset also puts isSet back to true, so an item that is reused after a null entry does
    // not stay unset.
    item = {};
    if (j.is_null()) {
        item.isSet = false;
        return;
    }
    // An entry without "packItem", or with a null one, stays set and keeps a default pack item.
    // Only an entry that is itself null is skipped later by Answers.
    if (auto it = j.find("packItem"); it != j.end() && !it->is_null()) Nimbrel::Utilities::JsonIO::Read(*it, item.packItem);
}

BookBlocks::BookBlockItem ChoiceBlockFlowNode::Choice::BlockItem() const {
    return BookBlocks::BookBlockItem::Of(TextOf(blockId));
}

bool ChoiceBlockFlowNode::Choice::IsAvailable() const { return flow::ValueOf(isAvailable, false); }

bool ChoiceBlockFlowNode::IsHideCharacterMode() const {
    return mode == DialogMode::Author || mode == DialogMode::Info;
}

void ChoiceBlockFlowNode::SetPortCount(int32_t value) {
    // At least one answer remains: 0 and -3 both become 1. The clamp comes before the ports are
    // gathered, because registration loops up to this number.
    portCount = std::max(1, value);
    GatherPorts();
}

void ChoiceBlockFlowNode::SetTimedChoice(bool value) {
    isTimedChoice = value;
    GatherPorts();
}

void ChoiceBlockFlowNode::SetValueCount(int32_t value) {
    valueCount = std::max(0, value);
    GatherPorts();
}

void ChoiceBlockFlowNode::ReadSettings(const flow::NodeSettings& settings) {
    settings.Read("portCount", portCount);
    // Stored settings do not pass through SetPortCount, so the same lower limit is applied again
    // here.
    portCount = std::max(1, portCount);
    settings.Read("isTimedChoice", isTimedChoice);
    ReadLineSettings(settings, mode, characterItem, emotion, valueCount);
}

void ChoiceBlockFlowNode::RegisterPorts() {
    BindBookParameters();
    AddFlowInput(INPUT_PORT_NAME, [this](flow::Flow flow) { OnIn(flow); });
    blockId = AddValueInput<flow::Text>(INPUT_VALUE_BLOCK_ID_NAME, flow::Text(std::string()));
    AddValueInputs(valueCount, values);
    // Cleared before the test because the node may have been timed at the last registration, and
    // the old pointers would otherwise outlive that setting.
    defaultChoiceIndex = nullptr;
    answerTime = nullptr;
    if (isTimedChoice) {
        defaultChoiceIndex = AddValueInput<int32_t>("Default Choice Index");
        answerTime = AddValueInput<float>("Answer Time");
    }
    choices.clear();
    // Port names count from 1 while the lists count from 0: with a port count of 2, "Choice 2 Id"
    // ends up in choices[1] and "Choice 2" in outputs[1]. Changing the names changes what a
    // graph's connections have to refer to.
    for (int32_t n = 1; n <= portCount; ++n) {
        Choice choice;
        choice.blockId = AddValueInput<flow::Text>(fmt::format("Choice {0} Id", n), flow::Text(std::string()));
        choice.packs = AddValueInput<std::vector<Choice::Item>>(fmt::format("Choice {0} Packs", n));
        // The port defaults to true, so an unconnected answer is offered. A timed question leaves
        // the pointer null, for which IsAvailable gives false, so Answers tests the timed flag
        // first.
        if (!isTimedChoice) choice.isAvailable = AddValueInput<bool>(fmt::format("Choice {0} Is Available", n), true);
        choices.push_back(choice);
    }
    outputs.clear();
    for (int32_t n = 1; n <= portCount; ++n) outputs.push_back(AddFlowOutput(fmt::format("Choice {0}", n)));
    bubbleShowDelay = AddValueInput<float>("Bubble show delay");
}

std::vector<GameController::Choice> ChoiceBlockFlowNode::Answers() const {
    std::vector<GameController::Choice> answers;
    // An unavailable answer is passed on with its flag false instead of being dropped. Dropping
    // answer 0 of three would make the game report index 0 for what is choices[1] here.
    for (const Choice& choice : choices) {
        GameController::Choice answer;
        answer.blockItem = choice.BlockItem();
        // A timed question has no availability of its own: every answer is offered.
        answer.isAvailable = isTimedChoice || choice.IsAvailable();
        if (choice.packs) {
            for (const Choice::Item& entry : choice.packs->value()) {
                if (entry.isSet) answer.packItems.push_back(entry.packItem);
            }
        }
        answers.push_back(std::move(answer));
    }
    return answers;
}

void ChoiceBlockFlowNode::OnIn(flow::Flow flow) {
    GameController* game = FindGameOrFail();
    if (!game) return;
    SetStatus(flow::Status::Running);
    // The delay, texts and answers are read once, on entry. The question is shown with these
    // values even if the graph changes their sources while the player decides.
    const float delay = flow::ValueOf(bubbleShowDelay, 0.0f);
    const std::vector<std::string> texts = TextsOf(values);
    const std::vector<GameController::Choice> answers = Answers();
    // The callback carries its own copy of the flow, since the answer can arrive after OnIn has
    // returned.
    auto onChoice = Guard([this, flow](int index) { OnChoice(flow, index); });
    switch (mode) {
    case DialogMode::Character:
        game->ShowCharacterChoice(delay, BookItem(), ChapterIndex(), BlockItem(), texts, characterItem, emotion, answers,
                                  std::move(onChoice));
        return;
    case DialogMode::Author:
        game->ShowAuthorChoice(delay, BookItem(), ChapterIndex(), BlockItem(), texts, answers, std::move(onChoice));
        return;
    case DialogMode::Thoughts:
        game->ShowThoughtChoice(delay, BookItem(), ChapterIndex(), BlockItem(), texts, characterItem, emotion, answers,
                                std::move(onChoice));
        return;
    case DialogMode::Phone:
        // The phone call takes no delay, so the "Bubble show delay" input has no effect in this
        // mode.
        game->ShowPhoneChoice(BookItem(), ChapterIndex(), BlockItem(), texts, answers, std::move(onChoice));
        return;
    // Info leaves the switch for the warning below without a show call, so the callback is handed
    // to nobody and no output fires from here.
    case DialogMode::Info:
        break;
    }
    WarnNotImplemented(DialogModeName(mode));
}

void ChoiceBlockFlowNode::OnChoice(flow::Flow flow, int index) {
    // The index comes from outside this class and is checked against both lists before either is
    // used. With two answers, 0 and 1 pass, while -1 and 2 fail the node and record nothing.
    if (index < 0 || index >= static_cast<int>(outputs.size())) {
        Fail(fmt::format(" don't have output {0}", index));
        return;
    }
    if (index >= static_cast<int>(choices.size())) {
        Fail(fmt::format(" don't have choice {0}", index));
        return;
    }
    GameController* game = FindGameOrFail();
    if (!game) return;
    SetStatus(flow::Status::Resting);
    Game::SaveBookChapter::ChosenChoice record;
    record.blockItem = BlockItem();
    record.choiceBlockItem = choices[static_cast<size_t>(index)].BlockItem();
    // The choice is recorded before the output is called, so nodes further along already find it
    // in the chapter save.
    WorkingChapter(*game).ChosenChoices().push_back(std::move(record));
    outputs[static_cast<size_t>(index)]->Call(flow);
}

} // namespace Talewind::NodeEditor::FlowNodes
