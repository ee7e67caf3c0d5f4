#pragma once
// Rich-text markup: <b>, <i>, <color=#RRGGBB>, <color=#RRGGBBAA> (or a colour name), <size=N>, each
// closed by its end tag. A tag that is not one of these, or is malformed, is shown as text. Between
// <noparse> and </noparse> (or the end) every character is shown as written.
#include "engine/Math.h"
#include "ui/render/Fonts.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

/// One visible character with the style in force.
struct StyledChar {
    char32_t cp = 0;
    bool bold = false;
    bool italic = false;
    /// The tag colour; none means the label's own colour.
    std::optional<engine::Color> color;
    /// Size from a size tag; 0 means the label's size.
    int size = 0;
    /// Byte offset in the markup just after this character (for revealed prefixes).
    size_t end = 0;
    /// Byte offset where this character's markup begins, tags before it included.
    size_t begin = 0;
};

class RichText {
public:
    /// The visible characters of `markup`; with rich off every character is literal.
    static std::vector<StyledChar> Parse(std::string_view markup, bool rich = true);
    /// The markup with every valid tag removed.
    static std::string StripTags(std::string_view markup);
    /// The first `count` visible characters with the tags around them whole, never a part of a tag.
    static std::string Prefix(std::string_view markup, size_t count);
    /// The number of visible characters.
    static size_t VisibleLength(std::string_view markup);
    /// Markup that shows `text` exactly as written: every "<" inside <noparse> and </noparse>.
    static std::string Escape(std::string_view text);
};

} // namespace ui
