#pragma once
// Ease functions: progress t in [0, 1] to eased progress (the standard formulas; OutBack overshoots).
#include <cstdint>
#include <string_view>

namespace tween {

enum class Ease : int32_t {
    Unset = 0, // the default ease (OutQuad)
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    OutBack,
};

/// The ease that Unset stands for.
constexpr Ease kDefaultEase = Ease::OutQuad;

/// Eased progress of `t` (0..1); 0 and 1 map to themselves exactly.
float Evaluate(Ease ease, float t);

/// The ease named `name` ("Linear", "OutQuad", ... as in the enum); false for an unknown name.
bool TryParseEase(std::string_view name, Ease& out);
std::string_view EaseName(Ease ease);

} // namespace tween
