/*
 * Maps linear progress to eased progress through a table of functions, and converts eases to and
 * from their names. Both tables are indexed by the enum's numeric value, so their order must
 * follow the enum.
 */
#include "tween/Ease.h"

#include "engine/Math.h"

#include <array>
#include <cmath>
#include <utility>

namespace tween {

namespace {

constexpr float kHalfPi = engine::Mathf::PI / 2;
constexpr float kBackOvershoot = 1.70158f;

float Cube(float x) { return x * x * x; }

using EaseFn = float (*)(float);

// Evaluate picks by position and never reads the Ease in the pair, so a new ease must go at its
// enum position here and in kNames. OutBack at 0.5 gives about 1.088, past the end before it
// settles.
constexpr std::array<std::pair<Ease, EaseFn>, 12> kEases{{
    {Ease::Unset, [](float t) { return 1 - (1 - t) * (1 - t); }},
    {Ease::Linear, [](float t) { return t; }},
    {Ease::InSine, [](float t) { return 1 - std::cos(t * kHalfPi); }},
    {Ease::OutSine, [](float t) { return std::sin(t * kHalfPi); }},
    {Ease::InOutSine, [](float t) { return -(std::cos(engine::Mathf::PI * t) - 1) / 2; }},
    {Ease::InQuad, [](float t) { return t * t; }},
    {Ease::OutQuad, [](float t) { return 1 - (1 - t) * (1 - t); }},
    {Ease::InOutQuad, [](float t) { return t < 0.5f ? 2 * t * t : 1 - (-2 * t + 2) * (-2 * t + 2) / 2; }},
    {Ease::InCubic, [](float t) { return Cube(t); }},
    {Ease::OutCubic, [](float t) { return 1 - Cube(1 - t); }},
    {Ease::InOutCubic, [](float t) { return t < 0.5f ? 4 * Cube(t) : 1 - Cube(-2 * t + 2) / 2; }},
    {Ease::OutBack, [](float t) { return 1 + (kBackOvershoot + 1) * Cube(t - 1) + kBackOvershoot * (t - 1) * (t - 1); }},
}};

constexpr std::array<std::string_view, 12> kNames{"Unset",  "Linear",    "InSine",  "OutSine",  "InOutSine",  "InQuad",
                                                  "OutQuad", "InOutQuad", "InCubic", "OutCubic", "InOutCubic", "OutBack"};

} // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    auto index = static_cast<size_t>(ease);
    // A negative value also lands here, since it turns into a huge size_t.
    if (index >= kEases.size()) index = static_cast<size_t>(kDefaultEase);
    return kEases[index].second(t);
}

// Matching is exact and case-sensitive; out is left untouched on failure.
bool TryParseEase(std::string_view name, Ease& out) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) {
            out = static_cast<Ease>(i);
            return true;
        }
    }
    return false;
}

std::string_view EaseName(Ease ease) {
    auto index = static_cast<size_t>(ease);
    return index < kNames.size() ? kNames[index] : std::string_view("Unset");
}

} // namespace tween
