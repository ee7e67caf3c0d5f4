/*
 * Lets the asset system load ".controller.json" entries by parsing their text into an
 * AnimatorController, and throws with the entry's name and the parser's message when that fails.
 */
#include "anim/ControllerLoader.h"

#include "anim/AnimatorController.h"
#include "assets/AssetLoaders.h"

#include <stdexcept>

namespace anim {

namespace {

std::shared_ptr<AnimatorController> DecodeController(const assets::AssetSource& source) {
    std::string error;
    auto controller = AnimatorController::FromJsonText(source.bytes, error);
    if (!controller) throw std::runtime_error("\"" + source.entry + "\" is not an animator controller: " + error);
    // A name in the JSON wins; the address only fills an empty one.
    if (controller->name.empty()) controller->name = source.address;
    return controller;
}

} // namespace

void RegisterAssetLoaders() {
    assets::AssetLoaders::Register<AnimatorController>("AnimatorController", &DecodeController, {".controller.json"});
}

} // namespace anim
