/*
 * Creates, prints and reads 16-byte identifiers whose bytes are kept in the order of their hex
 * digits, so printing and parsing need no reordering. Parse relies on TryParse, which strips the
 * wrapping and leaves the digits to ReadDigits. NewGuid fills all the bytes at random first and
 * then stamps the version and variant bits over them.
 */
#include "base/Guid.h"

#include "base/FormatException.h"
#include "base/PatternText.h"

#include <openssl/rand.h>

#include <random>

namespace base {

const Guid Guid::Empty{};

namespace {

constexpr char kHex[] = "0123456789abcdef";

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void FillRandom(std::array<uint8_t, 16>& bytes) {
    // RAND_bytes returns 1 only on success; any other result falls through, and the loop below
    // overwrites every byte.
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) == 1) {
        return;
    }
    std::random_device device;  // the system's entropy when OpenSSL's generator is unavailable
    for (uint8_t& b : bytes) {
        b = static_cast<uint8_t>(device());
    }
}


// 32 hex digits with dashes exactly after digits 8, 12, 16 and 20 when dashed.
bool ReadDigits(std::string_view text, bool dashed, std::array<uint8_t, 16>& bytes) {
    if (text.size() != (dashed ? 36u : 32u)) return false;
    size_t digit = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // These are text positions, so each counts the dashes before it: digit 12 sits at position
        // 13, digit 16 at 18.
        if (dashed && (i == 8 || i == 13 || i == 18 || i == 23)) {
            if (text[i] != '-') return false;
            continue;
        }
        const int v = HexValue(text[i]);
        if (v < 0) return false;
        // An even digit sets the high half and clears the low one, which the next digit fills:
        // "a7" goes 0xa0, then 0xa7.
        bytes[digit / 2] = static_cast<uint8_t>(digit % 2 == 0 ? v << 4 : bytes[digit / 2] | v);
        ++digit;
    }
    return true;
}

} // namespace

Guid Guid::NewGuid() {
    std::array<uint8_t, 16> bytes{};
    FillRandom(bytes);
    // Byte 6 becomes 0x40 to 0x4F and byte 8 becomes 0x80 to 0xBF, so the third group starts with
    // 4 and the fourth with 8, 9, a or b.
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);
    return Guid(bytes);
}

std::string Guid::ToString(std::string_view format) const {
    const bool dashed = format.empty() || format == "D" || format == "d" || format == "B" || format == "b" ||
                        format == "P" || format == "p";
    if (!dashed && format != "N" && format != "n") {
        throw FormatException("Format string can be only \"D\", \"d\", \"N\", \"n\", \"P\", \"p\", \"B\", \"b\".");
    }
    std::string out;
    for (size_t i = 0; i < _bytes.size(); ++i) {
        // Dashes go before bytes 4, 6, 8 and 10, which is after 8, 12, 16 and 20 digits.
        if (dashed && (i == 4 || i == 6 || i == 8 || i == 10)) out += '-';
        out += kHex[_bytes[i] >> 4];
        out += kHex[_bytes[i] & 0x0F];
    }
    if (format == "B" || format == "b") return "{" + out + "}";
    if (format == "P" || format == "p") return "(" + out + ")";
    return out;
}

bool Guid::TryParse(std::string_view text, Guid& result) {
    text = pattern::TrimBlanks(text);
    // 38 is the dashed form plus a matching pair; 32 bare digits inside braces are refused.
    if (text.size() == 38 && ((text.front() == '{' && text.back() == '}') || (text.front() == '(' && text.back() == ')'))) {
        text = text.substr(1, 36);
    }
    std::array<uint8_t, 16> bytes{};
    // Length alone selects the form, and ReadDigits refuses anything but 36 or 32. The result is
    // assigned only after success.
    if (!ReadDigits(text, text.size() == 36, bytes)) return false;
    result = Guid(bytes);
    return true;
}

Guid Guid::Parse(std::string_view text) {
    Guid result;
    if (!TryParse(text, result)) {
        throw FormatException("Unrecognized Guid format.");
    }
    return result;
}

} // namespace base
