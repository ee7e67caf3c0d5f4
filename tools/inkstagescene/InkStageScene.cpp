#include "InkStageScene.h"

#include "BookStageScene.h"
#include "app/GlobalSignals.h"
#include "bundles/BundleBuilder.h"
#include "ink/BookController.h"
#include "ink/BookProfileData.h"
#include "ink/CommandFactory.h"
#include "ink/host/IBookProfileSaver.h"
#include "ink/library/LibraryManager.h"
#include "inkstage/CharacterStateController.h"
#include "inkstage/CharactersController.h"
#include "inkstage/LocationsController.h"
#include "inkstage/StageTemplates.h"

#include "assets/Addressables.h"
#include "di/DiContainer.h"
#include "di/SignalBus.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "loaders/Loaders.h"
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

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool WriteFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    return bool(out);
}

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
    if (!Replace(skeleton, name + ".atlas.json", name + "-atlas.atlas.json") || !Replace(atlas, name + ".png", name + "-page.png")) {
        error = "no generated character " + name + " in " + charactersDir.string();
        return false;
    }
    fs::path art = bundle / "art" / name;
    return WriteFile(art / (name + ".skeleton.json"), skeleton) && WriteFile(art / (name + "-atlas.atlas.json"), atlas) &&
           WriteFile(art / (name + "-page.png"), ReadAll(charactersDir / name / (name + ".png"))) &&
           WriteFile(bundle / (name + ".template.json"),
                     R"({"builder": "StageCharacter", "name": ")" + name + R"(", "data": {"skeleton": "art/)" + name + "/" +
                         name + R"(.skeleton.json", "skin": "body/light", "transitionTime": 0.2, "scale": 0.63,
                         "position": [0, -4.9], "fps": 24}})");
}

bool PackContent(const Options& options, std::string& error) {
    fs::path source = fs::path(options.workDir) / "source", bundle = source / "stage";
    fs::remove_all(source);
    for (const char* name : {"hero_girl", "hero_guy"}) {
        if (!PackCharacter(options.charactersDir, bundle, name, error)) return false;
    }
    fs::create_directories(bundle);
    if (IMG_SavePNG(stagescene::LocationPicture()->surface(), (bundle / "room-picture.png").string().c_str()) != 0) {
        error = IMG_GetError();
        return false;
    }
    WriteFile(bundle / "room.template.json", R"({"builder": "StageLocation", "name": "Room", "data": {
        "picture": "room-picture.png", "pixelsPerUnit": 192, "minX": -0.3, "maxX": 0.3}})");
    try {
        bundletool::BuildBundles(source, fs::path(options.workDir) / "bundles");
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    return true;
}

/// Each outfit part lists the same skin for both characters.
LibChar Wardrobe() {
    LibChar wardrobe(1);
    auto part = [](const std::string& girl, const std::string& guy) {
        SpritePart p;
        p.minorCharSkins = {{"hero_girl", "", {girl}}, {"hero_guy", "", {guy}}};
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
    NoSaver saver;
    di::DiContainer container;
    BookProfileData profile;
    LibBook book;
    LibraryManager library;

    Services() {
        container.InstallSignalBus();
        container.DeclareSignal<BookController::AddCommandSignal>();
        container.DeclareSignal<LocationChangedSignal>();
        container.BindFactory<CommandFactory::Contract>().FromFactory<CommandFactory::CommandFactoryImpl>();
        book.id = 1;
        book.dressesCharacterId = 1;
        profile.bookID = 1;
        Equipment outfit;
        outfit.bodyID = 1, outfit.wearID = 2, outfit.accessoryIDs = {3}, outfit.hairID = 1;
        profile.equipment = outfit;
        LibraryData data;
        data.books.books.push_back(book);
        data.characters.characters.push_back(Wardrobe());
        library.LinkData(std::move(data));
        container.Bind<BookProfileData>().FromInstance(&profile);
        container.Bind<LibBook>().FromInstance(&book);
        container.Bind<LibraryManager>().FromInstance(&library);
        container.Bind<IBookProfileSaver>().FromInstance(static_cast<IBookProfileSaver*>(&saver));
        // No dressing room on this stage.
        container.Bind<DressingRoomController>().FromInstance(static_cast<DressingRoomController*>(nullptr));
    }
    ~Services() { container.Dispose(); }
};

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
    character->transform()->localPosition.x = character->CompareTag(CharactersController::LEFT_ACTOR_TAG) ? -1.25f : 1.3f;
}

} // namespace

bool BuildInkStage(const Options& options, InkStage& out, std::string& error) {
    if (!PackContent(options, error)) return false;
    loaders::RegisterAll();
    StageTemplates::Register();
    auto init = assets::Addressables::Initialize(
        {"file://" + (fs::absolute(options.workDir) / "bundles" / "catalogue.json").string(), "", fs::path(options.workDir) / "cache"});
    if (!StepUntil([&] { return init.IsDone(); }) || init.Status() != assets::AsyncOperationStatus::Succeeded) {
        error = init.OperationExceptionText();
        return false;
    }
    auto services = std::make_shared<Services>();
    stagescene::AddStageCamera();

    auto* stage = engine::GameObject::Create("Stage");
    auto* locations = engine::GameObject::Create("Locations", stage->transform())->AddComponent<LocationsController>();
    locations->anchor = engine::GameObject::Create("Anchor", locations->transform())->transform();
    auto* dark = engine::GameObject::Create("Dark", locations->transform())->AddComponent<ui::SpriteRenderer>();
    SDL_Surface* white = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(white, nullptr, SDL_MapRGBA(white->format, 255, 255, 255, 255));
    dark->sprite = ui::Sprite::Create(std::make_shared<ui::Texture>(white, "dark"), {0.5f, 0.5f}, 0.2f);
    dark->color = {0, 0, 0, 0};
    dark->sortingOrder = -5;
    locations->dark = dark;
    auto* characters = engine::GameObject::Create("Characters", stage->transform())->AddComponent<CharactersController>();
    services->container.Bind<CharactersController>().FromInstance(characters);
    services->container.Bind<LocationsController>().FromInstance(locations);
    services->container.Inject(characters);
    services->container.Inject(locations);

    // What the chapter's opening commands would do: the location, then a speaker on each side.
    auto shown = locations->ChangeLocation("room");
    characters->SetLeft();
    auto girl = characters->SetCurrentCharacterByName("hero_girl");
    if (!StepUntil([&] { return shown.IsCompleted() && girl.IsCompleted(); }) || !characters->GetCurrentCharacter() ||
        !locations->currentLocation) {
        error = "the location or hero_girl did not load";
        return false;
    }
    characters->GetCurrentCharacter()->GetComponent<CharacterStateController>()->SetState("Smile");
    characters->GetCurrentCharacter()->GetComponent<CharacterStateController>()->Refresh();
    characters->SetRight();
    auto guy = characters->SetCurrentCharacterByName("hero_guy");
    if (!StepUntil([&] { return guy.IsCompleted(); }) || !characters->GetCurrentCharacter()) {
        error = "hero_guy did not load";
        return false;
    }
    if (options.silhouette) characters->SetSilhoutte("hero_guy", true);
    for (const auto& loaded : characters->characters()) PlaceBySide(loaded.instance.Get());
    if (options.dialogue) stagescene::AddDialogue();
    engine::Application::Step(1.0 / 60.0);
    out.characters = characters;
    out.locations = locations;
    out.services = services;
    return true;
}

} // namespace inkstagescene
