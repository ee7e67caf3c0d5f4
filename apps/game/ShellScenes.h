#pragma once
// The game's three scenes by build index: Boot (0: the project objects and the splash), Menu (1) and
// Gameplay (2). Menu and Gameplay are stand-ins until the main menu and the ink book player exist: the
// menu offers the last opened book, the book scene publishes its container with a simulated chapter
// download, a loading screen and a gameplay screen whose only action is leaving the book.
#include "app/configs/RootConfig.h"

#include <memory>

namespace game {

/// Registers the three scenes; `config` is the root configuration the project installer binds.
void RegisterShellScenes(std::shared_ptr<Quorvane::Talewind::RootConfig> config);

} // namespace game
