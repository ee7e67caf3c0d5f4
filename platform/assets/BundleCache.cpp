/*
 * Keeps downloaded bundles in one folder and admits only files that match the catalogue. A
 * download is written to the path from TemporaryPathFor, then Commit checks it and renames it to
 * the path from PathFor, where IsCached and Verify look for it. The folder itself is the only
 * record of what is cached, so sizes and free space are worked out from the disk on each call.
 */
#include "assets/BundleCache.h"

#include "assets/Sha256.h"

#include "engine/Debug.h"

#include <algorithm>
#include <stdexcept>
#include <unistd.h>

namespace assets {

namespace fs = std::filesystem;

namespace {

constexpr const char* kTemporaryMark = ".part-";

bool IsTemporary(const fs::path& path) { return path.filename().string().find(kTemporaryMark) != std::string::npos; }

} // namespace

BundleCache::BundleCache(fs::path folder, int64_t maximumBytes) : _folder(std::move(folder)), _maximumBytes(maximumBytes) {
    std::error_code ec;
    fs::create_directories(_folder, ec);
    if (ec) engine::Debug::LogError("[assets] Can't create the cache folder " + _folder.string() + ": " + ec.message());
    // With the error code overload, a folder that can't be opened gives an empty loop instead of
    // an exception.
    for (auto& entry : fs::directory_iterator(_folder, ec)) {
        if (entry.is_regular_file() && IsTemporary(entry.path())) fs::remove(entry.path(), ec);
    }
}

fs::path BundleCache::PathFor(const CatalogueBundle& bundle) const {
    // A digest starting 0123456789abcdef and the file "anna" give "0123456789abcdef-anna". New
    // content gets a new name, and the older file stays beside it until it is removed.
    return _folder / (bundle.sha256.substr(0, 16) + "-" + bundle.file);
}

fs::path BundleCache::TemporaryPathFor(const CatalogueBundle& bundle) {
    // Process id and counter keep names apart, even for two downloads of one bundle. Staying in
    // the cache folder lets Commit finish with a plain rename.
    return _folder / (bundle.file + kTemporaryMark + std::to_string(getpid()) + "-" + std::to_string(++_counter));
}

bool BundleCache::IsCached(const CatalogueBundle& bundle) const {
    std::error_code ec;
    // Only the size is compared, which is cheap; damage that keeps the size is left for Verify to
    // find. A missing file sets ec and counts as not cached.
    auto size = fs::file_size(PathFor(bundle), ec);
    return !ec && static_cast<int64_t>(size) == bundle.size;
}

void BundleCache::Commit(const fs::path& temporary, const CatalogueBundle& bundle) {
    std::error_code ec;
    auto size = fs::file_size(temporary, ec);
    auto digest = ec ? std::nullopt : Sha256FileHex(temporary);
    // An empty digest, left when the size can't be read, differs from any string and so fails too.
    if (ec || static_cast<int64_t>(size) != bundle.size || digest != bundle.sha256) {
        fs::remove(temporary, ec);
        throw std::runtime_error("Bundle \"" + bundle.name + "\" failed its integrity check (size or SHA-256 differs "
                                 "from the catalogue); the download was deleted");
    }
    // Renaming within the folder puts the whole file in place in one step, so IsCached can't see a
    // partial copy.
    fs::rename(temporary, PathFor(bundle), ec);
    if (ec) {
        fs::remove(temporary, ec);
        throw std::runtime_error("Can't store bundle \"" + bundle.name + "\" in the cache: " + ec.message());
    }
}

void BundleCache::Verify(const CatalogueBundle& bundle) {
    fs::path path = PathFor(bundle);
    if (Sha256FileHex(path) == bundle.sha256) return;
    std::error_code ec;
    // With the file gone IsCached turns false, so the bundle can be fetched again.
    fs::remove(path, ec);
    throw std::runtime_error("Cached bundle \"" + bundle.name + "\" failed its integrity check (SHA-256 differs from "
                             "the catalogue); the cached file was deleted");
}

int64_t BundleCache::SpaceFree() const {
    std::error_code ec;
    auto info = fs::space(_folder, ec);
    const int64_t available = ec ? 0 : static_cast<int64_t>(info.available);
    if (_maximumBytes <= 0) return available;
    // With a cap of 100, 70 occupied and 50 free on the volume, the answer is min(50, 30) = 30. If
    // 120 are occupied, the inner max turns -20 into 0.
    return std::min(available, std::max<int64_t>(0, _maximumBytes - SpaceOccupied()));
}

int64_t BundleCache::SpaceOccupied() const {
    std::error_code ec;
    int64_t total = 0;
    for (auto& entry : fs::directory_iterator(_folder, ec)) {
        if (entry.is_regular_file()) total += static_cast<int64_t>(entry.file_size(ec));
    }
    return total;
}

bool BundleCache::Clear(const std::set<fs::path>& inUse) {
    std::error_code ec;
    bool all = true;
    std::vector<fs::path> files;
    for (auto& entry : fs::directory_iterator(_folder, ec)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    // Deleting starts after the listing is complete, so the folder doesn't change under the
    // iterator. Paths are compared as given, so inUse must hold them in the form PathFor returns.
    for (auto& path : files) {
        if (inUse.count(path)) {
            all = false;
            continue;
        }
        fs::remove(path, ec);
    }
    return all;
}

} // namespace assets
