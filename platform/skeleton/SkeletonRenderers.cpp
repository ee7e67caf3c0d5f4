/*
 * Advances a skeleton with its animation state and draws it on the stage or on a canvas. Both
 * renderers feed the frame time to a shared kind of rig, which does nothing until Initialize has
 * made it valid.
 */
#include "skeleton/SkeletonRenderers.h"

#include "engine/Time.h"
#include "engine/Transform.h"
#include "ui/Camera.h"

namespace skeleton {

void AnimatedRig::Initialize(bool overwrite, const std::string& ownerName) {
    bool had = rig.valid();
    rig.Initialize(overwrite, ownerName);
    if (!rig.valid()) {
        state.reset();
        return;
    }
    // A rig that was already valid keeps its state, and with it the running animation, unless
    // overwriting is asked for.
    if (had && state && !overwrite) return;
    state = std::make_shared<AnimationState>(std::make_shared<AnimationStateData>(rig.skeletonDataAsset->data));
    if (!startingAnimation.empty()) state->SetAnimation(0, startingAnimation, startingLoop);
    // A zero step poses the skeleton at once.
    Update(0);
}

void AnimatedRig::Update(float delta) {
    if (!rig.valid() || !state) return;
    Skeleton& s = *rig.skeleton;
    s.Update(delta * timeScale);
    state->Update(delta * timeScale);
    state->Apply(s);
    // Comes last, so the world transforms reflect the pose just applied.
    s.UpdateWorldTransform();
}

void SkeletonStateRenderer::Update() {
    if (updateAutomatically) animated.Update(engine::Time::deltaTime());
}

void SkeletonStateRenderer::Render(const ui::Camera& camera, ui::RenderDevice& device) {
    animated.rig.DrawOnStage(camera, device, *transform(), color);
}

void SkeletonCanvasRenderer::Awake() {
    ui::Graphic::Awake();
    raycastTarget = false;
    Initialize(false);
}

void SkeletonCanvasRenderer::Update() {
    if (!freeze) animated.Update(engine::Time::deltaTime());
}

void SkeletonCanvasRenderer::Draw(ui::UIDrawContext& ctx) {
    SkeletonRig& r = animated.rig;
    if (!r.valid()) return;
    engine::Affine2D m = transform()->localToWorldMatrix();
    // Zero or less counts as 1, avoiding a division by zero; with 100, x = 250 becomes 2.5.
    float units = unitsPerCanvasUnit > 0 ? unitsPerCanvasUnit : 1;
    engine::Color tint = color * this->tint;
    tint.a *= ctx.alpha;
    r.Draw(ctx.device,
           [&](float x, float y) {
               engine::Vector3 w = m.Apply({x / units, y / units, 0});
               return engine::Vector2{w.x, w.y};
           },
           tint, material);
}

} // namespace skeleton
