/*
 * Build walks the slots in draw order, lets each attachment write its triangles into scratch
 * arrays and appends them to the last batch, or to a new one when the drawing state differs.
 * Batches are rebuilt from nothing on each call. The scratch arrays are members so that their
 * storage can be reused between slots.
 */
#include "skeleton/SkeletonMesh.h"

#include "skeleton/Attachment.h"
#include "skeleton/Skeleton.h"

namespace skeleton {

void SkeletonMesh::Build(const Skeleton& skeleton) {
    _batches.clear();
    const SkeletonData& data = skeleton.data();
    for (const Slot* slot : skeleton.drawOrder()) {
        const auto& attachment = slot->attachment();
        if (!attachment) continue;
        engine::Color color = skeleton.color * slot->color * attachment->color;
        if (color.a <= 0) continue;
        const Atlas* atlas = nullptr;
        int page = 0;
        std::string material = attachment->materialOverride;
        // A texture override needs no region, so it skips this block and leaves the atlas null and
        // the page 0.
        if (attachment->textureOverride.empty()) {
            if (!attachment->region || attachment->atlasIndex < 0 ||
                attachment->atlasIndex >= static_cast<int>(data.atlases.size())) {
                continue; // nothing to draw it with
            }
            atlas = data.atlases[attachment->atlasIndex].get();
            page = attachment->region->page;
            if (material.empty() && page < static_cast<int>(atlas->pages.size()) && !atlas->pages[page].materials.empty()) {
                material = atlas->pages[page].materials.front();
            }
        }
        _positions.clear();
        _uvs.clear();
        _indices.clear();
        attachment->ComputeWorld(skeleton, *slot, _positions, _uvs, _indices);
        // Only the last batch is compared, which preserves draw order: slots with materials A, A,
        // B, A give three batches, not two.
        if (_batches.empty() || _batches.back().atlas != atlas || _batches.back().page != page ||
            _batches.back().texture != attachment->textureOverride || _batches.back().material != material ||
            _batches.back().rendererObject != attachment->rendererObject || _batches.back().blend != slot->data().blendMode) {
            SkeletonBatch batch;
            batch.atlas = atlas;
            batch.page = page;
            batch.texture = attachment->textureOverride;
            batch.material = material;
            batch.rendererObject = attachment->rendererObject;
            batch.blend = slot->data().blendMode;
            _batches.push_back(std::move(batch));
        }
        SkeletonBatch& batch = _batches.back();
        // Taken before the vertices are added, because the attachment's indices count from its own
        // first vertex. With 4 vertices already in the batch, index 2 becomes 6.
        int base = static_cast<int>(batch.vertices.size());
        for (size_t i = 0; i + 1 < _positions.size(); i += 2) {
            batch.vertices.push_back({_positions[i], _positions[i + 1], _uvs[i], _uvs[i + 1], color});
        }
        for (int index : _indices) batch.indices.push_back(base + index);
    }
}

size_t SkeletonMesh::triangleCount() const {
    size_t n = 0;
    for (auto& b : _batches) n += b.indices.size() / 3;
    return n;
}

} // namespace skeleton
