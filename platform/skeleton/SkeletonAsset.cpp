/*
 * Joins skeleton data to what draws it. Both loaders parse the data, then hand it to WithPages
 * with a resolver that supplies page textures, while FromData takes the same route without one.
 * Materials are stored by name and textures by atlas and page number. RemapToSprite stands apart
 * and makes attachment copies that carry their own sprite and material.
 */
#include "skeleton/SkeletonAsset.h"

#include "skeleton/Attachment.h"
#include "skeleton/SkeletonJson.h"
#include "ui/Sprite.h"

#include <filesystem>

namespace skeleton {

namespace {

// Fills both maps page by page and stops at the first texture that cannot be had, leaving them
// partly filled, so a caller must drop the asset once error is set. Without a resolver, no texture
// is recorded and the materials get a null one.
void MakeMaterials(SkeletonDataAsset& asset, std::map<std::string, ui::MaterialPtr>& materials,
                   std::map<std::pair<const Atlas*, int>, ui::TexturePtr>& textures,
                   const SkeletonDataAsset::PageTextureResolver* pages, std::string& error) {
    for (auto& atlas : asset.data->atlases) {
        for (size_t i = 0; i < atlas->pages.size(); ++i) {
            const AtlasPage& page = atlas->pages[i];
            ui::TexturePtr texture;
            if (pages) {
                std::string why;
                texture = (*pages)(*atlas, page, why);
                if (!texture) {
                    error = "cannot load atlas page " + page.file + (why.empty() ? "" : ": " + why);
                    return;
                }
                // The key is the atlas address, which stays valid while the asset's data holds
                // that atlas.
                textures[{atlas.get(), static_cast<int>(i)}] = texture;
            }
            for (auto& name : page.materials) {
                // Names are unique across all atlases: when two pages share a material name, the
                // first page's texture stays.
                if (materials.count(name)) continue;
                auto m = ui::Material::Create("Sprites/Default");
                m->name = name;
                m->mainTexture = texture;
                m->SetFloat("_StraightAlphaInput", 0);
                materials[name] = m;
            }
        }
    }
}

} // namespace

std::shared_ptr<SkeletonDataAsset> SkeletonDataAsset::Load(const std::string& skeletonPath, std::string& error) {
    auto data = SkeletonJson::ReadSkeletonFile(skeletonPath, error);
    if (!data) return nullptr;
    // This resolver gives no reason, so a failed page reports just its file, as in "cannot load
    // atlas page hero.png".
    PageTextureResolver fromFolder = [](const Atlas& atlas, const AtlasPage& page, std::string&) {
        return ui::Texture::Load((std::filesystem::path(atlas.folder) / page.file).string());
    };
    return WithPages(std::move(data), fromFolder, error);
}

std::shared_ptr<SkeletonDataAsset> SkeletonDataAsset::LoadFromMemory(const std::string& skeletonJson,
                                                                      const SkeletonJson::FileReader& readAtlas,
                                                                      const PageTextureResolver& pages, std::string& error) {
    auto data = SkeletonJson::ReadSkeleton(skeletonJson, readAtlas, "", error);
    if (!data) return nullptr;
    return WithPages(std::move(data), pages, error);
}

std::shared_ptr<SkeletonDataAsset> SkeletonDataAsset::WithPages(std::shared_ptr<SkeletonData> data,
                                                                const PageTextureResolver& pages, std::string& error) {
    auto asset = std::make_shared<SkeletonDataAsset>();
    asset->data = std::move(data);
    MakeMaterials(*asset, asset->_materials, asset->_textures, &pages, error);
    // The text itself is the failure signal, so error must be empty when the load starts.
    if (!error.empty()) return nullptr;
    return asset;
}

std::shared_ptr<SkeletonDataAsset> SkeletonDataAsset::FromData(std::shared_ptr<SkeletonData> data) {
    auto asset = std::make_shared<SkeletonDataAsset>();
    asset->data = std::move(data);
    std::string ignored;
    // Nothing can fail here, since the error is written only when a resolver is given.
    MakeMaterials(*asset, asset->_materials, asset->_textures, nullptr, ignored);
    return asset;
}

ui::MaterialPtr SkeletonDataAsset::GetMaterial(const std::string& name) const {
    auto it = _materials.find(name);
    return it == _materials.end() ? nullptr : it->second;
}

std::vector<ui::MaterialPtr> SkeletonDataAsset::AtlasMaterials() const {
    std::vector<ui::MaterialPtr> out;
    for (auto& name : data->AtlasMaterials()) {
        // Names without a material are skipped, so positions here need not match those in the name
        // list.
        if (auto m = GetMaterial(name)) out.push_back(m);
    }
    return out;
}

ui::TexturePtr SkeletonDataAsset::PageTexture(const Atlas* atlas, int page) const {
    // An asset made by FromData has no entries here, so the answer is then nullptr.
    auto it = _textures.find({atlas, page});
    return it == _textures.end() ? nullptr : it->second;
}

std::shared_ptr<Attachment> RemapToSprite(const Attachment& attachment, const std::shared_ptr<ui::Sprite>& sprite,
                                          const ui::MaterialPtr& material, bool useOriginalSize) {
    std::string textureName = sprite ? (sprite->name.empty() ? "sprite" : sprite->name) : "sprite";
    std::string materialName = material ? material->name : std::string();
    std::shared_ptr<Attachment> copy;
    if (auto* region = dynamic_cast<const RegionAttachment*>(&attachment)) {
        // Without a sprite the region's own size is passed on, so the copy does not collapse to
        // nothing.
        float w = sprite ? sprite->rect.width : region->width;
        float h = sprite ? sprite->rect.height : region->height;
        copy = region->RemappedCopy(textureName, w, h, materialName, useOriginalSize);
    } else if (auto* mesh = dynamic_cast<const MeshAttachment*>(&attachment)) {
        // A mesh takes no size, so useOriginalSize has no effect on it.
        copy = mesh->RemappedCopy(textureName, materialName);
    } else {
        return nullptr;
    }
    // The field is a void pointer, so code reading it must cast back to RemapTarget, not to a
    // sprite. The copy shares ownership of the sprite and material through it.
    copy->rendererObject = std::make_shared<RemapTarget>(RemapTarget{sprite, material});
    return copy;
}

} // namespace skeleton
