/*
 * Answers lookups by name over the loaded data and works out atlas texture coordinates. Searches
 * are linear and the first match wins, so a later duplicate name is never found. Regions, bones,
 * slots and events come back as raw pointers into the vectors, which must not change while such
 * pointers are held.
 */
#include "skeleton/SkeletonData.h"

#include "skeleton/Animation.h"
#include "skeleton/Skin.h"

#include <algorithm>

namespace skeleton {

const AtlasRegion* Atlas::FindRegion(const std::string& regionName) const {
    for (auto& r : regions) {
        if (r.name == regionName) return &r;
    }
    return nullptr;
}

// Needs page sizes to be set first; a region with a bad page index or an unsized page keeps its
// old coordinates.
void Atlas::ComputeUVs() {
    for (auto& r : regions) {
        if (r.page < 0 || r.page >= static_cast<int>(pages.size())) continue;
        const AtlasPage& p = pages[r.page];
        if (p.width <= 0 || p.height <= 0) continue;
        // A turned region occupies swapped sides on the page. A 100 by 40 region at (50, 10) on a
        // 200 by 200 page covers 40 by 100, giving u 0.25, v 0.05, u2 0.45, v2 0.55.
        int w = r.rotate ? r.height : r.width;
        int h = r.rotate ? r.width : r.height;
        r.u = static_cast<float>(r.x) / p.width;
        r.v = static_cast<float>(r.y) / p.height;
        r.u2 = static_cast<float>(r.x + w) / p.width;
        r.v2 = static_cast<float>(r.y + h) / p.height;
    }
}

SkeletonData::SkeletonData() = default;
SkeletonData::~SkeletonData() = default;

int SkeletonData::FindBoneIndex(const std::string& boneName) const {
    for (auto& b : bones) {
        // The stored index is returned and then used as a subscript, here and in Skeleton, so it
        // must equal the bone's position in the vector. Slots follow the same rule.
        if (b.name == boneName) return b.index;
    }
    return -1;
}

int SkeletonData::FindSlotIndex(const std::string& slotName) const {
    for (auto& s : slots) {
        if (s.name == slotName) return s.index;
    }
    return -1;
}

const BoneData* SkeletonData::FindBone(const std::string& boneName) const {
    int i = FindBoneIndex(boneName);
    return i < 0 ? nullptr : &bones[i];
}

const SlotData* SkeletonData::FindSlot(const std::string& slotName) const {
    int i = FindSlotIndex(slotName);
    return i < 0 ? nullptr : &slots[i];
}

std::shared_ptr<Skin> SkeletonData::FindSkin(const std::string& skinName) const {
    // Only the skins list is searched; defaultSkin is found by name only if it is listed there
    // too.
    for (auto& s : skins) {
        if (s->name() == skinName) return s;
    }
    return nullptr;
}

const EventData* SkeletonData::FindEvent(const std::string& eventName) const {
    for (auto& e : events) {
        if (e.name == eventName) return &e;
    }
    return nullptr;
}

std::shared_ptr<Animation> SkeletonData::FindAnimation(const std::string& animationName) const {
    for (auto& a : animations) {
        if (a->name() == animationName) return a;
    }
    return nullptr;
}

std::vector<std::string> SkeletonData::SkinNames() const {
    std::vector<std::string> names;
    for (auto& s : skins) names.push_back(s->name());
    return names;
}

std::vector<std::string> SkeletonData::AnimationNames() const {
    std::vector<std::string> names;
    for (auto& a : animations) names.push_back(a->name());
    return names;
}

std::vector<std::string> SkeletonData::AtlasMaterials() const {
    std::vector<std::string> out;
    for (auto& atlas : atlases) {
        for (auto& page : atlas->pages) {
            for (auto& m : page.materials) {
                // The check against the output keeps first-seen order: pages with A, B and then B,
                // C give A, B, C.
                if (std::find(out.begin(), out.end(), m) == out.end()) out.push_back(m);
            }
        }
    }
    return out;
}

} // namespace skeleton
