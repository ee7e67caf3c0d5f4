#pragma once
// A posed instance of skeleton data: bones with local and world transforms, slots with their colour
// and attachment, the draw order and the skin in use.
#include "skeleton/SkeletonData.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace skeleton {

class Attachment;
class Skin;

class Bone {
public:
    Bone(const BoneData& data, Bone* parent) : _data(&data), _parent(parent) { SetToSetupPose(); }

    const BoneData& data() const { return *_data; }
    Bone* parent() const { return _parent; }

    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1; // local pose
    // World transform: (lx, ly) -> (a lx + b ly + worldX, c lx + d ly + worldY).
    float a = 1, b = 0, c = 0, d = 1, worldX = 0, worldY = 0;

    void SetToSetupPose();
    void UpdateWorldTransform(const Bone* parent, float skeletonX, float skeletonY, float skeletonScaleX,
                              float skeletonScaleY);
    engine::Vector2 LocalToWorld(float lx, float ly) const { return {a * lx + b * ly + worldX, c * lx + d * ly + worldY}; }
    float worldRotationX() const;

private:
    const BoneData* _data;
    Bone* _parent;
};

class Slot {
public:
    Slot(const SlotData& data, Bone& bone) : _data(&data), _bone(&bone) {}

    const SlotData& data() const { return *_data; }
    Bone& bone() const { return *_bone; }

    engine::Color color = engine::Color::white();
    const std::shared_ptr<Attachment>& attachment() const { return _attachment; }
    void SetAttachment(std::shared_ptr<Attachment> attachment) { _attachment = std::move(attachment); }

private:
    const SlotData* _data;
    Bone* _bone;
    std::shared_ptr<Attachment> _attachment;
};

/// Raised by SetSkin for a name the data lacks; the skeleton keeps its skin.
class SkinNotFoundError : public std::runtime_error {
public:
    explicit SkinNotFoundError(const std::string& name) : std::runtime_error("Skin not found: " + name) {}
};

class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    const SkeletonData& data() const { return *_data; }
    const std::shared_ptr<const SkeletonData>& dataPtr() const { return _data; }

    std::vector<Bone>& bones() { return _bones; }
    const std::vector<Bone>& bones() const { return _bones; }
    std::vector<Slot>& slots() { return _slots; }
    const std::vector<Slot>& slots() const { return _slots; }
    /// Slots in drawing order (back to front).
    std::vector<Slot*>& drawOrder() { return _drawOrder; }
    const std::vector<Slot*>& drawOrder() const { return _drawOrder; }

    const std::shared_ptr<Skin>& skin() const { return _skin; }
    /// Switches skins. Slots showing an attachment of the old skin show the new skin's attachment of
    /// the same name; with no old skin, each slot's setup attachment is taken from the new skin.
    void SetSkin(std::shared_ptr<Skin> skin);
    /// Throws SkinNotFoundError for an unknown name (keeping the current skin).
    void SetSkin(const std::string& skinName);
    bool TrySetSkin(const std::string& skinName);

    void SetToSetupPose();
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();

    int FindBoneIndex(const std::string& name) const { return _data->FindBoneIndex(name); }
    int FindSlotIndex(const std::string& name) const { return _data->FindSlotIndex(name); }
    Bone* FindBone(const std::string& name);
    Slot* FindSlot(const std::string& name);
    /// From the skin, then the data's default skin; nullptr when neither has it.
    std::shared_ptr<Attachment> GetAttachment(int slotIndex, const std::string& attachmentName) const;
    /// Sets a slot's attachment by name (empty name clears); false when slot or attachment is unknown.
    bool SetAttachment(const std::string& slotName, const std::string& attachmentName);

    void UpdateWorldTransform();
    /// Advances the skeleton's own clock (seconds).
    void Update(float delta) { time += delta; }

    float x = 0, y = 0, scaleX = 1, scaleY = 1;
    engine::Color color = engine::Color::white();
    float time = 0;

private:
    std::shared_ptr<const SkeletonData> _data;
    std::vector<Bone> _bones;
    std::vector<Slot> _slots;
    std::vector<Slot*> _drawOrder;
    std::shared_ptr<Skin> _skin;
};

} // namespace skeleton
