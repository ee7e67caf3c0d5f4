/*
 * Turns a template GUID into a built object and reads a character's lists from its root.
 * CharacterLists calls Build, which has Open parse the catalogue on first use, finds the asset and
 * then its bundle, and passes the entry to BuildTemplate. The parsed catalogue, the templates and
 * the lists are kept in the object, failures included, so a GUID that failed is neither retried
 * nor logged again by the same catalogue.
 */
#include "content/editor/TemplateCatalogue.h"

#include "assets/TemplateBuilders.h"
#include "engine/AtomicFile.h"
#include "engine/Debug.h"
#include "loaders/Loaders.h"
#include "nodeplayer/AudioTemplates.h"
#include "nodeplayer/Location.h"
#include "nodeplayer/characters/Character.h"
#include "nodeplayer/characters/CharacterTemplates.h"
#include "nodescreens/CutsceneTemplates.h"

#include <exception>
#include <stdexcept>
#include <utility>

namespace Talewind::Editor {

std::shared_ptr<engine::GameObject> BuildTemplate(assets::BundleReader& bundle, const std::string& entry) {
    // The builders must be registered before Build looks for one. This runs on every call, so each
    // registration has to tolerate being repeated.
    loaders::RegisterAll();
    // The game scene's builders: characters, sounds and music, locations and cutscenes.
    Game::Characters::CharacterTemplates::Register();
    Game::Audios::RegisterAudioTemplates();
    Game::Locations::RegisterLocationTemplates();
    Game::UI::CutsceneTemplates::Register();
    if (!bundle.Contains(entry)) throw std::runtime_error("holds no entry " + entry);
    // The source only points at the bundle, which must stay open until Build returns.
    assets::AssetSource source{.address = entry, .entry = entry, .bytes = bundle.Read(entry), .bundle = &bundle};
    return assets::TemplateBuilders::Build(source);
}

TemplateCatalogue::TemplateCatalogue(std::filesystem::path catalogue) : _catalogue(std::move(catalogue)) {}

void TemplateCatalogue::InstallCharacterReader(std::shared_ptr<TemplateCatalogue> catalogue) {
    Configs::ConfigHelper::SetTemplateReader(
        [catalogue](const Configs::CharacterData& data) { return catalogue->CharacterLists(data); });
}

bool TemplateCatalogue::Open() {
    if (!_opened) {
        // Set before the read, so a catalogue that fails is not read again.
        _opened = true;
        std::string error;
        try {
            // Read reports failure through error and Parse may throw; both end in the single log
            // line below.
            if (auto text = engine::AtomicFile::Read(_catalogue, error)) _parsed = assets::Catalogue::Parse(*text);
        } catch (const std::exception& e) {
            error = e.what();
        }
        if (!_parsed) engine::Debug::LogError("[Editor] Cannot read the catalogue " + _catalogue.string() + ": " + error);
    }
    return _parsed.has_value();
}

std::shared_ptr<engine::GameObject> TemplateCatalogue::Build(const std::string& guid) {
    if (auto it = _templates.find(guid); it != _templates.end()) return it->second;
    // Inserts a null entry first, which is what remains if a later step fails. The reference stays
    // valid because std::map does not move its elements on insertion.
    std::shared_ptr<engine::GameObject>& root = _templates[guid];
    if (!Open()) return root;
    try {
        const assets::CatalogueAsset* asset = _parsed->FindAsset(guid);
        if (!asset) throw std::runtime_error("the catalogue has no asset " + guid);
        const assets::CatalogueBundle* bundle = _parsed->FindBundle(asset->bundle);
        if (!bundle) throw std::runtime_error("the catalogue has no bundle " + asset->bundle);
        // Bundle files are resolved against the catalogue's folder: "out/catalogue.json" with file
        // "a.bin" opens "out/a.bin".
        auto reader = assets::BundleReader::OpenFile(_catalogue.parent_path() / bundle->file);
        root = BuildTemplate(*reader, asset->entry);
    } catch (const std::exception& e) {
        engine::Debug::LogError("[Editor] Cannot build the template " + guid + ": " + e.what());
    }
    return root;
}

Configs::CharacterTemplateLists TemplateCatalogue::CharacterLists(const Configs::CharacterData& data) {
    // A character without a prefab is no error: nothing is logged or stored.
    if (!data.prefab || data.prefab->guid.empty()) return {};
    const std::string& guid = data.prefab->guid;
    if (auto it = _lists.find(guid); it != _lists.end()) return it->second;
    Configs::CharacterTemplateLists& lists = _lists[guid];
    if (std::shared_ptr<engine::GameObject> root = Build(guid)) {
        if (auto* character = root->GetComponent<Game::Characters::Character>()) {
            // The values are assigned by position, so their order must follow the members of
            // CharacterTemplateLists.
            lists = {character->AvailableAppearances(), character->AvailableVariants(), character->AvailableEmotions(),
                     character->AvailableLayers(),      character->AvailableRaces(),    character->AvailableDresses()};
        } else {
            engine::Debug::LogError("[Editor] The template " + guid + " carries no character");
        }
    }
    return lists;
}

} // namespace Talewind::Editor
