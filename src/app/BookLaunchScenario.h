#pragma once
// The scenario of the Game state: loads the ink book scene, shows an interstitial when one is due,
// starts the book from the container that the book scene publishes and, when the book is left, saves
// the profile to the server, loads the menu scene and sets state Menu. A visit returns to the menu
// once, whichever way out comes first.
#include "app/App.h"
#include "di/SignalBus.h"
#include "engine/Object.h"
#include "foundation/ui/ServiceContracts.h"
#include "foundation/ui/WindowContracts.h"
#include "ink/BookController.h"
#include "ink/BookProfileData.h"
#include "ink/library/LibBook.h"
#include "inkstage/CharactersController.h"
#include "inkstage/LocationsController.h"
#include "menus/MAds.h"
#include "menus/UIInfoPanel.h"
#include "profile/CNetwork.h"
#include "rx/Disposable.h"

namespace Quorvane::Talewind {

class IDialogueUIProvider;
class IInfoNotificationUIProvider;
class ILoadingUIProvider;
class ISoundController;
class MQuality;
class PlayerProfileController;
class SettingsController;

class BookLaunchScenario : public App::StateScenario {
public:
    /// How long leaving a book waits for the profile upload before it goes on to the menu (seconds of
    /// unscaled time): the transport has no time-out of its own.
    static constexpr double UploadWaitLimitSeconds = 10.0;

    /// The services the container hands the constructor before it calls Setup; each must outlive
    /// the scenario.
    using Inject = di::Deps<MQuality, IDialogueUIProvider, IInfoNotificationUIProvider>;
    BookLaunchScenario(MQuality& quality, IDialogueUIProvider& dialogueUi, IInfoNotificationUIProvider& infoNotificationUi);

    /// Called by the container; every reference must outlive the scenario.
    void Setup(di::SignalBus& signalBus, MAds::Contract& ads, ILoadingUIProvider& loadingUi, CDispatcher& dispatcher,
               UIInfoPanel& topPanel, SettingsController& settings, PlayerProfileController& playerProfile,
               ISoundController& soundController, RootConfig& config, CNetwork& network);

    /// Starts a visit; everything after the returned (completed) task happens in subscriptions.
    engine::Task<void> Run(App::States state) override;
    /// Fire and forget: the book scene's services, the chapter-loading screen and the chapter download.
    engine::Task<void> StartActing();
    /// Fire and forget: the interstitial when one is due, else the "showAds" overlay hide.
    engine::Task<void> ShowAdsIfNeeded();
    /// Back to the menu, uploading the profile first when `sendData`. Only the first call of a visit
    /// does anything.
    engine::Task<void> TerminateToMenu(bool sendData);
    /// Takes the book scene's services from its container.
    void ResolveExternalDependencies();
    /// The chapter-loading screen's home button leads back to the menu.
    void BindTerminationOnLoading();
    /// The dispatcher's return leads back to the menu.
    void BindTerminationByDispatcher();

    /// The subscriptions that can end the book.
    rx::CompositeDisposable terminationsToMenu;

private:
    void OnBookContainer(di::DiContainer* container);
    void OnInitFailed(CStoryBoardAdapter::FailReason reason, const CStoryBoardAdapter::InitializationData& data);
    engine::Task<void> RetryInitActing(CStoryBoardAdapter::InitializationData data);
    /// Uploads the profile and waits for it, at most UploadWaitLimitSeconds; failures are logged.
    engine::Task<void> UploadProfile();

    di::SignalBus* _signalBus = nullptr;
    MAds::Contract* _ads = nullptr;
    ILoadingUIProvider* _loadingUi = nullptr;
    CDispatcher* _dispatcher = nullptr;
    engine::ObjectRef<UIInfoPanel> _topPanel;
    SettingsController* _settings = nullptr;
    PlayerProfileController* _playerProfile = nullptr;
    ISoundController* _soundController = nullptr;
    RootConfig* _config = nullptr;
    CNetwork* _network = nullptr;

    MQuality* _quality;
    IDialogueUIProvider* _dialogueUi;
    IInfoNotificationUIProvider* _infoNotificationUi;

    // Taken from the book scene's container on each visit; valid while that scene is loaded.
    di::DiContainer* _container = nullptr;
    BookController::IContract* _bookController = nullptr;
    engine::ObjectRef<CUIChapterLoading> _uiChapterLoading;
    BookProfileData* _bookProfileData = nullptr;
    engine::ObjectRef<CStoryBoardAdapter> _storyBoard;
    LocationsController* _locations = nullptr;
    CharactersController* _characters = nullptr;
    engine::ObjectRef<CCutscenePlayer> _cutscenes;
    engine::ObjectRef<CBookItemsCotainer> _itemsContainer;
    LibBook* _libBook = nullptr;

    /// Set by the visit's first way out; every later one does nothing.
    bool _leaving = false;
    /// Subscriptions that end with the visit (the sponsor alert's hide).
    rx::CompositeDisposable _visitDisposables;
};

} // namespace Quorvane::Talewind
