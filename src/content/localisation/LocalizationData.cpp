/*
 * Holds the one shared table of interface texts and answers lookups in it. Instance fills the
 * shared pointer on first demand, and SetInstance replaces or clears it; both go through the same
 * function-local static.
 */
#include "content/localisation/LocalizationData.h"

#include "engine/Debug.h"
#include "engine/Resources.h"
#include "foundation/utilities/Json.h"

namespace Talewind::Localization {

// Paired by index with SystemLanguageNames: entry 0 here, "Portugal", stands for entry 0 there,
// Portuguese. Add to both lists together.
const std::vector<std::string> LocalizationData::LanguageNames{"Portugal"};
const std::vector<Language> LocalizationData::SystemLanguageNames{Language::Portuguese};

namespace {
std::shared_ptr<LocalizationData>& instance() {
    static std::shared_ptr<LocalizationData> data;
    return data;
}

std::shared_ptr<LocalizationData> Load() {
    auto asset = engine::Resources::Load(LocalizationData::AssetName);
    auto data = std::make_shared<LocalizationData>();
    if (asset && Nimbrel::Utilities::Utils::TryDeserializeFromJson(asset->text, *data)) return data;
    engine::Debug::LogWarning("Cannot find settings, creating default settings");
    // A new object, so nothing that a failed read may have put into `data` reaches the caller.
    return std::make_shared<LocalizationData>();
}
} // namespace

LocalizationData& LocalizationData::Instance() {
    auto& data = instance();
    // The default table is kept too, so a missing asset is looked up and warned about once, not at
    // each lookup.
    if (!data) data = Load();
    return *data;
}

void LocalizationData::SetInstance(std::shared_ptr<LocalizationData> data) { instance() = std::move(data); }

std::vector<std::string> LocalizationData::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(languageBlocks.size());
    for (const auto& [key, block] : languageBlocks) keys.push_back(key);
    return keys;
}

bool LocalizationData::TryGetText(std::string_view key, Language language, std::optional<std::string>& text) const {
    auto it = languageBlocks.find(std::string(key));
    if (it == languageBlocks.end()) {
        // The two misses differ on purpose: "" here still works as a format, while the nullopt
        // below makes the formatting Localize give up with a second warning.
        text = std::string();
        return false;
    }
    auto found = it->second.texts.find(language);
    if (found == it->second.texts.end()) {
        text.reset();
        return false;
    }
    text = found->second;
    return true;
}

} // namespace Talewind::Localization
