#pragma once
// What a slot shows: a textured quad (region) or a textured triangle mesh, optionally weighted to
// several bones. Attachments are shared between skins; Copy makes an independent one.
#include "engine/Math.h"

#include <memory>
#include <string>
#include <vector>

namespace skeleton {

struct AtlasRegion;
class Bone;
class Slot;
class Skeleton;

enum class AttachmentType : int32_t { Region, Mesh };

class Attachment {
public:
    explicit Attachment(std::string name) : name(std::move(name)) {}
    virtual ~Attachment() = default;
    virtual AttachmentType type() const = 0;
    virtual std::shared_ptr<Attachment> Copy() const = 0;

    std::string name;
    std::string path;                    // region name in the atlas (the name when empty)
    const AtlasRegion* region = nullptr; // resolved at load; may be null when the atlas lacks it
    int atlasIndex = 0;                  // which atlas of the skeleton data
    std::string materialOverride;        // set by a remapped copy: draw with this material
    std::string textureOverride;         // set by a remapped copy: a sprite texture instead of a page
    std::shared_ptr<void> rendererObject; // what draws a remapped copy (a ui::Sprite), opaque here
    engine::Color color = engine::Color::white();

    /// Triangles of the attachment in world space for `slot`: positions (x, y pairs), uvs and indices.
    virtual void ComputeWorld(const Skeleton& skeleton, const Slot& slot, std::vector<float>& positions, std::vector<float>& uvs,
                              std::vector<int>& indices) const = 0;
};

/// A sprite drawn as a quad placed relative to its bone.
class RegionAttachment : public Attachment {
public:
    using Attachment::Attachment;
    AttachmentType type() const override { return AttachmentType::Region; }
    std::shared_ptr<Attachment> Copy() const override { return std::make_shared<RegionAttachment>(*this); }

    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, width = 0, height = 0;
    /// Texture coordinates of the four corners (bottom-left, top-left, top-right, bottom-right).
    float uvs[8] = {0, 1, 0, 0, 1, 0, 1, 1};

    /// Recomputes uvs from the region.
    void UpdateRegion();
    /// A copy that draws `sprite` (a texture of its own, whose full rect is the region) with the
    /// given material; with useOriginalSize the copy keeps this attachment's width and height,
    /// otherwise it takes the sprite's size.
    std::shared_ptr<RegionAttachment> RemappedCopy(const std::string& spriteTexture, float spriteWidth,
                                                   float spriteHeight, const std::string& material,
                                                   bool useOriginalSize) const;
    void ComputeWorld(const Skeleton& skeleton, const Slot& slot, std::vector<float>& positions, std::vector<float>& uvs,
                      std::vector<int>& indices) const override;
};

/// A triangle mesh. Unweighted vertices are bone-local x, y pairs; weighted vertices list, per
/// vertex, the bones and their weights.
class MeshAttachment : public Attachment {
public:
    using Attachment::Attachment;
    AttachmentType type() const override { return AttachmentType::Mesh; }
    std::shared_ptr<Attachment> Copy() const override { return std::make_shared<MeshAttachment>(*this); }

    struct Influence {
        int bone;
        float x, y, weight;
    };
    std::vector<float> vertices;                 // unweighted: x, y per vertex
    std::vector<std::vector<Influence>> weights; // weighted: one list per vertex (empty when unweighted)
    std::vector<float> regionUVs;                // u, v per vertex within the region (0..1)
    std::vector<int> triangles;
    float width = 0, height = 0;

    int vertexCount() const {
        return static_cast<int>(weights.empty() ? vertices.size() / 2 : weights.size());
    }
    /// Maps region uvs into the page.
    std::vector<float> PageUVs() const;
    std::shared_ptr<MeshAttachment> RemappedCopy(const std::string& spriteTexture, const std::string& material) const;
    void ComputeWorld(const Skeleton& skeleton, const Slot& slot, std::vector<float>& positions, std::vector<float>& uvs,
                      std::vector<int>& indices) const override;
};

} // namespace skeleton
