#pragma once
// A skeleton posed from the engine animator of its object: the clip names of the animator's current
// and next states select skeleton animations of the same names, the states' normalised times place
// them, and a cross-fade blends the two by the next state's weight. Animator speed 0 freezes the
// figure. Its own per-frame update can be switched off so that an outsider steps it (Update(dt),
// then LateUpdate()) at a rate of its choosing.
#include "skeleton/SkeletonRig.h"
#include "ui/Renderer.h"

#include "engine/Object.h"

namespace anim {
class Animator;
}

namespace skeleton {

class SkeletonAnimatorRenderer : public ui::Renderer {
public:
    SkeletonAnimatorRenderer() = default;
    SkeletonAnimatorRenderer(const SkeletonAnimatorRenderer& other)
        : ui::Renderer(other), rig(other.rig), color(other.color), updateAutomatically(other.updateAutomatically),
          keepStateWhenDisabled(other.keepStateWhenDisabled) {}

    SkeletonRig rig;
    engine::Color color = engine::Color::white();
    /// The engine steps it each frame while set; outsiders step it when not.
    bool updateAutomatically = true;
    /// Keeps the pose (and skeleton) when the component is disabled.
    bool keepStateWhenDisabled = true;

    void Initialize(bool overwrite);
    /// Back to the setup pose with the current skin.
    void ClearState();
    Skeleton* skeleton() const { return rig.skeleton.get(); }
    anim::Animator* animator();

    /// Poses the skeleton from the animator as it is now; `delta` advances the skeleton's own clock.
    void Update(float delta);
    void LateUpdate() override { rig.BuildMesh(); }
    void Render(const ui::Camera& camera, ui::RenderDevice& device) override;

protected:
    void Awake() override { Initialize(false); }
    void Update() override;
    void OnDisable() override;
    bool receivesUpdates() const override { return true; }

private:
    engine::ObjectRef<anim::Animator> _animator;
};

} // namespace skeleton
