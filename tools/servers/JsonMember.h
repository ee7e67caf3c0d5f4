#pragma once
// Reading a member of a JSON object as a C++ value without nlohmann's silent conversions: a whole
// number out of the target's range (which nlohmann would convert with undefined behaviour) is refused
// like a value of the wrong type.
#include "base/JsonWhole.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace servers {

/// The member `name` of `json` as T, or `fallback` when the object has no such member. Throws
/// std::invalid_argument ("member <name> has the wrong type", "member <name> is not a whole number in
/// range") otherwise.
template <typename T>
T jsonMember(const nlohmann::json& json, const char* name, T fallback) {
    auto found = json.find(name);
    if (found == json.end()) {
        return fallback;
    }
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        if (found->is_number()) return base::JsonWholeNumber<T>(*found, name);
    }
    try {
        return found->get<T>();
    } catch (const nlohmann::json::exception&) {
        throw std::invalid_argument(std::string("member ") + name + " has the wrong type");
    }
}

} // namespace servers
