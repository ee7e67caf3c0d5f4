/*
 * Writes a small content tree into a temporary directory, packs it into bundles, opens the
 * resulting catalogue and builds a book scene whose library refers to that content. SetUp keeps a
 * strict order: builders are registered, files written and packed, the catalogue opened, and then
 * MakeScene supplies the scene that FillLibrary completes. ChapterTest puts in its own scene
 * through the virtual MakeScene and inherits the rest. Asynchronous work is awaited by stepping
 * engine frames in StepUntil.
 */
#include "StageContent.h"

#include "inkstage/SpineCharacterSetup.h"
#include "inkstage/StageTemplates.h"
#include "skeleton/SkeletonAnimatorRenderer.h"

#include "assets/Addressables.h"
#include "assets/TemplateBuilders.h"
#include "bundles/BundleBuilder.h"
#include "engine/Application.h"
#include "engine/Paths.h"
#include "loaders/Loaders.h"

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace Quorvane::Talewind::stagetest {

namespace {

namespace fs = std::filesystem;

using testsupport::WriteFile;
using testsupport::ReadFile;

// Changes the first occurrence only. When `from` is absent the ASSERT fails the test but returns
// from this function alone, so `text` stays as it was and the caller carries on with it.
void Replace(std::string& text, const std::string& from, const std::string& to) {
    size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
}

/// A charart character under art/<name>/, its atlas and page renamed so every entry has an address.
void CopyArt(const fs::path& bundle, const std::string& name) {
    fs::path from = fs::path(HOUSE_BINARY_DIR) / "data" / "characters" / name;
    std::string skeleton = ReadFile(from / (name + ".skeleton.json"));
    std::string atlas = ReadFile(from / (name + ".atlas.json"));
    ASSERT_FALSE(skeleton.empty()) << "no generated character " << name;
    // The skeleton refers to its atlas, and the atlas to its page, by file name, so each reference
    // has to change together with the name the file is written under. hero_girl.atlas.json becomes
    // hero_girl-atlas.atlas.json, which no longer shares the part before the first dot with the
    // skeleton.
    Replace(skeleton, name + ".atlas.json", name + "-atlas.atlas.json");
    Replace(atlas, name + ".png", name + "-page.png");
    fs::path to = bundle / "art" / name;
    WriteFile(to / (name + ".skeleton.json"), skeleton);
    WriteFile(to / (name + "-atlas.atlas.json"), atlas);
    WriteFile(to / (name + "-page.png"), ReadFile(from / (name + ".png")));
}

void WritePng(const fs::path& path, int width, int height, SDL_Color color) {
    fs::create_directories(path.parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, color.r, color.g, color.b, color.a));
    ASSERT_EQ(IMG_SavePNG(s, path.string().c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
}

// Joins the pieces without escaping, so `builder` and `name` must need none and `data` must itself
// be a JSON value. Template("Plain", "Sign", "{}") gives {"builder": "Plain", "name": "Sign",
// "data": {}}.
std::string Template(const std::string& builder, const std::string& name, const std::string& data) {
    return R"({"builder": ")" + builder + R"(", "name": ")" + name + R"(", "data": )" + data + "}";
}

constexpr const char* kCutsceneController = R"({
  "clips": [{"name": "Normal", "length": 4, "loop": false}],
  "layers": [{"name": "Base Layer", "weight": 1, "defaultState": "animation",
              "states": [{"name": "animation", "clip": "Normal"}]}]
})";

constexpr const char* kWingsController = R"({
  "clips": [{"name": "Flap", "length": 0.5, "loop": false}, {"name": "Rest", "length": 1, "loop": true}],
  "layers": [{"name": "Base Layer", "weight": 1, "defaultState": "Rest",
              "states": [{"name": "Rest", "clip": "Rest"}, {"name": "Flap", "clip": "Flap"}]}]
})";

SpritePart PartFor(const std::string& character, std::vector<std::string> skins) {
    SpritePart part;
    part.minorCharSkins.push_back({character, "", std::move(skins)});
    return part;
}

} // namespace

void StageTest::WriteContent() {
    fs::path stage = src / "stage";
    for (const char* art : {"hero_girl", "hero_guy", "friend"}) CopyArt(stage, art);
    WriteFile(stage / "mia.template.json", Template("StageCharacter", "Mia", R"({
        "skeleton": "art/hero_girl/hero_girl.skeleton.json", "skin": "body/light", "transitionTime": 0.25,
        "wardrobe": true})"));
    WriteFile(stage / "leo.template.json", Template("StageCharacter", "Leo", R"({
        "skeleton": "art/hero_guy/hero_guy.skeleton.json", "skin": "body/light"})"));
    // Equal minDelay and maxDelay leave no room for a varying delay. The kinds cover wings with an
    // animator (blue, red), without one (bare), and wings_none, for which no template is written
    // and no animation is listed.
    WriteFile(stage / "kim.template.json", Template("StageCharacter", "Kim", R"({
        "skeleton": "art/friend/friend.skeleton.json", "skin": "body/base",
        "wings": {"minDelay": 0.5, "maxDelay": 0.5, "kinds": [
            {"wingsName": "wings_blue", "accessoryId": 7, "associatedAnimations": [{"charAnimation": "Normal", "wingsAnimation": "Flap"}]},
            {"wingsName": "wings_red", "accessoryId": 8, "associatedAnimations": [{"charAnimation": "Normal", "wingsAnimation": "Flap"}]},
            {"wingsName": "wings_bare", "accessoryId": 9, "associatedAnimations": [{"charAnimation": "Normal", "wingsAnimation": "Flap"}]},
            {"wingsName": "wings_none", "accessoryId": 10}]}})"));
    // "setup" is read by the Plain builder registered in SetUp, which then adds a
    // SpineCharacterSetup; sign below passes an empty object and gets none.
    WriteFile(stage / "ghost.template.json", Template("Plain", "Ghost", R"({"setup": true})"));
    WritePng(stage / "park-picture.png", 64, 32, {40, 160, 60, 255});
    WritePng(stage / "hall-picture.png", 32, 32, {160, 120, 90, 255});
    WritePng(stage / "feather.png", 8, 8, {230, 230, 255, 255});
    WriteFile(stage / "park.template.json", Template("StageLocation", "Park", R"({"picture": "park-picture.png", "minX": -2, "maxX": 2})"));
    WriteFile(stage / "hall.template.json", Template("StageLocation", "Hall", R"({"picture": "hall-picture.png"})"));
    WriteFile(stage / "sign.template.json", Template("Plain", "Sign", "{}"));
    WriteFile(stage / "wings.controller.json", kWingsController);
    for (const char* wings : {"wings_red", "wings_blue"}) {
        WriteFile(stage / (std::string(wings) + ".template.json"),
                  Template("StageWings", wings, R"({"controller": "wings.controller.json", "picture": "feather.png"})"));
    }
    WriteFile(stage / "wings_bare.template.json", Template("Plain", "Bare", "{}"));
    WritePng(stage / "ring.png", 16, 16, {220, 190, 40, 255});
    WritePng(stage / "letter.png", 24, 16, {240, 240, 230, 255});
    WriteFile(stage / "items.template.json", Template("SpriteCollection", "Items", R"({"label": "items", "sprites": [
        {"name": "ring", "picture": "ring.png"}, {"name": "letter", "picture": "letter.png", "pixelsPerUnit": 50}]})"));
    WriteFile(stage / "cutscene.controller.json", kCutsceneController);
    WriteFile(stage / "intro.template.json", Template("Cutscene", "Intro", R"({
        "controller": "cutscene.controller.json", "skeleton": "art/hero_girl/hero_girl.skeleton.json", "skin": "body/light",
        "mainCharacter": [-1, -2], "secondCharacter": [1, -2], "author": [0, 3]})"));
    // Has to come last: the bundles are made from what lies in `src` at this moment, and SetUp
    // opens the catalogue found in `out`.
    bundletool::BuildBundles(src.path(), out.path());
}

// Fills the scene's own book in place, then links a library holding a copy of it. Additions made
// to scene->book after this call, such as the items of the graphic-choices tests, are not in that
// copy.
void StageTest::FillLibrary() {
    LibBook& book = scene->book;
    book.id = 5;
    book.dressesCharacterId = 1;
    for (auto [name, spine] : {std::pair{"Mia", "mia"}, {"Leo", "leo"}, {"Kim", "kim"}, {"Ghost", "ghost"}}) {
        LibCharacter character;
        character.name = name;
        character.spineName = spine;
        book.characters.push_back(character);
    }
    // Index 0 is Mia only as long as she heads the list above and the book arrives without
    // characters.
    book.characters[0].framerates.push_back({"Smile", 12});
    scene->profile.bookID = 5;

    LibChar wardrobe(1);
    auto dress = [&](int32_t id, LibCharDress::DressType type, std::vector<SpritePart> arts) {
        LibCharDress d(id);
        d.type = type;
        d.arts = std::move(arts);
        wardrobe.dresses.dresses.push_back(d);
    };
    using Type = LibCharDress::DressType;
    dress(1, Type::Body, {PartFor("leo", {"body/dark"})});
    // The ordinary skin and the cutscene skin differ, green against red, so a test can tell which
    // of the two lists was applied; the hat below has the same skin in both.
    SpritePart redDress = PartFor("kim", {"wear/green_dress"});
    redDress.cutsceneSkins.push_back({"intro", "wear/red_dress"});
    SpritePart hat = PartFor("mia", {"acc/head/hat"});
    hat.cutsceneSkins.push_back({"intro", "acc/head/hat"});
    dress(2, Type::Wear, {PartFor("leo", {"wear/navy_suit"}), redDress});
    dress(3, Type::Accessory, {PartFor("leo", {"acc/face/glasses"})});
    dress(4, Type::Accessory, {hat});
    LibCharHair hair(1);
    LibCharHair::Color brown, blond;
    brown.spines.push_back(PartFor("leo", {"hair/short/brown"}));
    blond.spines.push_back(PartFor("leo", {"hair/short/blond"}));
    hair.colors = {brown, blond};
    wardrobe.dresses.hairs.push_back(hair);
    LibraryData data;
    data.books.books.push_back(book);
    data.characters.characters.push_back(wardrobe);
    scene->library.LinkData(std::move(data));
}

void StageTest::SetUp() {
    EngineTest::SetUp();
    loaders::RegisterAll();
    StageTemplates::Register();
    assets::TemplateBuilders::Register("Plain", [](engine::GameObject& root, const nlohmann::json& data,
                                                    const assets::AssetSource&) {
        root.AddComponent<Plain>();
        if (data.value("setup", false)) root.AddComponent<SpineCharacterSetup>();
    });
    WriteContent();
    auto init = assets::Addressables::Initialize({"file://" + (out.path() / "catalogue.json").string(), "", cache.path()});
    // Being done does not mean success, so the status is asserted separately, with the operation's
    // exception text.
    ASSERT_TRUE(StepUntil([&] { return init.IsDone(); }));
    ASSERT_EQ(init.Status(), assets::AsyncOperationStatus::Succeeded) << init.OperationExceptionText();
    // A fatal failure above leaves `scene` null; TearDown still runs then, and resetting an empty
    // unique_ptr does nothing.
    scene = MakeScene();
    FillLibrary();
    // Borrowed from the scene: both pointers are good only until TearDown resets it.
    characters = scene->characters;
    locations = scene->locations;
}

std::unique_ptr<testing::BookSceneDoubles> StageTest::MakeScene() { return std::make_unique<testing::BookSceneDoubles>(); }

void StageTest::TearDown() {
    // The scene goes while the asset system and the builders are still there, since its objects
    // are destroyed only by the step below.
    scene.reset();
    engine::Application::Step(0); // the scene's objects go at the end of a frame
    assets::Addressables::Shutdown();
    assets::TemplateBuilders::Unregister("Plain");
    StageTemplates::Unregister();
    EngineTest::TearDown();
}

// The condition is tested before the first step, so one that already holds costs no frame. Game
// time moves 1/60 s a round whatever the wall clock says; the short sleep leaves processor time to
// other threads.
bool StageTest::StepUntil(const std::function<bool()>& done) {
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done()) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        engine::Application::Step(1.0 / 60.0);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

// False covers two cases: the character is not loaded, or it has no material override. A loaded
// character must have a skeleton renderer, so this does not suit ghost.
bool StageTest::HasSilhouette(const std::string& spineName) const {
    engine::GameObject* c = characters->FindLoaded(spineName);
    return c && !c->GetComponent<skeleton::SkeletonAnimatorRenderer>()->rig.customMaterialOverride.empty();
}

float StageTest::X() const { return locations->currentLocation->transform()->localPosition.x; }

engine::GameObject* StageTest::Load(const std::string& spineName) {
    auto task = characters->GetCharacterByName(spineName);
    if (!Finish(task)) return nullptr;
    return task.Result();
}

} // namespace Quorvane::Talewind::stagetest

namespace Quorvane::Talewind::stagetest {

void ChapterTest::SetUp() { StageTest::SetUp(); }

// Called from within StageTest::SetUp, before FillLibrary adds the characters to this same book;
// both use id 5. profile.chapter is an index, so 0 means the only chapter.
std::unique_ptr<testing::BookSceneDoubles> ChapterTest::MakeScene() {
    LibBook book;
    book.id = 5;
    LibChapter chapter;
    chapter.name = _chapter;
    chapter.inkByLanguage = {{10, _chapter + ".en", "Books/" + _chapter + "/" + _chapter + ".en.json"}};
    book.chapters = {chapter};
    BookProfileData profile;
    profile.bookID = 5;
    profile.chapter = 0;
    // The chapter's story is one of the app's resources.
    engine::Paths::SetDataPath(std::filesystem::path(HOUSE_FIXTURES_DIR) / "inkstage");
    auto made = std::make_unique<testing::RunnerScene>(profile, engine::SystemLanguage::English, book);
    // Keeps the derived type at hand without owning it: `scene` takes the ownership, and the
    // pointer is invalid once TearDown resets that.
    runnerScene = made.get();
    return made;
}

void ChapterTest::Next() {
    runnerScene->Tap();
    Step(300);
}

std::string ChapterTest::LastText() const {
    auto shown = runnerScene->PanelCalls("ShowText");
    return shown.empty() ? "" : shown.back();
}

// Counts in whole frames and returns 0 if the last line already contains `words`. The limit is
// checked before a step, so with a frame of 1 s a step is still taken at 60 and a line it brings
// gives 61. `frame` must be positive or the count never advances.
double ChapterTest::SecondsUntilText(const std::string& words, double frame) {
    double elapsed = 0;
    while (LastText().find(words) == std::string::npos) {
        if (elapsed > 60) return -1;
        engine::Application::Step(frame);
        elapsed += frame;
    }
    return elapsed;
}

} // namespace Quorvane::Talewind::stagetest
