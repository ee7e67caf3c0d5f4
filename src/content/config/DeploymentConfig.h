#pragma once
// The deployment configuration, <app data>/config/deployment.json: the secrets a deployment sets (never
// built into the program) and the "development" mark of the file that ships with the source.
#include <filesystem>
#include <optional>
#include <string>

namespace Talewind {

class DeploymentConfig {
public:
    static std::filesystem::path Path();
    /// The text member `name`; none when the file is missing or no JSON object, or the member is missing
    /// or no text. The file is read at every call: its readers keep what they read.
    static std::optional<std::string> Text(const std::string& name);
    /// The member "development"; false when the file or the member is missing.
    static bool Development();
};

} // namespace Talewind
