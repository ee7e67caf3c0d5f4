/*
 * Packs and unpacks 8-bit colour channels with shifts and reads or writes them as hexadecimal
 * text, with HexToColor leaving the split to UIntToColor, the inverse of ColorToUInt, so
 * ColorToHex output without a prefix reads back unchanged.
 */
#include "foundation/utilities/ColorHelpers.h"

#include "base/FormatException.h"
#include "base/Strings.h"
#include "foundation/utilities/Exceptions.h"

#include <fmt/format.h>

namespace Nimbrel::Utilities::Utils {

std::string ColorToHex(engine::Color32 color, std::string_view prefix) {
    return fmt::format("{}{:02X}{:02X}{:02X}{:02X}", prefix, color.r, color.g, color.b, color.a);
}

engine::Color32 HexToColor(std::string_view hex) {
    std::string digits = base::Trim(hex);
    if (digits.empty()) throw base::FormatException();
    uint64_t value = 0;
    for (char c : digits) {
        int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
        if (d < 0) throw base::FormatException();
        value = value * 16 + static_cast<uint64_t>(d);
        // Tested after each digit, so value stays below 2^36 and cannot wrap however long the text
        // is. Leading zeros may take the text past eight digits without an error.
        if (value > 0xFFFFFFFFull) throw OverflowException("Value was either too large or too small for a UInt32.");
    }
    return UIntToColor(static_cast<uint32_t>(value));
}

engine::Color32 UIntToColor(uint32_t hex) {
    return {static_cast<uint8_t>(hex >> 24), static_cast<uint8_t>(hex >> 16), static_cast<uint8_t>(hex >> 8),
            static_cast<uint8_t>(hex)};
}

uint32_t ColorToUInt(engine::Color32 color) {
    return static_cast<uint32_t>(color.r) << 24 | static_cast<uint32_t>(color.g) << 16 |
           static_cast<uint32_t>(color.b) << 8 | color.a;
}

} // namespace Nimbrel::Utilities::Utils
