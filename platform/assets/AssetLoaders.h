#pragma once
// How bundle entries become assets: one loader per asset type. This module registers text, bytes,
// JSON and object templates; other modules register theirs (sprites, audio clips, animator
// controllers, skeleton data) before loading them.
#include "assets/BundleFile.h"

#include <nlohmann/json.hpp>

#include <any>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>

namespace assets {

/// What a loader reads: the entry's bytes, plus the bundle for entries that refer to siblings (a
/// sprite sheet's picture). Valid only during the loader call.
struct AssetSource {
    std::string address;
    std::string entry;
    std::string bytes;
    BundleReader* bundle = nullptr;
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
    /// throws (any std::exception) on bad data; the load then fails with that text.
    template <class T>
    static void Register(std::string typeName, Loader<T> loader) {
        Table()[std::type_index(typeid(T))] = {std::move(typeName), std::any(std::move(loader))};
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
        return std::any_cast<const Loader<T>&>(it->second.loader)(source);
    }
    /// Registers TextAsset, JsonAsset and object templates (engine::GameObject) once.
    static void RegisterBuiltIns();

private:
    struct Entry {
        std::string typeName;
        std::any loader;
    };
    static std::unordered_map<std::type_index, Entry>& Table();
};

} // namespace assets
