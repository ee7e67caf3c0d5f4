// The grammar of the lines and tags that the story hands to the parser, apart from the parser so that
// the content build can read chapters with the same rules.
#include "ink/BookParser.h"

#include "base/Invariant.h"
#include "base/Strings.h"
#include "engine/Debug.h"

#include <algorithm>
#include <cmath>

namespace Quorvane::Talewind {

using CommandCreateInput = CommandFactory::CommandCreateInput;
using Impl = BookParser::BookParserImpl;

namespace {

void WarnAboutTag(std::string_view what, std::string_view tag) {
    engine::Debug::LogWarning("[BookParser] " + std::string(what) + " in tag '" + std::string(tag) + "'");
}

std::vector<std::string> TagParameters(std::string_view tag, size_t open) {
    // For "Show(a,b)@2" the bracket is at 4 and the close at 8, so three characters from 5 on,
    // "a,b", are split into "a" and "b".
    size_t close = tag.find(')', open + 1);
    if (close == std::string_view::npos) {
        WarnAboutTag("Missing ')'", tag);
        close = tag.size();
    }
    return base::Split(tag.substr(open + 1, close - open - 1), ',');
}

float TagTime(std::string_view tag) {
    size_t at = tag.find('@');
    if (at == std::string_view::npos || at == 0) return -1;
    // "Show(a)@0.4f;" leaves "0.4f;" after the "@", which trims to "0.4".
    std::string text = base::Trim(tag.substr(at + 1), " ;f");
    float seconds = 0;
    // A number that parses but is not finite is refused too, so no endless or undefined delay
    // reaches a command.
    if (!base::Invariant::TryParse(text, seconds) || !std::isfinite(seconds)) {
        WarnAboutTag("Bad time", tag);
        return -1;
    }
    return seconds;
}

} // namespace

BookParser::Line Impl::ParseLine(const std::string& text) {
    Line line;
    size_t colon = text.find(':');
    // One blank is allowed so that two-word names work: "Old Tom: Hi" has a speaker, while "He
    // said to me: go" has three blanks before the colon and stays narration.
    bool speaker = colon != std::string::npos && colon > 0 &&
                   std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(colon), ' ') <= 1;
    if (speaker) {
        line.name = text.substr(0, colon);
        line.words = text.substr(colon + 1);
    } else {
        line.words = text;
    }
    // Tested on the words after the split: "Anna:" followed by a line break has a name but no
    // text, and ParseText then makes no command.
    line.hasText = !line.words.empty() && line.words != "\n";
    return line;
}

CommandCreateInput Impl::ParseTag(std::string_view tag) {
    size_t open = tag.find('(');
    bool withParameters = open != std::string_view::npos && open > 0;
    std::string name(withParameters ? tag.substr(0, open) : tag);
    std::vector<std::string> parameters;
    if (withParameters) parameters = TagParameters(tag, open);
    return CommandCreateInput(std::move(name), std::move(parameters), TagTime(tag));
}

} // namespace Quorvane::Talewind
