#pragma once
// Typed read and write of one value of the engine's preference store under a text key (exactly as
// given). The value's kind chooses its stored form:
//   int32_t, float, std::string  the store's own integer, float and text slots;
//   bool                         integer 1 or 0, read as true only for 1;
//   enums (with a name table)    text: GetEnumValue, read back by GetEnumMember;
//   base::DateTime               text "yyy-MM-dd HH:mm:ss", read by the general date parser;
//   double                       invariant text ("0.5"), read back under the invariant culture.
// A missing key reads as `def`, passed through the same stored form. A stored date or double text that
// does not read gives a warning and `def`. Other kinds do not compile.
#include "base/DateTime.h"
#include "foundation/utilities/Enums.h"

#include <string>
#include <string_view>
#include <type_traits>

namespace Nimbrel::Utilities::Utils {

template <class T>
concept StoredKind = std::is_same_v<T, int32_t> || std::is_same_v<T, float> || std::is_same_v<T, std::string> ||
                     std::is_same_v<T, bool> || NamedEnum<T> || std::is_same_v<T, base::DateTime> ||
                     std::is_same_v<T, double>;

namespace detail {
int32_t StoredInt(std::string_view name, int32_t def);
float StoredFloat(std::string_view name, float def);
std::string StoredText(std::string_view name, std::string_view def);
void StoreInt(std::string_view name, int32_t value);
void StoreFloat(std::string_view name, float value);
void StoreText(std::string_view name, std::string_view value);
void FlushStore();
std::string DateText(base::DateTime value);
base::DateTime ReadDate(std::string_view name, base::DateTime def);
std::string DoubleText(double value);
double ReadDouble(std::string_view name, double def);
} // namespace detail

/// The value stored under `name`, or `def` when the key is missing (see the file comment).
template <class T>
T GetStoredValue(std::string_view name, T def = T{}) {
    static_assert(StoredKind<T>, "the preference store keeps int, float, text, bool, enums, dates and doubles");
    if constexpr (std::is_same_v<T, int32_t>) {
        return detail::StoredInt(name, def);
    } else if constexpr (std::is_same_v<T, float>) {
        return detail::StoredFloat(name, def);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return detail::StoredText(name, def);
    } else if constexpr (std::is_same_v<T, bool>) {
        return detail::StoredInt(name, def ? 1 : 0) == 1;
    } else if constexpr (std::is_enum_v<T>) {
        return GetEnumMember<T>(detail::StoredText(name, GetEnumValue(def)));
    } else if constexpr (std::is_same_v<T, base::DateTime>) {
        return detail::ReadDate(name, def);
    } else {
        return detail::ReadDouble(name, def);
    }
}

/// Stores `val` under `name` in its stored form; flushes the store to disk when `needSave`.
template <class T>
void SetStoredValue(std::string_view name, const T& val, bool needSave = true) {
    static_assert(StoredKind<T>, "the preference store keeps int, float, text, bool, enums, dates and doubles");
    if constexpr (std::is_same_v<T, int32_t>) {
        detail::StoreInt(name, val);
    } else if constexpr (std::is_same_v<T, float>) {
        detail::StoreFloat(name, val);
    } else if constexpr (std::is_same_v<T, std::string>) {
        detail::StoreText(name, val);
    } else if constexpr (std::is_same_v<T, bool>) {
        detail::StoreInt(name, val ? 1 : 0);
    } else if constexpr (std::is_enum_v<T>) {
        detail::StoreText(name, GetEnumValue(val));
    } else if constexpr (std::is_same_v<T, base::DateTime>) {
        detail::StoreText(name, detail::DateText(val));
    } else {
        detail::StoreText(name, detail::DoubleText(val));
    }
    if (needSave) detail::FlushStore();
}

} // namespace Nimbrel::Utilities::Utils
