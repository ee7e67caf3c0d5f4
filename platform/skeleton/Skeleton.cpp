/*
 * Poses a skeleton by copying setup values from the shared data into bones and slots, turning
 * local bone poses into world transforms and picking attachments through the skin in use. Parent
 * links, slot bones and the draw order are raw pointers into vectors the constructor fills, so
 * those vectors must not grow or be reordered later. A changed local bone value reaches the world
 * transforms only at the next UpdateWorldTransform.
 */
#include "skeleton/Skeleton.h"

#include "skeleton/Attachment.h"
#include "skeleton/Skin.h"

#include <cmath>

namespace skeleton {

void Bone::SetToSetupPose() {
    x = _data->x;
    y = _data->y;
    rotation = _data->rotation;
    scaleX = _data->scaleX;
    scaleY = _data->scaleY;
}

// Builds the local rotation and scale matrix, then multiplies it by the parent's, which must
// already be up to date. With a parent turned 90 degrees at worldX 10, worldY 0 (a 0, b -1, c 1, d
// 0), a child at x 5, y 0 lands at (10, 5). Skeleton position and scale enter only at a bone
// without a parent; children inherit them.
void Bone::UpdateWorldTransform(const Bone* parent, float skeletonX, float skeletonY, float skeletonScaleX,
                                float skeletonScaleY) {
    float rad = rotation * engine::Mathf::Deg2Rad;
    float cs = std::cos(rad), sn = std::sin(rad);
    float la = cs * scaleX, lb = -sn * scaleY, lc = sn * scaleX, ld = cs * scaleY;
    if (!parent) {
        a = la * skeletonScaleX;
        b = lb * skeletonScaleX;
        c = lc * skeletonScaleY;
        d = ld * skeletonScaleY;
        worldX = x * skeletonScaleX + skeletonX;
        worldY = y * skeletonScaleY + skeletonY;
        return;
    }
    a = parent->a * la + parent->b * lc;
    b = parent->a * lb + parent->b * ld;
    c = parent->c * la + parent->d * lc;
    d = parent->c * lb + parent->d * ld;
    worldX = parent->a * x + parent->b * y + parent->worldX;
    worldY = parent->c * x + parent->d * y + parent->worldY;
}

float Bone::worldRotationX() const { return std::atan2(c, a) * engine::Mathf::Rad2Deg; }

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) {
    // Reserving first keeps the parent pointers taken below valid while bones are appended.
    _bones.reserve(_data->bones.size());
    for (auto& bd : _data->bones) {
        // Only bones already built can be parents, so data must list a parent before its children;
        // any other index makes the bone a root.
        Bone* parent = bd.parent >= 0 && bd.parent < static_cast<int>(_bones.size()) ? &_bones[bd.parent] : nullptr;
        _bones.emplace_back(bd, parent);
    }
    _slots.reserve(_data->slots.size());
    for (auto& sd : _data->slots) {
        int bone = sd.bone >= 0 && sd.bone < static_cast<int>(_bones.size()) ? sd.bone : 0;
        _slots.emplace_back(sd, _bones[bone]);
    }
    SetToSetupPose();
    UpdateWorldTransform();
}

void Skeleton::SetSkin(std::shared_ptr<Skin> skin) {
    if (skin == _skin) return;
    if (skin) {
        if (_skin) {
            for (size_t i = 0; i < _slots.size(); ++i) {
                const auto& current = _slots[i].attachment();
                if (!current) continue;
                // A slot whose attachment name the new skin lacks keeps showing the old one.
                if (auto replacement = skin->GetAttachment(static_cast<int>(i), current->name)) {
                    _slots[i].SetAttachment(replacement);
                }
            }
        } else {
            for (size_t i = 0; i < _slots.size(); ++i) {
                const std::string& setup = _slots[i].data().attachmentName;
                if (setup.empty()) continue;
                if (auto a = skin->GetAttachment(static_cast<int>(i), setup)) _slots[i].SetAttachment(a);
            }
        }
    }
    // A null skin only drops the reference; slots keep their attachments until something resets
    // them.
    _skin = std::move(skin);
}

void Skeleton::SetSkin(const std::string& skinName) {
    auto skin = _data->FindSkin(skinName);
    if (!skin) throw SkinNotFoundError(skinName);
    SetSkin(std::move(skin));
}

bool Skeleton::TrySetSkin(const std::string& skinName) {
    auto skin = _data->FindSkin(skinName);
    if (!skin) return false;
    SetSkin(std::move(skin));
    return true;
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (auto& b : _bones) b.SetToSetupPose();
}

void Skeleton::SetSlotsToSetupPose() {
    _drawOrder.clear();
    for (size_t i = 0; i < _slots.size(); ++i) {
        Slot& slot = _slots[i];
        _drawOrder.push_back(&slot);
        slot.color = slot.data().color;
        const std::string& setup = slot.data().attachmentName;
        // The lookup goes through the skin in use, so resetting the pose keeps the skin; a setup
        // name found nowhere empties the slot.
        slot.SetAttachment(setup.empty() ? nullptr : GetAttachment(static_cast<int>(i), setup));
    }
}

Bone* Skeleton::FindBone(const std::string& name) {
    int i = FindBoneIndex(name);
    return i < 0 ? nullptr : &_bones[i];
}

Slot* Skeleton::FindSlot(const std::string& name) {
    int i = FindSlotIndex(name);
    return i < 0 ? nullptr : &_slots[i];
}

std::shared_ptr<Attachment> Skeleton::GetAttachment(int slotIndex, const std::string& attachmentName) const {
    if (_skin) {
        if (auto a = _skin->GetAttachment(slotIndex, attachmentName)) return a;
    }
    if (_data->defaultSkin) return _data->defaultSkin->GetAttachment(slotIndex, attachmentName);
    return nullptr;
}

bool Skeleton::SetAttachment(const std::string& slotName, const std::string& attachmentName) {
    int i = FindSlotIndex(slotName);
    if (i < 0) return false;
    if (attachmentName.empty()) {
        _slots[i].SetAttachment(nullptr);
        return true;
    }
    auto a = GetAttachment(i, attachmentName);
    // On failure the slot keeps what it showed.
    if (!a) return false;
    _slots[i].SetAttachment(std::move(a));
    return true;
}

void Skeleton::UpdateWorldTransform() {
    // One pass is enough because the constructor stores every parent ahead of its children.
    for (auto& b : _bones) b.UpdateWorldTransform(b.parent(), x, y, scaleX, scaleY);
}

} // namespace skeleton
