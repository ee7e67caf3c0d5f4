/*
 * Fills the book scene's container and hands it over. InstallBindings picks the shell that
 * supplies the host services, adds the bindings both shells share, and publishes the container
 * pointer at the end. Most host services are bound as methods, so they are looked up when
 * something resolves them and not while the scene is being installed. Under the scene shell the
 * launcher also gets callbacks into the scene (volumes, crystals), while subscriptions on the
 * scene's bus call the launcher. OnDestroy drops those subscriptions and withdraws a container
 * that is still on offer.
 */
#include "ink/BookInstaller.h"

#include "app/App.h"
#include "app/GlobalSignals.h"
#include "app/sound/ISoundController.h"
#include "di/Factory.h"
#include "di/SignalBus.h"
#include "engine/Device.h"
#include "foundation/ui/BackButtonPressedSignal.h"
#include "foundation/ui/DialogueProviders.h"
#include "foundation/ui/ServiceContracts.h"
#include "foundation/ui/WindowContracts.h"
#include "ink/BookController.h"
#include "ink/BookControllerImpl.h"
#include "ink/BookParser.h"
#include "ink/BookProfileData.h"
#include "ink/ChoicesFactory.h"
#include "ink/CommandFactory.h"
#include "ink/DialogueFactory.h"
#include "ink/InkBookLauncher.h"
#include "ink/ItemsController.h"
#include "ink/host/IBookProfileSaver.h"
#include "ink/host/IGoodsProvider.h"
#include "ink/host/IMemoryItemsSaver.h"
#include "ink/host/ISettingMenu.h"
#include "ink/library/LibBook.h"
#include "ink/library/LibraryManager.h"
#include "inkstage/BookItemsContainer.h"
#include "inkstage/CharactersController.h"
#include "inkstage/CutscenePlayer.h"
#include "inkstage/DressingRoomController.h"
#include "inkstage/LocationsController.h"
#include "inkstage/ScreenFX.h"
#include "inkstage/StoryBoardAdapterStub.h"
#include "inkstage/UIChangeName.h"
#include "inkstage/UIChapterLoading.h"
#include "inkstage/UICharacteristicPanel.h"
#include "inkstage/UIDialogueCutscene.h"
#include "inkstage/UIDialoguePanel.h"
#include "inkstage/UIGameplay.h"
#include "inkstage/UIItemPopups.h"
#include "inkstage/UIPhone.h"
#include "inkstage/UITarotChoices.h"
#include "menus/MAnalytics.h"
#include "menus/SettingsController.h"
#include "menus/UIInfoPanel.h"
#include "menus/UiResumeMenu.h"
#include "profile/PlayerProfileController.h"

#include <memory>

namespace Quorvane::Talewind {

using Analytics::MAnalytics;
using ::Talewind::Common::UI::UIReconnectPopup;

namespace {

// Fetched through the singleton at each call, so the binding and signal lambdas below capture
// neither the launcher nor the installer.
InkBookLauncher& Launcher() { return InkBookLauncher::Instance(); }

// A service of the state-machine shell's project container, looked up at every resolve.
template <class T>
T* FromParent(di::DiContainer& container, bool required) {
    // The lookup starts at the parent on purpose: ISettingMenu, for one, is bound in the scene's
    // container to a method that calls this, so resolving it there would lead back to the same
    // binding. The flag only chooses between Resolve and TryResolve; without a parent the result
    // is nullptr either way.
    di::DiContainer* parent = container.parent();
    if (!parent) return nullptr;
    return required ? parent->Resolve<T>() : parent->TryResolve<T>();
}

} // namespace

void BookInstaller::InstallBindings() {
    // This test has to run before either branch: the scene shell's branch installs a bus in this
    // container, after which the lookup would succeed under both shells.
    if (Container.TryResolve<di::SignalBus>()) {
        InstallBindingForOldVersion();
    } else {
        InstallBindingForNewVersion();
    }
    // Shared by both shells. The chapter runner bound here takes host services such as
    // IBookProfileSaver and IGoodsProvider, which the branch above has bound by now.
    InstallSceneBindings();
    // Setting the property notifies its subscribers, so the container must be complete by this
    // point. The pointer is kept as well, so that OnDestroy can tell this scene's container from
    // another one.
    _published = Container.get();
    ExplicitContainer.SetValue(_published);
}

void BookInstaller::InstallBindingForOldVersion() {
    // The settings menu and the info panel are optional here (false gives TryResolve); the
    // profile, library and settings services that follow are required.
    Container.Bind<ISettingMenu>().FromMethod(
        [](di::DiContainer& c) { return FromParent<ISettingMenu>(c, false); });
    Container.Bind<IInfoPanel>().FromMethod(
        [](di::DiContainer& c) { return static_cast<IInfoPanel*>(FromParent<UIInfoPanel>(c, false)); });
    // PlayerProfileController stands behind this interface and the next two, so saved items, goods
    // and the book profile all go through one class. The cast picks the interface that the binding
    // is registered under.
    Container.Bind<IMemoryItemsSaver>().FromMethod(
        [](di::DiContainer& c) { return static_cast<IMemoryItemsSaver*>(FromParent<PlayerProfileController>(c, true)); });
    Container.Bind<IGoodsProvider>().FromMethod(
        [](di::DiContainer& c) { return static_cast<IGoodsProvider*>(FromParent<PlayerProfileController>(c, true)); });
    Container.Bind<IBookProfileSaver>().FromMethod(
        [](di::DiContainer& c) { return static_cast<IBookProfileSaver*>(FromParent<PlayerProfileController>(c, true)); });
    // The book's record in the profile, made and added when missing; the profile shares it.
    Container.Bind<BookProfileData>().FromMethod([](di::DiContainer& c) {
        // The book ID is read at resolve time, so the buffer must hold the chosen book before
        // anything asks for the profile or the LibBook below.
        return FromParent<PlayerProfileController>(c, true)->GetBookById(App::Buffers::bookID.Value());
    });
    // The library's entry stays the library's: bound as a borrowed pointer.
    Container.Bind<LibBook>().FromMethod([](di::DiContainer& c) {
        // The binding hands out a non-const pointer, hence the cast; the chapter runner takes the
        // book as a const reference.
        return const_cast<LibBook*>(FromParent<LibraryManager>(c, true)->GetBookByID(App::Buffers::bookID.Value()));
    });
    // Each run of this method wraps the current language in a new object. Whoever resolved it
    // earlier keeps the language of that moment; a later change in the settings does not reach
    // them.
    Container.Bind<engine::SystemLanguage>().FromMethod([](di::DiContainer& c) {
        return std::make_shared<engine::SystemLanguage>(
            static_cast<engine::SystemLanguage>(FromParent<SettingsController>(c, true)->LanguageSystemEnum()));
    });
    // Bound even though the bar is hidden just below, because the chapter runner's constructor
    // asks for a UITopPanel.
    Container.Bind<UITopPanel>().FromInstance(infoPanel.Get());

    // This shell shows its own top bar and plays sound through the project's service.
    if (UITopPanel* bar = infoPanel.Get()) bar->gameObject()->SetActive(false);
    if (SoundController* sound = soundController.Get()) sound->gameObject()->SetActive(false);
}

void BookInstaller::InstallBindingForNewVersion() {
    // Comes first: DeclareSignals and the subscriptions further down work on the bus that this
    // call creates.
    Container->InstallSignalBus();
    InkBookLauncher& launcher = Launcher();
    launcher.server = server.Get();

    // One launcher object answers for six host interfaces, each bound separately with a cast to
    // the matching base.
    Container.Bind<IDialogueUIProvider>().FromMethod([] { return static_cast<IDialogueUIProvider*>(&Launcher()); });
    Container.Bind<ISettingMenu>().FromMethod([] { return static_cast<ISettingMenu*>(&Launcher()); });
    Container.Bind<IInfoPanel>().FromMethod([] { return static_cast<IInfoPanel*>(&Launcher()); });
    Container.Bind<IMemoryItemsSaver>().FromMethod([] { return static_cast<IMemoryItemsSaver*>(&Launcher()); });
    Container.Bind<IBookProfileSaver>().FromMethod([] { return static_cast<IBookProfileSaver*>(&Launcher()); });
    Container.Bind<IGoodsProvider>().FromMethod([] { return static_cast<IGoodsProvider*>(&Launcher()); });
    // The container receives a bare pointer here, as it does for the profile and the LibBook
    // below, so it holds no share in them. Because the launcher is asked at resolve time, the
    // library need not be there yet while the scene installs.
    Container.Bind<LibraryManager>().FromMethod([] { return Launcher().Library().get(); });
    Container.Bind<ISoundController>().FromInstance(static_cast<ISoundController*>(soundController.Get()));
    Container.Bind<BookProfileData>().FromMethod([] { return Launcher().BookProfileDataPtr().get(); });
    Container.Bind<LibBook>().FromMethod([] { return Launcher().LibBookPtr().get(); });
    Container.Bind<engine::SystemLanguage>().FromMethod([] { return std::make_shared<engine::SystemLanguage>(Launcher().Language()); });
    Container.Bind<UITopPanel>().FromInstance(infoPanel.Get());
    Container.Bind<UIReconnectPopup>().FromInstance(reconnectPopup.Get());

    // The three subscriptions below use signals from this list, so the declarations precede them.
    DeclareSignals();

    di::SignalBus& bus = *Container->ownSignalBus();
    // These subscriptions are collected so that OnDestroy can end them together; a new one belongs
    // in the same collection.
    bus.Subscribe<BookController::ChapterEndedSignal>([] { Launcher().CompleteChapter(); }).AddTo(_subscriptions);
    bus.Subscribe<UIGameplay::ExitButtonPressedSignal>([] { Launcher().Exit(); }).AddTo(_subscriptions);
    bus.Subscribe<ShowShopSignal>([] { Launcher().ShowShop(); }).AddTo(_subscriptions);

    // The callbacks stored in the launcher capture a copy of this reference, not the installer,
    // and call Get each time. Once it yields null, a volume change does nothing.
    engine::ObjectRef<SoundController> sound = soundController;
    if (SoundController* s = sound.Get()) {
        // The callbacks below report changes only, so the current volumes have to be applied once
        // by hand.
        s->ChangeMusicVolume(launcher.MusicVolume());
        s->ChangeSoundVolume(launcher.SoundVolume());
    }
    // Assigned, not added: installing another book scene replaces the callback, so only the latest
    // scene's sound service follows the launcher's volume.
    launcher.OnChangeMusicVolume = [sound](float value) {
        if (SoundController* s = sound.Get()) s->ChangeMusicVolume(value);
    };
    launcher.OnChangeSoundVolume = [sound](float value) {
        if (SoundController* s = sound.Get()) s->ChangeSoundVolume(value);
    };

    launcher.gameplayCanvas = canvasesContainer;
    InitInfoPanel();
    // Switched on after the volumes are set, so the service becomes active at the launcher's
    // levels.
    if (SoundController* s = sound.Get()) s->gameObject()->SetActive(true);
}

// Runs only for the scene's own bus; under the other shell the bus comes from outside and nothing
// is declared here.
void BookInstaller::DeclareSignals() {
    Container.DeclareSignal<SetBookVariableSignal>();
    Container.DeclareSignal<BookController::ChapterEndedSignal>();
    Container.DeclareSignal<UIGameplay::ExitButtonPressedSignal>();
    Container.DeclareSignal<BookController::AddCommandSignal>();
    Container.DeclareSignal<BackButtonPressedSignal>();
    Container.DeclareSignal<SoundVolumeChangedSignal>();
    Container.DeclareSignal<MusicVolumeChangedSignal>();
    Container.DeclareSignal<MAnalytics::SendEventSignal>();
    Container.DeclareSignal<MAnalytics::SendPurchaseEventSignal>();
    Container.DeclareSignal<LocationChangedSignal>();
    Container.DeclareSignal<ShowShopSignal>();
}

void BookInstaller::InitInfoPanel() {
    UITopPanel* bar = infoPanel.Get();
    if (!bar) return;
    bar->gameObject()->SetActive(true);
    // Both buttons go straight to the launcher: settings through its ISettingMenu side, the shop
    // through the same call that ShowShopSignal triggers.
    bar->OnClickSetting.AddListener(*bar, [] { Launcher().Open(); });
    bar->OnClickShop.AddListener(*bar, [] { Launcher().ShowShop(); });
    InkBookLauncher& launcher = Launcher();
    // Shows the starting amount; the callback below carries only later changes. As with the
    // volumes, it checks its own reference at each call and replaces the callback set before.
    bar->SetCrystalsCount(launcher.CrystalsCount());
    engine::ObjectRef<UITopPanel> receiver = bar;
    launcher.OnChangeCrystalCount = [receiver](int32_t crystals) {
        if (UITopPanel* b = receiver.Get()) b->SetCrystalsCount(crystals);
    };
}

void BookInstaller::InstallSceneBindings() {
    // Scene windows and stage controllers are components already placed in the scene: they are
    // found in its hierarchy, not constructed, and one instance is shared by everyone who resolves
    // them. A scene without the component cannot satisfy its binding.
    Container.Bind<UIDialoguePanel>().FromComponentInHierarchy().AsSingle();
    Container.Bind<UITarotChoices>().FromComponentInHierarchy().AsSingle();
    Container.Bind<UIPhone>().FromComponentInHierarchy().AsSingle();
    Container.Bind<LocationsController>().FromComponentInHierarchy().AsSingle();
    Container.Bind<CCutscenePlayer>().To<MCutscenePlayer>().FromComponentInHierarchy().AsCached();
    Container.Bind<UIDialogueCutscene>().FromComponentInHierarchy().AsSingle();
    Container.Bind<CharactersController>().FromComponentInHierarchy().AsSingle();
    Container.Bind<DressingRoomController>().FromComponentInHierarchy().AsSingle();
    Container.Bind<CScreenFX>().To<MScreenFX>().FromComponentInHierarchy().AsSingle();
    Container.Bind<UiResumeMenu>().FromComponentInHierarchy().AsSingle();
    Container.Bind<UIGameplay>().FromComponentInHierarchy().AsSingle();
    Container.Bind<CUIChangeName>().To<UIChangeName>().FromComponentInHierarchy().AsSingle();
    Container.Bind<BookParser::IContract>().To<BookParser::BookParserImpl>().AsSingle();
    // The current screens: the factories rebind these two when a command switches screens.
    Container.Bind<DialogueFactory::IDialoguePanel>().FromMethod(
        [](di::DiContainer& c) { return static_cast<DialogueFactory::IDialoguePanel*>(c.Resolve<UIDialoguePanel>()); });
    Container.Bind<ChoicesFactory::IChoices>().FromMethod(
        [](di::DiContainer& c) { return static_cast<ChoicesFactory::IChoices*>(c.Resolve<UIDialoguePanel>()); });
    Container.Bind<CUICharacteristicPanel>().To<UICharacteristicPanel>().FromComponentInHierarchy().AsSingle();
    Container.Bind<CUIGiveItem>().To<UIDialogueGiveItem>().FromComponentInHierarchy().AsSingle();
    Container.Bind<CUIShowItem>().To<UIDialogueShowItem>().FromComponentInHierarchy().AsSingle();
    Container.BindInterfacesAndSelfTo<ItemsController::ItemsControllerImpl>().AsSingle();
    Container.Bind<CUIChapterLoading>().To<UIChapterLoading>().FromComponentInHierarchy().AsSingle();
    // NonLazy creates the runner although nothing here asks for it, and its constructor pulls in
    // the host services, the parser and several windows. All of those need a binding by the time
    // it is made.
    Container.Bind<BookController::IContract>().To<BookController::BookControllerImpl>().AsSingle().NonLazy();
    Container.BindFactory<CommandFactory::Contract>().FromFactory<CommandFactory::CommandFactoryImpl>();
    Container.BindFactory<ChoicesFactory::Contract>().FromFactory<ChoicesFactory::CommandFactoryImpl>();
    Container.BindFactory<DialogueFactory::Contract>().FromFactory<DialogueFactory::FactoryImpl>();
    Container.Bind<CStoryBoardAdapter>().To<StoryBoardAdapterStub>().FromComponentInHierarchy().AsSingle().NonLazy();
    Container.Bind<CBookItemsCotainer>().To<BookItemsContainer>().FromComponentInHierarchy().AsSingle();
    InstallScreenTables();
}

// Which scene screen each kind of the two panel factories makes current.
void BookInstaller::InstallScreenTables() {
    // Each row holds a function, not a screen, so the window is resolved from the container passed
    // in when a switch is made. Simple and Phone have rows in both tables; Cutscene exists only
    // for dialogue and Tarot only for choices.
    auto dialogues = std::make_shared<DialogueFactory::Screens>();
    dialogues->Set(DialogueFactory::DialogueType::Simple, [](di::DiContainer& c) {
        return static_cast<DialogueFactory::IDialoguePanel*>(c.Resolve<UIDialoguePanel>());
    });
    dialogues->Set(DialogueFactory::DialogueType::Cutscene, [](di::DiContainer& c) {
        return static_cast<DialogueFactory::IDialoguePanel*>(c.Resolve<UIDialogueCutscene>());
    });
    auto choices = std::make_shared<ChoicesFactory::Screens>();
    choices->Set(ChoicesFactory::ChoicesType::Simple, [](di::DiContainer& c) {
        return static_cast<ChoicesFactory::IChoices*>(c.Resolve<UIDialoguePanel>());
    });
    choices->Set(ChoicesFactory::ChoicesType::Tarot, [](di::DiContainer& c) {
        return static_cast<ChoicesFactory::IChoices*>(c.Resolve<UITarotChoices>());
    });
    dialogues->Set(DialogueFactory::DialogueType::Phone, [](di::DiContainer& c) {
        return static_cast<DialogueFactory::IDialoguePanel*>(c.Resolve<UIPhone>());
    });
    choices->Set(ChoicesFactory::ChoicesType::Phone, [](di::DiContainer& c) {
        return static_cast<ChoicesFactory::IChoices*>(c.Resolve<UIPhone>());
    });
    // The container is given the shared pointers, which keep the tables alive after this method
    // returns.
    Container.Bind<DialogueFactory::Screens>().FromInstance(dialogues);
    Container.Bind<ChoicesFactory::Screens>().FromInstance(choices);
}

// The comparison protects a container published by someone else. If a launcher has taken this one,
// the property is already nullptr; if another book scene has published since, it holds that
// scene's pointer. In both cases it is left alone.
void BookInstaller::OnDestroy() {
    _subscriptions.Dispose();
    // A scene that goes away before any launcher took its container takes it back.
    if (_published && ExplicitContainer.Value() == _published) ExplicitContainer.SetValue(nullptr);
    _published = nullptr;
}

} // namespace Quorvane::Talewind
