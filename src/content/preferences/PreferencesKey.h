#pragma once
// The deployment secret of the encrypted preferences: 40 lowercase hexadecimal digits, read from the
// deployment configuration, never built into the program. Looked up, first match wins:
//   the environment variable TALEWIND_PREFERENCES_KEY;
//   the member "preferencesKey" of <app data>/config/deployment.json.
// The development file ships with "development": true; a release build that reads its key warns once.
#include <optional>
#include <string>
#include <string_view>

namespace Talewind {

class PreferencesKey {
public:
    /// The key, read once; none (after one error in the log) when it is missing or malformed.
    static const std::optional<std::string>& Get();
    /// True for 40 lowercase hexadecimal digits.
    static bool IsWellFormed(std::string_view key);
    /// Forgets the key read, so the next Get reads the configuration again (tests).
    static void Reset();
    /// True in release builds (the build type of the developer switches).
    static bool ReleaseBuild();
};

} // namespace Talewind
