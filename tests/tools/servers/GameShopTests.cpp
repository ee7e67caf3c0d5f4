// The game server's packs, pack actions, shop events, quests and editor id lists.
#include <atomic>
#include <thread>

#include "ServerTestSupport.h"

namespace servers::testing {
namespace {

Form saveForm(const std::string& data) {
    return {{"data", data}, {"version", "2.0"}, {"client_updated_at", "2026-03-05 06:00:00"}};
}

class GameShopTests : public GameServerTest {
protected:
    void SetUp() override {
        GameServerTest::SetUp();
        login();
        // The day's reward is claimed first, so the queue starts empty.
        _client.post(url("user/actions/daily_reward/consume/crystals"));
    }
};

TEST_F(GameShopTests, ABoughtPackIsDebitedQueuesItsActionsAndEachIsConsumedOnce) {
    ASSERT_EQ(_client.post(url("user/packs/ev_winter_bundle")).status, 200);
    EXPECT_EQ(crystals(), 60);
    EXPECT_EQ(pendingActions(), (std::vector<std::string>{"crystals_50", "tickets_3"}));

    EXPECT_EQ(_client.post(url("user/actions/crystals_50/consume/crystals")).status, 200);
    EXPECT_EQ(_client.post(url("user/actions/crystals_50/consume/crystals")).status, 404);
    EXPECT_EQ(_client.post(url("user/actions/tickets_3/consume/ticket")).status, 200);
    EXPECT_EQ(crystals(), 110);
    EXPECT_EQ(_client.get(url("user/tickets")).json()["tickets"], 6);
    EXPECT_TRUE(pendingActions().empty());
}

TEST_F(GameShopTests, ConcurrentConsumesOfOneActionClaimItOnce) {
    ASSERT_EQ(_client.post(adminUrl("realmarket/rm_small/purchase")).status, 200);
    std::string token = login();
    std::atomic<int> claimed{0};
    std::atomic<int> refused{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i) {
        threads.emplace_back([&] {
            HttpClient client;
            client.setToken(token);
            long status = client.post(url("user/actions/crystals_100/consume/crystals")).status;
            (status == 200 ? claimed : refused) += status == 200 || status == 404 ? 1 : 0;
            client.closeConnection();
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(claimed.load(), 1);
    EXPECT_EQ(refused.load(), 7);
    EXPECT_EQ(crystals(), 220);
}

TEST_F(GameShopTests, AConsumedDressActionStoresTheSentSaveOfItsBook) {
    ASSERT_EQ(_client.post(url("user/packs/wr_b1_hat")).status, 200);
    EXPECT_EQ(_client.post(url("user/actions/dress_b1_hat/consume/books/b2"), saveForm("{}")).status, 409)
        << "the action belongs to another book";
    ASSERT_EQ(_client.post(url("user/actions/dress_b1_hat/consume/books/b1"), saveForm(R"({"hat":1})")).status, 200);
    EXPECT_EQ(_client.get(url("user/game/books/b1")).json()["data"], R"({"hat":1})");
    Response again = _client.post(url("user/actions/dress_b1_hat/consume/books/b1"), saveForm("{}"));
    EXPECT_EQ(again.status, 404);
    expectStatusHeaders(again, ServerStatus::NothingToConsume);
    EXPECT_EQ(_client.get(url("user/game/books/b1")).json()["data"], R"({"hat":1})");
}

TEST_F(GameShopTests, AnInkRewardActionStoresTheSentInkRecord) {
    ASSERT_EQ(_client.post(url("user/packs/ev_winter_outfit")).status, 200);
    ASSERT_EQ(_client.post(url("user/actions/ink_101_outfit/consume/inkbooks/101"), saveForm(R"({"bookID":101})")).status,
              200);
    EXPECT_EQ(_client.get(url("user/game/inkBooks/101")).json()["data"], R"({"bookID":101})");
}

TEST_F(GameShopTests, PurchasesThatCannotBeMadeAreRefusedAndChangeNothing) {
    _client.post(url("user/packs/wr_b1_hat"));
    _client.post(url("user/packs/ev_winter_bundle")); // 120 - 30 - 60 = 30 left
    const std::vector<std::tuple<const char*, int, ServerStatus>> cases = {
        {"wr_b1_hat", 409, ServerStatus::AlreadyBought},
        {"ev_winter_outfit", 409, ServerStatus::NotEnoughCrystals},
        {"rm_small", 409, ServerStatus::NotForSale},
        {"no_such_pack", 404, ServerStatus::NotFound},
    };
    for (const auto& [pack, status, code] : cases) {
        Response response = _client.post(url(std::string("user/packs/") + pack));
        EXPECT_EQ(response.status, status) << pack;
        expectStatusHeaders(response, code);
    }
    EXPECT_EQ(crystals(), 30);
    EXPECT_EQ(pendingActions().size(), 3u);
}

TEST_F(GameShopTests, AConfirmedStorePurchaseQueuesTheRealMoneyPacksActions) {
    ASSERT_EQ(_client.post(adminUrl("realmarket/rm_big/purchase")).status, 200);
    EXPECT_EQ(pendingActions(), (std::vector<std::string>{"crystals_500"}));
    _client.post(url("user/actions/crystals_500/consume/crystals"));
    EXPECT_EQ(crystals(), 620);
}

TEST_F(GameShopTests, PackListsCarryTheirOwnFieldNames) {
    EXPECT_EQ(_client.get(url("user/realmarket/packs")).json()["packs"][1],
              nlohmann::json::parse(R"({"id":"rm_big","labels":["best","sale"],"sale":0.2,"storeID":"crystals_big",
                                        "reward":500})"));
    EXPECT_EQ(_client.get(url("user/books/b1/dressroom/packs")).json(),
              nlohmann::json::parse(R"({"packs":[{"id":"wr_b1_hat","crystalsPrice":30,"sale":0.0,"labels":["new"]},
                                                {"id":"wr_b1_coat_red","crystalsPrice":30,"sale":0.0,"labels":[]}]})"));
    EXPECT_EQ(_client.get(url("user/books/b1/chapters/0/packs")).json(),
              nlohmann::json::parse(R"({"packs":[{"id":"ch_b1_0_oilskin","crystals_price":20,"sale":0.0}]})"));
    EXPECT_TRUE(_client.get(url("user/books/b1/chapters/2/packs")).json()["packs"].empty());
    EXPECT_EQ(_client.get(url("user/books/b1/chapters/x/packs")).status, 400);
}

TEST_F(GameShopTests, BoughtListsAndEventsShowWhatWasBought) {
    EXPECT_TRUE(_client.get(url("user/books/b1/dressroom/packs/bought")).json()["packs"].empty());
    _client.post(url("user/packs/wr_b1_hat"));
    _client.post(url("user/packs/ch_b1_0_oilskin"));
    _client.post(url("user/packs/ev_winter_outfit"));
    EXPECT_EQ(_client.get(url("user/books/b1/dressroom/packs/bought")).json(),
              nlohmann::json::parse(R"({"packs":[{"id":"wr_b1_hat"}]})"));
    EXPECT_EQ(_client.get(url("user/books/b1/chapters/0/packs/bought")).json(),
              nlohmann::json::parse(R"({"packs":[{"id":"ch_b1_0_oilskin"}]})"));
    EXPECT_EQ(_client.get(url("user/mainmenu/events")).json(), nlohmann::json::parse(R"({"events":[{"id":"winter",
        "datetime_end":"2030-01-01 00:00:00","packs":[{"id":"ev_winter_outfit","crystals_price":40,"is_bought":true},
        {"id":"ev_winter_bundle","crystals_price":60,"is_bought":false}]}]})"));
}

TEST_F(GameShopTests, QuestsListTheirRewardsAndActionsAndACompletionQueuesTheRewardsOnce) {
    nlohmann::json quests = _client.get(url("user/mainmenu/quests")).json();
    EXPECT_EQ(quests["dailyQuests"][0], nlohmann::json::parse(R"({"id":"dq_read","name":"Read a chapter today",
        "status":"Incomplete","dateTimeEnd":"2026-03-06 00:00:00","actions":[{"id":"crystals_50"},{"id":"tickets_3"}],
        "questActions":[{"id":"qa_b1_ch1"},{"id":"qa_b2_ch0"}]})"));
    EXPECT_EQ(quests["quests"][0]["id"], "q_first_chapter");
    EXPECT_FALSE(quests["quests"][0].contains("dateTimeEnd"));

    EXPECT_EQ(_client.post(url("user/mainmenu/quests/dq_read"), {{"status", "Complete"}}).status, 200);
    EXPECT_EQ(_client.post(url("user/mainmenu/quests/dq_read"), {{"status", "Complete"}}).status, 200);
    EXPECT_EQ(pendingActions(), (std::vector<std::string>{"crystals_50", "tickets_3"}));
    EXPECT_EQ(_client.get(url("user/mainmenu/quests")).json()["dailyQuests"][0]["status"], "Complete");

    _clock.now += std::chrono::hours(24);
    EXPECT_EQ(_client.get(url("user/mainmenu/quests")).json()["dailyQuests"][0]["status"], "Incomplete")
        << "a daily quest starts again each day";
    EXPECT_EQ(_client.post(url("user/mainmenu/quests/dq_read"), {{"status", "Done"}}).status, 400);
    EXPECT_EQ(_client.post(url("user/mainmenu/quests/nope"), {{"status", "Complete"}}).status, 404);
}

TEST_F(GameShopTests, QuestProgressIsEmptyUntilSavedThenReadBack) {
    nlohmann::json empty = _client.get(url("user/quests")).json();
    EXPECT_EQ(nlohmann::json::parse(empty["data"].get<std::string>()),
              nlohmann::json::parse(R"({"quests":{"keyData":[],"valueData":[]}})"));
    const std::string progress = R"({"quests":{"keyData":[{"id":"dq_read"}],"valueData":[{"questActions":{}}]}})";
    ASSERT_EQ(_client.post(url("user/quests"), {{"data", progress}, {"version", "2.0"}}).status, 200);
    EXPECT_EQ(_client.get(url("user/quests")).json(), (nlohmann::json{{"data", progress}, {"version", "2.0"}}));
}

TEST_F(GameShopTests, EditorIdListsNeedTheEditorToken) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> lists = {
        {"books", {"b1", "b2", "b3", "101", "102"}},
        {"packs", {"rm_small", "rm_big", "wr_b1_hat", "wr_b1_coat_red", "ch_b1_0_oilskin", "ev_winter_outfit",
                   "ev_winter_bundle"}},
        {"labels", {"popular", "best", "sale", "new"}},
        {"quests", {"q_first_chapter", "dq_read"}},
        {"questActions", {"qa_b1_ch0", "qa_b1_ch1", "qa_b2_ch0"}},
        {"events", {"winter"}},
    };
    EXPECT_EQ(_client.get(url("editor/books")).status, 401) << "a player's token is not the editor's";
    _client.setToken("editor-token");
    for (const auto& [member, ids] : lists) {
        nlohmann::json expected = nlohmann::json::array();
        for (const auto& id : ids) {
            expected.push_back({{"id", id}});
        }
        EXPECT_EQ(_client.get(url("editor/" + member)).json(), (nlohmann::json{{member, expected}})) << member;
    }
    EXPECT_EQ(_client.get(url("editor/actions")).json()["actions"].size(), 10u);
}

} // namespace
} // namespace servers::testing
