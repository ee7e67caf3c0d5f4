// Every fixture run prints the transcript the reference runtime printed, line for line. Each run
// also ends with the variables read back from a saved and reloaded state.
#include "FixtureSupport.h"

#include <gtest/gtest.h>

namespace inkrt_test {
namespace {

class FixtureTranscript : public ::testing::TestWithParam<FixtureRun> {};

TEST_P(FixtureTranscript, MatchesTheReferenceRuntime) {
    const FixtureRun& run = GetParam();
    std::string actual = playRun(run);
    auto got = comparable(actual);
    auto want = comparable(readText(run.expected));
    for (size_t i = 0; i < std::max(got.size(), want.size()); ++i) {
        std::string g = i < got.size() ? got[i] : "<missing>";
        std::string w = i < want.size() ? want[i] : "<missing>";
        ASSERT_EQ(g, w) << "first difference at line " << i + 1 << " of " << run.name << "\n--- transcript ---\n" << actual;
    }
}

std::string runName(const ::testing::TestParamInfo<FixtureRun>& info) {
    std::string n = info.param.name;
    for (char& c : n)
        if (!isalnum((unsigned char)c)) c = '_';
    return n;
}

INSTANTIATE_TEST_SUITE_P(InkrtFixtures, FixtureTranscript, ::testing::ValuesIn(fixtureRuns()), runName);

}  // namespace
}  // namespace inkrt_test
