/*
 * Separates text without a value from text with one; blank text returns before `out` is assigned,
 * leaving it untouched.
 */
#include "foundation/utilities/SafeDeserialize.h"

namespace Quorvane::Talewind::Utils {

bool SafeDeserialize::Parse(std::string_view json, Nimbrel::Utilities::Json& out) {
    if (json.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        return false;
    }
    out = Nimbrel::Utilities::JsonIO::Parse(json);
    return !out.is_null();
}

} // namespace Quorvane::Talewind::Utils
