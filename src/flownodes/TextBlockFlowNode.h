#pragma once
// The node that shows one line of the story (a speech, a thought, the author's narration, an
// information line or a phone message) and waits until it was read. With useSave on it is also the
// chapter's checkpoint: before the line it saves under its save id, or restores the scene when the
// chapter was last saved under that very id.
#include "flownodes/StoryNode.h"

namespace Talewind::NodeEditor::FlowNodes {

class TextBlockFlowNode : public BlockStoryNode {
public:
    using DialogMode = Game::GameController::DialogMode;

    static constexpr const char* INPUT_PORT_NAME = "in";
    static constexpr const char* OUTPUT_PORT_NAME = "out";

    /// The "Save Id" value; "" when the node has no such port or it gives no text.
    std::string SaveId() const;
    /// Author and Info lines have no speaker.
    bool IsHideCharacterMode() const;

    bool UseSave() const { return useSave; }
    DialogMode Mode() const { return mode; }
    int32_t ValueCount() const { return valueCount; }
    /// Editor changes of the port-changing settings; the ports are registered again.
    void SetUseSave(bool value);
    void SetValueCount(int32_t value);

protected:
    void ReadSettings(const flow::NodeSettings& settings) override;
    void RegisterPorts() override;

    flow::ValueInput<flow::Text>* saveId = nullptr;
    flow::ValueInput<float>* bubbleShowDelay = nullptr;
    flow::FlowOutput* output = nullptr;
    std::vector<flow::ValueInput<flow::Text>*> values;

private:
    void OnIn(flow::Flow flow);
    void TakeCheckpoint(Game::GameController& game);
    /// Asks the game for the line; false for a mode without a line.
    bool ShowLine(Game::GameController& game, std::function<void()> onComplete);
    void OnComplete(flow::Flow flow);

    bool useSave = true;
    DialogMode mode = DialogMode::Character;
    Game::Characters::CharacterItem characterItem;
    std::string emotion;
    int32_t valueCount = 0;
};

/// The name of a dialogue mode ("Character" ...), the number for one outside the enumeration.
std::string DialogModeName(Game::GameController::DialogMode mode);

} // namespace Talewind::NodeEditor::FlowNodes
