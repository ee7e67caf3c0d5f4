/*
 * Drives a skeleton from an engine animator: each step advances the skeleton's clock, applies the
 * clips of every weighted layer to the local pose and then refreshes the world transforms. Update
 * only poses; the mesh is built in LateUpdate, so whoever steps the component must call them in
 * that order before drawing.
 */
#include "skeleton/SkeletonAnimatorRenderer.h"

#include "skeleton/Animation.h"

#include "anim/Animator.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "ui/Camera.h"

#include <cmath>

namespace skeleton {

void SkeletonAnimatorRenderer::Initialize(bool overwrite) {
    rig.Initialize(overwrite, gameObject()->name);
    // A zero step poses the figure at once without moving its clock.
    if (rig.valid()) Update(0);
}

void SkeletonAnimatorRenderer::ClearState() {
    if (!rig.valid()) return;
    rig.skeleton->SetToSetupPose();
    rig.skeleton->UpdateWorldTransform();
}

anim::Animator* SkeletonAnimatorRenderer::animator() {
    // The lookup is repeated for as long as the reference is empty, so an animator added later is
    // still found.
    if (!_animator) _animator = GetComponent<anim::Animator>();
    return _animator.Get();
}

namespace {

// Animation time of a state's normalised time: wrapped for a looping state, held at the end otherwise.
float TimeIn(const Animation& a, float normalizedTime, bool loop) {
    // With a duration of 2 and normalised time 1.75, t is 3.5: a loop gives 1.5, a single run
    // stays at 2. The duration test keeps fmod from dividing by zero, which would yield NaN.
    float t = normalizedTime * a.duration();
    if (loop && a.duration() > 0) return std::fmod(t, a.duration());
    return std::min(t, a.duration());
}

} // namespace

void SkeletonAnimatorRenderer::Update(float delta) {
    if (!rig.valid()) return;
    Skeleton& s = *rig.skeleton;
    s.Update(delta);
    anim::Animator* a = animator();
    if (a && a->controller()) {
        const SkeletonData& data = s.data();
        for (int layer = 0; layer < a->layerCount(); ++layer) {
            // The base layer counts as full weight whatever the animator reports for it.
            float layerWeight = layer == 0 ? 1.0f : a->GetLayerWeight(layer);
            if (layerWeight <= 0) continue;
            auto current = a->GetCurrentAnimatorClipInfo(layer);
            anim::AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(layer);
            float nextWeight = 0;
            std::vector<anim::AnimatorClipInfo> next;
            anim::AnimatorStateInfo nextInfo;
            if (a->IsInTransition(layer)) {
                next = a->GetNextAnimatorClipInfo(layer);
                nextInfo = a->GetNextAnimatorStateInfo(layer);
                // Only the first clip of each state is used, so its weight alone stands for the
                // whole cross-fade.
                if (!next.empty()) nextWeight = next.front().weight;
            }
            if (!current.empty() && current.front().clip) {
                if (auto anim = data.FindAnimation(current.front().clip->name)) {
                    // The current clip goes on at full layer weight and the next is mixed over it.
                    // With layer weight 0.8 and next weight 0.25, the weights are 0.8, then 0.2.
                    // The two flags go to one side only, changing over at 0.5.
                    anim->Apply(s, -1, TimeIn(*anim, info.normalizedTime, info.loop), false, nullptr,
                                {layerWeight, nextWeight < 0.5f, nextWeight < 0.5f});
                }
            }
            if (!next.empty() && next.front().clip && nextWeight > 0) {
                if (auto anim = data.FindAnimation(next.front().clip->name)) {
                    anim->Apply(s, -1, TimeIn(*anim, nextInfo.normalizedTime, nextInfo.loop), false, nullptr,
                                {nextWeight * layerWeight, nextWeight >= 0.5f, nextWeight >= 0.5f});
                }
            }
        }
    }
    s.UpdateWorldTransform();
}

void SkeletonAnimatorRenderer::Update() {
    if (updateAutomatically) Update(engine::Time::deltaTime());
}

void SkeletonAnimatorRenderer::OnDisable() {
    ui::Renderer::OnDisable();
    if (!keepStateWhenDisabled) rig.Clear();
}

void SkeletonAnimatorRenderer::Render(const ui::Camera& camera, ui::RenderDevice& device) {
    rig.DrawOnStage(camera, device, *transform(), color);
}

} // namespace skeleton
