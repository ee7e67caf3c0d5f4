/*
 * Builds a complete ink book scene in code and hands it to the scene manager, which runs the build
 * on each load. The build wipes one shared record, fills it with pointers to the new objects and
 * leaves it for tests to read. Order matters throughout: components that need references are
 * created on inactive objects, the installer receives its fields, the context runs its injection,
 * and only then are the screens switched on. The audio mixer stands apart from this, created once
 * and shared by all builds.
 */
#include "TestBookScene.h"

#include "audio/AudioSource.h"
#include "engine/Scene.h"
#include "inkstage/BookItemsContainer.h"
#include "inkstage/CharactersController.h"
#include "inkstage/CutscenePlayer.h"
#include "inkstage/DressingRoomController.h"
#include "inkstage/InkStageViews.h"
#include "inkstage/LocationsController.h"
#include "inkstage/ScreenFX.h"
#include "inkstage/UIChapterLoading.h"
#include "ui/Button.h"
#include "ui/Camera.h"
#include "ui/Canvas.h"
#include "ui/RectTransform.h"
#include "ui/SpriteRenderer.h"
#include "ui/Text.h"

namespace Quorvane::Talewind::testing {

namespace {

using engine::GameObject;

// The single record behind Last(). Build assigns into it, so a reference a test keeps stays usable
// but shows the newest scene's objects after another load.
TestBookScene& LastScene() {
    static TestBookScene last;
    return last;
}

// Anchors from (0,0) to (1,1) stretch the new object over its whole parent, so callers need give
// no size.
GameObject* Area(engine::Transform* parent, const std::string& name) {
    GameObject* go = GameObject::Create(name, parent);
    auto* rect = go->AddComponent<ui::RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    return go;
}

// The bar is switched off before the panel is added, so the panel does not wake with its text and
// buttons still unset. Build does not switch it on again.
UITopPanel* BuildTopPanel(engine::Transform* canvas, TestBookScene& out) {
    GameObject* bar = Area(canvas, "TopPanel");
    bar->SetActive(false);
    auto* panel = bar->AddComponent<UITopPanel>();
    out.crystals = Area(bar->transform(), "Crystals")->AddComponent<ui::Text>();
    panel->crystalTxt = out.crystals;
    panel->settingButton = Area(bar->transform(), "Settings")->AddComponent<ui::Button>();
    panel->shopButton = Area(bar->transform(), "Shop")->AddComponent<ui::Button>();
    return panel;
}

// Music plays from a source on the sound object itself and effects from one on a child, which
// keeps the two sources separate. The object is inactive while it is wired and is returned that
// way.
SoundController* BuildSound(TestBookScene& out) {
    GameObject* go = GameObject::Create("Sound");
    go->SetActive(false);
    auto* sound = go->AddComponent<SoundController>();
    sound->musicSource = go->AddComponent<audio::AudioSource>();
    sound->soundSource = GameObject::Create("Effects", go->transform())->AddComponent<audio::AudioSource>();
    // Points at the shared static mixer, which outlives the scene, so no ownership passes to the
    // controller.
    sound->mixer = &TestBookScene::Mixer();
    out.sound = sound;
    return sound;
}

// Creates the stage controllers the book works with. They hang on objects outside the canvas, and
// the scene record keeps no pointers to them.
void BuildStage() {
    GameObject* stage = GameObject::Create("Stage");
    auto* locations = GameObject::Create("Locations", stage->transform())->AddComponent<LocationsController>();
    locations->anchor = GameObject::Create("Anchor", locations->transform())->transform();
    auto* dark = GameObject::Create("Dark", locations->transform())->AddComponent<ui::SpriteRenderer>();
    // Starts fully transparent, so the location behind it is not covered when the scene opens.
    dark->color.a = 0;
    locations->dark = dark;
    GameObject::Create("Characters", stage->transform())->AddComponent<CharactersController>();
    GameObject::Create("Cutscenes", stage->transform())->AddComponent<MCutscenePlayer>();
    GameObject::Create("ScreenFX")->AddComponent<MScreenFX>();
    GameObject::Create("DressingRoom")->AddComponent<DressingRoomController>();
    GameObject::Create("BookItems")->AddComponent<BookItemsContainer>();
}

// Assembles the scene from top to bottom. The installer's fields must be complete before the
// context runs, and the context must run before the screens are activated.
void Build(const std::shared_ptr<::Talewind::Configs::ConfigData>& config) {
    TestBookScene& out = LastScene();
    // Clears the pointers of the previous load first, so a member not yet set reads as null and
    // not as an object of an older scene.
    out = TestBookScene{};
    GameObject* contextObject = GameObject::Create("SceneContext");
    out.context = contextObject->AddComponent<di::SceneContext>();
    out.installer = contextObject->AddComponent<BookInstaller>();
    out.context->installers.push_back(out.installer);

    GameObject::Create("Main Camera")->AddComponent<ui::Camera>()->gameObject()->tag = "MainCamera";
    GameObject* serverObject = GameObject::Create("Server");
    // Kept inactive until the config is assigned, so the client wakes with its server address in
    // place.
    serverObject->SetActive(false);
    out.server = serverObject->AddComponent<::Talewind::ServerController>();
    out.server->config = config;
    serverObject->SetActive(true);

    auto* canvas = GameObject::Create("Canvas")->AddComponent<ui::Canvas>();
    out.canvases = Area(canvas->transform(), "Canvases");
    std::vector<GameObject*> screens;
    // The order of names is relied on below: UIChangeName is the fourth entry and is fetched as
    // screens[3]. Inserting a name before it means changing that index too.
    for (const char* name : {"UIDialoguePanel", "UICharacteristicPanel", "UIGameplay", "UIChangeName",
                             "UIDialogueGiveItem", "UIDialogueShowItem", "UIDialogueCutscene", "UITarotChoices", "UIPhone"}) {
        screens.push_back(InkStageViews::Build(name, out.canvases->transform()));
    }
    // Placed directly under the canvas and not inside "Canvases", so it can stay visible while
    // that container, given to it as its gameplay canvas, is hidden.
    GameObject* loading = InkStageViews::Build("UIChapterLoading", canvas->transform());
    screens.push_back(loading);
    auto* chapterLoading = loading->GetComponent<UIChapterLoading>();
    chapterLoading->gameplayCanvas = out.canvases;
    out.chapterLoading = chapterLoading;
    out.changeName = screens[3]->GetComponent<CUIChangeName>();
    out.resumeMenu = Area(out.canvases->transform(), "ResumeMenu")->AddComponent<ResumeMenuDouble>();
    out.topPanel = BuildTopPanel(canvas->transform(), out);
    GameObject* popup = Area(canvas->transform(), "ReconnectPopup");
    popup->SetActive(false);
    out.reconnect = popup->AddComponent<::Talewind::Common::UI::UIReconnectPopup>();
    BuildStage();
    out.storyBoard = GameObject::Create("StoryBoard")->AddComponent<StoryBoardAdapterStub>();

    // Everything the installer reads has to be set by here, because Run follows directly.
    out.installer->server = out.server;
    out.installer->infoPanel = out.topPanel;
    out.installer->canvasesContainer = out.canvases;
    out.installer->reconnectPopup = out.reconnect;
    out.installer->soundController = BuildSound(out);

    // Injected before the screens wake.
    out.context->Run();
    // Wakes the nine gameplay screens and then the loading screen, in the order they were added.
    for (GameObject* screen : screens) screen->SetActive(true);
}

} // namespace

// The closure owns the shared config, so each later load of the scene uses the same address object
// even if the caller has dropped its own pointer.
void TestBookScene::Register(std::shared_ptr<::Talewind::Configs::ConfigData> config) {
    engine::SceneManager::RegisterScene(Name, "Scenes/GameplayScene", 2,
                                        [config = std::move(config)](engine::Scene&) { Build(config); });
}

TestBookScene& TestBookScene::Last() { return LastScene(); }

// The lambda runs on the first call only. The mixer is held by a plain pointer, so it is not
// destroyed with other statics at exit and stays valid for sources that still refer to it.
audio::AudioMixer& TestBookScene::Mixer() {
    static audio::AudioMixer* mixer = [] {
        auto* m = new audio::AudioMixer("Book");
        m->AddGroup("Sound", nullptr, "AudioVolume");
        m->AddGroup("Music", nullptr, "MusicVolume");
        return m;
    }();
    return *mixer;
}

} // namespace Quorvane::Talewind::testing
