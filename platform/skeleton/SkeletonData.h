#pragma once
// Immutable data of a skeletal figure: bones, slots, skins, animations and events, and the atlas its
// attachments draw from. Loaded once (SkeletonJson) and shared by every Skeleton made from it.
#include "engine/Math.h"
#include "ui/Material.h"

#include <memory>
#include <string>
#include <vector>

namespace skeleton {

class Skin;
class Animation;

struct BoneData {
    int index = 0;
    std::string name;
    int parent = -1;   // index of the parent bone, -1 for the root
    float length = 0;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1; // setup pose, degrees
};

struct SlotData {
    int index = 0;
    std::string name;
    int bone = 0;
    engine::Color color = engine::Color::white();
    std::string attachmentName; // setup attachment; empty for none
    ui::BlendMode blendMode = ui::BlendMode::Alpha;
};

struct EventData {
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

/// One page of an atlas: a PNG file and the materials that draw it.
struct AtlasPage {
    std::string file;   // relative to the atlas file
    int width = 0, height = 0;
    std::vector<std::string> materials;
};

/// A named rectangle of a page. Offsets and original size describe whitespace trimmed from the image.
struct AtlasRegion {
    std::string name;
    int page = 0;
    int x = 0, y = 0, width = 0, height = 0;
    float offsetX = 0, offsetY = 0;
    int originalWidth = 0, originalHeight = 0;
    bool rotate = false; // stored turned 90 degrees clockwise on the page
    /// Texture coordinates of the region's corners (u, v in [0,1]).
    float u = 0, v = 0, u2 = 0, v2 = 0;
};

class Atlas {
public:
    std::string name;
    std::string folder; // where page files are found
    std::vector<AtlasPage> pages;
    std::vector<AtlasRegion> regions;
    const AtlasRegion* FindRegion(const std::string& regionName) const;
    /// Computes u, v, u2, v2 of every region from the page sizes.
    void ComputeUVs();
};

class SkeletonData {
public:
    SkeletonData();
    ~SkeletonData();

    std::string name;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<std::shared_ptr<Skin>> skins;
    std::shared_ptr<Skin> defaultSkin;
    std::vector<EventData> events;
    std::vector<std::shared_ptr<Animation>> animations;
    std::vector<std::shared_ptr<Atlas>> atlases;
    float width = 0, height = 0;

    int FindBoneIndex(const std::string& boneName) const;
    int FindSlotIndex(const std::string& slotName) const;
    const BoneData* FindBone(const std::string& boneName) const;
    const SlotData* FindSlot(const std::string& slotName) const;
    std::shared_ptr<Skin> FindSkin(const std::string& skinName) const;
    const EventData* FindEvent(const std::string& eventName) const;
    std::shared_ptr<Animation> FindAnimation(const std::string& animationName) const;
    std::vector<std::string> SkinNames() const;
    std::vector<std::string> AnimationNames() const;
    /// Every material name of every atlas page, in order, without repeats.
    std::vector<std::string> AtlasMaterials() const;
};

} // namespace skeleton
