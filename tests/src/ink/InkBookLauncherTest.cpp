// The scene shell's visit to an ink book against the local game server in-process: the lobby signs in,
// loads the book's record and runs the launcher; the book scene (real installer, screens, chapter
// download and game-server client) saves, reports the chapter, opens the shop and settings over the book
// and goes back to the lobby. The server's fault switches give dropped connections and forced statuses.
#include "TestBookScene.h"
#include "TestShellScenes.h"

#include "ServerTestSupport.h"
#include "net/NetTest.h"

#include "content/preferences/PlayerPreferences.h"
#include "content/preferences/PreferencesKey.h"
#include "engine/Scene.h"
#include "ink/DialogueResponseItem.h"
#include "ink/InkBookLauncher.h"
#include "inkstage/UIGameplay.h"
#include "net/TrustStore.h"
#include "sdk/DeveloperOptionsPanel.h"
#include "support/StoredPreferences.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <mutex>

namespace Quorvane::Talewind::testing {
namespace {

using ::Talewind::PlayerPreferences;

// What the `data` field of a posted paid item must hold for an answer bought in a dialogue.
constexpr const char* kSaveKind = "Quorvane.Talewind.DialogueResponseItem";

// Runs the client and a real game server in one process. Scenes, preferences and the trust store
// are shared by the whole process, so SetUp and TearDown put them back between visits. Tests with
// several cases call the two themselves to give each case a new server and player.
class InkBookLauncherTest : public nettest::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        prefs = std::make_unique<testsupport::StoredPreferences>();
        (void)::Talewind::PreferencesKey::Get();  // from the game's data, before the fixture's resources replace it
        RunnerScene::UseFixtureResources();
        // Lets the client accept certificates issued by the test authority. TearDown clears it
        // again, since the store is process-wide.
        ASSERT_TRUE(net::TrustStore::SetExtraCaFile(servers::testing::testCaDir() / "ca.pem"));
        servers::HostOptions options = servers::testing::testHostOptions();
        // The server takes its time from the fixture's manual clock and not from the system.
        options.clock = clock.clock();
        data = std::make_unique<testsupport::TempDir>();
        // Tests that call SetUp again do so on the same fixture object, so requests from the case
        // before would still be counted.
        seen.clear();
        server = std::make_unique<servers::GameServer>(options, data->path(),
                                                       servers::GameContent::load(servers::testing::seedFile()));
        // Installed before start(), so no request goes unrecorded. The list is locked because the
        // server can call this while the test is reading.
        server->setObserver([this](const servers::ObservedRequest& request) {
            std::lock_guard<std::mutex> guard(seenLock);
            seen.push_back(request);
        });
        server->start();
        config = std::make_shared<::Talewind::Configs::ConfigData>();
        config->serverUrl = server->baseUrl();
        TestBookScene::Register(config);
        // Last() and the bundle list below are static and outlive a test; without the reset, a
        // wait could be satisfied by the scene of an earlier visit.
        TestBookScene::Last() = TestBookScene{};
        TestShellScenes::Register(config);
        TestShellScenes::firstChapterBundles.clear();
        PlayerPreferences::PlayerCrystals.Set(100);  // as the loading scene read it
        BookInstaller::ExplicitContainer.SetValue(nullptr);
    }

    void TearDown() override {
        // Read first, as the stored preferences are dropped at the end of this method.
        const std::string token = PlayerPreferences::UserToken.Get();
        for (const auto& entry : log.entries()) {
            // An empty token would be found in any message, so it is let through.
            EXPECT_TRUE(token.empty() || entry.message.find(token) == std::string::npos) << "the token reached the log: " << entry.message;
        }
        // The scenes go while the server still exists, so their clients are gone before it is.
        engine::SceneManager::UnloadAll();
        BookInstaller::ExplicitContainer.SetValue(nullptr);
        sdk::DeveloperOptionsPanel::Reset();
        NetTest::TearDown();
        // Dropped here and not left to the destructor: the observer writes to `seenLock` and
        // `seen`, which are declared after the server and would be destroyed before it.
        server.reset();
        net::TrustStore::ClearExtraCa();
        prefs.reset();
    }

    /// The lobby signs in, loads the record and runs the book; steps until the chapter's assets are in.
    void Enter() {
        // Set before the load, because the lobby signs in and starts the book by itself once its
        // scene is up.
        InkLobbyDouble::playsLeft = 1;
        engine::SceneManager::LoadScene(InkLobbyDouble::Name);
        // A failure in the lobby ends the wait as well, so it is reported below with its own
        // message and not as a timeout.
        ASSERT_TRUE(StepUntil([] {
            TestBookScene& scene = TestBookScene::Last();
            return (TestShellScenes::Lobby() && TestShellScenes::Lobby()->failure) ||
                   (scene.storyBoard && scene.storyBoard->PreLoadProgress.Value() >= 1);
        }));
        // The message is evaluated only when the check fails, and then there is a failure to
        // dereference. An ASSERT in a helper returns from the helper alone; the calling test
        // carries on.
        ASSERT_FALSE(TestShellScenes::Lobby() && TestShellScenes::Lobby()->failure) << *TestShellScenes::Lobby()->failure;
        Step(2);
    }

    InkBookLauncher& Launcher() { return InkBookLauncher::Instance(); }
    // Needs a book scene to have filled in Last(), so call it after Enter().
    di::DiContainer& Book() { return *TestBookScene::Last().context->container(); }
    std::string Token() { return PlayerPreferences::UserToken.Get(); }

    /// The requests to an endpoint whose target ends with `suffix`, in arrival order.
    std::vector<servers::ObservedRequest> Requests(const std::string& method, const std::string& part) {
        // Copies the matches under the lock, so callers can look through the result while requests
        // keep arriving.
        std::lock_guard<std::mutex> guard(seenLock);
        std::vector<servers::ObservedRequest> out;
        for (const auto& r : seen) {
            // The method must be equal, but `part` may stand anywhere in the target.
            if (r.method == method && r.target.find(part) != std::string::npos) out.push_back(r);
        }
        return out;
    }
    std::vector<servers::ObservedRequest> Saves() { return Requests("POST", "game/inkBooks/7"); }
    std::vector<servers::ObservedRequest> Reports() { return Requests("POST", "books/7/chapter_finish"); }
    // Gives the first field of that name. An absent field and an empty one both come back as "".
    static std::string Field(const servers::ObservedRequest& r, const std::string& name) {
        for (const auto& [key, value] : r.fields) {
            if (key == name) return value;
        }
        return "";
    }
    // `paid_data` is a form field that itself holds JSON. A request without it throws here, so a
    // wrong post cannot pass for one with no items.
    static nlohmann::json PaidItems(const servers::ObservedRequest& r) {
        return nlohmann::json::parse(Field(r, "paid_data")).at("paid_items");
    }

    bool InLobby() {
        engine::Scene* active = engine::SceneManager::GetActiveScene();
        // The lobby being active is not enough: the book scene must be unloaded too, since scenes
        // can be open over one another.
        return active && active->name() == InkLobbyDouble::Name && !engine::SceneManager::GetSceneByName(TestBookScene::Name);
    }
    // Stays true once one save has been logged. To wait for a second save, compare SavesLogged()
    // with 2.
    bool SaveLogged() { return log.Contains("[InkBookLauncher] Ink game save"); }
    size_t SavesLogged() { return log.Count(engine::LogType::Log, "[InkBookLauncher] Ink game save"); }
    bool PopupShown() {
        auto* popup = TestBookScene::Last().reconnect;
        // Last() keeps a plain pointer that may outlive the popup. The ObjectRef is asked first
        // whether the object still exists, and only then is the pointer used.
        return engine::ObjectRef<::Talewind::Common::UI::UIReconnectPopup>(popup).Get() && popup->gameObject()->activeSelf();
    }

    /// The balance the server keeps.
    int64_t ServerCrystals() {
        // Asks the server directly with the player's token, so the answer is independent of the
        // count the launcher keeps.
        servers::testing::HttpClient client;
        client.setToken(Token());
        return client.get(server->baseUrl() + "user/crystals").json().at("crystals").get<int64_t>();
    }
    /// The record the server holds, read back through the game-server client; nullptr when none.
    std::shared_ptr<BookProfileData> ReadBack() {
        engine::GameObject* go = engine::GameObject::Create("ReadBack");
        // Inactive until `config` is assigned, so the component is never active without its
        // configuration.
        go->SetActive(false);
        auto* client = go->AddComponent<::Talewind::ServerController>();
        client->config = config;
        go->SetActive(true);
        std::shared_ptr<BookProfileData> record;
        bool done = false;
        client->InkBook(Token(), InkBookLauncher::BookItem("7"), [&](std::shared_ptr<BookProfileData> r) {
            record = std::move(r);
            // Both outcomes end the wait. A request error leaves `record` empty, so the caller
            // sees nullptr just as it does when the server holds no record.
            done = true;
        }, [&](const ::Talewind::ServerRequestError&) { done = true; });
        EXPECT_TRUE(StepUntil([&] { return done; }));
        return record;
    }
    // Buys the way the dialogue does, through the container's goods provider, with no discount.
    void Buy(int32_t price, const std::string& answer) { Book().Resolve<IGoodsProvider>()->OnPlayerBoughtItem(DialogueResponseItem(price, answer), 0); }
    // `endpoint` is the server's own name for it, such as "InkBookSave", not a path.
    void SetFault(const std::string& endpoint, const servers::Fault& fault) { server->faults().set(endpoint, fault); }

    std::unique_ptr<testsupport::StoredPreferences> prefs;
    std::unique_ptr<testsupport::TempDir> data;
    servers::testing::ManualClock clock;
    std::unique_ptr<servers::GameServer> server;
    std::shared_ptr<::Talewind::Configs::ConfigData> config;
    std::mutex seenLock;
    std::vector<servers::ObservedRequest> seen;
};

TEST_F(InkBookLauncherTest, APaidAnswerTravelsOnceWithTheNextSaveAndReadsBack) {
    Enter();
    Buy(15, "Right");
    // 100 - 15 = 85, at once and on the client alone; the server learns of it with the save.
    EXPECT_EQ(Launcher().CrystalsCount(), 85);
    EXPECT_EQ(TestBookScene::Last().crystals->text(), "85");
    Book().Resolve<IBookProfileSaver>()->Save();
    ASSERT_TRUE(StepUntil([this] { return SaveLogged(); }));

    auto saves = Saves();
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(Field(saves[0], "paid_data")).at("crystals"), 85);
    auto items = PaidItems(saves[0]);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].at("id"), "Right");
    EXPECT_EQ(items[0].at("crystal_price"), 15);
    EXPECT_EQ(items[0].at("data"), kSaveKind);
    EXPECT_EQ(ServerCrystals(), 85);
    // The held purchases are emptied by the save's success, not by its being sent.
    EXPECT_TRUE(Launcher().PaidItems().empty());

    std::shared_ptr<BookProfileData> stored = ReadBack();
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->bookID, 7);
    // Compares the whole record as JSON, so a field lost on the way to the server or back shows up
    // as well.
    EXPECT_EQ(stored->ToJson(), Book().Resolve<BookProfileData>()->ToJson());

    // The next save carries nothing more.
    Book().Resolve<IBookProfileSaver>()->Save();
    // Waits for the log line besides the request: a request is seen on arrival, before the client
    // has handled the reply.
    ASSERT_TRUE(StepUntil([this] { return Saves().size() == 2 && SavesLogged() == 2; }));
    EXPECT_TRUE(PaidItems(Saves()[1]).empty());
    EXPECT_EQ(ServerCrystals(), 85);
}

// A purchase stays held until a save that carried it succeeds: a dropped connection is sent again by the
// client, a refused save keeps it for the reconnect.
TEST_F(InkBookLauncherTest, APurchaseIsKeptUntilASaveCarryingItSucceeds) {
    struct Case {
        const char* name;
        servers::Fault fault;
        bool popup;
    };
    // A dropped connection is retried by the client without the player noticing. A 500 is an
    // answer from the server, so it goes to the popup and waits for the player.
    const Case cases[] = {
        {"dropped connection", {.drop = 1}, false},
        {"forced 500", {.status = 500, .statusCode = 17, .statusText = "busy", .times = 1}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Enter();
        Buy(15, "Right");
        // Set after Enter(), so the visit begins undisturbed and the fault meets the save.
        SetFault("InkBookSave", c.fault);
        Book().Resolve<IBookProfileSaver>()->Save();
        if (c.popup) {
            ExpectLogged("[InkBookLauncher] [POST]");
            ASSERT_TRUE(StepUntil([this] { return PopupShown(); }));
            EXPECT_FALSE(SaveLogged());
            EXPECT_EQ(Launcher().PaidItems().size(), 1u) << "a refused save keeps the purchase";
            EXPECT_TRUE(log.Contains("> 500 :")) << "the failure names its status";
            // The fault was good for one request, so this second attempt gets through.
            TestBookScene::Last().reconnect->UI_Reconnect();
        }
        ASSERT_TRUE(StepUntil([this] { return SaveLogged(); }));
        auto saves = Saves();
        ASSERT_FALSE(saves.empty());
        // Looks at the newest post, the one that succeeded. However many attempts there were, the
        // balance below must be 85 and not 70: one charge.
        EXPECT_EQ(PaidItems(saves.back()).size(), 1u) << "the retry posts it again";
        EXPECT_TRUE(Launcher().PaidItems().empty());
        EXPECT_EQ(ServerCrystals(), 85);
        ASSERT_NE(ReadBack(), nullptr);
        // Gives the next case a new server, player and balance. The loop ends with SetUp because
        // the framework calls TearDown once more after the test.
        TearDown();
        SetUp();
    }
}

TEST_F(InkBookLauncherTest, ARefusedSaveThatIsCancelledLeavesTheBookWithoutASave) {
    ExpectLogged("[InkBookLauncher] [POST]");
    Enter();
    Buy(15, "Right");
    SetFault("InkBookSave", {.status = 500});
    Book().Resolve<IBookProfileSaver>()->Save();
    ASSERT_TRUE(StepUntil([this] { return PopupShown(); }));
    // Hiding the popup is the player's refusal to reconnect. The book is left without another
    // attempt to save.
    TestBookScene::Last().reconnect->UI_Hide();
    ASSERT_TRUE(StepUntil([this] { return InLobby(); }));
    EXPECT_FALSE(SaveLogged());
    // The server has neither the record nor the charge: its balance is still 100.
    EXPECT_EQ(ReadBack(), nullptr);
    EXPECT_EQ(ServerCrystals(), 100);
}

TEST_F(InkBookLauncherTest, APurchaseMadeWhileASaveIsUnderWayGoesWithTheNextSave) {
    Enter();
    Buy(15, "Right");
    Book().Resolve<IBookProfileSaver>()->Save();
    // No frame has been stepped since Save(), so the first save cannot have been completed yet.
    // Its content is fixed when it is sent, and its success may remove "Right" but not "Left".
    Buy(10, "Left");
    ASSERT_TRUE(StepUntil([this] { return SaveLogged(); }));
    ASSERT_EQ(Launcher().PaidItems().size(), 1u);
    EXPECT_EQ(Launcher().PaidItems()[0].id, "Left");
    Book().Resolve<IBookProfileSaver>()->Save();
    ASSERT_TRUE(StepUntil([this] { return SavesLogged() == 2; }));
    auto items = PaidItems(Saves().back());
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].at("id"), "Left");
}

TEST_F(InkBookLauncherTest, ANetPriceOfZeroOrLessOrAboveTheBalanceChargesNothing) {
    struct Case {
        int32_t price, discount;
    };
    Enter();
    // Net prices of 0, 0 and -4, then 101 against a balance of 100. One visit serves all four
    // because none of them may change anything.
    for (const Case& c : {Case{0, 0}, Case{5, 5}, Case{5, 9}, Case{101, 0}}) {
        SCOPED_TRACE(std::to_string(c.price) + " - " + std::to_string(c.discount));
        Book().Resolve<IGoodsProvider>()->OnPlayerBoughtItem(DialogueResponseItem(c.price, "Maybe"), c.discount);
        EXPECT_EQ(Launcher().CrystalsCount(), 100);
        EXPECT_TRUE(Launcher().PaidItems().empty());
    }
}

TEST_F(InkBookLauncherTest, AtTheChapterEndItSavesReportsNotesTheNextChapterSavesAgainAndLeaves) {
    Enter();
    // One signal sets off the chain: save, report, advance the chapter index from 0 to 1, save
    // again, leave. The second save is what brings the new index to the server.
    Book().Resolve<di::SignalBus>()->Fire(BookController::ChapterEndedSignal{});
    ASSERT_TRUE(StepUntil([this] { return InLobby(); }));
    auto saves = Saves();
    auto reports = Reports();
    ASSERT_EQ(saves.size(), 2u);
    ASSERT_EQ(reports.size(), 1u);
    // The report names the chapter just finished, by the index it had before the advance.
    EXPECT_EQ(Field(reports[0], "chapter"), "0");
    EXPECT_EQ(Field(reports[0], "ad_shown"), "False");
    const auto& info = PlayerPreferences::Books.Get().GetBookInfo(InkBookLauncher::BookItem("7"));
    EXPECT_EQ(info.currentChapterIndex, 1);
    EXPECT_TRUE(info.showReward);
    EXPECT_EQ(SavesLogged(), 2u);
}

TEST_F(InkBookLauncherTest, AFailedChapterReportShowsTheReconnectPopup) {
    struct Case {
        const char* name;
        bool reconnect;
        size_t reports, saves, chapter;
    };
    // After a reconnect there are two reports, the failed one and the repeat, and two saves, one
    // before the report and one after the advance. After a cancel the first save and the failed
    // report are all there is, and the index stays at 0.
    for (const Case& c : {Case{"reconnect reports again", true, 2, 2, 1}, Case{"cancel goes back", false, 1, 1, 0}}) {
        SCOPED_TRACE(c.name);
        ExpectLogged("[InkBookLauncher] [POST]");
        Enter();
        SetFault("BookChapterFinish", {.status = 500, .times = 1});
        Book().Resolve<di::SignalBus>()->Fire(BookController::ChapterEndedSignal{});
        ASSERT_TRUE(StepUntil([this] { return PopupShown(); }));
        EXPECT_EQ(Saves().size(), 1u) << "the profile was saved before the report";
        if (c.reconnect) {
            TestBookScene::Last().reconnect->UI_Reconnect();
        } else {
            TestBookScene::Last().reconnect->UI_Hide();
        }
        ASSERT_TRUE(StepUntil([this] { return InLobby(); }));
        EXPECT_EQ(Reports().size(), c.reports);
        EXPECT_EQ(Saves().size(), c.saves);
        EXPECT_EQ(PlayerPreferences::Books.Get().GetBookInfo(InkBookLauncher::BookItem("7")).currentChapterIndex,
                  int32_t(c.chapter));
        TearDown();
        SetUp();
    }
}

TEST_F(InkBookLauncherTest, EveryWayOutSavesAndReturnsToTheLobby) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing; the scene
        // is handed to them.
        void (*leave)(TestBookScene&);
    };
    const Case cases[] = {
        {"the gameplay window's exit",
         [](TestBookScene& s) { s.context->container()->Resolve<di::SignalBus>()->Fire(UIGameplay::ExitButtonPressedSignal{}); }},
        {"the loading screen's home button", [](TestBookScene& s) { s.chapterLoading->OnExitButtonPressed.Execute(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Enter();
        c.leave(TestBookScene::Last());
        ASSERT_TRUE(StepUntil([this] { return InLobby(); }));
        // One save, not the two of a chapter's end, since leaving midway does not advance the
        // chapter.
        EXPECT_EQ(Saves().size(), 1u);
        EXPECT_TRUE(SaveLogged());
        TearDown();
        SetUp();
    }
}

TEST_F(InkBookLauncherTest, AChapterWhoseAssetsFailToDownloadSavesAndReturnsToTheLobby) {
    // Must come after SetUp, which empties the list. Enter() cannot be used here because it waits
    // for the assets to be in, so its first two steps are repeated.
    TestShellScenes::firstChapterBundles = {"no-such-bundle"};
    InkLobbyDouble::playsLeft = 1;
    engine::SceneManager::LoadScene(InkLobbyDouble::Name);
    ASSERT_TRUE(StepUntil([this] { return SaveLogged() && InLobby(); }));
    EXPECT_EQ(Saves().size(), 1u);
}

TEST_F(InkBookLauncherTest, TheShopOpensOverTheBookAfterASaveAndGivesTheCanvasesBack) {
    Enter();
    Buy(15, "Right");
    Book().Resolve<di::SignalBus>()->Fire(ShowShopSignal{});
    // The canvases are hidden while the signal is being handled, before any frame has passed and
    // so before the shop has appeared.
    EXPECT_FALSE(TestBookScene::Last().canvases->activeSelf());
    ASSERT_TRUE(StepUntil([this] { return TestShellScenes::Shop() && SaveLogged(); }));
    EXPECT_EQ(TestShellScenes::Shop()->reason, ::Talewind::ShopOpenReasonType::BuyItemsFromInkBook);
    EXPECT_NE(engine::SceneManager::GetSceneByName(TestBookScene::Name), nullptr) << "loaded over the book";
    // The save on the way to the shop carries the purchase, so the server has the spending on
    // record before crystals are bought.
    EXPECT_EQ(PaidItems(Saves().at(0)).size(), 1u);

    TestShellScenes::Shop()->Bought(140);
    // The shop reports the new balance, not the amount bought: 85 becomes 140, not 225.
    EXPECT_EQ(Launcher().CrystalsCount(), 140);
    EXPECT_EQ(TestBookScene::Last().crystals->text(), "140");
    TestShellScenes::Shop()->Close();
    // Gives the closing shop frames in which to unload before the canvases and scenes are checked.
    Step(2);
    EXPECT_TRUE(TestBookScene::Last().canvases->activeSelf());
    EXPECT_EQ(engine::SceneManager::GetSceneByName(ShopDouble::Name), nullptr);
}

TEST_F(InkBookLauncherTest, TheSettingsOpenOverTheBookAndTheirMusicReachesItsSound) {
    Enter();
    TestBookScene::Last().topPanel->OnClickSetting.Invoke();
    ASSERT_TRUE(StepUntil([] { return TestShellScenes::Settings() != nullptr; }));
    EXPECT_EQ(TestShellScenes::Settings()->reason, ::Talewind::SettingsOpenReasonType::Ink);
    EXPECT_FALSE(TestBookScene::Last().canvases->activeSelf());
    TestShellScenes::Settings()->SetMusic(0.7f);
    float db = 0;
    ASSERT_TRUE(TestBookScene::Mixer().GetFloat("MusicVolume", db));
    // The mixer holds decibels, not the 0 to 1 level. The expected value comes from the same
    // conversion the sound controller offers, so this checks that the level arrives, not the curve
    // itself.
    EXPECT_FLOAT_EQ(db, SoundController::LevelToDecibels(0.7f));
    TestShellScenes::Settings()->Close();
    Step(2);
    EXPECT_TRUE(TestBookScene::Last().canvases->activeSelf());
    EXPECT_TRUE(Saves().empty()) << "the settings save nothing";
}

} // namespace
} // namespace Quorvane::Talewind::testing
