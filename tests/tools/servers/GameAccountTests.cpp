// The game server's login, token check, social bindings, profile choice, wallet and ad box.
#include "ServerTestSupport.h"
#include "servers/Crypto.h"
#include "servers/Database.h"

namespace servers::testing {
namespace {

// Acts as a client of the game server over HTTP and checks the status, the status headers and the
// account's state after each step. login() leaves its token in the shared client, so the latest
// login or setToken decides whose wallet crystals() reads. The expected numbers come from the
// seed: an account starts with 100 crystals and 3 tickets, the hat costs 30 and the daily reward
// brings 20. Time is moved by hand through _clock, so days and refill periods pass without
// waiting.
class GameAccountTests : public GameServerTest {};

// The token has to be checked before anything else. Action "a" need not exist and the POST
// requests carry no form, yet the answer must be 401 and not 404 or 400.
TEST_F(GameAccountTests, EveryOperationButLoginRefusesAMissingOrUnknownTokenWith401) {
    const std::vector<std::pair<std::string, std::string>> operations = {
        {"GET", "user/check"}, {"GET", "user/socials/"}, {"POST", "user/socials/"}, {"POST", "user/socials/1/delete"},
        {"GET", "user/profiles/"}, {"POST", "user/profiles/choose"}, {"GET", "user/crystals"},
        {"POST", "user/actions/a/consume/crystals"}, {"GET", "user/tickets"}, {"POST", "user/actions/a/consume/ticket"},
        {"GET", "user/check_show_ad"}, {"GET", "user/ad_box"}, {"POST", "user/ad_box"}, {"POST", "user/reports"},
        {"GET", "user/books"}, {"GET", "user/game/books/b1"}, {"POST", "user/game/books/b1"},
        {"POST", "user/actions/a/consume/books/b1"}, {"GET", "user/lobby/books/b1"},
        {"POST", "user/lobby/books/b1/set_current_chapter"}, {"POST", "user/books/b1/chapter_finish"},
        {"GET", "user/game/inkBooks/101"}, {"POST", "user/game/inkBooks/101"},
        {"POST", "user/actions/a/consume/inkbooks/101"}, {"POST", "user/lobby/inkbooks/101/set_current_chapter"},
        {"GET", "user/realmarket/packs"}, {"GET", "user/books/b1/dressroom/packs"},
        {"GET", "user/books/b1/dressroom/packs/bought"}, {"GET", "user/books/b1/chapters/2/packs"},
        {"GET", "user/books/b1/chapters/2/packs/bought"}, {"GET", "user/mainmenu/events"},
        {"GET", "user/mainmenu/quests"}, {"POST", "user/mainmenu/quests/dq_read"}, {"GET", "user/quests"},
        {"POST", "user/quests"}, {"POST", "user/packs/wr_b1_hat"}, {"GET", "user/actions"},
    };
    // The first pass stands for a missing token, the second for one the server never issued.
    for (const std::string& token : {std::string(), std::string("not-a-token")}) {
        _client.setToken(token);
        for (const auto& [method, path] : operations) {
            // The table holds only GET and POST; anything other than "GET" is sent as a POST.
            Response response = method == "GET" ? _client.get(url(path)) : _client.post(url(path));
            EXPECT_EQ(response.status, 401) << method << " " << path;
            expectStatusHeaders(response, ServerStatus::Unauthorized);
        }
    }
}

// The calls after login() pass no token themselves: the client already carries it.
TEST_F(GameAccountTests, LoginIssuesATokenThatEveryOtherOperationAccepts) {
    std::string token = login();
    EXPECT_EQ(token.size(), 64u);
    EXPECT_EQ(_client.get(url("user/check")).status, 200);
    EXPECT_EQ(crystals(), 100);
    EXPECT_EQ(_client.get(url("user/tickets")).json()["tickets"], 3);
}

TEST_F(GameAccountTests, TheDatabaseKeepsOnlyDigestsOfTokens) {
    std::string token = login();
    // Opens the server's own database file through a second connection, to see what is stored and
    // not what the server reports.
    Database database(_data / "game.sqlite");
    Statement rows(database, "SELECT token_sha256 FROM tokens");
    // Only one login was made, so the first row belongs to this token.
    ASSERT_TRUE(rows.step());
    EXPECT_EQ(rows.text(0), sha256Hex(token));
    EXPECT_NE(rows.text(0), token);
}

// Account type and device are given, so the absent account is the one reason for the refusal.
TEST_F(GameAccountTests, LoginRefusesAFormWithoutTheAccount) {
    Response response = _client.post(url("user/login"), {{"accountType", "GooglePlayGames"}, {"deviceId", "d"}});
    EXPECT_EQ(response.status, 400);
    expectStatusHeaders(response, ServerStatus::BadRequest);
}

// player-1 spends 30 and finds 70 at the next login, while player-2 starts with an untouched 100.
// Going back to player-1's token shows that a login by another account does not end it.
TEST_F(GameAccountTests, TheSameAccountGetsItsStateBackAtTheNextLogin) {
    login("player-1");
    ASSERT_EQ(_client.post(url("user/packs/wr_b1_hat")).status, 200);
    std::string firstToken = login("player-1");
    EXPECT_EQ(crystals(), 70);
    login("player-2");
    EXPECT_EQ(crystals(), 100);
    _client.setToken(firstToken);
    EXPECT_EQ(crystals(), 70) << "earlier tokens stay valid";
}

// The second login of the day adds nothing. After 24 hours another reward joins the first, which
// is still waiting: unclaimed rewards add up and are not replaced.
TEST_F(GameAccountTests, TheDailyRewardIsQueuedAtTheFirstLoginOfEachDay) {
    login();
    login();
    EXPECT_EQ(pendingActions(), (std::vector<std::string>{"daily_reward"}));
    _clock.now += std::chrono::hours(24);
    login();
    EXPECT_EQ(pendingActions(), (std::vector<std::string>{"daily_reward", "daily_reward"}));
}

// 100 and the reward's 20 make 120. Consuming takes the action out of the queue, so a repeated
// request finds nothing, answers 404 and cannot pay twice.
TEST_F(GameAccountTests, AConsumedCrystalsActionRaisesTheBalanceOnceAndLeavesTheQueue) {
    login();
    Response consumed = _client.post(url("user/actions/daily_reward/consume/crystals"));
    EXPECT_EQ(consumed.status, 200);
    EXPECT_EQ(crystals(), 120);
    EXPECT_TRUE(pendingActions().empty());
    Response again = _client.post(url("user/actions/daily_reward/consume/crystals"));
    EXPECT_EQ(again.status, 404);
    expectStatusHeaders(again, ServerStatus::NothingToConsume);
    EXPECT_EQ(crystals(), 120);
}

// The daily reward pays crystals, so asking for it as a ticket is a conflict (409), unlike the 404
// for an action that is not in the queue. It stays queued and can still be consumed the right way.
TEST_F(GameAccountTests, AnActionIsConsumedOnlyByItsOwnKind) {
    login();
    Response asTickets = _client.post(url("user/actions/daily_reward/consume/ticket"));
    EXPECT_EQ(asTickets.status, 409);
    expectStatusHeaders(asTickets, ServerStatus::WrongAction);
    EXPECT_EQ(pendingActions(), (std::vector<std::string>{"daily_reward"}));
}

TEST_F(GameAccountTests, ASocialAccountIsBoundListedAndDeleted) {
    login();
    ASSERT_EQ(_client.post(url("user/socials/"), {{"id", "fb-1"}, {"type", "Facebook"}}).status, 200);
    nlohmann::json socials = _client.get(url("user/socials/")).json()["socials"];
    ASSERT_EQ(socials.size(), 1u);
    EXPECT_EQ(socials[0]["social_id"], "fb-1");
    EXPECT_EQ(socials[0]["social_type"], "Facebook");
    // Two ids are in play: "fb-1", sent by the client, comes back as social_id, while the binding
    // has an id of its own, and that one goes into the delete path.
    std::string binding = socials[0]["id"];
    EXPECT_EQ(_client.post(url("user/socials/" + binding + "/delete")).status, 200);
    EXPECT_TRUE(_client.get(url("user/socials/")).json()["socials"].empty());
    // The binding is gone, so deleting it a second time is an error and not a silent success.
    Response missing = _client.post(url("user/socials/" + binding + "/delete"));
    EXPECT_EQ(missing.status, 404);
    expectStatusHeaders(missing, ServerStatus::NotFound);
}

// The purchase makes the two profiles easy to tell apart: 70 crystals for player-1 and 100 for
// player-2.
TEST_F(GameAccountTests, BindingAnAccountThatHasAProfileOffersBothProfilesAndTheChoiceSwitches) {
    login("player-1");
    _client.post(url("user/packs/wr_b1_hat")); // player-1's profile: 70 crystals
    _client.post(url("user/socials/"), {{"id", "fb-1"}, {"type", "Facebook"}});

    login("player-2");
    // The social account already belongs to player-1, so binding it from player-2 makes player-1's
    // profile the active one, without a new login.
    _client.post(url("user/socials/"), {{"id", "fb-1"}, {"type", "Facebook"}});
    nlohmann::json profiles = _client.get(url("user/profiles/")).json()["profiles"];
    // The comparison depends on the order of the array, the caller's own profile first and then
    // the one found through the binding, but not on the order of members within an object.
    EXPECT_EQ(profiles, nlohmann::json::parse(R"([{"id":"player-2","crystals":100,"active":false},
                                                  {"id":"player-1","crystals":70,"active":true}])"));
    EXPECT_EQ(crystals(), 70);

    ASSERT_EQ(_client.post(url("user/profiles/choose"), {{"id", "player-2"}}).status, 200);
    EXPECT_EQ(crystals(), 100);
    // player-3 is not among the profiles offered, so it cannot be chosen.
    Response foreign = _client.post(url("user/profiles/choose"), {{"id", "player-3"}});
    EXPECT_EQ(foreign.status, 404);
    expectStatusHeaders(foreign, ServerStatus::NotFound);
}

// Five views empty the box and the sixth is refused. The time in the reply moves from 07:00 to
// 08:00 once ads have been used, and moving the clock on by an hour brings back all five.
TEST_F(GameAccountTests, TheAdBoxCountsDownQueuesRewardsAndRefillsAfterItsPeriod) {
    login();
    nlohmann::json box = _client.get(url("user/ad_box")).json();
    EXPECT_EQ(box, nlohmann::json::parse(R"({"ad_count":5,"max_count":5,"time":"2026-03-05 07:00:00"})"));
    for (int i = 0; i < 5; ++i) {
        ASSERT_EQ(_client.post(url("user/ad_box")).status, 200);
    }
    box = _client.get(url("user/ad_box")).json();
    EXPECT_EQ(box["ad_count"], 0);
    EXPECT_EQ(box["time"], "2026-03-05 08:00:00");
    Response refused = _client.post(url("user/ad_box"));
    EXPECT_EQ(refused.status, 409);
    expectStatusHeaders(refused, ServerStatus::NoAdsLeft);
    // One daily reward and five ad rewards make six, so the refused request queued nothing.
    EXPECT_EQ(pendingActions().size(), 6u) << "the daily reward and five ad rewards";

    _clock.now += std::chrono::hours(1);
    EXPECT_EQ(_client.get(url("user/ad_box")).json()["ad_count"], 5);
}

// Asking has an effect although it is a GET: the first call answers true and starts the period, so
// an immediate second call answers false. Three minutes later an ad is due again.
TEST_F(GameAccountTests, AnInterstitialIsDueAtMostOnceInItsPeriod) {
    login();
    EXPECT_EQ(_client.get(url("user/check_show_ad")).json()["show_ad"], true);
    EXPECT_EQ(_client.get(url("user/check_show_ad")).json()["show_ad"], false);
    _clock.now += std::chrono::minutes(3);
    EXPECT_EQ(_client.get(url("user/check_show_ad")).json()["show_ad"], true);
}

// The second report has a name but neither email nor message, and is answered with 400.
TEST_F(GameAccountTests, AUserReportNeedsItsThreeFields) {
    login();
    EXPECT_EQ(_client.post(url("user/reports"), {{"name", "Ann"}, {"email", "a@b.c"}, {"message", "hi"}}).status, 200);
    Response incomplete = _client.post(url("user/reports"), {{"name", "Ann"}});
    EXPECT_EQ(incomplete.status, 400);
    expectStatusHeaders(incomplete, ServerStatus::BadRequest);
}

} // namespace
} // namespace servers::testing
