// inkstageshot OUT.png [--silhouette] [--no-dialogue] [--cutscene] [--dressing-room]: the ink book
// stage at 1080x1920 offscreen, one frame saved as PNG after a second of play. --cutscene: a cutscene
// frozen after its first step with the hero's line in the cutscene dialogue, and the sleep vignette
// closing, caught half closed. --dressing-room: the dressing room's Wear page on a priced dress, with
// its buy button.
#include "InkStageScene.h"

#include "inkstage/DressingRoomController.h"
#include "inkstage/ScreenFX.h"

#include "assets/Addressables.h"
#include "engine/Application.h"
#include "ui/render/Display.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace {

using namespace Quorvane::Talewind;

/// A wardrobe of hero_girl's skins: one body, three wears (two priced), a pendant, long hair in three
/// colours, all in dress set 1.
LibChar Wardrobe() {
    LibChar wardrobe(1);
    wardrobe.freeAnimation = "Normal";
    wardrobe.paidAnimation = "Happy";
    wardrobe.dresses.wardrobePrefab = "figure";
    auto dress = [&](int32_t id, LibCharDress::DressType type, int32_t price, const char* skin, const char* description) {
        LibCharDress d(id);
        d.type = type;
        d.price = price;
        d.description = description;
        SpritePart part;
        part.wardrobeSkin = part.gameSkin = skin;
        d.arts = {part};
        wardrobe.dresses.dresses.push_back(d);
    };
    using Type = LibCharDress::DressType;
    dress(10, Type::Body, 0, "body/light", "Fair skin");
    dress(20, Type::Wear, 0, "wear/blue_dress", "A blue summer dress");
    dress(21, Type::Wear, 25, "wear/red_dress", "The red silk dress for the lighthouse ball");
    dress(22, Type::Wear, 40, "wear/office_suit", "A grey suit with a white blouse");
    dress(30, Type::Accessory, 0, "acc/neck/pendant", "Grandmother's pendant");
    LibCharHair hair(40);
    hair.description = "Long hair";
    for (const char* skin : {"hair/long/blond", "hair/long/red", "hair/long/black"}) {
        LibCharHair::Color color;
        SpritePart part;
        part.wardrobeSkin = part.gameSkin = skin;
        color.spines = {part};
        hair.colors.push_back(color);
    }
    wardrobe.dresses.hairs = {hair};
    LibCharDressSet set(1);
    set.dresses = {10, 20, 21, 22, 30};
    set.hairs = {40};
    wardrobe.dresses.sets = {set};
    return wardrobe;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: inkstageshot OUT.png [--silhouette] [--no-dialogue] [--cutscene] [--dressing-room]\n");
        return 2;
    }
    inkstagescene::Options options;
    options.charactersDir = std::string(HOUSE_BINARY_DIR) + "/data/characters";
    options.workDir = (std::filesystem::temp_directory_path() / "inkstageshot").string();
    bool cutscene = false, dressingRoom = false;
    for (int i = 2; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--silhouette")) options.silhouette = true;
        if (!std::strcmp(argv[i], "--no-dialogue")) options.dialogue = false;
        if (!std::strcmp(argv[i], "--cutscene")) cutscene = true;
        if (!std::strcmp(argv[i], "--dressing-room")) dressingRoom = true;
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ui::DisplayOptions display;
    display.mode = ui::DisplayMode::Offscreen;
    display.width = 1080;
    display.height = 1920;
    if (!ui::Display::Open(display)) return 1;
    inkstagescene::InkStage stage;
    inkstagescene::CutsceneStage cutsceneStage;
    inkstagescene::DressingRoomStage roomStage;
    std::string error;
    int code = 0;
    if (dressingRoom) {
        Equipment outfit;
        outfit.bodyID = 10, outfit.wearID = 20, outfit.accessoryIDs = {30}, outfit.hairID = 40;
        if (!inkstagescene::BuildDressingRoomStage(options, Wardrobe(), outfit, 30, roomStage, error)) {
            std::fprintf(stderr, "inkstageshot: %s\n", error.c_str());
            code = 1;
        } else {
            // The reader opens the Wear page and browses to the red dress, which is for sale.
            roomStage.room->ChooseType(DressingRoomController::PartType::Wear);
            roomStage.room->Next();
            for (int frame = 0; frame < 60; ++frame) engine::Application::Step(1.0 / 60.0);
            if (!ui::Display::SaveFrame(argv[1])) code = 1;
        }
    } else if (cutscene) {
        if (!inkstagescene::BuildCutsceneStage(options, 1.5f, "The lamp is lit again. Stay close to me, the night is long.",
                                               cutsceneStage, error)) {
            std::fprintf(stderr, "inkstageshot: %s\n", error.c_str());
            code = 1;
        } else {
            // Eyes closing over 2 s: the radius shrinks from 0.3 s to 1.3 s; caught at 0.9 s, half closed.
            cutsceneStage.effects->ShowSleep(2);
            for (int frame = 0; frame < 54; ++frame) engine::Application::Step(1.0 / 60.0);
            if (!ui::Display::SaveFrame(argv[1])) code = 1;
        }
    } else if (!inkstagescene::BuildInkStage(options, stage, error)) {
        std::fprintf(stderr, "inkstageshot: %s\n", error.c_str());
        code = 1;
    } else {
        for (int frame = 0; frame < 60; ++frame) engine::Application::Step(1.0 / 60.0);
        if (!ui::Display::SaveFrame(argv[1])) code = 1;
    }
    stage = {};
    cutsceneStage = {};
    roomStage = {};
    engine::Application::Reset();
    assets::Addressables::Shutdown();
    ui::Display::Close();
    return code;
}
