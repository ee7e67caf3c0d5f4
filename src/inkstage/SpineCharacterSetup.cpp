/*
 * Settles on one renderer, keeps its skeleton from Awake on and dresses that skeleton in a skin
 * merged from parts. Animation picks and caches the renderer, RigOf gets at its rig whatever its
 * type, and Awake and InitialSkin build on the two. ProcessSkinBySpriteParts works on the skeleton
 * kept in Awake and does nothing before that.
 */
#include "inkstage/SpineCharacterSetup.h"

#include "engine/GameObject.h"
#include "skeleton/SkeletonAnimatorRenderer.h"
#include "skeleton/SkeletonRenderers.h"
#include "skeleton/Skin.h"

namespace Quorvane::Talewind {

skeleton::SkeletonRig* RigOf(engine::Component* renderer) {
    if (auto* r = dynamic_cast<skeleton::SkeletonStateRenderer*>(renderer)) return &r->rig();
    if (auto* r = dynamic_cast<skeleton::SkeletonAnimatorRenderer*>(renderer)) return &r->rig;
    if (auto* r = dynamic_cast<skeleton::SkeletonCanvasRenderer*>(renderer)) return &r->rig();
    return nullptr;
}

engine::Component* SpineCharacterSetup::Animation() {
    if (_animation) return _animation.Get();
    auto first = [this]() -> engine::Component* {
        if (stateRenderer) return stateRenderer.Get();
        if (animatorRenderer) return animatorRenderer.Get();
        if (canvasRenderer) return canvasRenderer.Get();
        return nullptr;
    };
    engine::Component* found = first();
    // The lookup runs only when no reference is set at all, so one set by hand is not joined by
    // the others. If nothing turns up, the cache stays empty and the next call searches again.
    if (!found) {
        stateRenderer = GetComponent<skeleton::SkeletonStateRenderer>();
        animatorRenderer = GetComponent<skeleton::SkeletonAnimatorRenderer>();
        canvasRenderer = GetComponent<skeleton::SkeletonCanvasRenderer>();
        found = first();
    }
    _animation = found;
    return found;
}

std::string SpineCharacterSetup::InitialSkin() {
    skeleton::SkeletonRig* rig = RigOf(Animation());
    return rig ? rig->initialSkinName : std::string();
}

void SpineCharacterSetup::Awake() {
    skeleton::SkeletonRig* rig = RigOf(Animation());
    if (!rig) throw UnassignedReferenceException(gameObject()->name + ": Not all initialize!");
    // The renderer may wake after this component: make its skeleton now, as it would.
    if (!rig->valid()) rig->Initialize(false, gameObject()->name);
    _skeleton = rig->skeleton;
    _skeletonData = _skeleton ? _skeleton->dataPtr() : nullptr;
}

void SpineCharacterSetup::ProcessSkinBySpriteParts(const std::vector<std::string>* spineParts) {
    if (!_skeleton) return;
    std::vector<std::string> initial;
    if (!spineParts || spineParts->empty()) {
        // An empty initial skin name is skipped in the loop below, which leaves the combined skin
        // without parts.
        initial.push_back(InitialSkin());
        spineParts = &initial;
    }
    auto combined = std::make_shared<skeleton::Skin>(kSkinName);
    for (const std::string& name : *spineParts) {
        if (name.empty() || name == kNoPart) continue;
        if (auto part = _skeletonData->FindSkin(name)) combined->AddSkin(*part);
    }
    // The slots are reset once more after SetSkin so that their setup attachments are looked up in
    // the new skin; this first reset still works with the skin before it.
    _skeleton->SetToSetupPose();
    _skeleton->SetSkin(combined);
    _skeleton->SetSlotsToSetupPose();
    _skeleton->Update(0);
    // The three renderers share one skeleton.
    if (auto* r = stateRenderer.Get()) r->rig().skeleton = _skeleton;
    if (auto* r = animatorRenderer.Get()) r->rig.skeleton = _skeleton;
    if (auto* r = canvasRenderer.Get()) r->rig().skeleton = _skeleton;
}

} // namespace Quorvane::Talewind
