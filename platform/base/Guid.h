#pragma once
// A 128-bit identifier: random (version 4) or read from text, written as lowercase "8-4-4-4-12" hex groups.
#include <array>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace base {

class Guid {
public:
    /// All zeros.
    static const Guid Empty;

    constexpr Guid() = default;
    /// The 16 bytes in the order the text shows them.
    explicit constexpr Guid(const std::array<uint8_t, 16>& bytes) : _bytes(bytes) {}

    /// A new random identifier (version 4, variant 1) from the cryptographic random source.
    static Guid NewGuid();

    /// "D": xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx in lowercase.
    std::string ToString() const { return ToString("D"); }
    /// "N" (32 digits), "D", "B" ({D}) or "P" ((D)); another format throws base::FormatException.
    std::string ToString(std::string_view format) const;
    /// Reads the N, D, B and P forms, any case, surrounding blanks allowed; failure gives false.
    static bool TryParse(std::string_view text, Guid& result);
    /// As TryParse; failure throws base::FormatException.
    static Guid Parse(std::string_view text);

    const std::array<uint8_t, 16>& Bytes() const { return _bytes; }
    friend constexpr bool operator==(const Guid&, const Guid&) = default;
    friend constexpr auto operator<=>(const Guid&, const Guid&) = default;

private:
    std::array<uint8_t, 16> _bytes{};
};

} // namespace base
