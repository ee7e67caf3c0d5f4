/*
 * Converts colours from HTML hex text and from floats to bytes.
 */
#include "engine/Math.h"

#include <cstring>

namespace engine {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

bool Color::TryParseHtml(const char* text, Color& out) {
    if (!text) {
        return false;
    }
    if (*text == '#') {
        ++text;
    }
    size_t len = std::strlen(text);
    if (len != 6 && len != 8) {
        return false;
    }
    // Six digits leave the alpha byte at 255, so "FF8000" is opaque. The output is written only
    // once every digit has parsed.
    uint8_t bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < len / 2; ++i) {
        int hi = HexDigit(text[2 * i]);
        int lo = HexDigit(text[2 * i + 1]);
        if (hi < 0 || lo < 0) {
            return false;
        }
        bytes[i] = static_cast<uint8_t>(hi * 16 + lo);
    }
    out = Color32{bytes[0], bytes[1], bytes[2], bytes[3]}.ToColor();
    return true;
}

Color32 Color32::From(Color c) {
    // Clamping first keeps out-of-range channels from wrapping in the cast; rounding takes 0.5,
    // which scales to 127.5, to 128.
    auto channel = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

} // namespace engine
