/*
 * Fetches asset bundles over HTTP, keeps the loaded ones in _bundles and unloads them as their
 * assets are released. Public requests start a coroutine that sends, retries after connection
 * errors and hands the last request to a handler, which reads the size or passes the bytes to
 * Keep. ReleaseAsset collects names in _releases, and a bundle goes when the collected names cover
 * its whole content.
 */
#include "app/assets/AssetBundlesController.h"

#include "app/assets/AcceptAllCertificatesSignedWithASpecificKeyPublicKey.h"
#include "assets/Addressables.h"
#include "engine/Debug.h"

#include <algorithm>
#include <charconv>

namespace Talewind {

namespace {

// The first try plus the retries: a retry count of 2 would give 3 attempts. It must be at least 1,
// as Head and GetAssetBundle dereference the request made in their loop.
constexpr int kAttempts = AssetBundlesController::RetriesCountOnNetworkError + 1;

// The whole header must be a number: "1024" gives 1024, while "12a", an overflowing value or a
// missing header gives 0.
int64_t ParseContentLength(const std::optional<std::string>& header) {
    if (!header) return 0;
    int64_t value = 0;
    auto [end, error] = std::from_chars(header->data(), header->data() + header->size(), value);
    if (error != std::errc() || end != header->data() + header->size()) return 0;
    return value;
}

std::unique_ptr<net::WebRequest> NewRequest(const std::string& url, const std::string& method,
                                            const std::shared_ptr<net::CertificateHandler>& handler) {
    auto request = std::make_unique<net::WebRequest>(url, method);
    request->SetCertificateHandler(handler);
    return request;
}

} // namespace

void AssetBundlesController::GetAssetSize(const std::string& url, std::function<void(int64_t)> onComplete,
                                          WebErrorCallback onError) {
    StartCoroutine(Head(url, [onComplete = std::move(onComplete), onError = std::move(onError)](net::WebRequest& request) {
        if (request.error().empty()) {
            onComplete(ParseContentLength(request.GetResponseHeader("Content-Length")));
        } else {
            onError(request.responseCode(), request.error());
        }
    }));
}

void AssetBundlesController::DownloadAsset(const std::string& url, std::function<void(float)> onProgress,
                                           std::function<void()> onComplete, WebErrorCallback onError) {
    auto handler = [this, onComplete = std::move(onComplete), onError = std::move(onError)](net::WebRequest& request) {
        if (!request.error().empty()) {
            onError(request.responseCode(), request.error());
            return;
        }
        try {
            Keep(request.data());
        } catch (const std::exception& e) {
            onError(request.responseCode(), e.what()); // the bytes are no bundle
            return;
        }
        // Outside the try, so an exception from the caller's onComplete is not reported as bad
        // bundle data.
        onComplete();
    };
    StartCoroutine(GetAssetBundle(url, std::move(onProgress), std::move(handler)));
}

void AssetBundlesController::ReleaseAsset(const std::string& name, bool force) {
    if (!FindBundleWith(name)) {
        engine::Debug::LogWarning("[AssetBundlesController] release of '" + name + "': no kept bundle holds it");
        return;
    }
    // Names are counted, not just marked. For a bundle holding a and b, releasing a leaves it
    // loaded; releasing b then covers it, one entry of each is used up and it is unloaded. A
    // second bundle with the same assets needs its own pair of releases.
    _releases.push_back(name);
    for (size_t i = 0; i < _bundles.size();) {
        if (!IsCoveredByReleases(*_bundles[i].bundle)) {
            ++i;
            continue;
        }
        for (const auto& asset : _bundles[i].bundle->GetAllAssetNames()) {
            _releases.erase(std::find(_releases.begin(), _releases.end(), asset));
        }
        // Unload erases entry i and the next one moves into its place, so i is not advanced.
        Unload(i, force);
    }
}

std::vector<std::vector<std::string>> AssetBundlesController::keptBundleAssetNames() const {
    std::vector<std::vector<std::string>> names;
    for (const auto& kept : _bundles) names.push_back(kept.bundle->GetAllAssetNames());
    return names;
}

AssetBundlesController::KeptBundle* AssetBundlesController::FindBundleWith(const std::string& name) {
    for (auto& kept : _bundles) {
        if (kept.bundle->Contains(name)) return &kept;
    }
    return nullptr;
}

// Looks up by id because positions in _bundles shift when a bundle is unloaded.
AssetBundlesController::KeptBundle* AssetBundlesController::FindBundle(int id) {
    for (auto& kept : _bundles) {
        if (kept.id == id) return &kept;
    }
    return nullptr;
}

// An unloaded bundle leaves the list, so no later load or release touches it.
void AssetBundlesController::Unload(size_t index, bool force) {
    // Moved out first, since its loads are still needed after the erase; they pass to
    // _unloadedLoads only when the unload is not forced.
    KeptBundle kept = std::move(_bundles[index]);
    _bundles.erase(_bundles.begin() + static_cast<std::ptrdiff_t>(index));
    kept.bundle->Unload(force);
    if (!force) {
        _unloadedLoads.insert(_unloadedLoads.end(), kept.loads.begin(), kept.loads.end());
    }
}

bool AssetBundlesController::IsCoveredByReleases(const assets::AssetBundle& bundle) const {
    const auto& names = bundle.GetAllAssetNames();
    return std::all_of(names.begin(), names.end(), [this](const std::string& name) {
        return std::find(_releases.begin(), _releases.end(), name) != _releases.end();
    });
}

void AssetBundlesController::Keep(const std::string& bytes) {
    KeptBundle kept;
    kept.id = _nextId++;
    // If this throws, push_back is not reached and the list stays as it was; the id is spent all
    // the same.
    kept.bundle = assets::AssetBundle::LoadFromMemory(bytes);
    _bundles.push_back(std::move(kept));
}

engine::Task<void> AssetBundlesController::Head(std::string url, std::function<void(net::WebRequest&)> handler) {
    auto certificates = std::make_shared<AcceptAllCertificatesSignedWithASpecificKeyPublicKey>();
    std::unique_ptr<net::WebRequest> request;
    for (int attempts = 0; attempts < kAttempts;) {
        request = NewRequest(url, "HEAD", certificates);
        co_await request->SendWebRequest();
        ++attempts;
        // Only a connection error is tried again; an answer such as HTTP 404 ends the loop and
        // reaches the handler.
        if (request->result() != net::Result::ConnectionError) break;
    }
    handler(*request);
}

engine::Task<void> AssetBundlesController::GetAssetBundle(std::string url, std::function<void(float)> onProgress,
                                                          std::function<void(net::WebRequest&)> handler) {
    while (!assets::Caching::ready()) co_await engine::NextFrame();
    auto certificates = std::make_shared<AcceptAllCertificatesSignedWithASpecificKeyPublicKey>();
    std::unique_ptr<net::WebRequest> request;
    for (int attempts = 0; attempts < kAttempts;) {
        request = NewRequest(url, "GET", certificates);
        // Not awaited, so that progress can be read every frame. A retry starts a new request, so
        // the reported progress may fall back.
        request->SendWebRequest();
        while (!request->isDone()) {
            onProgress(request->downloadProgress());
            co_await engine::NextFrame();
        }
        ++attempts;
        if (request->result() != net::Result::ConnectionError) break;
    }
    handler(*request);
}

} // namespace Talewind
