/*
 * Finds a checked value's name by cutting the argument text at commas: in "name, a, b" index 2
 * gives " b" and index 3 gives "".
 */
#include "foundation/utilities/Assert.h"

namespace Nimbrel::Utilities {

std::string Assert::GetParamName(std::string_view str, int index) {
    if (index < 0) return "";
    size_t start = 0;
    for (int piece = 0;; ++piece) {
        size_t comma = str.find(',', start);
        if (piece == index) {
            return std::string(str.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        }
        if (comma == std::string_view::npos) return "";
        start = comma + 1;
    }
}

} // namespace Nimbrel::Utilities
