/*
 * Checks where the engine looks for its data folder and its folder for saved data. Each test
 * starts from a reset Paths, sets environment variables through EnvVar objects or passes flags
 * through Configure, and then asks Paths for the folder. The order of precedence is what matters:
 * a path set in code replaces a flag's, a flag beats an environment variable, and a variable beats
 * the default.
 */
#include "ServicesFixture.h"

#include "engine/Paths.h"

#include <gtest/gtest.h>

using engine::Paths;
using enginetest::EnvVar;
namespace fs = std::filesystem;

namespace {

class Folders : public enginetest::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        Paths::Reset();  // start from nothing set
    }
    static void Configure(std::vector<std::string> args) {
        // The program name goes in first, as in a real argv. The pointers are taken only after
        // this insert, because it can move the strings they point to.
        args.insert(args.begin(), "talewind");
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        Paths::Configure(static_cast<int>(argv.size()), argv.data());
    }
};

TEST_F(Folders, PersistentFolderFlagBeatsEnvironmentBeatsDefault) {
    // HOME and XDG_DATA_HOME are fixed for the test, so the default does not depend on the machine
    // it runs on.
    EnvVar home("HOME", (temp / "home").string());
    EnvVar xdg("XDG_DATA_HOME", std::nullopt);
    EnvVar env("TALEWIND_PERSISTENT_PATH", std::nullopt);
    EXPECT_EQ(Paths::persistentDataPath(), temp / "home/.local/share/talewind");
    EXPECT_TRUE(fs::is_directory(temp / "home/.local/share/talewind"));  // made when first asked for

    Paths::Reset();
    EnvVar env2("TALEWIND_PERSISTENT_PATH", (temp / "from-env").string());
    EXPECT_EQ(Paths::persistentDataPath(), temp / "from-env");

    // Flags replace a folder that was already looked up, without a Reset. Arguments meant for
    // others, such as --frames 3, are passed over, and both "--flag value" and "--flag=value" are
    // accepted.
    Configure({"--frames", "3", "--persistent-path", (temp / "from-flag").string()});
    EXPECT_EQ(Paths::persistentDataPath(), temp / "from-flag");
    Configure({"--persistent-path=" + (temp / "other").string()});
    EXPECT_EQ(Paths::persistentDataPath(), temp / "other");

    Paths::SetPersistentDataPath(temp / "set");
    EXPECT_EQ(Paths::persistentDataPath(), temp / "set");
}

TEST_F(Folders, UserDataHomeIsHonoured) {
    EnvVar env("TALEWIND_PERSISTENT_PATH", std::nullopt);
    EnvVar xdg("XDG_DATA_HOME", (temp / "xdg").string());
    // The program's own folder is added under the user's data home, whereas
    // TALEWIND_PERSISTENT_PATH is taken as it stands.
    EXPECT_EQ(Paths::persistentDataPath(), temp / "xdg/talewind");
}

TEST_F(Folders, DataFolderFromFlagOrEnvironment) {
    EnvVar env("TALEWIND_DATA", (temp / "env-data").string());
    EXPECT_EQ(Paths::dataPath(), temp / "env-data");
    EXPECT_EQ(Paths::resourcesPath(), temp / "env-data/resources");
    Configure({"--data", (temp / "flag-data").string()});
    EXPECT_EQ(Paths::dataPath(), temp / "flag-data");
    Configure({"--data=" + (temp / "eq-data").string()});
    EXPECT_EQ(Paths::dataPath(), temp / "eq-data");
}

TEST_F(Folders, RelativeFolderFlagsBecomeAbsolute) {
    Configure({"--data", "some/where"});
    EXPECT_TRUE(Paths::dataPath().is_absolute());
    // Relative folders are resolved against the current directory and normalised, so the expected
    // path has to be normalised as well.
    EXPECT_EQ(Paths::dataPath(), (fs::current_path() / "some/where").lexically_normal());
}

TEST_F(Folders, AFlagWithoutItsFolderIsReported) {
    ExpectLogged("--data needs a folder");
    Configure({"--data"});
    EXPECT_EQ(log.Count(engine::LogType::Error, "--data needs a folder"), 1u);
}

TEST_F(Folders, DataFolderIsFoundWalkingUp) {
    testsupport::TempDir tree;  // apart from the fixture's own data folder
    const fs::path root = tree.path();
    fs::create_directories(root / "data");
    fs::create_directories(root / "a/b/c");
    EXPECT_EQ(Paths::FindDataFolderAbove(root / "a/b/c"), root / "data");
    // The search begins with the given folder itself, not with its parent.
    EXPECT_EQ(Paths::FindDataFolderAbove(root), root / "data");
    fs::create_directories(root / "a/data");
    EXPECT_EQ(Paths::FindDataFolderAbove(root / "a/b"), root / "a/data");  // nearest wins
    fs::remove_all(root / "data");
    fs::remove_all(root / "a/data");
    const auto found = Paths::FindDataFolderAbove(root / "a/b/c");
    // With no data folder left in the tree, the search goes on above it, where the machine may
    // have one of its own. So a result is allowed as long as it lies outside the tree.
    EXPECT_TRUE(!found || !found->string().starts_with(root.string()));
}

} // namespace
