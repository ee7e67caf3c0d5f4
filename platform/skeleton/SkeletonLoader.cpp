/*
 * Connects skeletons to the asset loaders by tying the ".skeleton.json" suffix to a decoder. The
 * decoder builds a SkeletonDataAsset from the entry's bytes and passes along two callbacks that
 * fetch atlas texts and page textures from sibling entries. Exceptions inside the callbacks become
 * messages, and a failed load becomes one exception again.
 */
#include "skeleton/SkeletonLoader.h"

#include "assets/AssetLoaders.h"
#include "skeleton/SkeletonAsset.h"

#include <stdexcept>

namespace skeleton {

namespace {

std::shared_ptr<SkeletonDataAsset> DecodeSkeleton(const assets::AssetSource& source) {
    auto readAtlas = [&source](const std::string& file, std::string& text, std::string& error) {
        try {
            text = source.ReadSibling(file);
            return true;
        } catch (const std::exception& e) {
            error = e.what();
            return false;
        }
    };
    auto pages = [&source](const Atlas&, const AtlasPage& page, std::string& error) -> ui::TexturePtr {
        try {
            return source.LoadSibling<ui::Texture>(page.file);
        } catch (const std::exception& e) {
            error = e.what();
            return nullptr;
        }
    };
    std::string error;
    auto asset = SkeletonDataAsset::LoadFromMemory(source.bytes, readAtlas, pages, error);
    if (!asset) throw std::runtime_error("\"" + source.entry + "\" is not a readable skeleton: " + error);
    // A skeleton without a name takes its asset address, so the name is filled in before the asset
    // is handed out.
    if (asset->data->name.empty()) asset->data->name = source.address;
    return asset;
}

} // namespace

void RegisterAssetLoaders() {
    assets::AssetLoaders::Register<SkeletonDataAsset>("SkeletonDataAsset", &DecodeSkeleton, {".skeleton.json"});
}

} // namespace skeleton
