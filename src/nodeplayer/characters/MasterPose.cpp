/*
 * Pairs the bones of two rigs by object name and copies the pose pair by pair, rebuilding the
 * pairs whenever a master is joined or the component starts with one set.
 */
#include "nodeplayer/characters/MasterPose.h"

#include "engine/GameObject.h"

namespace Talewind::Utilities {

void MasterPose::JoinBones(engine::Transform* bone) {
    masterBone = bone;
    Rebuild();
    CopyPose();
}

void MasterPose::Start() {
    if (!masterBone) return;
    Rebuild();
    CopyPose();
}

void MasterPose::Rebuild() {
    _joins.clear();
    engine::Transform* root = masterBone.Get();
    if (!root) return;
    // This object first, then its descendants depth-first, inactive ones left out.
    const std::vector<engine::Transform*> own = GetComponentsInChildren<engine::Transform>(false);
    Visit(*root, own);
}

void MasterPose::Visit(engine::Transform& bone, const std::vector<engine::Transform*>& own) {
    engine::Transform* match = nullptr;
    for (engine::Transform* candidate : own) {
        // When several own bones share the name, the first in depth-first order is taken.
        if (candidate->gameObject()->name == bone.gameObject()->name) {
            match = candidate;
            break;
        }
    }
    if (!match) return;
    // A parent is recorded before its children, so CopyPose moves it first and each child's world
    // position is then set last.
    _joins.push_back({&bone, match});
    for (int i = 0; i < bone.childCount(); ++i) Visit(*bone.GetChild(i), own);
}

void MasterPose::CopyPose() {
    for (const Join& join : _joins) {
        engine::Transform* bone = join.bone.Get();
        engine::Transform* ownBone = join.ownBone.Get();
        // An end that no longer resolves skips only its own pair.
        if (!bone || !ownBone) continue;
        ownBone->SetPosition(bone->position());
        ownBone->SetEulerZ(bone->eulerZ());
        ownBone->localScale = bone->localScale;
    }
}

} // namespace Talewind::Utilities
