#pragma once
// Asset loader of the skeleton layer: ".skeleton.json" entries as skeleton::SkeletonDataAsset. The
// atlases the skeleton names and their page pictures are entries beside it in the same bundle.
// Registered by loaders::RegisterAll().
namespace skeleton {

void RegisterAssetLoaders();

} // namespace skeleton
