/*
 * Bridges the insertions stored by text components and the formatter. FormatInsertions converts
 * them with ToFormatArgs and falls back to the bare format on an error, so its callers need no
 * handling of format exceptions.
 */
#include "content/localisation/TextInsertion.h"

#include "engine/Debug.h"

#include <exception>

namespace Talewind::Localization {

std::vector<base::FormatArg> ToFormatArgs(const std::vector<TextInsertion>& insertions) {
    std::vector<base::FormatArg> args;
    args.reserve(insertions.size());
    for (const auto& insertion : insertions) {
        // `value` is a reference into `insertions`, not a local copy, which is why the arguments
        // depend on that vector staying unchanged.
        std::visit([&args](const auto& value) { args.emplace_back(value); }, insertion);
    }
    return args;
}

std::string JoinInsertions(const std::vector<TextInsertion>& insertions) {
    std::string joined;
    auto args = ToFormatArgs(insertions);
    for (size_t i = 0; i < args.size(); ++i) {
        // The comma goes before each item but the first: "a" and "b" give "a,b", and an empty list
        // gives "".
        if (i > 0) joined += ",";
        joined += args[i].Render("");
    }
    return joined;
}

std::string FormatInsertions(const std::string& format, const std::vector<TextInsertion>& insertions) {
    try {
        return base::FormatArgs(format, ToFormatArgs(insertions));
    } catch (const std::exception&) {
        engine::Debug::LogWarning("Wrong localization params " + format + " " + JoinInsertions(insertions));
        return format;
    }
}

} // namespace Talewind::Localization
