// The profile store against the local profile server: the start-up sync on every path of its decision,
// applying a server profile, saving and the rotating backups, the legacy keys, social accounts.
#include "ProfileTest.h"

#include "foundation/utilities/Crypto.h"
#include "profile/MDynamicData.h"

#include <fstream>

namespace profiletest {
namespace {

using Network::MDynamicData;
namespace fs = std::filesystem;

// Drives the store's start-up, saving and account binding against a local server and compares what
// ends up in PlayerPrefs, in the backup files and on the server. A test first prepares the server
// through its own api and the device through PlayerPrefs or files, then calls StartStore, and in
// most cases awaits Init. The order matters, because StartStore already converts old keys and
// reads the stored update time. Server faults are set just before the call that should meet them,
// so the preparation itself is not hit.
class ProfileStoreTest : public ProfileTest {
protected:
    ServerApi api{*config};

    // A profile on the server holding `data`; its id.
    std::string ServerProfile(const std::string& data, std::vector<AccrualData> accruals = {}) {
        auto created = Await(api.SendCreateProfile(""));
        EXPECT_TRUE(created.has_value());
        if (!created) return "";
        // With empty data nothing is uploaded, so the server knows the id but holds no profile for
        // it. Otherwise the balance comes from the accruals, not from the crystalsCount inside the
        // data.
        if (!data.empty()) {
            PlayerProfileData profile;
            RecordJson::FromText(data, profile);
            EXPECT_TRUE(Await(api.SendUploadProfile(created->id, profile, {}, std::move(accruals), 0)).has_value());
        }
        return created->id;
    }
    static std::string ProfileText(int32_t lastOpenedBook, const char* version = "1.4.0") {
        PlayerProfileData profile;
        profile.lastOpenedBook = lastOpenedBook;
        // The 999 marks the device's own count: a test that later sees 0 or 30 knows that the
        // server's balance has replaced it.
        profile.crystalsCount = 999;
        if (version) profile.version = version;
        return RecordJson::ToText(profile);
    }
    nlohmann::json ServerData(const std::string& userId) {
        nlohmann::json reply = server.Profile(userId);
        // The data member is itself a string of JSON, so it needs a second parse. Exceptions are
        // switched off there, and an unknown profile gives null.
        return reply.is_object() ? nlohmann::json::parse(reply["data"].get<std::string>(), nullptr, false) : nullptr;
    }
    int64_t ServerCrystals(const std::string& userId) { return server.Profile(userId)["crystals"].get<int64_t>(); }
    // The server's update time of the profile as a file time.
    int64_t ServerUpdatedAt(const std::string& userId) {
        auto got = Await(api.SendGetProfile(userId));
        // A failed request gives 0. Otherwise the result is in 100-nanosecond ticks, the unit of
        // the "updatedAt" key, so tests can add to it and store it directly.
        return got ? ToFileTimeUtc(got->dataUpdatedAt) : 0;
    }
    static void WriteBackup(const char* pattern, const std::string& text) {
        std::ofstream(MDynamicData::BackupPath(pattern), std::ios::binary) << text;
    }
    static std::string BackupText(const SaveBackupData& backup) {
        return Nimbrel::Utilities::Utils::EncryptAes(RecordJson::ToText(backup), ServerStaticDataKey());
    }
    static std::shared_ptr<SaveBackupData> ReadBackup(const char* pattern) {
        std::ifstream in(MDynamicData::BackupPath(pattern), std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string plain;
        // A text that does not decrypt gives null, so tests check the pointer before they use the
        // backup.
        if (!Nimbrel::Utilities::Utils::detail::DecryptAesText(text, ServerStaticDataKey(), plain)) return nullptr;
        std::shared_ptr<SaveBackupData> backup;
        RecordJson::FromText(plain, backup);
        return backup;
    }
    // Null until a profile has been applied; a start that fails leaves it null.
    std::shared_ptr<PlayerProfileData> profile() { return store().PlayerProfileData.Value(); }
};

TEST_F(ProfileStoreTest, ACleanDeviceCreatesUploadsAndAppliesItsNewProfile) {
    StartStore();
    EXPECT_EQ(Await(store().Init()), InitStatus::Success);
    const std::string id = engine::PlayerPrefs::GetString("user_uuid");
    ASSERT_FALSE(id.empty());
    EXPECT_EQ(store().ExposedUserId(), id);
    ASSERT_NE(profile(), nullptr);
    EXPECT_EQ(profile()->crystalsCount, 50);
    EXPECT_EQ(profile()->keysCount, 3);
    // The new profile's 50 crystals travel as an accrual, and the server's sum of accruals must
    // match. Once counted, the accrual is gone from the collector, from PlayerPrefs and from the
    // backup.
    EXPECT_EQ(ServerCrystals(id), 50);
    EXPECT_EQ(ServerData(id)["keysCount"], 3);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("accruals"));
    EXPECT_TRUE(store().CurrencyMovements().GetAccruals().empty());
    EXPECT_EQ(engine::PlayerPrefs::GetString("playerProfile"), RecordJson::ToText(*profile()));
    auto backup = ReadBackup(MDynamicData::Backup1DataPath);
    ASSERT_NE(backup, nullptr);
    EXPECT_EQ(backup->userId, id);
    EXPECT_TRUE(backup->accruals.empty());
    // The whole start saves once, so nothing has been moved to the second backup yet.
    EXPECT_FALSE(fs::exists(MDynamicData::BackupPath(MDynamicData::Backup2DataPath)));
}

// The local update time as compared with the server's: one second, or 10000000 ticks, before or
// after it, or exactly equal.
enum class Stamp { Older, Equal, Newer };
struct DecisionCase {
    const char* name;
    bool localValid;
    bool serverValid;
    Stamp local;
    InitStatus status;
    int lastOpenedBook; // 1: the local profile won, 2: the server's, 0: none applied
    const char* logged;
};
class ProfileDecisionTest : public ProfileStoreTest, public ::testing::WithParamInterface<DecisionCase> {};

TEST_P(ProfileDecisionTest, TheLocalAndServerProfilesDecideWhatIsKept) {
    const DecisionCase& c = GetParam();
    if (c.logged) ExpectLogged(c.logged);
    // A profile is made invalid in two ways: on the server by an empty version, which still
    // uploads, and on the device by JSON that breaks off.
    const std::string id = ServerProfile(ProfileText(2, c.serverValid ? "1.4.0" : ""));
    const int64_t serverTime = ServerUpdatedAt(id);
    engine::PlayerPrefs::SetString("user_uuid", id);
    engine::PlayerPrefs::SetString("playerProfile", c.localValid ? ProfileText(1) : "{\"lastOpenedBook\":");
    const int64_t localTime = c.local == Stamp::Equal ? serverTime : c.local == Stamp::Older ? serverTime - 10'000'000 : serverTime + 10'000'000;
    engine::PlayerPrefs::SetString("updatedAt", std::to_string(localTime));
    StartStore();
    EXPECT_EQ(Await(store().Init()), c.status);
    if (c.lastOpenedBook == 0) {
        EXPECT_EQ(profile(), nullptr);
        return;
    }
    ASSERT_NE(profile(), nullptr);
    EXPECT_EQ(profile()->lastOpenedBook, c.lastOpenedBook);
    // Whichever side wins, the server must end up with the same profile: a winning local one is
    // uploaded, and a winning server one is already there.
    EXPECT_EQ(ServerData(id)["lastOpenedBook"], c.lastOpenedBook);
    EXPECT_EQ(profile()->crystalsCount, 0); // the server's balance, not the device's 999
}

// Validity is decided before time. A broken local profile loses although its stamp is newer, and a
// broken server profile loses although the local one is older. Times count only when both are
// valid, and a tie goes to the local profile, which is uploaded. Losing the local profile to
// damage is told to the caller as NotifyOfProblems, while two broken ones apply nothing.
INSTANTIATE_TEST_SUITE_P(
    Rows, ProfileDecisionTest,
    ::testing::Values(DecisionCase{"localBrokenServerFine", false, true, Stamp::Newer, InitStatus::NotifyOfProblems, 2, nullptr},
                      DecisionCase{"bothBroken", false, false, Stamp::Newer, InitStatus::CriticalError, 0, nullptr},
                      DecisionCase{"localNewer", true, true, Stamp::Newer, InitStatus::Success, 1, nullptr},
                      DecisionCase{"equalTimesUpload", true, true, Stamp::Equal, InitStatus::Success, 1, nullptr},
                      DecisionCase{"serverNewer", true, true, Stamp::Older, InitStatus::Success, 2, nullptr},
                      DecisionCase{"serverBroken", true, false, Stamp::Older, InitStatus::Success, 1, nullptr}),
    [](const ::testing::TestParamInfo<DecisionCase>& info) { return std::string(info.param.name); });

TEST_F(ProfileStoreTest, AnEmptyServerProfileTakesTheLocalOne) {
    const std::string id = ServerProfile("");
    engine::PlayerPrefs::SetString("user_uuid", id);
    // No "updatedAt" is stored here: with no data on the server the local profile is uploaded
    // whatever its time.
    engine::PlayerPrefs::SetString("playerProfile", ProfileText(4));
    StartStore();
    EXPECT_EQ(Await(store().Init()), InitStatus::Success);
    EXPECT_EQ(ServerData(id)["lastOpenedBook"], 4);
}

TEST_F(ProfileStoreTest, NoReplyLeavesTheStoredProfileAndTheBackupsAsTheyWere) {
    ExpectLogged("Error on GetRemoteProfile");
    const std::string id = ServerProfile(ProfileText(2));
    engine::PlayerPrefs::SetString("user_uuid", id);
    engine::PlayerPrefs::SetString("playerProfile", ProfileText(1));
    servers::Fault offline;
    offline.drop = 10; // more than the client sends, also counting libcurl's own resend on a kept connection
    server.faults().set("GetProfile", offline);
    StartStore();
    EXPECT_EQ(Await(store().Init()), InitStatus::NoConnection);
    server.faults().clear();
    // The valid local profile is not applied either. Without a reply the start stops before it
    // changes anything, which is why the stored text still has its 999 crystals and no backup file
    // exists.
    EXPECT_EQ(profile(), nullptr);
    EXPECT_EQ(engine::PlayerPrefs::GetString("playerProfile"), ProfileText(1));
    EXPECT_FALSE(fs::exists(MDynamicData::BackupPath(MDynamicData::Backup1DataPath)));
    EXPECT_EQ(Await(store().Init()), InitStatus::Success); // the start-up tries again
}

// The server sums credits without a cap, so its balance can pass what the client holds in 32 bits.
TEST_F(ProfileStoreTest, AServerBalanceBeyondThirtyTwoBitsIsRefusedAndTheStoredBalanceKept) {
    ExpectLogged("crystals");
    // The first grant just fits into 32 bits. The second raises the balance to 4294967294, which
    // would read as -2 if it were cut to 32 bits.
    const AccrualData first{.crystals = INT32_MAX, .data = "grant", .datetime = "2026-12-01T10:00:00.0000000Z"};
    const AccrualData second{.crystals = INT32_MAX, .data = "grant", .datetime = "2026-12-02T10:00:00.0000000Z"};
    const std::string id = ServerProfile(ProfileText(2), {first});
    PlayerProfileData data;
    RecordJson::FromText(ProfileText(2), data);
    // The server has counted the grant although the client refuses the reply, as the next line
    // confirms.
    EXPECT_FALSE(Await(api.SendUploadProfile(id, data, {}, {second}, 0)).has_value()) << "the reply's balance does not fit";
    // The factor is widened to 64 bits first, since INT32_MAX * 2 would overflow as an int.
    ASSERT_EQ(ServerCrystals(id), int64_t{INT32_MAX} * 2);
    engine::PlayerPrefs::SetString("user_uuid", id);
    engine::PlayerPrefs::SetString("playerProfile", ProfileText(1));
    StartStore();
    EXPECT_EQ(Await(store().Init()), InitStatus::NoConnection);
    EXPECT_EQ(profile(), nullptr);
    EXPECT_EQ(engine::PlayerPrefs::GetString("playerProfile"), ProfileText(1)) << "999 crystals, neither wrapped nor replaced";
    EXPECT_EQ(ServerCrystals(id), int64_t{INT32_MAX} * 2);
}

TEST_F(ProfileStoreTest, AnUnusableUploadReplyIsAnInvalidResponse) {
    engine::PlayerPrefs::SetString("user_uuid", ServerProfile(""));
    servers::Fault emptyData;
    emptyData.body = servers::BodyFault::EmptyData;
    // The server profile has no data, so Init has to upload and meets this fault. A reply that
    // arrives but cannot be used is told apart from NoConnection.
    server.faults().set("UploadProfile", emptyData);
    StartStore();
    EXPECT_EQ(Await(store().Init()), InitStatus::ResponseDataInvalid);
    EXPECT_EQ(profile(), nullptr);
}

TEST_F(ProfileStoreTest, ARetriedStartOfANewProfileGrantsTheDefaultCrystalsOnce) {
    ExpectLogged("Error on Create Profile");
    servers::Fault refused;
    refused.status = 503;
    // The fault hits one request, so the second start gets through without clearing it.
    refused.times = 1;
    server.faults().set("CreateProfile", refused);
    StartStore();
    EXPECT_EQ(Await(store().Init()), InitStatus::NoConnection);
    // The default grant stays pending after the failed start. The second start must send this one
    // and not add another, or the balance below would be 100 instead of 50.
    EXPECT_EQ(store().CurrencyMovements().GetAccruals().size(), 1u);
    clockSeconds += 5;
    EXPECT_EQ(Await(store().Init()), InitStatus::Success);
    EXPECT_EQ(ServerCrystals(store().ExposedUserId()), 50);
    EXPECT_EQ(profile()->crystalsCount, 50);
}

TEST_F(ProfileStoreTest, TheSecondBackupIsRestoredWhenTheProfileAndTheFirstBackupAreBroken) {
    const std::string id = ServerProfile(ProfileText(2));
    SaveBackupData backup;
    backup.userId = id;
    backup.accruals = {{5, "watchAd", "2026-03-05T07:00:00.0000000Z"}};
    // One tick past the server's time is enough for the restored profile to count as newer, so
    // book 7 wins over the server's book 2.
    backup.profileUpdatedAt = ServerUpdatedAt(id) + 1;
    backup.profileData = std::make_shared<PlayerProfileData>();
    RecordJson::FromText(ProfileText(7), *backup.profileData);
    // This text cannot be decrypted, so the search moves on to the second backup. A successful
    // restore counts as Success, not as NotifyOfProblems.
    WriteBackup(MDynamicData::Backup1DataPath, "not an envelope");
    WriteBackup(MDynamicData::Backup2DataPath, BackupText(backup));
    engine::PlayerPrefs::SetString("user_uuid", id);
    engine::PlayerPrefs::SetString("playerProfile", "garbage");
    StartStore();
    EXPECT_EQ(Await(store().Init()), InitStatus::Success);
    EXPECT_EQ(store().ExposedUserId(), id);
    ASSERT_NE(profile(), nullptr);
    EXPECT_EQ(profile()->lastOpenedBook, 7);
    EXPECT_EQ(ServerData(id)["lastOpenedBook"], 7);
    // The server profile was made without accruals, so the 5 can only come from the backup; the
    // 999 in its profile data is not counted.
    EXPECT_EQ(ServerCrystals(id), 5); // the restored grant reached the server
}

TEST_F(ProfileStoreTest, ApplyingAServerProfileTakesItsBalanceIdVersionAndSocialAccounts) {
    const std::string id = ServerProfile(ProfileText(2, "1.2.0"), {{30, "chapterFinish", "2026-03-05T07:00:00.0000000Z"}});
    engine::PlayerPrefs::SetString("user_uuid", id);
    engine::PlayerPrefs::SetString("playerProfile", ProfileText(1));
    // An update time of 0 is older than the server's, so the server profile wins although the
    // local one is valid.
    engine::PlayerPrefs::SetString("updatedAt", "0");
    engine::PlayerPrefs::SetString("socIdType", "VK");
    engine::PlayerPrefs::SetString("socId", "vk-1");
    StartStore();
    int reloaded = 0;
    // Subscribed before Init, so that the reload during the start is counted.
    store().ProfileReloaded.Subscribe([&](const rx::Unit&) { ++reloaded; });
    EXPECT_EQ(Await(store().Init()), InitStatus::Success);
    ASSERT_NE(profile(), nullptr);
    EXPECT_EQ(profile()->crystalsCount, 30);
    // The applied profile takes the current version in place of its own 1.2.0, and the migration
    // info keeps both, so the old version is not lost.
    EXPECT_EQ(profile()->version, "1.4.0");
    EXPECT_EQ(store().GetMigrationInfo(), (MigrationInfo{true, "1.2.0", "1.4.0"}));
    EXPECT_EQ(reloaded, 1);
    // No account is bound to this server profile, so the VK account remembered on the device is
    // dropped along with its keys.
    EXPECT_EQ(store().SocialIdType(), "");
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("socIdType"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("socId"));
}

TEST_F(ProfileStoreTest, SavesRotateTheBackupsOncePerSaveAlsoAfterARepeatedStart) {
    StartStore();
    ASSERT_EQ(Await(store().Init()), InitStatus::Success);
    clockSeconds += 10;
    ASSERT_EQ(Await(store().Init()), InitStatus::Success); // binds nothing again
    auto newest = ReadBackup(MDynamicData::Backup1DataPath);
    auto previous = ReadBackup(MDynamicData::Backup2DataPath);
    ASSERT_TRUE(newest && previous);
    // Each start saved once, and the clock moved ten seconds in between. A save handled twice
    // would put the same state into both files and make the difference 0.
    EXPECT_EQ(newest->profileUpdatedAt - previous->profileUpdatedAt, 10 * 10'000'000);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(_persistent.path())) {
        if (entry.path().filename().string().starts_with("backupData")) names.push_back(entry.path().filename().string());
    }
    // Rotation overwrites the two files and leaves no third one with that prefix.
    EXPECT_EQ(names.size(), 2u);
}

TEST_F(ProfileStoreTest, AnUploadForgetsExactlyTheMovementsItCarried) {
    StartStore();
    ASSERT_EQ(Await(store().Init()), InitStatus::Success);
    store().CurrencyMovements().AddCrystalAccrual(5, base::DateTime(2026, 3, 5, 7, 0, 0, base::DateTimeKind::Utc), "watchAd");
    servers::Fault slow;
    // The delay keeps the upload under way while the second grant is added below. SaveToRemote is
    // therefore not awaited until after that call.
    slow.delayMs = 200;
    server.faults().set("UploadProfile", slow);
    auto upload = store().SaveToRemote(profile());
    store().CurrencyMovements().AddCrystalAccrual(7, base::DateTime(2026, 3, 5, 7, 1, 0, base::DateTimeKind::Utc), "chapterFinish");
    Await(upload);
    // The reply clears the 5 that the request carried and must leave the 7, which the server has
    // not seen; clearing the whole list would lose it. The balance is thus 50 + 5 = 55.
    ASSERT_EQ(store().CurrencyMovements().GetAccruals().size(), 1u);
    EXPECT_EQ(store().CurrencyMovements().GetAccruals()[0].crystals, 7);
    EXPECT_EQ(profile()->crystalsCount, 55);
    // No backup holds a counted movement.
    auto backup = ReadBackup(MDynamicData::Backup1DataPath);
    ASSERT_TRUE(backup);
    ASSERT_EQ(backup->accruals.size(), 1u);
    EXPECT_EQ(backup->accruals[0].crystals, 7);
}

TEST_F(ProfileStoreTest, LegacyKeysAndTheOldSaveFileAreConvertedOnce) {
    // The profile text ends in "timestamp":0}, so cutting two characters and adding the number
    // gives a file with a real timestamp.
    std::ofstream(_persistent / "save.json") << ProfileText(3).substr(0, ProfileText(3).size() - 2) + "1614556800}";
    engine::PlayerPrefs::SetInt("idtype", 3);
    engine::PlayerPrefs::SetString("userid", "12345");
    StartStore();
    EXPECT_FALSE(fs::exists(_persistent / "save.json"));
    // Position 1 is right behind the opening brace, where the first member stands.
    EXPECT_EQ(engine::PlayerPrefs::GetString("playerProfile").find("\"lastOpenedBook\":3"), 1u);
    // The file's timestamp of 1614556800 seconds becomes the update time as a file time,
    // (1614556800 + 11644473600) * 10000000. The numeric account type 3 likewise becomes its name,
    // VK, and the old keys are removed.
    EXPECT_EQ(engine::PlayerPrefs::GetString("updatedAt"), "132590304000000000");
    EXPECT_EQ(engine::PlayerPrefs::GetString("socIdType"), "VK");
    EXPECT_EQ(engine::PlayerPrefs::GetString("socId"), "12345");
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("idtype"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("userid"));
    EXPECT_EQ(store().SocialIdType(), "VK");
    EXPECT_EQ(store().ProfileUpdatedAt(), 132590304000000000);
}

TEST_F(ProfileStoreTest, ANonNumericUpdateTimeReadsAsZero) {
    engine::PlayerPrefs::SetString("updatedAt", "soon");
    StartStore();
    EXPECT_EQ(store().ProfileUpdatedAt(), 0);
}

TEST_F(ProfileStoreTest, AnOutOfRangeTimestampIsLoggedAndTheUpdateTimeIsNow) {
    // With no "updatedAt" key the update time is taken from the profile's timestamp. This one is
    // the largest 64-bit number, and that many seconds cannot be expressed in ticks within 64
    // bits.
    engine::PlayerPrefs::SetString("playerProfile", R"({"version":"1.0","timestamp":9223372036854775807})");
    StartStore();
    EXPECT_EQ(log.Count(engine::LogType::Warning, "timestamp 9223372036854775807"), 1u);
    EXPECT_GT(store().ProfileUpdatedAt(), 0);
}

TEST_F(ProfileStoreTest, BindingAFreeAccountSucceedsWithoutAsking) {
    StartStore();
    ASSERT_EQ(Await(store().Init()), InitStatus::Success);
    // The callback is for accounts that already belong to another profile, so it must stay silent
    // here.
    bool asked = false;
    EXPECT_EQ(Await(store().AddSocialIdToRemote("VK", "vk-1", [&](NeedChooseProfileData) { asked = true; })), AddSocialIdStatus::Success);
    EXPECT_FALSE(asked);
    EXPECT_EQ(engine::PlayerPrefs::GetString("socIdType"), "VK");
    EXPECT_EQ(engine::PlayerPrefs::GetString("socId"), "vk-1");
    store().RemoveSocialId();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("socIdType"));
}

TEST_F(ProfileStoreTest, AnAccountOfAnotherProfileLetsThePlayerChoose) {
    const std::string other = ServerProfile(ProfileText(9), {{80, "present", "2026-03-05T07:00:00.0000000Z"}});
    ASSERT_EQ(Await(api.SendAddSocialId(other, "Facebook", "fb-1"))->id, other);
    // This profile has an account but no data, which sets up the failing server choice further
    // down.
    const std::string empty = ServerProfile("");
    ASSERT_EQ(Await(api.SendAddSocialId(empty, "AppleId", "apple-1"))->id, empty);
    StartStore();
    ASSERT_EQ(Await(store().Init()), InitStatus::Success);

    std::optional<NeedChooseProfileData> choice;
    // The call returns with the decision still open; the switch happens when one of the functions
    // in choice is run.
    EXPECT_EQ(Await(store().AddSocialIdToRemote("Facebook", "fb-1", [&](NeedChooseProfileData c) { choice = std::move(c); })),
              AddSocialIdStatus::WaitForUserChoice);
    ASSERT_TRUE(choice.has_value());
    EXPECT_EQ(choice->LocalCrystalCount, 50);
    EXPECT_EQ(choice->ServerCrystalCount, 80);
    // Choosing the server's side moves the store to the other profile's id and applies its data,
    // book 9 included.
    EXPECT_EQ(Await(choice->ChooseServerData()), AddSocialIdStatus::Success);
    EXPECT_EQ(store().ExposedUserId(), other);
    EXPECT_EQ(profile()->lastOpenedBook, 9);
    EXPECT_EQ(store().SocialId(), "fb-1");

    // Emptied so that the check below proves the second call made its own offer.
    choice.reset();
    EXPECT_EQ(Await(store().AddSocialIdToRemote("AppleId", "apple-1", [&](NeedChooseProfileData c) { choice = std::move(c); })),
              AddSocialIdStatus::WaitForUserChoice);
    ASSERT_TRUE(choice.has_value());
    // There is no data to take over, so the choice fails and the store stays on its current
    // profile. The same choice can still be answered with the local side.
    EXPECT_EQ(Await(choice->ChooseServerData()), AddSocialIdStatus::CorruptedDataOnServer);
    EXPECT_EQ(store().ExposedUserId(), other);
    EXPECT_EQ(Await(choice->ChooseLocalData()), AddSocialIdStatus::Success);
    EXPECT_EQ(store().ExposedUserId(), empty);
    // The local side keeps the current profile but moves it to the account's id: book 9, taken
    // over from the first account, is now stored under the formerly empty profile.
    EXPECT_EQ(ServerData(empty)["lastOpenedBook"], 9);
}

} // namespace
} // namespace profiletest
