#include "assets/AssetLoaders.h"

#include "assets/TemplateBuilders.h"

namespace assets {

std::string TextAsset::text() const {
    if (bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) return bytes.substr(3);
    return bytes;
}

std::unordered_map<std::type_index, AssetLoaders::Entry>& AssetLoaders::Table() {
    static auto* table = new std::unordered_map<std::type_index, Entry>;
    return *table;
}

void AssetLoaders::RegisterBuiltIns() {
    if (!Has<TextAsset>()) {
        Register<TextAsset>("TextAsset", [](const AssetSource& s) { return std::make_shared<TextAsset>(TextAsset{s.bytes}); });
    }
    if (!Has<JsonAsset>()) {
        Register<JsonAsset>("JsonAsset", [](const AssetSource& s) {
            try {
                return std::make_shared<JsonAsset>(JsonAsset{nlohmann::json::parse(s.bytes)});
            } catch (const nlohmann::json::exception& e) {
                throw std::runtime_error("Bad JSON in \"" + s.address + "\": " + e.what());
            }
        });
    }
    if (!Has<engine::GameObject>()) {
        Register<engine::GameObject>("GameObject", &TemplateBuilders::Build);
    }
}

} // namespace assets
