#pragma once
// Colours as hexadecimal text and as 32-bit numbers: r in bits 31-24, g 23-16, b 15-8, a 7-0.
#include "engine/Math.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Nimbrel::Utilities {

namespace Utils {
/// `prefix` and r, g, b, a as two uppercase hexadecimal digits each: "#FF8000FF".
std::string ColorToHex(engine::Color32 color, std::string_view prefix = "");
/// `hex` read as a 32-bit hexadecimal number (digits only, blanks around allowed; base::FormatException
/// for anything else, OverflowException above 32 bits), split into channels; six digits give r = 0.
engine::Color32 HexToColor(std::string_view hex);
engine::Color32 UIntToColor(uint32_t hex);
uint32_t ColorToUInt(engine::Color32 color);
} // namespace Utils

class Color32Extensions {
public:
    static std::string ToHex(engine::Color32 color, std::string_view prefix = "") { return Utils::ColorToHex(color, prefix); }
};

class ColorExtensions {
public:
    /// The colour turned into 8-bit channels first.
    static std::string ToHex(engine::Color color, std::string_view prefix = "") {
        return Utils::ColorToHex(engine::Color32::From(color), prefix);
    }
};

} // namespace Nimbrel::Utilities
