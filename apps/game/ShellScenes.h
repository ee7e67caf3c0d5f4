#pragma once
// The game's three scenes by build index: Boot (0: the project objects and the splash), Menu (1) and
// Gameplay (2, the ink book scene, also "GameplayScene"). The menu is a stand-in until the main menu
// exists: it offers the last opened book.
#include "app/configs/RootConfig.h"

#include <memory>

namespace game {

/// Registers the three scenes; `config` is the root configuration the project installer binds.
void RegisterShellScenes(std::shared_ptr<Quorvane::Talewind::RootConfig> config);

} // namespace game
