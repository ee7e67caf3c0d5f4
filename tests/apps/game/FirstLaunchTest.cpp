// The first-launch bookkeeping across two runs of the game on one data folder.
#include "profilesupport/LocalProfileServer.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// Runs the game offscreen for `frames` frames with its preferences in `persistent`, against `server`;
// the exit code.
int RunGame(const profiletest::ProfileServerAccess& server, const std::filesystem::path& persistent, int frames,
            const std::filesystem::path& logFile) {
    std::ostringstream command;
    command << "PROFILE_SERVER_URL='" << server.baseUrl() << "' TEST_CA_FILE='" << (profiletest::TestCaDir() / "ca.pem").string()
            << "' TALEWIND_PERSISTENT_PATH='" << persistent.string() << "' '" << HOUSE_GAME_PROGRAM
            << "' --offscreen --frames " << frames << " --data '" << HOUSE_GAME_DATA_DIR << "' > '"
            << logFile.string() << "' 2>&1";
    int status = std::system(command.str().c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

nlohmann::json StoredValues(const std::filesystem::path& persistent) {
    std::ifstream in(persistent / "prefs.json");
    auto doc = nlohmann::json::parse(in, nullptr, false);
    return doc.is_object() && doc.contains("values") ? doc["values"] : nlohmann::json::object();
}

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(FirstLaunchTest, CacheResetAndFirstStartTimeAreWrittenOnceAcrossTwoRuns) {
    testsupport::TempDir dir;
    profiletest::LocalProfileServer server;
    const auto persistent = dir / "persistent";
    // Frames enough for the start-up's two requests to the local server.
    ASSERT_EQ(RunGame(server, persistent, 600, dir / "run1.log"), 0) << ReadAll(dir / "run1.log");
    const nlohmann::json first = StoredValues(persistent);
    ASSERT_TRUE(first.contains("FIRST_START_TIME")) << first.dump();
    EXPECT_EQ(first["cache_reset_1.4"], nlohmann::json({{"int", 1}}));
    // The first launch went straight into the first book, which marks the app as launched.
    EXPECT_EQ(first["FIRST_START"], nlohmann::json({{"int", 0}}));
    const std::string firstTime = first["FIRST_START_TIME"]["string"].get<std::string>();
    EXPECT_FALSE(firstTime.empty());

    ASSERT_EQ(RunGame(server, persistent, 600, dir / "run2.log"), 0) << ReadAll(dir / "run2.log");
    const nlohmann::json second = StoredValues(persistent);
    EXPECT_EQ(second["FIRST_START_TIME"]["string"], firstTime);
    EXPECT_EQ(second["cache_reset_1.4"], nlohmann::json({{"int", 1}}));
}

} // namespace
