/*
 * Turns asset requests into coroutine tasks around addressable operations and reports through
 * callbacks. Each public request wraps the caller's callbacks in a handler that sorts success from
 * failure, then queues the task that starts the operation, records its handle and calls the
 * handler. The loop begun in Start awaits the queued tasks in order, while the recorded handles
 * live apart from the queue until ReleaseAsset or OnDestroy releases them.
 */
#include "app/assets/AddressableBundlesController.h"

#include "engine/Debug.h"
#include "foundation/utilities/ExceptionText.h"

namespace Talewind {

namespace {
constexpr double kPollSeconds = 0.1;
}

void AddressableBundlesController::GetAssetSize(const std::string& name, std::function<void(int64_t)> onComplete,
                                                ErrorCallback onError) {
    // onError is copied here because the task needs its own: the handler uses it for a failed
    // operation, the task for an exception.
    auto handler = [name, onComplete = std::move(onComplete), onError](const assets::AsyncOperationHandle<int64_t>& handle) {
        if (Succeeded(handle)) {
            onComplete(handle.Result());
        } else {
            onError(FailureText(name, handle));
        }
    };
    tasks.push_back(GetAssetSizeAsync(name, std::move(handler), std::move(onError)));
}

void AddressableBundlesController::DownloadAsset(const std::string& name, std::function<void(float)> onProgress,
                                                 std::function<void()> onComplete, ErrorCallback onError) {
    auto handler = [name, onComplete = std::move(onComplete), onError](const assets::AsyncOperationHandle<>& handle) {
        if (Succeeded(handle)) {
            onComplete();
        } else {
            onError(FailureText(name, handle));
        }
    };
    tasks.push_back(DownloadAssetAsync(name, std::move(onProgress), std::move(handler), std::move(onError)));
}

void AddressableBundlesController::ReleaseAsset(const std::string& name) {
    // Walking from the end keeps the indexes still to be visited valid after an erase: with 3
    // records the order is 2, 1, 0.
    for (size_t i = _assetHandles.size(); i-- > 0;) {
        if (_assetHandles[i].name != name) continue;
        ReleaseLogged(_assetHandles[i]);
        _assetHandles.erase(_assetHandles.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

float AddressableBundlesController::GetAssetHandlePercentComplete(const std::string& name) const {
    for (const auto& record : _assetHandles) {
        // The first match decides, even when a later record under the same name has got further.
        if (record.name == name) return record.handle.IsValid() ? record.handle.PercentComplete() : 0.0f;
    }
    return 0.0f;
}

void AddressableBundlesController::Start() { _processing = RunProcessing(); }

void AddressableBundlesController::OnDestroy() {
    tasks.clear();
    while (!_assetHandles.empty()) {
        ReleaseLogged(_assetHandles.back());
        _assetHandles.pop_back();
    }
}

bool AddressableBundlesController::Succeeded(const assets::AsyncOperationHandle<>& handle) {
    return handle.Status() == assets::AsyncOperationStatus::Succeeded && handle.IsValid();
}

std::string AddressableBundlesController::FailureText(const std::string& name, const assets::AsyncOperationHandle<>& handle) {
    auto exception = handle.OperationException();
    return name + ": " + (exception ? Nimbrel::Utilities::ExceptionText(exception) : assets::StatusName(handle.Status()));
}

void AddressableBundlesController::Record(const std::string& name, const assets::AsyncOperationHandle<>& handle) {
    _assetHandles.push_back({name, handle});
}

// A missing or throwing error callback lets the exception out: the task then ends in failure.
void AddressableBundlesController::ReportException(const ErrorCallback& onError, std::exception_ptr error) {
    if (!onError) throw std::bad_function_call();
    onError(Nimbrel::Utilities::ExceptionText(error));
}

// A std::exception from Release is only logged, so ReleaseAsset and OnDestroy still drop the
// record and reach the remaining ones.
void AddressableBundlesController::ReleaseLogged(const AssetHandle& record) {
    if (!record.handle.IsValid()) return;
    try {
        assets::Addressables::Release(record.handle);
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(Nimbrel::Utilities::ExceptionText(e));
    }
}

engine::Task<void> AddressableBundlesController::GetAssetSizeAsync(
    std::string name, std::function<void(const assets::AsyncOperationHandle<int64_t>&)> handler, ErrorCallback onError) {
    std::exception_ptr failure;
    try {
        auto handle = assets::Addressables::GetDownloadSizeAsync(name);
        // Recorded before the wait, so ReleaseAsset and OnDestroy can reach an operation that is
        // still running.
        Record(name, handle);
        co_await handle;
        // Inside the try, so an exception thrown by the caller's own callback also goes to onError
        // as text.
        handler(handle);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) ReportException(onError, failure);
}

engine::Task<void> AddressableBundlesController::DownloadAssetAsync(
    std::string name, std::function<void(float)> onProgress, std::function<void(const assets::AsyncOperationHandle<>&)> handler,
    ErrorCallback onError) {
    std::exception_ptr failure;
    try {
        auto handle = assets::Addressables::DownloadDependenciesAsync(name, false);
        Record(name, handle);
        // Polling instead of awaiting lets progress be reported between waits; an operation
        // already done on entry gives no progress call, and none follows completion.
        while (!handle.IsDone()) {
            onProgress(handle.PercentComplete());
            co_await engine::Delay(kPollSeconds, true);
        }
        handler(handle);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) ReportException(onError, failure);
}

engine::Task<void> AddressableBundlesController::ProcessAssetsAsync() {
    // A destroyed controller cancels this loop at its next wait.
    while (true) {
        if (!tasks.empty()) {
            // Moved out of the queue before the wait, so this loop owns the running task and the
            // clear() in OnDestroy does not touch it; queuedTaskCount no longer counts it.
            auto task = std::move(tasks.front());
            tasks.pop_front();
            co_await task; // a failed task ends the loop with its failure
        }
        co_await engine::Delay(kPollSeconds, true);
    }
}

// Cancellation is the normal end of the loop and passes silently; another failure is logged once
// the loop has ended.
engine::Task<void> AddressableBundlesController::RunProcessing() {
    std::exception_ptr failure;
    try {
        co_await ProcessAssetsAsync();
    } catch (const engine::TaskCanceledException&) {
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) engine::Debug::LogException(failure);
}

} // namespace Talewind
