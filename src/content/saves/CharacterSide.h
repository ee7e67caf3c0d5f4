#pragma once
// The stage side of a dialogue character, stored as its number. The game controller names it
// `GameController::CharacterSide`.
#include <cstdint>

namespace Talewind::Game {

enum class CharacterSide : int32_t { Default = 0, Left = 1, Right = 2 };

} // namespace Talewind::Game
