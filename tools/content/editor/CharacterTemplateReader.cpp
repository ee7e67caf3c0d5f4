/*
 * Builds character templates from packed bundles and reads the lists their characters offer. Read
 * answers from a cache keyed by guid; on a miss, Open follows the catalogue from guid to asset to
 * bundle file, and BuildTemplate makes the object that is queried. The catalogue itself is parsed
 * on the first miss and kept.
 */
#include "content/editor/CharacterTemplateReader.h"

#include "assets/TemplateBuilders.h"
#include "engine/AtomicFile.h"
#include "engine/Debug.h"
#include "loaders/Loaders.h"
#include "nodeplayer/characters/Character.h"
#include "nodeplayer/characters/CharacterTemplates.h"

#include <exception>
#include <stdexcept>
#include <utility>

namespace Talewind::Editor {

std::shared_ptr<engine::GameObject> BuildTemplate(assets::BundleReader& bundle, const std::string& entry) {
    // The loaders and character templates are registered before anything is built.
    loaders::RegisterAll();
    Game::Characters::CharacterTemplates::Register();
    if (!bundle.Contains(entry)) throw std::runtime_error("holds no entry " + entry);
    // The source points at the caller's bundle, which must stay open during the build.
    assets::AssetSource source{.address = entry, .entry = entry, .bytes = bundle.Read(entry), .bundle = &bundle};
    return assets::TemplateBuilders::Build(source);
}

CharacterTemplateReader::CharacterTemplateReader(std::filesystem::path catalogue) : _catalogue(std::move(catalogue)) {}

void CharacterTemplateReader::Install(std::shared_ptr<CharacterTemplateReader> reader) {
    Configs::ConfigHelper::SetTemplateReader(
        [reader](const Configs::CharacterData& data) { return reader->Read(data); });
}

Configs::CharacterTemplateLists CharacterTemplateReader::Read(const Configs::CharacterData& data) {
    // A character without a prefab is no error: nothing is logged or cached.
    if (!data.prefab || data.prefab->guid.empty()) return {};
    const std::string& guid = data.prefab->guid;
    auto it = _lists.find(guid);
    // Empty lists from a failed Open are cached as well, so a broken template is logged once and
    // not retried by this reader.
    if (it == _lists.end()) it = _lists.emplace(guid, Open(guid)).first;
    return it->second;
}

Configs::CharacterTemplateLists CharacterTemplateReader::Open(const std::string& guid) {
    if (!_opened) {
        // Set before the attempt, so a failed catalogue is not read again.
        _opened = true;
        std::string error;
        try {
            if (auto text = engine::AtomicFile::Read(_catalogue, error)) _parsed = assets::Catalogue::Parse(*text);
        } catch (const std::exception& e) {
            error = e.what();
        }
        if (!_parsed) engine::Debug::LogError("[Editor] Cannot read the catalogue " + _catalogue.string() + ": " + error);
    }
    if (!_parsed) return {};
    try {
        const assets::Catalogue& catalogue = *_parsed;
        const assets::CatalogueAsset* asset = catalogue.FindAsset(guid);
        if (!asset) throw std::runtime_error("the catalogue has no asset " + guid);
        const assets::CatalogueBundle* bundle = catalogue.FindBundle(asset->bundle);
        if (!bundle) throw std::runtime_error("the catalogue has no bundle " + asset->bundle);
        // Declared before root, so the bundle outlives the template built from it. Every throw in
        // this block ends in the handler below, which adds the guid to the message.
        auto reader = assets::BundleReader::OpenFile(_catalogue.parent_path() / bundle->file);
        std::shared_ptr<engine::GameObject> root = BuildTemplate(*reader, asset->entry);
        auto* character = root->GetComponent<Game::Characters::Character>();
        if (!character) throw std::runtime_error(asset->entry + " carries no character");
        // Filled by position, so the order has to match the fields of CharacterTemplateLists.
        return {character->AvailableAppearances(), character->AvailableVariants(), character->AvailableEmotions(),
                character->AvailableLayers(),      character->AvailableRaces(),    character->AvailableDresses()};
    } catch (const std::exception& e) {
        engine::Debug::LogError("[Editor] Cannot read the character template " + guid + ": " + e.what());
        return {};
    }
}

} // namespace Talewind::Editor
