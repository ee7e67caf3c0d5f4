#pragma once
// A format argument kept by a text component: a text, a whole number, a fraction or a flag.
#include "base/Format.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Talewind::Localization {

using TextInsertion = std::variant<std::string, int64_t, double, bool>;

/// Arguments referring to `insertions`, valid while it lives unchanged.
std::vector<base::FormatArg> ToFormatArgs(const std::vector<TextInsertion>& insertions);
/// The insertions' texts joined with ",".
std::string JoinInsertions(const std::vector<TextInsertion>& insertions);
/// `format` applied to `insertions`; on a format error the warning "Wrong localization params " + the
/// format + " " + the insertions joined with "," and `format` itself.
std::string FormatInsertions(const std::string& format, const std::vector<TextInsertion>& insertions);

} // namespace Talewind::Localization
