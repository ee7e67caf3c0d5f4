#pragma once
// The value of one ink story variable as a book profile keeps it: a whole number, a decimal number, a
// text, a flag, or a list. A list is kept in the ink runtime's own saved form of the value: its items by
// full name ("Origin.item") with their numbers, in list order, and, for an empty list only, the names
// of the lists it belongs to.
#include "ink/EntryMap.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Quorvane::Talewind {

struct InkListValue {
    EntryMap<std::string, int32_t> items;
    std::vector<std::string> origins;
    bool operator==(const InkListValue&) const = default;
};

using InkVariableValue = std::variant<int64_t, double, std::string, bool, InkListValue>;

/// Ink variables by name, in the order they were stored.
using InkVariables = EntryMap<std::string, InkVariableValue>;

} // namespace Quorvane::Talewind
