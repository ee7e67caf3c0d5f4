/*
 * Runs two kinds of fade node, both of which fire "Start" first and "Finish" when the fade is
 * over. The layer fade stores its target colour in the chapter save and relies on the game to call
 * back at the end. The screen fade saves nothing and relies on its own timer, so it finishes even
 * when the scene has no screen effects. In both, whatever hangs on "Start" is called before the
 * fade begins.
 */
#include "flownodes/FadeNodes.h"

#include "engine/GameObject.h"
#include "flownodes/LocationNodes.h"
#include "inkstage/ScreenFX.h"

namespace Talewind::NodeEditor::FlowNodes {

using Game::GameController;

std::string FXLayerName(GameController::FXLayers layer) {
    switch (layer) {
    case GameController::FXLayers::Locations: return "Locations";
    case GameController::FXLayers::Characters: return "Characters";
    case GameController::FXLayers::Cutscenes: return "Cutscenes";
    case GameController::FXLayers::UI: return "UI";
    }
    return std::to_string(static_cast<int32_t>(layer));
}

void FadeFlowNode::RegisterPorts() {
    BindBookParameters();
    duration = AddValueInput<float>("Duration", durationDefaultValue);
    targetColor = AddValueInput<engine::Color>("Target", colorDefaultValue);
    layer = AddValueInput<FXLayers>("Layer", layerDefaultValue);
    animationCurve = AddValueInput<engine::AnimationCurve>("Curve", animationCurveDefaultValue);
    AddFlowInput("In", [this](flow::Flow flow) { OnIn(flow); });
    output = AddFlowOutput("Start");
    finishOutput = AddFlowOutput("Finish");
}

void FadeFlowNode::OnIn(flow::Flow flow) {
    if (!CheckOutput(output)) return;
    GameController* game = FindGameOrFail();
    if (!game) return;
    SetStatus(flow::Status::Running);
    output->Call(flow);
    // The game is looked up again because the nodes behind "Start" have just been called and may
    // have changed what is running. The pointer from before the call is not reused.
    game = FindGameOrFail();
    if (!game) return;
    Game::SaveBookChapter& chapter = WorkingChapter(*game);
    // Layer, colour, duration and curve are read only after "Start", so values set by that branch
    // already count for this fade.
    const FXLayers which = flow::ValueOf(layer, layerDefaultValue);
    const engine::Color target = flow::ValueOf(targetColor, colorDefaultValue);
    const float seconds = flow::ValueOf(duration, durationDefaultValue);
    const engine::AnimationCurve curve = CurveOf(animationCurve, animationCurveDefaultValue);
    auto onFaded = Guard([this, flow] { OnFaded(flow); });
    switch (which) {
    case FXLayers::UI:
        // The save receives the target before the fade runs, so it holds the end state even while
        // the picture is still changing.
        chapter.uiFade = target;
        // Only the alpha reaches the interface fade: a target of (1, 0, 0, 0.5) is saved whole but
        // fades to 0.5.
        game->FadeUI(target.a, seconds, curve, std::move(onFaded));
        return;
    case FXLayers::Characters:
        chapter.charactersFade = target;
        game->FadeCharacters(target, seconds, curve, std::move(onFaded));
        return;
    case FXLayers::Locations:
        chapter.locationsFade = target;
        game->FadeLocations(target, seconds, curve, std::move(onFaded));
        return;
    case FXLayers::Cutscenes: break;
    }
    // Cutscenes (and any other layer) cannot be faded: the warning, and "Finish" goes on.
    WarnNotImplemented(FXLayerName(which));
    // Called directly, as no fade was started that could call back. Nothing was written to the
    // chapter save on this path.
    OnFaded(flow);
}

void FadeFlowNode::OnFaded(flow::Flow flow) {
    if (!CheckOutput(finishOutput)) return;
    SetStatus(flow::Status::Resting);
    finishOutput->Call(flow);
}

void ScreenFadeFlowNode::RegisterPorts() {
    time = AddValueInput<float>("Time");
    AddFlowInput("In", [this](flow::Flow flow) { OnIn(flow); });
    output = AddFlowOutput("Start");
    finishOutput = AddFlowOutput("Finish");
}

void ScreenFadeFlowNode::OnIn(flow::Flow flow) {
    if (!CheckOutput(output)) return;
    if (!FindGameOrFail()) return;
    output->Call(flow);
    SetStatus(flow::Status::Running);
    // Entering again while a wait is pending drops the old wait, so its "Finish" does not come in
    // addition to the new one.
    _wait.Cancel();
    Run(flow);
}

void ScreenFadeFlowNode::Run(flow::Flow flow) {
    // Tested before the timer starts, because the timer's handler uses this output without a check
    // of its own.
    if (!finishOutput) {
        Fail(" don't have finishOutput");
        return;
    }
    const float seconds = flow::ValueOf(time);
    if (auto* fx = engine::FindObjectOfType<Quorvane::Talewind::MScreenFX>()) {
        // The screen effects name the picture: fading the overlay in is fading the picture out.
        if (_fadeToBlack) {
            fx->FadeOut(seconds, "000000");
        } else {
            fx->FadeIn(seconds, "000000");
        }
    }
    // The wait runs beside the effect and does not listen to it; both get the same number of
    // seconds. The handle is kept so that the next entry can cancel it.
    _wait = StartTimer(seconds, [this, flow] {
        SetStatus(flow::Status::Resting);
        finishOutput->Call(flow);
    });
}

} // namespace Talewind::NodeEditor::FlowNodes
