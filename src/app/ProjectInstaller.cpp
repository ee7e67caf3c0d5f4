#include "app/ProjectInstaller.h"

#include "app/App.h"
#include "app/BookLaunchScenario.h"
#include "app/Dispatcher.h"
#include "app/GlobalSignals.h"
#include "app/MLocalTimeImpl.h"
#include "app/MQuality.h"
#include "app/MServerTime.h"
#include "app/MenuLaunchScenario.h"
#include "app/QuitScenario.h"
#include "app/StartupNotices.h"
#include "app/StartupScenario.h"
#include "app/UILoading.h"
#include "app/handlers/AndroidBackButtonHandler.h"
#include "app/sound/SoundController.h"
#include "di/SignalBus.h"
#include "foundation/ui/ServiceContracts.h"
#include "foundation/ui/UIPopup.h"
#include "ink/library/LibraryManager.h"
#include "menus/MAds.h"
#include "menus/SettingsController.h"
#include "profile/PlayerProfileController.h"
#include "menus/UIInfoPanel.h"
#include "profile/CNetwork.h"
#include "profile/ServerApi.h"

#include <stdexcept>

namespace Quorvane::Talewind {

void ProjectInstaller::InstallBindings() {
    if (!neighbours) throw std::logic_error("ProjectInstaller: no binder for the neighbouring services");
    di::SignalBusInstaller::Install(Container);
    DeclareSignals();
    BindServices();
    BindMTime();
    DeclareGlobalStates();
}

void ProjectInstaller::DeclareSignals() {
    GlobalSignals::ForEach([this]<class T>() { Container.DeclareSignal<T>(); });
}

// One statement per service, in the order of the project's binding table. Services of subsystems that
// are not part of the shell yet are named where their binding goes.
void ProjectInstaller::BindServices() {
    Container.Bind<CNetwork>().FromComponentInHierarchy().AsSingle();
    Container.Bind<CDispatcher>().To<Dispatcher>().AsSingle();
    Container.Bind<RootConfig>().FromInstance(_rootConfig).AsSingle();
    Container.Bind<ServerApi>().AsSingle();
    Container.Bind<ISoundController>().To<SoundController>().FromComponentInHierarchy().AsSingle();
    Container.BindInterfacesAndSelfTo<LibraryManager>().AsSingle();
    Container.Bind<PlayerProfileController, IGoodsProvider, IBookProfileSaver, IMemoryItemsSaver>()
        .To<PlayerProfileController>()
        .AsSingle();
    Container.Bind<UIInfoPanel>().FromComponentInHierarchy().AsSingle();
    // The Apple sign-in component: comes with the social logins.
    Container.Bind<CSocialAuth>().FromComponentInHierarchy().AsSingle();
    // UIShopOld, UISettings: come with the menus.
    Container.Bind<IDialogueUIProvider>().To<UIPopup>().FromComponentInHierarchy().AsCached();
    Container.Bind<IInfoNotificationUIProvider>().To<UIPopup>().FromComponentInHierarchy().AsCached();
    Container.Bind<ILoadingUIProvider>().To<UILoading>().FromComponentInHierarchy().AsCached();
    // UIPopupProcessPurchase, UIPopupPurchasePending, UIPopupCrystalPurchaseFinished: come with the shop.
    Container.Bind<UIPopupTechError>().FromComponentInHierarchy().AsSingle();
    Container.Bind<UIPopupTechWarning>().FromComponentInHierarchy().AsSingle();
    Container.Bind<UIPopupSkipChapterWarning>().FromComponentInHierarchy().AsSingle();
    neighbours->BindSettings(Container);
    // UIAlert: comes with the menus.
    Container.Bind<MAds::IAdsProvider>().FromComponentInHierarchy().AsSingle();
    neighbours->BindAds(Container);
    // AdsForCurrencyController, MAnalytics and its two providers: come with the menus.
    neighbours->BindOffers(Container);
    // UIDailyCrystalsVip, OfferWindowsManager: come with the menus.
    Container.Bind<Handlers::AndroidBackButtonHandler>().AsSingle().NonLazy();
    Container.Bind<MQuality>().FromComponentInHierarchy().AsSingle();
    // MProfileMigration.Contract: comes with the profile subsystem.
}

void ProjectInstaller::BindMTime() {
    if (_rootConfig->Dev.IsServerTime()) {
        Container.BindInterfacesAndSelfTo<MServerTime>().AsSingle().NonLazy();
        Container.Bind<CTime>().FromMethod([](di::DiContainer& c) { return c.Resolve<MServerTime>(); }).NonLazy();
    } else {
        Container.Bind<CTime>().To<MLocalTimeImpl>().AsCached().NonLazy();
    }
}

void ProjectInstaller::DeclareGlobalStates() {
    Container.Bind<App>().FromComponentInHierarchy().AsSingle();
    Container.Bind<StartupScenario>().AsSingle().NonLazy();
    Container.Bind<MenuLaunchScenario>().AsSingle().NonLazy();
    Container.Bind<BookLaunchScenario>().AsSingle().NonLazy();
    Container.Bind<QuitScenario>().AsSingle().NonLazy();
}

} // namespace Quorvane::Talewind
