#include "profile/StaticDataKey.h"

#include "content/config/DeploymentConfig.h"
#include "engine/Debug.h"

namespace Quorvane::Talewind::Network {

namespace {

constexpr const char* kSetting = "\"staticDataKey\" in config/deployment.json";

struct State {
    bool read = false;
    std::optional<std::string> key;
};

State& state() {
    static State s;
    return s;
}

std::optional<std::string> Read() {
    std::optional<std::string> key = ::Talewind::DeploymentConfig::Text("staticDataKey");
    if (!key) {
        engine::Debug::LogError(std::string("[Network] No ") + kSetting + " (" + ::Talewind::DeploymentConfig::Path().string() +
                                "): the static data and the profile backups cannot be read or written");
        return std::nullopt;
    }
    if (!StaticDataKey::IsWellFormed(*key)) {
        engine::Debug::LogError(std::string("[Network] ") + kSetting +
                                " is not 32 lowercase letters and digits: the static data and the profile backups "
                                "cannot be read or written");
        return std::nullopt;
    }
    return key;
}

} // namespace

const std::optional<std::string>& StaticDataKey::Get() {
    State& s = state();
    if (!s.read) {
        s.key = Read();
        s.read = true;
    }
    return s.key;
}

bool StaticDataKey::IsWellFormed(std::string_view key) {
    if (key.size() != 32) return false;
    for (char c : key) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'))) return false;
    }
    return true;
}

void StaticDataKey::Reset() { state() = State{}; }

} // namespace Quorvane::Talewind::Network
