#pragma once
// Camera zoom and object positions chosen by the screen's aspect (width / height). Tables go from
// narrow to wide screens: the first entry is the default, and every later entry whose ratio the aspect
// exceeds overrides the ones before.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "ui/Camera.h"

#include <vector>

namespace Talewind::Utilities {

/// Ratio x:y (0:0 is not a number and never matches).
struct AspectRatioValue {
    int x = 0;
    int y = 0;
};

struct AspectRatio {
    AspectRatioValue aspectRatio;
    float aspectCorrect = 0;
    float orthoSize = 0;
};

class CameraAspectController : public engine::Component {
public:
    std::vector<AspectRatio> aspectRatios;
    ui::Camera* Cam() const { return _camera.Get(); }
    void RecalculateAspect();

protected:
    void Awake() override { _camera = GetComponent<ui::Camera>(); }
    void Start() override { RecalculateAspect(); }
    bool receivesUpdates() const override { return false; }

private:
    engine::ObjectRef<ui::Camera> _camera;
};

} // namespace Talewind::Utilities

namespace Quorvane::Talewind::Utils {

struct AspectRatioData {
    float aspectRatioBorder = 0;
    float orthoSize = 0;
};

/// The older form: each entry whose border the aspect exceeds sets the size; no default entry.
class CameraAspectController : public engine::Component {
public:
    std::vector<AspectRatioData> aspectRatiosData;
    ui::Camera* Cam() const { return _camera.Get(); }

protected:
    void Awake() override;
    bool receivesUpdates() const override { return false; }

private:
    engine::ObjectRef<ui::Camera> _camera;
};

} // namespace Quorvane::Talewind::Utils

struct PivotsAspectPosition {
    Talewind::Utilities::AspectRatioValue aspect;
    float aspectCorrect = 0;
    engine::Vector3 position;
};

class PositionAspectController : public engine::Component {
public:
    /// Editor-set: the camera whose aspect counts (a scene object).
    engine::ObjectRef<ui::Camera> cam;
    std::vector<PivotsAspectPosition> pivotsAspectPositions;
    void RecalculateAspectPositions();

protected:
    void Awake() override;
    void Start() override { RecalculateAspectPositions(); }
    bool receivesUpdates() const override { return false; }
};
