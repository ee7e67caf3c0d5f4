/*
 * Builds the boot and menu scenes in code and registers them, with the gameplay scene, under the
 * build indices of App::Scenes. Boot first creates the objects that outlive every scene load
 * (camera, event system and the project context with its services and windows), then the splash,
 * then its own scene context. The menu creates just a canvas and a screen, and relies on those
 * surviving objects for its camera and input. The root configuration passes from registration
 * through the boot builder to the project installer.
 */
#include "ShellScenes.h"

#include "DebugViews.h"
#include "MenuMusic.h"
#include "OfflineServices.h"
#include "MenuStandIns.h"
#include "ShellViews.h"

#include "app/App.h"
#include "app/MQuality.h"
#include "app/ProjectInstaller.h"
#include "app/UIStartup.h"
#include "app/sound/SoundController.h"
#include "audio/AudioMixer.h"
#include "audio/AudioSource.h"
#include "di/Context.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "inkstage/BookScene.h"
#include "profile/MNetwork.h"
#include "sdk/SdkUi.h"
#include "ui/Button.h"
#include "ui/Camera.h"
#include "ui/Canvas.h"
#include "ui/CanvasGroup.h"
#include "ui/EventSystem.h"
#include "ui/Image.h"
#include "ui/Material.h"
#include "ui/Text.h"

namespace game {

using namespace Quorvane::Talewind;
using sdk::SdkUi;

namespace {

// Levels of the sound service, exposed as "AudioVolume" and "MusicVolume". Never freed: the sound
// service may still use it while the process ends.
audio::AudioMixer& Mixer() {
    // The lambda runs on the first call alone; later calls return the same mixer, so the levels
    // set on it carry over from one scene to the next.
    static audio::AudioMixer* mixer = [] {
        auto* m = new audio::AudioMixer("Master");
        m->AddGroup("Sound", nullptr, "AudioVolume");
        m->AddGroup("Music", nullptr, "MusicVolume");
        return m;
    }();
    return *mixer;
}

void AddSound(engine::GameObject* project) {
    engine::GameObject* go = engine::GameObject::Create("Sound", project->transform());
    auto* sound = go->AddComponent<SoundController>();
    sound->musicSource = go->AddComponent<audio::AudioSource>();
    // Effects get a source on a child object, apart from the music source, so the two can play and
    // be set independently.
    sound->soundSource = engine::GameObject::Create("Effects", go->transform())->AddComponent<audio::AudioSource>();
    sound->mixer = &Mixer();
    sound->predefinedSounds["menuMusicTheme"] = MakeMenuMusic();
}

void AddInfoPanel(engine::GameObject* project) {
    // The bar takes the top 5 percent of the screen, the strip that BuildMenu leaves free by
    // ending its own screen at 0.95.
    engine::GameObject* bar = SdkUi::Area(project->transform(), "InfoPanel", {0, 0.95f}, {1, 1});
    auto* panel = bar->AddComponent<StandInInfoPanel>();
    panel->group = bar->AddComponent<ui::CanvasGroup>();
    SdkUi::Fill(bar, {0.1f, 0.11f, 0.16f, 0.9f});
    // The position is the layout number StandInInfoPanel works with: 0 shows "Library", 1 an empty
    // bar, 2 "Reading".
    const char* names[3] = {"Library", "", "Reading"};
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* layout = SdkUi::Area(bar->transform(), "Layout" + std::to_string(i), {0, 0}, {1, 1});
        SdkUi::Label(layout, names[i], 40, palette::Text);
        // Every layout starts hidden; ShowLayout activates the current one.
        layout->SetActive(false);
        panel->layouts[size_t(i)] = layout;
    }
}

// The objects of the project context: they live for the whole run.
void BuildProject(const std::shared_ptr<RootConfig>& config) {
    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    camera->transform()->localPosition = {0, 0, -10};
    camera->AddComponent<ui::Camera>()->backgroundColor = palette::Screen;
    // A scene load destroys the objects of the old scene, and BuildMenu makes neither a camera nor
    // an event system, so both must be kept here.
    engine::DontDestroyOnLoad(camera);
    engine::DontDestroyOnLoad(engine::GameObject::Create("EventSystem")->AddComponent<ui::EventSystem>()->gameObject());
    BuildDebugOverlay();  // debug builds only

    // The context keeps its object across scene loads when it wakes, before the boot scene's context.
    engine::GameObject* project = engine::GameObject::Create("ProjectContext");
    // Below the splash canvas's 200, so the splash covers the project's windows while it is up.
    project->AddComponent<ui::Canvas>()->sortingOrder = 100;
    auto* context = project->AddComponent<di::ProjectContext>();
    auto* installer = project->AddComponent<ProjectInstaller>();
    // The configuration and the neighbours must be set before the context runs the installer,
    // which takes its settings, ads and offers bindings from them.
    installer->_rootConfig = config;
    installer->neighbours = std::make_shared<OfflineNeighbours>();
    context->installers.push_back(installer);
    Network::BuildNetworkObjects(project->transform());
    project->AddComponent<MQuality>();
    AddSound(project);
    AddInfoPanel(project);
    BuildSkipChapterWarning(project->transform());
    BuildTechWarning(project->transform());
    BuildTechError(project->transform());
    BuildPopup(project->transform());
    BuildLoading(project->transform());
    // Added last, so that App meets a hierarchy in which the context, the sound service and all
    // the windows already exist.
    project->AddComponent<App>();
}

void BuildSplash() {
    engine::GameObject* root = engine::GameObject::Create("SplashCanvas");
    root->AddComponent<ui::Canvas>()->sortingOrder = 200;
    engine::GameObject* go = SdkUi::Area(root->transform(), "Splash", {0, 0}, {1, 1});
    auto* splash = go->AddComponent<UIStartup>();
    // The group sits on the splash's root area, so a single alpha fades the backdrop and the logo
    // together.
    splash->canvasGroup = go->AddComponent<ui::CanvasGroup>();
    ui::Image* blur = SdkUi::Fill(go, {0.1f, 0.12f, 0.2f, 1});
    blur->material = ui::Material::Create("Custom/Blur");
    splash->BlurImage = blur;
    engine::GameObject* logo = SdkUi::Area(go->transform(), "Logo", {0.15f, 0.42f}, {0.85f, 0.58f});
    splash->logo = SdkUi::Fill(logo, engine::Color::white());
    SdkUi::Label(SdkUi::Area(logo->transform(), "Name", {0, 0}, {1, 1}), "Talewind", 120, {0.12f, 0.14f, 0.24f, 1});
}

void BuildBoot(const std::shared_ptr<RootConfig>& config) {
    BuildProject(config);
    BuildSplash();
    // Comes after BuildProject because the scene's container builds on the project's bindings.
    engine::GameObject::Create("SceneContext")->AddComponent<di::SceneContext>();
}

void BuildMenu() {
    engine::GameObject* canvas = engine::GameObject::Create("MenuCanvas");
    canvas->AddComponent<ui::Canvas>();
    engine::GameObject* screen = SdkUi::Area(canvas->transform(), "Screen", {0, 0}, {1, 0.95f});
    SdkUi::Fill(screen, palette::Screen);
    auto* menu = screen->AddComponent<StandInMenu>();
    menu->title = SdkUi::Label(SdkUi::Area(screen->transform(), "Title", {0.05f, 0.55f}, {0.95f, 0.75f}), "Library", 80, palette::Text);
    menu->playButton = AddButton(screen->transform(), "Read", {0.25f, 0.38f}, {0.75f, 0.46f});
    auto* context = engine::GameObject::Create("SceneContext")->AddComponent<di::SceneContext>();
    // Run once the menu component and its title and button are in place, so the context finds a
    // finished screen.
    context->Run();
}

} // namespace

void RegisterShellScenes(std::shared_ptr<RootConfig> config) {
    // The lambda holds its own shared_ptr, which keeps the configuration alive as long as the
    // scene stays registered.
    engine::SceneManager::RegisterScene("Boot", "Scenes/Boot", int(App::Scenes::Boot), [config](engine::Scene&) { BuildBoot(config); });
    engine::SceneManager::RegisterScene("Menu", "Scenes/Menu", int(App::Scenes::Menu), [](engine::Scene&) { BuildMenu(); });
    BookScene::Register(int(App::Scenes::Gameplay));
}

} // namespace game
