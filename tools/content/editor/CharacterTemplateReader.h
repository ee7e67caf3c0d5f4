#pragma once
// Character templates opened as the game opens them, for the editing tools: an entry of a packed
// bundle built with the game's template builders (every kind of character: plain, skeletal and the
// character made of parts, whose dresses are templates of their own), and the reader that gives
// ConfigHelper a configured character's lists (appearances, variants, emotions, layers, races,
// dresses) from the template its `prefab` names in a bundle catalogue.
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

class CharacterTemplateReader {
public:
    /// Over the catalogue file `catalogue` (the bundle tool's catalogue.json, the bundle files beside it).
    /// A catalogue that does not read is logged once; every list is then empty.
    explicit CharacterTemplateReader(std::filesystem::path catalogue);

    /// The lists of the character on the root of the template that `data.prefab` names, as stored;
    /// empty lists (after an error in the log) when the template is not in the catalogue, does not build
    /// or carries no character. Each template is read once.
    Configs::CharacterTemplateLists Read(const Configs::CharacterData& data);

    /// Makes `reader` ConfigHelper's template reader (kept alive by it).
    static void Install(std::shared_ptr<CharacterTemplateReader> reader);

private:
    Configs::CharacterTemplateLists Open(const std::string& guid);

    std::filesystem::path _catalogue;
    bool _opened = false;
    std::optional<assets::Catalogue> _parsed;
    std::map<std::string, Configs::CharacterTemplateLists> _lists;
};

} // namespace Talewind::Editor
