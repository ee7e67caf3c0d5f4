#pragma once
// Fixture runs of tests/fixtures/inkrt: each compiled story with its scripts or seeds and the
// transcript the reference runtime printed for them.

#include <string>
#include <vector>

namespace inkrt_test {

struct FixtureRun {
    std::string name;      // e.g. "choices.a"
    std::string story;     // path of the compiled JSON
    std::string script;    // path of the script, empty when seeded or none
    long long seed = 0;
    int maxChoices = 1000;
    bool seeded = false;
    std::string expected;  // path of the expected transcript
};

std::string fixtureDir();
std::string readText(const std::string& path);
std::vector<std::string> readLines(const std::string& path);
std::vector<FixtureRun> fixtureRuns();
// Plays one run with the inkplay player and returns its transcript.
std::string playRun(const FixtureRun& run);
// Transcript lines compared as the reference does: diagnostics only up to their first colon.
std::vector<std::string> comparable(const std::string& transcript);

}  // namespace inkrt_test
