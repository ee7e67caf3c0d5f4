#pragma once
// The deployment secret of the static data body and of the profile backups: 32 lowercase letters and
// digits, the member "staticDataKey" of <app data>/config/deployment.json, never built into the program
// and never logged. The profile server is configured with the same text.
#include <optional>
#include <string>
#include <string_view>

namespace Quorvane::Talewind::Network {

class StaticDataKey {
public:
    /// The key, read once; none (after one error naming the setting) when it is missing or malformed.
    static const std::optional<std::string>& Get();
    /// True for 32 lowercase letters and digits.
    static bool IsWellFormed(std::string_view key);
    /// Forgets the key read, so the next Get reads the configuration again (tests).
    static void Reset();
};

} // namespace Quorvane::Talewind::Network
