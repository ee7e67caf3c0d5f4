#pragma once
// The scene's gateway to the addressable-asset system: download sizes, dependency downloads with
// progress and loads, asked for by asset name (address). Every request's operation handle is kept
// under its name until ReleaseAsset of that name or the controller's destruction releases it.
//
// Requests start at once and answer through the caller's callbacks as their operations finish; each
// is also queued as a task that a processing loop (started when the component starts) takes in
// request order, pausing 100 ms after each one and while the queue is empty.
#include "assets/Addressables.h"
#include "engine/Component.h"
#include "engine/Task.h"

#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace Talewind {

class AddressableBundlesController : public engine::Component {
public:
    /// One request's handle, kept under the asset name the request used (duplicates allowed).
    struct AssetHandle {
        std::string name;
        assets::AsyncOperationHandle<> handle;
    };

    using ErrorCallback = std::function<void(const std::string&)>;

    /// Bytes still to download for the asset and its dependencies.
    void GetAssetSize(const std::string& name, std::function<void(int64_t)> onComplete, ErrorCallback onError);
    /// Downloads every dependency of the asset; `onProgress` (0..1) every 100 ms while it runs.
    void DownloadAsset(const std::string& name, std::function<void(float)> onProgress, std::function<void()> onComplete,
                       ErrorCallback onError);
    /// Loads the asset as T. The pointer stays valid until ReleaseAsset(name) or destruction.
    template <class T>
    void LoadAsset(const std::string& name, std::function<void(T*)> onComplete, ErrorCallback onError) {
        auto handler = [name, onComplete = std::move(onComplete), onError](const assets::AsyncOperationHandle<T*>& handle) {
            if (Succeeded(handle)) {
                onComplete(handle.Result());
            } else {
                onError(FailureText(name, handle));
            }
        };
        tasks.push_back(LoadAssetAsync<T>(name, std::move(handler), std::move(onError)));
    }
    /// Releases every handle recorded under `name` (last first) and drops those records.
    void ReleaseAsset(const std::string& name);
    /// 0..1 of the first record under `name`; 0 when there is none or it was released.
    float GetAssetHandlePercentComplete(const std::string& name) const;

    const std::vector<AssetHandle>& assetHandles() const { return _assetHandles; }
    /// Tasks waiting for the processing loop.
    size_t queuedTaskCount() const { return tasks.size(); }
    /// The processing loop (valid once started); it ends faulted when a queued task failed.
    const engine::Task<void>& processing() const { return _processing; }

protected:
    void Start() override;
    void OnDestroy() override;
    bool receivesUpdates() const override { return false; }

private:
    static bool Succeeded(const assets::AsyncOperationHandle<>& handle);
    /// "<name>: <exception text or status name>".
    static std::string FailureText(const std::string& name, const assets::AsyncOperationHandle<>& handle);
    void Record(const std::string& name, const assets::AsyncOperationHandle<>& handle);
    static void ReportException(const ErrorCallback& onError, std::exception_ptr error);
    static void ReleaseLogged(const AssetHandle& record);

    engine::Task<void> GetAssetSizeAsync(std::string name, std::function<void(const assets::AsyncOperationHandle<int64_t>&)> handler,
                                         ErrorCallback onError);
    engine::Task<void> DownloadAssetAsync(std::string name, std::function<void(float)> onProgress,
                                          std::function<void(const assets::AsyncOperationHandle<>&)> handler, ErrorCallback onError);
    template <class T>
    engine::Task<void> LoadAssetAsync(std::string name, std::function<void(const assets::AsyncOperationHandle<T*>&)> handler,
                                      ErrorCallback onError) {
        std::exception_ptr failure;
        try {
            auto handle = assets::Addressables::LoadAssetAsync<T>(name);
            Record(name, handle);
            co_await handle;
            handler(handle);
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure) ReportException(onError, failure);
    }
    engine::Task<void> ProcessAssetsAsync();
    engine::Task<void> RunProcessing();

    std::deque<engine::Task<void>> tasks;
    std::vector<AssetHandle> _assetHandles;
    engine::Task<void> _processing;
};

} // namespace Talewind
