/*
 * Finds the fixture runs on disk, plays them and prepares their transcripts for comparison. The
 * .expected files decide which runs exist, and the files next to each one decide how it is played:
 * by a script, by a seed or with no input. playRun follows that choice with a new player for every
 * run, so runs share no state.
 */
#include "FixtureSupport.h"

#include "Player.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace inkrt_test {

namespace fs = std::filesystem;

std::string fixtureDir() { return std::string(HOUSE_FIXTURES_DIR) + "/inkrt"; }

// A file that cannot be opened gives an empty string and no error. The bytes are read in binary
// mode, so line ends stay as they are.
std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::vector<std::string> readLines(const std::string& path) {
    std::vector<std::string> out;
    std::istringstream in(readText(path));
    std::string l;
    while (std::getline(in, l)) out.push_back(l);
    return out;
}

std::vector<FixtureRun> fixtureRuns() {
    std::vector<FixtureRun> runs;
    for (const auto& e : fs::directory_iterator(fixtureDir())) {
        std::string file = e.path().filename().string();
        const std::string suffix = ".expected";
        if (file.size() <= suffix.size() || file.compare(file.size() - suffix.size(), suffix.size(), suffix) != 0) continue;
        FixtureRun r;
        r.name = file.substr(0, file.size() - suffix.size());
        // The part before the first dot names the story, so "choices.a" plays choices.json. A name
        // without a dot is used whole, because substr accepts npos as a length.
        std::string story = r.name.substr(0, r.name.find('.'));
        r.story = fixtureDir() + "/" + story + ".json";
        r.expected = e.path().string();
        std::string base = fixtureDir() + "/" + r.name;
        if (fs::exists(base + ".script")) {
            r.script = base + ".script";
        } else if (fs::exists(base + ".seed")) {
            std::istringstream in(readText(base + ".seed"));
            in >> r.seed;
            // The limit is optional in a seed file. A failed read may have set it to 0, so the
            // default is put back.
            if (!(in >> r.maxChoices)) r.maxChoices = 1000;
            r.seeded = true;
        }
        runs.push_back(r);
    }
    // A directory is listed in no particular order, so sorting keeps the order of the runs the
    // same everywhere.
    std::sort(runs.begin(), runs.end(), [](const FixtureRun& a, const FixtureRun& b) { return a.name < b.name; });
    return runs;
}

std::string playRun(const FixtureRun& run) {
    inkplay::Player player(readText(run.story));
    if (run.seeded) return player.runSeeded(run.seed, run.maxChoices);
    std::vector<std::string> lines;
    if (!run.script.empty()) lines = readLines(run.script);
    return player.runScript(lines, fixtureDir());
}

std::vector<std::string> comparable(const std::string& transcript) {
    std::vector<std::string> out;
    std::istringstream in(transcript);
    std::string l;
    while (std::getline(in, l)) {
        if (l.rfind("!! ", 0) == 0) {
            size_t colon = l.find(':');
            // The colon itself is kept: "!! exception: some text" becomes "!! exception:".
            if (colon != std::string::npos) l = l.substr(0, colon + 1);
        }
        out.push_back(l);
    }
    return out;
}

}  // namespace inkrt_test
