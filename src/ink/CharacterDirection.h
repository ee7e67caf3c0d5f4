#pragma once
// A character's side on the stage; also the stored value of a book profile's character sides.
#include <cstdint>

namespace Quorvane::Talewind {

enum class CharacterDirection : int32_t { NONE = 0, LEFT = 1, RIGHT = 2 };

} // namespace Quorvane::Talewind
