#pragma once
// The three skeleton renderers: one driven by its own animation state on the stage, one that draws
// inside a UI canvas, and (SkeletonAnimatorRenderer.h) one posed from the engine animator.
#include "skeleton/AnimationState.h"
#include "skeleton/SkeletonRig.h"
#include "ui/Graphic.h"
#include "ui/Renderer.h"

#include <memory>
#include <string>

namespace skeleton {

/// Drives a rig from an animation state: tracks, mixes, events.
class AnimatedRig {
public:
    AnimatedRig() = default;
    AnimatedRig(const AnimatedRig& other) : rig(other.rig), startingAnimation(other.startingAnimation),
                                            startingLoop(other.startingLoop), timeScale(other.timeScale) {}
    AnimatedRig& operator=(const AnimatedRig&) = delete;

    SkeletonRig rig;
    std::string startingAnimation;
    bool startingLoop = true;
    float timeScale = 1;
    std::shared_ptr<AnimationState> state;

    void Initialize(bool overwrite, const std::string& ownerName);
    /// Advances the state by `delta` seconds and poses the skeleton.
    void Update(float delta);
};

class SkeletonStateRenderer : public ui::Renderer {
public:
    SkeletonStateRenderer() = default;
    SkeletonStateRenderer(const SkeletonStateRenderer&) = default;

    AnimatedRig animated;
    SkeletonRig& rig() { return animated.rig; }
    engine::Color color = engine::Color::white();
    /// Off: the engine no longer steps it; callers step it with Update(dt) and LateUpdate().
    bool updateAutomatically = true;

    void Initialize(bool overwrite) { animated.Initialize(overwrite, gameObject()->name); }
    Skeleton* skeleton() const { return animated.rig.skeleton.get(); }
    AnimationState* animationState() const { return animated.state.get(); }
    void Update(float delta) { animated.Update(delta); }
    void LateUpdate() override { animated.rig.BuildMesh(); }
    void Render(const ui::Camera& camera, ui::RenderDevice& device) override;

protected:
    void Awake() override { Initialize(false); }
    void Update() override;
    bool receivesUpdates() const override { return true; }
};

class SkeletonCanvasRenderer : public ui::Graphic {
public:
    SkeletonCanvasRenderer() = default;
    SkeletonCanvasRenderer(const SkeletonCanvasRenderer&) = default;

    AnimatedRig animated;
    SkeletonRig& rig() { return animated.rig; }
    /// Skeleton units per canvas unit.
    float unitsPerCanvasUnit = 1;
    bool freeze = false;

    void Initialize(bool overwrite) { animated.Initialize(overwrite, gameObject()->name); }
    Skeleton* skeleton() const { return animated.rig.skeleton.get(); }
    AnimationState* animationState() const { return animated.state.get(); }
    void Update(float delta) { animated.Update(delta); }
    void LateUpdate() override { animated.rig.BuildMesh(); }
    void Draw(ui::UIDrawContext& ctx) override;

protected:
    void Awake() override;
    void Update() override;
    bool receivesUpdates() const override { return true; }
};

} // namespace skeleton
