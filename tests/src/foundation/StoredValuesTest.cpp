/*
 * Checks that typed values keep their meaning on the way into PlayerPrefs and back, and that
 * APreference caches a value between one read hook and one write hook. The fixture points the
 * engine's data path at a temporary directory, so a test starts from a store of its own. Most
 * store tests write through one layer, Utils or PlayerPrefs, and read through the other, which
 * pins the raw form as well as the typed result. The preference tests need no store, because a
 * subclass counts the hook calls.
 */
#include "foundation/utilities/APreference.h"
#include "foundation/utilities/StoredValues.h"

#include "engine/Paths.h"
#include "engine/PlayerPrefs.h"
#include "support/TempDir.h"

#include "LogFixture.h"
#include "TestRecords.h"

#include <filesystem>

namespace foundation_tests {
namespace {

using namespace Nimbrel::Utilities;
using engine::PlayerPrefs;

class StoredValuesTest : public LoggedTest {
protected:
    // The path has to be set first, so that the reload looks in the empty temporary directory and
    // not in the place used before.
    StoredValuesTest() {
        engine::Paths::SetPersistentDataPath(dir.path());
        PlayerPrefs::Reload();
    }
    // This body runs before the member dir is destroyed, so the reload and the reset happen while
    // the directory still exists.
    ~StoredValuesTest() override {
        PlayerPrefs::Reload();
        engine::Paths::Reset();
    }
    testsupport::TempDir dir;
};

TEST_F(StoredValuesTest, SevenKindsUseTheirStoredForms) {
    Utils::SetStoredValue("i", int32_t{-5});
    Utils::SetStoredValue("f", 0.25f);
    Utils::SetStoredValue("s", std::string("text"));
    Utils::SetStoredValue("b", true);
    Utils::SetStoredValue("e", Tone::Loud);
    // The stored text ends at whole seconds, so the 500 milliseconds are lost: the value read back
    // below equals the date built without them.
    Utils::SetStoredValue("d", base::DateTime(2024, 3, 5, 7, 8, 9, 500));
    Utils::SetStoredValue("x", 0.5);

    EXPECT_EQ(PlayerPrefs::GetInt("i"), -5);
    EXPECT_EQ(PlayerPrefs::GetFloat("f"), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetString("s"), "text");
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 1);
    // An enum is stored under its table's own text, here "LOUD!", and not under its member name or
    // its number 3.
    EXPECT_EQ(PlayerPrefs::GetString("e"), "LOUD!");
    EXPECT_EQ(PlayerPrefs::GetString("d"), "2024-03-05 07:08:09");
    EXPECT_EQ(PlayerPrefs::GetString("x"), "0.5");

    EXPECT_EQ(Utils::GetStoredValue<int32_t>("i"), -5);
    EXPECT_EQ(Utils::GetStoredValue<float>("f"), 0.25f);
    EXPECT_EQ(Utils::GetStoredValue<std::string>("s"), "text");
    EXPECT_TRUE(Utils::GetStoredValue<bool>("b"));
    EXPECT_EQ(Utils::GetStoredValue<Tone>("e"), Tone::Loud);
    EXPECT_EQ(Utils::GetStoredValue<base::DateTime>("d"), base::DateTime(2024, 3, 5, 7, 8, 9));
    EXPECT_EQ(Utils::GetStoredValue<double>("x"), 0.5);
    EXPECT_EQ(Warnings(), 0u);
}

TEST_F(StoredValuesTest, BooleansAreTrueOnlyForOne) {
    const std::pair<int32_t, bool> cases[] = {{1, true}, {0, false}, {2, false}, {-1, false}};
    // The default passed below is true, so a false result for 0, 2 or -1 must come from the stored
    // number and not from the default.
    for (auto [stored, expected] : cases) {
        PlayerPrefs::SetInt("b", stored);
        EXPECT_EQ(Utils::GetStoredValue<bool>("b", true), expected) << stored;
    }
    PlayerPrefs::SetInt("b", 0);
    Utils::SetStoredValue("b", false);
    // The default 7 tells a stored 0 from an absent key.
    EXPECT_EQ(PlayerPrefs::GetInt("b", 7), 0);
}

TEST_F(StoredValuesTest, MissingKeysGiveTheDefaultThroughTheStoredForm) {
    EXPECT_TRUE(Utils::GetStoredValue<bool>("none", true));
    EXPECT_EQ(Utils::GetStoredValue<Mood>("none", Mood::Happy), Mood::Happy);
    EXPECT_EQ(Utils::GetStoredValue<double>("none", 0.1), 0.1);
    // The default takes the same road as a stored value, so its 678 milliseconds are cut off too.
    // The double 0.1 above comes back exactly equal.
    EXPECT_EQ(Utils::GetStoredValue<base::DateTime>("none", base::DateTime(2020, 1, 2, 3, 4, 5, 678)),
              base::DateTime(2020, 1, 2, 3, 4, 5));
    EXPECT_EQ(Utils::GetStoredValue<std::string>("none"), "");
}

TEST_F(StoredValuesTest, UnreadableTextsGiveTheDefaultWithAWarning) {
    PlayerPrefs::SetString("d", "soon");
    // A comma is not accepted as the decimal sign here, so this text counts as unreadable.
    PlayerPrefs::SetString("x", "1,5");
    PlayerPrefs::SetString("e", "Whisper");
    EXPECT_EQ(Utils::GetStoredValue<base::DateTime>("d", base::DateTime(2021, 1, 1)), base::DateTime(2021, 1, 1));
    EXPECT_EQ(Utils::GetStoredValue<double>("x", 2.0), 2.0);
    // The enum differs from the date and the double: an unknown text gives zero cast to Tone, not
    // the Loud passed in, and Tone has no member with that value.
    EXPECT_EQ(Utils::GetStoredValue<Tone>("e", Tone::Loud), static_cast<Tone>(0));
    EXPECT_EQ(Warnings(), 3u);
}

TEST_F(StoredValuesTest, NeedSaveFlushesTheStore) {
    auto file = PlayerPrefs::filePath();
    // With false as the last argument the value is set but no file appears; leaving the argument
    // out writes the file.
    Utils::SetStoredValue("a", int32_t{1}, false);
    EXPECT_FALSE(std::filesystem::exists(file));
    Utils::SetStoredValue("a", int32_t{2});
    EXPECT_TRUE(std::filesystem::exists(file));
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 2);
}

// Writes go to lastWritten and leave stored alone, so a forced reload yields {1} again whatever
// was applied before.
class CountingPreference : public APreference<std::vector<int>> {
public:
    int reads = 0, writes = 0;
    std::vector<int> stored{1};
    std::vector<int> lastWritten;

protected:
    std::vector<int> GetPreference() override {
        ++reads;
        return stored;
    }
    void SetPreference(const std::vector<int>& value) override {
        ++writes;
        lastWritten = value;
    }
};

TEST(APreferenceTest, ReadsOnceAndWritesOnlyOnApply) {
    CountingPreference p;
    // Nothing has been read or set yet, so there is no cached value to write and the hook is not
    // called.
    p.Apply();
    EXPECT_EQ(p.writes, 0);
    p.Get();
    p.Get();
    EXPECT_EQ(p.reads, 1);
    p.Get().push_back(2);  // changes the cache in place
    p.Apply();
    // Apply does not compare with the last write: a second call with nothing changed in between
    // still writes, which makes two.
    p.Apply();
    EXPECT_EQ(p.writes, 2);
    EXPECT_EQ(p.lastWritten, (std::vector<int>{1, 2}));
}

TEST(APreferenceTest, SetSkipsTheStoreAndForcedReloadDropsIt) {
    CountingPreference p;
    p.Set({9});
    EXPECT_EQ(p.Get(), (std::vector<int>{9}));
    EXPECT_EQ(p.reads, 0);
    // Passing true throws away the {9} that was set but never applied, and calls the read hook for
    // the first time.
    EXPECT_EQ(p.Get(true), (std::vector<int>{1}));
    EXPECT_EQ(p.reads, 1);
}

} // namespace
} // namespace foundation_tests
