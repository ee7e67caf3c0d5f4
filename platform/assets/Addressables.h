#pragma once
// The addressable-asset system: content is asked for by address; the catalogue says which bundle
// holds it and what that bundle needs; bundles are downloaded once into the cache and loaded from
// there; loaded assets are counted per address and type and a bundle is unloaded once the last asset
// that needs it is released.
//
// Everything runs on the main thread from the frame loop (downloads through net::WebRequest). An
// address is only ever a catalogue key: it never becomes a file path (absolute names and ".." are
// refused before any lookup).
#include "assets/AssetLoaders.h"
#include "assets/AsyncOperationHandle.h"
#include "assets/BundleCache.h"

#include "engine/GameObject.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>

namespace assets {

struct AddressablesSettings {
    /// Address of catalogue.json: http://, https:// or file://.
    std::string catalogueUrl;
    /// Where the bundle files are, ending in '/'; empty: the catalogue's own folder.
    std::string remoteBaseUrl;
    /// The download cache folder (created when missing).
    std::filesystem::path cacheFolder;
    /// Bytes the cache may hold (Caching::spaceFree counts against it); 0: the volume's free space only.
    int64_t maximumCacheBytes = 0;
};

class Addressables {
public:
    /// Starts the asset system: loads the catalogue (operations started meanwhile wait for it). A
    /// running system is shut down first. The handle fails when the catalogue cannot be loaded;
    /// every operation then fails with that reason.
    static AsyncOperationHandle<> Initialize(AddressablesSettings settings);
    /// Aborts downloads, releases every loaded asset and bundle and forgets the catalogue.
    static void Shutdown();
    static bool isInitialized();

    /// Bytes still to download for the address and everything it depends on; 0 when all is cached.
    static AsyncOperationHandle<int64_t> GetDownloadSizeAsync(const std::string& address);
    /// Downloads the address's bundle and its dependencies into the cache, with PercentComplete
    /// rising to 1. With `autoReleaseHandle` the handle is released once done.
    static AsyncOperationHandle<> DownloadDependenciesAsync(const std::string& address, bool autoReleaseHandle);
    /// Loads the asset at `address` as T (downloading what is missing). The pointer stays valid until
    /// the handle is released; T needs a registered loader (AssetLoaders).
    template <class T>
    static AsyncOperationHandle<T*> LoadAssetAsync(const std::string& address) {
        auto state = StartLoad(address, std::type_index(typeid(T)), AssetLoaders::TypeName<T>(),
                               [](const AssetSource& source) -> std::shared_ptr<void> { return AssetLoaders::Load<T>(source); },
                               [](const std::shared_ptr<void>& asset) { return std::any(static_cast<T*>(asset.get())); });
        return AsyncOperationHandle<T*>(std::move(state));
    }
    /// Loads the object template at `address` and makes an instance under `parent` (the scene root
    /// when null). Releasing the handle destroys the instance and releases the template.
    static AsyncOperationHandle<engine::GameObject*> InstantiateAsync(const std::string& address,
                                                                      engine::Transform* parent = nullptr);
    /// Gives back what the operation holds. Releasing a handle that is not valid logs an error.
    static void Release(const AsyncOperationHandle<>& handle);
    /// Releases the InstantiateAsync handle of `instance`; false when it was not made that way.
    static bool ReleaseInstance(engine::GameObject* instance);

    // Diagnostics.
    static bool IsBundleLoaded(const std::string& bundle);
    static int loadedAssetCount();
    /// The download cache of the running system, or null.
    static BundleCache* cache();

private:
    using ErasedLoader = std::function<std::shared_ptr<void>(const AssetSource&)>;
    using ErasedResult = std::function<std::any(const std::shared_ptr<void>&)>;
    static std::shared_ptr<OperationState> StartLoad(const std::string& address, std::type_index type,
                                                     const std::string& typeName, ErasedLoader load, ErasedResult result);
};

/// The download cache as the engine exposes it.
class Caching {
public:
    /// False only while the running asset system has no usable cache folder.
    static bool ready();
    /// Bytes free for new downloads on the cache's volume; 0 when not ready.
    static int64_t spaceFree();
    /// Bytes of the cached files.
    static int64_t spaceOccupied();
    /// Deletes the cached files of bundles not loaded now; false when some stayed.
    static bool ClearCache();
};

} // namespace assets
