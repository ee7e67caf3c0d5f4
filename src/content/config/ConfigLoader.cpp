/*
 * Loads a tree of configuration assets depth first: Read parses one asset, and ResolveAll sends
 * each reference in it back through Resolve to Read. The shared cache `_loaded` belongs to the
 * loader that Load creates, so separate Load calls share no assets.
 */
#include "content/config/ConfigLoader.h"

#include "engine/Debug.h"
#include "engine/Resources.h"
#include "foundation/utilities/Json.h"

namespace Talewind::Configs {

template <class T>
std::shared_ptr<T> ConfigLoader::Read(const std::string& path) {
    // The cast is unchecked, so a path has to be read as the same T wherever it is referred to.
    if (auto it = _loaded.find(path); it != _loaded.end()) return std::static_pointer_cast<T>(it->second);
    auto asset = engine::Resources::Load(path);
    if (!asset) {
        engine::Debug::LogError("[ConfigLoader] Configuration asset " + path + " not found");
        return nullptr;
    }
    auto value = std::make_shared<T>();
    if (!Nimbrel::Utilities::Utils::TryDeserializeFromJson(asset->text, *value)) {
        engine::Debug::LogError("[ConfigLoader] Configuration asset " + path + " cannot be read");
        return nullptr;
    }
    // Stored before its references are resolved, so a nested reference to this path finds the
    // value here. Failed reads are not stored and are tried and logged again.
    _loaded.emplace(path, value);
    ResolveAll(*value);
    return value;
}

template <class T>
void ConfigLoader::Resolve(ConfigRef<T>& ref) {
    ref.asset = ref.path.empty() ? nullptr : Read<T>(ref.path);
}

void ConfigLoader::ResolveAll(ConfigData& config) {
    for (auto& entry : config.books) Resolve(entry.book);
    for (auto& shelf : config.bookshelves) Resolve(shelf);
}

void ConfigLoader::ResolveAll(BookData& book) {
    for (auto& chapter : book.chapters) Resolve(chapter);
    for (auto& character : book.characters) Resolve(character.data);
}

void ConfigLoader::ResolveAll(ChapterData& chapter) { Resolve(chapter.blocksData); }

std::shared_ptr<ConfigData> ConfigLoader::Load(std::string_view rootPath) {
    ConfigLoader loader;
    return loader.Read<ConfigData>(std::string(rootPath));
}

} // namespace Talewind::Configs
