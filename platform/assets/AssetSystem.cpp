/*
 * Runs the asset operations as coroutines over one shared AssetSystem: wait for the catalogue,
 * download what is not cached, open the bundles, load the asset, finish the operation's state. A
 * loaded asset counts as one user of its bundle and of that bundle's dependencies, and a load's
 * state holds one count on the asset through its release function. Releasing goes back the same
 * way, asset first and bundles after. Coroutines share ownership of the system, while release
 * functions refer to it weakly, so a handle may outlive it.
 */
#include "assets/AssetSystem.h"

#include "assets/AssetNames.h"

#include "engine/Debug.h"

#include <algorithm>

namespace assets {

namespace {

std::string FolderOf(const std::string& url) {
    size_t slash = url.rfind('/');
    return slash == std::string::npos ? url : url.substr(0, slash + 1);
}

std::string WithSlash(std::string url) {
    if (!url.empty() && url.back() != '/') url += '/';
    return url;
}

} // namespace

float DownloadProgress::Percent() {
    if (total <= 0) return last;
    // Live bytes are capped at the bundle's stated size, so one download cannot count for more
    // than its share. With total 300, done 100 and 50 bytes live, the result is 0.5.
    int64_t live = current ? std::min<int64_t>(static_cast<int64_t>(current->downloadedBytes()), currentSize) : 0;
    float now = static_cast<float>(static_cast<double>(done + live) / static_cast<double>(total));
    // FetchBundle clears current before done grows by the bundle's size, so the plain ratio would
    // dip in between; keeping the maximum hides that.
    last = std::max(last, std::min(now, 1.0f));
    return last;
}

// The initialisers read the member settings because s is already moved from; settings must
// therefore stay declared before remoteBase and cache.
AssetSystem::AssetSystem(AddressablesSettings s)
    : settings(std::move(s)),
      remoteBase(WithSlash(settings.remoteBaseUrl.empty() ? FolderOf(settings.catalogueUrl) : settings.remoteBaseUrl)),
      cache(settings.cacheFolder, settings.maximumCacheBytes) {}

const CatalogueAsset& AssetSystem::Lookup(const std::string& address) const {
    if (!IsSafeRelativeName(address)) {
        throw AssetException("Invalid address \"" + address + "\": an address is a catalogue key, never a path");
    }
    if (!catalogue) throw AssetException(catalogueError.empty() ? "The catalogue is not loaded" : catalogueError);
    const CatalogueAsset* asset = catalogue->FindAsset(address);
    if (!asset) throw AssetException("Unknown address \"" + address + "\"");
    return *asset;
}

const std::string& AssetSystem::AddressOf(const std::string& key) const {
    // Called for its exceptions: past this line the catalogue is loaded and knows the key, so the
    // pointer below can be followed.
    Lookup(key);
    return *catalogue->AddressOf(key);
}

// Opens the bundle on first use and counts one user per call, so each success needs one
// ReleaseBundle. A new record starts at 0 and takes the same increment as an open one; a failed
// open leaves no record.
BundleReader& AssetSystem::AcquireBundle(const CatalogueBundle& bundle) {
    auto it = bundles.find(bundle.name);
    if (it == bundles.end()) {
        if (!cache.IsCached(bundle)) throw AssetException("Bundle \"" + bundle.name + "\" is not in the cache");
        cache.Verify(bundle);
        try {
            it = bundles.emplace(bundle.name, LoadedBundle{BundleReader::OpenFile(cache.PathFor(bundle)), 0}).first;
        } catch (const BundleFormatError& e) {
            throw AssetException(std::string("Bundle \"") + bundle.name + "\" can't be read: " + e.what());
        }
    }
    ++it->second.refs;
    return *it->second.reader;
}

void AssetSystem::ReleaseBundle(const std::string& name) {
    auto it = bundles.find(name);
    // Shutdown clears the table without regard to counts, so a late release may find nothing here.
    if (it == bundles.end()) return;
    if (--it->second.refs <= 0) bundles.erase(it);
}

void AssetSystem::ReleaseAsset(const AssetKey& key) {
    auto it = loaded.find(key);
    if (it == loaded.end()) return;
    if (--it->second.refs > 0) return;
    // The names are moved out because erasing the record destroys them too. The bundles are given
    // back last, so the asset is destroyed while they are still open.
    std::vector<std::string> held = std::move(it->second.bundles);
    loaded.erase(it); // destroys the asset
    for (auto& name : held) ReleaseBundle(name);
}

void AssetSystem::Shutdown() {
    // Works on a copy, so the loop does not depend on requests staying unchanged while Abort runs.
    std::vector<net::WebRequest*> inFlight(requests.begin(), requests.end());
    for (auto* request : inFlight) request->Abort();
    // Cleared from user to used: assets go before the bundles they were loaded from.
    instances.clear();
    loaded.clear();
    bundles.clear();
}

void ReleaseState(OperationState& state) {
    // Set even when there is nothing to give back yet: an operation still running sees it at its
    // end and releases what it has just taken.
    state.valid = false;
    if (!state.release) return;
    // Taken out of the state before the call, so a second or nested release finds nothing and the
    // hold is given back once.
    auto release = std::move(state.release);
    state.release = nullptr;
    release();
}

engine::Task<void> LoadCatalogue(SystemPtr system, std::shared_ptr<OperationState> state) {
    net::WebRequest request(system->settings.catalogueUrl);
    {
        RequestScope scope(*system, request);
        co_await request.SendWebRequest();
    }
    try {
        if (request.result() != net::Result::Success) {
            throw AssetException("Can't load the catalogue " + system->settings.catalogueUrl + ": " + request.error());
        }
        system->catalogue = Catalogue::Parse(request.text());
        state->Succeed({});
    } catch (const std::exception& e) {
        // Stored before Fail completes the operation, so those waiting for the catalogue get this
        // reason from Lookup.
        system->catalogueError = e.what();
        engine::Debug::LogError(std::string("[assets] ") + e.what());
        state->Fail(std::current_exception());
    }
}

namespace {

engine::Task<void> RequireCatalogue(SystemPtr system) {
    // Only waits; a failed catalogue is reported by the Lookup that callers make next.
    if (!system->catalogueOp->done) co_await system->catalogueOp->completion.task();
}

engine::Task<void> FetchBundle(SystemPtr system, const CatalogueBundle* bundle, std::shared_ptr<DownloadProgress> progress) {
    auto temporary = system->cache.TemporaryPathFor(*bundle);
    std::string url = system->remoteBase + bundle->file;
    auto request = std::make_shared<net::WebRequest>(url);
    // The bytes go to a temporary path and enter the cache only through Commit, once the request
    // has succeeded.
    request->SetDownloadFile(temporary);
    progress->current = request;
    progress->currentSize = bundle->size;
    {
        RequestScope scope(*system, *request);
        co_await request->SendWebRequest();
    }
    progress->current.reset();
    if (request->result() != net::Result::Success) {
        // With an error code, remove does not throw, so the download's own error is the one
        // reported.
        std::error_code ec;
        std::filesystem::remove(temporary, ec);
        throw AssetException("Can't download bundle \"" + bundle->name + "\" from " + url + ": " + request->error());
    }
    system->cache.Commit(temporary, *bundle);
}

engine::Task<void> EnsureDownloaded(SystemPtr system, const CatalogueBundle* bundle, std::shared_ptr<DownloadProgress> progress) {
    if (system->cache.IsCached(*bundle)) co_return;
    auto it = system->downloads.find(bundle->name);
    // Operations that need the same bundle at once share one download. Live bytes show only in the
    // progress of the one that started it; the others gain the full size when it ends.
    if (it == system->downloads.end()) {
        it = system->downloads.emplace(bundle->name, FetchBundle(system, bundle, progress)).first;
    }
    // A copy, because another waiter may erase the map entry while this one is suspended.
    engine::Task<void> download = it->second;
    try {
        co_await download;
    } catch (...) {
        auto again = system->downloads.find(bundle->name);
        if (again != system->downloads.end() && again->second.IsCompleted()) system->downloads.erase(again);
        throw;
    }
    auto again = system->downloads.find(bundle->name);
    // Looked up afresh, since the old iterator may be stale after the wait. Another waiter may
    // have removed the finished task and a new download begun under this name; IsCompleted keeps
    // that one in the map.
    if (again != system->downloads.end() && again->second.IsCompleted()) system->downloads.erase(again);
    progress->done += bundle->size;
}

std::vector<const CatalogueBundle*> BundlesOf(AssetSystem& system, const std::string& address) {
    return system.catalogue->BundlesFor(system.Lookup(address).bundle);
}

engine::Task<void> DownloadAll(SystemPtr system, std::vector<const CatalogueBundle*> list, std::shared_ptr<DownloadProgress> progress) {
    // The total is summed before the first wait, so progress covers the whole set: uncached
    // bundles of 100 and 200 beside a cached one of 50 give 300, and a third is reached after the
    // first.
    for (auto* b : list) {
        if (!system->cache.IsCached(*b)) progress->total += b->size;
    }
    for (auto* b : list) co_await EnsureDownloaded(system, b, progress);
}

} // namespace

engine::Task<void> RunGetSize(SystemPtr system, std::shared_ptr<OperationState> state, std::string address) {
    try {
        co_await RequireCatalogue(system);
        int64_t size = 0;
        for (auto* b : BundlesOf(*system, address)) {
            if (!system->cache.IsCached(*b)) size += b->size;
        }
        state->Succeed(size);
    } catch (...) {
        state->Fail(std::current_exception());
    }
}

engine::Task<void> RunDownload(SystemPtr system, std::shared_ptr<OperationState> state, std::string address, bool autoRelease) {
    auto progress = std::make_shared<DownloadProgress>();
    state->progress = [progress] { return progress->Percent(); };
    try {
        co_await RequireCatalogue(system);
        co_await DownloadAll(system, BundlesOf(*system, address), progress);
        state->Succeed({});
    } catch (...) {
        state->Fail(std::current_exception());
    }
    // Skipped when the caller has released the handle while the download ran.
    if (autoRelease && state->valid) ReleaseState(*state);
}

namespace {

/// Holds the asset (loaded now or before) for `state`; the release gives the hold back.
void HoldLoaded(const SystemPtr& system, OperationState& state, const AssetSystem::AssetKey& key, const LoadRequest& request) {
    auto& entry = system->loaded.at(key);
    // One count for each successful load. The record enters the table with 0, so this must follow
    // LoadFromBundles with no wait between.
    ++entry.refs;
    std::weak_ptr<AssetSystem> weak = system;
    state.release = [weak, key] {
        if (auto s = weak.lock()) s->ReleaseAsset(key);
    };
    state.Succeed(request.result(entry.asset));
    if (!state.valid) ReleaseState(state); // released while it ran
}

void LoadFromBundles(AssetSystem& system, const AssetSystem::AssetKey& key, const LoadRequest& request) {
    const CatalogueAsset& asset = system.Lookup(request.address);
    auto list = system.catalogue->BundlesFor(asset.bundle);
    std::vector<std::string> held;
    try {
        BundleReader* reader = nullptr;
        for (auto* b : list) {
            // The reader is left at the last bundle, so the list must not be empty and must end
            // with the asset's own bundle, after its dependencies.
            reader = &system.AcquireBundle(*b);
            held.push_back(b->name);
        }
        if (!reader->Contains(asset.entry)) {
            throw AssetException("Bundle \"" + asset.bundle + "\" has no entry \"" + asset.entry + "\"");
        }
        AssetSource source{key.first, asset.entry, reader->Read(asset.entry), reader};
        std::shared_ptr<void> loaded = request.load(source);
        if (!loaded) throw AssetException("its loader gave nothing");
        system.loaded[key] = AssetSystem::LoadedAsset{std::move(loaded), 0, held};
    } catch (...) {
        // held names only bundles already acquired: if the third fails to open, the first two are
        // given back and the third is not touched.
        for (auto& name : held) system.ReleaseBundle(name);
        throw;
    }
}

} // namespace

engine::Task<void> RunLoad(SystemPtr system, std::shared_ptr<OperationState> state, LoadRequest request) {
    auto progress = std::make_shared<DownloadProgress>();
    state->progress = [progress] { return progress->Percent(); };
    try {
        co_await RequireCatalogue(system);
        // One asset, one count, whether its address or its GUID asked.
        AssetSystem::AssetKey key{system->AddressOf(request.address), request.type};
        if (!system->loaded.count(key)) {
            co_await DownloadAll(system, BundlesOf(*system, request.address), progress);
            // Checked again because another load of the same key may have finished during the
            // download; loading twice would replace the asset its handle points to.
            if (!system->loaded.count(key)) LoadFromBundles(*system, key, request);
        }
        HoldLoaded(system, *state, key, request);
    } catch (const std::exception& e) {
        state->Fail(std::make_exception_ptr(AssetException("Can't load \"" + request.address + "\" as " + request.typeName + ": " + e.what())));
    } catch (...) {
        state->Fail(std::current_exception());
    }
}

engine::Task<void> RunInstantiate(SystemPtr system, std::shared_ptr<OperationState> state,
                                  std::shared_ptr<OperationState> load, engine::ObjectRef<engine::Transform> parent,
                                  bool hasParent) {
    state->progress = [load] { return load->PercentComplete(); };
    co_await load->completion.task();
    try {
        if (load->status != AsyncOperationStatus::Succeeded) std::rethrow_exception(load->exception);
        // An empty reference alone cannot tell "no parent asked for" from "parent destroyed while
        // loading"; hasParent does, so the instance does not silently land in the scene root.
        if (hasParent && !parent) throw AssetException("The parent of \"" + state->name + "\" was destroyed before it loaded");
        auto* original = std::any_cast<engine::GameObject*>(load->result);
        engine::GameObject* instance = engine::Instantiate(original, parent.Get());
        engine::ObjectRef<engine::GameObject> instanceRef(instance);
        int id = instance->GetInstanceID();
        std::weak_ptr<AssetSystem> weak = system;
        // Capturing load keeps the template held for as long as the instance's handle. The id is
        // stored apart because the instance may already be destroyed by then, when instanceRef
        // gives null.
        state->release = [weak, load, instanceRef, id] {
            if (engine::GameObject* go = instanceRef.Get()) engine::Object::Destroy(go);
            if (auto s = weak.lock()) s->instances.erase(id);
            ReleaseState(*load);
        };
        // The system owns the state here while the state's release function holds the system
        // weakly, so the two do not keep each other alive.
        system->instances[id] = state;
        state->Succeed(instance);
        if (!state->valid) ReleaseState(*state);
    } catch (...) {
        // Gives the template back when no instance came of it; after a failed load there is no
        // hold, and this just marks the inner state invalid.
        ReleaseState(*load);
        state->Fail(std::current_exception());
    }
}

} // namespace assets
