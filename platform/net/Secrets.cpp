/*
 * Decides what part of a header or free text may be shown. A header known to be secret is replaced
 * whole, while other text is scanned once from left to right and loses only its bearer tokens.
 */
#include "net/Secrets.h"

#include <algorithm>
#include <cctype>

namespace net {

namespace {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// A token ends at white space, a quote, a comma or a semicolon, so the punctuation around it
// survives the masking.
bool IsTokenChar(char c) {
    return !std::isspace(static_cast<unsigned char>(c)) && c != '"' && c != '\'' && c != ',' && c != ';';
}

} // namespace

bool IsSecretHeader(std::string_view name) { return EqualsIgnoreCase(name, "Authorization"); }

std::string MaskSecrets(std::string_view text) {
    constexpr std::string_view kBearer = "bearer";
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        // The word must not follow a letter or digit: "forbearer x" is left as it is.
        bool wordStart = i == 0 || !std::isalnum(static_cast<unsigned char>(text[i - 1]));
        if (wordStart && i + kBearer.size() < text.size() && EqualsIgnoreCase(text.substr(i, kBearer.size()), kBearer) &&
            (text[i + kBearer.size()] == ' ' || text[i + kBearer.size()] == '\t')) {
            size_t j = i + kBearer.size();
            while (j < text.size() && (text[j] == ' ' || text[j] == '\t')) ++j;
            size_t end = j;
            while (end < text.size() && IsTokenChar(text[end])) ++end;
            // For "Bearer abc, x" i is 0, j is 7 and end is 10: "Bearer " is kept, "abc" becomes
            // the mask, and the scan goes on at the comma.
            out.append(text.substr(i, j - i));
            if (end > j) out.append(kSecretMask);
            i = end;
            continue;
        }
        out.push_back(text[i++]);
    }
    return out;
}

std::string ShowHeaderValue(std::string_view name, std::string_view value) {
    if (IsSecretHeader(name)) return std::string(kSecretMask);
    return MaskSecrets(value);
}

} // namespace net
