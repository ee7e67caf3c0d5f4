#pragma once
#include <string>

namespace servers {

/// The social id type names both protocols accept.
inline bool isSocialType(const std::string& type) { return type == "Facebook" || type == "VK" || type == "AppleId"; }

} // namespace servers
