#pragma once
// Nesting depth of JSON text, counted before it is parsed: JSON libraries recurse once per level, so
// text nested far deeper than a format ever is would overflow the stack of its reader.
#include <string_view>

namespace base {

/// True when no array or object of the text lies deeper than `limit` levels (brackets inside strings
/// do not count; the text need not be valid JSON).
inline bool JsonTextNestsWithin(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

} // namespace base
