/*
 * Runs the registration functions of five modules one after another; a repeated call runs all of
 * them again.
 */
#include "loaders/Loaders.h"

#include "anim/ControllerLoader.h"
#include "assets/AssetLoaders.h"
#include "audio/ClipLoader.h"
#include "skeleton/SkeletonLoader.h"
#include "ui/TextureLoaders.h"

namespace loaders {

void RegisterAll() {
    assets::AssetLoaders::RegisterBuiltIns();
    ui::RegisterAssetLoaders();
    audio::RegisterAssetLoaders();
    anim::RegisterAssetLoaders();
    skeleton::RegisterAssetLoaders();
}

} // namespace loaders
