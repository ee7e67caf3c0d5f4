#pragma once
// Asset loader of the animation layer: ".controller.json" entries (the JSON form in
// AnimatorController.h) as anim::AnimatorController. Registered by loaders::RegisterAll().
namespace anim {

void RegisterAssetLoaders();

} // namespace anim
