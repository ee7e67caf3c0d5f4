// The game's profile across runs and server failures: two runs on two devices sharing one server
// profile (each run a process of its own), and the profile server killed while the game uploads.
#include "AssetDelivery.h"
#include "ShellScenes.h"
#include "MenuStandIns.h"

#include "app/App.h"
#include "app/StartupNotices.h"
#include "engine/Application.h"
#include "di/Context.h"
#include "foundation/ui/CTime.h"
#include "engine/GameObject.h"
#include "engine/Paths.h"
#include "engine/PlayerPrefs.h"
#include "engine/Scene.h"
#include "foundation/ui/UIPopup.h"
#include "ink/BookInstaller.h"
#include "net/CurlMulti.h"
#include "profile/MNetwork.h"
#include "profile/StaticDataKey.h"
#include "profilesupport/LocalProfileServer.h"
#include "servers/Database.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"
#include "ui/Button.h"
#include "ui/Text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

using namespace Quorvane::Talewind;

namespace {

// The game shell in this process against `server`, driven by pressing its buttons.
class SyncShellTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Paths::SetDataPath(HOUSE_GAME_DATA_DIR);
        if (const char* dir = std::getenv("TALEWIND_SYNC_PERSISTENT")) engine::Paths::SetPersistentDataPath(dir);
        else engine::Paths::SetPersistentDataPath(persistent.path());
        Network::StaticDataKey::Reset();
        engine::PlayerPrefs::Reload();
        App::Buffers::Reset();
        BookInstaller::ExplicitContainer.SetValue(nullptr);
    }
    void TearDown() override {
        engine::SceneManager::ClearRegistry();
        EngineTest::TearDown();
        net::CurlMulti::CloseIdleConnections();
        engine::PlayerPrefs::Reload();
        engine::Paths::Reset();
    }
    void Boot(const profiletest::ProfileServerAccess& server) {
        game::RegisterContentKinds();
        auto config = std::make_shared<RootConfig>(RootConfig::Load(RootConfig::DefaultPath()));
        server.Configure(*config);
        game::RegisterShellScenes(config);
        engine::SceneManager::LoadScene(0);
    }
    // Quits as the player would (the preferences reach the disk) and starts the game again.
    void Relaunch(const profiletest::ProfileServerAccess& server) {
        engine::PlayerPrefs::Save();
        engine::SceneManager::ClearRegistry();
        engine::Application::Reset();
        engine::PlayerPrefs::Reload();
        App::Buffers::Reset();
        BookInstaller::ExplicitContainer.SetValue(nullptr);
        Boot(server);
    }
    App* app() { return engine::FindObjectOfType<App>(true); }
    bool StepUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 20000; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    bool StepUntilState(App::States state) { return StepUntil([&] { return app() && app()->state() == state; }); }
    bool Press(const std::string& caption) {
        for (ui::Button* b : engine::FindObjectsOfType<ui::Button>()) {
            ui::Text* label = b->gameObject()->GetComponentInChildren<ui::Text>();
            if (label && label->text() == caption) {
                b->onClick.Invoke();
                return true;
            }
        }
        return false;
    }
    template <class T>
    bool ViewShown() {
        T* t = engine::FindObjectOfType<T>(true);
        return t && t->viewRoot.Get() && t->viewRoot.Get()->activeInHierarchy();
    }
    MDynamicData& store() { return engine::FindObjectOfType<Network::MNetwork>(true)->DynamicData(); }
    // Into the first book, then out of it again: the profile is uploaded on the way out.
    void ReadAndLeaveTheFirstBook() {
        ASSERT_TRUE(StepUntilState(App::States::Game));
        ASSERT_TRUE(StepUntil([&] { return Press("Ready"); })); // the skip-chapter notice
        Step(30);                                                // the book scene starts acting
        ASSERT_TRUE(Press("⌂"));                                 // the chapter loading screen's home button
    }

    testsupport::TempDir persistent;
};

// ---- two devices, one server profile ----

// The steps below run only as the child processes of TwoRunsShareTheServerProfile.
bool IsChildRun() { return std::getenv("TALEWIND_SYNC_PERSISTENT") != nullptr; }

class RemoteServer : public profiletest::ProfileServerAccess {
public:
    RemoteServer() { profiletest::TestCaDir(); } // trusts the test CA
    std::string baseUrl() const override { return std::getenv("TALEWIND_SYNC_SERVER"); }
};

TEST_F(SyncShellTest, ChildRunCreatesTheProfileAndLeavesABook) {
    if (!IsChildRun()) GTEST_SKIP() << "a step of TwoRunsShareTheServerProfile";
    RemoteServer server;
    Boot(server);
    ReadAndLeaveTheFirstBook();
    ASSERT_TRUE(StepUntilState(App::States::Menu));
    engine::PlayerPrefs::Save();
}

TEST_F(SyncShellTest, ChildRunOnANewDeviceTakesTheServersCopy) {
    if (!IsChildRun()) GTEST_SKIP() << "a step of TwoRunsShareTheServerProfile";
    RemoteServer server;
    Boot(server);
    ASSERT_TRUE(StepUntil([&] { return ViewShown<UIPopupTechWarning>(); })); // restored from the server
    ASSERT_NE(store().PlayerProfileData.Value(), nullptr);
    EXPECT_EQ(store().PlayerProfileData.Value()->crystalsCount, 50);
    ASSERT_TRUE(Press("Continue"));
    // A new device starts in the book the profile opened last; leaving it, the menu offers that book.
    ReadAndLeaveTheFirstBook();
    ASSERT_TRUE(StepUntilState(App::States::Menu));
    auto* menu = engine::FindObjectOfType<game::StandInMenu>();
    ASSERT_NE(menu, nullptr);
    EXPECT_NE(menu->title.Get()->text().find("Book 1 is ready"), std::string::npos);
}

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs one child step of this test binary; its exit code.
int RunChild(const std::string& test, const profiletest::ProfileServerAccess& server, const std::filesystem::path& persistent,
             const std::filesystem::path& logFile) {
    std::ostringstream command;
    command << "TALEWIND_SYNC_SERVER='" << server.baseUrl() << "' TALEWIND_SYNC_PERSISTENT='" << persistent.string() << "' '"
            << HOUSE_GAME_TESTS_PROGRAM << "' --gtest_filter='SyncShellTest." << test << "' > '" << logFile.string() << "' 2>&1";
    int status = std::system(command.str().c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ProfileSyncTest, TwoRunsShareTheServerProfile) {
    if (IsChildRun()) GTEST_SKIP();
    testsupport::TempDir dir;
    profiletest::LocalProfileServer server;
    const auto first = dir / "first";
    ASSERT_EQ(RunChild("ChildRunCreatesTheProfileAndLeavesABook", server, first, dir / "run1.log"), 0) << ReadAll(dir / "run1.log");
    auto stored = nlohmann::json::parse(ReadAll(first / "prefs.json"));
    const std::string id = stored["values"]["user_uuid"]["string"].get<std::string>();
    const nlohmann::json copy = nlohmann::json::parse(server.Profile(id)["data"].get<std::string>());
    EXPECT_EQ(copy["lastOpenedBook"], 1);
    ASSERT_EQ(copy["books"].size(), 1u);
    EXPECT_EQ(copy["books"][0]["bookID"], 1);

    const auto second = dir / "second";
    std::filesystem::create_directories(second);
    std::ofstream(second / "prefs.json") << nlohmann::json{{"format", 1}, {"values", {{"user_uuid", {{"string", id}}}}}}.dump();
    ASSERT_EQ(RunChild("ChildRunOnANewDeviceTakesTheServersCopy", server, second, dir / "run2.log"), 0) << ReadAll(dir / "run2.log");
    EXPECT_EQ(server.Profile(id)["crystals"], 50); // the new device's own start grant was not counted
}

// ---- the server killed during uploads ----

class KilledServerTest : public SyncShellTest {
protected:
    testsupport::TempDir serverData;
    profiletest::ProfileServerProcess server{serverData.path()};
    int64_t Users() {
        servers::Database db(serverData / "profiles.sqlite");
        servers::Statement rows(db, "SELECT COUNT(*) FROM users");
        rows.step();
        return rows.integer(0);
    }
    int64_t Crystals(const std::string& id) { return server.Profile(id)["crystals"].get<int64_t>(); }
};

TEST_F(KilledServerTest, AFirstStartWhoseUploadIsCutRetriesAndCountsTheDefaultCrystalsOnce) {
    if (IsChildRun()) GTEST_SKIP();
    ExpectLogged("Error on UploadProfileToRemote");
    server.Start();
    server.SetFault({{"endpoint", "UploadProfile"}, {"delayMs", 60000}, {"times", 1}});
    Boot(server);
    ASSERT_TRUE(StepUntil([&] { return Users() == 1; })); // created; the upload is on its way
    Step(5);
    server.Kill();
    ASSERT_TRUE(StepUntil([&] { return ViewShown<UIPopup>(); })); // "no connection"
    EXPECT_EQ(store().PlayerProfileData.Value(), nullptr);
    server.Start();
    ASSERT_TRUE(Press("OK"));
    ASSERT_TRUE(StepUntilState(App::States::Game));
    const std::string id = store().ExposedUserId();
    EXPECT_EQ(Crystals(id), 50);
    EXPECT_EQ(store().PlayerProfileData.Value()->crystalsCount, 50);
    EXPECT_TRUE(store().CurrencyMovements().GetAccruals().empty());
    ASSERT_TRUE(StepUntil([&] { return Press("Ready"); })); // the skip-chapter notice
}

TEST_F(KilledServerTest, AnUploadCutOnLeavingABookKeepsEverythingForTheNextStart) {
    if (IsChildRun()) GTEST_SKIP();
    ExpectLogged("Error on UploadProfileToRemote");
    server.Start();
    Boot(server);
    ASSERT_TRUE(StepUntilState(App::States::Game));
    const std::string id = store().ExposedUserId();
    server.SetFault({{"endpoint", "UploadProfile"}, {"delayMs", 60000}, {"times", 1}});
    // The app's clock counts from the server's whole-second date, and the book saved the profile when
    // it opened, maybe within that second of the server's copy. A reward in the book (as the profile
    // controller grants it: a movement, then a save) comes later by the app's clock, so the next start
    // rightly keeps the device's profile.
    CTime* clock = engine::FindObjectOfType<di::ProjectContext>(true)->container()->Resolve<CTime>();
    const int64_t serverCopy = ToFileTimeUtc(base::DateTime::Parse(server.Profile(id)["dataUpdatedAt"].get<std::string>(),
                                                                    base::DateTimeStyles::AdjustToUniversal));
    // The two clocks are wall clocks: frames of a millisecond at least, so the bound of frames is ample.
    ASSERT_TRUE(StepUntil([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return ToFileTimeUtc(clock->Time()) > serverCopy + 10'000'000;
    }));
    store().CurrencyMovements().AddCrystalAccrual(5, clock->Time(), "chapterFinish");
    store().Save();
    ASSERT_TRUE(StepUntil([&] { return Press("Ready"); }));
    Step(30);
    ASSERT_TRUE(Press("⌂")); // the chapter loading screen's home button
    Step(30);
    server.Kill();
    ASSERT_TRUE(StepUntilState(App::States::Menu));
    EXPECT_EQ(store().CurrencyMovements().GetAccruals().size(), 1u);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("accruals"));
    std::shared_ptr<SaveBackupData> backup;
    ASSERT_TRUE(MDynamicData::ReadSaveBackup(backup));
    ASSERT_EQ(backup->accruals.size(), 1u);
    ASSERT_EQ(backup->profileData->books->size(), 1u);

    server.Start();
    Relaunch(server);
    ASSERT_TRUE(StepUntilState(App::States::Menu));
    EXPECT_EQ(store().ExposedUserId(), id);
    EXPECT_EQ(Crystals(id), 55);
    EXPECT_EQ(store().PlayerProfileData.Value()->crystalsCount, 55);
    EXPECT_TRUE(store().CurrencyMovements().GetAccruals().empty());
}

} // namespace
