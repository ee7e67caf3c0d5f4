/*
 * Builds a skeleton from a shared data asset, turns its pose into triangles and hands those to the
 * render device. Initialize must make the skeleton before BuildMesh has anything to build, and the
 * Draw calls use the mesh of the last BuildMesh, so a pose change shows only after a rebuild.
 * DrawOnStage is Draw with a mapping through transform and camera.
 */
#include "skeleton/SkeletonRig.h"

#include "engine/Debug.h"
#include "engine/Transform.h"
#include "ui/Camera.h"
#include "ui/Sprite.h"
#include "ui/render/RenderDevice.h"

namespace skeleton {

// The skeleton, the mesh and _builtFrom stay empty, so Initialize on the copy builds even without
// overwrite. The asset is shared; the override map is copied but points to the same materials.
SkeletonRig::SkeletonRig(const SkeletonRig& other)
    : skeletonDataAsset(other.skeletonDataAsset),
      initialSkinName(other.initialSkinName),
      customMaterialOverride(other.customMaterialOverride) {}

void SkeletonRig::Initialize(bool overwrite, const std::string& ownerName) {
    if (!skeletonDataAsset || !skeletonDataAsset->data) {
        skeleton.reset();
        _builtFrom = nullptr;
        return;
    }
    // _builtFrom is compared by address: swapping the asset forces a rebuild, while changing
    // initialSkinName alone needs overwrite.
    if (skeleton && !overwrite && _builtFrom == skeletonDataAsset.get()) return;
    skeleton = std::make_shared<Skeleton>(skeletonDataAsset->data);
    _builtFrom = skeletonDataAsset.get();
    if (!initialSkinName.empty() && initialSkinName != "default") {
        if (!skeleton->TrySetSkin(initialSkinName)) {
            engine::Debug::LogError("[" + ownerName + "] skin '" + initialSkinName + "' not found in skeleton " +
                                    skeletonDataAsset->data->name);
        }
    }
    // Runs after the skin choice so the setup pose is taken with that skin in place; world
    // transforms are derived last.
    skeleton->SetSlotsToSetupPose();
    skeleton->UpdateWorldTransform();
}

void SkeletonRig::BuildMesh() {
    if (skeleton) _mesh.Build(*skeleton);
}

ui::MaterialPtr SkeletonRig::ResolveMaterial(const std::string& atlasMaterial) const {
    ui::MaterialPtr m = skeletonDataAsset ? skeletonDataAsset->GetMaterial(atlasMaterial) : nullptr;
    if (m) {
        // Keyed by the atlas material's pointer. An entry that maps to null counts as no override.
        auto it = customMaterialOverride.find(m);
        if (it != customMaterialOverride.end() && it->second) return it->second;
    }
    return m;
}

void SkeletonRig::Draw(ui::RenderDevice& device, const std::function<engine::Vector2(float, float)>& toScreen,
                       engine::Color tint, const ui::MaterialPtr& rendererMaterial) const {
    if (!skeleton || !skeletonDataAsset) return;
    std::vector<ui::Vertex> verts;
    for (const SkeletonBatch& batch : _mesh.batches()) {
        ui::MaterialPtr material;
        ui::TexturePtr texture;
        engine::Rect uvRect{0, 0, 1, 1};
        if (!batch.texture.empty()) {
            // A remapped attachment: its sprite and material travel with it.
            auto target = std::static_pointer_cast<RemapTarget>(batch.rendererObject);
            if (target && target->sprite && target->sprite->texture) {
                texture = target->sprite->texture;
                float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
                const engine::Rect& r = target->sprite->rect;
                // Pixels to fractions: rect {128, 64, 64, 32} in a 512x256 texture gives {0.25,
                // 0.25, 0.125, 0.125}.
                if (tw > 0 && th > 0) uvRect = {r.x / tw, r.y / th, r.width / tw, r.height / th};
            }
            if (target) material = target->material;
        } else {
            material = ResolveMaterial(batch.material);
            texture = skeletonDataAsset->PageTexture(batch.atlas, batch.page);
        }
        // Beats both the remapped and the overridden atlas material.
        if (rendererMaterial) material = rendererMaterial;
        verts.resize(batch.vertices.size());
        for (size_t i = 0; i < batch.vertices.size(); ++i) {
            const SkeletonVertex& v = batch.vertices[i];
            verts[i].position = toScreen(v.x, v.y);
            // v is flipped inside uvRect: with y 0.25 and height 0.125, v = 0 gives 0.375 and v =
            // 1 gives 0.25.
            verts[i].uv = {uvRect.x + v.u * uvRect.width, uvRect.y + (1 - v.v) * uvRect.height};
            verts[i].color = v.color * tint;
        }
        device.DrawTriangles(texture.get(), verts, batch.indices, material.get(), batch.blend);
    }
}

void SkeletonRig::DrawOnStage(const ui::Camera& camera, ui::RenderDevice& device, const engine::Transform& transform,
                              engine::Color tint) const {
    if (!valid()) return;
    float units = skeletonDataAsset->unitsPerWorldUnit;
    engine::Affine2D m = transform.localToWorldMatrix();
    Draw(device,
         [&](float x, float y) {
             // With 100 units per world unit, skeleton point (250, 50) becomes (2.5, 0.5) before
             // the transform applies.
             engine::Vector3 p = camera.WorldToScreenPoint(m.Apply({x / units, y / units, 0}));
             return engine::Vector2{p.x, p.y};
         },
         tint, nullptr);
}

} // namespace skeleton
