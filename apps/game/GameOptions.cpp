/*
 * Turns the command line into a GameOptions in one pass: options known here are stored, and the
 * others go on unchanged in engineArgs. The first error ends the pass with its text in out.error
 * and leaves the fields read so far set, so a caller must test the result before using them.
 */
#include "GameOptions.h"

#include <cstdlib>

bool GameOptions::Parse(int argc, char** argv, GameOptions& out) {
    out = GameOptions{};
    if (argc > 0) out.engineArgs.push_back(argv[0]);
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument as the value and moves i past it, so the loop doesn't read it
        // again as an option.
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) {
                out.error = a + " needs a value";
                return false;
            }
            into = argv[++i];
            return true;
        };
        if (a == "--offscreen") {
            out.offscreen = true;
        } else if (a == "--frames") {
            std::string n;
            if (!value(n)) return false;
            char* end = nullptr;
            long v = std::strtol(n.c_str(), &end, 10);
            // The whole text must be used up, so "12x" is refused. Numbers too large for long come
            // back as its maximum and fail the upper bound, which also keeps the cast to int
            // exact.
            if (n.empty() || *end != '\0' || v < 0 || v > 100000000) {
                out.error = "--frames needs a whole number, not '" + n + "'";
                return false;
            }
            out.frames = int(v);
        } else if (a == "--language") {
            std::string name;
            if (!value(name)) return false;
            engine::SystemLanguage language{};
            // Names and numbers are tried first. When that fails, only a text of exactly two
            // characters is looked up as a locale code, and Unknown counts as a failure.
            if (!engine::TryParseSystemLanguage(name, language) &&
                (name.size() != 2 || (language = engine::SystemLanguageOfLocale(name)) == engine::SystemLanguage::Unknown)) {
                out.error = "--language needs a language name, number or code (\"Russian\", \"30\", \"ru\"), not '" + name + "'";
                return false;
            }
            out.language = language;
        } else if (a == "--autoplay") {
#ifdef NDEBUG
            out.error = "--autoplay is there in debug builds only (scripts/play --debug --autoplay)";
            return false;
#else
            out.autoplay = true;
#endif
        } else if (a == "--node-book") {
#ifdef NDEBUG
            out.error = "--node-book is there in debug builds only (scripts/play --debug --node-book ID)";
            return false;
#else
            if (!value(out.nodeBook)) return false;
#endif
        } else if (a == "--screenshot") {
            if (!value(out.screenshot)) return false;
        } else if (a == "--data") {
            if (!value(out.dataDir)) return false;
            out.engineArgs.push_back("--data");
            out.engineArgs.push_back(out.dataDir);
        } else {
            out.engineArgs.push_back(a);
        }
    }
    return true;
}
