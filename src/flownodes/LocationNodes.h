#pragma once
// The background of the game scene: showing one of the book's locations (the framing reset) and
// panning, and when asked zooming, its pivot. Both write the framing into the chapter save before
// anything is seen, so that a resumed chapter gets it back at once.
#include "flownodes/StoryNode.h"

#include "engine/AnimationCurve.h"
#include "engine/Object.h"

namespace Talewind::NodeEditor::FlowNodes {

/// A curve port's curve; `fallback` when the port is not registered or its curve has no keys.
engine::AnimationCurve CurveOf(const flow::ValueInput<engine::AnimationCurve>* port,
                               const engine::AnimationCurve& fallback);

/// The straight curve from (0, 0) to (1, 1), the default of every curve port here.
engine::AnimationCurve LinearCurve();

/// Shows a location; the saved framing (reset to the origin and scale 1) is snapped to when it is shown.
class LocationFlowNode : public BookStoryNode {
public:
    /// The location the last call showed; none when it could not be loaded.
    engine::ObjectRef<Game::Locations::Location> location;

protected:
    void ReadSettings(const flow::NodeSettings& settings) override;
    void RegisterPorts() override;

    Game::Locations::Location::Item locationItem;
    flow::FlowOutput* output = nullptr;

private:
    void OnIn(flow::Flow flow);
    void OnShown(flow::Flow flow, Game::Locations::Location* shown);
};

/// Pans the location pivot to a point and, with `zoom`, scales it; "Start" goes on at once, "Finish"
/// comes from the tween meant to end last (the move when the durations are equal).
class TransformLocationFlowNode : public BookStoryNode {
public:
    bool Zoom() const { return zoom; }
    /// Editor change of the port-changing setting; the ports are registered again.
    void SetZoom(bool value);

protected:
    void ReadSettings(const flow::NodeSettings& settings) override;
    void RegisterPorts() override;

    bool zoom = false;
    flow::ValueInput<engine::Vector2>* moveTarget = nullptr;
    flow::ValueInput<float>* moveDuration = nullptr;
    flow::ValueInput<engine::AnimationCurve>* moveCurve = nullptr;
    flow::ValueInput<engine::Vector2>* zoomTarget = nullptr;
    flow::ValueInput<float>* zoomDuration = nullptr;
    flow::ValueInput<engine::AnimationCurve>* zoomCurve = nullptr;
    flow::FlowOutput* output = nullptr;
    flow::FlowOutput* finishOutput = nullptr;

private:
    void OnIn(flow::Flow flow);
    /// Both durations registered and the zoom's the longer one.
    bool ZoomEndsLast() const;
    void Finish(flow::Flow flow);
};

} // namespace Talewind::NodeEditor::FlowNodes
