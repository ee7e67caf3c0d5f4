/*
 * Converts versions to and from dotted text, leaving absent trailing parts as -1.
 */
#include "content/preferences/Version.h"

#include "base/Strings.h"

#include <charconv>
#include <vector>

namespace Talewind {

namespace {
bool ReadPart(std::string_view text, int32_t& out) {
    if (text.empty()) return false;
    // Checked by hand because from_chars would accept a minus sign. It still catches overflow:
    // "2147483648" does not fit int32_t and fails.
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}
} // namespace

bool Version::TryParse(std::string_view text, Version& out) {
    std::string trimmed = base::Trim(text);
    std::vector<int32_t> parts;
    size_t start = 0;
    while (true) {
        size_t dot = trimmed.find('.', start);
        int32_t part = 0;
        // "1.2.3" yields 1, 2 and 3, the last taken when no dot is left. "1..2" and "1.2." produce
        // an empty part and are refused.
        if (!ReadPart(std::string_view(trimmed).substr(start, dot == std::string::npos ? std::string::npos : dot - start),
                      part)) {
            return false;
        }
        parts.push_back(part);
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    if (parts.size() < 2 || parts.size() > 4) return false;
    out = Version(parts[0], parts[1], parts.size() > 2 ? parts[2] : -1, parts.size() > 3 ? parts[3] : -1);
    return true;
}

std::string Version::ToString() const {
    std::string text = std::to_string(_major) + "." + std::to_string(_minor);
    if (_build >= 0) text += "." + std::to_string(_build);
    // A revision without a build is left out; printed, it would read back as the build.
    if (_build >= 0 && _revision >= 0) text += "." + std::to_string(_revision);
    return text;
}

} // namespace Talewind
