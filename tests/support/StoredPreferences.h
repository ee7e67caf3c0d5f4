#pragma once
// The player's stored values in a temporary data folder, for tests of what reaches the device.
// Header only: the test binaries that use it link the content module.
#include "content/preferences/PlayerPreferences.h"
#include "content/preferences/PreferencesKey.h"
#include "engine/Paths.h"
#include "engine/PlayerPrefs.h"
#include "support/TempDir.h"

#include <filesystem>

namespace testsupport {

class StoredPreferences {
public:
    /// Points the data folders at a fresh temporary folder and the game's data.
    StoredPreferences() {
        engine::Paths::SetPersistentDataPath(dir.path());
        engine::Paths::SetDataPath(std::filesystem::path(HOUSE_SOURCE_DIR) / "data");
        NewProcess();
    }
    ~StoredPreferences() {
        NewProcess();
        engine::Paths::Reset();
    }
    StoredPreferences(const StoredPreferences&) = delete;
    StoredPreferences& operator=(const StoredPreferences&) = delete;

    /// Forgets every cache, as the next run of the app starts: what is read then is what the device holds.
    static void NewProcess() {
        Talewind::PlayerPreferences::Reload();
        engine::PlayerPrefs::Reload();
        Talewind::PreferencesKey::Reset();
    }

    TempDir dir;
};

} // namespace testsupport
