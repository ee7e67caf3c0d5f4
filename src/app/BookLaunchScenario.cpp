/*
 * Runs one visit to a book, from loading the gameplay scene to the return to the menu. Run sets
 * the visit up and completes at once; subscriptions drive the rest: the book scene publishes its
 * container, OnBookContainer starts the controller, and StartActing shows the loading screen and
 * starts the storyboard, whose success or failure signal decides what follows. The exits meet in
 * TerminateToMenu, which sets _leaving so that StartActing and RetryInitActing stop when they wake
 * up afterwards. Setup has to come before Run, which uses the services it stores.
 */
#include "app/BookLaunchScenario.h"

#include "app/GlobalSignals.h"
#include "app/ILoadingUIProvider.h"
#include "app/UIStartup.h"
#include "app/MQuality.h"
#include "content/localisation/LocalizationPackage.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "foundation/scenarios/TimeSpanExtension.h"
#include "foundation/ui/DialogueProviders.h"
#include "ink/BookInstaller.h"
#include "ink/BookProfileHelper.h"
#include "menus/SettingsController.h"
#include "profile/PlayerProfileController.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Quorvane::Talewind {

using Harrowby_::Fizzick::Extensions::TimeSpanExtension;
using FailReason = CStoryBoardAdapter::FailReason;

namespace {

constexpr const char* kChangeAppState = "changeAppState";

std::string Localized(const std::string& key) { return ::Talewind::Localization::LocalizationPackage::GetTranslation(key); }

engine::Task<void> WaitSeconds(double seconds) { co_await TimeSpanExtension::GetAwaiter(base::TimeSpan::FromSeconds(seconds)); }

// Sets `ended` to true when `upload` ends (a failure is logged).
engine::Task<void> SetWhenEnded(engine::Task<void> upload, engine::TaskCompletionSource<bool> ended) {
    try {
        co_await upload;
    } catch (const std::exception& e) {
        engine::Debug::LogException(e);
    }
    // Reached after a failure as well, so a failed upload ends the wait at once instead of using
    // up the time limit.
    ended.TrySetResult(true);
}

// Sets `ended` to false after `seconds` of unscaled time.
engine::Task<void> SetAfter(double seconds, engine::TaskCompletionSource<bool> ended) {
    co_await engine::Delay(seconds, true);
    ended.TrySetResult(false);
}

// A handle to a service that the book scene's container owns: it shares no ownership and is valid
// while that container lives.
template <class T>
std::shared_ptr<T> Borrowed(T* service) {
    // The aliasing constructor with an empty owner gives a pointer without a control block:
    // dropping the last copy deletes nothing.
    return std::shared_ptr<T>(std::shared_ptr<void>(), service);
}

} // namespace

BookLaunchScenario::BookLaunchScenario(MQuality& quality, IDialogueUIProvider& dialogueUi,
                                       IInfoNotificationUIProvider& infoNotificationUi)
    : _quality(&quality), _dialogueUi(&dialogueUi), _infoNotificationUi(&infoNotificationUi) {}

void BookLaunchScenario::Setup(di::SignalBus& signalBus, MAds::Contract& ads, ILoadingUIProvider& loadingUi,
                               CDispatcher& dispatcher, UIInfoPanel& topPanel, SettingsController& settings,
                               PlayerProfileController& playerProfile, ISoundController& soundController,
                               RootConfig& config, CNetwork& network) {
    _signalBus = &signalBus;
    _ads = &ads;
    _loadingUi = &loadingUi;
    _dispatcher = &dispatcher;
    _topPanel = &topPanel;
    _settings = &settings;
    _playerProfile = &playerProfile;
    _soundController = &soundController;
    _config = &config;
    _network = &network;
}

engine::Task<void> BookLaunchScenario::Run(App::States) {
    // The same scenario object serves every visit. Left true from the last one, the flag would
    // make TerminateToMenu return at once and keep the new book from starting.
    _leaving = false;
    _container = nullptr;
    _bookController = nullptr;

    if (auto* splash = UIStartup::Instance.Get()) splash->HideAndDestroy();
    // Bound before the scene load starts, so a return request is already heard while the scene
    // comes up.
    BindTerminationByDispatcher();
    (void)engine::SceneManager::LoadSceneAsync(static_cast<int>(App::Scenes::Gameplay));
    App::Buffers::scene = App::Scenes::Gameplay;
    (void)ShowAdsIfNeeded();
    // Written after ShowAdsIfNeeded has been started, because that reads the flag to leave out the
    // ad on a first launch.
    engine::PlayerPrefs::SetInt(App::FIRST_LAUNCH_KEY, 0);
    if (auto* panel = _topPanel.Get()) panel->SetGameLayout();
    _settings->SettingsUIState.SetValue(SettingsController::SettingUIState::Game);
    _signalBus->Fire(GameLoadedSignal{});
    // Null is filtered out because the property is set back to null after each container; First
    // limits the visit to one container.
    stateDisposables.Add(BookInstaller::ExplicitContainer.Where([](di::DiContainer* c) { return c != nullptr; })
                             .First()
                             .Subscribe([this](di::DiContainer* container) { OnBookContainer(container); }));
    co_return;
}

void BookLaunchScenario::OnBookContainer(di::DiContainer* container) {
    // A book scene that comes up while the visit is already leaving is not started: nothing would
    // end its controller again.
    if (!_leaving) {
        try {
            _container = container;
            _bookController = _container->Resolve<BookController::IContract>();
            _bookController->Initialize();
            (void)StartActing();
        } catch (const std::exception& e) {
            engine::Debug::LogException(e);
        }
    }
    // Cleared whether the book was started, failed or was refused, so that the next visit does not
    // pick up the container of this one.
    BookInstaller::ExplicitContainer.SetValue(nullptr);
}

void BookLaunchScenario::BindTerminationByDispatcher() {
    rx::Disposable d = _dispatcher->ReturnToMenu.First().Subscribe([this](const rx::Unit&) { (void)TerminateToMenu(true); });
    // Held in two groups: the first is cleared as soon as the visit starts leaving, the second
    // holds the subscriptions of the state.
    terminationsToMenu.Add(d);
    stateDisposables.Add(d);
}

engine::Task<void> BookLaunchScenario::ShowAdsIfNeeded() {
    if (_config->Dev.SkipInterstitialOnChapterLoading() || App::IsFirstLaunch()) co_return;
    if (_ads->IsInterstitialAvailable().Value()) {
        _signalBus->Fire(ShowAlertSignal{Localized("Ads/Sponsor")});
        di::SignalBus* bus = _signalBus;
        // Listening starts before the ad is asked for, so the alert's removal cannot miss the
        // moment the ad is shown.
        _visitDisposables.Add(_ads->IsAdUnitShown().Where([](bool shown) { return shown; }).First().Subscribe([bus](bool) {
            bus->Fire(HideAlertSignal{});
        }));
        co_await WaitSeconds(1);
        _ads->ShowInterstitial.Execute();
    } else {
        co_await WaitSeconds(0.25);
        _loadingUi->Hide("showAds", false);
    }
}

engine::Task<void> BookLaunchScenario::StartActing() {
    co_await engine::NextFrame();
    if (_leaving) co_return;  // left in the frame between: the chapter is not started
    ResolveExternalDependencies();
    BindTerminationOnLoading();
    // These three are used without further checks below, so a scene lacking one is refused before
    // the profile is touched.
    if (!_uiChapterLoading || !_storyBoard || !_bookProfileData) {
        throw std::runtime_error("BookLaunchScenario: the book scene has no chapter-loading screen, storyboard or book profile");
    }

    // Saved before the chapter loads, so the book counts as last opened even when loading fails or
    // the player leaves early.
    _playerProfile->SetLastOpenedBook(_bookProfileData->bookID);
    _playerProfile->Save();
    BookProfileHelper::CheckAndFixOldSave(*_bookProfileData);

    CUIChapterLoading* loading = _uiChapterLoading.Get();
    CStoryBoardAdapter* storyBoard = _storyBoard.Get();
    // The chapter screen goes up before the state-change overlay is hidden, so the scene behind is
    // not left uncovered in between.
    loading->Show.Execute({Borrowed(_quality), storyBoard->PreLoadProgress.ToReadOnly(), storyBoard->PreLoadSize.ToReadOnly()});
    _loadingUi->Hide(kChangeAppState, false);

    stateDisposables.Add(storyBoard->OnInitSucceed.Subscribe([this](const rx::Unit&) {
        _bookController->OnChapterAssetsLoaded();
        // Fetched anew because the screen may have been destroyed by the time the signal arrives.
        CUIChapterLoading* screen = _uiChapterLoading.Get();
        if (!screen) return;
        stateDisposables.Add(screen->OnContinuePressed.First().Subscribe([this](const rx::Unit&) {
            if (auto* s = _uiChapterLoading.Get()) s->SwitchCanvasesToGame.Execute();
            _bookController->OnChapterStarted();
        }));
    }));

    CStoryBoardAdapter::InitializationData data{Borrowed(_characters), Borrowed(_locations), _cutscenes,
                                                Borrowed(_bookProfileData), Borrowed(_libBook)};
    // The data is captured by value: this coroutine has ended by the time a retry needs it.
    stateDisposables.Add(storyBoard->OnInitFailed.Subscribe([this, data](FailReason reason) { OnInitFailed(reason, data); }));
    // Executed after both outcome subscriptions are in place, so a result reported during the call
    // itself is still heard.
    storyBoard->InitActing.Execute(data);
}

void BookLaunchScenario::ResolveExternalDependencies() {
    _uiChapterLoading = _container->Resolve<CUIChapterLoading>();
    _bookProfileData = _container->Resolve<BookProfileData>();
    _storyBoard = _container->Resolve<CStoryBoardAdapter>();
    _locations = _container->Resolve<LocationsController>();
    _characters = _container->Resolve<CharactersController>();
    _cutscenes = _container->Resolve<CCutscenePlayer>();
    _itemsContainer = _container->Resolve<CBookItemsCotainer>();
    _libBook = _container->Resolve<LibBook>();
}

void BookLaunchScenario::BindTerminationOnLoading() {
    CUIChapterLoading* screen = _uiChapterLoading.Get();
    if (!screen) return;
    rx::Disposable d = screen->OnExitButtonPressed.First().Subscribe([this](const rx::Unit&) {
        (void)TerminateToMenu(true);
    });
    terminationsToMenu.Add(d);
    stateDisposables.Add(d);
}

void BookLaunchScenario::OnInitFailed(FailReason reason, const CStoryBoardAdapter::InitializationData& data) {
    // Lack of space gets a notice that leads only to the menu. Every other reason is presented as
    // a missing connection, with a choice between retry and menu. Neither way out uploads the
    // profile.
    if (reason == FailReason::NotEnoughtSpace) {
        _infoNotificationUi->ShowInfo(Localized("Notification/NotEnoughtSpaceInCache"), [this] { (void)TerminateToMenu(false); });
        return;
    }
    _dialogueUi->ShowDialog(
        Localized("Notification/NoInternetConnection"), [this, data] { (void)RetryInitActing(data); },
        [this] { (void)TerminateToMenu(false); });
}

// Takes the data by value so that it lives in the coroutine's frame across the wait, whatever
// becomes of the dialog callback that passed it.
engine::Task<void> BookLaunchScenario::RetryInitActing(CStoryBoardAdapter::InitializationData data) {
    co_await WaitSeconds(1);
    // The player may have left during that second; a download started now would belong to a visit
    // that is over.
    if (_leaving) co_return;
    if (auto* storyBoard = _storyBoard.Get()) storyBoard->InitActing.Execute(data);
}

engine::Task<void> BookLaunchScenario::TerminateToMenu(bool sendData) {
    if (_leaving) co_return;
    // Set before the first wait, so a second exit, such as the dispatcher's return after the home
    // button, stops at the check above.
    _leaving = true;
    terminationsToMenu.Clear();
    _visitDisposables.Clear();
    // A return before the book scene published its container has no controller to end.
    if (_bookController) _bookController->InnerDispose();
    _loadingUi->ShowLoading(kChangeAppState, "");
    if (sendData) co_await UploadProfile();
    co_await WaitSeconds(0.5);
    auto load = engine::SceneManager::LoadSceneAsync(static_cast<int>(App::Scenes::Menu));
    while (load && !load->isDone()) co_await engine::NextFrame();
    // Executed only once the menu scene has loaded, so the Menu state does not begin while the
    // book scene is still being replaced.
    _TERMINATE_.Execute(App::States::Menu);
}

// A failed or slow upload must not keep the player on the overlay: the profile is saved on the device
// already and goes up with the next upload. A slow one goes on by itself after the wait.
engine::Task<void> BookLaunchScenario::UploadProfile() {
    engine::TaskCompletionSource<bool> ended;  // true when the upload ended, false when the time is up
    try {
        MDynamicData& profileStore = _network->DynamicData();
        (void)SetWhenEnded(profileStore.SaveToRemote(profileStore.PlayerProfileData.Value()), ended);
    } catch (const std::exception& e) {
        // Covers a failure to start the upload. There is nothing to wait for then, so the timer is
        // not started.
        engine::Debug::LogException(e);
        co_return;
    }
    (void)SetAfter(UploadWaitLimitSeconds, ended);
    // The first result wins. An upload ending after 4 s gives true, and the timer's false at 10 s
    // is ignored; one that needs 15 s gets false at 10 s and the warning. A failed upload also
    // gives true, so it is logged as an exception but not as a time-out.
    if (!co_await ended.task()) {
        engine::Debug::LogWarning(fmt::format("BookLaunchScenario: the profile upload did not end within {0} s; "
                                              "going on to the menu",
                                              UploadWaitLimitSeconds));
    }
}

} // namespace Quorvane::Talewind
