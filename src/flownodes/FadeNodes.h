#pragma once
// Tints of the game scene. FadeFlowNode fades one layer (the location, the characters or the game
// interface) towards a colour, writing the target into the chapter save first; "Start" goes on at
// once and "Finish" comes when the fade ends. FadeInFlowNode and FadeOutFlowNode are the older
// nodes: a black full-screen fade of the book stage's screen effects when the scene has them, a wait
// of "Time" seconds either way, then "Finish"; they write nothing.
#include "flownodes/StoryNode.h"

#include "engine/AnimationCurve.h"
#include "engine/Math.h"

namespace Talewind::NodeEditor::FlowNodes {

/// The name of a layer ("Locations" ...), the number for one outside the enumeration.
std::string FXLayerName(Game::GameController::FXLayers layer);

class FadeFlowNode : public BookStoryNode {
public:
    using FXLayers = Game::GameController::FXLayers;

    const float durationDefaultValue = 1;
    const engine::Color colorDefaultValue{0, 0, 0, 1};
    const FXLayers layerDefaultValue = FXLayers::Locations;
    const engine::AnimationCurve animationCurveDefaultValue = engine::AnimationCurve::Linear(0, 0, 1, 1);

protected:
    void RegisterPorts() override;

    flow::ValueInput<float>* duration = nullptr;
    flow::ValueInput<engine::Color>* targetColor = nullptr;
    flow::ValueInput<FXLayers>* layer = nullptr;
    flow::ValueInput<engine::AnimationCurve>* animationCurve = nullptr;
    flow::FlowOutput* output = nullptr;
    flow::FlowOutput* finishOutput = nullptr;

private:
    void OnIn(flow::Flow flow);
    void OnFaded(flow::Flow flow);
};

/// The older fades: `fadeToBlack` fades the screen to black (the node named fade-in), else back.
class ScreenFadeFlowNode : public StoryNode {
protected:
    explicit ScreenFadeFlowNode(bool fadeToBlack) : _fadeToBlack(fadeToBlack) {}
    void RegisterPorts() override;

    flow::ValueInput<float>* time = nullptr;
    flow::FlowOutput* output = nullptr;
    flow::FlowOutput* finishOutput = nullptr;

private:
    void OnIn(flow::Flow flow);
    void Run(flow::Flow flow);

    bool _fadeToBlack;
    flow::TimerHandle _wait;
};

/// Marked obsolete: an opaque black overlay fades in over "Time" seconds.
class FadeInFlowNode : public ScreenFadeFlowNode {
public:
    FadeInFlowNode() : ScreenFadeFlowNode(true) {}
};

/// Marked obsolete: the black overlay fades away over "Time" seconds.
class FadeOutFlowNode : public ScreenFadeFlowNode {
public:
    FadeOutFlowNode() : ScreenFadeFlowNode(false) {}
};

} // namespace Talewind::NodeEditor::FlowNodes
