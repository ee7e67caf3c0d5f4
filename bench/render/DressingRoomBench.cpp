// One preview of the dressing room: the skin list of the whole selection and the figure's combined
// skin of its eight parts, with the pose set, on the real figure (hero_girl loaded from bundles by the
// characters controller).
#include "InkStageScene.h"

#include "inkstage/DressingRoomController.h"

#include "assets/Addressables.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "ui/render/Display.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

using namespace Quorvane::Talewind;

SpritePart Part(const char* skin, int32_t condition = -1) {
    SpritePart part;
    part.wardrobeSkin = part.gameSkin = skin;
    part.conditionHasWear = condition;
    return part;
}

/// The selection's items hold eight parts in all: the body one, the wear two, the accessory two, the
/// hair colour two, and the body's part for the selected wear.
LibChar EightPartWardrobe() {
    LibChar wardrobe(1);
    wardrobe.dresses.wardrobePrefab = "figure";
    auto dress = [&](int32_t id, LibCharDress::DressType type, std::vector<SpritePart> arts) {
        LibCharDress d(id);
        d.type = type;
        d.arts = std::move(arts);
        wardrobe.dresses.dresses.push_back(d);
    };
    using Type = LibCharDress::DressType;
    dress(10, Type::Body, {Part("body/light"), Part("acc/face/glasses", 20)});
    dress(20, Type::Wear, {Part("wear/blue_dress"), Part("acc/neck/pendant")});
    dress(30, Type::Accessory, {Part("acc/head/hat"), Part("acc/neck/pendant")});
    LibCharHair hair(40);
    LibCharHair::Color color;
    color.spines = {Part("hair/long/black"), Part("hair/long/blond")};
    hair.colors = {color};
    wardrobe.dresses.hairs = {hair};
    LibCharDressSet set(1);
    set.dresses = {10, 20, 30};
    set.hairs = {40};
    wardrobe.dresses.sets = {set};
    return wardrobe;
}

void BM_DressingRoomPreview(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine::Debug::SetStderrEnabled(false);
    engine::Application::Reset();
    ui::DisplayOptions display;
    display.mode = ui::DisplayMode::Offscreen;
    display.width = 1080;
    display.height = 1920;
    if (!ui::Display::Open(display)) {
        state.SkipWithError("no offscreen display");
        return;
    }
    inkstagescene::Options options;
    options.charactersDir = std::string(HOUSE_BINARY_DIR) + "/data/characters";
    options.workDir = std::string(HOUSE_BINARY_DIR) + "/bench/dressingroom";
    Equipment outfit;
    outfit.bodyID = 10, outfit.wearID = 20, outfit.accessoryIDs = {30}, outfit.hairID = 40;
    {
        inkstagescene::DressingRoomStage stage;
        std::string error;
        if (!inkstagescene::BuildDressingRoomStage(options, EightPartWardrobe(), outfit, 0, stage, error)) {
            state.SkipWithError(error.c_str());
        } else {
            for (auto _ : state) stage.room->SetCurrentWear();
            state.counters["parts"] = 8;
        }
    }
    engine::Application::Reset();
    assets::Addressables::Shutdown();
    ui::Display::Close();
}
BENCHMARK(BM_DressingRoomPreview)->Unit(benchmark::kMicrosecond);

} // namespace
