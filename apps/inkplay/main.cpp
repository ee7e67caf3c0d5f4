// inkplay STORY.json [--script FILE | --choices 1,2,1 | --seed N [--max-choices N] | --bench N]
// Plays a compiled ink story and prints its transcript on standard output; exits with 1 when the
// story does not load.
#include "Player.h"

#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Reads the file as raw bytes, with no newline translation. On a failed open it returns false and
// leaves `out` as it was; an empty file counts as read and gives an empty string.
bool readFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

// Returns 2 so that main can write `return usage();`. Unreadable files also exit with 2, which
// keeps 1 for a story that does not load.
int usage() {
    std::fprintf(stderr, "usage: inkplay STORY.json [--script FILE | --choices 1,2,1 | --seed N [--max-choices N] | --bench N]\n");
    return 2;
}

// Takes the length from the string, so percent signs and null bytes in story text go out
// unchanged. No newline is added.
void write(const std::string& s) { std::fwrite(s.data(), 1, s.size(), stdout); }

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    std::string storyPath = argv[1], scriptPath, choices;
    long long seed = 0;
    bool seeded = false;
    int maxChoices = 1000, benchRuns = 0;
    // Options come in name and value pairs, and `i` moves twice per round. For `story.json --seed
    // 7`, `argc` is 4: i = 2 is the name, i = 3 the value, and the loop ends. A last name without
    // a value leads to the usage text.
    for (int i = 2; i < argc; ++i) {
        std::string a = argv[i];
        if (i + 1 >= argc) return usage();
        std::string v = argv[++i];
        try {
            if (a == "--script") scriptPath = v;
            else if (a == "--choices") choices = v;
            else if (a == "--seed") { seed = std::stoll(v); seeded = true; }
            else if (a == "--max-choices") maxChoices = std::stoi(v);
            else if (a == "--bench") benchRuns = std::stoi(v);
            else return usage();
        } catch (const std::exception&) {  // not a number
            return usage();
        }
    }
    std::string json;
    if (!readFile(storyPath, json)) {
        std::fprintf(stderr, "inkplay: cannot read %s\n", storyPath.c_str());
        return 2;
    }
    // Puts the failure into the transcript on standard output and the file name on standard error,
    // then returns the exit code for main.
    auto loadFailed = [&](const std::string& error) {
        write("!! exception: " + error + "\n-- aborted --\n");
        std::fprintf(stderr, "inkplay: %s does not load: %s\n", storyPath.c_str(), error.c_str());
        return 1;
    };
    // The modes are tried in a fixed order: bench, seed, script, choices. A bench count of zero or
    // less falls through to ordinary play.
    if (benchRuns > 0) {
        // The first load timed is the first of the process.
        std::string error;
        std::string summary = inkplay::bench(json, benchRuns, maxChoices, error);
        if (!error.empty()) return loadFailed(error);
        write(summary + "\n");
        return 0;
    }
    inkplay::Player player(json);
    if (player.loadFailed()) return loadFailed(player.loadError());
    // A separate flag marks that a seed was given, so `--seed 0` is still a seeded run.
    if (seeded) {
        write(player.runSeeded(seed, maxChoices));
        return 0;
    }
    std::vector<std::string> lines;
    if (!scriptPath.empty()) {
        std::string script;
        if (!readFile(scriptPath, script)) {
            std::fprintf(stderr, "inkplay: cannot read %s\n", scriptPath.c_str());
            return 2;
        }
        std::istringstream in(script);
        std::string l;
        while (std::getline(in, l)) lines.push_back(l);
    } else if (!choices.empty()) {
        // "1,2,1" becomes the lines "1", "2" and "1", the same form a script file gives.
        std::istringstream in(choices);
        std::string n;
        while (std::getline(in, n, ',')) lines.push_back(n);
    }
    // "plays/a.txt" gives "plays". A bare file name, or no script at all, has an empty parent and
    // becomes ".".
    std::filesystem::path dir = std::filesystem::path(scriptPath).parent_path();
    write(player.runScript(lines, dir.empty() ? std::string(".") : dir.string()));
    return 0;
}
