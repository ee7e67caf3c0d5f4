#pragma once
// Number to text under the invariant culture with the platform's numeric format strings: standard
// ("D2", "F1", "N0", "X8", "E3", "G", "P", "R", "C") and custom patterns ("00", "0.##", "#,##0.00",
// "0.0E+00", sections with ";"). An empty format gives the default text. A format that cannot be applied
// (a "D" for a fraction, an unknown letter with digits) throws base::FormatException.
#include <cstdint>
#include <string>
#include <string_view>

namespace base::number {

/// An integer of a given width in bits (8, 16, 32 or 64; the width matters to "X" of negative values).
std::string FormatInteger(int64_t value, int bits, std::string_view format);
std::string FormatUnsigned(uint64_t value, std::string_view format);
/// A double, or with single a float: a float is formatted from its value at 7 significant digits (its
/// default text has at most 7), a double from its exact value (its default text is the shortest that
/// reads back the same).
std::string FormatFloating(double value, bool single, std::string_view format);

} // namespace base::number
