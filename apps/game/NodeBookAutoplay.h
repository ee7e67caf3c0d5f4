#pragma once
// Automatic play in the node-book game scene (part of Autoplay): the first waiting window met with its
// free default: the name entry (the proposed name), the chapter description, the first answer of a
// question that costs nothing, the tap on the bubble shown.
#include <string>

namespace game::NodeBookAutoplay {

/// What was pressed, or "" when no window of the game scene waits.
std::string Act();

} // namespace game::NodeBookAutoplay
