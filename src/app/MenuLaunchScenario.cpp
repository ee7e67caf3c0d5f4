/*
 * Prepares the shell when the app enters the menu and arms a single way out. Run starts the music,
 * takes down the loading overlay and the splash, sets the menu layouts and announces the menu on
 * the bus. It then returns, and leaving happens later, when GoToGame executes and the subscription
 * made in BindTermination ends the state.
 */
#include "app/MenuLaunchScenario.h"

#include "app/GlobalSignals.h"
#include "app/ILoadingUIProvider.h"
#include "app/UIStartup.h"
#include "app/sound/ISoundController.h"
#include "assets/Addressables.h"
#include "engine/Debug.h"
#include "menus/SettingsController.h"

#include <string>

namespace Quorvane::Talewind {

void MenuLaunchScenario::Setup(CNetwork& network, UIInfoPanel& uiInfoPanel, di::SignalBus& signalBus,
                               ISoundController& sounds, CDispatcher& dispatcher, ILoadingUIProvider& loadingUi,
                               SettingsController& settings, RootConfig& config) {
    _network = &network;
    _uiInfoPanel = &uiInfoPanel;
    _signalBus = &signalBus;
    _sounds = &sounds;
    _dispatcher = &dispatcher;
    _loadingUi = &loadingUi;
    _settings = &settings;
    _config = &config;
}

engine::Task<void> MenuLaunchScenario::Run(App::States) {
    App::Buffers::scene = App::Scenes::Menu;
    _sounds->PlayMusic(MENU_MUSIC);
    _loadingUi->Hide("changeAppState", false);
    if (auto* splash = UIStartup::Instance.Get()) splash->HideAndDestroy();
    if (auto* panel = _uiInfoPanel.Get()) {
        panel->SetMenuLayout();
        panel->ShowLayout();
    }
    _settings->SettingsUIState.SetValue(SettingsController::SettingUIState::Menu);
    _signalBus->Fire(MainMenuLoadedSignal{});
    BindTermination();
    co_return;
}

// Set replaces the subscription of an earlier visit, so repeated visits never leave two armed at
// once.
void MenuLaunchScenario::BindTermination() {
    // Ends by itself after its one value, or with the scenario.
    _termination.Set(_dispatcher->GoToGame.First().Subscribe([this](const rx::Unit&) {
        // Uses the same descriptor that Run hides on entry, so the next visit to the menu removes
        // this registration.
        _loadingUi->ShowLoading("changeAppState", "");
        // Must come before the termination, which hands the app over to the Game state.
        ReleaseMenuAssets();
        _TERMINATE_.Execute(App::States::Game);
    }));
}

void MenuLaunchScenario::ReleaseMenuAssets() {
    for (const auto& handle : _menuAssetsHandles) {
        // Caught per handle, so one failed release does not keep the remaining handles from being
        // released.
        try {
            assets::Addressables::Release(handle);
        } catch (const std::exception& e) {
            engine::Debug::LogError(std::string("MenuLaunchScenario: releasing a menu asset failed: ") + e.what());
        }
    }
    // Handles that failed are dropped too; none is released a second time on the next visit.
    _menuAssetsHandles.clear();
}

} // namespace Quorvane::Talewind
