#pragma once
// The scenario of the Menu state: readies the shell for the main menu that the menu scene brings and
// waits for the first request to go to a book.
#include "app/App.h"
#include "assets/AsyncOperationHandle.h"
#include "di/SignalBus.h"
#include "engine/Object.h"
#include "foundation/ui/ServiceContracts.h"
#include "menus/UIInfoPanel.h"
#include "profile/CNetwork.h"
#include "rx/Disposable.h"

#include <vector>

namespace Quorvane::Talewind {

class ILoadingUIProvider;
class ISoundController;
class SettingsController;

class MenuLaunchScenario : public App::StateScenario {
public:
    static constexpr const char* MENU_MUSIC = "menuMusicTheme";

    /// Called by the container; every reference must outlive the scenario.
    void Setup(CNetwork& network, UIInfoPanel& uiInfoPanel, di::SignalBus& signalBus, ISoundController& sounds,
               CDispatcher& dispatcher, ILoadingUIProvider& loadingUi, SettingsController& settings, RootConfig& config);

    /// `previousState`: the state just left (unused). Returns a completed task.
    engine::Task<void> Run(App::States previousState) override;
    /// The visit's one way out: the dispatcher's next GoToGame.
    void BindTermination();

    /// Asset handles released (through the asset system) when the menu is left.
    std::vector<assets::AsyncOperationHandle<>>& menuAssetsHandles() { return _menuAssetsHandles; }

private:
    void ReleaseMenuAssets();

    CNetwork* _network = nullptr;
    engine::ObjectRef<UIInfoPanel> _uiInfoPanel;
    di::SignalBus* _signalBus = nullptr;
    ISoundController* _sounds = nullptr;
    CDispatcher* _dispatcher = nullptr;
    ILoadingUIProvider* _loadingUi = nullptr;
    SettingsController* _settings = nullptr;
    RootConfig* _config = nullptr;
    std::vector<assets::AsyncOperationHandle<>> _menuAssetsHandles;
    /// The armed way out; disposed when the scenario goes.
    rx::SerialDisposable _termination;
};

} // namespace Quorvane::Talewind
