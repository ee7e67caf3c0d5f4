/*
 * Checks that preferences keep their values and kinds in memory, across a save and reload, across
 * processes and after damage to the file. Values change in memory first; Save writes prefs.json
 * and keeps the file before it as the last good copy, and Reload drops what is in memory in favour
 * of the file. Many tests therefore go through set, save, change the file, reload and read, then
 * look at which files are left in the persistent folder and what was logged.
 */
#include "ServicesFixture.h"

#include "engine/PlayerPrefs.h"

#include <gmock/gmock.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <limits>

// POSIX leaves it to the program to declare this variable. It is used to pass the environment on
// to child processes.
extern char** environ;

using engine::PlayerPrefs;
namespace fs = std::filesystem;

namespace {

class Prefs : public enginetest::ServicesTest {
protected:
    std::vector<fs::path> FilesInPersistent() const {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(persistent)) files.push_back(entry.path().filename());
        // A directory iterator promises no order, and the tests compare the list by position.
        std::sort(files.begin(), files.end());
        return files;
    }

    // The end of a damaged file's name varies, so it is found by its prefix. The first match is
    // returned, so a test that uses this should have only one such file.
    std::optional<fs::path> DamagedFile() const {
        for (const auto& entry : fs::directory_iterator(persistent)) {
            if (entry.path().filename().string().starts_with("prefs.json.damaged-")) return entry.path();
        }
        return std::nullopt;
    }
};

TEST_F(Prefs, ValuesReadBackWithTheirKindAndDefaults) {
    PlayerPrefs::SetInt("coins", 42);
    PlayerPrefs::SetFloat("volume", 0.75f);
    PlayerPrefs::SetString("name", "\xD0\x90\xD0\xBD\xD1\x8F \"quoted\"");
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 42);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.75f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "\xD0\x90\xD0\xBD\xD1\x8F \"quoted\"");
    // A missing key or a key of another kind gives the default.
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 7), 7);
    // A float is not converted to an int: asking for the wrong kind counts as having no value.
    EXPECT_EQ(PlayerPrefs::GetInt("volume", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("coins", "none"), "none");
    EXPECT_TRUE(PlayerPrefs::HasKey("volume"));
    PlayerPrefs::SetString("coins", "many");  // a new kind replaces the old value
    EXPECT_EQ(PlayerPrefs::GetInt("coins", -1), -1);
    PlayerPrefs::DeleteKey("coins");
    EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("volume"));
}

TEST_F(Prefs, SavedValuesAreReadAgainFromTheFile) {
    // The values are ones that are easy to lose in a text file: the lowest int32, a fraction that
    // needs enough digits to read back as exactly the same float, an infinity, for which JSON has
    // no number, and an empty string, which must still count as a key.
    PlayerPrefs::SetInt("min", std::numeric_limits<int32_t>::min());
    PlayerPrefs::SetFloat("third", 1.0f / 3);
    PlayerPrefs::SetFloat("inf", -std::numeric_limits<float>::infinity());
    PlayerPrefs::SetString("empty", "");
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_THAT(FilesInPersistent(), ::testing::ElementsAre("prefs.json"));  // no temporary file left
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("min"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(PlayerPrefs::GetFloat("third"), 1.0f / 3);
    EXPECT_EQ(PlayerPrefs::GetFloat("inf"), -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
}

TEST_F(Prefs, UnsavedChangesAreNotWritten) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::Save();
    PlayerPrefs::SetInt("a", 2);
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
}

TEST_F(Prefs, ReadingAloneCreatesNoFile) {
    EXPECT_EQ(PlayerPrefs::GetInt("a", 3), 3);
    // With nothing changed, Save succeeds without writing, so a run that only reads leaves no file
    // behind.
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_FALSE(fs::exists(PlayerPrefs::filePath()));
}

// Run only by PreferencesSurviveARestart, in a process of its own.
TEST(PrefsChild, DISABLED_WriteAndSave) {
    // The count is read before it is written, so the result proves that this process loaded the
    // parent's file: 10 there becomes 11 here. There is no fixture to set the folder; it comes
    // from the environment RunChild passes.
    PlayerPrefs::SetInt("launches", PlayerPrefs::GetInt("launches") + 1);
    PlayerPrefs::SetFloat("volume", 0.25f);
    PlayerPrefs::SetString("language", "ru");
    ASSERT_TRUE(PlayerPrefs::Save());
}

// Starts this same test program again with only the disabled child test selected, waits for it and
// returns its exit code. GoogleTest exits with 0 when the test passes; -1 means that the process
// did not start or did not exit normally.
int RunChild(const fs::path& persistentFolder) {
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        // Any existing setting is left out, so the child sees just one value for the variable: the
        // one added below.
        if (!std::string_view(*e).starts_with("TALEWIND_PERSISTENT_PATH=")) env.emplace_back(*e);
    }
    env.push_back("TALEWIND_PERSISTENT_PATH=" + persistentFolder.string());
    // Pointers are collected once env is complete, since a growing vector can move its strings.
    // posix_spawn needs the closing null to find the end of the list.
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string exe = fs::read_symlink("/proc/self/exe").string();
    std::string filter = "--gtest_filter=PrefsChild.DISABLED_WriteAndSave";
    // A test whose name begins with DISABLED_ is skipped even if the filter names it, so this flag
    // is needed too.
    std::string disabled = "--gtest_also_run_disabled_tests";
    char* argv[] = {exe.data(), filter.data(), disabled.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, exe.c_str(), nullptr, nullptr, argv, envp.data()) != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(Prefs, PreferencesSurviveARestart) {
    PlayerPrefs::SetInt("launches", 10);
    ASSERT_TRUE(PlayerPrefs::Save());
    ASSERT_EQ(RunChild(persistent), 0);  // another process reads 10, writes 11 and saves
    // This process still holds 10 in memory; without the reload it would not see what the child
    // wrote.
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("launches"), 11);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetString("language"), "ru");
}

TEST_F(Prefs, ATruncatedFileIsSetAsideAndReported) {
    PlayerPrefs::SetString("progress", "chapter 3");
    PlayerPrefs::SetInt("coins", 5);
    ASSERT_TRUE(PlayerPrefs::Save());
    const std::string whole = enginetest::ReadText(PlayerPrefs::filePath());
    // Half of the JSON text cannot be parsed. Only one save was made, so there is no last good
    // copy to fall back on and the store has to start empty.
    const std::string truncated = whole.substr(0, whole.size() / 2);
    enginetest::WriteText(PlayerPrefs::filePath(), truncated);
    PlayerPrefs::Reload();
    ExpectLogged("PlayerPrefs:");

    EXPECT_EQ(PlayerPrefs::GetInt("coins", -1), -1);  // the store starts empty
    const auto aside = DamagedFile();
    ASSERT_TRUE(aside.has_value());
    EXPECT_EQ(enginetest::ReadText(*aside), truncated);
    EXPECT_EQ(log.Count(engine::LogType::Error, aside->string()), 1u);
    // The damaged file was moved rather than copied, which leaves the name free for the next save.
    EXPECT_FALSE(fs::exists(PlayerPrefs::filePath()));

    // New values are saved to a fresh file; the damaged one stays as it was.
    PlayerPrefs::SetInt("coins", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(enginetest::ReadText(*aside), truncated);
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 1);
}

TEST_F(Prefs, EveryKindOfDamageIsSetAside) {
    // Besides broken JSON, the list has valid JSON of the wrong shape: an array at the top, a
    // missing or different format, a value of the wrong type, 4294967296 (2^32), which does not
    // fit an int32, a key with two kinds and a key with an unknown kind. One bad entry condemns
    // the whole file.
    const char* damaged[] = {
        "",
        "{",
        "[1, 2]",
        R"({"values": {}})",
        R"({"format": 2, "values": {}})",
        R"({"format": 1, "values": {"a": {"int": "five"}}})",
        R"({"format": 1, "values": {"a": {"int": 4294967296}}})",
        R"({"format": 1, "values": {"a": {"int": 1, "float": 2}}})",
        R"({"format": 1, "values": {"a": {"colour": 1}}})",
        "\xFF\xFE garbage",
    };
    ExpectLogged("PlayerPrefs:");
    for (const char* text : damaged) {
        // The folder is emptied for each text, so the file found below belongs to this round and
        // not to an earlier one.
        fs::remove_all(persistent);
        fs::create_directories(persistent);
        enginetest::WriteText(PlayerPrefs::filePath(), text);
        PlayerPrefs::Reload();
        EXPECT_FALSE(PlayerPrefs::HasKey("a")) << text;
        const auto aside = DamagedFile();
        ASSERT_TRUE(aside.has_value()) << text;
        EXPECT_EQ(enginetest::ReadText(*aside), text);
    }
}

TEST_F(Prefs, ADamagedFileFallsBackToItsLastGoodCopy) {
    PlayerPrefs::SetInt("coins", 5);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SetString("progress", "chapter 3");
    ASSERT_TRUE(PlayerPrefs::Save());  // the first file is kept as the last good copy
    EXPECT_THAT(FilesInPersistent(), ::testing::ElementsAre("prefs.json", "prefs.json.last-good"));
    // The third save moves the copies on by one: the current file holds "chapter 4" and the last
    // good copy "chapter 3", which is what the restore must give.
    PlayerPrefs::SetString("progress", "chapter 4");
    ASSERT_TRUE(PlayerPrefs::Save());
    // One invalid UTF-8 byte makes the current file unreadable.
    std::string text = enginetest::ReadText(PlayerPrefs::filePath());
    // 0xC3 opens a two-byte sequence, but the "h" after it cannot continue one. The JSON around it
    // stays intact, so the encoding alone makes the file unreadable.
    text.replace(text.find("chapter 4"), 1, "\xC3");
    enginetest::WriteText(PlayerPrefs::filePath(), text);
    PlayerPrefs::Reload();
    ExpectLogged("PlayerPrefs:");
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 5);
    EXPECT_EQ(PlayerPrefs::GetString("progress"), "chapter 3");  // the save before the damaged one
    const auto aside = DamagedFile();
    ASSERT_TRUE(aside.has_value());
    EXPECT_EQ(enginetest::ReadText(*aside), text);
    EXPECT_EQ(log.Count(engine::LogType::Error, "restored the values of the last good copy"), 1u);
    // The restored values are written back as the current file.
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetString("progress"), "chapter 3");
    // Still the one error from before: the file written after the restore was read without a new
    // complaint.
    EXPECT_EQ(log.Count(engine::LogType::Error), 1u);
}

TEST_F(Prefs, OnlyWhenBothFilesAreDamagedDoValuesReset) {
    PlayerPrefs::SetInt("coins", 5);
    ASSERT_TRUE(PlayerPrefs::Save());
    // A second save with a new value is needed, as a last good copy exists only once a file has
    // been replaced.
    PlayerPrefs::SetInt("coins", 6);
    ASSERT_TRUE(PlayerPrefs::Save());
    enginetest::WriteText(PlayerPrefs::filePath(), "{");
    enginetest::WriteText(PlayerPrefs::lastGoodPath(), "[]");
    PlayerPrefs::Reload();
    ExpectLogged("PlayerPrefs:");
    EXPECT_EQ(PlayerPrefs::GetInt("coins", -1), -1);
    EXPECT_EQ(log.Count(engine::LogType::Error, "is damaged"), 2u);
    // Both stay aside, neither is overwritten.
    int aside = 0;
    // Each comparison adds 1 for a name that contains the marker and 0 otherwise.
    for (const auto& name : FilesInPersistent()) aside += name.string().find(".damaged-") != std::string::npos;
    EXPECT_EQ(aside, 2);
    EXPECT_FALSE(fs::exists(PlayerPrefs::lastGoodPath()));
}

TEST_F(Prefs, TemporaryFilesOfProcessesThatNoLongerRunAreRemovedOnTheNextSave) {
    // A process killed in the middle of a save leaves its temporary file.
    pid_t child = 0;
    // A sleeping process supplies a real process id that is in use now and can be ended when the
    // test chooses.
    char sleep[] = "sleep", minute[] = "60";
    char* argv[] = {sleep, minute, nullptr};
    ASSERT_EQ(posix_spawnp(&child, "sleep", nullptr, nullptr, argv, environ), 0);
    // Temporary files are named after the save file and the id of the process writing them, which
    // is how a later save can tell whether the writer still runs.
    const std::string stale = PlayerPrefs::filePath().string() + ".tmp-" + std::to_string(child);
    enginetest::WriteText(stale, "{\"format\": 1, \"va");
    // Written while the writer still runs: its file stays.
    PlayerPrefs::SetInt("a", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_TRUE(fs::exists(stale));
    kill(child, SIGKILL);
    // The ended child keeps its process id until it is waited for, so without this it could still
    // be taken for running.
    waitpid(child, nullptr, 0);
    // Another save file's leftovers and names that only look alike.
    const std::string otherStale = (persistent / "save.json.tmp-").string() + std::to_string(child);
    enginetest::WriteText(otherStale, "x");
    enginetest::WriteText(persistent / "notes.tmp-12ab", "x");
    PlayerPrefs::SetInt("a", 2);
    ASSERT_TRUE(PlayerPrefs::Save());
    // The leftover of save.json is gone too, since its writer has ended. notes.tmp-12ab stays,
    // because "12ab" is not a process id.
    EXPECT_THAT(FilesInPersistent(), ::testing::ElementsAre("notes.tmp-12ab", "prefs.json", "prefs.json.last-good"));
}

TEST_F(Prefs, TextThatIsNotUtf8IsSavedWithReplacementCharacters) {
    // The string ends in the middle of a two-byte sequence. The lone byte comes back as U+FFFD, EF
    // BF BD in UTF-8, instead of making the save fail or the file unreadable.
    PlayerPrefs::SetString("name", "ab\xC3");
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetString("name"), "ab\xEF\xBF\xBD");
}

TEST_F(Prefs, AFailedSaveKeepsTheValuesAndTheOldFile) {
    PlayerPrefs::SetInt("a", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SetInt("a", 2);
    // Make the temporary file impossible to create: a folder stands where it would go.
    fs::create_directories(PlayerPrefs::filePath().string() + ".tmp-" + std::to_string(getpid()));
    ExpectLogged("PlayerPrefs: cannot save");
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 2);
    EXPECT_EQ(log.Count(engine::LogType::Error, "cannot save"), 1u);
    fs::remove_all(PlayerPrefs::filePath().string() + ".tmp-" + std::to_string(getpid()));
    // No value is set in between, so this works only if the failed save left the change marked as
    // unsaved. Otherwise the file would still hold 1, and the reload below would bring it back.
    EXPECT_TRUE(PlayerPrefs::Save());  // still pending, written once the folder is fixed
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 2);
}

} // namespace
