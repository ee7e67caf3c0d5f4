#pragma once
// How bundle entries become assets: one loader per asset type. This module registers text, bytes,
// JSON and object templates; the other modules register theirs (textures, sprite atlases, audio
// clips, animator controllers, skeleton data), all at once through loaders::RegisterAll().
#include "assets/BundleFile.h"

#include <nlohmann/json.hpp>

#include <any>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace assets {

/// What a loader reads: the entry's bytes, plus the bundle for entries that refer to siblings (a
/// sprite sheet's picture). Valid only during the loader call.
struct AssetSource {
    std::string address;
    std::string entry;
    std::string bytes;
    BundleReader* bundle = nullptr;

    /// The entry name of `name` written beside this entry: "page.png" next to "Characters/anna.json"
    /// is "Characters/page.png". Throws std::runtime_error for a name that is not a safe relative name.
    std::string SiblingEntry(const std::string& name) const;
    /// The bytes of a sibling entry; throws std::runtime_error naming it when the bundle lacks it.
    std::string ReadSibling(const std::string& name) const;
    /// A sibling entry loaded as T through T's loader (a fresh object, not counted by the asset system).
    template <class T>
    std::shared_ptr<T> LoadSibling(const std::string& name) const;
};

/// A text or binary entry.
struct TextAsset {
    std::string bytes;
    /// The bytes as UTF-8 text, a leading byte-order mark removed.
    std::string text() const;
};

/// A JSON entry, parsed.
struct JsonAsset {
    nlohmann::json json;
};

class AssetLoaders {
public:
    template <class T>
    using Loader = std::function<std::shared_ptr<T>(const AssetSource&)>;

    /// Sets the loader of T (replacing an earlier one). `typeName` names T in messages. A loader
    /// throws (any std::exception) on bad data; the load then fails with that text. With
    /// `entryEndings` (".png", ".skeleton.json") only entries whose names end so are read as T; any
    /// other entry is refused before its bytes are looked at, as a request of the wrong type.
    template <class T>
    static void Register(std::string typeName, Loader<T> loader, std::vector<std::string> entryEndings = {}) {
        Table()[std::type_index(typeid(T))] = {std::move(typeName), std::any(std::move(loader)), std::move(entryEndings)};
    }
    template <class T>
    static bool Has() {
        return Table().count(std::type_index(typeid(T))) != 0;
    }
    template <class T>
    static std::string TypeName() {
        auto it = Table().find(std::type_index(typeid(T)));
        return it == Table().end() ? typeid(T).name() : it->second.typeName;
    }
    /// Runs T's loader; throws std::runtime_error when T has none.
    template <class T>
    static std::shared_ptr<T> Load(const AssetSource& source) {
        auto it = Table().find(std::type_index(typeid(T)));
        if (it == Table().end()) {
            throw std::runtime_error(std::string("No asset loader for type ") + typeid(T).name() + " (address \"" +
                                     source.address + "\")");
        }
        CheckEnding(it->second, source);
        return std::any_cast<const Loader<T>&>(it->second.loader)(source);
    }
    /// Registers TextAsset, JsonAsset and object templates (engine::GameObject) once.
    static void RegisterBuiltIns();

private:
    struct Entry {
        std::string typeName;
        std::any loader;
        std::vector<std::string> entryEndings;
    };
    static std::unordered_map<std::type_index, Entry>& Table();
    /// Throws std::runtime_error when the entry's name has none of the loader's endings.
    static void CheckEnding(const Entry& loader, const AssetSource& source);
};

template <class T>
std::shared_ptr<T> AssetSource::LoadSibling(const std::string& name) const {
    std::string sibling = SiblingEntry(name);
    AssetSource source{address + " (" + sibling + ")", sibling, ReadSibling(name), bundle};
    return AssetLoaders::Load<T>(source);
}

} // namespace assets
