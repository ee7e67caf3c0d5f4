/*
 * Keeps debug settings in one process-wide object and exposes them to the panel as named options.
 * The first Instance call creates and registers it; the lambdas from options() then call back into
 * that object, so the panel reads and changes live state. The crystal count and scene name are
 * merely stored until AddDiamods or LoadScene uses them, while the two switches raise an event on
 * each set.
 */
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
    // This initialiser runs once, even when first calls race, so the container is registered a
    // single time.
    static DeveloperOptions& instance = [] () -> DeveloperOptions& {
        static DeveloperOptions options;
        sdk::DeveloperOptionsPanel::AddOptionContainer(&options);
        return options;
    }();
    return instance;
}

std::vector<sdk::Option> DeveloperOptions::options() {
    using sdk::Option;
    // The lambdas capture this, which stays valid because the object is Instance's static.
    return {
        Option::Action("DeleteSave", [this] { DeleteSave(); }),
        Option::Action("DeletePrefs", [this] { DeletePrefs(); }),
        Option::Action("ClearCache", [this] { ClearCache(); }),
        Option::Int("Crystals", [this] { return Crystals(); }, [this](int32_t value) { SetCrystals(value); }),
        Option::Action("AddDiamods", [this] { AddDiamods(); }),
        Option::Bool("ShowDialogDebug", [this] { return ShowDialogDebug(); }, [this](bool value) { SetShowDialogDebug(value); }),
        Option::Bool("ShowAd", [this] { return ShowAd(); }, [this](bool value) { SetShowAd(value); }),
        Option::Text("Scene", [this] { return Scene(); }, [this](const std::string& value) { SetScene(value); }),
        Option::Action("LoadScene", [this] { LoadScene(); }),
    };
}

void DeveloperOptions::DeleteSave() {
    // With an error_code, remove reports failure without throwing; the result is dropped, so a
    // missing save file is harmless here.
    std::error_code error;
    std::filesystem::remove(engine::Paths::persistentDataPath() / "save.json", error);
}

void DeveloperOptions::DeletePrefs() { engine::PlayerPrefs::DeleteAll(); }

void DeveloperOptions::ClearCache() { assets::Caching::ClearCache(); }

void DeveloperOptions::AddDiamods() { OnAddDiamods.Invoke(_crystals); }

void DeveloperOptions::SetShowDialogDebug(bool value) {
    // Stored before the event, so a listener that reads the property back sees the new value.
    // Setting an unchanged value still raises the event.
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
