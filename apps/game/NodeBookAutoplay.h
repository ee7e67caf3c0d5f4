#pragma once
// Automatic play in the node-book game scene (part of Autoplay): the first waiting window met with its
// free default: the name entry (the proposed name), the chapter description, the first answer of a
// question that costs nothing, the tap on the bubble shown; it stops at the chapter-finish screen.
#include <string>

namespace game::NodeBookAutoplay {

/// What was pressed, or "" when no window of the game scene waits.
std::string Act();
/// True while the chapter-finish screen is open: automatic play stops there.
bool AtChapterFinish();

} // namespace game::NodeBookAutoplay
