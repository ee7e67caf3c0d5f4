/*
 * Turns region and mesh attachments into world-space triangles, appended to position, uv and index
 * buffers that several attachments can share. Each ComputeWorld takes the vertex count already
 * present as its index base, then places its points through bones. A region quad uses uvs cached
 * by UpdateRegion, while a mesh maps its uvs on each call. The remapped copies drop the atlas
 * region and show a separate texture instead, leaving the source attachment unchanged.
 */
#include "skeleton/Attachment.h"

#include "skeleton/Skeleton.h"

#include <cmath>

namespace skeleton {

// Has to run again after the region changes, because ComputeWorld reads only the cached uvs. The
// four pairs follow the quad's corner order: bottom-left, top-left, top-right, bottom-right.
// Without a region the uvs stay as they are.
void RegionAttachment::UpdateRegion() {
    if (!region) return;
    if (region->rotate) {
        // Stored turned clockwise: the image's bottom-left is the page rect's top-left.
        float c[8] = {region->u, region->v, region->u2, region->v, region->u2, region->v2, region->u, region->v2};
        std::copy(std::begin(c), std::end(c), uvs);
    } else {
        float c[8] = {region->u, region->v2, region->u, region->v, region->u2, region->v, region->u2, region->v2};
        std::copy(std::begin(c), std::end(c), uvs);
    }
}

std::shared_ptr<RegionAttachment> RegionAttachment::RemappedCopy(const std::string& spriteTexture, float spriteWidth,
                                                                 float spriteHeight, const std::string& material,
                                                                 bool useOriginalSize) const {
    auto copy = std::make_shared<RegionAttachment>(*this);
    // With no region, ComputeWorld skips the whitespace trim and UpdateRegion does nothing, so the
    // full-texture uvs set below stay in place.
    copy->region = nullptr;
    copy->textureOverride = spriteTexture;
    copy->materialOverride = material;
    float c[8] = {0, 1, 0, 0, 1, 0, 1, 1};
    std::copy(std::begin(c), std::end(c), copy->uvs);
    if (!useOriginalSize) {
        copy->width = spriteWidth;
        copy->height = spriteHeight;
    }
    return copy;
}

void RegionAttachment::ComputeWorld(const Skeleton&, const Slot& slot, std::vector<float>& positions, std::vector<float>& outUvs,
                                    std::vector<int>& indices) const {
    // Corners of the quad in the attachment's frame, trimmed by the region's whitespace offsets.
    float w = width, h = height;
    float left = -w / 2, bottom = -h / 2, right = w / 2, top = h / 2;
    // The check also keeps the divisions below from dividing by zero.
    if (region && region->originalWidth > 0 && region->originalHeight > 0) {
        float sx = w / region->originalWidth, sy = h / region->originalHeight;
        left += region->offsetX * sx;
        bottom += region->offsetY * sy;
        // Measured from the already shifted left edge. For width 100, original width 50, offset 5
        // and region width 40, sx is 2, left goes from -50 to -40 and right becomes 40.
        right = left + region->width * sx;
        top = bottom + region->height * sy;
    }
    left *= scaleX;
    right *= scaleX;
    bottom *= scaleY;
    top *= scaleY;
    // The order matters: the corners are scaled about the attachment's origin, then rotated, then
    // moved by x and y, and only then taken through the bone.
    float rad = rotation * engine::Mathf::Deg2Rad;
    float cs = std::cos(rad), sn = std::sin(rad);
    float corners[8] = {left, bottom, left, top, right, top, right, bottom};
    const Bone& bone = slot.bone();
    // Positions hold two floats per vertex. The base must be read before the quad is appended, or
    // the indices would point past it.
    int base = static_cast<int>(positions.size() / 2);
    for (int i = 0; i < 4; ++i) {
        float lx = corners[2 * i] * cs - corners[2 * i + 1] * sn + x;
        float ly = corners[2 * i] * sn + corners[2 * i + 1] * cs + y;
        engine::Vector2 p = bone.LocalToWorld(lx, ly);
        positions.push_back(p.x);
        positions.push_back(p.y);
        outUvs.push_back(uvs[2 * i]);
        outUvs.push_back(uvs[2 * i + 1]);
    }
    // Two triangles share the diagonal from bottom-left to top-right; this relies on the corner
    // order above.
    for (int i : {0, 1, 2, 2, 3, 0}) indices.push_back(base + i);
}

std::vector<float> MeshAttachment::PageUVs() const {
    std::vector<float> out(regionUVs.size());
    // Without a region the rectangle is the whole 0..1 range, so the uvs pass through unchanged.
    // Otherwise they are scaled into it: u 0.25 and u2 0.75 turn 0.5 into 0.5 and 1 into 0.75.
    float u = 0, v = 0, du = 1, dv = 1;
    bool rotate = false;
    if (region) {
        u = region->u;
        v = region->v;
        du = region->u2 - region->u;
        dv = region->v2 - region->v;
        rotate = region->rotate;
    }
    for (size_t i = 0; i + 1 < regionUVs.size(); i += 2) {
        float ru = regionUVs[i], rv = regionUVs[i + 1];
        if (rotate) {
            out[i] = u + rv * du;
            out[i + 1] = v + (1 - ru) * dv;
        } else {
            out[i] = u + ru * du;
            out[i + 1] = v + rv * dv;
        }
    }
    return out;
}

std::shared_ptr<MeshAttachment> MeshAttachment::RemappedCopy(const std::string& spriteTexture,
                                                             const std::string& material) const {
    auto copy = std::make_shared<MeshAttachment>(*this);
    copy->region = nullptr;
    copy->textureOverride = spriteTexture;
    copy->materialOverride = material;
    return copy;
}

void MeshAttachment::ComputeWorld(const Skeleton& skeleton, const Slot& slot, std::vector<float>& positions, std::vector<float>& outUvs,
                                  std::vector<int>& indices) const {
    int base = static_cast<int>(positions.size() / 2);
    int count = vertexCount();
    // An unweighted mesh follows its slot's bone alone. Otherwise weights needs an entry for each
    // vertex.
    if (weights.empty()) {
        const Bone& bone = slot.bone();
        for (int i = 0; i < count; ++i) {
            engine::Vector2 p = bone.LocalToWorld(vertices[2 * i], vertices[2 * i + 1]);
            positions.push_back(p.x);
            positions.push_back(p.y);
        }
    } else {
        // Weighted vertices are placed by each bone that moves them.
        const auto& bones = skeleton.bones();
        for (int i = 0; i < count; ++i) {
            float wx = 0, wy = 0;
            for (const Influence& inf : weights[i]) {
                if (inf.bone < 0 || inf.bone >= static_cast<int>(bones.size())) continue;
                // Each influence stores the vertex in its own bone's space. Bones placing it at x
                // = 10 with weight 0.75 and x = 20 with weight 0.25 give 12.5; the weights should
                // add up to 1, as the sum is not normalised.
                engine::Vector2 p = bones[inf.bone].LocalToWorld(inf.x, inf.y);
                wx += p.x * inf.weight;
                wy += p.y * inf.weight;
            }
            positions.push_back(wx);
            positions.push_back(wy);
        }
    }
    // An overriding texture is not an atlas page, so the mesh's own uvs are used directly. There
    // must be one uv pair per vertex, since the same index selects both position and uv.
    std::vector<float> page = textureOverride.empty() ? PageUVs() : regionUVs;
    outUvs.insert(outUvs.end(), page.begin(), page.end());
    for (int t : triangles) indices.push_back(base + t);
}

} // namespace skeleton
