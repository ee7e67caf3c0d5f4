/*
 * Takes the app from launch to its first real state. Run shows the splash, then RunSteps loads the
 * static data, checks the app version, loads the dynamic data and readies the player profile, in
 * that order. A step that reports a bad status is repeated inside WithStatusCheck, while an
 * exception shows the technical error and starts all the steps again. When they succeed, HandOver
 * ends the start-up, with the Game state on a first launch or else with the Menu state once its
 * scene has loaded.
 */
#include "app/StartupScenario.h"

#include "app/GlobalSignals.h"
#include "app/ILoadingUIProvider.h"
#include "app/StartupNotices.h"
#include "app/UIStartup.h"
#include "assets/Addressables.h"
#include "content/localisation/LocalizationPackage.h"
#include "engine/Debug.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Scene.h"
#include "foundation/scenarios/FizzickUtils.h"
#include "foundation/scenarios/TimeSpanExtension.h"
#include "foundation/ui/DialogueProviders.h"
#include "menus/SettingsController.h"

#include <memory>

namespace Quorvane::Talewind {

using Analytics::MAnalytics;
using Harrowby_::Fizzick::Extensions::TimeSpanExtension;

namespace {

// Completes on the command's next execution. The subscription lives in the frame, so a wait that never
// ends (the game stops while the notice is open) leaves nothing on the command.
engine::Task<void> NextExecution(rx::ReactiveCommand<>& command) {
    // The callback holds a copy of this source, and completing the copy completes the task awaited
    // below. The command itself is held by reference and must outlive the wait.
    engine::TaskCompletionSource<> closed;
    rx::CompositeDisposable subscription;
    subscription.Add(command.Subscribe([closed](const rx::Unit&) mutable { closed.TrySetResult(); }));
    co_await closed.task();
}

engine::Task<void> WaitOneSecond() { co_await TimeSpanExtension::GetAwaiter(base::TimeSpan::FromSeconds(1)); }

std::string Localized(const std::string& key) { return ::Talewind::Localization::LocalizationPackage::GetTranslation(key); }

} // namespace

void StartupScenario::Setup(IInfoNotificationUIProvider& infoNotification_, CNetwork& network_, di::SignalBus& signalBus_,
                            RootConfig& config_, ILoadingUIProvider& loadingUI_, PlayerProfileController& playerProfile_,
                            SettingsController& settingController_, UIPopupTechError& uiTechError_,
                            UIPopupTechWarning& uiTechWarning_, UIPopupSkipChapterWarning& uiSkipChapterWarning_) {
    // Both members point to the same provider.
    infoNotification = infoPopup = &infoNotification_;
    network = &network_;
    signalBus = &signalBus_;
    config = &config_;
    loadingUI = &loadingUI_;
    playerProfile = &playerProfile_;
    settingController = &settingController_;
    uiTechError = &uiTechError_;
    uiTechWarning = &uiTechWarning_;
    uiSkipChapterWarning = &uiSkipChapterWarning_;
}

void StartupScenario::ClearCacheIfNeeded() {
    // A stored 1 asks for one clearing; the value is reset afterwards, so the next launch keeps
    // its cache.
    if (engine::PlayerPrefs::GetInt("clearCache", 0) != 1) return;
    assets::Caching::ClearCache();
    engine::PlayerPrefs::SetInt("clearCache", 0);
}

engine::Task<void> StartupScenario::Run(App::States) {
    ClearCacheIfNeeded();
    co_await engine::NextFrame();
    App::Buffers::scene = App::Scenes::Boot;
    DoStartupAppearanceStuff();
    // A failed step is shown as a technical error and the steps begin again, so the app never waits on
    // the splash in silence. The hand-over below is outside: the next state's scenario runs inside it,
    // and its failures are not the start-up's to retry.
    while (true) {
        // C++ does not allow co_await inside a catch handler, so the failure is only noted there
        // and the notice is awaited after the block.
        bool failed = false;
        bool handOver = false;
        try {
            handOver = co_await RunSteps();
        } catch (const std::exception& e) {
            engine::Debug::LogException(e);
            failed = true;
        }
        if (!failed) {
            // Without a hand-over the task simply ends, and the callback of the version notice is
            // what moves the app on.
            if (handOver) co_await HandOver();
            co_return;
        }
        // Reading the id can itself throw, for example when the failed step was the one that loads
        // the data. The notice then opens with an empty id instead of ending the retry loop.
        std::string id;
        try {
            id = network->DynamicData().ExposedUserId();
        } catch (const std::exception& e) {
            engine::Debug::LogException(e);
        }
        uiTechError->Open(id);
        co_await NextExecution(uiTechError->OnClose);
    }
}

void StartupScenario::DoStartupAppearanceStuff() {
    UIStartup* splash = engine::FindObjectOfType<UIStartup>(true);
    if (!splash) {
        engine::Debug::LogWarning("Startup: no splash (UIStartup) in the loaded scenes; starting without it");
        return;
    }
    uiStartup = splash;
    splash->gameObject()->SetActive(true);
    // The splash has to survive the loading of the menu scene; MenuLaunchScenario destroys it once
    // the menu is reached.
    engine::DontDestroyOnLoad(splash->HolderObject());
    splash->Show();
}

// Retried as a whole after a failure; the splash shown before stays as it is. False when the app is
// not to leave the start-up (a version too old waits for the player's quit).
engine::Task<bool> StartupScenario::RunSteps() {
    co_await WithStatusCheck([this] { return network->StaticData().Init(); });

    const auto& rules = network->StaticData().General;
    // Missing general rules give an empty minimum version.
    const std::string minimal = rules ? rules->MinimalPlayableVersion : std::string();
    if (!Harrowby_::Fizzick::Misc::FizzickUtils::App::IsVersionPlayable(minimal, engine::AppInfo::version())) {
        // The start-up stops here: closing the notice opens the store page and then ends the state
        // with Quit.
        infoNotification->ShowInfo(Localized("App/NewVersionRequired"), [this] {
            engine::AppInfo::OpenURL(config->Url.AndroidMarket);
            _TERMINATE_.Execute(App::States::Quit);
        });
        co_return false;
    }

    // Runs only after the version check has passed, so an outdated app never gets as far as
    // loading the player's data.
    co_await WithStatusCheck([this] { return network->DynamicData().Init(); });
    co_await playerProfile->Init();
    (void)TryShowSkipChapterPopup();
    co_return true;
}

engine::Task<void> StartupScenario::HandOver() {
    // A first launch goes directly to the book, so the menu scene is not loaded at all.
    if (TryHandleFirstLaunch()) co_return;
    auto load = engine::SceneManager::LoadSceneAsync(static_cast<int>(App::Scenes::Menu));
    if (!load) {
        engine::Debug::LogError("Startup: the menu scene could not be loaded; the app stays in the start-up");
        co_return;
    }
    while (!load->isDone()) co_await engine::NextFrame();
    // Executed only after the scene has finished loading, because the Menu state's scenario works
    // with what that scene brings.
    _TERMINATE_.Execute(App::States::Menu);
    signalBus->Fire(MAnalytics::SendEventSignal{MAnalytics::EventType::GameStart, std::nullopt});
}

// Returns one second after the notice is closed, so the caller's next attempt does not follow at
// once.
engine::Task<void> StartupScenario::ShowInfoAndWait(const std::string& key) {
    engine::TaskCompletionSource<> closed;
    infoPopup->ShowInfo(Localized(key), [closed]() mutable { closed.TrySetResult(); });
    co_await closed.task();
    co_await WaitOneSecond();
}

// Repeats the step until it counts as a success; there is no limit on attempts. For example,
// NoConnection followed by NotifyOfProblems makes two calls and two notices, then returns. The
// step is taken by value, so the coroutine keeps its own copy across the waits.
engine::Task<void> StartupScenario::WithStatusCheck(Step step) {
    // Any value other than Success would do; it only lets the loop begin.
    InitStatus status = InitStatus::NoConnection;
    while (status != InitStatus::Success) {
        status = co_await step();
        switch (status) {
        case InitStatus::NoConnection:
            co_await ShowInfoAndWait("Notification/NoInternetConnection");
            break;
        case InitStatus::ResponseDataInvalid:
            co_await ShowInfoAndWait("Notification/NoValidResponse");
            break;
        case InitStatus::NotifyOfProblems:
            uiTechWarning->Open(network->DynamicData().ExposedUserId());
            co_await NextExecution(uiTechWarning->OnClose);
            // This status is a warning, not a failure: once the player closes the notice the
            // start-up goes on without calling the step again.
            status = InitStatus::Success;
            break;
        case InitStatus::CriticalError:
            // The status is left as it is, so closing the error runs the step again, here without
            // the one-second pause.
            uiTechError->Open(network->DynamicData().ExposedUserId());
            co_await NextExecution(uiTechError->OnClose);
            break;
        case InitStatus::Success:
            break;
        }
    }
}

// RunSteps does not await this task, so the hand-over does not wait for the player to close the
// notice.
engine::Task<void> StartupScenario::TryShowSkipChapterPopup() {
    if (engine::PlayerPrefs::GetInt(SKIP_CHAPTER_WARNING, 0) != 0) co_return;
    uiSkipChapterWarning->Open();
    co_await NextExecution(uiSkipChapterWarning->OnClose);
    // Stored only after the notice is closed; if the app stops while it is open, it appears again
    // at the next start.
    engine::PlayerPrefs::SetInt(SKIP_CHAPTER_WARNING, 1);
}

bool StartupScenario::TryHandleFirstLaunch() {
    // The development setting sends even a first launch through the menu.
    if (config->Dev.GotoMenuIfFirstLaunch() || !App::IsFirstLaunch()) return false;
    // No menu button was pressed, so the book start that Dispatcher would report is reported here.
    // The chapter is fixed at "1", the value Dispatcher sends for chapter 0.
    signalBus->Fire(MAnalytics::SendEventSignal{
        MAnalytics::EventType::PushPlay,
        std::vector<std::pair<std::string, std::string>>{
            {"BookID", std::to_string(App::Buffers::bookID.Value())},
            {"ChapterID", "1"},
            {"Language", ::Talewind::Localization::LanguageName(settingController->LanguageSystemEnum())}}});
    loadingUI->ShowLoading("changeAppState", "");
    _TERMINATE_.Execute(App::States::Game);
    return true;
}

} // namespace Quorvane::Talewind
