#include "foundation/utilities/SafeDeserialize.h"

namespace Quorvane::Talewind::Utils {

bool SafeDeserialize::Parse(std::string_view json, nlohmann::json& out) {
    if (json.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        return false;
    }
    out = nlohmann::json::parse(json.begin(), json.end());
    return !out.is_null();
}

} // namespace Quorvane::Talewind::Utils
