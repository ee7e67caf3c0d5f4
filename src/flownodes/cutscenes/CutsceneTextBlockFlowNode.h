#pragma once
// One line of the book inside a cutscene: a speech, a thought or the author's line in a cutscene
// bubble that follows a figure given on the "Transform" port, waiting for the player's tap. Texts and
// names come from the configuration held by the cutscene controller and from the stored saves (not
// the working copy), so it also runs where there is no game; it makes no checkpoint and writes nothing.
#include "flownodes/StoryNode.h"
#include "nodeplayer/CutsceneDialogController.h"

#include <string>
#include <vector>

namespace Talewind::NodeEditor::FlowNodes::Cutscenes {

class CutsceneTextBlockFlowNode : public BlockStoryNode {
public:
    using CutsceneDialogMode = Game::GameController::CutsceneDialogMode;
    using CharacterSide = Game::GameController::CharacterSide;

    static constexpr const char* INPUT_PORT_NAME = "in";
    static constexpr const char* OUTPUT_PORT_NAME = "out";

    /// The author's line has no speaker.
    bool IsHideCharacterMode() const { return mode == CutsceneDialogMode::Author; }
    int32_t ValueCount() const { return valueCount; }
    /// Editor change of the port-changing setting; the ports are registered again.
    void SetValueCount(int32_t value);

protected:
    void ReadSettings(const flow::NodeSettings& settings) override;
    void RegisterPorts() override;

    flow::ValueInput<engine::ObjectRef<engine::Transform>>* transform = nullptr;
    flow::ValueInput<engine::ObjectRef<::Talewind::Cutscenes::CutsceneDialogController>>* dialogController = nullptr;
    CutsceneDialogMode mode = CutsceneDialogMode::Author;
    CharacterSide side = CharacterSide::Default;
    Game::Characters::Character::Item characterItem;
    int32_t valueCount = 0;
    flow::FlowOutput* output = nullptr;
    std::vector<flow::ValueInput<flow::Text>*> values;

private:
    void OnIn(flow::Flow flow);
};

/// The name of a cutscene text mode ("Character" ...), the number for one outside the enumeration.
std::string CutsceneDialogModeName(Game::GameController::CutsceneDialogMode mode);

} // namespace Talewind::NodeEditor::FlowNodes::Cutscenes
