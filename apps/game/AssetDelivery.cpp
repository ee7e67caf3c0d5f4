/*
 * Finds the address of the content catalogue, from the environment first and the data folder's
 * JSON second, and starts the addressable-asset system on it. An empty address is the one signal
 * for "nothing configured", so StartAssetDelivery needs no separate error path.
 */
#include "AssetDelivery.h"

#include "assets/Addressables.h"
#include "engine/Debug.h"
#include "engine/Paths.h"
#include "inkstage/InkStageViews.h"
#include "inkstage/StageTemplates.h"
#include "loaders/Loaders.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>

namespace game {

void RegisterContentKinds() {
    loaders::RegisterAll();
    Quorvane::Talewind::StageTemplates::Register();
    Quorvane::Talewind::InkStageViews::RegisterBuilders();
}

std::string CatalogueUrl(const std::filesystem::path& dataPath) {
    if (const char* url = std::getenv("CONTENT_CATALOGUE_URL"); url && *url) return url;
    const std::filesystem::path file = dataPath / "config" / "assets.json";
    std::ifstream in(file);
    // A file that can't be opened gives "" with no error here; the warning in StartAssetDelivery
    // is then the only trace.
    if (!in) return "";
    // The last argument turns exceptions off: malformed text gives a discarded value, which is not
    // an object and so ends in the logged branch below.
    const nlohmann::json config = nlohmann::json::parse(in, nullptr, false);
    if (!config.is_object() || !config.contains("catalogueUrl") || !config.at("catalogueUrl").is_string()) {
        engine::Debug::LogError("[assets] " + file.string() + " names no \"catalogueUrl\"");
        return "";
    }
    return config.at("catalogueUrl").get<std::string>();
}

void StartAssetDelivery() {
    const std::string url = CatalogueUrl(engine::Paths::dataPath());
    if (url.empty()) {
        engine::Debug::LogWarning("[assets] No content catalogue is configured: downloadable content is unavailable");
        return;
    }
    (void)assets::Addressables::Initialize({url, "", engine::Paths::persistentDataPath() / "bundle-cache"});
}

} // namespace game
