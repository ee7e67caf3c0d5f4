// inkstageshot OUT.png [--silhouette] [--no-dialogue]: the ink book stage at 1080x1920 offscreen, one
// frame saved as PNG after a second of play.
#include "InkStageScene.h"

#include "assets/Addressables.h"
#include "engine/Application.h"
#include "ui/render/Display.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: inkstageshot OUT.png [--silhouette] [--no-dialogue]\n");
        return 2;
    }
    inkstagescene::Options options;
    options.charactersDir = std::string(HOUSE_BINARY_DIR) + "/data/characters";
    options.workDir = (std::filesystem::temp_directory_path() / "inkstageshot").string();
    for (int i = 2; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--silhouette")) options.silhouette = true;
        if (!std::strcmp(argv[i], "--no-dialogue")) options.dialogue = false;
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ui::DisplayOptions display;
    display.mode = ui::DisplayMode::Offscreen;
    display.width = 1080;
    display.height = 1920;
    if (!ui::Display::Open(display)) return 1;
    inkstagescene::InkStage stage;
    std::string error;
    int code = 0;
    if (!inkstagescene::BuildInkStage(options, stage, error)) {
        std::fprintf(stderr, "inkstageshot: %s\n", error.c_str());
        code = 1;
    } else {
        for (int frame = 0; frame < 60; ++frame) engine::Application::Step(1.0 / 60.0);
        if (!ui::Display::SaveFrame(argv[1])) code = 1;
    }
    stage = {};
    engine::Application::Reset();
    assets::Addressables::Shutdown();
    ui::Display::Close();
    return code;
}
