#pragma once
// What the three skeleton renderers share: the data asset, the skeleton made from it, the initial
// skin, the material override map, and turning the posed skeleton into screen triangles.
#include "skeleton/Skeleton.h"
#include "skeleton/SkeletonAsset.h"
#include "skeleton/SkeletonMesh.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {
class Transform;
}

namespace ui {
class Camera;
class RenderDevice;
}

namespace skeleton {

class SkeletonRig {
public:
    SkeletonRig() = default;
    /// A copy keeps the settings and makes its own skeleton when initialised.
    SkeletonRig(const SkeletonRig& other);
    SkeletonRig& operator=(const SkeletonRig&) = delete;

    std::shared_ptr<SkeletonDataAsset> skeletonDataAsset;
    std::string initialSkinName;
    /// Atlas material -> the material drawn instead (silhouettes and the like).
    std::map<ui::MaterialPtr, ui::MaterialPtr> customMaterialOverride;

    /// Makes the skeleton from the asset (again when `overwrite`, otherwise only when there is none
    /// or the asset changed). An unknown initial skin is logged and the default skin is used.
    void Initialize(bool overwrite, const std::string& ownerName);
    bool valid() const { return skeleton != nullptr; }
    void Clear() { skeleton.reset(); }

    std::shared_ptr<Skeleton> skeleton;

    /// Rebuilds the triangles from the current pose.
    void BuildMesh();
    const SkeletonMesh& mesh() const { return _mesh; }
    /// Draws the triangles; `toScreen` maps skeleton-space points to screen pixels.
    void Draw(ui::RenderDevice& device, const std::function<engine::Vector2(float, float)>& toScreen, engine::Color tint,
              const ui::MaterialPtr& rendererMaterial) const;
    /// Draws on the stage: skeleton units scaled to world units under `transform`, seen by `camera`.
    void DrawOnStage(const ui::Camera& camera, ui::RenderDevice& device, const engine::Transform& transform,
                     engine::Color tint) const;
    /// The material a batch draws with after the override map.
    ui::MaterialPtr ResolveMaterial(const std::string& atlasMaterial) const;

private:
    SkeletonMesh _mesh;
    const SkeletonDataAsset* _builtFrom = nullptr;
};

} // namespace skeleton
