#ifndef NDEBUG
#include "app/debug/DeveloperOptions.h"

#include "assets/Addressables.h"
#include "engine/Paths.h"
#include "engine/PlayerPrefs.h"
#include "engine/Scene.h"

#include <filesystem>
#include <system_error>

namespace Quorvane::Talewind {

DeveloperOptions& DeveloperOptions::Instance() {
    static DeveloperOptions instance;
    return instance;
}

void DeveloperOptions::DeleteSave() {
    std::error_code error;
    std::filesystem::remove(engine::Paths::persistentDataPath() / "save.json", error);
}

void DeveloperOptions::DeletePrefs() { engine::PlayerPrefs::DeleteAll(); }

void DeveloperOptions::ClearCache() { assets::Caching::ClearCache(); }

void DeveloperOptions::AddDiamods() { OnAddDiamods.Invoke(_crystals); }

void DeveloperOptions::SetShowDialogDebug(bool value) {
    _showDialogDebug = value;
    OnShowDialogDebug.Invoke(value);
}

void DeveloperOptions::SetShowAd(bool value) {
    _showAd = value;
    OnShowAd.Invoke(value);
}

void DeveloperOptions::LoadScene() { engine::SceneManager::LoadSceneAsync(_scene); }

} // namespace Quorvane::Talewind
#endif
