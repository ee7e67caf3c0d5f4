#pragma once
// The download cache: one folder of bundle files, named after their catalogue hash and file name
// ("<first 16 hex digits of sha256>-<file>"), so a changed bundle never reads as cached. A download
// goes to a temporary name and is renamed only after its size and SHA-256 match the catalogue;
// nothing half-written ever counts as cached.
#include "assets/Catalogue.h"

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>

namespace assets {

class BundleCache {
public:
    /// Uses (and creates) `folder`; removes temporary files that an interrupted run left behind.
    /// `maximumBytes` above 0 caps what the cache may hold (SpaceFree never reports more than the
    /// cap less the cached files); 0 leaves only the volume's limit.
    explicit BundleCache(std::filesystem::path folder, int64_t maximumBytes = 0);

    const std::filesystem::path& folder() const { return _folder; }
    std::filesystem::path PathFor(const CatalogueBundle& bundle) const;
    /// A fresh temporary path for a download of `bundle`.
    std::filesystem::path TemporaryPathFor(const CatalogueBundle& bundle);
    /// The file of `bundle` is there with the catalogue's size.
    bool IsCached(const CatalogueBundle& bundle) const;
    /// Checks a finished download and moves it into place. On a size or hash mismatch the temporary
    /// file is deleted and std::runtime_error names the bundle.
    void Commit(const std::filesystem::path& temporary, const CatalogueBundle& bundle);
    /// Checks the cached file's hash; a mismatching file is deleted and std::runtime_error thrown.
    void Verify(const CatalogueBundle& bundle);

    /// Bytes free for new downloads: the volume's free space, within the cap when one is set.
    int64_t SpaceFree() const;
    /// Bytes of every file in the cache folder.
    int64_t SpaceOccupied() const;
    /// Deletes the cached files except those in `inUse` (full paths); false when some were kept.
    bool Clear(const std::set<std::filesystem::path>& inUse = {});

private:
    std::filesystem::path _folder;
    int64_t _maximumBytes = 0;
    int _counter = 0;
};

} // namespace assets
