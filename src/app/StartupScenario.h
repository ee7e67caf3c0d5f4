#pragma once
// The scenario of the Startup state: static data, version gate, profile sync, then the first book or
// the menu. Every server step is retried through WithStatusCheck until it succeeds or the player has
// been warned.
#include "app/App.h"
#include "di/SignalBus.h"
#include "engine/Object.h"
#include "profile/CNetwork.h"

#include <functional>

namespace Quorvane::Talewind {

class IInfoNotificationUIProvider;
class ILoadingUIProvider;
class PlayerProfileController;
class SettingsController;
class UIPopupTechError;
class UIPopupTechWarning;
class UIPopupSkipChapterWarning;
class UIStartup;

class StartupScenario : public App::StateScenario {
public:
    static constexpr const char* SKIP_CHAPTER_WARNING = "SkipChapterWarning";
    using Step = std::function<engine::Task<InitStatus>()>;

    /// Called by the container; every reference must outlive the scenario.
    void Setup(IInfoNotificationUIProvider& infoNotification, CNetwork& network, di::SignalBus& signalBus,
               RootConfig& config, ILoadingUIProvider& loadingUI, PlayerProfileController& playerProfile,
               SettingsController& settingController, UIPopupTechError& uiTechError,
               UIPopupTechWarning& uiTechWarning, UIPopupSkipChapterWarning& uiSkipChapterWarning);

    engine::Task<void> Run(App::States state) override;
    /// Completes once `step` has succeeded or the player has been warned.
    engine::Task<void> WithStatusCheck(Step step);
    /// Shows the splash of the loaded scenes and keeps it alive across scene loads; without one the
    /// start-up goes on (logged as a warning).
    void DoStartupAppearanceStuff();
    /// Fire and forget: the skip-chapter notice until it has been closed once.
    engine::Task<void> TryShowSkipChapterPopup();
    /// True when it has sent the app into the first book.
    bool TryHandleFirstLaunch();
    static void ClearCacheIfNeeded();

private:
    engine::Task<bool> RunSteps();
    /// The first book, or the menu scene and state Menu.
    engine::Task<void> HandOver();
    engine::Task<void> ShowInfoAndWait(const std::string& key);

    IInfoNotificationUIProvider* infoNotification = nullptr;
    IInfoNotificationUIProvider* infoPopup = nullptr;
    CNetwork* network = nullptr;
    di::SignalBus* signalBus = nullptr;
    RootConfig* config = nullptr;
    ILoadingUIProvider* loadingUI = nullptr;
    PlayerProfileController* playerProfile = nullptr;
    SettingsController* settingController = nullptr;
    UIPopupTechError* uiTechError = nullptr;
    UIPopupTechWarning* uiTechWarning = nullptr;
    UIPopupSkipChapterWarning* uiSkipChapterWarning = nullptr;
    /// Found when the splash is shown.
    engine::ObjectRef<UIStartup> uiStartup;
};

} // namespace Quorvane::Talewind
