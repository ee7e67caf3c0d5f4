// The validity rule of profile texts and the problem reports sent for the texts that fail it.
#include "ProfileTest.h"

#include "foundation/utilities/Crypto.h"
#include "profile/MDynamicData.h"
#include "profile/ProfileDataHelper.h"
#include "servers/Database.h"

#include <algorithm>
#include <fstream>

namespace profiletest {
namespace {

using Utils::ProfileDataHelper;

// Runs profile texts through the helper and checks whether a text counts as valid and what report
// a failing one sends. A report leaves through api and lands in the local server's SQLite table,
// where Reports reads it back, so the path from check to stored row is covered. The helper is
// declared last because members are built in declaration order and it takes both api and a
// read-only view of userId.
class ProfileDataHelperTest : public ProfileTest {
protected:
    ServerApi api{*config};
    rx::ReactiveProperty<std::string> userId{std::string("")};
    ProfileDataHelper helper{userId.ToReadOnly(), api};

    // The reports the server stored, once they have arrived: (user, email, message, saveData).
    std::vector<std::vector<std::string>> Reports(size_t expected) {
        std::vector<std::vector<std::string>> out;
        // A report is still on its way when the check returns, so each turn calls Step and then
        // reads the whole table afresh; the clear before it keeps rows from being counted twice.
        // After 200000 turns the list comes back short, so callers assert its size before
        // indexing.
        for (int i = 0; i < 200000 && out.size() < expected; ++i) {
            Step();
            out.clear();
            servers::Database db(server.dataDir() / "profiles.sqlite");
            servers::Statement rows(db, "SELECT user, email, message, save_data FROM reports ORDER BY id");
            while (rows.step()) out.push_back({rows.text(0), rows.text(1), rows.text(2), rows.text(3)});
        }
        return out;
    }
};

TEST_F(ProfileDataHelperTest, TheRuleNeedsAProfileRecordWithAVersion) {
    struct Case {
        const char* text;
        bool valid;
    };
    // A version alone is not enough: the last two rows carry "1.0" and still fail, one for its
    // missing closing brace, the other because books is a number where a list belongs.
    for (const Case& c : {Case{R"({"version":"1.0"})", true}, Case{R"({"version":""})", false}, Case{R"({"version":null})", false},
                          Case{"{}", false}, Case{"null", false}, Case{"", false}, Case{"  ", false}, Case{"[1]", false},
                          Case{R"({"version":"1.0")", false}, Case{R"({"version":"1.0","books":7})", false}}) {
        std::shared_ptr<PlayerProfileData> profile;
        EXPECT_EQ(helper.TryDeserializeProfile(profile, c.text, "GetResponse", false), c.valid) << c.text;
        EXPECT_EQ(profile != nullptr, c.valid) << c.text;
    }
    EXPECT_TRUE(Reports(0).empty());
}

// A null list is replaced by an empty one for books, memoryItems, subscriptions and offers, while
// purchases and actionsMarks keep their null as a missing value, which differs from an empty list.
TEST_F(ProfileDataHelperTest, AValidProfileGetsItsNullListsButTheStoreListsStayNull) {
    std::shared_ptr<PlayerProfileData> profile;
    ASSERT_TRUE(helper.TryDeserializeProfile(
        profile, R"({"version":"1.0","books":null,"memoryItems":null,"subscriptions":null,"offers":null,"purchases":null,"actionsMarks":null})",
        "GetResponse", true));
    EXPECT_TRUE(profile->books && profile->books->empty());
    EXPECT_TRUE(profile->memoryItems && profile->subscriptions && profile->offers);
    EXPECT_FALSE(profile->purchases.has_value());
    EXPECT_FALSE(profile->actionsMarks.has_value());
}

TEST_F(ProfileDataHelperTest, AnInvalidTextIsReportedWithItsSourceVersionAndStep) {
    userId.SetValue("u1");
    EXPECT_FALSE(helper.CheckIfValid("", "LocalAfterSave"));
    std::shared_ptr<PlayerProfileData> profile;
    EXPECT_FALSE(helper.TryDeserializeProfile(profile, R"({"version":""})", "GetWithSocial", true));
    auto reports = Reports(2);
    ASSERT_EQ(reports.size(), 2u);
    // Both are on their way at once: they may arrive in either order.
    std::sort(reports.begin(), reports.end(), [](const auto& a, const auto& b) { return a[1] > b[1]; });
    // Sorting by descending email puts LocalAfterSave before GetWithSocial, since L follows G. The
    // source label selects the step named in the message, and an empty text is stored as "no
    // data".
    EXPECT_EQ(reports[0], (std::vector<std::string>{"u1", "Deserialization Error: LocalAfterSave", "1.4.0\nMDynamicData.Save > LocalAfterSave",
                                                     "no data"}));
    EXPECT_EQ(reports[1][2], "1.4.0\nMDynamicData.DownloadProfileWithSocial > GetWithSocial");
    EXPECT_EQ(reports[1][3], R"({"version":""})");
}

TEST_F(ProfileDataHelperTest, ALocalReportCarriesTheBackupBlockAndThePerVersionFiles) {
    SaveBackupData backup;
    backup.userId = "u0";
    backup.profileData = std::make_shared<PlayerProfileData>();
    backup.profileData->version = "1.3.0";
    std::ofstream(Network::MDynamicData::BackupPath(Network::MDynamicData::Backup1DataPath))
        << Nimbrel::Utilities::Utils::EncryptAes(RecordJson::ToText(backup), ServerStaticDataKey());
    std::ofstream(_persistent / "backup_save_1.3.0.json") << "{\"a\":1}";
    std::ofstream(_persistent / "backup_save_old.json") << "{\"b\":2}";
    std::ofstream(_persistent / "notes.json") << "skip me";
    std::shared_ptr<PlayerProfileData> profile;
    EXPECT_FALSE(helper.TryDeserializeProfile(profile, "{bad", "LocalLoad", true));
    auto reports = Reports(1);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0][0], "");
    // The broken text comes first, then the decrypted content of the first backup, then the files
    // named backup_save_, each under its file name. notes.json lacks that prefix and is left out.
    EXPECT_EQ(reports[0][3], "{bad\n\nSAVE BACKUP DATA : \n " + RecordJson::ToText(backup) +
                                 "\n\n\nbackup_save_1.3.0.json\n{\"a\":1}\n\nbackup_save_old.json\n{\"b\":2}");
}

TEST_F(ProfileDataHelperTest, ALocalReportOnABareDeviceIsTheTextAlone) {
    std::shared_ptr<PlayerProfileData> profile;
    EXPECT_FALSE(helper.TryDeserializeProfile(profile, "{bad", "LocalLoad", true));
    auto reports = Reports(1);
    ASSERT_EQ(reports.size(), 1u);
    // With no backup and no per-version file, their headings are dropped too.
    EXPECT_EQ(reports[0][3], "{bad");
    EXPECT_EQ(reports[0][2], "1.4.0\nMDynamicData.Init > LocalLoad");
}

} // namespace
} // namespace profiletest
