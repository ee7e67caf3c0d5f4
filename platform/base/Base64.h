#pragma once
// Standard Base64 (A-Z a-z 0-9 + /, "=" padding, no line breaks). Decoding is strict: a length that is not
// a multiple of 4, a character outside the alphabet, or padding anywhere but the end is refused.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace base {

class Base64 {
public:
    static std::string Encode(std::span<const uint8_t> bytes);
    static std::string Encode(std::string_view bytes);
    /// The bytes, or std::nullopt for text that is not valid Base64.
    static std::optional<std::vector<uint8_t>> Decode(std::string_view text);
    static bool TryDecode(std::string_view text, std::vector<uint8_t>& out);
    /// The decoded bytes as a string (for texts), or std::nullopt.
    static std::optional<std::string> DecodeToString(std::string_view text);
};

} // namespace base
