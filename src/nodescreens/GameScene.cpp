/*
 * Builds the story-playing scene in code: it creates cameras, player, stage, dialog windows, HUD
 * and finish screen as game objects and connects them by assigning component fields.
 * GameScene::Register hands the scene manager a callback, and Build then calls the helpers in
 * dependency order, because later parts take pointers to earlier ones. The builders given to
 * SetChoiceWindows and SetScreens sit in function-local statics and are read during Build, so they
 * have to be set before a scene is built. A null dialog controller leads to a null game
 * controller, and without that no graph owner is made. The item templates and the music mixer are
 * kept in statics too and are shared by successive scenes.
 */
#include "nodescreens/GameScene.h"

#include "anim/Animator.h"
#include "anim/AnimatorController.h"
#include "audio/AudioMixer.h"
#include "app/assets/AddressableBundlesController.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "foundation/ui/TextBubbleUnfoldAnimation.h"
#include "menus/AdManager.h"
#include "menus/IronSourceController.h"
#include "nodeplayer/AudioTemplates.h"
#include "nodeplayer/CutsceneController.h"
#include "nodeplayer/DialogCharacterController.h"
#include "nodeplayer/DialogController.h"
#include "nodeplayer/FadeController.h"
#include "flownodes/GameGraphOwner.h"
#include "nodeplayer/GameController.h"
#include "nodeplayer/Location.h"
#include "nodeplayer/LocationController.h"
#include "nodeplayer/MusicController.h"
#include "nodeplayer/PlayerController.h"
#include "nodeplayer/SoundController.h"
#include "nodeplayer/characters/CharacterTemplates.h"
#include "profile/PackController.h"
#include "profile/QuestController.h"
#include "profile/ServerController.h"
#include "nodescreens/CutsceneTemplates.h"
#include "nodescreens/UIAlertDialog.h"
#include "nodescreens/UIChangedCharacteristic.h"
#include "nodescreens/UIChapterFinish.h"
#include "nodescreens/UICharacteristics.h"
#include "nodescreens/UIChoiceDialog.h"
#include "nodescreens/UIGame.h"
#include "nodescreens/UISetNameDialog.h"
#include "nodescreens/SceneParts.h"
#include "nodescreens/UITextBubble.h"
#include "nodescreens/wardrobe/WardrobeController.h"
#include "nodescreens/wardrobe/WardrobeScreen.h"
#include "ui/Button.h"
#include "ui/Camera.h"
#include "ui/Canvas.h"
#include "ui/CanvasGroup.h"
#include "ui/EventSystem.h"
#include "ui/Image.h"
#include "ui/LayoutGroup.h"
#include "ui/InputField.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"
#include "ui/Typewriter.h"

namespace Talewind::Game::UI {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

constexpr Color kPanel{0.1f, 0.11f, 0.16f, 0.85f};

using SceneParts::Area;
using SceneParts::BindTap;
using SceneParts::Fill;
using SceneParts::kInk;
using SceneParts::kLight;
using SceneParts::kSpeech;
using SceneParts::kThought;
using SceneParts::Label;
using SceneParts::WindowController;

/// An inactive window: rect, canvas group, background, tap button and the windows' animator.
template <class W>
W* MakeWindow(Transform* parent, const char* name, Vector2 anchorMin, Vector2 anchorMax, Color background) {
    // The button made here has no handler yet. Bubbles, the name dialog and the chapter
    // description bind it in their own builders, while choice windows and alerts leave it unbound
    // there.
    GameObject* go = Area(parent, name, anchorMin, anchorMax);
    // Switched off before the components go on, so the window is never active while the fields its
    // caller fills in are still unset.
    go->SetActive(false);
    go->AddComponent<ui::CanvasGroup>();
    Fill(go, background);
    go->AddComponent<ui::Button>();
    go->AddComponent<anim::Animator>()->SetController(WindowController());
    W* window = go->AddComponent<W>();
    // The window keeps a direct pointer to the animator made above, so the window type needs a
    // public animator field to be usable with this template.
    window->animator = go->GetComponent<anim::Animator>();
    return window;
}

/// The text of a bubble that unfolds to it: hung from the top of the body, as wide as it and as
/// tall as its wrapped lines, so that the unfold animation measures the text, not the bubble.
ui::Text* UnfoldingLabel(Transform* body) {
    // The label takes 90% of the body's width, with 5% free on each side. Both y anchors are 1, so
    // the body's height adds nothing to the label's; the height comes from the size fitter alone.
    ui::Text* label = Label(body, "Text", {0.05f, 1}, {0.95f, 1}, 44, kInk);
    // With the pivot on the top edge, extra lines make the label grow downwards. A centred pivot
    // would push half of the growth above the body.
    ui::RectOf(label->gameObject())->SetPivot({0.5f, 1});
    label->gameObject()->AddComponent<ui::ContentSizeFitter>()->SetVerticalFit(ui::ContentSizeFitter::FitMode::PreferredSize);
    return label;
}

/// A tap bubble: body rect, label with typewriter, unfold animation, tap bound to UI_Close.
template <class B>
B* MakeBubble(Transform* parent, const char* name, Vector2 anchorMin, Vector2 anchorMax, Color background) {
    B* bubble = MakeWindow<B>(parent, name, anchorMin, anchorMax, background);
    GameObject* go = bubble->gameObject();
    GameObject* body = Area(go->transform(), "Body", {0, 0}, {1, 1});
    ui::Text* label = UnfoldingLabel(body->transform());
    // The animation sits on the window but works on its children: the body as the back to unfold,
    // the label as the text to measure and the typewriter on that label. All three must be set
    // before the bubble is first shown.
    auto* unfold = go->AddComponent<Utilities::UI::TextBubbleUnfoldAnimation>();
    unfold->backRect = ui::RectOf(body);
    unfold->text = label;
    unfold->typewriter = label->gameObject()->AddComponent<ui::Typewriter>();
    bubble->text = label;
    bubble->bubbleUnfold = unfold;
    // A compile-time choice, so the assignment is not even compiled for UIInfoDialog; a plain if
    // would demand the field in every bubble type.
    if constexpr (!std::is_same_v<B, UIInfoDialog>) bubble->body = ui::RectOf(body);
    // The anchors from 1.0 to 1.3 put the name above the window's top edge. For a window from 0.08
    // to 0.26 of the canvas the strip is 0.3 * 0.18 = 0.054 high and runs from 0.26 to 0.314.
    if constexpr (std::is_same_v<B, UICharacterDialog>) {
        bubble->characterName = Label(go->transform(), "Name", {0.02f, 1.0f}, {0.6f, 1.3f}, 40, kLight);
    }
    // The method is named through UITextBubble, so the target is cast to that base to match. Any
    // bubble type used with this template must therefore derive from UITextBubble.
    BindTap(go->GetComponent<ui::Button>(), static_cast<UITextBubble*>(bubble), &UITextBubble::UI_Close);
    return bubble;
}

// World units of the stage: the camera shows 19.2 units of height, 100 canvas units each.
constexpr float kCameraSize = 9.6f;

/// The speaking character: shown in the lower left or right third, hidden beyond the screen's edge,
/// sliding with an ease-out over 0.25 s.
DialogCharacterController* BuildDialogCharacter(const std::shared_ptr<const Configs::ConfigData>& config,
                                                PlayerController* player, AddressableBundlesController* bundles) {
    GameObject* go = GameObject::Create("DialogCharacter");
    auto* controller = go->AddComponent<DialogCharacterController>();
    controller->config = config;
    controller->player = player;
    controller->bundle = bundles;
    // The pivots are children of the character object, so moving that object would move both sides
    // together.
    controller->leftPivot = GameObject::Create("LeftPivot", go->transform())->transform();
    controller->rightPivot = GameObject::Create("RightPivot", go->transform())->transform();
    // The cameras look at y = 0, so y = -kCameraSize is the lower edge of the view: characters
    // stand on the bottom of the screen. Left and right are mirror images, and hiding changes x
    // alone, from 3.6 to 9.0 units off the centre.
    controller->leftCharacterShownPosition = {-3.6f, -kCameraSize, 0};
    controller->leftCharacterHiddenPosition = {-9.0f, -kCameraSize, 0};
    controller->rightCharacterShownPosition = {3.6f, -kCameraSize, 0};
    controller->rightCharacterHiddenPosition = {9.0f, -kCameraSize, 0};
    // The curve starts with slope 2 and ends with slope 0, which gives 2t - t * t: after half the
    // time 0.75 of the way is covered. Showing and hiding use the same curve, so both start fast
    // and settle slowly.
    const engine::AnimationCurve easeOut({engine::Keyframe(0, 0, 0, 2), engine::Keyframe(1, 1, 0, 0)});
    controller->charShowCurve = easeOut;
    controller->charHideCurve = easeOut;
    return controller;
}

// Carries the bubbles from BuildDialogs to BuildDialogController. The pointers do not own
// anything; the objects belong to the scene. The parent travels along so that the choice windows
// can be hung beside the bubbles.
struct Dialogs {
    Transform* parent = nullptr;
    UICharacterDialog* characterLeft = nullptr;
    UICharacterDialog* characterRight = nullptr;
    UIDialog* author = nullptr;
    UIInfoDialog* info = nullptr;
    UICharacterDialog* leftThought = nullptr;
    UICharacterDialog* rightThought = nullptr;
};

// The left and right windows mirror each other about the middle, 0.04 to 0.8 against 0.2 to 0.96,
// and the thought windows reuse the speech rects in another colour. The rects overlap, which is
// harmless only while one window of a group is shown; all of them start inactive.
Dialogs BuildDialogs(Transform* canvas) {
    Dialogs d;
    d.parent = Area(canvas, "Dialogs", {0, 0}, {1, 1})->transform();
    d.characterLeft = MakeBubble<UICharacterDialog>(d.parent, "CharacterLeftDialog", {0.04f, 0.08f}, {0.8f, 0.26f}, kSpeech);
    d.characterRight = MakeBubble<UICharacterDialog>(d.parent, "CharacterRightDialog", {0.2f, 0.08f}, {0.96f, 0.26f}, kSpeech);
    d.author = MakeBubble<UIDialog>(d.parent, "AuthorDialog", {0.04f, 0.08f}, {0.96f, 0.24f}, kSpeech);
    d.info = MakeBubble<UIInfoDialog>(d.parent, "InfoDialog", {0.1f, 0.42f}, {0.9f, 0.56f}, kPanel);
    d.leftThought = MakeBubble<UICharacterDialog>(d.parent, "LeftThoughtDialog", {0.04f, 0.08f}, {0.8f, 0.26f}, kThought);
    d.rightThought = MakeBubble<UICharacterDialog>(d.parent, "RightThoughtDialog", {0.2f, 0.08f}, {0.96f, 0.26f}, kThought);
    return d;
}

// Holds the replaceable choice window builder. It is returned by reference because
// SetChoiceWindows assigns through it, and being static it applies to every later Build until it
// is replaced.
GameScene::ChoiceWindowsBuilder& ChoiceWindowsSource() {
    static GameScene::ChoiceWindowsBuilder builder;
    return builder;
}

/// An option item template: the option's text and its price, the tap bound to UI_Choice.
UIChoiceItem* MakeChoiceItem(const char* name, Color background, bool priced) {
    GameObject* root = GameObject::CreateTemplate(name);
    // This size matters in the option column, which leaves the items' heights alone: the 120 set
    // here is the height an option gets there.
    ui::EnsureRect(root)->SetSizeDelta({900, 120});
    Fill(root, background);
    auto* item = root->AddComponent<UIChoiceItem>();
    // A priced option ends its text at 0.78 to leave room for the price, which starts at 0.8. On
    // an item 900 wide that is 702 against 720; a free option runs on to 864.
    item->text = Label(root->transform(), "Text", {0.04f, 0}, {priced ? 0.78f : 0.96f, 1}, 42, kInk);
    item->crystals = Label(root->transform(), "Crystals", {0.8f, 0}, {0.97f, 1}, 42, kInk);
    // A free option's price label is there but not shown.
    if (!priced) item->crystals.Get()->gameObject()->SetActive(false);
    BindTap(root->AddComponent<ui::Button>(), item, &UIChoiceItem::UI_Choice);
    return item;
}

// Object references instead of plain pointers, because Get() gives null once the object is
// destroyed. ChoiceItems relies on that to notice that a template has to be made again.
struct ChoiceItemTemplates {
    engine::ObjectRef<UIChoiceItem> free, buy, bought;
};

/// The item templates of the process; made again after an engine reset destroyed them.
const ChoiceItemTemplates& ChoiceItems() {
    static ChoiceItemTemplates items;
    // Each template is tested on its own, so losing one rebuilds just that one and leaves
    // references to the others valid.
    if (!items.free.Get()) items.free = MakeChoiceItem("ChoiceItem", kLight, false);
    if (!items.buy.Get()) items.buy = MakeChoiceItem("BuyChoiceItem", {1.0f, 0.86f, 0.55f, 1}, true);
    if (!items.bought.Get()) items.bought = MakeChoiceItem("BoughtChoiceItem", {0.75f, 0.92f, 0.75f, 1}, true);
    return items;
}

/// A choice window: the question bubble above a column of option items.
template <class W>
W* MakeChoiceWindow(Transform* parent, const char* name, Color background, PlayerController* player, UIGame* game) {
    // The window reaches up to half of the screen. Its inside is split into the question body from
    // 0.62 upwards and the option panel up to 0.6, so a change to one range has to keep clear of
    // the other.
    W* window = MakeWindow<W>(parent, name, {0.04f, 0.06f}, {0.96f, 0.5f}, background);
    GameObject* go = window->gameObject();
    GameObject* body = Area(go->transform(), "Body", {0, 0.62f}, {1, 1});
    ui::Text* label = UnfoldingLabel(body->transform());
    auto* unfold = go->AddComponent<Utilities::UI::TextBubbleUnfoldAnimation>();
    unfold->backRect = ui::RectOf(body);
    unfold->text = label;
    unfold->typewriter = label->gameObject()->AddComponent<ui::Typewriter>();
    GameObject* panel = Area(go->transform(), "Choices", {0.03f, 0.03f}, {0.97f, 0.6f});
    auto* column = panel->AddComponent<ui::VerticalLayoutGroup>();
    column->spacing = 16;
    // The column neither sets the options' heights nor stretches them over spare room. Three
    // options of 120 with a spacing of 16 take 3 * 120 + 2 * 16 = 392 units.
    column->childControlHeight = false;
    column->childForceExpandHeight = false;
    window->shopScenePath = GameScene::kShopScenePath;
    window->player = player;
    window->game = game;
    window->text = label;
    window->bubbleUnfold = unfold;
    window->choicesPanel = ui::RectOf(panel);
    // The templates are shared by all choice windows, so a window should make copies of them and
    // not alter the templates themselves.
    const ChoiceItemTemplates& items = ChoiceItems();
    window->choiceItemPrefab = items.free;
    window->buyChoiceItemPrefab = items.buy;
    window->boughtChoiceItemPrefab = items.bought;
    // The strip's share is smaller than a bubble's because this window is taller: 0.08 of 0.44 is
    // about 0.035 of the canvas, where a bubble uses 0.3 of 0.18.
    if constexpr (std::is_same_v<W, UICharacterChoiceDialog>) {
        window->characterName = Label(go->transform(), "Name", {0.02f, 1.0f}, {0.6f, 1.08f}, 40, kLight);
    }
    return window;
}

// Picks the choice windows by precedence: a builder that has been set wins, even when there is a
// HUD. Otherwise the windows are made here. The author's window is the one without a speaker name,
// hence the plain UIChoiceDialog.
GameScene::ChoiceWindows BuildChoiceWindows(Transform* dialogs, PlayerController* player, UIGame* game) {
    if (ChoiceWindowsSource()) return ChoiceWindowsSource()(dialogs);
    // The windows made here keep a pointer to the HUD, so without one an empty set is returned,
    // which makes BuildDialogController give up.
    if (!game) return {};
    return {MakeChoiceWindow<UICharacterChoiceDialog>(dialogs, "CharacterChoiceDialog", kSpeech, player, game),
            MakeChoiceWindow<UIChoiceDialog>(dialogs, "AuthorChoiceDialog", kSpeech, player, game),
            MakeChoiceWindow<UICharacterChoiceDialog>(dialogs, "ThoughtChoiceDialog", kThought, player, game)};
}

DialogController* BuildDialogController(ui::Camera* camera, ui::Canvas* canvas, DialogCharacterController* character,
                                        const Dialogs& d, PlayerController* player, UIGame* game) {
    const GameScene::ChoiceWindows choices = BuildChoiceWindows(d.parent, player, game);
    // All three windows are required, also from a replaced builder. The test comes before the
    // controller's object is created, so a refusal leaves no half-filled controller in the scene;
    // the bubbles already built do stay.
    if (!choices.characterChoiceDialog || !choices.authorChoiceDialog || !choices.thoughtChoiceDialog) return nullptr;
    auto* controller = GameObject::Create("Dialog")->AddComponent<DialogController>();
    controller->dialogCamera = camera;
    controller->canvas = canvas;
    controller->character = character;
    controller->characterLeftDialog = d.characterLeft;
    controller->characterRightDialog = d.characterRight;
    controller->authorDialog = d.author;
    controller->infoDialog = d.info;
    controller->leftThoughtDialog = d.leftThought;
    controller->rightThoughtDialog = d.rightThought;
    controller->characterChoiceDialog = choices.characterChoiceDialog;
    controller->authorChoiceDialog = choices.authorChoiceDialog;
    controller->thoughtChoiceDialog = choices.thoughtChoiceDialog;
    return controller;
}

// Holds the replaceable screens builder. Whether it is set also acts as a switch: Build makes its
// own HUD only when a builder is set and that builder returns no game screen.
GameScene::ScreensBuilder& ScreensSource() {
    static GameScene::ScreensBuilder builder;
    return builder;
}

// The music's mixer: the track coming in plays on "In", the one going out on "Out", each silent until
// a fade raises it. Never freed: tracks of a scene being torn down may still name its groups.
struct MusicMixer {
    // Must stay the first member: the two groups below are created from it, and members are
    // initialised in the order of their declaration.
    audio::AudioMixer mixer{"GameMusic"};
    // A level of -80 dB is a ten-thousandth of full amplitude, in effect silence. The parameter
    // name has to match the one BuildStaging clears and differs per group, so that the two sides
    // of a crossfade can move independently.
    audio::AudioMixerGroup* in = mixer.AddGroup("In", nullptr, "InMusicVolume", -80);
    audio::AudioMixerGroup* out = mixer.AddGroup("Out", nullptr, "OutMusicVolume", -80);
};

// Made on the first call and then shared by every scene built later, so a scene inherits whatever
// volumes the previous one left until BuildStaging clears them.
MusicMixer& GameMusicMixer() {
    static MusicMixer* music = new MusicMixer;
    return *music;
}

// Puts a separate overlay on the given camera. Build calls this once per camera and passes both
// results to the fade controller, so the location layer and the characters can fade separately.
Utilities::Fx::CameraFade* AddFader(GameObject* camera) {
    auto* fader = camera->AddComponent<Utilities::Fx::CameraFade>();
    fader->shader = ui::Shader::Find("Hidden/CameraFade");
    return fader;
}

// The stage controllers on their way from BuildStaging, which sets every field, to
// BuildGameController, which therefore does not test them for null.
struct Staging {
    LocationController* location = nullptr;
    SoundController* sound = nullptr;
    MusicController* music = nullptr;
    FX::FadeController* fade = nullptr;
    CutsceneController* cutscene = nullptr;
};

/// The location under its pivot (drawn by the locations camera), music, sound and the layer fades.
Staging BuildStaging(const std::shared_ptr<const Configs::ConfigData>& config, AddressableBundlesController* bundles,
                     Utilities::Fx::CameraFade* locationsFader, Utilities::Fx::CameraFade* charactersFader,
                     ui::CanvasGroup* uiFader) {
    Staging staging;
    GameObject* locationObject = GameObject::Create("Location");
    staging.location = locationObject->AddComponent<LocationController>();
    staging.location->config = config;
    staging.location->bundle = bundles;
    staging.location->pivot = GameObject::Create("Pivot", locationObject->transform())->transform();
    // Has to be the layer in the locations camera's culling mask. On another layer the main camera
    // would draw the location among the characters, and the location's own fade would miss it.
    staging.location->layer = GameScene::kLocationsLayer;

    GameObject* cutsceneObject = GameObject::Create("Cutscene");
    staging.cutscene = cutsceneObject->AddComponent<CutsceneController>();
    staging.cutscene->config = config;
    staging.cutscene->bundle = bundles;
    staging.cutscene->pivot = GameObject::Create("Pivot", cutsceneObject->transform())->transform();
    // Neither camera built in Build draws this layer. A placed cutscene shows up through the
    // camera it brings along.
    staging.cutscene->layer = GameScene::kCutscenesLayer;

    MusicMixer& mixer = GameMusicMixer();
    // The mixer outlives the scene, so volumes set by an earlier scene's fades are dropped here.
    // Otherwise a group could start out audible, although each is expected to be silent until a
    // fade raises it.
    mixer.mixer.ClearFloat("InMusicVolume");
    mixer.mixer.ClearFloat("OutMusicVolume");
    GameObject* musicObject = GameObject::Create("Music");
    staging.music = musicObject->AddComponent<MusicController>();
    staging.music->config = config;
    staging.music->bundle = bundles;
    // Music and sound use their own object as the pivot, unlike location and cutscene, which get a
    // child for it.
    staging.music->pivot = musicObject->transform();
    staging.music->mixer = &mixer.mixer;
    staging.music->inMusicGroup = mixer.in;
    staging.music->outMusicGroup = mixer.out;

    GameObject* soundObject = GameObject::Create("Sound");
    staging.sound = soundObject->AddComponent<SoundController>();
    staging.sound->config = config;
    staging.sound->bundle = bundles;
    staging.sound->pivot = soundObject->transform();

    staging.fade = GameObject::Create("Fade")->AddComponent<FX::FadeController>();
    // The fade controller gets two kinds of fader: colour overlays on the two cameras, and the
    // canvas group, whose alpha covers everything under the canvas at once.
    staging.fade->locationsFader = locationsFader;
    staging.fade->charactersFader = charactersFader;
    staging.fade->uiFader = uiFader;
    return staging;
}

GameController* BuildGameController(const std::shared_ptr<const Configs::ConfigData>& config,
                                   const GameScene::Screens& screens, PlayerController* player, const Staging& staging,
                                   DialogController* dialog) {
    // The dialog controller, the HUD and the wardrobe are all needed. A null result also tells
    // BuildGraphOwner to make nothing, so a scene that lacks one of them is still built and shown
    // but runs no story.
    if (!dialog || !screens.game || !screens.wardrobe) return nullptr;
    auto* controller = GameObject::Create("Game")->AddComponent<GameController>();
    controller->config = config;
    controller->player = player;
    controller->location = staging.location;
    controller->cutscene = staging.cutscene;
    controller->sound = staging.sound;
    controller->music = staging.music;
    controller->fade = staging.fade;
    controller->dialog = dialog;
    controller->wardrobe = screens.wardrobe;
    controller->game = screens.game;
    return controller;
}

/// The owner of the scene's graph, which starts the stored chapter at the first frame; only a scene
/// with its game controller runs story graphs.
void BuildGraphOwner(const std::shared_ptr<const Configs::ConfigData>& config, PlayerController* player,
                     GameController* game) {
    // The game controller serves purely as a condition here and is not handed to the owner.
    if (!game) return;
    auto* owner = GameObject::Create("Flow")->AddComponent<GameGraphOwner>();
    owner->config = config;
    owner->player = player;
}

// Build makes two alerts with this, at the same place and differing in name and background. The
// title takes the upper half of the window and the text the lower one.
UIAlertDialog* BuildAlert(Transform* parent, const char* name, Color background) {
    auto* alert = MakeWindow<UIAlertDialog>(parent, name, {0.1f, 0.8f}, {0.9f, 0.9f}, background);
    Transform* t = alert->transform();
    alert->titleText = Label(t, "Title", {0.05f, 0.55f}, {0.95f, 0.95f}, 44, kLight);
    alert->text = Label(t, "Text", {0.05f, 0.05f}, {0.95f, 0.5f}, 36, kLight);
    return alert;
}

UISetNameDialog* BuildSetName(Transform* parent) {
    auto* dialog = MakeWindow<UISetNameDialog>(parent, "SetNameDialog", {0.1f, 0.35f}, {0.9f, 0.6f}, kPanel);
    // The field sits above the window's centre, so that a tap on the window confirms.
    GameObject* field = Area(dialog->transform(), "Input", {0.05f, 0.72f}, {0.95f, 0.95f});
    // The filled rect gives the input field a visible area of its own. Text and placeholder both
    // cover it completely, so they start at the same spot.
    Fill(field, kLight);
    auto* input = field->AddComponent<ui::InputField>();
    input->textComponent = Label(field->transform(), "Text", {0, 0}, {1, 1}, 44, kInk);
    ui::Text* hint = Label(field->transform(), "Placeholder", {0, 0}, {1, 1}, 44, {0.5f, 0.5f, 0.55f, 1});
    input->placeholder = hint;
    // The input field and the dialog share one hint label, so a hint text set through the dialog
    // is the one seen in the field.
    dialog->input = input;
    dialog->placeholder = hint;
    // The confirm button the player looks for; a tap on it reaches the window's own button.
    GameObject* confirm = Area(dialog->transform(), "Confirm", {0.3f, 0.12f}, {0.7f, 0.42f});
    // The confirm area is just a picture with a caption and no button of its own. Adding a button
    // here would keep the tap from the window's button, which is the one bound to UI_SetName.
    Fill(confirm, {0.24f, 0.29f, 0.52f, 1});
    ui::Text* caption = Label(confirm->transform(), "Caption", {0, 0}, {1, 1}, 44, kLight);
    caption->SetAlignment(ui::TextAnchor::MiddleCenter);
    caption->SetText("OK");
    BindTap(dialog->GetComponent<ui::Button>(), dialog, &UISetNameDialog::UI_SetName);
    return dialog;
}

UIChapterDescriptionDialog* BuildChapterDescription(Transform* parent) {
    auto* dialog = MakeWindow<UIChapterDescriptionDialog>(parent, "ChapterDescriptionDialog", {0.05f, 0.3f},
                                                          {0.95f, 0.7f}, kPanel);
    Transform* t = dialog->transform();
    dialog->label = Label(t, "Label", {0.05f, 0.75f}, {0.95f, 0.95f}, 56, kLight);
    dialog->description = Label(t, "Description", {0.05f, 0.05f}, {0.95f, 0.7f}, 40, kLight);
    // The whole window is the close button; neither of the two labels has a tap action of its own.
    BindTap(dialog->GetComponent<ui::Button>(), dialog, &UIChapterDescriptionDialog::UI_Close);
    return dialog;
}

// Returns the localizer and not the label, because the popup's title and description fields hold
// localizers. The label is still reachable as a component of the same object.
Localization::RichTextLocalizer* LocalizedLabel(Transform* parent, const char* name, Vector2 anchorMin,
                                                Vector2 anchorMax, int fontSize) {
    return Label(parent, name, anchorMin, anchorMax, fontSize, kLight)
        ->gameObject()
        ->AddComponent<Localization::RichTextLocalizer>();
}

/// The line template: picture, value, and its popup (inactive) whose tap hides it.
UIBookCharacteristicItem* MakeCharacteristicLine() {
    GameObject* root = GameObject::CreateTemplate("CharacteristicItem");
    ui::EnsureRect(root)->SetSizeDelta({300, 100});
    auto* line = root->AddComponent<UIBookCharacteristicItem>();
    BindTap(root->AddComponent<ui::Button>(), line, &UIBookCharacteristicItem::UI_Select);
    Fill(root, kPanel);
    line->image = Area(root->transform(), "Image", {0, 0}, {0.35f, 1})->AddComponent<ui::Image>();
    line->count = Label(root->transform(), "Count", {0.4f, 0}, {1, 1}, 48, kLight);
    // Anchors beyond 0 to 1 place the popup outside the line: it starts at the line's right edge
    // and shares its top. For a line of 300 by 100 it is 2 * 300 = 600 wide and 3 * 100 = 300
    // high.
    GameObject* popup = Area(root->transform(), "Popup", {1, -2}, {3, 1});
    popup->SetActive(false);
    Fill(popup, kPanel);
    auto* texts = popup->AddComponent<UIBookCharacteristicPopup>();
    texts->title = LocalizedLabel(popup->transform(), "Title", {0.05f, 0.7f}, {0.95f, 0.95f}, 40);
    texts->description = LocalizedLabel(popup->transform(), "Description", {0.05f, 0.05f}, {0.95f, 0.65f}, 32);
    // The popup is a child of the line, so it needs its own button: without one, a tap on it would
    // go up to the line's button and call UI_Select instead of UI_Hide.
    BindTap(popup->AddComponent<ui::Button>(), line, &UIBookCharacteristicItem::UI_Hide);
    line->characteristicPopup = texts;
    return line;
}

/// The one line template of the process; made again after an engine reset destroyed it.
UIBookCharacteristicItem* CharacteristicLine() {
    // The reference turns null when the template is destroyed, so callers should ask this function
    // for the template at each build and not keep the pointer across an engine reset.
    static engine::ObjectRef<UIBookCharacteristicItem> line;
    if (!line.Get()) line = MakeCharacteristicLine();
    return line.Get();
}

// Makes a hidden notice with a picture on the left and a value on the right. It works for any
// component that has image and countText fields, which is why the characteristic and sympathy
// notices can share it.
template <class T>
T* MakeToast(Transform* parent, const char* name, Vector2 anchorMin, Vector2 anchorMax) {
    GameObject* go = Area(parent, name, anchorMin, anchorMax);
    go->SetActive(false);
    Fill(go, kPanel);
    auto* toast = go->AddComponent<T>();
    toast->image = Area(go->transform(), "Image", {0, 0}, {0.4f, 1})->AddComponent<ui::Image>();
    toast->countText = Label(go->transform(), "Count", {0.45f, 0}, {1, 1}, 48, kLight);
    return toast;
}

/// A button with a label, its tap calling `action` of `target`.
template <class T>
GameObject* MakeButton(Transform* parent, const char* name, const char* caption, Vector2 anchorMin, Vector2 anchorMax,
                       T* target, void (T::*action)()) {
    // Adds the HUD's colours to the shared helper. The target and the method must name the same
    // class, since the template type is deduced from both.
    return SceneParts::MakeButton(parent, name, caption, anchorMin, anchorMax, target, action, kPanel, kLight);
}

/// The HUD's object with the characteristics panel and the toasts; the HUD component itself joins
/// when the scene has no stand-in for it.
UIGame* BuildHud(Transform* canvas, const std::shared_ptr<const Configs::ConfigData>& config, PlayerController* player,
                 bool withScreen) {
    GameObject* hud = Area(canvas, "Hud", {0, 0}, {1, 1});
    Transform* t = hud->transform();
    // The close zone lies behind the panel, over the whole screen.
    GameObject* closeZone = Area(t, "CloseZone", {0, 0}, {1, 1});
    // Hidden at first, because while active it catches every tap that nothing above it takes. The
    // characteristics panel receives it below, along with the handler that hides the
    // characteristics.
    closeZone->SetActive(false);
    // An alpha of 0.01 is practically invisible but still gives the button a graphic over the
    // whole screen that taps can hit.
    Fill(closeZone, {0, 0, 0, 0.01f});
    GameObject* panelObject = Area(t, "Characteristics", {0.02f, 0.6f}, {0.3f, 0.92f});
    GameObject* container = Area(panelObject->transform(), "Container", {0, 0}, {1, 1});
    auto* column = container->AddComponent<ui::VerticalLayoutGroup>();
    column->spacing = 16;
    // The lines keep the height of their template, 100 units, and stack without being stretched
    // over the container.
    column->childControlHeight = false;
    column->childForceExpandHeight = false;
    auto* panel = panelObject->AddComponent<UICharacteristics>();
    panel->config = config;
    panel->player = player;
    panel->characteristicItemPrefab = CharacteristicLine();
    panel->characteristicContainer = container;
    panel->closeZone = closeZone;
    BindTap(closeZone->AddComponent<ui::Button>(), panel, &UICharacteristics::UI_HideAllCharacteristics);
    // The positive and negative notices share one rect, and the sympathy pair sits just below,
    // 0.79 to 0.85 under 0.86 to 0.92. A characteristic and a sympathy notice can be seen
    // together, but two of one kind would cover each other.
    auto* positiveCharacteristic =
        MakeToast<UIChangedCharacteristic>(t, "ChangedCharacteristicPositive", {0.6f, 0.86f}, {0.98f, 0.92f});
    auto* negativeCharacteristic =
        MakeToast<UIChangedCharacteristic>(t, "ChangedCharacteristicNegative", {0.6f, 0.86f}, {0.98f, 0.92f});
    auto* positiveSympathy = MakeToast<UIChangedSympathy>(t, "ChangedSympathyPositive", {0.6f, 0.79f}, {0.98f, 0.85f});
    auto* negativeSympathy = MakeToast<UIChangedSympathy>(t, "ChangedSympathyNegative", {0.6f, 0.79f}, {0.98f, 0.85f});
    // The panel and the notices are built in either case; the services, the top bar and the HUD
    // component exist only past this point. Build takes the null result as the sign to skip all
    // the work that needs a HUD.
    if (!withScreen) return nullptr;

    auto* game = hud->AddComponent<UIGame>();
    game->lobbyScenePath = GameScene::kLobbyScenePath;
    game->settingsScenePath = GameScene::kSettingsScenePath;
    game->config = config;
    game->player = player;
    GameObject* services = GameObject::Create("Services");
    // The server gets the very configuration object the other components hold, with only the const
    // removed. A write through it would change the data for all of them.
    auto* server = services->AddComponent<ServerController>();
    // The client only reads the configuration.
    server->config = std::const_pointer_cast<Configs::ConfigData>(config);
    auto* pack = services->AddComponent<PackController>();
    pack->server = server;
    // Has to be set before BuildChapterFinish runs, since the finish screen copies player, server
    // and pack from the HUD.
    game->server = server;
    game->pack = pack;
    game->quest = services->AddComponent<QuestController>();
    game->positiveCharacteristic = positiveCharacteristic;
    game->negativeCharacteristic = negativeCharacteristic;
    game->positiveSympathy = positiveSympathy;
    game->negativeSympathy = negativeSympathy;

    // The top bar: back, crystals with the shop, the rewarded-ad count, settings and share.
    GameObject* bar = Area(t, "TopBar", {0, 0.95f}, {1, 1});
    Fill(bar, {0.05f, 0.05f, 0.08f, 0.7f});
    MakeButton(bar->transform(), "Back", "<", {0.01f, 0.1f}, {0.08f, 0.9f}, game, &UIGame::UI_Back);
    GameObject* crystalsObject = Area(bar->transform(), "Crystals", {0.10f, 0.1f}, {0.34f, 0.9f});
    Fill(crystalsObject, kPanel);
    auto* crystals = crystalsObject->AddComponent<Common::UI::UICrystalsPanel>();
    crystals->shopScenePath = GameScene::kShopScenePath;
    crystals->crystals = Label(crystalsObject->transform(), "Count", {0.05f, 0}, {0.7f, 1}, 40, kLight);
    MakeButton(crystalsObject->transform(), "Shop", "+", {0.72f, 0.1f}, {0.98f, 0.9f}, crystals,
               &Common::UI::UICrystalsPanel::UI_Shop);
    // The HUD keeps pointers to the crystals panel and the ad widget, while the plain buttons need
    // none: they call back into their target by themselves.
    game->crystalPanel = crystals;
    GameObject* adObject = Area(bar->transform(), "Ad", {0.36f, 0.1f}, {0.46f, 0.9f});
    Fill(adObject, kPanel);
    auto* ad = adObject->AddComponent<Common::UI::UICrystalsAd>();
    ad->server = server;
    ad->label = Label(adObject->transform(), "Count", {0.05f, 0}, {0.95f, 1}, 36, kLight);
    game->adWidget = ad;
    MakeButton(bar->transform(), "Wardrobe", "Dress", {0.48f, 0.1f}, {0.63f, 0.9f}, game, &UIGame::UI_Wardrobe);
    MakeButton(bar->transform(), "Settings", "Settings", {0.65f, 0.1f}, {0.84f, 0.9f}, game, &UIGame::UI_Setting);
    MakeButton(bar->transform(), "Share", "Share", {0.86f, 0.1f}, {0.99f, 0.9f}, game, &UIGame::UI_Share);
    // The parts the HUD can hide as a group: the top bar and the characteristics panel. The
    // notices and the close zone are not in the list, so hiding the layout does not switch them
    // off.
    game->hidableLayout = {engine::ObjectRef<GameObject>(bar), engine::ObjectRef<GameObject>(panelObject)};
    return game;
}

// Green for a rise and red for a fall in the value lines; the green also marks a reached goal in
// the goal lines.
constexpr Color kRise{0.2f, 0.62f, 0.32f, 1};
constexpr Color kFall{0.75f, 0.22f, 0.2f, 1};

/// A column that stacks its lines from the top.
GameObject* Column(Transform* parent, const char* name, Vector2 anchorMin, Vector2 anchorMax, float spacing) {
    GameObject* go = Area(parent, name, anchorMin, anchorMax);
    auto* column = go->AddComponent<ui::VerticalLayoutGroup>();
    column->spacing = spacing;
    // Lines keep their template's height and are not spread over the column. Three value lines of
    // 110 with a spacing of 16 take 3 * 110 + 2 * 16 = 362 units.
    column->childControlHeight = false;
    column->childForceExpandHeight = false;
    return go;
}

/// A value line template: picture, value, and the rising and falling badges (both hidden).
template <class Item>
Item* MakeFinishValueLine(const char* name) {
    GameObject* root = GameObject::CreateTemplate(name);
    ui::EnsureRect(root)->SetSizeDelta({460, 110});
    Fill(root, {1, 1, 1, 0.08f});
    auto* line = root->AddComponent<Item>();
    Transform* t = root->transform();
    line->image = Area(t, "Image", {0.02f, 0.05f}, {0.22f, 0.95f})->AddComponent<ui::Image>();
    line->countText = Label(t, "Count", {0.27f, 0}, {0.6f, 1}, 56, kLight);
    line->countText.Get()->SetAlignment(ui::TextAnchor::MiddleLeft);
    // Both badges take the same rect, so showing one requires the other to stay hidden. The lambda
    // returns the panel with its text because the line needs the panel to switch the badge on and
    // the text to fill in the change.
    auto badge = [t](const char* panelName, const char* textName, Color color) {
        GameObject* panel = Area(t, panelName, {0.64f, 0.15f}, {0.97f, 0.85f});
        Fill(panel, color);
        panel->SetActive(false);
        ui::Text* text = Label(panel->transform(), textName, {0, 0}, {1, 1}, 48, kLight);
        text->SetAlignment(ui::TextAnchor::MiddleCenter);
        return std::pair{panel, text};
    };
    auto [positive, positiveText] = badge("Positive", "PositiveText", kRise);
    auto [negative, negativeText] = badge("Negative", "NegativeText", kFall);
    line->positive = positive;
    line->positiveText = positiveText;
    line->negative = negative;
    line->negativeText = negativeText;
    return line;
}

/// A goal line template: a reached mark or a missed mark beside the goal's text.
UIChapterFinishPurposeItem* MakeFinishPurposeLine() {
    GameObject* root = GameObject::CreateTemplate("PurposeItem");
    ui::EnsureRect(root)->SetSizeDelta({970, 90});
    auto* line = root->AddComponent<UIChapterFinishPurposeItem>();
    Transform* t = root->transform();
    GameObject* reached = Area(t, "Active", {0.01f, 0.2f}, {0.07f, 0.8f});
    Fill(reached, kRise);
    // The missed mark lies exactly on the reached one, and both start active. Being the later
    // sibling it is drawn on top, so each copy of the line has to have one of the two switched
    // off.
    GameObject* missed = Area(t, "InActive", {0.01f, 0.2f}, {0.07f, 0.8f});
    Fill(missed, {0.45f, 0.45f, 0.5f, 1});
    line->active = reached;
    line->inActive = missed;
    line->text = Label(t, "Text", {0.1f, 0}, {1, 1}, 42, kLight);
    line->text.Get()->SetAlignment(ui::TextAnchor::MiddleLeft);
    return line;
}

// References that turn null with their objects, as for the option items; FinishLines uses this to
// decide what to rebuild.
struct FinishLineTemplates {
    engine::ObjectRef<UIChapterFinishCharacteristicItem> characteristic;
    engine::ObjectRef<UIChapterFinishSympathyItem> sympathy;
    engine::ObjectRef<UIChapterFinishPurposeItem> purpose;
};

/// The finish screen's line templates of the process; made again after an engine reset destroyed them.
const FinishLineTemplates& FinishLines() {
    static FinishLineTemplates lines;
    // The three templates are checked one by one, so just the destroyed ones are replaced.
    if (!lines.characteristic.Get()) {
        lines.characteristic = MakeFinishValueLine<UIChapterFinishCharacteristicItem>("CharacteristicItem");
    }
    if (!lines.sympathy.Get()) lines.sympathy = MakeFinishValueLine<UIChapterFinishSympathyItem>("SympathyItem");
    if (!lines.purpose.Get()) lines.purpose = MakeFinishPurposeLine();
    return lines;
}

/// The chapter-finish screen over the whole canvas (inactive): title, characteristic and sympathy
/// columns, goals, the reward offer and the Replay, Home and Next buttons. Its popups are the HUD's.
UIChapterFinish* BuildChapterFinish(Transform* canvas, UIGame* game) {
    GameObject* go = Area(canvas, "ChapterFinish", {0, 0}, {1, 1});
    go->SetActive(false);
    Fill(go, {0.07f, 0.08f, 0.12f, 0.97f});
    auto* screen = go->AddComponent<UIChapterFinish>();
    Transform* t = go->transform();
    screen->lobbyScenePath = GameScene::kLobbyScenePath;
    // The HUD must be given and already have player, server and pack, as BuildHud leaves it. These
    // pointers are copied now; replacing them on the HUD later would not reach this screen.
    screen->player = game->player;
    screen->server = game->server;
    screen->pack = game->pack;
    screen->game = game;
    screen->label = Label(t, "Label", {0.05f, 0.86f}, {0.95f, 0.95f}, 72, kLight);
    screen->label.Get()->SetAlignment(ui::TextAnchor::MiddleCenter);
    // The columns start empty. They are the places for copies of the line templates assigned
    // below: values side by side in the upper two, goals across the full width underneath.
    screen->characteristicsPanel = Column(t, "Characteristics", {0.05f, 0.52f}, {0.48f, 0.84f}, 16);
    screen->sympathiesPanel = Column(t, "Sympathies", {0.52f, 0.52f}, {0.95f, 0.84f}, 16);
    screen->purposesPanel = Column(t, "Purposes", {0.05f, 0.3f}, {0.95f, 0.5f}, 12);
    const FinishLineTemplates& lines = FinishLines();
    screen->characteristicItemPrefab = lines.characteristic;
    screen->sympathyItemPrefab = lines.sympathy;
    screen->purposeItemPrefab = lines.purpose;

    GameObject* reward = Area(t, "Reward", {0.08f, 0.15f}, {0.92f, 0.28f});
    Fill(reward, {0.25f, 0.2f, 0.42f, 1});
    ui::Text* offer = Label(reward->transform(), "Text", {0.04f, 0.5f}, {0.96f, 0.95f}, 40, kLight);
    offer->SetAlignment(ui::TextAnchor::MiddleCenter);
    offer->SetText("Watch a video to double the reward");
    MakeButton(reward->transform(), "Watch", "Watch", {0.1f, 0.08f}, {0.46f, 0.45f}, screen, &UIChapterFinish::UI_Reward);
    MakeButton(reward->transform(), "Skip", "No, thanks", {0.54f, 0.08f}, {0.9f, 0.45f}, screen,
               &UIChapterFinish::UI_SkipReward);
    // The offer's text and both its buttons are children of this one object, so the screen can
    // remove the whole offer by hiding it.
    screen->rewardPanel = reward;

    // Three buttons of equal width, 0.27 each, with gaps of 0.045: 0.05 to 0.32, 0.365 to 0.635
    // and 0.68 to 0.95.
    MakeButton(t, "Replay", "Replay", {0.05f, 0.04f}, {0.32f, 0.11f}, screen, &UIChapterFinish::UI_Reload);
    MakeButton(t, "Home", "Home", {0.365f, 0.04f}, {0.635f, 0.11f}, screen, &UIChapterFinish::UI_Home);
    MakeButton(t, "Next", "Next", {0.68f, 0.04f}, {0.95f, 0.11f}, screen, &UIChapterFinish::UI_Next);
    return screen;
}

/// The rewarded videos' facade on the ad SDK's adapter; the first scene's copy lives on and a later
/// one removes itself.
void BuildAds(const std::shared_ptr<const Configs::ConfigData>& config) {
    GameObject* go = GameObject::Create("Ads");
    auto* manager = go->AddComponent<Advertisement::AdManager>();
    auto* adapter = go->AddComponent<Advertisement::IronSourceController>();
    adapter->config = config;
    // The manager reaches the ad SDK through this field, and the adapter alone gets the
    // configuration.
    manager->adController = adapter;
}

/// The HUD's wait indicator and reconnect popup, over everything else.
void BuildHudPopups(Transform* canvas, UIGame* game, UIChapterFinish* finish) {
    // This must be created after the other canvas children: later siblings are drawn over earlier
    // ones, so the popups then also cover the finish screen.
    GameObject* popups = Area(canvas, "Popups", {0, 0}, {1, 1});
    GameObject* wait = Area(popups->transform(), "WaitPopup", {0, 0}, {1, 1});
    Fill(wait, {0, 0, 0, 0.4f});
    Label(wait->transform(), "Text", {0.3f, 0.45f}, {0.7f, 0.55f}, 48, kLight)->SetText("...");
    wait->SetActive(false);
    // The HUD and the finish screen refer to the same wait popup, one by its rect and the other by
    // its object. Showing or hiding it through either affects both.
    game->waitPopup = ui::RectOf(wait);
    GameObject* repeat = Area(popups->transform(), "RepeatPopup", {0.1f, 0.4f}, {0.9f, 0.6f});
    repeat->SetActive(false);
    Fill(repeat, kPanel);
    auto* popup = repeat->AddComponent<Common::UI::UIReconnectPopup>();
    MakeButton(repeat->transform(), "Retry", "Retry", {0.05f, 0.1f}, {0.45f, 0.5f}, popup,
               &Common::UI::UIReconnectPopup::UI_Reconnect);
    MakeButton(repeat->transform(), "Close", "Close", {0.55f, 0.1f}, {0.95f, 0.5f}, popup,
               &Common::UI::UIReconnectPopup::UI_Hide);
    // One reconnect popup serves both screens as well, so a second request to show it reuses the
    // same window.
    game->repeatPopup = popup;
    finish->waitPopup = wait;
    finish->repeatPopup = popup;
}

} // namespace

void GameScene::Build(const std::shared_ptr<const Configs::ConfigData>& config) {
    // The locations camera draws the location layer first; the main camera draws the characters over
    // it. Each carries the colour overlay of its layer's fade.
    GameObject* locationsCamera = GameObject::Create("Locations Camera");
    // Ten units in front of the plane z = 0, on which the characters are placed. Both cameras
    // share position and size, so the layers line up.
    locationsCamera->transform()->localPosition = {0, 0, -10};
    auto* locationsView = locationsCamera->AddComponent<ui::Camera>();
    locationsView->orthographicSize = kCameraSize;
    // Cameras with a lower depth draw first, so the location ends up as the background of the main
    // camera's picture.
    locationsView->depth = -1;
    locationsView->cullingMask = 1u << kLocationsLayer;
    Utilities::Fx::CameraFade* locationsFader = AddFader(locationsCamera);

    GameObject* camera = GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    camera->transform()->localPosition = {0, 0, -10};
    auto* view = camera->AddComponent<ui::Camera>();
    view->orthographicSize = kCameraSize;
    // Clears only the depth buffer. Clearing the colour as well would wipe out the location that
    // the other camera has just drawn.
    view->clearFlags = ui::CameraClearFlags::Depth;
    // Everything except the location and cutscene layers. New layers are therefore drawn by this
    // camera unless their bit is added here.
    view->cullingMask = ~((1u << kLocationsLayer) | (1u << kCutscenesLayer));
    Utilities::Fx::CameraFade* charactersFader = AddFader(camera);
    GameObject::Create("EventSystem")->AddComponent<ui::EventSystem>();

    auto* player = GameObject::Create("Player")->AddComponent<PlayerController>();
    auto* bundles = GameObject::Create("Bundles")->AddComponent<AddressableBundlesController>();
    DialogCharacterController* character = BuildDialogCharacter(config, player, bundles);

    GameObject* canvas = GameObject::Create("GameCanvas");
    auto* canvasComponent = canvas->AddComponent<ui::Canvas>();
    // The group sits on the canvas itself, so the interface fade reaches every window and screen
    // created under it, including those added later in this function.
    auto* uiFader = canvas->AddComponent<ui::CanvasGroup>();
    const Staging staging = BuildStaging(config, bundles, locationsFader, charactersFader, uiFader);
    // There are three cases. With no builder there is no HUD and hence no running story. If the
    // builder returns a game screen, that one is used and hud stays null. If it returns none, the
    // scene makes its own HUD and wardrobe.
    GameScene::Screens screens = ScreensSource() ? ScreensSource()(canvas->transform()) : GameScene::Screens{};
    // Without stand-ins for the HUD and the wardrobe the scene has its own, once screens are asked for.
    UIGame* hud = BuildHud(canvas->transform(), config, player, ScreensSource() && !screens.game);
    if (hud) screens.game = hud;
    // The bubbles are built as an argument, so they exist before the choice windows join the same
    // parent. With a replaced game screen hud is null here, and then the choice windows have to
    // come from the builder set through SetChoiceWindows.
    DialogController* dialog =
        BuildDialogController(view, canvasComponent, character, BuildDialogs(canvas->transform()), player, hud);
    GameObject* windows = Area(canvas->transform(), "Windows", {0, 0}, {1, 1});
    UIAlertDialog* alertInfo = BuildAlert(windows->transform(), "AlertDialog", kPanel);
    UIAlertDialog* alertSuccess = BuildAlert(windows->transform(), "AlertSuccessDialog", {0.12f, 0.4f, 0.2f, 0.9f});
    UISetNameDialog* setName = BuildSetName(windows->transform());
    UIChapterDescriptionDialog* description = BuildChapterDescription(windows->transform());
    // With its own HUD the scene uses its own wardrobe too, replacing any the screens builder
    // returned. This has to precede BuildGameController, which refuses to work without a wardrobe.
    if (hud) screens.wardrobe = WardrobeScreen::Build(canvas->transform(), config, player, bundles, hud);
    GameController* game = BuildGameController(config, screens, player, staging, dialog);
    BuildGraphOwner(config, player, game);
    if (hud) {
        // These windows are created after the HUD, so they can be linked only now. The same holds
        // for the game controller, which itself needs the HUD first: the two point at each other.
        hud->alertInfoDialog = alertInfo;
        hud->alertSuccessDialog = alertSuccess;
        hud->setNameDialog = setName;
        hud->chapterDescriptionDialog = description;
        hud->game = game;
        UIChapterFinish* finish = BuildChapterFinish(canvas->transform(), hud);
        hud->chapterFinish = finish;
        // Needs both the HUD and the finish screen, since it hands them the same popups.
        // WardrobeScreen::SharePopups comes after it because the HUD's popup fields are empty
        // until this call.
        BuildHudPopups(canvas->transform(), hud, finish);
        BuildAds(config);
        WardrobeScreen::SharePopups(hud);
    }
}

// Affects scenes built from now on and leaves one that already stands unchanged. Setting an empty
// builder brings back the windows made in this code.
void GameScene::SetChoiceWindows(ChoiceWindowsBuilder builder) { ChoiceWindowsSource() = std::move(builder); }

// Like the setter above, this counts from the next Build on. An empty builder does not bring back
// the scene's own HUD but leaves the scene without any, because Build makes one only while a
// builder is set.
void GameScene::SetScreens(ScreensBuilder builder) { ScreensSource() = std::move(builder); }

void GameScene::Register(std::shared_ptr<const Configs::ConfigData> config, int buildIndex) {
    // The templates are registered before the scene, so they are known by the time the scene is
    // first built.
    Characters::CharacterTemplates::Register();
    Audios::RegisterAudioTemplates();
    Locations::RegisterLocationTemplates();
    CutsceneTemplates::Register();
    // The callback holds its own share of the configuration, which keeps the data alive for as
    // long as the registration does. Nothing is built here; Build runs when the scene manager
    // invokes the callback.
    engine::SceneManager::RegisterScene(kName, kPath, buildIndex,
                                        [config = std::move(config)](engine::Scene&) { Build(config); });
}

} // namespace Talewind::Game::UI
