/*
 * Checks the player preferences, which are cached in static objects, encrypted, and stored in
 * PlayerPrefs under digested names. Set changes the cache, Apply writes the entry into PlayerPrefs
 * in memory, and Save does that for the values in use and flushes the file. NewProcess drops the
 * caches, so what is read after it comes from the file. An entry that can't be decrypted or parsed
 * reads as its default, and its text is copied to a name ending in ".unreadable.1". The last test
 * covers parsing and ordering of Version.
 */
#include "content/preferences/PlayerPreferences.h"
#include "content/preferences/PreferencesKey.h"
#include "base/Base64.h"
#include "engine/Paths.h"
#include "engine/PlayerPrefs.h"

#include "support/EngineTest.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using Talewind::PlayerPreferences;
using Talewind::Game::Books::Book;

class Preferences : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The store goes to a directory of the test's own, while the data path points into the
        // source tree, where the deployment key is configured.
        engine::Paths::SetPersistentDataPath(dir.path());
        engine::Paths::SetDataPath(std::filesystem::path(HOUSE_SOURCE_DIR) / "data");
        // The caches are dropped after the paths are set, so nothing loaded under earlier paths
        // can answer for this test.
        NewProcess();
    }
    void TearDown() override {
        // The caches are static and outlive the fixture. Without these calls the next test would
        // start with this one's values, paths and key.
        PlayerPreferences::Reload();
        engine::PlayerPrefs::Reload();
        engine::Paths::Reset();
        Talewind::PreferencesKey::Reset();
        EngineTest::TearDown();
    }
    /// Forgets every cache, as the next run of the app would start.
    void NewProcess() {
        // Values, store and key are cached separately, and all three must go. If one stayed, a
        // test could pass on memory without the file ever being read. Reload doesn't save first,
        // so unsaved changes are lost here.
        PlayerPreferences::Reload();
        engine::PlayerPrefs::Reload();
        Talewind::PreferencesKey::Reset();
    }
    // Returns the raw file, or an empty string if it can't be opened. A caller that searches for
    // the absence of a text must first assert that the result isn't empty.
    std::string StoreFile() {
        std::ifstream in(engine::PlayerPrefs::filePath());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    size_t Warnings(const std::string& text) { return log.Count(engine::LogType::Warning, text); }

    testsupport::TempDir dir;
};

TEST_F(Preferences, AFreshStoreReadsEveryDefault) {
    EXPECT_EQ(PlayerPreferences::Version.Get(), Talewind::Version(0, 0));
    EXPECT_EQ(PlayerPreferences::UserIdType.Get(), "");
    EXPECT_EQ(PlayerPreferences::OldUserId.Get(), "");
    EXPECT_TRUE(PlayerPreferences::GameFirstEntrance.Get());
    EXPECT_EQ(PlayerPreferences::UserId.Get(), "");
    EXPECT_EQ(PlayerPreferences::UserToken.Get(), "");
    EXPECT_EQ(PlayerPreferences::PlayerCrystals.Get(), 0);
    EXPECT_EQ(PlayerPreferences::PlayerKeys.Get(), 0);
    const auto& settings = PlayerPreferences::Settings.Get();
    EXPECT_TRUE(settings.notificationsUpdate && settings.notificationsStory && settings.notificationsAdv &&
                settings.animation && settings.quality);
    EXPECT_FALSE(settings.night);
    EXPECT_FLOAT_EQ(settings.musicVolume, 0.33f);
    EXPECT_EQ(settings.language, Talewind::Localization::Language::Russian);
    EXPECT_TRUE(PlayerPreferences::Books.Get().books.empty());
    EXPECT_TRUE(PlayerPreferences::AvailableQuests.Get().quests.empty());
    EXPECT_TRUE(PlayerPreferences::Quests.Get().quests.empty());
    EXPECT_EQ(PlayerPreferences::ShopOpenReason.Get(), Talewind::ShopOpenReasonType::BuyItemsFromMainMenu);
    EXPECT_EQ(PlayerPreferences::SettingsOpenReason.Get(), Talewind::SettingsOpenReasonType::Node);
    const auto& loading = PlayerPreferences::AssetsLoadingInfo.Get();
    EXPECT_EQ(loading.type, Talewind::AssetLoadingType::Book);
    EXPECT_EQ(loading.nextScenePath, "");
    // Fifteen values are read above, each for the first time, and each absent entry logs this
    // warning once. A value added to or taken from this test changes the count.
    EXPECT_EQ(Warnings("Wrong decrypt data"), 15u);
    // Nothing was stored, so there is no damaged text to keep and no copy is made.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(PlayerPreferences::EntryName("BooksPreference") + ".unreadable.1"));
}

TEST_F(Preferences, AReleaseBuildOnTheDevelopmentKeyWarnsOnceNamingTheFileAndNotTheKey) {
    // The key is fetched twice so that the count below also shows that the second call doesn't
    // repeat the warning.
    ASSERT_TRUE(Talewind::PreferencesKey::Get());
    (void)Talewind::PreferencesKey::Get();
    // Only a release build warns about the development key, so the expected count depends on how
    // the tests were built.
    const size_t expected = Talewind::PreferencesKey::ReleaseBuild() ? 1u : 0u;
    EXPECT_EQ(Warnings("config/deployment.json holds the development \"preferencesKey\""), expected);
    EXPECT_EQ(Warnings(*Talewind::PreferencesKey::Get()), 0u);

    NewProcess();
    // The environment variable takes precedence over the configured key. It has an effect only
    // because NewProcess has dropped the key cached above.
    setenv("TALEWIND_PREFERENCES_KEY", "0123456789abcdef0123456789abcdef01234567", 1);
    ASSERT_TRUE(Talewind::PreferencesKey::Get());
    unsetenv("TALEWIND_PREFERENCES_KEY");
    // The log isn't cleared in between, so an unchanged total means that the second key added no
    // warning.
    EXPECT_EQ(Warnings("holds the development"), expected);  // a deployment's own key: no new warning
}

TEST_F(Preferences, SavedValuesReadBackInTheNextProcess) {
    PlayerPreferences::UserToken.Set("token-abc");
    PlayerPreferences::PlayerCrystals.Set(42);
    PlayerPreferences::GameFirstEntrance.Set(false);
    PlayerPreferences::Version.Set(Talewind::Version(1, 4, 2));
    PlayerPreferences::ShopOpenReason.Set(Talewind::ShopOpenReasonType::BuyItemsFromInkBook);
    // Get returns a reference to the cached object. Editing it in place is enough for Save to
    // store the change, without a call to Set.
    PlayerPreferences::Books.Get().GetBookInfo(Book::Item::Of("b1")).currentChapterIndex = 3;
    PlayerPreferences::Settings.Get().language = Talewind::Localization::Language::English;
    PlayerPreferences::Save();
    NewProcess();
    EXPECT_EQ(PlayerPreferences::UserToken.Get(), "token-abc");
    EXPECT_EQ(PlayerPreferences::PlayerCrystals.Get(), 42);
    EXPECT_FALSE(PlayerPreferences::GameFirstEntrance.Get());
    EXPECT_EQ(PlayerPreferences::Version.Get().ToString(), "1.4.2");
    EXPECT_EQ(PlayerPreferences::ShopOpenReason.Get(), Talewind::ShopOpenReasonType::BuyItemsFromInkBook);
    EXPECT_EQ(PlayerPreferences::Books.Get().GetBookInfo(Book::Item::Of("b1")).currentChapterIndex, 3);
    EXPECT_EQ(PlayerPreferences::Settings.Get().language, Talewind::Localization::Language::English);
}

TEST_F(Preferences, AValueSavedByOneProcessReadsBackInTheNext) {
    // The child works on its own copy of the caches, so the parent's memory never sees these
    // values. The file is the only way they can reach it.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        PlayerPreferences::UserId.Set("from-the-child");
        PlayerPreferences::PlayerCrystals.Set(77);
        PlayerPreferences::Save();
        // _exit ends the child at once, without exit handlers, static destructors or a flush of
        // output buffers copied from the parent. It also keeps the child from running on into the
        // remaining tests.
        _exit(0);
    }
    int status = 1;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child killed by a signal has no exit code, so WIFEXITED has to be checked before
    // WEXITSTATUS means anything.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    NewProcess();
    EXPECT_EQ(PlayerPreferences::UserId.Get(), "from-the-child");
    EXPECT_EQ(PlayerPreferences::PlayerCrystals.Get(), 77);
}

TEST_F(Preferences, ASetWithoutSaveIsLost) {
    PlayerPreferences::PlayerKeys.Set(7);
    NewProcess();
    EXPECT_EQ(PlayerPreferences::PlayerKeys.Get(), 0);
}

TEST_F(Preferences, SaveLeavesEntriesOfUntouchedValuesAlone) {
    PlayerPreferences::UserId.Set("user-1");
    PlayerPreferences::Save();
    std::string entry = PlayerPreferences::EntryName("UserIdPreference");
    std::string stored = engine::PlayerPrefs::GetString(entry);
    // After this UserId is no longer loaded, so the next Save has no reason to write it.
    NewProcess();
    PlayerPreferences::PlayerKeys.Set(3);
    PlayerPreferences::Save();
    // Encrypting the same value again would give a different text. Equal texts therefore prove
    // that the entry was left alone, not merely rewritten with the same value.
    EXPECT_EQ(engine::PlayerPrefs::GetString(entry), stored);
    NewProcess();
    EXPECT_EQ(PlayerPreferences::UserId.Get(), "user-1");
}

TEST_F(Preferences, StoredTextsChangeOnEveryWriteAndOnlySaveFlushes) {
    std::string entry = PlayerPreferences::EntryName("UserIdTypePreference");
    PlayerPreferences::UserIdType.Set("GooglePlayGames");
    PlayerPreferences::UserIdType.Apply();
    std::string first = engine::PlayerPrefs::GetString(entry);
    EXPECT_FALSE(std::filesystem::exists(engine::PlayerPrefs::filePath())) << "Apply writes no file";
    PlayerPreferences::Save();
    EXPECT_TRUE(std::filesystem::exists(engine::PlayerPrefs::filePath()));
    // Save encrypts the unchanged value once more, so the stored text differs from the one Apply
    // wrote although both decrypt to the same value.
    std::string second = engine::PlayerPrefs::GetString(entry);
    EXPECT_NE(first, second);
    NewProcess();
    EXPECT_EQ(PlayerPreferences::UserIdType.Get(), "GooglePlayGames");
}

TEST_F(Preferences, EntryNamesAreTheDigestsOfTheStoredNames) {
    EXPECT_EQ(PlayerPreferences::EntryName("BooksPreference"), Nimbrel::Utilities::Utils::Md5("BooksPreference"));
    // Reading is enough to bring the value into use, so the Save that follows writes an entry for
    // it even though nothing was changed.
    PlayerPreferences::Books.Get();
    PlayerPreferences::Save();
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(Nimbrel::Utilities::Utils::Md5("BooksPreference")));
}

TEST_F(Preferences, TheStoreNeverHoldsTheTokenOrUserIdInClear) {
    PlayerPreferences::UserToken.Set("eyJhbGciOiJIUzI1NiJ9.secret-token");
    PlayerPreferences::UserId.Set("player-7741");
    PlayerPreferences::OldUserId.Set("old-player-15");
    PlayerPreferences::Save();
    std::string file = StoreFile();
    ASSERT_FALSE(file.empty());
    // The last string is the name of a preference and not a value: names must not show in the file
    // either, which their digests ensure.
    for (const char* secret : {"secret-token", "player-7741", "old-player-15", "UserTokenPreference"}) {
        EXPECT_EQ(file.find(secret), std::string::npos) << secret;
    }
}

TEST_F(Preferences, DamagedEntriesReadAsTheirDefaultsAndAreKeptAside) {
    struct Case {
        std::string storedText;
        std::string warning;
    };
    const std::string entry = PlayerPreferences::EntryName("PlayerCrystalsPreference");
    // The cases fail at different checks. The first isn't Base64 at all, and "AAAA" decodes to
    // just three bytes. The 88 characters of the last decode to 66 bytes, enough to get as far as
    // the authentication tag.
    for (const Case& c : {Case{"***not base64***", "not a valid Base-64"}, Case{"AAAA", "Wrong decrypt data"},
                          Case{"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA=", "Wrong decrypt data"},
                          Case{std::string(88, 'A'), "authentication tag"}}) {
        NewProcess();
        // This also removes the copy kept by the previous case, so that each case finds the name
        // ".unreadable.1" free.
        engine::PlayerPrefs::DeleteAll();
        (void)Talewind::PreferencesKey::Get();  // its own start-up warning is not the entry's
        log.Clear();
        // The text goes straight into PlayerPrefs, past the encryption, as damage to the stored
        // file would.
        engine::PlayerPrefs::SetString(entry, c.storedText);
        EXPECT_EQ(PlayerPreferences::PlayerCrystals.Get(), 0) << c.storedText;
        EXPECT_EQ(Warnings(c.warning), 1u) << c.storedText;
        EXPECT_EQ(Warnings("kept under " + entry + ".unreadable.1"), 1u) << c.storedText;
        EXPECT_EQ(engine::PlayerPrefs::GetString(entry + ".unreadable.1"), c.storedText);
    }
}

/// The stored bytes of an entry with one bit flipped at `at` (counted from the end when negative).
std::string Flipped(const std::string& stored, int at) {
    auto bytes = base::Base64::Decode(stored);
    EXPECT_TRUE(bytes.has_value());
    // A negative position counts back from the end: with 50 bytes, -1 gives index 49, the last
    // byte. The position must lie within the data, as the index isn't checked.
    size_t index = at >= 0 ? size_t(at) : bytes->size() - size_t(-at);
    (*bytes)[index] ^= 0x01;
    return base::Base64::Encode(*bytes);
}

TEST_F(Preferences, AnEntryChangedWithoutTheKeyIsRefusedAndKeptAside) {
    const std::string entry = PlayerPreferences::EntryName("PlayerCrystalsPreference");
    PlayerPreferences::PlayerCrystals.Set(5);
    PlayerPreferences::UserId.Set("player-7741");
    PlayerPreferences::Save();
    const std::string stored = engine::PlayerPrefs::GetString(entry);
    // A bit of the vector turns the first block's "5" into another digit under CBC; a bit of the
    // ciphertext or of the tag damages it; another entry's valid text is not this entry's.
    const std::string other = engine::PlayerPrefs::GetString(PlayerPreferences::EntryName("UserIdPreference"));
    // Position 0 lies in the vector, 17 in the ciphertext and -1 in the tag, which ends the stored
    // bytes. The last text was written under the same key but for another entry, so it is refused
    // only because the tag also depends on which entry it belongs to.
    for (const std::string& tampered : {Flipped(stored, 0), Flipped(stored, 17), Flipped(stored, -1), other}) {
        NewProcess();
        engine::PlayerPrefs::SetString(entry, tampered);
        // The copy from the previous round is removed so that this one is again kept under the
        // first name.
        engine::PlayerPrefs::DeleteKey(entry + ".unreadable.1");
        log.Clear();
        EXPECT_EQ(PlayerPreferences::PlayerCrystals.Get(), 0);
        EXPECT_EQ(Warnings("does not match its authentication tag"), 1u);
        EXPECT_EQ(engine::PlayerPrefs::GetString(entry + ".unreadable.1"), tampered);
    }
    NewProcess();
    engine::PlayerPrefs::SetString(entry, stored);
    // The original text still reads as 5, so the refusals above came from the changes and not from
    // writing the entry by hand.
    EXPECT_EQ(PlayerPreferences::PlayerCrystals.Get(), 5);
}

TEST_F(Preferences, AVersionThatIsNoVersionReadsAsZero) {
    // This stores a correctly encrypted string under the name that Version uses. Decryption
    // succeeds, and it is the parsing of the version that fails.
    PlayerPreferences::SetStoredValue<std::string>("VersionPreference", "one point two", true);
    EXPECT_EQ(PlayerPreferences::Version.Get(), Talewind::Version(0, 0));
    PlayerPreferences::SetStoredValue<std::string>("VersionPreference", "2.10", true);
    // Passing true makes Get read the store again. A plain Get would return the 0.0 cached by the
    // read above.
    EXPECT_EQ(PlayerPreferences::Version.Get(true), Talewind::Version(2, 10));
}

TEST_F(Preferences, UnreadableBooksAreKeptAsideBeforeTheyAreOverwritten) {
    std::string entry = PlayerPreferences::EntryName("BooksPreference");
    // The JSON is cut off but properly encrypted, so the failure comes from parsing and not from
    // the tag.
    PlayerPreferences::SetStoredValue<std::string>("BooksPreference", "{\"books\":", true);
    std::string damaged = engine::PlayerPrefs::GetString(entry);
    EXPECT_TRUE(PlayerPreferences::Books.Get().books.empty());
    // The copy is made by the read itself. That order matters, because the Save below replaces the
    // entry with the empty books now in the cache.
    EXPECT_EQ(engine::PlayerPrefs::GetString(entry + ".unreadable.1"), damaged);
    PlayerPreferences::Save();
    NewProcess();
    EXPECT_EQ(engine::PlayerPrefs::GetString(entry + ".unreadable.1"), damaged);
    EXPECT_NE(engine::PlayerPrefs::GetString(entry), damaged);
}

TEST_F(Preferences, AnotherDeploymentKeyCannotReadTheValues) {
    PlayerPreferences::UserToken.Set("token-abc");
    PlayerPreferences::Save();
    NewProcess();
    // The key is looked up on first use, so setting the variable after NewProcess is early enough
    // for the read below.
    setenv("TALEWIND_PREFERENCES_KEY", "0000000000000000000000000000000000000000", 1);
    EXPECT_EQ(PlayerPreferences::UserToken.Get(), "");
    unsetenv("TALEWIND_PREFERENCES_KEY");
    log.Clear();
}

TEST_F(Preferences, WithoutADeploymentKeyNothingIsWritten) {
    ExpectLogged("No deployment key");
    // The temporary directory holds no configuration, so no key is found there. The value is then
    // left out of the store with an error, not written unencrypted.
    engine::Paths::SetDataPath(dir.path());
    NewProcess();
    PlayerPreferences::UserToken.Set("token-abc");
    PlayerPreferences::Save();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(PlayerPreferences::EntryName("UserTokenPreference")));
    EXPECT_EQ(log.Count(engine::LogType::Error, "No deployment key"), 1u);
}

TEST_F(Preferences, ClearDeletesEveryEntry) {
    // Clear empties the whole PlayerPrefs store, including entries such as this one that were
    // written without PlayerPreferences.
    engine::PlayerPrefs::SetInt("other", 1);
    PlayerPreferences::SetStoredValue<int32_t>("PlayerKeysPreference", 5, true);
    PlayerPreferences::Clear();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("other"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(PlayerPreferences::EntryName("PlayerKeysPreference")));
}

TEST_F(Preferences, UnencryptedValuesLiveUnderTheDigestedName) {
    // With false as the last argument the value is stored as a plain integer, but still under the
    // digest of its name.
    PlayerPreferences::SetStoredValue<int32_t>("Plain", 12, false);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PlayerPreferences::EntryName("Plain")), 12);
    EXPECT_EQ(PlayerPreferences::GetStoredValue<int32_t>("Plain", 0, false), 12);
}

TEST(Version, ParsesTwoToFourParts) {
    struct Case {
        const char* text;
        bool ok;
        const char* printed;
    };
    // Spaces around the text are accepted. One part or five, a sign, letters and an empty part are
    // rejected, and so is 99999999999, which doesn't fit in 32 bits.
    for (const Case& c : {Case{"1.2", true, "1.2"}, Case{" 1.2.3 ", true, "1.2.3"}, Case{"1.2.3.4", true, "1.2.3.4"},
                          Case{"1", false, ""}, Case{"1.2.3.4.5", false, ""}, Case{"1.-2", false, ""},
                          Case{"a.b", false, ""}, Case{"1..2", false, ""}, Case{"", false, ""},
                          Case{"99999999999.1", false, ""}}) {
        Talewind::Version v;
        EXPECT_EQ(Talewind::Version::TryParse(c.text, v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(v.ToString(), c.printed);
        }
    }
    // A part that is absent ranks below one that is given as 0, so 1.2 comes before 1.2.0. Parts
    // compare as numbers: as text, "10" would come before "9".
    EXPECT_LT(Talewind::Version(1, 2), Talewind::Version(1, 2, 0));
    EXPECT_LT(Talewind::Version(1, 9), Talewind::Version(1, 10));
}

} // namespace
