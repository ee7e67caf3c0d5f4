/*
 * Assembles the scene in a single pass and wires it together by plain field assignments. Register
 * hands the scene manager a builder, which calls Build on loading; Build makes the stage first,
 * then the canvases and services, and finally the context. Screens stay inactive until the context
 * has run, because their wake-up code may rely on injected members. The helpers each build one
 * branch of the object tree and return the component that Build has to connect.
 */
#include "inkstage/BookScene.h"

#include "app/sound/SoundController.h"
#include "audio/AudioMixer.h"
#include "audio/AudioSource.h"
#include "di/Context.h"
#include "engine/GameObject.h"
#include "engine/Paths.h"
#include "engine/Scene.h"
#include "foundation/ui/ScenePopups.h"
#include "foundation/ui/UIPopup.h"
#include "foundation/ui/UIPopupLayoutContainer.h"
#include "ink/BookInstaller.h"
#include "inkstage/BookItemsContainer.h"
#include "inkstage/BuiltInCovers.h"
#include "inkstage/CharactersController.h"
#include "inkstage/CutscenePlayer.h"
#include "inkstage/DressingRoomScreen.h"
#include "inkstage/InkStageViews.h"
#include "inkstage/LocationsController.h"
#include "inkstage/ScreenFxRig.h"
#include "inkstage/StoryBoardAdapterStub.h"
#include "inkstage/UIChapterLoading.h"
#include "inkstage/UIGameplay.h"
#include "menus/UITopPanel.h"
#include "profile/ServerController.h"
#include "sdk/SdkUi.h"
#include "ui/Camera.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/Sprite.h"
#include "ui/SpriteRenderer.h"
#include "ui/Text.h"

#include <SDL.h>

#include <vector>

namespace Quorvane::Talewind {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using sdk::SdkUi;

// Canvas orders: the gameplay screens, the chapter loading screen over them, the reconnect popup on top.
constexpr int kGameplayOrder = 10;
constexpr int kLoadingOrder = 30;
constexpr int kPopupOrder = 60;
// The stage camera draws after the shell's own camera, when there is one.
constexpr float kStageCameraDepth = 1;

// The scene's own sound levels, exposed as "AudioVolume" and "MusicVolume". Never freed: a sound
// service may still use it while the process ends.
audio::AudioMixer& BookMixer() {
    // Created on the first call and shared by every later build of the scene, so the mixer and its
    // groups carry over from one load to the next.
    static audio::AudioMixer* mixer = [] {
        auto* m = new audio::AudioMixer("Book");
        m->AddGroup("Sound", nullptr, "AudioVolume");
        m->AddGroup("Music", nullptr, "MusicVolume");
        return m;
    }();
    return *mixer;
}

/// A screen-space canvas of the book scene (it goes with the scene).
GameObject* Canvas(const std::string& name, int sortingOrder) {
    // Made without a parent, so each canvas is a root of its own and can be hidden without
    // touching the others.
    GameObject* go = GameObject::Create(name);
    go->AddComponent<ui::Canvas>()->sortingOrder = sortingOrder;
    return go;
}

// One sprite is made on first use and reused afterwards. The result is cached whatever it is: if
// the surface can't be created, later calls return the same null sprite.
ui::SpritePtr WhitePixel() {
    static ui::SpritePtr sprite = [] {
        SDL_Surface* white = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
        if (!white) return ui::SpritePtr();
        SDL_FillRect(white, nullptr, SDL_MapRGBA(white->format, 255, 255, 255, 255));
        return ui::Sprite::Create(std::make_shared<ui::Texture>(white, "book-dark"), {0.5f, 0.5f}, 0.2f);
    }();
    return sprite;
}

// The camera stands 10 units back along z from the origin, and its near-black background fills
// whatever the stage leaves uncovered.
ui::Camera* BuildStageCamera() {
    GameObject* go = GameObject::Create("StageCamera");
    go->tag = "MainCamera";
    go->transform()->localPosition = {0, 0, -10};
    auto* camera = go->AddComponent<ui::Camera>();
    camera->depth = kStageCameraDepth;
    camera->backgroundColor = Color{0.05f, 0.05f, 0.07f, 1};
    return camera;
}

// Locations under a movable anchor with the dark overlay in front, the characters and the cutscenes.
void BuildStage() {
    GameObject* stage = GameObject::Create("Stage");
    auto* locations = GameObject::Create("Locations", stage->transform())->AddComponent<LocationsController>();
    locations->anchor = GameObject::Create("Anchor", locations->transform())->transform();
    // The overlay is a sibling of the anchor, not its child, so moving the anchor shifts the
    // locations and leaves the darkening in place.
    auto* dark = GameObject::Create("Dark", locations->transform())->AddComponent<ui::SpriteRenderer>();
    dark->sprite = WhitePixel();
    // Black with zero alpha: the overlay is present from the start but invisible until its alpha
    // is raised.
    dark->color = {0, 0, 0, 0};
    dark->sortingOrder = -5;
    locations->dark = dark;
    GameObject::Create("Characters", stage->transform())->AddComponent<CharactersController>();
    GameObject::Create("Cutscenes", stage->transform())->AddComponent<MCutscenePlayer>();
}

// Corners are fractions of the parent, so the bar takes the top 5% of the canvas: 96 of 1920
// units. Its children are measured against the bar in turn; the settings button, from 0.02 to
// 0.14, is about 130 of 1080 units wide.
UITopPanel* BuildTopPanel(Transform* canvas) {
    GameObject* bar = SdkUi::Area(canvas, "TopPanel", {0, 0.95f}, {1, 1});
    SdkUi::Fill(bar, {0.1f, 0.11f, 0.16f, 0.85f});
    auto* panel = bar->AddComponent<UITopPanel>();
    panel->settingButton = SdkUi::TextButton(SdkUi::Area(bar->transform(), "Settings", {0.02f, 0.1f}, {0.14f, 0.9f}), "⚙", 48);
    panel->crystalTxt = SdkUi::Label(SdkUi::Area(bar->transform(), "Crystals", {0.55f, 0}, {0.8f, 1}), "0", 44,
                                     {0.36f, 0.85f, 0.95f, 1});
    panel->shopButton = SdkUi::TextButton(SdkUi::Area(bar->transform(), "Shop", {0.82f, 0.1f}, {0.98f, 0.9f}), "+", 56);
    // The bar is not among the screens Build activates at its end, so it stays hidden until
    // something else shows it.
    bar->SetActive(false);
    return panel;
}

::Talewind::Common::UI::UIReconnectPopup* BuildReconnectPopup() {
    // The popup has its own canvas outside GameplayCanvases, so it can still appear while the
    // gameplay canvases are hidden.
    GameObject* canvas = Canvas("ReconnectCanvas", kPopupOrder);
    GameObject* popupObject = SdkUi::Area(canvas->transform(), "ReconnectPopup", {0, 0}, {1, 1});
    // The full-screen fill takes the pointer, so taps beside the card don't reach the screens
    // below.
    SdkUi::Fill(popupObject, {0, 0, 0, 0.7f})->raycastTarget = true;
    auto* popup = popupObject->AddComponent<::Talewind::Common::UI::UIReconnectPopup>();
    GameObject* card = SdkUi::Area(popupObject->transform(), "Card", {0.08f, 0.38f}, {0.92f, 0.62f});
    SdkUi::Fill(card, {0.97f, 0.95f, 0.9f, 1});
    SdkUi::Label(SdkUi::Area(card->transform(), "Text", {0.05f, 0.45f}, {0.95f, 0.95f}),
                 "The connection to the server was lost.", 44, {0.13f, 0.11f, 0.12f, 1});
    ui::Button* reconnect = SdkUi::TextButton(SdkUi::Area(card->transform(), "Reconnect", {0.2f, 0.08f}, {0.8f, 0.38f}),
                                              "Reconnect", 44);
    ui::Button* close = SdkUi::TextButton(SdkUi::Area(card->transform(), "Close", {0.86f, 0.78f}, {0.98f, 0.98f}), "✕", 40);
    // The listeners hold a checked reference instead of the raw pointer: a click that comes after
    // the popup is gone does nothing.
    engine::ObjectRef<::Talewind::Common::UI::UIReconnectPopup> ref(popup);
    reconnect->onClick.AddListener([ref] {
        if (auto* p = ref.Get()) p->UI_Reconnect();
    });
    close->onClick.AddListener([ref] {
        if (auto* p = ref.Get()) p->UI_Hide();
    });
    popupObject->SetActive(false);
    return popup;
}

/// The book scene's yes/no popup (the gameplay window's exit confirmation), over the gameplay screens.
UIPopup* BuildConfirmation(Transform* canvas) {
    // Two levels on purpose: the owner carries the popup component and stays active, while only
    // the view below it is hidden. Hiding the owner instead would switch off the component along
    // with its picture.
    GameObject* owner = SdkUi::Area(canvas, "Confirmation", {0, 0}, {1, 1});
    auto* popup = owner->AddComponent<UIPopup>();
    GameObject* view = SdkUi::Area(owner->transform(), "View", {0, 0}, {1, 1});
    SdkUi::Fill(view, {0, 0, 0, 0.7f})->raycastTarget = true;
    popup->viewRoot = view;
    GameObject* card = SdkUi::Area(view->transform(), "Card", {0.08f, 0.38f}, {0.92f, 0.62f});
    SdkUi::Fill(card, {0.14f, 0.15f, 0.21f, 1});
    auto* layout = card->AddComponent<UIPopupLayoutContainer>();
    layout->PopupWindowText = SdkUi::Label(SdkUi::Area(card->transform(), "Text", {0.05f, 0.4f}, {0.95f, 0.85f}), "", 44,
                                           {0.95f, 0.95f, 0.97f, 1});
    layout->YesButton = SdkUi::TextButton(SdkUi::Area(card->transform(), "Yes", {0.06f, 0.06f}, {0.47f, 0.3f}), "", 44);
    layout->NoButton = SdkUi::TextButton(SdkUi::Area(card->transform(), "No", {0.53f, 0.06f}, {0.94f, 0.3f}), "", 44);
    // The captions are the text objects inside the two buttons, made empty above. The layout keeps
    // them beside the buttons so that the wording can be set for each question.
    layout->YesBtnTxt = layout->YesButton->gameObject()->GetComponentInChildren<ui::Text>(true);
    layout->NoBtnTxt = layout->NoButton->gameObject()->GetComponentInChildren<ui::Text>(true);
    layout->CloseButton = SdkUi::TextButton(SdkUi::Area(card->transform(), "Close", {0.86f, 0.84f}, {0.98f, 0.98f}), "✕", 40);
    popup->_horizontalButtonsLayout = layout;
    view->SetActive(false);
    return popup;
}

// Music and effects get separate sources, the effects on a child object, so that one can be played
// or stopped without disturbing the other.
SoundController* BuildSound() {
    GameObject* go = GameObject::Create("Sound");
    auto* sound = go->AddComponent<SoundController>();
    sound->musicSource = go->AddComponent<audio::AudioSource>();
    sound->soundSource = GameObject::Create("Effects", go->transform())->AddComponent<audio::AudioSource>();
    sound->mixer = &BookMixer();
    return sound;
}

} // namespace

void BookScene::Register(int buildIndex, std::shared_ptr<::Talewind::Configs::ConfigData> config) {
    // The builder holds a share of the configuration, which therefore lives as long as the
    // registration and is passed to Build on each load.
    engine::SceneManager::RegisterScene(kName, kPath, buildIndex, [config](engine::Scene&) { Build(config); });
}

// Nothing made here is injected before context->Run() near the end, so code added above that call
// must not count on bound services.
void BookScene::Build(const std::shared_ptr<::Talewind::Configs::ConfigData>& config) {
    ui::Camera* camera = BuildStageCamera();
    BuildStage();
    BuildDressingRoom(nullptr);
    ScreenFxRig::Build(*camera);

    // The gameplay canvases: what the loading screen hides and the scene shell hides under its
    // settings and shop scenes. Screens are made inactive and woken once the context injected them.
    GameObject* gameplay = Canvas("GameplayCanvases", kGameplayOrder);
    std::vector<GameObject*> screens;
    for (const char* name : {"UIDialoguePanel", "UITarotChoices", "UIPhone", "UIDialogueCutscene", "UICharacteristicPanel", "UIGameplay", "UIChangeName", "UIDialogueGiveItem",
                             "UIDialogueShowItem", "UiResumeMenu"}) {
        screens.push_back(InkStageViews::Build(name, gameplay->transform()));
    }
    UITopPanel* topPanel = BuildTopPanel(gameplay->transform());
    // Built after the screens, so as a later child of the same canvas it is drawn over them. That
    // order is why the gameplay window gets its reference in a second step below.
    UIPopup* confirmation = BuildConfirmation(gameplay->transform());
    for (GameObject* screen : screens) {
        if (auto* window = screen->GetComponent<UIGameplay>()) window->dialogueUi = confirmation;
    }

    // The loading screen hides the gameplay canvas, so it has to live outside it or it would hide
    // itself too.
    GameObject* loadingCanvas = Canvas("LoadingCanvas", kLoadingOrder);
    GameObject* loading = InkStageViews::Build("UIChapterLoading", loadingCanvas->transform());
    auto* loadingScreen = loading->GetComponent<UIChapterLoading>();
    loadingScreen->gameplayCanvas = gameplay;
    if (GameplayCoverListHelper* covers = loadingScreen->coversHelper.Get()) {
        // The covers go into the list while the screen is still inactive, so they are there when
        // it wakes. The component sits on the screen's own object, which ties the open bundles to
        // that screen's life.
        loading->AddComponent<BuiltInCovers>()->Load(engine::Paths::resourcesPath() / BuiltInCovers::kFolder, *covers);
    }
    screens.push_back(loading);

    GameObject* services = GameObject::Create("BookServices");
    services->AddComponent<BookItemsContainer>();
    services->AddComponent<StoryBoardAdapterStub>();
    auto* server = services->AddComponent<::Talewind::ServerController>();
    // Under the state-machine shell the client serves nothing; it still holds a configuration.
    server->config = config ? config : std::make_shared<::Talewind::Configs::ConfigData>();

    GameObject* contextObject = GameObject::Create("SceneContext");
    auto* context = contextObject->AddComponent<di::SceneContext>();
    auto* installer = contextObject->AddComponent<BookInstaller>();
    // The installer's fields must all be filled before the context runs, since it binds what they
    // hold at that moment.
    installer->server = server;
    installer->infoPanel = topPanel;
    installer->canvasesContainer = gameplay;
    installer->reconnectPopup = BuildReconnectPopup();
    installer->soundController = BuildSound();
    context->installers.push_back(installer);
    context->Run();
    // Activation follows the order of the list: the ten gameplay screens first, the loading screen
    // last.
    for (GameObject* screen : screens) screen->SetActive(true);
}

} // namespace Quorvane::Talewind
