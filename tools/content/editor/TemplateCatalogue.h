#pragma once
// Object templates opened as the game opens them, for the editing tools: an entry of a packed bundle
// built with the game's template builders (characters of every kind, the character made of parts
// included, whose dresses are templates of their own; cutscenes with their graphs), and the templates
// of a bundle catalogue by the GUID that the configuration stores, which give ConfigHelper a
// configured character's lists (appearances, variants, emotions, layers, races, dresses).
#include "assets/BundleFile.h"
#include "assets/Catalogue.h"
#include "content/editor/ConfigHelper.h"
#include "engine/GameObject.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Talewind::Editor {

/// Builds the template entry `entry` of an open bundle. Throws std::runtime_error when the bundle has no
/// such entry or the entry does not build.
std::shared_ptr<engine::GameObject> BuildTemplate(assets::BundleReader& bundle, const std::string& entry);

class TemplateCatalogue {
public:
    /// Over the catalogue file `catalogue` (the bundle tool's catalogue.json, the bundle files beside it).
    /// A catalogue that does not read is logged once; it then has no templates.
    explicit TemplateCatalogue(std::filesystem::path catalogue);

    /// The template of that GUID, built once; none (after an error in the log) when the catalogue lacks
    /// it or it does not build.
    std::shared_ptr<engine::GameObject> Build(const std::string& guid);

    /// The lists of the character on the root of the template that `data.prefab` names, as stored; empty
    /// lists when there is no such template (logged) or it carries no character (logged).
    Configs::CharacterTemplateLists CharacterLists(const Configs::CharacterData& data);

    /// Makes CharacterLists of `catalogue` ConfigHelper's template reader (kept alive by it).
    static void InstallCharacterReader(std::shared_ptr<TemplateCatalogue> catalogue);

private:
    bool Open();

    std::filesystem::path _catalogue;
    bool _opened = false;
    std::optional<assets::Catalogue> _parsed;
    std::map<std::string, std::shared_ptr<engine::GameObject>> _templates;
    std::map<std::string, Configs::CharacterTemplateLists> _lists;
};

} // namespace Talewind::Editor
