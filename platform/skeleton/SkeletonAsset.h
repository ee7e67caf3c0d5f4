#pragma once
// Skeleton data with what draws it: the atlas page textures and one material per page material name.
#include "skeleton/SkeletonData.h"
#include "skeleton/SkeletonJson.h"
#include "ui/Material.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ui {
class Sprite;
}

namespace skeleton {

class Attachment;

class SkeletonDataAsset {
public:
    std::shared_ptr<SkeletonData> data;
    /// Skeleton units per world unit (100: a 900-unit figure is 9 world units tall).
    float unitsPerWorldUnit = 100;

    /// Reads the skeleton, its atlases and page textures. nullptr and `error` on failure.
    static std::shared_ptr<SkeletonDataAsset> Load(const std::string& skeletonPath, std::string& error);
    /// Gives the texture of one atlas page (a bundle entry beside the skeleton, say); nullptr and,
    /// when it knows one, a reason in `error` when it cannot.
    using PageTextureResolver = std::function<ui::TexturePtr(const Atlas& atlas, const AtlasPage& page, std::string& error)>;
    /// The skeleton from its JSON text, its atlases read through `readAtlas` and their pages from
    /// `pages`. nullptr and `error` on failure.
    static std::shared_ptr<SkeletonDataAsset> LoadFromMemory(const std::string& skeletonJson,
                                                             const SkeletonJson::FileReader& readAtlas,
                                                             const PageTextureResolver& pages, std::string& error);
    /// Wraps data whose pages have no textures (tests and tools); pages draw untextured.
    static std::shared_ptr<SkeletonDataAsset> FromData(std::shared_ptr<SkeletonData> data);

    /// The material of a page material name, or nullptr.
    ui::MaterialPtr GetMaterial(const std::string& name) const;
    /// Every atlas material, in the order of SkeletonData::AtlasMaterials.
    std::vector<ui::MaterialPtr> AtlasMaterials() const;
    ui::TexturePtr PageTexture(const Atlas* atlas, int page) const;

private:
    static std::shared_ptr<SkeletonDataAsset> WithPages(std::shared_ptr<SkeletonData> data,
                                                        const PageTextureResolver& pages, std::string& error);

    std::map<std::string, ui::MaterialPtr> _materials;
    std::map<std::pair<const Atlas*, int>, ui::TexturePtr> _textures;
};

/// What a remapped attachment draws with (held in Attachment::rendererObject).
struct RemapTarget {
    std::shared_ptr<ui::Sprite> sprite;
    ui::MaterialPtr material;
};

/// Makes a copy of `attachment` (region or mesh) that draws `sprite` with `material`.
std::shared_ptr<Attachment> RemapToSprite(const Attachment& attachment, const std::shared_ptr<ui::Sprite>& sprite,
                                                const ui::MaterialPtr& material, bool useOriginalSize = false);

} // namespace skeleton
