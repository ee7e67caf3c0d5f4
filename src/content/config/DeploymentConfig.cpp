/*
 * Reads single members of the deployment JSON file and checks the form of keys. Text and
 * Development each parse the file anew, so an edit shows at the next call unless the caller kept
 * the old value.
 */
#include "content/config/DeploymentConfig.h"

#include "engine/Paths.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace Talewind {

namespace {

nlohmann::json ReadFile() {
    std::ifstream in(DeploymentConfig::Path());
    // With exceptions turned off, malformed JSON gives a discarded value, which fails the callers'
    // is_object test just as the null of an unopened file does.
    return in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
}

} // namespace

std::filesystem::path DeploymentConfig::Path() { return engine::Paths::dataPath() / "config" / "deployment.json"; }

std::optional<std::string> DeploymentConfig::Text(const std::string& name) {
    const nlohmann::json json = ReadFile();
    if (!json.is_object()) return std::nullopt;
    auto member = json.find(name);
    if (member == json.end() || !member->is_string()) return std::nullopt;
    return member->get<std::string>();
}

bool DeploymentConfig::Development() {
    const nlohmann::json json = ReadFile();
    if (!json.is_object()) return false;
    auto member = json.find("development");
    return member != json.end() && member->is_boolean() && member->get<bool>();
}

// With length 4 and lastLetter 'f', "09af" passes, while "09ag", "09AF" and "09a" fail.
bool DeploymentConfig::IsKeyOf(std::string_view key, size_t length, char lastLetter) {
    if (key.size() != length) return false;
    for (char c : key) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= lastLetter))) return false;
    }
    return true;
}

} // namespace Talewind
