/*
 * Reads the service configuration on first use and answers lookups from memory until Reload.
 * Missing members are looked up without failing, and each is reported by name once.
 */
#include "sdk/SdkConfig.h"

#include "sdk/SdkFiles.h"

#include "engine/Debug.h"
#include "engine/Paths.h"

#include <fmt/format.h>

#include <optional>
#include <set>

namespace sdk {

using nlohmann::json;

namespace {

// An empty root means the file has not been read yet; warned holds names such as "facebook.appId".
struct Cache {
    std::optional<json> root;
    std::set<std::string> warned;
};

Cache& C() {
    static Cache cache;
    return cache;
}

const json& Root() {
    Cache& c = C();
    if (!c.root) {
        auto file = SdkFiles::ReadJson(SdkConfig::filePath(), "SdkConfig", false);
        if (!file) engine::Debug::LogWarning("[SdkConfig] no service configuration at " + SdkConfig::filePath().string());
        // A failed read is cached as an empty object, so the file is not tried again on every
        // lookup.
        c.root = file ? *file : json::object();
    }
    return *c.root;
}

} // namespace

const json& SdkConfig::Section(std::string_view section) {
    // Static because a reference to it is returned. A reference into the cached root is valid only
    // until Reload.
    static const json empty = json::object();
    const json& root = Root();
    auto it = root.find(std::string(section));
    return it != root.end() && it->is_object() ? *it : empty;
}

std::string SdkConfig::Value(std::string_view section, std::string_view key) {
    const json& s = Section(section);
    auto it = s.find(std::string(key));
    // A number or null here counts as not set, since only text is returned.
    if (it != s.end() && it->is_string()) return it->get<std::string>();
    std::string member = fmt::format("{}.{}", section, key);
    if (C().warned.insert(member).second) {
        engine::Debug::LogWarning(fmt::format("[SdkConfig] {} is not set in {}", member, filePath().string()));
    }
    return "";
}

void SdkConfig::Reload() { C() = Cache{}; }

std::filesystem::path SdkConfig::filePath() { return engine::Paths::dataPath() / "config" / "sdk.json"; }

} // namespace sdk
