#include "foundation/utilities/Json.h"

namespace Nimbrel::Utilities::Utils::detail {

std::string DumpJson(const nlohmann::json& j, bool prettyPrint) {
    // Invalid UTF-8 in a text is written as U+FFFD rather than failing the whole document.
    return j.dump(prettyPrint ? 4 : -1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace Nimbrel::Utilities::Utils::detail
