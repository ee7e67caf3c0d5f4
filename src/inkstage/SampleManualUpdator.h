#pragma once
// Steps a character's animator-driven skeleton renderer at a fixed frame rate instead of every frame.
// The engine animator keeps running each frame; only the skeleton's pose is sampled from it, at most
// once a frame, and the remainder of the gathered time keeps the rhythm's phase.
#include "engine/Component.h"
#include "engine/Object.h"

namespace skeleton {
class SkeletonAnimatorRenderer;
}

namespace Quorvane::Talewind {

class SampleManualUpdator : public engine::Component {
public:
    SampleManualUpdator() = default;
    SampleManualUpdator(const SampleManualUpdator& other)
        : engine::Component(other), timeBetweenFrames(other.timeBetweenFrames) {}

    /// Frames per second of the pose. Writing 0 or less gives 24.
    float Fps() const { return 1.0f / timeBetweenFrames; }
    void SetFps(float value) { timeBetweenFrames = value > 0 ? 1.0f / value : kDefaultInterval; }

    /// The renderer on this object, looked up on first use; null when there is none.
    skeleton::SkeletonAnimatorRenderer* Component();
    /// Updates and late-updates the renderer at once, outside the rhythm.
    void ForceUpdate();

    static constexpr float kDefaultInterval = 1.0f / 24.0f;
    /// Seconds between two poses; always above 0.
    float timeBetweenFrames = kDefaultInterval;
    /// Seconds gathered since the last pose.
    float accumulator = 0;
    /// A pose was taken this frame and its mesh is still to be built.
    bool doLateUpdate = false;

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    engine::ObjectRef<skeleton::SkeletonAnimatorRenderer> _component;
};

} // namespace Quorvane::Talewind
