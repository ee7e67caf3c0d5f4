#pragma once
// Command line of the game: --offscreen, --frames N, --screenshot FILE, --data DIR, --language L
// (the device's system language, by name, number or code: "Russian", "30", "ru"), --autoplay (debug
// builds: the book reads itself, see Autoplay.h), --node-book ID (debug builds: the developer entry
// into a node book, see NodeBook.h; --language is then also the book's text language); everything
// else (and --data) goes on to the engine.
#include "engine/Device.h"

#include <optional>
#include <string>
#include <vector>

struct GameOptions {
    bool offscreen = false;
    /// Frames to run headless (fixed 1/60 s steps); none runs in real time until quit.
    std::optional<int> frames;
    std::string screenshot;
    std::string dataDir;
    /// The system language the game runs with; none: the one the device reports.
    std::optional<engine::SystemLanguage> language;
    /// The book reads itself (debug builds only; a release build refuses the option).
    bool autoplay = false;
    /// The node book the developer entry opens (debug builds only); empty: the shell starts.
    std::string nodeBook;
    /// Arguments for engine::Application::Init, the program name first.
    std::vector<std::string> engineArgs;
    std::string error;

    /// False with `error` set when an option lacks its value or a number is bad.
    static bool Parse(int argc, char** argv, GameOptions& out);
};
