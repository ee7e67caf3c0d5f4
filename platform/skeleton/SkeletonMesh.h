#pragma once
// Turns a posed skeleton into triangle batches for drawing: consecutive slots that use the same
// texture and material share a batch, in draw order.
#include "engine/Math.h"
#include "ui/Material.h"

#include <memory>
#include <string>
#include <vector>

namespace skeleton {

class Atlas;
class Skeleton;

struct SkeletonVertex {
    float x, y;   // skeleton space
    float u, v;
    engine::Color color;
};

struct SkeletonBatch {
    const Atlas* atlas = nullptr; // null when the texture is an override
    int page = 0;
    std::string texture;          // override texture name (a sprite), empty for an atlas page
    std::string material;         // material name: the page's first material or the attachment's override
    std::shared_ptr<void> rendererObject; // a remapped attachment's drawing target
    ui::BlendMode blend = ui::BlendMode::Alpha; // the slots' blending
    std::vector<SkeletonVertex> vertices;
    std::vector<int> indices;
};

class SkeletonMesh {
public:
    /// Rebuilds the batches from the skeleton's current world transforms (call UpdateWorldTransform first).
    void Build(const Skeleton& skeleton);
    const std::vector<SkeletonBatch>& batches() const { return _batches; }
    size_t triangleCount() const;

private:
    std::vector<SkeletonBatch> _batches;
    std::vector<float> _positions, _uvs;
    std::vector<int> _indices;
};

} // namespace skeleton
