// The game: opens the display (a window, or offscreen), shows the start scene and runs the frame
// loop, either in real time or for a fixed number of frames, optionally saving the last frame.
#include "GameOptions.h"
#include "StartScene.h"

#include "engine/Application.h"
#include "engine/Debug.h"
#include "ui/render/Display.h"

#include <cstdio>

int main(int argc, char** argv) {
    GameOptions options;
    if (!GameOptions::Parse(argc, argv, options)) {
        std::fprintf(stderr, "game: %s\nusage: game [--offscreen] [--frames N] [--screenshot FILE] [--data DIR]\n",
                     options.error.c_str());
        return 2;
    }
    std::vector<char*> engineArgv;
    for (auto& a : options.engineArgs) engineArgv.push_back(a.data());
    engine::Application::Init(int(engineArgv.size()), engineArgv.data());

    ui::DisplayOptions display;
    display.mode = options.offscreen ? ui::DisplayMode::Offscreen : ui::DisplayMode::Auto;
    if (!ui::Display::Open(display)) {
        std::fprintf(stderr, "game: no display could be opened\n");
        return 1;
    }
    BuildStartScene();

    int code = 0;
    if (options.frames) {
        engine::Application::RunFrames(*options.frames);
    } else {
        code = engine::Application::Run();
    }
    if (!options.screenshot.empty() && !ui::Display::SaveFrame(options.screenshot)) code = 1;
    ui::Display::Close();
    return code;
}
