// The game HUD against the local game server: the scene start, the chapter's pack lists and their
// retries, pack purchases in order, and the save upload on the way out to the lobby.
#include "GameServerScene.h"

#include "content/localisation/LocalizationManager.h"
#include "engine/Application.h"
#include "nodeplayer/GameController.h"

#include <nlohmann/json.hpp>

#include <atomic>

namespace nodescreenstest {
namespace {

using Talewind::Localization::Language;
using Talewind::Localization::LocalizationManager;

// Written the way Requests() reports them: the method, then the path from "user/" on, without the
// server's base address.
const std::string kPacks = "GET user/books/nb/chapters/0/packs";
const std::string kBought = "GET user/books/nb/chapters/0/packs/bought";

/// The requests of a kind, leaving out the rewarded-ad widget's.
std::vector<std::string> Without(std::vector<std::string> all, const std::string& skipped) {
    // Removes each entry equal to the whole text. The list is taken by value, so the caller's
    // stays as it was. Tests drop the ad request this way because its place among the pack
    // requests is not what they check.
    std::erase(all, skipped);
    return all;
}

// Does not load the scene, so a test can first set faults, preferences or purchases that the start
// has to meet.
class Hud : public GameServerScene {};

TEST_F(Hud, TheSceneStartAppliesTheLanguageFeedsTheWidgetsAndLoadsOfferedThenBoughtPacks) {
    BuyOnServer(kPackB);
    ClearSeen();
    Talewind::PlayerPreferences::Settings.Get().language = Language::English;
    // The manager starts on a different language from the stored setting, so the check below
    // passes only if the scene start applies the setting.
    LocalizationManager::SetLanguage(Language::Russian);
    LoadGameScene();
    hud = Find<UIGame>("GameCanvas/Hud");
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(LocalizationManager::GetLanguage(), Language::English);
    EXPECT_EQ(hud->crystalPanel.Get()->Holder(), static_cast<Talewind::IShopable*>(Player()));
    EXPECT_TRUE(hud->quest.Get()->Trackers().empty());
    EXPECT_TRUE(Waiting()) << "the wait popup is up while the packs load";
    // The three requests are the two pack lists and the ad box. Requests are counted when they
    // reach the server, before the HUD has handled the answer, so the wait popup must be down too.
    ASSERT_TRUE(testsupport::StepUntil([&] { return Requests().size() >= 3 && !Waiting(); }));
    Step(3);
    // Comparing the whole list also fixes the order: the bought packs are asked for after the
    // offered ones.
    EXPECT_EQ(Without(Requests(), "GET user/ad_box"), (std::vector<std::string>{kPacks, kBought}));
    ASSERT_EQ(hud->AvailablePacks().size(), 3u);
    EXPECT_EQ(hud->AvailablePacks()[0].packItem.id, kPackA);
    EXPECT_EQ(hud->AvailablePacks()[0].crystalsPrice, 30);
    EXPECT_EQ(hud->BoughtPacks(), (std::vector<PackItem>{PackItem::Of(kPackB)}));
    EXPECT_EQ(hud->adWidget.Get()->label.Get()->text(), "5/5");
    EXPECT_EQ(hud->crystalPanel.Get()->crystals.Get()->text(), "100");
    for (const auto& r : Seen()) {
        if (r.target.find("/user/login") == std::string::npos) {
            // Comparing with a list of one proves that the header was sent exactly once and
            // carries the player's token.
            EXPECT_EQ(r.authorization, (std::vector<std::string>{"Bearer " + token})) << r.target;
        }
    }
}

/// A fault on one of the two pack requests: retry sends that request again and only it.
struct FailedList {
    const char* endpoint;
    std::vector<std::string> requests;
};

void PrintTo(const FailedList& c, std::ostream* os) { *os << c.endpoint; }

class HudListFailure : public Hud, public ::testing::WithParamInterface<FailedList> {};

TEST_P(HudListFailure, RetrySendsOnlyTheFailedRequestAgain) {
    // The fault is used up by the first request to the endpoint, so the retry succeeds. It has to
    // be set before the scene loads, as the requests go out during the start.
    SetFault(GetParam().endpoint, servers::Fault{.status = 503, .statusText = "busy", .times = 1});
    LoadGameScene();
    hud = Find<UIGame>("GameCanvas/Hud");
    ASSERT_TRUE(testsupport::StepUntil([&] { return RepeatShown(); }));
    EXPECT_FALSE(Waiting());
    EXPECT_EQ(log.Count(engine::LogType::Warning, "503"), 1u);
    EXPECT_GE(log.Count(engine::LogType::Warning, "Authorization - ***"), 1u) << "the token is masked";
    Repeat()->UI_Reconnect();
    // Three pack requests are due in both cases: the failed one, its retry and the one for the
    // other list.
    ASSERT_TRUE(testsupport::StepUntil([&] { return Without(Requests(), "GET user/ad_box").size() >= 3 && !Waiting(); }));
    Step(3);
    EXPECT_EQ(Without(Requests(), "GET user/ad_box"), GetParam().requests);
    EXPECT_EQ(hud->AvailablePacks().size(), 3u);
    EXPECT_FALSE(RepeatShown());
}

// When the offered list fails, the bought list is not requested until the retry succeeds: packs,
// packs, bought. When the bought list fails, the offered one is kept and not fetched again: packs,
// bought, bought.
INSTANTIATE_TEST_SUITE_P(Lists, HudListFailure,
                         ::testing::Values(FailedList{"AvailableBookChapterPacks", {kPacks, kPacks, kBought}},
                                           FailedList{"BookChapterBoughtPacks", {kPacks, kBought, kBought}}),
                         [](const auto& info) { return std::string(info.param.endpoint); });

TEST_F(Hud, GivingUpOnAPackListSavesAndLeavesForTheLobby) {
    SetFault("AvailableBookChapterPacks", servers::Fault{.status = 503, .times = 1});
    LoadGameScene();
    ASSERT_TRUE(testsupport::StepUntil([&] { return RepeatShown(); }));
    Repeat()->UI_Hide();
    ASSERT_TRUE(testsupport::StepUntil([&] { return lobbyOpened == 1; }));
    // The bought list is missing because the start stopped at the failed request; the save upload
    // is the only thing sent after giving up.
    EXPECT_EQ(Without(Requests(), "GET user/ad_box"),
              (std::vector<std::string>{kPacks, "POST user/game/books/nb"}));
}

// Each test begins with the scene loaded, both pack lists received and the request record empty,
// so a fault set in a test meets only its own purchases.
class HudPurchase : public Hud {
protected:
    void SetUp() override {
        Hud::SetUp();
        LoadAndWaitForPacks();
        ClearSeen();
    }
    /// Runs BuyNextPack over the shared list and counts the completions.
    void Buy(const std::vector<const char*>& ids) {
        list = std::make_shared<std::vector<PackItem>>();
        for (const char* id : ids) list->push_back(PackItem::Of(id));
        // The HUD takes packs off this list as they are bought, and the fixture shares it to see
        // what is left. The completion is counted, not just flagged, so a second call would be
        // noticed.
        hud->BuyNextPack(list, [this] { ++completed; });
    }
    std::vector<std::string> Purchases() {
        std::vector<std::string> out;
        for (const auto& r : Requests()) {
            if (r.rfind("POST user/packs/", 0) == 0) out.push_back(r.substr(16));
        }
        return out;
    }

    std::shared_ptr<std::vector<PackItem>> list;
    int completed = 0;
    // Atomic because the request callback that sets it runs on the server's thread.
    std::atomic<bool> armed{false};
};

TEST_F(HudPurchase, ThreePacksAreBoughtInListOrderAndTheBalanceComesFromTheServer) {
    Buy({kPackA, kPackB, kPackC});
    EXPECT_TRUE(Waiting());
    ASSERT_TRUE(testsupport::StepUntil([&] { return completed > 0; }));
    // Extra frames after the first completion, so a second one would be caught by the count.
    Step(3);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Purchases(), (std::vector<std::string>{kPackA, kPackB, kPackC}));
    EXPECT_TRUE(list->empty()) << "the caller's list is consumed";
    EXPECT_EQ(hud->BoughtPacks(), (std::vector<PackItem>{PackItem::Of(kPackA), PackItem::Of(kPackB), PackItem::Of(kPackC)}));
    // The account starts at 100 and the packs cost 30, 20 and 10, which leaves 40 both on the
    // server and in the player's balance.
    EXPECT_EQ(ServerCrystals(), 40);
    EXPECT_EQ(Player()->Crystals(), 40);
    EXPECT_FALSE(Waiting());
}

TEST_F(HudPurchase, AFailedSecondPurchaseRetriedBuysTheSecondAndThirdOnly) {
    // Once the first purchase has fetched its pending actions, the next purchase is refused once.
    onRequest = [this](const servers::ObservedRequest& r) {
        // The fault has to fall between the first and second purchase; set before Buy it would hit
        // the first. exchange returns the old value, so only the first actions request arms it and
        // the later ones do not refuse another purchase.
        if (r.target.find("/user/actions") != std::string::npos && !armed.exchange(true)) {
            server->faults().set("BuyPack", servers::Fault{.status = 500, .statusText = "down", .times = 1});
        }
    };
    Buy({kPackA, kPackB, kPackC});
    ASSERT_TRUE(testsupport::StepUntil([&] { return RepeatShown(); }));
    EXPECT_EQ(completed, 0);
    // The refused pack stays in the list with the one after it, and that is where the retry starts
    // from.
    EXPECT_EQ(list->size(), 2u);
    EXPECT_EQ(hud->BoughtPacks(), (std::vector<PackItem>{PackItem::Of(kPackA)}));
    Repeat()->UI_Reconnect();
    ASSERT_TRUE(testsupport::StepUntil([&] { return completed > 0; }));
    Step(3);
    EXPECT_EQ(completed, 1);
    // The second pack is sent twice but charged once: 100 - 30 - 20 - 10 = 40.
    EXPECT_EQ(Purchases(), (std::vector<std::string>{kPackA, kPackB, kPackB, kPackC}));
    EXPECT_EQ(ServerCrystals(), 40);
    EXPECT_EQ(Player()->Crystals(), 40);
}

TEST_F(HudPurchase, GivingUpAfterAFailedPurchaseSavesAndLeaves) {
    SetFault("BuyPack", servers::Fault{.status = 500, .times = 1});
    Buy({kPackA});
    ASSERT_TRUE(testsupport::StepUntil([&] { return RepeatShown(); }));
    // Leaves through the popup's back action. The purchase callback must not run, or its caller
    // would go on as if the pack had been bought.
    Repeat()->Back();
    ASSERT_TRUE(testsupport::StepUntil([&] { return lobbyOpened == 1; }));
    EXPECT_EQ(completed, 0);
}

TEST_F(HudPurchase, AnEmptyListCompletesAtOnceAndSendsNothing) {
    Buy({});
    // Checked without stepping a frame: for an empty list the callback runs inside BuyNextPack
    // itself.
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(Waiting());
    Step(10);
    EXPECT_TRUE(Requests().empty());
}

// Prepares two different saves, the stored one marked "checkpoint" and the working copy marked
// "unsaved" as well, so a test can tell from the uploaded data which one was sent.
class HudSave : public Hud {
protected:
    void SetUp() override {
        Hud::SetUp();
        // The stored values are written before the scene loads, so that the player starts with
        // them.
        auto& books = Talewind::PlayerPreferences::Books.Get();
        auto& info = books.GetBookInfo(PackItemBook());
        // Distinct times keep the two stamps apart: Modify goes up with the save as "2026-03-04
        // 10:20:30", and Send is what a successful upload replaces.
        info.Modify().value = base::DateTime(2026, 3, 4, 10, 20, 30, base::DateTimeKind::Utc);
        info.Send().value = base::DateTime(2026, 3, 1, 0, 0, 0, base::DateTimeKind::Utc);
        books.Get(PackItemBook()).Variables().SetBool("checkpoint", 0, true);
        LoadAndWaitForPacks();
        // The working copy moves on past the last checkpoint; the stored save is what goes up.
        Player()->ProgressBooks() = Player()->Books();
        Player()->ProgressBooks().Get(PackItemBook()).Variables().SetBool("unsaved", 0, true);
        ClearSeen();
    }
    static Talewind::Game::Books::Book::Item PackItemBook() { return Talewind::Game::Books::Book::Item::Of("nb"); }
    // Goes through the player object, so it works only while the game scene is loaded; after the
    // lobby has opened, tests read the stored preferences instead.
    base::DateTime Sent() { return Player()->Books().GetBookInfo(PackItemBook()).Send().value; }
    // Returns the recorded requests whole, because the tests need the form fields that Requests()
    // leaves out.
    std::vector<servers::ObservedRequest> Uploads() {
        std::vector<servers::ObservedRequest> out;
        for (const auto& r : Seen()) {
            if (r.target.find("/user/game/books/nb") != std::string::npos) out.push_back(r);
        }
        return out;
    }
};

TEST_F(HudSave, TheUploadCarriesTheStoredSaveStampsTheSendTimeAndLeaves) {
    const base::DateTime before = base::DateTime::UtcNow();
    // Read now, as the player is gone once the lobby has replaced the scene.
    const std::string versionText = Player()->Version().ToString();
    hud->UI_Back();
    EXPECT_TRUE(Waiting());
    // Both calls come while the first upload is running and must not start another one, which the
    // upload count of 1 confirms.
    hud->Back(); // the back key while the upload runs
    hud->SaveAndExit();
    ASSERT_TRUE(testsupport::StepUntil([&] { return lobbyOpened == 1; }));
    const auto uploads = Uploads();
    ASSERT_EQ(uploads.size(), 1u);
    const auto& fields = uploads[0].fields;
    ASSERT_EQ(fields.size(), 3u);
    EXPECT_EQ(fields[0].first, "data");
    EXPECT_NE(fields[0].second.find("checkpoint"), std::string::npos);
    EXPECT_EQ(fields[0].second.find("unsaved"), std::string::npos) << "not the working copy";
    EXPECT_EQ(fields[1].first, "version");
    EXPECT_EQ(fields[1].second, versionText);
    EXPECT_EQ(fields[2], (std::pair<std::string, std::string>{"client_updated_at", "2026-03-04 10:20:30"}));
    // The stand-in lobby replaced the game scene; its stored values now hold the stamp.
    const auto stamped = Talewind::PlayerPreferences::Books.Get().GetBookInfo(PackItemBook()).Send().value;
    // The old stamp lies before the test's start, so this holds only if the upload wrote a new
    // one.
    EXPECT_GE(stamped, before);
}

TEST_F(HudSave, A500LetsThePlayerLeaveWithTheSendTimeUnchanged) {
    const base::DateTime sent = Sent();
    // A 500 is let through: the player reaches the lobby without a repeat popup, unlike the 503 in
    // the next test. The unchanged send time still records that this save did not arrive.
    SetFault("BookSave", servers::Fault{.status = 500, .statusText = "down", .times = 1});
    hud->SaveAndExit();
    ASSERT_TRUE(testsupport::StepUntil([&] { return lobbyOpened == 1; }));
    EXPECT_EQ(Uploads().size(), 1u);
    EXPECT_EQ(Talewind::PlayerPreferences::Books.Get().GetBookInfo(PackItemBook()).Send().value, sent);
    EXPECT_EQ(log.Count(engine::LogType::Warning, "500"), 1u);
}

TEST_F(HudSave, AnotherErrorOffersRetryOrLeavingWithTheSendTimeUnchanged) {
    const base::DateTime sent = Sent();
    // Two refusals cover both the first upload and the retry.
    SetFault("BookSave", servers::Fault{.status = 503, .times = 2});
    hud->SaveAndExit();
    ASSERT_TRUE(testsupport::StepUntil([&] { return RepeatShown(); }));
    EXPECT_FALSE(Waiting());
    Repeat()->UI_Reconnect();
    // The upload count is part of the condition so that the popup seen is the one for the second
    // failure, not a leftover of the first.
    ASSERT_TRUE(testsupport::StepUntil([&] { return Uploads().size() == 2 && RepeatShown(); }));
    EXPECT_EQ(lobbyOpened, 0);
    Repeat()->UI_Hide();
    ASSERT_TRUE(testsupport::StepUntil([&] { return lobbyOpened == 1; }));
    // Giving up after the retry leaves without a third upload.
    EXPECT_EQ(Uploads().size(), 2u);
    EXPECT_EQ(Talewind::PlayerPreferences::Books.Get().GetBookInfo(PackItemBook()).Send().value, sent);
}

TEST_F(Hud, AnAnswerArrivingAfterTheHudIsGoneIsDropped) {
    SetFault("AvailableBookChapterPacks", servers::Fault{.status = 503, .times = 1});
    LoadGameScene();
    hud = Find<UIGame>("GameCanvas/Hud");
    // Taken before the HUD is destroyed, since the pointer to the client is read from it.
    auto* client = hud->server.Get();
    // No frame has been stepped since the load, so the answer to the first pack request is still
    // to be handled when the HUD goes.
    engine::Object::DestroyImmediate(hud);
    // A later request on the same client: its answer comes once the failed one was handled.
    bool answered = false;
    client->Crystals(token, [&](int32_t) { answered = true; }, nullptr);
    ASSERT_TRUE(testsupport::StepUntil([&] { return answered && Requests().size() >= 3; }));
    Step(5);
    // The same fault logs one warning while the HUD is alive, so a count of zero shows that the
    // late answer never reached the failure handling.
    EXPECT_EQ(log.Count(engine::LogType::Warning, "503"), 0u);
    EXPECT_FALSE(RepeatShown());
}

TEST_F(Hud, HostedWindowsAndButtons) {
    LoadAndWaitForPacks();
    // Zero falls on the positive side; only values below it use the negative toast.
    hud->ShowChangeCharacteristic(nullptr, 0);
    EXPECT_TRUE(hud->positiveCharacteristic.Get()->gameObject()->activeSelf()) << "0 shows the rising toast";
    hud->ShowChangeSympathy(nullptr, -1);
    EXPECT_TRUE(hud->negativeSympathy.Get()->gameObject()->activeSelf());
    EXPECT_FALSE(hud->positiveSympathy.Get()->gameObject()->activeSelf());
    int described = 0;
    hud->ShowChapterDescription("One", "It begins.", [&] { ++described; });
    // The top bar is hidden for as long as the description is open and is back by the time the
    // close callback has run.
    EXPECT_FALSE(Find("GameCanvas/Hud/TopBar")->activeSelf());
    hud->chapterDescriptionDialog.Get()->UI_Close();
    ASSERT_TRUE(testsupport::StepUntil([&] { return described == 1; }));
    EXPECT_TRUE(Find("GameCanvas/Hud/TopBar")->activeSelf());
    hud->UI_Share();
    EXPECT_TRUE(log.Contains("[Hud] Share"));
    hud->UI_Setting();
    Step(2);
    EXPECT_EQ(settingsOpened, 1);
    // Settings are added on top, so the game scene stays loaded; leaving for the lobby replaces
    // it.
    EXPECT_NE(Find("GameCanvas"), nullptr) << "settings open over the game scene";
}

} // namespace
} // namespace nodescreenstest
