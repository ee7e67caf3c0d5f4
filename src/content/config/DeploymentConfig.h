#pragma once
// The deployment configuration, <app data>/config/deployment.json: the secrets a deployment sets (never
// built into the program) and the "development" mark of the file that ships with the source.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Talewind {

class DeploymentConfig {
public:
    static std::filesystem::path Path();
    /// The text member `name`; none when the file is missing or no JSON object, or the member is missing
    /// or no text. The file is read at every call: its readers keep what they read.
    static std::optional<std::string> Text(const std::string& name);
    /// The member "development"; false when the file or the member is missing.
    static bool Development();
    /// True when `key` is `length` characters, each a digit or a lowercase letter up to `lastLetter`.
    static bool IsKeyOf(std::string_view key, size_t length, char lastLetter);

    /// A secret read once, on first demand, and kept until Reset.
    class Secret {
    public:
        explicit Secret(std::function<std::optional<std::string>()> read) : _read(std::move(read)) {}
        const std::optional<std::string>& Get() {
            if (!_done) {
                _value = _read();
                _done = true;
            }
            return _value;
        }
        void Reset() {
            _done = false;
            _value.reset();
        }

    private:
        std::function<std::optional<std::string>()> _read;
        bool _done = false;
        std::optional<std::string> _value;
    };
};

} // namespace Talewind
