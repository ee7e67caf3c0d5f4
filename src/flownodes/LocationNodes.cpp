/*
 * Changes the background through the game controller and keeps the chapter save in step with it. A
 * location node stores the item and a neutral framing, waits for the load, then applies whatever
 * framing the save holds by then. A transform node starts its tweens and stores at once the values
 * they will end on. The two nodes meet only in locationPosition and locationScale of the working
 * chapter, so the order in which these are written and read matters.
 */
#include "flownodes/LocationNodes.h"

#include "flow/NodeSettings.h"
#include "flownodes/FlowValues.h"

namespace Talewind::NodeEditor::FlowNodes {

using Game::GameController;

engine::AnimationCurve LinearCurve() { return engine::AnimationCurve::Linear(0, 0, 1, 1); }

engine::AnimationCurve CurveOf(const flow::ValueInput<engine::AnimationCurve>* port,
                               const engine::AnimationCurve& fallback) {
    if (!port) return fallback;
    engine::AnimationCurve curve = port->value();
    return curve.length() == 0 ? fallback : curve;
}

void LocationFlowNode::ReadSettings(const flow::NodeSettings& settings) {
    settings.Read("locationItem", locationItem);
}

void LocationFlowNode::RegisterPorts() {
    BindBookParameters();
    AddFlowInput("In", [this](flow::Flow flow) { OnIn(flow); });
    AddValueOutput<engine::ObjectRef<Game::Locations::Location>>("Location", [this] { return location; });
    output = AddFlowOutput("Out");
}

void LocationFlowNode::OnIn(flow::Flow flow) {
    GameController* game = FindGameOrFail();
    if (!game) return;
    Game::SaveBookChapter& chapter = WorkingChapter(*game);
    // The reset has to come before ChangeLocation: done after the load, it would wipe out the
    // framing a transform node stored in the meantime.
    chapter.currentLocationItem = locationItem;
    chapter.locationPosition = {0, 0, 0};
    chapter.locationScale = {1, 1, 1};
    SetStatus(flow::Status::Running);
    game->ChangeLocation(BookItem(), locationItem,
                         Guard([this, flow](Game::Locations::Location* shown) { OnShown(flow, shown); }));
}

void LocationFlowNode::OnShown(flow::Flow flow, Game::Locations::Location* shown) {
    if (!CheckOutput(output)) return;
    SetStatus(flow::Status::Resting);
    // A null location is kept as well, and the branch still goes on, so nodes after this one can
    // find "Location" empty.
    location = shown;
    GameController* game = FindGameOrFail();
    if (!game) return;
    // Read now: a transform that ran while the location loaded has written its framing.
    const Game::SaveBookChapter& chapter = WorkingChapter(*game);
    // The curve is 1 throughout, so with a duration of 0 the pan and zoom land on the full saved
    // values.
    const engine::AnimationCurve snap = engine::AnimationCurve::Constant(0, 1, 1);
    game->PanLocation({chapter.locationPosition.x, chapter.locationPosition.y}, 0, snap, [] {});
    game->ZoomLocation({chapter.locationScale.x, chapter.locationScale.y}, 0, snap, [] {});
    output->Call(flow);
}

void TransformLocationFlowNode::SetZoom(bool value) {
    zoom = value;
    GatherPorts();
}

void TransformLocationFlowNode::ReadSettings(const flow::NodeSettings& settings) { settings.Read("zoom", zoom); }

void TransformLocationFlowNode::RegisterPorts() {
    BindBookParameters();
    AddFlowInput("In", [this](flow::Flow flow) { OnIn(flow); });
    moveTarget = AddValueInput<engine::Vector2>("Move Target");
    moveDuration = AddValueInput<float>("Move Duration");
    moveCurve = AddValueInput<engine::AnimationCurve>("Move Curve", LinearCurve());
    if (zoom) {
        zoomTarget = AddValueInput<engine::Vector2>("Zoom Target");
        zoomDuration = AddValueInput<float>("Zoom Duration");
        zoomCurve = AddValueInput<engine::AnimationCurve>("Zoom Curve", LinearCurve());
    } else {
        // Pointers from an earlier registration with zoom must not remain; ZoomEndsLast and
        // CurveOf take null to mean that there is no such port.
        zoomTarget = nullptr;
        zoomDuration = nullptr;
        zoomCurve = nullptr;
    }
    output = AddFlowOutput("Start");
    finishOutput = AddFlowOutput("Finish");
}

void TransformLocationFlowNode::OnIn(flow::Flow flow) {
    if (!CheckOutput(output)) return;
    GameController* game = FindGameOrFail();
    if (!game) return;
    // The "Start" branch runs before the tweens are set up and may do anything to the scene, so
    // the game and the chapter are looked up after it.
    output->Call(flow);
    SetStatus(flow::Status::Running);
    game = FindGameOrFail();
    if (!game) return;
    Game::SaveBookChapter& chapter = WorkingChapter(*game);
    if (zoom) {
        const engine::Vector2 target = flow::ValueOf(zoomTarget);
        const engine::AnimationCurve curve = CurveOf(zoomCurve, LinearCurve());
        game->ZoomLocation(target, flow::ValueOf(zoomDuration), curve, Guard([this, flow] {
                               if (ZoomEndsLast()) Finish(flow);
                           }));
        // The save gets the value at the end of the curve, not the bare target. For a target of
        // (2, 3), a curve ending at 1 stores (2, 3), one ending at 0.5 stores (1, 1.5). The z
        // value stays unused when LocationFlowNode applies the framing. The position below is
        // stored in the same way.
        const float c = curve.Evaluate(1);
        chapter.locationScale = {target.x * c, target.y * c, 0};
    }
    const engine::Vector2 target = flow::ValueOf(moveTarget);
    const engine::AnimationCurve curve = CurveOf(moveCurve, LinearCurve());
    game->PanLocation(target, flow::ValueOf(moveDuration), curve, Guard([this, flow] {
                          if (!(zoom && ZoomEndsLast())) Finish(flow);
                      }));
    const float c = curve.Evaluate(1);
    chapter.locationPosition = {target.x * c, target.y * c, 0};
}

// Asked when a tween ends, by both callbacks with opposite sense, so for unchanged durations one
// of them calls Finish and the other does nothing. Move 1 and zoom 2 leave it to the zoom; 2 and 2
// leave it to the move.
bool TransformLocationFlowNode::ZoomEndsLast() const {
    if (!moveDuration || !zoomDuration) return false;
    return zoomDuration->value() > moveDuration->value();
}

void TransformLocationFlowNode::Finish(flow::Flow flow) {
    if (!finishOutput) {
        Fail(" don't have finishOutput");
        return;
    }
    SetStatus(flow::Status::Resting);
    finishOutput->Call(flow);
}

} // namespace Talewind::NodeEditor::FlowNodes
