#pragma once
// Cutscenes: the chapter graph shows a book cutscene (CutsceneFlowNode) and waits on its "Finish";
// the cutscene's own graph starts at OnCutsceneStartFlowNode, plays animator states, dresses its
// skeletal figures, branches by a character's race, hides its bubbles and ends the cutscene with
// CutsceneFinishFlowNode, which hands the flow back to the chapter graph.
#include "anim/Animator.h"
#include "flow/FlowNode.h"
#include "flownodes/StoryNode.h"
#include "nodeplayer/Cutscene.h"
#include "nodeplayer/CutsceneDialogController.h"
#include "skeleton/SkeletonAnimatorRenderer.h"

#include <string>
#include <utility>
#include <vector>

namespace Talewind::NodeEditor::FlowNodes {

/// Shows a book cutscene through the game: "Out" once it is placed (its "Cutscene" output then gives
/// it), "Finish" once it completed and was removed. A cutscene that cannot be loaded gives "Out" with
/// no cutscene and then "Finish" at once.
class CutsceneFlowNode : public BookStoryNode {
public:
    /// The cutscene the last call showed; none when it could not be loaded.
    engine::ObjectRef<Game::Cutscenes::Cutscene> cutscene;

protected:
    void ReadSettings(const flow::NodeSettings& settings) override;
    void RegisterPorts() override;

    Game::Cutscenes::Cutscene::Item cutsceneItem;
    flow::FlowOutput* output = nullptr;
    flow::FlowOutput* finishOutput = nullptr;

private:
    void OnIn(flow::Flow flow);
};

/// Hides every bubble of a cutscene, then "Out".
class CutsceneHideDialogFlowNode : public StoryNode {
protected:
    void RegisterPorts() override;

    flow::FlowOutput* output = nullptr;
    flow::ValueInput<engine::ObjectRef<::Talewind::Cutscenes::CutsceneDialogController>>* dialogController = nullptr;

private:
    void OnIn(flow::Flow flow);
};

} // namespace Talewind::NodeEditor::FlowNodes

namespace Talewind::NodeEditor::FlowNodes::Cutscenes {

/// The entry of a cutscene graph: "Default" with a fresh flow once the graph started.
class OnCutsceneStartFlowNode : public StoryNode {
protected:
    void RegisterPorts() override;
    void OnGraphStarted() override;

    flow::FlowOutput* output = nullptr;
};

/// Plays (or resumes) an animator state for "Time" seconds, then freezes the animator and fires
/// "Complete"; "Out" goes on at once. The timers belong to the graph's run: stopping the graph (the
/// cutscene going) cancels them, and one whose animator is gone does nothing.
class CutscenePlayFlowNode : public StoryNode {
public:
    flow::BBParameter<engine::ObjectRef<anim::Animator>> animator;

    anim::Animator* Animator() const { return animator.Get().Get(); }
    /// The timers still pending.
    size_t pendingTimers() const;

protected:
    void ReadSettings(const flow::NodeSettings& settings) override;
    void RegisterPorts() override;

    flow::ValueInput<float>* time = nullptr;
    flow::FlowOutput* complete = nullptr;
    flow::FlowOutput* output = nullptr;
    std::string animation;
    std::vector<flow::TimerHandle> timers;

private:
    void OnIn(flow::Flow flow);
};

/// Dresses a skeletal figure in a named skin, back in its setup pose; a skin the skeleton lacks is
/// logged and the figure keeps its skin.
class CutsceneSetSpineSkinFlowNode : public StoryNode {
public:
    flow::BBParameter<engine::ObjectRef<::skeleton::SkeletonAnimatorRenderer>> skeleton;

    ::skeleton::SkeletonAnimatorRenderer* Skeleton() const { return skeleton.Get().Get(); }

protected:
    void ReadSettings(const flow::NodeSettings& settings) override;
    void RegisterPorts() override;

    std::string skin;
    flow::FlowOutput* output = nullptr;

private:
    void OnIn(flow::Flow flow);
};

/// Branches by the race a character has in the saves at the graph's chapter (or the nearest earlier
/// one): one output per race of the `races` setting, named by its id, and "Default". The working save
/// of the game, or the stored saves (with a warning) where there is no game.
class CutsceneChoiceRaceFlowNode : public BookStoryNode {
public:
    /// The race the last call found; an empty key when none was saved.
    Game::Characters::CharacterRace::Item characterRace;

protected:
    void ReadSettings(const flow::NodeSettings& settings) override;
    void RegisterPorts() override;

    Game::Characters::Character::Item characterItem;
    /// The character's race ids, stored with the node.
    std::vector<Game::Characters::CharacterRace::Item> races;
    std::vector<std::pair<Game::Characters::CharacterRace::Item, flow::FlowOutput*>> outputs;
    flow::FlowOutput* defaultOutput = nullptr;

private:
    void OnIn(flow::Flow flow);
};

/// Completes the cutscene its "Cutscene" input gives; nothing without one.
class CutsceneFinishFlowNode : public StoryNode {
protected:
    void RegisterPorts() override;

    flow::ValueInput<engine::ObjectRef<Game::Cutscenes::Cutscene>>* cutscene = nullptr;
};

} // namespace Talewind::NodeEditor::FlowNodes::Cutscenes
