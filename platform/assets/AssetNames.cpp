/*
 * Accepts a name only when the tests on the whole name pass and then each segment between slashes
 * passes as well.
 */
#include "assets/AssetNames.h"

namespace assets {

namespace {

bool IsSafeSegment(std::string_view segment) { return !segment.empty() && segment != "." && segment != ".."; }

} // namespace

bool IsSafeRelativeName(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    if (name.size() >= 2 && name[1] == ':') return false; // C:...
    for (char c : name) {
        if (c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    }
    size_t start = 0;
    // The "<=" gives a trailing slash its own pass: for "a/" start becomes 2, equal to the size,
    // and the empty segment found there refuses the name.
    while (start <= name.size()) {
        size_t slash = name.find('/', start);
        size_t end = slash == std::string_view::npos ? name.size() : slash;
        if (!IsSafeSegment(name.substr(start, end - start))) return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

bool IsSafeFileName(std::string_view name) {
    return IsSafeRelativeName(name) && name.find('/') == std::string_view::npos;
}

} // namespace assets
