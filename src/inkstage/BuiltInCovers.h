#pragma once
// The static loading covers that ship with the game, so the chapter loading screen shows one before
// anything is downloaded: each <resources>/Covers/NAME.bundle holds the cover template NAME with its
// pictures (the content build packs every drawn cover so). The component keeps the bundles open for
// its life, puts their templates in the screen's cover list and destroys them when it goes.
#include "assets/AssetBundle.h"
#include "engine/Component.h"
#include "foundation/utilities/TalewindUtils.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace Quorvane::Talewind {

class BuiltInCovers : public engine::Component {
public:
    /// The folder under the app's resources.
    static constexpr const char* kFolder = "Covers";

    /// Opens every NAME.bundle of `folder` in name order and adds its template NAME to `list`. A
    /// bundle that does not read, or lacks its template, is logged and skipped; a missing folder adds
    /// nothing.
    void Load(const std::filesystem::path& folder, GameplayCoverListHelper& list);

protected:
    void OnDestroy() override;
    bool receivesUpdates() const override { return false; }

private:
    /// Shared with a copy of the component; the last holder unloads them.
    std::vector<std::shared_ptr<assets::AssetBundle>> _bundles;
};

} // namespace Quorvane::Talewind
