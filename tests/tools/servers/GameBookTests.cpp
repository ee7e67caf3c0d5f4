// The game server's book list, saves, lobby state, chapter finish and ink-book crystal movements.
#include "ServerTestSupport.h"

namespace servers::testing {
namespace {

Form saveForm(const std::string& data, const std::string& updatedAt) {
    return {{"data", data}, {"version", "2.1.3"}, {"client_updated_at", updatedAt}};
}

class GameBookTests : public GameServerTest {
protected:
    void SetUp() override {
        GameServerTest::SetUp();
        login();
    }
};

TEST_F(GameBookTests, SavesAndLobbyStateAre404UntilSomethingIsStored) {
    for (const char* path : {"user/game/books/b1", "user/game/inkBooks/101", "user/lobby/books/b1"}) {
        Response response = _client.get(url(path));
        EXPECT_EQ(response.status, 404) << path;
        expectStatusHeaders(response, ServerStatus::NotFound);
    }
}

TEST_F(GameBookTests, ANodeBookSaveIsReadBackWithItsVersion) {
    ASSERT_EQ(_client.post(url("user/game/books/b1"), saveForm(R"({"chapter":2})", "2026-03-05 06:00:00")).status, 200);
    Response response = _client.get(url("user/game/books/b1"));
    ASSERT_EQ(response.status, 200);
    EXPECT_EQ(response.json(), nlohmann::json::parse(R"({"data":"{\"chapter\":2}","version":"2.1.3"})"));
    EXPECT_EQ(_client.get(url("user/game/inkBooks/b1")).status, 404) << "node and ink saves are apart";
}

TEST_F(GameBookTests, ASaveOlderThanTheStoredOneIsRefusedWith500) {
    _client.post(url("user/game/books/b1"), saveForm(R"({"n":2})", "2026-03-05 06:00:00"));
    Response older = _client.post(url("user/game/books/b1"), saveForm(R"({"n":1})", "2026-03-05 05:59:59"));
    EXPECT_EQ(older.status, 500);
    expectStatusHeaders(older, ServerStatus::StaleSave);
    EXPECT_EQ(_client.get(url("user/game/books/b1")).json()["data"], R"({"n":2})");
    EXPECT_EQ(_client.post(url("user/game/books/b1"), saveForm(R"({"n":3})", "2026-03-05 06:00:00")).status, 200);
}

TEST_F(GameBookTests, ANeverSavedBooksFirstDayIsTheClientsThreeDigitYear) {
    ASSERT_EQ(_client.post(url("user/game/books/b1"), saveForm(R"({"n":1})", "001-01-01 00:00:00")).status, 200);
    EXPECT_EQ(_client.get(url("user/game/books/b1")).json()["data"], R"({"n":1})");
    EXPECT_EQ(_client.post(url("user/game/books/b1"), saveForm(R"({"n":2})", "2026-03-05 06:00:00")).status, 200)
        << "a later day replaces it";
    EXPECT_EQ(_client.post(url("user/game/books/b1"), saveForm(R"({"n":3})", "001-01-01 00:00:00")).status, 500)
        << "and is newer";
}

TEST_F(GameBookTests, MalformedSaveFieldsAreRefusedWith400) {
    const std::vector<std::pair<const char*, Form>> cases = {
        {"data not JSON", saveForm("oops", "2026-03-05 06:00:00")},
        {"date in another form", saveForm("{}", "2026-03-05T06:00:00Z")},
        {"impossible date", saveForm("{}", "2026-02-30 06:00:00")},
        {"version missing", {{"data", "{}"}, {"client_updated_at", "2026-03-05 06:00:00"}}},
    };
    for (const auto& [name, form] : cases) {
        Response response = _client.post(url("user/game/books/b1"), form);
        EXPECT_EQ(response.status, 400) << name;
        expectStatusHeaders(response, ServerStatus::BadRequest);
    }
    EXPECT_EQ(_client.get(url("user/game/books/b1")).status, 404);
}

TEST_F(GameBookTests, TheLobbyGivesTheChapterReadTimeRewardAndPerLanguageChapters) {
    Form form = saveForm("{}", "2026-03-05 06:00:00");
    form.insert(form.begin(), {"chapter", "2"});
    ASSERT_EQ(_client.post(url("user/lobby/books/b1/set_current_chapter"), form).status, 200);
    Response response = _client.get(url("user/lobby/books/b1"));
    EXPECT_EQ(response.json(), nlohmann::json::parse(R"({"current_chapter":2,"readtime":0.0,"show_reward":true,
        "reward":10,"available_chaptes":[{"lang":"English","max_chapter":2},{"lang":"Russian","max_chapter":2}]})"));
    EXPECT_EQ(_client.get(url("user/game/books/b1")).json()["data"], "{}");
}

TEST_F(GameBookTests, ChapterFinishMovesToTheNextChapterNeverPastTheLast) {
    auto finish = [&](const std::string& chapter, const std::string& readtime) {
        return _client.post(url("user/books/b2/chapter_finish"),
                            {{"readtime", readtime}, {"ad_shown", "True"}, {"chapter", chapter}});
    };
    EXPECT_EQ(finish("0", "12.5").json()["current_chapter"], 1);
    EXPECT_EQ(finish("2", "7,5").json()["current_chapter"], 3);
    EXPECT_EQ(finish("2", "1").json()["current_chapter"], 3) << "the book has three chapters";
    EXPECT_EQ(finish("0", "1").json()["current_chapter"], 3) << "an earlier chapter does not move back";
    EXPECT_DOUBLE_EQ(_client.get(url("user/lobby/books/b2")).json()["readtime"].get<double>(), 22.0);
    Response bad = finish("one", "1");
    EXPECT_EQ(bad.status, 400);
    expectStatusHeaders(bad, ServerStatus::BadRequest);
}

TEST_F(GameBookTests, TheBookListHasEverySeedBookWithThePlayersProgress) {
    _client.post(url("user/books/b1/chapter_finish"), {{"readtime", "3"}, {"ad_shown", "False"}, {"chapter", "0"}});
    nlohmann::json body = _client.get(url("user/books")).json();
    EXPECT_EQ(body["last_open_book_id"], "b1");
    ASSERT_EQ(body["books"].size(), 5u);
    EXPECT_EQ(body["books"][0], nlohmann::json::parse(R"({"id":"b1","is_coming_soon":false,"current_chapter":1,
        "available_chaptes":2,"readtime":3.0,"rating":4.7})"));
    EXPECT_EQ(body["books"][2]["is_coming_soon"], true);
    EXPECT_EQ(body["books"][3]["current_chapter"], 0);
}

TEST_F(GameBookTests, AnInkBookSaveCountsItsCrystalMovementsOnce) {
    nlohmann::json paid = {
        {"crystals", 999},
        {"paid_items", {{{"id", "dress"}, {"crystal_price", 30}, {"datetime", "2026-03-05 06:10:00"}, {"data", "x"}}}},
        {"accruals", {{{"crystals", 5}, {"datetime", "2026-03-05 06:20:00"}, {"data", "chapter"}}}}};
    Form form = saveForm(R"({"bookID":101})", "2026-03-05 06:30:00");
    form.push_back({"paid_data", paid.dump()});
    ASSERT_EQ(_client.post(url("user/game/inkBooks/101"), form).status, 200);
    ASSERT_EQ(_client.post(url("user/game/inkBooks/101"), form).status, 200);
    EXPECT_EQ(crystals(), 75);
    EXPECT_EQ(_client.get(url("user/game/inkBooks/101")).json()["data"], R"({"bookID":101})");

    Response named = _client.post(url("user/game/inkBooks/abc"), form);
    EXPECT_EQ(named.status, 400) << "ink book ids are whole numbers";
}

TEST_F(GameBookTests, ARefusedInkBookSaveLeavesNoPartOfItsMovements) {
    nlohmann::json good = {{"id", "dress"}, {"crystal_price", 30}, {"datetime", "2026-03-05 06:10:00"}, {"data", "x"}};
    nlohmann::json bad = {{"id", "hat"}, {"crystal_price", -30}, {"datetime", "2026-03-05 06:11:00"}, {"data", "y"}};
    Form form = saveForm(R"({"bookID":101})", "2026-03-05 06:30:00");
    form.push_back({"paid_data", nlohmann::json{{"crystals", 0}, {"paid_items", {good, bad}}}.dump()});
    Response refused = _client.post(url("user/game/inkBooks/101"), form);
    EXPECT_EQ(refused.status, 400);
    EXPECT_EQ(crystals(), 100);
    EXPECT_EQ(_client.get(url("user/game/inkBooks/101")).status, 404);

    form.back().second = nlohmann::json{{"crystals", 0}, {"paid_items", {good}}}.dump();
    ASSERT_EQ(_client.post(url("user/game/inkBooks/101"), form).status, 200);
    EXPECT_EQ(crystals(), 70) << "the first spend was not kept from the refused request";
}

TEST_F(GameBookTests, AnInkBookSetChapterStoresTheRecordAndTheLobbyChapter) {
    Form form = saveForm(R"({"bookID":102})", "2026-03-05 06:00:00");
    form.insert(form.begin(), {"chapter", "1"});
    ASSERT_EQ(_client.post(url("user/lobby/inkbooks/102/set_current_chapter"), form).status, 200);
    EXPECT_EQ(_client.get(url("user/game/inkBooks/102")).json()["data"], R"({"bookID":102})");
    EXPECT_EQ(_client.get(url("user/lobby/books/102")).json()["current_chapter"], 1);
}

TEST_F(GameBookTests, IdsAreDataEvenWhenTheyLookLikeSql) {
    const std::string id = "b1' OR '1'='1";
    const std::string encoded = "b1%27%20OR%20%271%27%3D%271";
    ASSERT_EQ(_client.post(url("user/game/books/" + encoded), saveForm(R"({"odd":true})", "2026-03-05 06:00:00")).status,
              200);
    EXPECT_EQ(_client.get(url("user/game/books/" + encoded)).json()["data"], R"({"odd":true})");
    EXPECT_EQ(_client.get(url("user/game/books/b1")).status, 404);
    EXPECT_EQ(_client.get(url("user/books")).json()["last_open_book_id"], id);
}

} // namespace
} // namespace servers::testing
