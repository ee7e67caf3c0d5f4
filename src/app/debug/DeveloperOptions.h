#pragma once
// The app's options for the developer options panel: one shared instance, made on first use and
// then listed by the panel.
// Debug builds only: with NDEBUG defined none of it exists.
#ifndef NDEBUG
#include "engine/Event.h"
#include "sdk/DeveloperOptionsPanel.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Quorvane::Talewind {

class DeveloperOptions : public sdk::IOptionContainer {
public:
    static DeveloperOptions& Instance();

    std::string optionsTitle() const override { return "DeveloperOptions"; }
    /// The members below, in their order.
    std::vector<sdk::Option> options() override;

    /// Deletes "save.json" in the persistent data folder, if there is one.
    void DeleteSave();
    /// Deletes every stored preference.
    void DeletePrefs();
    /// Clears the download cache of asset bundles.
    void ClearCache();

    int32_t Crystals() const { return _crystals; }
    void SetCrystals(int32_t value) { _crystals = value; }
    /// Raises OnAddDiamods with Crystals.
    void AddDiamods();

    bool ShowDialogDebug() const { return _showDialogDebug; }
    void SetShowDialogDebug(bool value);
    bool ShowAd() const { return _showAd; }
    void SetShowAd(bool value);

    /// The scene LoadScene opens.
    const std::string& Scene() const { return _scene; }
    void SetScene(std::string name) { _scene = std::move(name); }
    /// Starts loading Scene asynchronously, replacing the open scenes.
    void LoadScene();

    engine::Event<int32_t> OnAddDiamods;
    engine::Event<bool> OnShowDialogDebug;
    engine::Event<bool> OnShowAd;

private:
    DeveloperOptions() = default;
    int32_t _crystals = 0;
    bool _showDialogDebug = false;
    bool _showAd = true;
    std::string _scene;
};

} // namespace Quorvane::Talewind
#endif
