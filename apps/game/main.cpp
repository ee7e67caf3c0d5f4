// The game: opens the display (a window, or offscreen) and the audio, loads the boot scene whose
// project objects start the shell, and runs the frame loop, either in real time or for a fixed number
// of frames, optionally saving the last frame.
#include "AssetDelivery.h"
#include "Autoplay.h"
#include "GameOptions.h"
#include "NodeBook.h"
#include "ShellScenes.h"

#include "app/configs/RootConfig.h"
#include "audio/AudioSystem.h"
#include "content/localisation/LocalizationManager.h"
#include "content/preferences/PreferencesKey.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Scene.h"
#include "foundation/ui/TextLocalization.h"
#include "net/TrustStore.h"
#include "tweenui/UiAnimationProperties.h"
#include "ui/render/Display.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    GameOptions options;
    if (!GameOptions::Parse(argc, argv, options)) {
        std::fprintf(stderr,
                     "game: %s\nusage: game [--offscreen] [--frames N] [--screenshot FILE] [--data DIR] [--language L] [--autoplay]"
                     " [--node-book ID]\n",
                     options.error.c_str());
        return 2;
    }
    std::vector<char*> engineArgv;
    for (auto& a : options.engineArgs) engineArgv.push_back(a.data());
    engine::Application::Init(int(engineArgv.size()), engineArgv.data());
    // Read at once, so a release run on the development key says so at start-up.
    (void)Talewind::PreferencesKey::Get();
    if (options.language) engine::AppInfo::SetSystemLanguage(*options.language);
    // The developer entry into a node book replaces the shell (debug builds only).
    const bool nodeBook = !options.nodeBook.empty();
    if (nodeBook) {
        std::string error;
        const auto language = options.language ? static_cast<Talewind::Localization::Language>(*options.language)
                                               : Talewind::Localization::Language::English;
        if (!game::NodeBook::Register(options.nodeBook, language, error)) {
            std::fprintf(stderr, "game: %s\n", error.c_str());
            return 2;
        }
    }

    ui::DisplayOptions display;
    display.mode = options.offscreen ? ui::DisplayMode::Offscreen : ui::DisplayMode::Auto;
    if (!ui::Display::Open(display)) {
        std::fprintf(stderr, "game: no display could be opened\n");
        return 1;
    }
    // The window keeps the screen saver off (SDL's default) unless the game leaves it to the system.
    engine::Screen::SetSleepTimeoutBackend([](int32_t timeout) {
        timeout == engine::SleepTimeout::NeverSleep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    });
    audio::AudioSystem::Start();
    tween::RegisterUiAnimationProperties();
    game::RegisterContentKinds();
    Talewind::TextLocalization::SetLocalizer(
        [](std::string_view key) { return Talewind::Localization::LocalizationManager::Localize(key); });
    auto config = std::make_shared<Quorvane::Talewind::RootConfig>(
        Quorvane::Talewind::RootConfig::Load(Quorvane::Talewind::RootConfig::DefaultPath()));
    // The local profile server of a development run, and the test CA its certificate is signed by.
    config->ApplyEnvironment();
    if (const char* ca = std::getenv("TEST_CA_FILE"); ca && *ca) net::TrustStore::SetExtraCaFile(ca);
    if (!nodeBook) {
        game::StartAssetDelivery();
        game::RegisterShellScenes(config);
    }
    engine::SceneManager::LoadScene(0);
    if (options.autoplay) game::Autoplay::Begin();

    int code = 0;
    if (options.frames) {
        engine::Application::RunFrames(*options.frames);
    } else {
        code = engine::Application::Run();
    }
    if (!options.screenshot.empty() && !ui::Display::SaveFrame(options.screenshot)) code = 1;
    // A run that ends by its frame count quits like the player would: preferences reach the disk.
    if (!engine::Application::isQuitting()) engine::Application::Quit(code);
    ui::Display::Close();
    audio::AudioSystem::Shutdown();
    return code;
}
