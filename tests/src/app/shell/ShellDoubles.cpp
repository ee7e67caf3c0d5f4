/*
 * Implements the shell doubles, most of which write what they are asked to do into one Journal, so
 * tests can compare order across services. Services::Create has to run first: it makes the bus,
 * connects the journal and builds the project object, and BindServices then puts those instances
 * in the project container. TestScenes::Register hooks scene loading so that each Gameplay load
 * runs Build, which assembles a scene with its own container. BookSceneContext withdraws and
 * disposes that container when the scene's root is destroyed.
 */
#include "ShellDoubles.h"

#include "app/GlobalSignals.h"
#include "engine/GameObject.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"
#include "ui/Material.h"
#include "engine/Scene.h"
#include "ink/BookInstaller.h"
#include "ink/library/LibBook.h"
#include "inkstage/CharactersController.h"
#include "inkstage/LocationsController.h"

#include <algorithm>
#include <stdexcept>

namespace shelltest {

BookProfileData BookAt(int32_t bookID, int32_t chapter) {
    BookProfileData profile;
    profile.bookID = bookID;
    profile.chapter = chapter;
    return profile;
}

size_t Journal::Count(const std::string& entry) const {
    return static_cast<size_t>(std::count(entries.begin(), entries.end(), entry));
}

std::vector<std::string> Journal::Starting(const std::string& prefix) const {
    std::vector<std::string> out;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test
    // that does not scan the whole entry.
    for (const auto& e : entries)
        if (e.rfind(prefix, 0) == 0) out.push_back(e);
    return out;
}

// The call is recorded before it can fail or wait. A refused upload therefore leaves "upload"
// without "uploaded", and a held one adds "uploaded" only after ReleaseUpload.
engine::Task<void> FakeDynamicData::SaveToRemote(std::shared_ptr<::Quorvane::Talewind::PlayerProfileData> data) {
    uploads.push_back(data);
    if (journal) journal->Add("upload");
    if (failUpload) throw std::runtime_error("upload refused");
    // The completion source is never renewed, so once released it no longer holds back later
    // uploads.
    if (holdUpload) co_await _held.task();
    if (journal) journal->Add("uploaded");
}

void FakeProfile::SetLastOpenedBook(int32_t bookId) {
    lastOpenedBook = bookId;
    if (journal) journal->Add("profile:lastOpenedBook=" + std::to_string(bookId));
}

void FakeProfile::Save() {
    if (journal) journal->Add("profile:save");
}

FakeAds::FakeAds() {
    // The journal is tested when the port is executed, not here, because it is still null during
    // construction and is assigned in Services::Create.
    ShowInterstitial.Subscribe([this](const rx::Unit&) {
        if (journal) journal->Add("ads:ShowInterstitial");
    });
}

void FakeDialogue::ShowDialog(const std::string& text, std::function<void()> onYes, std::function<void()> onNo) {
    shown.push_back(text);
    _yes = std::move(onYes);
    _no = std::move(onNo);
}

void FakeDialogue::Yes() {
    // A copy is called because the callback may show another dialogue, which replaces `_yes` while
    // it is still running. The stored callback is not cleared, so a second Yes would run it again.
    auto f = _yes;
    if (f) f();
}

void FakeDialogue::No() {
    auto f = _no;
    if (f) f();
}

void FakeInfo::ShowInfo(const std::string& text, std::function<void()> onOk) {
    shown.push_back(text);
    _ok = std::move(onOk);
}

void FakeInfo::Ok() {
    // Copied for the same reason as in the dialogue: the callback may show a new notice and
    // overwrite `_ok`.
    auto f = _ok;
    if (f) f();
}

void FakeChapterLoading::Awake() {
    // Listening starts in Awake, so whatever is executed on these ports before then is not
    // recorded.
    Show.Subscribe([this](const ShowPayload& payload) { shows.push_back(payload); });
    SwitchCanvasesToGame.Subscribe([this](const rx::Unit&) { ++switches; });
}

void FakeStoryBoard::Awake() {
    InitActing.Subscribe([this](const InitializationData& data) { inits.push_back(data); });
}

void BookSceneContext::OnDestroy() {
    // Withdraws only its own container. If a newer book scene has already published another one,
    // that one must stay in place.
    if (BookInstaller::ExplicitContainer.Value() == container.get()) BookInstaller::ExplicitContainer.SetValue(nullptr);
    if (container) container->Dispose();
}

void Services::Create() {
    bus = &project.InstallSignalBus();
    // The signals are declared before the subscriptions below, which use four of them.
    GlobalSignals::ForEach([&]<class T>() { bus->Declare<T>(); });
    bus->Subscribe<ShowAlertSignal>([this](const ShowAlertSignal& s) { journal.Add("alert:" + s.text); });
    bus->Subscribe<HideAlertSignal>([this] { journal.Add("alert:hide"); });
    bus->Subscribe<GameLoadedSignal>([this] { journal.Add("signal:GameLoaded"); });
    bus->Subscribe<MainMenuLoadedSignal>([this] { journal.Add("signal:MainMenuLoaded"); });
    // A reactive property sends its current value on subscription; skipping it keeps the initial
    // state out of the journal, so only later changes appear.
    settings.SettingsUIState.Skip(1).Subscribe([this](SettingsController::SettingUIState state) {
        journal.Add(state == SettingsController::SettingUIState::Game ? "settings:Game" : "settings:Menu");
    });
    network.dynamics.journal = &journal;
    network.dynamics.PlayerProfileData.SetValue(std::make_shared<PlayerProfileData>());
    profile.journal = &journal;
    sound.journal = &journal;
    ads.journal = &journal;
    loading.journal = &journal;

    projectObject = engine::GameObject::Create("Project");
    // `panel` and `quality` are plain pointers to components on this object, so it has to survive
    // scene loads for them to stay valid.
    engine::DontDestroyOnLoad(projectObject);
    // Inactive while it is put together, so MQuality has its config when activation makes it
    // choose a preset. Presets meant to count for that first choice must be in `config` before
    // Create is called.
    projectObject->SetActive(false);
    panel = projectObject->AddComponent<FakeInfoPanel>();
    panel->journal = &journal;
    quality = projectObject->AddComponent<MQuality>();
    quality->Inject(config);
    projectObject->SetActive(true);
}

// Binds addresses of this object's own members, so it must stay in place while the container is in
// use. Call it after Create, since `panel` and `quality` are null before that.
void Services::BindServices(ILoadingUIProvider& loadingUi) {
    project.Bind<RootConfig>().FromInstance(&config);
    project.Bind<CNetwork>().FromInstance(&network);
    project.Bind<PlayerProfileController>().FromInstance(&profile);
    project.Bind<SettingsController>().FromInstance(&settings);
    project.Bind<ISoundController>().FromInstance(&sound);
    project.Bind<MAds::Contract>().FromInstance(&ads);
    project.Bind<IDialogueUIProvider>().FromInstance(&dialogue);
    project.Bind<IInfoNotificationUIProvider>().FromInstance(&info);
    project.Bind<ILoadingUIProvider>().FromInstance(&loadingUi);
    project.Bind<UIInfoPanel>().FromInstance(panel);
    project.Bind<MQuality>().FromInstance(quality);
}

UIStartup* MakeSplash(RootConfig& config) {
    auto* holder = engine::GameObject::Create("Splash Holder");
    auto* go = engine::GameObject::Create("Splash", holder->transform());
    // Kept inactive until the canvas group, blur image, logo and config are all set, so the splash
    // does not start up half wired.
    go->SetActive(false);
    auto* splash = go->AddComponent<UIStartup>();
    splash->canvasGroup = go->AddComponent<ui::CanvasGroup>();
    auto* blur = engine::GameObject::Create("Blur", go->transform())->AddComponent<ui::Image>();
    blur->material = ui::Material::Create("Custom/Blur");
    splash->BlurImage = blur;
    splash->logo = engine::GameObject::Create("Logo", go->transform())->AddComponent<ui::Image>();
    splash->Inject(config);
    go->SetActive(true);
    return splash;
}

void TestScenes::Register() {
    // The enum value doubles as the build index. The callbacks capture `this`, so the TestScenes
    // object must outlive any load of these scenes.
    engine::SceneManager::RegisterScene("Menu", "Menu", static_cast<int>(App::Scenes::Menu),
                                        [this](engine::Scene&) { ++menuLoads; });
    engine::SceneManager::RegisterScene("Gameplay", "Gameplay", static_cast<int>(App::Scenes::Gameplay),
                                        [this](engine::Scene&) { Build(); });
}

BookScene& TestScenes::Build() {
    BookScene scene;
    auto* root = engine::GameObject::Create("BookScene");
    scene.root = root;
    scene.loading = engine::GameObject::Create("ChapterLoading", root->transform())->AddComponent<FakeChapterLoading>();
    scene.storyBoard = root->AddComponent<FakeStoryBoard>();
    scene.cutscenes = root->AddComponent<FakeCutscenes>();
    auto* items = root->AddComponent<FakeItems>();
    // Zero-based chapter 3, in other words the fourth chapter.
    scene.profile = std::make_shared<BookProfileData>(BookAt(bookID, 3));
    scene.profile->curBodyID = 6;  // an outfit in the older form, which the launch repairs
    scene.locations = std::make_shared<LocationsController>();
    scene.characters = std::make_shared<CharactersController>();
    scene.libBook = std::make_shared<LibBook>();

    auto container = std::make_shared<di::DiContainer>(parent);
    container->Bind<BookController::IContract>().FromInstance(std::make_shared<FakeBookController>(*journal)).AsSingle();
    // The casts here and below pass the double as the contract type it is bound under.
    container->Bind<CUIChapterLoading>().FromInstance(static_cast<CUIChapterLoading*>(scene.loading));
    container->Bind<BookProfileData>().FromInstance(scene.profile);
    // With `bindStoryBoard` false the contract is still bound, but to null, while
    // `scene.storyBoard` keeps pointing at the real component.
    container->Bind<CStoryBoardAdapter>().FromInstance(bindStoryBoard ? static_cast<CStoryBoardAdapter*>(scene.storyBoard) : nullptr);
    container->Bind<LocationsController>().FromInstance(scene.locations);
    container->Bind<CharactersController>().FromInstance(scene.characters);
    container->Bind<CCutscenePlayer>().FromInstance(static_cast<CCutscenePlayer*>(scene.cutscenes));
    container->Bind<CBookItemsCotainer>().FromInstance(static_cast<CBookItemsCotainer*>(items));
    container->Bind<LibBook>().FromInstance(scene.libBook);
    container->FinishInstall();
    // The context shares ownership of the container, which keeps it alive after Build returns and
    // ties its end to the scene's root.
    root->AddComponent<BookSceneContext>()->container = container;
    scene.container = container.get();

    // Stored before publishing, so code that reacts to the new container can already find this
    // scene through Last(). The copy shares the profile, locations, characters and library book,
    // which stay readable after the scene is gone; its plain pointers do not.
    scenes.push_back(scene);
    if (publish) BookInstaller::ExplicitContainer.SetValue(container.get());
    return scenes.back();
}

} // namespace shelltest
