#pragma once
// A date and time stored as the single JSON member "valueData" in the pattern "yyy-MM-dd HH:mm:ss".
// A deep copy carries `value` itself and leaves valueData empty until the next write.
#include "base/DateTime.h"
#include "foundation/utilities/Record.h"

#include <string>
#include <string_view>

namespace Nimbrel::Utilities {

namespace Utils {
/// The pattern of the library's date texts: year of at least three digits, 24-hour time.
inline constexpr std::string_view DateFormat = "yyy-MM-dd HH:mm:ss";
} // namespace Utils

class SerializedDateTime {
public:
    static constexpr std::string_view DateFormat = Utils::DateFormat;

    /// The minimum date-time (0001-01-01 00:00:00).
    SerializedDateTime() = default;
    explicit SerializedDateTime(base::DateTime v) : value(v) {}

    base::DateTime value;

    /// The text last written or read ("" after construction and after a deep copy).
    const std::string& ValueData() const { return valueData; }

    /// Before a write: valueData = value in DateFormat; the object {"valueData": text}.
    void WriteJson(Json& j) const;
    /// After a read: value = valueData parsed; a text that is no date gives the minimum date-time.
    void ReadJson(const Json& j);

    /// The deep copy carries the date-time only.
    static constexpr auto BinaryFields() { return std::make_tuple(Field("value", &SerializedDateTime::value)); }

    friend void to_json(Json& j, const SerializedDateTime& v) { v.WriteJson(j); }
    friend void from_json(const Json& j, SerializedDateTime& v) { v.ReadJson(j); }

private:
    mutable std::string valueData;
};

} // namespace Nimbrel::Utilities
