#pragma once
// Files of the phone-service stand-ins, all under <persistent data>/sdk/. What a phone would hand to a
// remote service (analytics events, purchases, ad impressions, scheduled notifications, sign-in
// sessions) is written here so a developer or a test can read it back.
#include "base/DateTime.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace sdk {

class SdkFiles {
public:
    /// <persistent data>/sdk/<name>, with its parent folders created.
    static std::filesystem::path Path(std::string_view name);

    /// The JSON in `path`; std::nullopt when the file is missing. A file that cannot be read or parsed
    /// logs an error prefixed with `who` and gives std::nullopt; with `setAside` it is first renamed to
    /// <name>.damaged-<UTC time> so a later write never replaces the only copy.
    static std::optional<nlohmann::json> ReadJson(const std::filesystem::path& path, std::string_view who,
                                                  bool setAside);
    /// Replaces the file atomically; false (with an error logged) when it cannot be written.
    static bool WriteJson(const std::filesystem::path& path, const nlohmann::json& value, std::string_view who);
    /// Appends one line of compact JSON; false (with a warning logged) when it cannot be written.
    static bool AppendLine(const std::filesystem::path& path, const nlohmann::json& value, std::string_view who);
    /// Every line of a JSON-lines file that parses (tests and inspection); lines that do not are skipped.
    static std::vector<nlohmann::json> ReadLines(const std::filesystem::path& path);

    /// Round-trip ("o") text of a date-time, and its reader (false for anything else).
    static std::string TimeText(base::DateTime time);
    static bool TryParseTime(const nlohmann::json& value, base::DateTime& out);
};

} // namespace sdk
