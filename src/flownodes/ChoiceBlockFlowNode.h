#pragma once
// The node that asks a question: a question line (spoken, thought, told by the author or sent on the
// phone) with one answer per output. An answer can be made unavailable by the graph and tied to packs
// that must be bought first (the choice windows price and buy them). The answer taken is recorded in
// the chapter save and its output fires. A timed question offers every answer; it reads neither its
// default index nor its time, and no timer runs.
#include "flownodes/StoryNode.h"

#include <nlohmann/json.hpp>

namespace Talewind::NodeEditor::FlowNodes {

class ChoiceBlockFlowNode : public BlockStoryNode {
public:
    using DialogMode = Game::GameController::DialogMode;

    static constexpr const char* INPUT_PORT_NAME = "in";

    /// One answer's ports.
    struct Choice {
        /// One entry of an answer's packs list; an entry stored as null is unset.
        struct Item {
            Packs::Pack::Item packItem;
            bool isSet = true;
        };

        flow::ValueInput<bool>* isAvailable = nullptr;
        flow::ValueInput<flow::Text>* blockId = nullptr;
        flow::ValueInput<std::vector<Item>>* packs = nullptr;

        /// A new key of the "Choice {0} Id" value ("" when unset or no text).
        BookBlocks::BookBlockItem BlockItem() const;
        /// The availability input's value; false without the port.
        bool IsAvailable() const;
    };

    int32_t PortCount() const { return portCount; }
    bool IsTimedChoice() const { return isTimedChoice; }
    DialogMode Mode() const { return mode; }
    const std::vector<Choice>& Choices() const { return choices; }
    /// Author and Info questions have no speaker.
    bool IsHideCharacterMode() const;
    /// Editor changes of the port-changing settings; the ports are registered again.
    void SetPortCount(int32_t value);
    void SetTimedChoice(bool value);
    void SetValueCount(int32_t value);

protected:
    void ReadSettings(const flow::NodeSettings& settings) override;
    void RegisterPorts() override;

private:
    void OnIn(flow::Flow flow);
    void OnChoice(flow::Flow flow, int index);
    std::vector<Game::GameController::Choice> Answers() const;

    int32_t portCount = 2;
    bool isTimedChoice = false;
    DialogMode mode = DialogMode::Character;
    Game::Characters::CharacterItem characterItem;
    std::string emotion;
    int32_t valueCount = 0;

    flow::ValueInput<int32_t>* defaultChoiceIndex = nullptr;
    flow::ValueInput<float>* answerTime = nullptr;
    flow::ValueInput<float>* bubbleShowDelay = nullptr;
    std::vector<Choice> choices;
    std::vector<flow::FlowOutput*> outputs;
    std::vector<flow::ValueInput<flow::Text>*> values;
};

void from_json(const nlohmann::json& j, ChoiceBlockFlowNode::Choice::Item& item);

} // namespace Talewind::NodeEditor::FlowNodes
