/*
 * Chooses at compile time how a value type becomes text and back: versions and records as one
 * text, enums as numbers, the rest directly.
 */
#pragma once
// The plain-text forms of the preference values (included by PlayerPreferences.h).
#include "foundation/utilities/Json.h"

namespace Talewind {

// The branches must match those of WriteValue, or a value could not be read back. Versions and
// records ignore `def` and fall back to a default-constructed value; a failed read yields "",
// which TryParse rejects, giving version 0.0.
template <class T>
T PlayerPreferences::ReadValue(const std::string& storedName, const T& def) {
    if constexpr (std::is_same_v<T, Talewind::Version>) {
        Talewind::Version version;
        return Talewind::Version::TryParse(ReadText(storedName), version) ? version : Talewind::Version();
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(GetStoredValue<int32_t>(storedName, static_cast<int32_t>(def), true));
    } else if constexpr (Nimbrel::Utilities::Record<T>) {
        T value{};
        return Nimbrel::Utilities::Utils::TryDeserializeFromJson(ReadText(storedName), value) ? value : T{};
    } else {
        return GetStoredValue<T>(storedName, def, true);
    }
}

template <class T>
void PlayerPreferences::WriteValue(const std::string& storedName, const T& value) {
    if constexpr (std::is_same_v<T, Talewind::Version>) {
        WriteText(storedName, value.ToString());
    } else if constexpr (std::is_enum_v<T>) {
        // Stored by number, so renumbering an enumerator changes what existing entries mean.
        SetStoredValue<int32_t>(storedName, static_cast<int32_t>(value), true);
    } else if constexpr (Nimbrel::Utilities::Record<T>) {
        WriteText(storedName, Nimbrel::Utilities::Utils::SerializeToJson(value));
    } else {
        SetStoredValue<T>(storedName, value, true);
    }
}

} // namespace Talewind
