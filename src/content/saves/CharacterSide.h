#pragma once
// The stage side of a dialogue character, stored as its number. The game controller names it
// `GameController::CharacterSide`.
#include <cstdint>

namespace Talewind::Game {

enum class CharacterSide : int32_t { Default = 0, Left = 1, Right = 2 };

/// The enumerator's name ("Default", "Left", "Right"); "" for another number.
inline const char* CharacterSideName(CharacterSide side) {
    switch (side) {
    case CharacterSide::Default: return "Default";
    case CharacterSide::Left: return "Left";
    case CharacterSide::Right: return "Right";
    }
    return "";
}

} // namespace Talewind::Game
