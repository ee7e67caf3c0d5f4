/*
 * Reads the key from the deployment configuration through Read, which turns a missing or malformed
 * value into none with a logged error, and holds the result in one shared Secret that Get returns
 * and Reset clears.
 */
#include "profile/StaticDataKey.h"

#include "content/config/DeploymentConfig.h"
#include "engine/Debug.h"

namespace Quorvane::Talewind::Network {

namespace {

constexpr const char* kSetting = "\"staticDataKey\" in config/deployment.json";

std::optional<std::string> Read() {
    std::optional<std::string> key = ::Talewind::DeploymentConfig::Text("staticDataKey");
    if (!key) {
        engine::Debug::LogError(std::string("[Network] No ") + kSetting + " (" + ::Talewind::DeploymentConfig::Path().string() +
                                "): the static data and the profile backups cannot be read or written");
        return std::nullopt;
    }
    // Runs before the key is returned, so callers of Get need not check its form again. The error
    // names the setting, not the text it held.
    if (!StaticDataKey::IsWellFormed(*key)) {
        engine::Debug::LogError(std::string("[Network] ") + kSetting +
                                " is not 32 lowercase letters and digits: the static data and the profile backups "
                                "cannot be read or written");
        return std::nullopt;
    }
    return key;
}

::Talewind::DeploymentConfig::Secret& secret() {
    // Made on first use, so it does not depend on the order in which source files initialise their
    // globals.
    static ::Talewind::DeploymentConfig::Secret s(Read);
    return s;
}

} // namespace

const std::optional<std::string>& StaticDataKey::Get() { return secret().Get(); }

bool StaticDataKey::IsWellFormed(std::string_view key) { return ::Talewind::DeploymentConfig::IsKeyOf(key, 32, 'z'); }

void StaticDataKey::Reset() { secret().Reset(); }

} // namespace Quorvane::Talewind::Network
