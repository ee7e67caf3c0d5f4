/*
 * Fills the loading screen's cover list from bundles on disk and keeps each bundle it took a
 * template from. Load handles every file on its own, so one bad bundle does not stop the rest;
 * OnDestroy lets go of what was kept.
 */
#include "inkstage/BuiltInCovers.h"

#include "engine/Debug.h"

#include <algorithm>
#include <system_error>

namespace Quorvane::Talewind {

namespace fs = std::filesystem;

void BuiltInCovers::Load(const fs::path& folder, GameplayCoverListHelper& list) {
    std::error_code error;
    std::vector<fs::path> files;
    // The error-code forms don't throw: a missing folder ends the loop before its first step.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (it->path().extension() == ".bundle") files.push_back(it->path());
    }
    // Directory order is unspecified; sorting gives the same cover order everywhere.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        // For forest.bundle the template asked for is "forest".
        const std::string name = file.stem().string();
        try {
            std::shared_ptr<assets::AssetBundle> bundle = assets::AssetBundle::LoadFromFile(file);
            auto cover = bundle->LoadAssetAsync<engine::GameObject>(name);
            if (cover.Status() != assets::AsyncOperationStatus::Succeeded || !cover.Result()) {
                engine::Debug::LogError("[Covers] " + file.string() + ": " + cover.OperationExceptionText());
                bundle->Unload(true);
                continue;
            }
            list.coverLoadingPrefabs.emplace_back(cover.Result());
            _bundles.push_back(std::move(bundle));
        } catch (const std::exception& e) {
            engine::Debug::LogError("[Covers] " + file.string() + ": " + e.what());
        }
    }
}

void BuiltInCovers::OnDestroy() {
    for (auto& bundle : _bundles) {
        if (bundle.use_count() == 1) bundle->Unload(true);
    }
    _bundles.clear();
}

} // namespace Quorvane::Talewind
