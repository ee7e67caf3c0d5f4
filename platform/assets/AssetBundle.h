#pragma once
// A bundle opened directly (from a file or from downloaded bytes), without the catalogue: for code
// that fetches bundles by web address itself. Its asset names are the entry names without the
// extensions of the file name ("Characters/anna.template.json" is the asset "Characters/anna").
//
//   auto request = net::WebRequest::Get(url);
//   co_await request->SendWebRequest();
//   auto bundle = assets::AssetBundle::LoadFromMemory(request->data());   // throws BundleFormatError
//   auto anna = bundle->LoadAssetAsync<engine::GameObject>("anna");
#include "assets/AssetLoaders.h"
#include "assets/AsyncOperationHandle.h"
#include "assets/BundleFile.h"

#include "engine/GameObject.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace assets {

class AssetBundle {
public:
    /// Throws BundleFormatError for bytes that are not a readable bundle.
    static std::unique_ptr<AssetBundle> LoadFromMemory(std::string bytes);
    static std::unique_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& path);

    /// Asset names in entry order.
    const std::vector<std::string>& GetAllAssetNames() const { return _assetNames; }
    bool Contains(const std::string& name) const { return _entryOf.count(name) != 0; }
    bool isLoaded() const { return _reader != nullptr; }

    /// Loads the named asset as T (done at once: the bytes are at hand). Loading one name twice as
    /// one type gives the same object. The pointer stays valid until Unload(true), or, after
    /// Unload(false), for as long as the handle exists. Fails for an unknown name, an unloaded bundle
    /// or a loader error.
    template <class T>
    AsyncOperationHandle<T*> LoadAssetAsync(const std::string& name) {
        auto state = Load(name, std::type_index(typeid(T)), AssetLoaders::TypeName<T>(),
                          [](const AssetSource& source) -> std::shared_ptr<void> { return AssetLoaders::Load<T>(source); },
                          [](const std::shared_ptr<void>& asset) { return std::any(static_cast<T*>(asset.get())); });
        return AsyncOperationHandle<T*>(std::move(state));
    }

    /// Closes the bundle. With `unloadAllLoadedObjects` the engine objects loaded from it (object
    /// templates) are destroyed now; otherwise what was loaded lives on with its handles.
    void Unload(bool unloadAllLoadedObjects);

private:
    explicit AssetBundle(std::unique_ptr<BundleReader> reader);
    std::shared_ptr<OperationState> Load(const std::string& name, std::type_index type, const std::string& typeName,
                                         const std::function<std::shared_ptr<void>(const AssetSource&)>& load,
                                         const std::function<std::any(const std::shared_ptr<void>&)>& result);

    std::unique_ptr<BundleReader> _reader;
    std::vector<std::string> _assetNames;
    std::map<std::string, std::string> _entryOf; // asset name -> entry name
    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<void>> _loaded;
    std::vector<engine::ObjectRef<engine::GameObject>> _objects;
};

/// "Characters/anna.template.json" -> "Characters/anna": the address or asset name of an entry.
std::string AssetNameOf(const std::string& entryName);

} // namespace assets
