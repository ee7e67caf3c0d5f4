#pragma once
// The ink book scene, built in code as the editor would have laid it out on the 1080x1920 canvas: the
// stage (camera, locations, characters, cutscenes, the dressing room's figure), the screen effects,
// the gameplay canvases with every screen the story commands drive, the chapter loading screen over
// them, the scene's own top bar, sound service, game-server client and reconnect popup, and the scene
// context whose installer binds them all and publishes the container.
//
// Both shells load it: the state-machine shell by its build index (App::Scenes::Gameplay), the scene
// shell by the name "GameplayScene". The object map is in src/inkstage/README.md.
#include "content/config/ConfigData.h"

#include <memory>

namespace Quorvane::Talewind {

class BookScene {
public:
    static constexpr const char* kName = "GameplayScene";
    static constexpr const char* kPath = "Scenes/GameplayScene";

    /// Registers the builder under kName, kPath and `buildIndex`. `config` is the scene shell's content
    /// configuration for the scene's game-server client (none under the state-machine shell).
    static void Register(int buildIndex, std::shared_ptr<::Talewind::Configs::ConfigData> config = nullptr);
    /// Makes the scene's objects in the scene being loaded and runs its context.
    static void Build(const std::shared_ptr<::Talewind::Configs::ConfigData>& config);
};

} // namespace Quorvane::Talewind
