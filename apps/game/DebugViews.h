#pragma once
// The on-screen debug overlay of debug builds: version, memory in use, frame rate and the log counter
// in one draggable widget above the game.

namespace game {

/// Builds the overlay on its own canvas, kept across scene loads; nothing in release builds.
void BuildDebugOverlay();

} // namespace game
