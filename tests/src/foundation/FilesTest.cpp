/*
 * Checks saving, loading and copying against real files in temporary folders. The engine's
 * persistent and data paths are pointed at those folders before each test and reset afterwards.
 * Loaders hand their content to a callback, whose parameter type decides between plain text and a
 * parsed XML document, and they raise when the source is missing.
 */
#include "foundation/utilities/Exceptions.h"
#include "foundation/utilities/Files.h"

#include "engine/Paths.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

#include <filesystem>
#include <fstream>

namespace foundation_tests {
namespace {

namespace fs = std::filesystem;
using namespace Nimbrel::Utilities;

class FilesTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Paths::SetPersistentDataPath(persistent.path());
        fs::create_directories(data.path() / "resources" / "levels");
        fs::create_directories(data.path() / "streaming-assets");
        engine::Paths::SetDataPath(data.path());
    }
    void TearDown() override {
        // The paths are global engine state, so they are reset here; otherwise later tests would
        // keep pointing at this test's folders.
        engine::Paths::Reset();
        EngineTest::TearDown();
    }
    static void Write(const fs::path& path, const std::string& text) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    // Returns what the callback stored, which works because LoadFile calls it before returning.
    static std::string Read(const fs::path& path) {
        std::string text;
        Utils::LoadFile(path, [&](const std::string& t) { text = t; });
        return text;
    }
    // A new fixture is built for each test, so each one starts with its own pair of folders.
    testsupport::TempDir persistent, data;
};

TEST_F(FilesTest, PersistentPathsGetTheDatExtension) {
    EXPECT_EQ(fs::path(Utils::MakePersistentFilePath("levels/one")), persistent.path() / "levels/one.dat");
}

TEST_F(FilesTest, SavingReplacesTheFileAndWarns) {
    fs::path file = persistent.path() / "deep" / "folder" / "f.txt";
    // The folders "deep/folder" don't exist yet, so the save has to create them. A first save
    // gives no warning; replacing the file does.
    Utils::SaveFile(file, std::string_view("first"));
    EXPECT_EQ(log.Count(engine::LogType::Warning), 0u);
    Utils::SaveFile(file, std::vector<uint8_t>{'b', 'y', 't', 'e', 's'});
    EXPECT_EQ(Read(file), "bytes");
    EXPECT_EQ(log.Count(engine::LogType::Warning, "File " + file.string() + " exist and override"), 1u);
    // A bare name has no parent folder, and that is refused instead of writing into the working
    // directory.
    EXPECT_THROW(Utils::SaveFile("bare.txt", std::string_view("x")), std::invalid_argument);
}

TEST_F(FilesTest, MissingFilesAndResourcesRaiseWithoutCallingTheCompletion) {
    bool called = false;
    fs::path missing = persistent.path() / "none.txt";
    // Caught by hand because the message is checked too; FAIL covers the case where nothing is
    // raised.
    try {
        Utils::LoadFile(missing, [&](const std::string&) { called = true; });
        FAIL() << "nothing raised";
    } catch (const FileNotFoundException& e) {
        EXPECT_EQ(std::string(e.what()), "File " + missing.string() + " not exist");
    }
    try {
        Utils::LoadResource("levels/none", [&](const std::string&) { called = true; });
        FAIL() << "nothing raised";
    } catch (const FileNotFoundException& e) {
        EXPECT_EQ(std::string(e.what()), "File levels/none not found");
    }
    EXPECT_FALSE(called);
}

TEST_F(FilesTest, ResourcesAndStreamingAssetsAsTextAndXml) {
    Write(data.path() / "resources" / "levels" / "one.xml", "<level id=\"1\"/>");
    Write(data.path() / "streaming-assets" / "a.txt", "\xEF\xBB\xBFtext");
    std::string id;
    // The resource is named without its extension, yet one.xml is found.
    Utils::LoadResource("levels/one", [&](Utils::XmlDocument& doc) { id = doc.child("level").attribute("id").value(); });
    EXPECT_EQ(id, "1");
    std::string text;
    Utils::LoadStreamingAsset("a.txt", [&](const std::string& t) { text = t; });
    EXPECT_EQ(text, "\xEF\xBB\xBFtext");  // the byte-order mark stays
    // Resaving writes the resource under the persistent path with the .dat extension and its
    // content unchanged.
    Utils::ResaveResource("levels/one");
    EXPECT_EQ(Read(persistent.path() / "levels" / "one.dat"), "<level id=\"1\"/>");
    // The element is never closed, so parsing fails and the error reaches the caller.
    Write(data.path() / "streaming-assets" / "bad.xml", "<open>");
    EXPECT_THROW(Utils::LoadStreamingAsset("bad.xml", [](Utils::XmlDocument&) {}), std::runtime_error);
}

TEST_F(FilesTest, CopiesDirectoryTrees) {
    fs::path source = persistent.path() / "src", target = persistent.path() / "dst";
    Write(source / "a.txt", "a");
    Write(source / "sub" / "b.txt", "b");
    // An older file already stands in the target, so the copy must overwrite it and not skip it or
    // raise.
    Write(target / "a.txt", "old");
    Utils::CopyFilesRecursively(source, target);
    EXPECT_EQ(Read(target / "a.txt"), "a");
    EXPECT_EQ(Read(target / "sub" / "b.txt"), "b");

    fs::path later = persistent.path() / "later";
    fs::create_directories(later);
    auto task = Utils::CopyFilesRecursivelAsync(source, later);
    // The asynchronous copy is given five engine steps to finish, and its files are read only
    // after the task reports completion.
    Step(5);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(Read(later / "sub" / "b.txt"), "b");
    EXPECT_EQ(Read(later / "a.txt"), "a");
}

} // namespace
} // namespace foundation_tests
