// States saved here and by the reference runtime are the same document at the same point of a
// fixture, so each side loads what the other saves. (The other direction, a reference state
// loaded here and played on, is covered by the fixture runs NAME.X.resume.)
#include "FixtureSupport.h"
#include "Player.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <gtest/gtest.h>

namespace inkrt_test {
namespace {

namespace fs = std::filesystem;

struct InteropCase {
    std::string base;  // e.g. "choices.b"
};

std::vector<InteropCase> interopCases() {
    std::vector<InteropCase> out;
    for (const auto& e : fs::directory_iterator(fixtureDir())) {
        std::string f = e.path().filename().string();
        if (f.size() > 8 && f.compare(f.size() - 8, 8, ".interop") == 0) out.push_back({f.substr(0, f.size() - 8)});
    }
    std::sort(out.begin(), out.end(), [](const InteropCase& a, const InteropCase& b) { return a.base < b.base; });
    return out;
}

class StateInterop : public ::testing::TestWithParam<InteropCase> {};

TEST_P(StateInterop, SavedStateEqualsTheReferenceRuntimeSave) {
    const std::string base = fixtureDir() + "/" + GetParam().base;
    int k = std::stoi(readText(base + ".interop"));
    std::vector<std::string> commands;
    for (const auto& l : readLines(base + ".script")) {
        std::string t = l;
        t.erase(0, t.find_first_not_of(" \t\r"));
        t.erase(t.find_last_not_of(" \t\r") + 1);
        if (!t.empty() && t.rfind("//", 0) != 0) commands.push_back(t);
    }
    commands.resize((size_t)k);
    std::string story = base.substr(0, base.find('.', fixtureDir().size() + 1)) + ".json";
    inkplay::Player player(readText(story));
    player.runScript(commands, fixtureDir());
    auto mine = nlohmann::json::parse(player.stateJson());
    auto reference = nlohmann::json::parse(readText(base + ".state.json"));
    EXPECT_EQ(mine, reference) << "diff: " << nlohmann::json::diff(reference, mine).dump(1);
}

INSTANTIATE_TEST_SUITE_P(InkrtInterop, StateInterop, ::testing::ValuesIn(interopCases()),
                         [](const ::testing::TestParamInfo<InteropCase>& info) {
                             std::string n = info.param.base;
                             for (char& c : n)
                                 if (!isalnum((unsigned char)c)) c = '_';
                             return n;
                         });

}  // namespace
}  // namespace inkrt_test
