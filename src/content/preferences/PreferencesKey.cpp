/*
 * Finds the deployment key in the environment or the configuration file, checks its form and holds
 * the outcome in one shared secret. A failure is logged and ends as no key, which turns preference
 * reading and writing off.
 */
#include "content/preferences/PreferencesKey.h"

#include "content/config/DeploymentConfig.h"
#include "engine/Debug.h"

#include <cstdlib>
#include <filesystem>

namespace Talewind {

namespace {

std::optional<std::string> FromFile() {
    // A missing file is not reported here, since Read logs the lack of a key.
    if (!std::filesystem::exists(DeploymentConfig::Path())) return std::nullopt;
    const std::string path = DeploymentConfig::Path().string();
    std::optional<std::string> key = DeploymentConfig::Text("preferencesKey");
    if (!key) {
        engine::Debug::LogError("[PlayerPreferences] " + path + " has no text member \"preferencesKey\"");
        return std::nullopt;
    }
    // Only a warning: the development key is still returned and used.
    if (PreferencesKey::ReleaseBuild() && DeploymentConfig::Development()) {
        engine::Debug::LogWarning("[PlayerPreferences] " + path +
                                  " holds the development \"preferencesKey\": a release deployment sets its own "
                                  "in TALEWIND_PREFERENCES_KEY");
    }
    return key;
}

std::optional<std::string> Read() {
    std::optional<std::string> key;
    // A variable that is set but empty counts as unset and falls through to the file. A malformed
    // one does not: it is refused below without trying the file.
    if (const char* env = std::getenv("TALEWIND_PREFERENCES_KEY"); env && *env) {
        key = env;
    } else {
        key = FromFile();
    }
    if (!key) {
        engine::Debug::LogError("[PlayerPreferences] No deployment key: set TALEWIND_PREFERENCES_KEY or "
                                "\"preferencesKey\" in config/deployment.json; stored values are neither read nor written");
        return std::nullopt;
    }
    if (!PreferencesKey::IsWellFormed(*key)) {
        engine::Debug::LogError("[PlayerPreferences] The deployment key is not 40 lowercase hexadecimal digits; "
                                "stored values are neither read nor written");
        return std::nullopt;
    }
    return key;
}

// Built on first use, so a caller running during static initialisation of another source file
// still finds it constructed.
DeploymentConfig::Secret& secret() {
    static DeploymentConfig::Secret s(Read);
    return s;
}

} // namespace

const std::optional<std::string>& PreferencesKey::Get() { return secret().Get(); }

bool PreferencesKey::IsWellFormed(std::string_view key) { return DeploymentConfig::IsKeyOf(key, 40, 'f'); }

void PreferencesKey::Reset() { secret().Reset(); }

bool PreferencesKey::ReleaseBuild() {
#ifdef NDEBUG
    return true;
#else
    return false;
#endif
}

} // namespace Talewind
