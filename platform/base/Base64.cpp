/*
 * Converts between bytes and Base64 text, three bytes to four characters at a time through a
 * 24-bit group. Both Encode overloads end in the span version, and the decoding methods share
 * DecodeInto, which is a template so that the same loop can fill a byte vector or a string. The
 * reverse table is derived from the alphabet at compile time, so the two directions cannot drift
 * apart.
 */
#include "base/Base64.h"

#include <algorithm>
#include <array>

namespace base {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Characters outside the alphabet stay at -1, and that includes '=', so padding in any place but
// the counted one fails the lookup in DecodeInto.
constexpr std::array<int8_t, 256> MakeReverse() {
    std::array<int8_t, 256> table{};
    for (auto& v : table) v = -1;
    for (int i = 0; i < 64; ++i) table[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
    return table;
}

constexpr std::array<int8_t, 256> kReverse = MakeReverse();

template <typename Out>
bool DecodeInto(std::string_view text, Out& out) {
    if (text.size() % 4 != 0) return false;
    size_t padding = 0;
    // The length is a multiple of 4 here, so a text that is not empty has a character before the
    // last.
    if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    out.clear();
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        uint32_t group = 0;
        for (size_t k = 0; k < 4; ++k) {
            const bool pad = last && k >= 4 - padding;
            const int8_t v = pad ? 0 : kReverse[static_cast<uint8_t>(text[i + k])];
            if (v < 0) return false;
            group = group << 6 | static_cast<uint32_t>(v);
        }
        // "TQ==" has two pads: 19 and 16 make the group 5046272, and its top byte, 77 ('M'), is
        // the one byte written.
        const size_t bytes = last ? 3 - padding : 3;
        for (size_t k = 0; k < bytes; ++k) {
            out.push_back(static_cast<typename Out::value_type>((group >> (16 - 8 * k)) & 0xFF));
        }
    }
    return true;
}

} // namespace

std::string Base64::Encode(std::span<const uint8_t> bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t n = std::min<size_t>(3, bytes.size() - i);
        uint32_t group = static_cast<uint32_t>(bytes[i]) << 16;
        if (n > 1) group |= static_cast<uint32_t>(bytes[i + 1]) << 8;
        if (n > 2) group |= bytes[i + 2];
        out += kAlphabet[group >> 18 & 63];
        out += kAlphabet[group >> 12 & 63];
        // One input byte fills only two characters and two bytes fill three; '=' completes the
        // four.
        out += n > 1 ? kAlphabet[group >> 6 & 63] : '=';
        out += n > 2 ? kAlphabet[group & 63] : '=';
    }
    return out;
}

std::string Base64::Encode(std::string_view bytes) {
    return Encode(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

bool Base64::TryDecode(std::string_view text, std::vector<uint8_t>& out) { return DecodeInto(text, out); }

std::optional<std::vector<uint8_t>> Base64::Decode(std::string_view text) {
    std::vector<uint8_t> out;
    if (!DecodeInto(text, out)) return std::nullopt;
    return out;
}

std::optional<std::string> Base64::DecodeToString(std::string_view text) {
    std::string out;
    if (!DecodeInto(text, out)) return std::nullopt;
    return out;
}

} // namespace base
