/*
 * Keeps the table of loaders by asset type and resolves the names by which one bundle entry refers
 * to another. A load finds its type in the table, has the entry's ending checked and then runs the
 * stored function. A loader that needs a second entry asks its AssetSource, which turns the
 * written name into an entry name and reads it from the same bundle.
 */
#include "assets/AssetLoaders.h"

#include "assets/AssetNames.h"
#include "assets/TemplateBuilders.h"

namespace assets {

std::string TextAsset::text() const {
    if (bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) return bytes.substr(3);
    return bytes;
}

std::string AssetSource::SiblingEntry(const std::string& name) const {
    // The name is a key inside this bundle, never a path on disk; ".." may climb out of this entry's
    // folder but not out of the bundle.
    std::vector<std::string> segments;
    std::string folder = entry.rfind('/') == std::string::npos ? "" : entry.substr(0, entry.rfind('/'));
    bool ok = !name.empty() && name.front() != '/' && name.find('\\') == std::string::npos;
    // Folder and name feed one stack of segments. From "Characters/anna.json",
    // "../Shared/page.png" pushes "Characters", pops it and gives "Shared/page.png";
    // "../../page.png" finds the stack empty at the second ".." and is refused.
    for (const std::string& part : {folder, name}) {
        size_t start = 0;
        while (ok && start <= part.size() && !part.empty()) {
            size_t slash = part.find('/', start);
            std::string segment = part.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
            if (segment == "..") {
                ok = !segments.empty();
                if (ok) segments.pop_back();
            } else if (segment != ".") {
                segments.push_back(segment);
            }
            if (slash == std::string::npos) break;
            start = slash + 1;
        }
    }
    std::string joined;
    for (auto& segment : segments) joined += (joined.empty() ? "" : "/") + segment;
    // The second check catches what the loop lets through: an empty segment ("a//b"), or a name
    // such as ".." that leaves nothing to join.
    if (!ok || !IsSafeRelativeName(joined)) {
        throw std::runtime_error("Bad entry name \"" + name + "\" in \"" + entry + "\": not a name inside the bundle");
    }
    return joined;
}

std::string AssetSource::ReadSibling(const std::string& name) const {
    std::string sibling = SiblingEntry(name);
    if (!bundle || !bundle->Contains(sibling)) {
        throw std::runtime_error("No entry \"" + sibling + "\" in the bundle (named by \"" + entry + "\")");
    }
    return bundle->Read(sibling);
}

void AssetLoaders::CheckEnding(const Entry& loader, const AssetSource& source) {
    if (loader.entryEndings.empty()) return;
    std::string endings;
    for (auto& ending : loader.entryEndings) {
        // The entry must be longer than the ending, so one named just ".json" has no name of its
        // own and does not match.
        if (source.entry.size() > ending.size() && source.entry.ends_with(ending)) return;
        endings += (endings.empty() ? "" : ", ") + ending;
    }
    throw std::runtime_error("The entry \"" + source.entry + "\" can't be read as " + loader.typeName + " (only " + endings + " entries)");
}

std::unordered_map<std::type_index, AssetLoaders::Entry>& AssetLoaders::Table() {
    // Created on first use and never destroyed, so static initialisers can register loaders and
    // code running at exit still finds the table.
    static auto* table = new std::unordered_map<std::type_index, Entry>;
    return *table;
}

void AssetLoaders::RegisterBuiltIns() {
    // Built-ins fill only empty places, so a loader registered earlier for the same type stays,
    // and repeated calls change nothing.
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
        }, {".json"});
    }
    if (!Has<engine::GameObject>()) {
        // "anna.template.json" also ends in ".json", so a template can be read as JsonAsset too; a
        // plain "anna.json" is refused as a GameObject.
        Register<engine::GameObject>("GameObject", &TemplateBuilders::Build, {".template.json"});
    }
}

} // namespace assets
