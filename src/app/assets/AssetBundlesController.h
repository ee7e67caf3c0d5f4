#pragma once
// Asset bundles by web address, without the catalogue: a bundle's size by a HEAD request, bundle
// downloads with progress, assets loaded out of the kept bundles by name, and bundles unloaded once
// every asset of theirs has been released.
//
// A network error (no response: refused connection, failed name lookup, refused certificate) is sent
// again, at most RetriesCountOnNetworkError times (3 attempts in all); a response of any status is
// reported at once. Every request carries a new certificate handler, shared by its resends. The
// routines run on the component and stop, without calling back, when it is disabled or destroyed.
#include "assets/AssetBundle.h"
#include "engine/Component.h"
#include "engine/Task.h"
#include "net/WebRequest.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Talewind {

class AssetBundlesController : public engine::Component {
public:
    /// Repeats after a network error.
    static constexpr int RetriesCountOnNetworkError = 2;

    /// A failed web request: the response's status code (0 when none arrived) and the error text.
    using WebErrorCallback = std::function<void(int64_t statusCode, const std::string& error)>;
    using LoadErrorCallback = std::function<void(const std::string&)>;

    /// The "Content-Length" of a HEAD response for `url` (0 when missing or unreadable).
    void GetAssetSize(const std::string& url, std::function<void(int64_t)> onComplete, WebErrorCallback onError);
    /// Downloads the bundle at `url` (progress 0..1 each frame); on success it joins the kept bundles.
    void DownloadAsset(const std::string& url, std::function<void(float)> onProgress, std::function<void()> onComplete,
                       WebErrorCallback onError);
    /// Loads `name` as T out of the first kept bundle holding it. The pointer stays valid while its
    /// bundle is kept, and after an unload without force for the controller's life.
    template <class T>
    void LoadAsset(const std::string& name, std::function<void(T*)> onComplete, LoadErrorCallback onError) {
        KeptBundle* kept = FindBundleWith(name);
        if (!kept) {
            onError(name + " not found or not loaded");
            return;
        }
        StartCoroutine(LoadAsset<T>(kept->id, name, std::move(onComplete), std::move(onError)));
    }
    /// Asks for `name` to be released; every kept bundle whose assets have all been asked for is then
    /// unloaded (with `force`, destroying the objects loaded from it). A name that no kept bundle
    /// holds is dropped with a warning.
    void ReleaseAsset(const std::string& name, bool force);

    /// Asset names of the kept bundles, in download order.
    std::vector<std::vector<std::string>> keptBundleAssetNames() const;
    /// Released names whose bundle is still kept.
    const std::vector<std::string>& releases() const { return _releases; }

protected:
    bool receivesUpdates() const override { return false; }

private:
    struct KeptBundle {
        int id = 0;
        std::shared_ptr<assets::AssetBundle> bundle;
        std::vector<assets::AsyncOperationHandle<>> loads;
    };

    KeptBundle* FindBundleWith(const std::string& name);
    KeptBundle* FindBundle(int id);
    void Unload(size_t index, bool force);
    bool IsCoveredByReleases(const assets::AssetBundle& bundle) const;
    /// The bundle in a finished download's bytes, kept; throws BundleFormatError.
    void Keep(const std::string& bytes);

    engine::Task<void> Head(std::string url, std::function<void(net::WebRequest&)> handler);
    engine::Task<void> GetAssetBundle(std::string url, std::function<void(float)> onProgress,
                                      std::function<void(net::WebRequest&)> handler);
    template <class T>
    engine::Task<void> LoadAsset(int bundleId, std::string name, std::function<void(T*)> onComplete, LoadErrorCallback onError) {
        auto handle = FindBundle(bundleId)->bundle->LoadAssetAsync<T>(name);
        co_await handle;
        KeptBundle* kept = FindBundle(bundleId);
        if (kept) kept->loads.push_back(handle);
        T* asset = handle.Result();
        if (kept && handle.Status() == assets::AsyncOperationStatus::Succeeded && asset) {
            onComplete(asset);
        } else {
            onError("Can't load asset: " + name);
        }
    }

    std::vector<KeptBundle> _bundles;
    std::vector<std::string> _releases;
    std::vector<assets::AsyncOperationHandle<>> _unloadedLoads; // objects of bundles unloaded without force
    int _nextId = 1;
};

} // namespace Talewind
