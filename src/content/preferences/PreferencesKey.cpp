#include "content/preferences/PreferencesKey.h"

#include "engine/Debug.h"
#include "engine/Paths.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>

namespace Talewind {

namespace {

struct State {
    bool read = false;
    std::optional<std::string> key;
};

State& state() {
    static State s;
    return s;
}

std::optional<std::string> FromFile() {
    auto path = engine::Paths::dataPath() / "config" / "deployment.json";
    std::ifstream in(path);
    if (!in) return std::nullopt;
    nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (!json.is_object() || !json.contains("preferencesKey") || !json["preferencesKey"].is_string()) {
        engine::Debug::LogError("[PlayerPreferences] " + path.string() + " has no text member \"preferencesKey\"");
        return std::nullopt;
    }
    if (PreferencesKey::ReleaseBuild() && json.value("development", false) == true) {
        engine::Debug::LogWarning("[PlayerPreferences] " + path.string() +
                                  " holds the development \"preferencesKey\": a release deployment sets its own "
                                  "in TALEWIND_PREFERENCES_KEY");
    }
    return json["preferencesKey"].get<std::string>();
}

std::optional<std::string> Read() {
    std::optional<std::string> key;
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

} // namespace

const std::optional<std::string>& PreferencesKey::Get() {
    State& s = state();
    if (!s.read) {
        s.key = Read();
        s.read = true;
    }
    return s.key;
}

bool PreferencesKey::IsWellFormed(std::string_view key) {
    if (key.size() != 40) return false;
    for (char c : key) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

void PreferencesKey::Reset() { state() = State{}; }

bool PreferencesKey::ReleaseBuild() {
#ifdef NDEBUG
    return true;
#else
    return false;
#endif
}

} // namespace Talewind
