/*
 * Packs generated characters, a sample room and a cutscene into bundles, loads them through
 * Addressables and sets up the stage's controllers around them. The three stage builders share
 * OpenStage, which packs and opens the content, creates the services and wires the location and
 * character controllers. Each builder then adds its own part: two speakers, a dressing room or a
 * playing cutscene. Loading takes several frames, so the builders step the application through
 * StepUntil and return false when a load does not finish or brings nothing. The services go to the
 * caller in the result, because the container and the data bound in it live there.
 */
#include "InkStageScene.h"

#include "BookStageScene.h"
#include "app/GlobalSignals.h"
#include "bundles/BundleBuilder.h"
#include "ink/BookController.h"
#include "ink/BookProfileData.h"
#include "ink/CommandFactory.h"
#include "ink/host/IBookProfileSaver.h"
#include "ink/host/IGoodsProvider.h"
#include "ink/host/IBookProfileSaver.h"
#include "ink/library/LibraryManager.h"
#include "inkstage/CharacterStateController.h"
#include "inkstage/CharactersController.h"
#include "inkstage/CutscenePlayer.h"
#include "inkstage/DressingRoomScreen.h"
#include "inkstage/SpineCharacterSetup.h"
#include "inkstage/InkStageViews.h"
#include "inkstage/LocationsController.h"
#include "inkstage/ScreenFxRig.h"
#include "inkstage/StageTemplates.h"
#include "inkstage/UIDialogueCutscene.h"

#include "assets/Addressables.h"
#include "di/DiContainer.h"
#include "di/SignalBus.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "loaders/Loaders.h"
#include "ui/Camera.h"
#include "ui/Canvas.h"
#include "ui/Sprite.h"
#include "ui/SpriteRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace inkstagescene {

namespace {

namespace fs = std::filesystem;
using namespace Quorvane::Talewind;

// A file that cannot be opened gives an empty string, not an error. PackCharacter notices a
// missing skeleton or atlas because Replace then finds nothing in the text.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Creates the missing parent folders first and replaces an existing file. Binary mode matters,
// because the PNG pages are written through here as well as the JSON.
bool WriteFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    return bool(out);
}

// Replaces the first occurrence and leaves later ones alone. False means that `from` does not
// occur and the text is unchanged.
bool Replace(std::string& text, const std::string& from, const std::string& to) {
    size_t at = text.find(from);
    if (at == std::string::npos) return false;
    text.replace(at, from.size(), to);
    return true;
}

/// A charart character under art/<name>/ with entry names of their own, and its stage template.
bool PackCharacter(const fs::path& charactersDir, const fs::path& bundle, const std::string& name, std::string& error) {
    std::string skeleton = ReadAll(charactersDir / name / (name + ".skeleton.json"));
    std::string atlas = ReadAll(charactersDir / name / (name + ".atlas.json"));
    // The files get new names, so the references inside them must follow. For hero_girl the
    // skeleton's "hero_girl.atlas.json" becomes "hero_girl-atlas.atlas.json", and the atlas's
    // "hero_girl.png" becomes "hero_girl-page.png". These have to equal the file names written
    // below, or the skeleton would not find its atlas or the atlas its page.
    if (!Replace(skeleton, name + ".atlas.json", name + "-atlas.atlas.json") || !Replace(atlas, name + ".png", name + "-page.png")) {
        error = "no generated character " + name + " in " + charactersDir.string();
        return false;
    }
    fs::path art = bundle / "art" / name;
    // The writes are chained, so the first one that does not succeed stops the rest.
    return WriteFile(art / (name + ".skeleton.json"), skeleton) && WriteFile(art / (name + "-atlas.atlas.json"), atlas) &&
           WriteFile(art / (name + "-page.png"), ReadAll(charactersDir / name / (name + ".png"))) &&
           WriteFile(bundle / (name + ".template.json"),
                     R"({"builder": "StageCharacter", "name": ")" + name + R"(", "data": {"skeleton": "art/)" + name + "/" +
                         name + R"(.skeleton.json", "skin": "body/light", "transitionTime": 0.2, "scale": 0.63,
                         "position": [0, -4.9], "fps": 24}})");
}

// Writes everything under <workDir>/source/stage and builds the bundles from there into
// <workDir>/bundles, where OpenStageBundles looks for the catalogue.
bool PackContent(const Options& options, std::string& error) {
    fs::path source = fs::path(options.workDir) / "source", bundle = source / "stage";
    // Clears what an earlier run left in the source folder, which would otherwise be packed again.
    fs::remove_all(source);
    for (const char* name : {"hero_girl", "hero_guy"}) {
        if (!PackCharacter(options.charactersDir, bundle, name, error)) return false;
    }
    // IMG_SavePNG does not create folders as WriteFile does, so the folder must exist before the
    // picture is saved.
    fs::create_directories(bundle);
    if (IMG_SavePNG(stagescene::LocationPicture()->surface(), (bundle / "room-picture.png").string().c_str()) != 0) {
        error = IMG_GetError();
        return false;
    }
    WriteFile(bundle / "room.template.json", R"({"builder": "StageLocation", "name": "Room", "data": {
        "picture": "room-picture.png", "pixelsPerUnit": 192, "minX": -0.3, "maxX": 0.3}})");
    // Uses the hero_girl art packed in the loop above. The path must match the one PackCharacter
    // writes, art/<name>/<name>.skeleton.json; the cutscene template below depends on it too.
    WriteFile(bundle / "figure.template.json", R"({"builder": "StageCharacter", "name": "Figure", "data": {
        "skeleton": "art/hero_girl/hero_girl.skeleton.json", "skin": "body/light", "wardrobe": true, "scale": 0.7,
        "position": [0, -5.3], "fps": 24}})");
    // The cutscene: hero_girl plays her calm animation once; the anchors are local to the scaled root,
    // the hero's above her head, the second actor's right of it, the author's at the top.
    WriteFile(bundle / "lamp-clips.controller.json", R"({"clips": [{"name": "Normal", "length": 4, "loop": false}],
        "layers": [{"name": "Base Layer", "weight": 1, "defaultState": "animation",
                    "states": [{"name": "animation", "clip": "Normal"}]}]})");
    // Refers by file name to the controller written just above. Its one clip is 4 long and does
    // not loop.
    WriteFile(bundle / "lamp.template.json", R"({"builder": "Cutscene", "name": "Lamp", "data": {
        "controller": "lamp-clips.controller.json", "skeleton": "art/hero_girl/hero_girl.skeleton.json", "skin": "body/light",
        "scale": 0.63, "position": [-1.25, -4.9], "mainCharacter": [1.6, 10.4], "secondCharacter": [4.4, 8],
        "author": [2, 14]}})");
    try {
        // BuildBundles reports problems by exceptions; they are turned into `error` here, so
        // callers have one way to learn of a failure.
        bundletool::BuildBundles(source, fs::path(options.workDir) / "bundles");
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    return true;
}

/// Each outfit part lists the same skin for both characters.
LibChar Wardrobe() {
    // The sample wardrobe behind the outfit that Services puts on: dresses 1, 2 and 3 and hair 1.
    // An id changed here has to be changed there as well.
    LibChar wardrobe(1);
    // Makes one part with a skin for each character, and gives the cutscene "lamp" the girl's.
    // part("wear/red_dress", "wear/navy_suit") puts the red dress on hero_girl and in the
    // cutscene, and the suit on hero_guy.
    auto part = [](const std::string& girl, const std::string& guy) {
        SpritePart p;
        p.minorCharSkins = {{"hero_girl", "", {girl}}, {"hero_guy", "", {guy}}};
        p.cutsceneSkins = {{"lamp", girl}};
        return p;
    };
    auto dress = [&](int32_t id, LibCharDress::DressType type, SpritePart p) {
        LibCharDress d(id);
        d.type = type;
        d.arts = {std::move(p)};
        wardrobe.dresses.dresses.push_back(std::move(d));
    };
    dress(1, LibCharDress::DressType::Body, part("body/light", "body/light"));
    dress(2, LibCharDress::DressType::Wear, part("wear/red_dress", "wear/navy_suit"));
    dress(3, LibCharDress::DressType::Accessory, part("acc/neck/pendant", "acc/face/glasses"));
    LibCharHair hair(1);
    LibCharHair::Color color;
    color.spines = {part("hair/long/blond", "hair/short/brown")};
    hair.colors = {color};
    wardrobe.dresses.hairs = {hair};
    return wardrobe;
}

/// The stage's saves after a location change go nowhere: there is no host.
struct NoSaver : IBookProfileSaver {
    void Save() override {}
    void SetBookProfile(BookProfileData&) override {}
};

/// What the book scene's installer would bind for the stage.
struct Services {
    // The container is given the addresses of the profile, book, library and saver in this object,
    // not objects of its own. The object must therefore stay at one address, which is why it is
    // created by make_shared and passed around by pointer.
    NoSaver saver;
    di::DiContainer container;
    BookProfileData profile;
    LibBook book;
    LibraryManager library;

    Services() {
        // The bus comes first, then the signals declared in the same container.
        container.InstallSignalBus();
        container.DeclareSignal<BookController::AddCommandSignal>();
        container.DeclareSignal<LocationChangedSignal>();
        container.BindFactory<CommandFactory::Contract>().FromFactory<CommandFactory::CommandFactoryImpl>();
        profile.mainCharacterName = "Mia";
        // The book's fields are filled before it is copied into the library data below; a later
        // change to `book` would not reach that copy.
        book.id = 1;
        book.dressesCharacterId = 1;
        profile.bookID = 1;
        Equipment outfit;
        // These ids are the ones Wardrobe() defines: body 1, wear 2, accessory 3 and hair 1.
        outfit.bodyID = 1, outfit.wearID = 2, outfit.accessoryIDs = {3}, outfit.hairID = 1;
        profile.equipment = outfit;
        LibraryData data;
        data.books.books.push_back(book);
        data.characters.characters.push_back(Wardrobe());
        // The data is moved into the library, so it must be complete by now.
        library.LinkData(std::move(data));
        container.Bind<BookProfileData>().FromInstance(&profile);
        container.Bind<LibBook>().FromInstance(&book);
        container.Bind<LibraryManager>().FromInstance(&library);
        container.Bind<IBookProfileSaver>().FromInstance(static_cast<IBookProfileSaver*>(&saver));
        // No dressing room on this stage.
        container.Bind<DressingRoomController>().FromInstance(static_cast<DressingRoomController*>(nullptr));
    }
    // The body of a destructor runs before the members are destroyed, so the container is disposed
    // while the objects bound in it still exist.
    ~Services() { container.Dispose(); }
};

/// The host's wallet and profile saver, as far as the dressing room needs them.
struct Host : IGoodsProvider, IBookProfileSaver {
    // The balance starts at the amount the caller sets and falls by the item's price with each
    // purchase reported: 100 less an item of 30 leaves 70.
    int32_t CrystalsCount() const override { return crystals; }
    void OnPlayerBoughtItem(const IGameItem& item, int32_t) override { crystals -= item.CrystalsPrice(); }
    void DoRewardOnFinishChapter() override {}
    void ShowShop() override {}
    void SendAnalyticsEvent(Analytics::MAnalytics::EventType, const std::vector<std::pair<std::string, std::string>>&) override {}
    void Save() override {}
    void SetBookProfile(BookProfileData&) override {}
    int32_t crystals = 0;
};

// Drives the application in steps of 1/60 s until `done` holds. The condition is tested before a
// step, so work already finished costs no frame. The limit is 30 seconds of real time, whatever
// the number of steps, and passing it gives false. The short sleep leaves time for other threads.
bool StepUntil(const std::function<bool()>& done) {
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done()) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        engine::Application::Step(1.0 / 60.0);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

/// Where the dialogue panel would hold each side's speaker.
void PlaceBySide(engine::GameObject* character) {
    // A character tagged as the left actor goes to x = -1.25, any other to 1.3. The tag must be
    // set by then; y and z keep their values.
    character->transform()->localPosition.x = character->CompareTag(CharactersController::LEFT_ACTOR_TAG) ? -1.25f : 1.3f;
}

} // namespace

// Packs and opens the content without building a stage. The loaders and the stage templates are
// registered before Addressables starts, so that they are known when the first asset is loaded.
bool OpenStageBundles(const Options& options, std::string& error) {
    if (!PackContent(options, error)) return false;
    loaders::RegisterAll();
    StageTemplates::Register();
    // A file URL needs an absolute path, while `workDir` may be relative.
    auto init = assets::Addressables::Initialize(
        {"file://" + (fs::absolute(options.workDir) / "bundles" / "catalogue.json").string(), "", fs::path(options.workDir) / "cache"});
    // Being done includes having failed, so the status is tested as well. Running out of time also
    // ends here.
    if (!StepUntil([&] { return init.IsDone(); }) || init.Status() != assets::AsyncOperationStatus::Succeeded) {
        error = init.OperationExceptionText();
        return false;
    }
    return true;
}

namespace {

/// The content packed and loaded, the services, the stage camera and the location controller.
bool OpenStage(const Options& options, std::shared_ptr<Services>& services, engine::GameObject*& stage,
               LocationsController*& locations, std::string& error) {
    // The bundles come first: if they do not open, no services or scene objects have been created.
    // The stage and controller pointers handed back are plain references to objects in the scene.
    if (!OpenStageBundles(options, error)) return false;
    services = std::make_shared<Services>();
    stagescene::AddStageCamera();

    stage = engine::GameObject::Create("Stage");
    locations = engine::GameObject::Create("Locations", stage->transform())->AddComponent<LocationsController>();

    locations->anchor = engine::GameObject::Create("Anchor", locations->transform())->transform();
    auto* dark = engine::GameObject::Create("Dark", locations->transform())->AddComponent<ui::SpriteRenderer>();
    // The picture is plain white, so the sprite's colour alone decides what is seen. It starts as
    // black with alpha 0, which is invisible.
    SDL_Surface* white = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(white, nullptr, SDL_MapRGBA(white->format, 255, 255, 255, 255));
    dark->sprite = ui::Sprite::Create(std::make_shared<ui::Texture>(white, "dark"), {0.5f, 0.5f}, 0.2f);
    dark->color = {0, 0, 0, 0};
    dark->sortingOrder = -5;
    locations->dark = dark;
    auto* characters = engine::GameObject::Create("Characters", stage->transform())->AddComponent<CharactersController>();
    services->container.Bind<CharactersController>().FromInstance(characters);
    services->container.Bind<LocationsController>().FromInstance(locations);
    // Injection comes after both controllers are bound, so that either can be given the other.
    services->container.Inject(characters);
    services->container.Inject(locations);
    return true;
}

// A completed change is not yet proof of a room, so the current location is checked too. Used by
// the builders that need the room before anything else; BuildInkStage loads it together with the
// first speaker.
bool ShowRoom(LocationsController* locations, std::string& error) {
    auto shown = locations->ChangeLocation("room");
    if (!StepUntil([&] { return shown.IsCompleted(); }) || !locations->currentLocation) {
        error = "the location did not load";
        return false;
    }
    return true;
}

} // namespace

bool BuildInkStage(const Options& options, InkStage& out, std::string& error) {
    std::shared_ptr<Services> services;
    engine::GameObject* stage = nullptr;
    LocationsController* locations = nullptr;
    if (!OpenStage(options, services, stage, locations, error)) return false;
    auto* characters = services->container.Resolve<CharactersController>();

    // What the chapter's opening commands would do: the location, then a speaker on each side.
    auto shown = locations->ChangeLocation("room");
    // The side is chosen before the character is asked for. The room and the girl are requested
    // one after the other and then load during the same wait.
    characters->SetLeft();
    auto girl = characters->SetCurrentCharacterByName("hero_girl");
    // Completion says that the requests have ended, not that they brought something, hence the two
    // further checks.
    if (!StepUntil([&] { return shown.IsCompleted() && girl.IsCompleted(); }) || !characters->GetCurrentCharacter() ||
        !locations->currentLocation) {
        error = "the location or hero_girl did not load";
        return false;
    }
    // Has to happen before hero_guy is requested: GetCurrentCharacter refers to the speaker set
    // last, and afterwards that is no longer the girl.
    characters->GetCurrentCharacter()->GetComponent<CharacterStateController>()->SetState("Smile");
    characters->GetCurrentCharacter()->GetComponent<CharacterStateController>()->Refresh();
    characters->SetRight();
    auto guy = characters->SetCurrentCharacterByName("hero_guy");
    if (!StepUntil([&] { return guy.IsCompleted(); }) || !characters->GetCurrentCharacter()) {
        error = "hero_guy did not load";
        return false;
    }
    if (options.silhouette) characters->SetSilhoutte("hero_guy", true);
    // Runs over all loaded characters, so it waits until both are there.
    for (const auto& loaded : characters->characters()) PlaceBySide(loaded.instance.Get());
    if (options.dialogue) stagescene::AddDialogue();
    // One step, so that the positions just set have gone through a frame before the caller uses
    // the stage.
    engine::Application::Step(1.0 / 60.0);
    out.characters = characters;
    out.locations = locations;
    // The caller has to keep this for as long as the stage is in use: the profile, book, library
    // and container live in it.
    out.services = services;
    return true;
}

// Opens the room with the caller's wardrobe, outfit and balance in place of the sample ones. The
// characters of the art stay those packed for the stage.
bool BuildDressingRoomStage(const Options& options, const LibChar& wardrobe, const Equipment& outfit, int crystals,
                            DressingRoomStage& out, std::string& error) {
    std::shared_ptr<Services> services;
    engine::GameObject* stage = nullptr;
    LocationsController* locations = nullptr;
    if (!OpenStage(options, services, stage, locations, error) || !ShowRoom(locations, error)) return false;
    LibraryData data;
    data.books.books.push_back(services->book);
    data.characters.characters.push_back(wardrobe);
    // The library is linked a second time, now with the caller's wardrobe, and the profile is
    // changed in place. Both are the objects bound in the container, and both must be ready before
    // the room is set up and opened.
    services->library.LinkData(std::move(data));
    services->profile.equipment = outfit;
    auto host = std::make_shared<Host>();
    host->crystals = crystals;

    auto* characters = services->container.Resolve<CharactersController>();
    DressingRoomController* room = BuildDressingRoom(stage->transform());
    // The host is passed twice because it serves as both wallet and profile saver.
    room->Setup(*characters, services->library, *services->container.Resolve<di::SignalBus>(), services->profile,
                *host, *host);
    // Services binds a null dressing room in the container, so the character controller receives
    // the real one here. The room's own Setup goes first.
    characters->Setup(services->profile, room, services->book, services->library);
    room->OpenForCurrentEquipment(1);
    // The view turning active is not enough, as the figure's skins are set up separately; the wait
    // covers both.
    if (!StepUntil([&] { return room->view->activeSelf() && room->skinsSetup; })) {
        error = "the dressing room's figure did not load";
        return false;
    }
    // Fifty steps of 1/60 s come to about 0.83 s of stage time.
    for (int frame = 0; frame < 50; ++frame) engine::Application::Step(1.0 / 60.0); // the slides
    out.stage.characters = characters;
    out.stage.locations = locations;
    out.room = room;
    // The wallet outlives the services that hand it on.
    out.stage.services = std::make_shared<std::pair<std::shared_ptr<Host>, std::shared_ptr<Services>>>(host, services);
    return true;
}

// Starts the cutscene with the given step and shows `line` as the main character's. This builder
// does not fill `out.stage.characters`, so a caller should not count on it.
bool BuildCutsceneStage(const Options& options, float stepSeconds, const std::string& line, CutsceneStage& out,
                        std::string& error) {
    std::shared_ptr<Services> services;
    engine::GameObject* stage = nullptr;
    LocationsController* locations = nullptr;
    if (!OpenStage(options, services, stage, locations, error) || !ShowRoom(locations, error)) return false;
    auto* player = engine::GameObject::Create("Cutscenes", stage->transform())->AddComponent<MCutscenePlayer>();
    // The player is bound under its base type, which the cast spells out, before the dialogue is
    // injected further down.
    services->container.Bind<CCutscenePlayer>().FromInstance(static_cast<CCutscenePlayer*>(player));
    services->container.Inject(player);
    // The stage camera is the scene's main camera: the cutscene dialogue places its bubbles with it.
    auto* camera = engine::FindObjectOfType<ui::Camera>();
    camera->gameObject()->tag = "MainCamera";
    out.effects = ScreenFxRig::Build(*camera);

    auto* canvas = engine::GameObject::Create("Cutscene dialogue")->AddComponent<ui::Canvas>();
    canvas->sortingOrder = 10;
    engine::GameObject* root = InkStageViews::Build("UIDialogueCutscene", canvas->transform());
    auto* dialogue = root->GetComponent<UIDialogueCutscene>();
    // Injected before the object is activated, so that its dependencies are there when it starts.
    services->container.Inject(dialogue);
    root->SetActive(true);

    // What "StartCutscene(lamp, <step>)" and "ShowCutsceneDialogue" would do, then the hero's line.
    bool stepped = false;
    rx::CompositeDisposable listening;
    // Subscribed before Play is executed, so a completion raised during that call is not missed.
    player->OnComplete.Subscribe([&stepped] { stepped = true; }).AddTo(listening);
    player->Play.Execute(std::make_tuple(std::string("lamp"), stepSeconds));
    // The signal alone does not show that a cutscene was loaded, so the current one is checked as
    // well.
    if (!StepUntil([&] { return stepped; }) || !player->currentCutscene()) {
        error = "the cutscene lamp did not load";
        return false;
    }
    // The dialogue is initialised once the cutscene is current, and after that it gets its line.
    // The single step that follows runs a frame with the text in place.
    dialogue->Init();
    dialogue->ShowText(services->profile.mainCharacterName, "", line, 0, true);
    engine::Application::Step(1.0 / 60.0);
    out.stage.locations = locations;
    out.stage.services = services;
    out.player = player;
    out.dialogue = dialogue;
    return true;
}

} // namespace inkstagescene
