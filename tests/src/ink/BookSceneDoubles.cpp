/*
 * Builds the world a story command runs in for tests: one container holding real command and panel
 * factories, real stage components, and doubles that log their calls as text. The constructor
 * declares signals, fills the two screen tables, binds services, then has BuildStage create and
 * inject the stage before the runner is bound. Tests get a command from Make, run it with RunNow,
 * and read the outcome from the recorded strings, events and counters. Most bindings point at
 * members of the scene object, so it has to outlive whatever was resolved from its container.
 */
#include "BookSceneDoubles.h"

#include "app/GlobalSignals.h"
#include "engine/GameObject.h"
#include "inkstage/InkStageViews.h"
#include "ui/Canvas.h"
#include "ui/SpriteRenderer.h"

namespace Quorvane::Talewind::testing {

using Analytics::MAnalytics;

// The enum is logged as its underlying integer, so reordering the enumerators changes the expected
// strings.
void ScreenDouble::SetBubbleType(DialogueFactory::BubbleType bubbleType) {
    calls.push_back("SetBubbleType(" + std::to_string(static_cast<int>(bubbleType)) + ")");
}

// Fields are joined with "|" and not escaped; the flag becomes a word. ("Anna", "anna_1", "Hi", 2,
// true) is logged as "ShowText(Anna|anna_1|Hi|2|reset)".
void ScreenDouble::ShowText(const std::string& name, const std::string& character, const std::string& text,
                            int32_t countChoices, bool resetMoodAndEmotion) {
    calls.push_back("ShowText(" + name + "|" + character + "|" + text + "|" + std::to_string(countChoices) + "|" +
                    (resetMoodAndEmotion ? "reset" : "keep") + ")");
}

void ScreenDouble::SetTimer(int32_t time, int32_t responce) {
    calls.push_back("SetTimer(" + std::to_string(time) + "," + std::to_string(responce) + ")");
}

// The text goes in raw before the comma-separated numbers: ("Yes, go", 0, 5) gives "AddChoice(Yes,
// go,0,5)".
void ScreenDouble::AddChoice(const std::string& text, int32_t idx, int32_t price) {
    calls.push_back("AddChoice(" + text + "," + std::to_string(idx) + "," + std::to_string(price) + ")");
}

BookSceneDoubles::BookSceneDoubles(bool bindRunner) {
    bus = &container.InstallSignalBus();
    container.DeclareSignal<MAnalytics::SendEventSignal>();
    container.DeclareSignal<BookController::AddCommandSignal>();
    container.DeclareSignal<LocationChangedSignal>();
    bus->Subscribe<MAnalytics::SendEventSignal>([this](const MAnalytics::SendEventSignal& s) { events.push_back(s); })
        .AddTo(_subscriptions);

    characteristicPanel = engine::GameObject::Create("characteristics")->AddComponent<CUICharacteristicPanel>();
    characteristicPanel->Show.Subscribe([this] { characteristicCalls.push_back("Show"); }).AddTo(_subscriptions);
    characteristicPanel->Hide.Subscribe([this] { characteristicCalls.push_back("Hide"); }).AddTo(_subscriptions);
    changeName = engine::GameObject::Create("change name")->AddComponent<CUIChangeName>();

    // The Simple and Phone doubles serve as dialogue panel here and as choice screen below, so
    // calls from both roles land in one `calls` list, in the order they were made.
    _dialogueScreens.Set(DialogueFactory::DialogueType::Simple, [this](di::DiContainer&) { return &panel; });
    _dialogueScreens.Set(DialogueFactory::DialogueType::Phone, [this](di::DiContainer&) { return &phone; });
    // The pointer is read when the factory asks for the screen, not now: cutsceneDialogue is still
    // null here and is set in BuildStage.
    _dialogueScreens.Set(DialogueFactory::DialogueType::Cutscene, [this](di::DiContainer&) {
        return static_cast<DialogueFactory::IDialoguePanel*>(cutsceneDialogue);
    });
    _choicesScreens.Set(ChoicesFactory::ChoicesType::Simple, [this](di::DiContainer&) { return &panel; });
    _choicesScreens.Set(ChoicesFactory::ChoicesType::Tarot, [this](di::DiContainer&) { return &tarot; });
    _choicesScreens.Set(ChoicesFactory::ChoicesType::Phone, [this](di::DiContainer&) { return &phone; });

    container.Bind<DialogueFactory::IDialoguePanel>().FromMethod(
        [this] { return static_cast<DialogueFactory::IDialoguePanel*>(&panel); });
    // ScreenDouble has two interface bases, so the cast selects the IChoices part of the object,
    // which need not share the address of the dialogue part.
    container.Bind<ChoicesFactory::IChoices>().FromMethod([this] { return static_cast<ChoicesFactory::IChoices*>(&panel); });
    container.Bind<DialogueFactory::Screens>().FromInstance(&_dialogueScreens);
    // The table is bound by address, so a screen swapped in later through UseChoicesScreen changes
    // the same table the container hands out.
    container.Bind<ChoicesFactory::Screens>().FromInstance(&_choicesScreens);
    container.BindFactory<DialogueFactory::Contract>().FromFactory<DialogueFactory::FactoryImpl>();
    container.BindFactory<ChoicesFactory::Contract>().FromFactory<ChoicesFactory::CommandFactoryImpl>();
    container.BindFactory<CommandFactory::Contract>().FromFactory<CommandFactory::CommandFactoryImpl>();
    container.Bind<CUICharacteristicPanel>().FromInstance(characteristicPanel);
    container.Bind<CUIChangeName>().FromInstance(changeName);
    container.Bind<ISoundController>().FromInstance(static_cast<ISoundController*>(&sound));
    container.Bind<IBookProfileSaver>().FromInstance(static_cast<IBookProfileSaver*>(&saver));
    // Profile, book and language are bound by address too; a test edits the scene's members to
    // change what the commands read.
    container.Bind<BookProfileData>().FromInstance(&profile);
    container.Bind<LibBook>().FromInstance(&book);
    container.Bind<engine::SystemLanguage>().FromInstance(&language);
    container.DeclareSignal<UIGameplay::ExitButtonPressedSignal>();
    container.DeclareSignal<BackButtonPressedSignal>();
    gameplay = InkStageViews::Build("UIGameplay", nullptr)->GetComponent<UIGameplay>();
    gameplay->Setup(*bus);
    gameplay->gameObject()->SetActive(true);
    container.Bind<UIGameplay>().FromInstance(gameplay);
    bookItems = engine::GameObject::Create("BookItems")->AddComponent<BookItemsContainer>();
    giveItemPopup = engine::GameObject::Create("give item")->AddComponent<CUIGiveItem>();
    showItemPopup = engine::GameObject::Create("show item")->AddComponent<CUIShowItem>();
    // A null sprite is logged as an empty last field, for example "Give(Key|Old key|)", the same
    // text a sprite with an empty name would give.
    giveItemPopup->Show.Subscribe([this](const std::tuple<std::string, std::string, ui::SpritePtr>& p) {
        itemPopups.push_back("Give(" + std::get<0>(p) + "|" + std::get<1>(p) + "|" + (std::get<2>(p) ? std::get<2>(p)->name : "") + ")");
    }).AddTo(_subscriptions);
    showItemPopup->Show.Subscribe([this](const std::tuple<std::string, std::string, int32_t, ui::SpritePtr>& p) {
        itemPopups.push_back("Show(" + std::get<0>(p) + "|" + std::get<1>(p) + "|" + std::to_string(std::get<2>(p)) + "|" +
                             (std::get<3>(p) ? std::get<3>(p)->name : "") + ")");
    }).AddTo(_subscriptions);
    // Takes both popups by reference, so they must exist before this line.
    itemsController = std::make_unique<ItemsController::ItemsControllerImpl>(*giveItemPopup, *showItemPopup);
    container.Bind<CBookItemsCotainer>().FromInstance(static_cast<CBookItemsCotainer*>(bookItems));
    container.Bind<ItemsController::IContract>().FromInstance(static_cast<ItemsController::IContract*>(itemsController.get()));
    container.Bind<IMemoryItemsSaver>().FromInstance(static_cast<IMemoryItemsSaver*>(&memoryItems));
    container.Bind<IInfoPanel>().FromInstance(static_cast<IInfoPanel*>(&infoPanel));
    container.Bind<ISettingMenu>().FromInstance(static_cast<ISettingMenu*>(&settingMenu));
    // Deferred to the first resolve, since building the phone injects it at once; later resolves
    // get the same phone from PhoneChat's cache.
    container.Bind<UIPhone>().FromMethod([this] { return PhoneChat(); });
    // Runs after the service bindings above because it injects components from this container.
    BuildStage();
    if (bindRunner) container.Bind<BookController::IContract>().FromInstance(static_cast<BookController::IContract*>(&runner));
}

// Creates the stage objects, binds them, and only then injects. Characters, Locations and
// Cutscenes sit under Stage, while the dressing room and the screen effects are separate root
// objects.
void BookSceneDoubles::BuildStage() {
    auto* stage = engine::GameObject::Create("Stage");
    characters = engine::GameObject::Create("Characters", stage->transform())->AddComponent<CharactersController>();
    locations = engine::GameObject::Create("Locations", stage->transform())->AddComponent<LocationsController>();
    locations->anchor = engine::GameObject::Create("Anchor", locations->transform())->transform();
    auto* dark = engine::GameObject::Create("Dark", locations->transform())->AddComponent<ui::SpriteRenderer>();
    // Zero alpha makes the overlay start fully transparent.
    dark->color.a = 0;
    locations->dark = dark;
    dressingRoom = engine::GameObject::Create("DressingRoom")->AddComponent<DressingRoomDouble>();
    container.Bind<LibraryManager>().FromInstance(&library);
    // Bound under its base type, so commands see an ordinary dressing room while tests read the
    // recorded figures through the `dressingRoom` member.
    container.Bind<DressingRoomController>().FromInstance(static_cast<DressingRoomController*>(dressingRoom));
    container.Bind<CharactersController>().FromInstance(characters);
    container.Bind<LocationsController>().FromInstance(locations);
    screenFx = engine::GameObject::Create("ScreenFX")->AddComponent<MScreenFX>();
    cutscenePlayer = engine::GameObject::Create("Cutscenes", stage->transform())->AddComponent<MCutscenePlayer>();
    container.Bind<CScreenFX>().FromInstance(static_cast<CScreenFX*>(screenFx));
    container.Bind<CCutscenePlayer>().FromInstance(static_cast<CCutscenePlayer*>(cutscenePlayer));
    // Injection waits until the stage bindings above are in place, so these components can receive
    // one another whatever their creation order.
    container.Inject(characters);
    container.Inject(locations);
    container.Inject(cutscenePlayer);
    auto* canvas = engine::GameObject::Create("Cutscene canvas")->AddComponent<ui::Canvas>();
    engine::GameObject* dialogue = InkStageViews::Build("UIDialogueCutscene", canvas->transform());
    cutsceneDialogue = dialogue->GetComponent<UIDialogueCutscene>();
    container.Bind<UIDialogueCutscene>().FromInstance(cutsceneDialogue);
    // Injected before activation, so code that runs when the object becomes active finds its
    // services set.
    container.Inject(cutsceneDialogue);
    dialogue->SetActive(true);
}

BookSceneDoubles::~BookSceneDoubles() {
    // The phone reads the scene's services every frame: it goes with them.
    if (_phoneChat) engine::Object::DestroyImmediate(_phoneChat->gameObject());
    // Members are destroyed only after this body ends, so the instances bound by address are still
    // alive while the container is disposed.
    container.Dispose();
    if (itemsController) itemsController->Dispose();
}

// Builds the phone once and returns the cached pointer afterwards. The pointer is stored before
// Inject, so a request for UIPhone during injection gets this phone instead of building a second
// one.
UIPhone* BookSceneDoubles::PhoneChat() {
    if (_phoneChat) return _phoneChat;
    engine::GameObject* root = InkStageViews::Build("UIPhone", nullptr);
    _phoneChat = root->GetComponent<UIPhone>();
    container.Inject(_phoneChat);
    root->SetActive(true);
    return _phoneChat;
}

// Only creates the command; nothing is queued or run. The time is passed on unchanged, including
// the default of -1.
CommandFactory::CommandPtr BookSceneDoubles::Make(const std::string& name, std::vector<std::string> parameters,
                                                  float time) {
    return container.Resolve<CommandFactory::Contract>()->Create(
        CommandFactory::CommandCreateInput(name, std::move(parameters), time));
}

// The flag is read right after Run returns, so a command that finishes later gives false.
bool BookSceneDoubles::RunNow(const CommandFactory::CommandPtr& command) {
    bool completed = false;
    int id = command->OnComplete().AddListener([&completed] { completed = true; });
    command->Run();
    // The listener refers to a local variable, so it must be gone before returning; a late
    // completion would otherwise write to a dead stack frame.
    command->OnComplete().RemoveListener(id);
    return completed;
}

} // namespace Quorvane::Talewind::testing
