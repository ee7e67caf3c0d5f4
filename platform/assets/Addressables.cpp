/*
 * Starts and ends the one running asset system and turns requests to it into operations that the
 * caller holds as handles. A request makes an OperationState, gives it to the matching Run
 * function together with the system and wraps it in a handle. While no system runs, requests
 * return a handle that has already failed, and the queries of Addressables answer with false, 0 or
 * null. Caching reaches the disk cache through the same system.
 */
#include "assets/Addressables.h"

#include "assets/AssetSystem.h"

#include "engine/Debug.h"

namespace assets {

namespace {

SystemPtr& Current() {
    static auto* current = new SystemPtr;
    return *current;
}

// Gives callers the error in the same form as an operation that fails later, so they need just one
// path for both.
std::shared_ptr<OperationState> Failed(std::string name, const std::string& why) {
    auto state = std::make_shared<OperationState>(std::move(name));
    state->Fail(std::make_exception_ptr(AssetException(why)));
    return state;
}

const char* kNotRunning = "The asset system is not initialised (call Addressables::Initialize first)";

} // namespace

AsyncOperationHandle<> Addressables::Initialize(AddressablesSettings settings) {
    // An earlier system is ended first, so calling Initialize again starts over with the new
    // settings.
    Shutdown();
    AssetLoaders::RegisterBuiltIns();
    auto system = std::make_shared<AssetSystem>(std::move(settings));
    system->catalogueOp = std::make_shared<OperationState>("catalogue " + system->settings.catalogueUrl);
    // Set before the catalogue load starts, so requests made while it is still running find a
    // system.
    Current() = system;
    LoadCatalogue(system, system->catalogueOp);
    return AsyncOperationHandle<>(system->catalogueOp);
}

void Addressables::Shutdown() {
    // Current is emptied before the system's own shutdown runs, so code called from there already
    // sees isInitialized() as false.
    if (auto system = std::exchange(Current(), nullptr)) system->Shutdown();
}

bool Addressables::isInitialized() { return Current() != nullptr; }

AsyncOperationHandle<int64_t> Addressables::GetDownloadSizeAsync(const std::string& address) {
    auto& system = Current();
    if (!system) return AsyncOperationHandle<int64_t>(Failed("size of " + address, kNotRunning));
    auto state = std::make_shared<OperationState>("size of " + address);
    RunGetSize(system, state, address);
    return AsyncOperationHandle<int64_t>(state);
}

AsyncOperationHandle<> Addressables::DownloadDependenciesAsync(const std::string& address, bool autoReleaseHandle) {
    auto& system = Current();
    if (!system) return AsyncOperationHandle<>(Failed("download of " + address, kNotRunning));
    auto state = std::make_shared<OperationState>("download of " + address);
    RunDownload(system, state, address, autoReleaseHandle);
    return AsyncOperationHandle<>(state);
}

std::shared_ptr<OperationState> Addressables::StartLoad(const std::string& address, std::type_index type,
                                                        const std::string& typeName, ErasedLoader load, ErasedResult result) {
    auto& system = Current();
    std::string name = "load of " + address + " as " + typeName;
    if (!system) return Failed(name, kNotRunning);
    auto state = std::make_shared<OperationState>(name);
    RunLoad(system, state, LoadRequest{address, type, typeName, std::move(load), std::move(result)});
    return state;
}

AsyncOperationHandle<engine::GameObject*> Addressables::InstantiateAsync(const std::string& address, engine::Transform* parent) {
    auto& system = Current();
    if (!system) return AsyncOperationHandle<engine::GameObject*>(Failed("instance of " + address, kNotRunning));
    // The load is an operation of its own, whose state is handed to the instantiation. The bool
    // passed below keeps "no parent asked for" distinct from a parent reference that has stopped
    // resolving.
    auto load = LoadAssetAsync<engine::GameObject>(address);
    auto state = std::make_shared<OperationState>("instance of " + address);
    RunInstantiate(system, state, load.state(), engine::ObjectRef<engine::Transform>(parent), parent != nullptr);
    return AsyncOperationHandle<engine::GameObject*>(state);
}

void Addressables::Release(const AsyncOperationHandle<>& handle) {
    if (!handle.IsValid()) {
        engine::Debug::LogError("[assets] Release of a handle that is not valid (never made, or released already)");
        return;
    }
    ReleaseState(*handle.state());
}

bool Addressables::ReleaseInstance(engine::GameObject* instance) {
    auto& system = Current();
    if (!system || !instance) return false;
    auto it = system->instances.find(instance->GetInstanceID());
    if (it == system->instances.end()) return false;
    // Copied out of the map, so nothing below uses the iterator should the release erase that
    // entry.
    auto state = it->second;
    ReleaseState(*state);
    return true;
}

bool Addressables::IsBundleLoaded(const std::string& bundle) {
    auto& system = Current();
    return system && system->bundles.count(bundle) != 0;
}

int Addressables::loadedAssetCount() {
    auto& system = Current();
    return system ? static_cast<int>(system->loaded.size()) : 0;
}

// Points into the running system: fetch it anew for each use instead of keeping it past Shutdown.
BundleCache* Addressables::cache() {
    auto& system = Current();
    return system ? &system->cache : nullptr;
}

bool Caching::ready() {
    auto* cache = Addressables::cache();
    // Also true without a system, as there is no folder to wait for.
    return !cache || std::filesystem::is_directory(cache->folder());
}

int64_t Caching::spaceFree() {
    auto* cache = Addressables::cache();
    return cache ? cache->SpaceFree() : 0;
}

int64_t Caching::spaceOccupied() {
    auto* cache = Addressables::cache();
    return cache ? cache->SpaceOccupied() : 0;
}

bool Caching::ClearCache() {
    auto* cache = Addressables::cache();
    if (!cache) return false;
    // Collects the cache paths of the bundles the system holds, so that Clear is told which ones
    // are in use. A bundle that the catalogue doesn't list adds no path.
    std::set<std::filesystem::path> inUse;
    for (auto& [name, bundle] : Current()->bundles) {
        if (const CatalogueBundle* b = Current()->catalogue ? Current()->catalogue->FindBundle(name) : nullptr) {
            inUse.insert(cache->PathFor(*b));
        }
    }
    return cache->Clear(inUse);
}

} // namespace assets
