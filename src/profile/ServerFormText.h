#pragma once
// The text forms of the values the game server client sends and reads: dates as "yyy-MM-dd HH:mm:ss"
// (unchanged, no zone: callers pass UTC), numbers and booleans invariantly whatever the process locale
// ("12.5", "True"), versions in their dotted form as made ("2.0", "2.1.3").
#include "base/DateTime.h"
#include "content/preferences/Version.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Talewind {

class ServerFormText {
public:
    /// The form of every date and time sent.
    static constexpr std::string_view DateFormat = "yyy-MM-dd HH:mm:ss";

    static std::string Date(const base::DateTime& value);
    static std::string Number(int32_t value);
    /// The general text with up to seven significant digits, "." as the decimal point.
    static std::string Number(float value);
    /// "True" or "False".
    static std::string Flag(bool value);
    static std::string VersionText(const Version& version);

    /// A date in any common form the platform's parser takes (the one Date writes included); the
    /// minimum date when the text holds none.
    static base::DateTime ParseDate(std::string_view text);
    /// The bytes as UTF-8 text; "" when they are not valid UTF-8.
    static std::string Encoding(std::string_view bytes);
};

} // namespace Talewind
