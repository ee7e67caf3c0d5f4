// The text forms of what the client sends, what it makes of the replies, and the error's text form.
#include "GameServerClientTest.h"

#include "foundation/utilities/Json.h"

#include <nlohmann/json.hpp>

#include <clocale>
#include <locale>

namespace profiletest {
namespace {

using SC = ServerController;
using Talewind::Version;
using Talewind::Game::SaveBook;

// Logs in and then clears the server's record, so that Seen() starts empty and the last request in
// it comes from the call under test.
class ServerValuesTest : public GameServerClientTest {
protected:
    void SetUp() override {
        GameServerClientTest::SetUp();
        _token = Login();
        ClearSeen();
    }
    /// The fields of the one request the server last received.
    std::vector<std::pair<std::string, std::string>> LastFields() {
        auto seen = Seen();
        // Calling back() on an empty vector is undefined, so no request at all reads as no fields.
        return seen.empty() ? std::vector<std::pair<std::string, std::string>>{} : seen.back().fields;
    }
    std::string Field(const std::string& name) {
        for (const auto& [n, value] : LastFields()) {
            if (n == name) return value;
        }
        return "<none>";
    }
    /// Stores a save as another client would send it, data and version as given.
    void StoreRawSave(const std::string& path, const std::string& data, const std::string& version,
                      const servers::testing::Form& more = {}) {
        // Uses a separate HTTP client with the same player's token, so the data and version reach
        // the server without passing through the controller's own formatting. That is how text the
        // controller would not write itself, such as the version "beta", gets stored.
        servers::testing::HttpClient raw;
        raw.setToken(_token);
        servers::testing::Form form = {{"data", data}, {"version", version}, {"client_updated_at", "2026-03-05 06:00:00"}};
        // Extra fields go after the three standard ones; the ink books use this for paid_data.
        form.insert(form.end(), more.begin(), more.end());
        auto reply = raw.post(_server->baseUrl() + path, form);
        // A fatal assertion leaves only this helper, not the test that called it, so a failed
        // store is reported here and the test still runs on.
        ASSERT_EQ(reply.status, 200) << reply.body;
    }
    std::string _token;
};

// Numbers formatted the C++ way would take this locale's decimal comma.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST_F(ServerValuesTest, FormValuesHaveTheirTextForms) {
    // The std::locale takes ownership of the facet, so there is no delete. A locale built with an
    // added facet has no name to hand on to the C library, which is why the C locale is set
    // separately on the next line.
    std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    // Returns null when the locale is not installed. The test then still covers formatting through
    // C++ streams, but not through C functions such as printf.
    const char* cLocale = std::setlocale(LC_NUMERIC, "de_DE.UTF-8"); // where installed
    const auto b1 = SC::BookItem::Of("b1");
    // One call, the form field to look at and the exact text expected in it. Each call is adapted
    // to the same pair of callbacks, so BookChapterFinish, whose reply is a number, wraps its
    // success callback and drops the value.
    struct Case {
        std::function<void(SC::Done, SC::Failure)> call;
        std::string field;
        std::string text;
    };
    // The expected texts pin the wire format: dates are zero-padded with a space before the time,
    // versions have as many parts as were given (2.0 or 2.1.3), and booleans are capitalised.
    // Floats use a point, no trailing zeros and up to seven significant digits, so 1.f / 3 becomes
    // 0.3333333.
    const std::vector<Case> cases = {
        {[&](auto ok, auto fail) {
             _controller->BookSave(_token, b1, {}, Version(2, 0), base::DateTime(2021, 3, 5, 7, 4, 9), ok, fail);
         },
         "client_updated_at", "2021-03-05 07:04:09"},
        {[&](auto ok, auto fail) {
             _controller->BookSave(_token, b1, {}, Version(2, 0), base::DateTime(2021, 3, 6), ok, fail);
         },
         "version", "2.0"},
        {[&](auto ok, auto fail) {
             _controller->BookSetChapter(_token, b1, 3, {}, Version(2, 1, 3), base::DateTime(2021, 3, 7), ok, fail);
         },
         "version", "2.1.3"},
        {[&](auto ok, auto) { _controller->BookChapterFinish(_token, b1, 0, 12.5f, true, [ok](int32_t) { ok(); }, nullptr); },
         "readtime", "12.5"},
        {[&](auto ok, auto) { _controller->BookChapterFinish(_token, b1, 0, 1.f / 3, true, [ok](int32_t) { ok(); }, nullptr); },
         "readtime", "0.3333333"},
        {[&](auto ok, auto) { _controller->BookChapterFinish(_token, b1, 0, 1, true, [ok](int32_t) { ok(); }, nullptr); },
         "ad_shown", "True"},
        {[&](auto ok, auto) { _controller->BookChapterFinish(_token, b1, 0, 1, false, [ok](int32_t) { ok(); }, nullptr); },
         "ad_shown", "False"},
        {[&](auto ok, auto fail) {
             _controller->QuestComplete(_token, Talewind::Quests::Quest::Item::Of("dq_read"), SC::QuestStatus::Incomplete,
                                        ok, fail);
         },
         "status", "Incomplete"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Complete has to return before Field looks, because Field reads the last request the
        // server has recorded.
        Complete(c.call);
        EXPECT_EQ(Field(c.field), c.text);
    }
    // Both locales are process-wide and later tests would inherit them. Keep fatal assertions out
    // of the lines above, since an early return would skip this.
    if (cLocale) std::setlocale(LC_NUMERIC, "C");
    std::locale::global(previous);
}

// The fields are compared as an ordered list, so a moved field fails as much as a missing one. An
// empty profile id must leave profileID out altogether, not send it empty. The space in "acc 1"
// and the slash in "dev/1" have to arrive unchanged.
TEST_F(ServerValuesTest, LoginSendsTheProfileFieldLastAndOnlyWhenGiven) {
    using Fields = std::vector<std::pair<std::string, std::string>>;
    struct Case {
        std::string profileId;
        Fields fields;
    };
    const std::vector<Case> cases = {
        {"", {{"accountID", "acc 1"}, {"accountType", "GooglePlayGames"}, {"deviceId", "dev/1"}}},
        {"uuid-1",
         {{"accountID", "acc 1"}, {"accountType", "GooglePlayGames"}, {"deviceId", "dev/1"}, {"profileID", "uuid-1"}}},
    };
    for (const Case& c : cases) {
        ClearSeen();
        // This calls the controller directly and not the fixture's Login(), so the new token is
        // added to the fixture's list by hand.
        IssuedTokens().push_back(Value<std::string>([&](auto ok, auto fail) {
            _controller->Login("acc 1", "GooglePlayGames", "dev/1", c.profileId, ok, fail);
        }));
        EXPECT_EQ(LastFields(), c.fields);
    }
}

TEST_F(ServerValuesTest, AnEmptyFieldIsSentAsAnEmptyPart) {
    // The empty name and message still arrive as named parts, in their places. The last argument,
    // "extra", does not appear among the fields.
    Complete([&](auto ok, auto fail) { _controller->SendUserReport(_token, "", "a@b.c", "", "extra", ok, fail); });
    using Fields = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(LastFields(), (Fields{{"name", ""}, {"email", "a@b.c"}, {"message", ""}}));
}

TEST_F(ServerValuesTest, AVersionThatIsAWordIsLoggedAndTheSaveStillComes) {
    // A version that cannot be parsed costs only a warning. The call must still end in success,
    // because Value waits for a save and not for an error.
    StoreRawSave("user/game/books/b1", R"({"variables":{}})", "beta");
    Value<SaveBook>([&](auto ok, auto fail) { _controller->Book(_token, SC::BookItem::Of("b1"), ok, fail); });
    EXPECT_EQ(log.Count(engine::LogType::Warning, "Can't parse version beta"), 1u);
}

TEST_F(ServerValuesTest, AnEmbeddedSaveThatDoesNotReadFailsWithItsData) {
    // This is valid JSON with the wrong type inside: variables is a number. The outer reply reads
    // well, and the failure comes only when the save embedded in it is read, so the code is 200
    // and the text quotes the embedded data, not the whole reply.
    const std::string data = R"({"variables":5})";
    StoreRawSave("user/game/books/b1", data, "2.0");
    StoreRawSave("user/quests", R"({"quests":"none"})", "2.0");
    RequestError book = Error<SaveBook>([&](auto ok, auto fail) { _controller->Book(_token, SC::BookItem::Of("b1"), ok, fail); });
    EXPECT_EQ(book.Code(), 200);
    EXPECT_EQ(book.Message(), "Client Error");
    EXPECT_EQ(book.Text(), "Can't parse book " + data);
    RequestError quests = Error<Talewind::SaveQuests>([&](auto ok, auto fail) { _controller->Quests(_token, ok, fail); });
    // Quests fail with the same "Can't parse book " wording as books do.
    EXPECT_EQ(quests.Text(), std::string("Can't parse book ") + R"({"quests":"none"})");
}

TEST_F(ServerValuesTest, RepliesAreReadWithTheirFallbacks) {
    // Pairs a reply body with a function that makes the call and flattens the result into one
    // string, so a single comparison covers several fields.
    struct Case {
        std::string endpoint;
        std::string body;
        std::function<std::string()> read;
        std::string result;
    };
    const auto b1 = SC::BookItem::Of("b1");
    // Nothing is sent while this table is built; the calls run one by one in the loop below. The
    // key "available_chaptes" is spelt this way in the replies, so correcting it here would make
    // the client miss the field.
    const std::vector<Case> cases = {
        {"AvailableQuests",
         R"({"quests":[{"id":"q1","status":"Complete"},{"id":"q2","status":"Done"},{"id":"q3"}],
             "dailyQuests":[{"id":"d1","status":"Complete","dateTimeEnd":"2026-03-06 00:00:00"},{"id":"d2"}]})",
         [&] {
             auto info = Value<SC::AvailableQuestsInfo>([&](auto ok, auto fail) { _controller->AvailableQuests(_token, ok, fail); });
             std::string out;
             // A plus stands for Complete. The unknown status "Done" and the missing one both read
             // as not complete, which gives "q1+ q2- q3- ".
             for (const auto& q : info.quests) out += q.questItem.id + (q.status == SC::QuestStatus::Complete ? "+ " : "- ");
             for (const auto& q : info.dailyQuests) {
                 // A daily quest without an end time gets the default date, printed as 0001-01-01
                 // 00:00:00, and is still listed.
                 out += q.questItem.id + (q.status == SC::QuestStatus::Complete ? "+" : "-") + " " +
                        q.timeEnd.ToString("yyyy-MM-dd HH:mm:ss") + " ";
             }
             return out;
         },
         "q1+ q2- q3- d1+ 2026-03-06 00:00:00 d2- 0001-01-01 00:00:00 "},
        {"GetAd", R"({"ad_count":2,"max_count":5,"time":"soon"})",
         [&] {
             auto ad = Value<SC::AdInfo>([&](auto ok, auto fail) { _controller->GetAd(_token, ok, fail); });
             // The time "soon" cannot be read and falls back to the default date, while the two
             // counts beside it are kept.
             return std::to_string(ad.adCount) + " " + std::to_string(ad.maxCount) + " " + ad.time.ToString("yyyy-MM-dd");
         },
         "2 5 0001-01-01"},
        {"ShopEvents", R"({"events":[{"id":"e","datetime_end":"never","packs":[]}]})",
         [&] {
             auto events = Value<std::vector<SC::ShopEventInfo>>([&](auto ok, auto fail) { _controller->ShopEvents(_token, ok, fail); });
             // An unreadable end date does not drop the event. at() throws if the list is empty,
             // where an index would read past its end.
             return events.at(0).endDate.ToString("yyyy-MM-dd");
         },
         "0001-01-01"},
        {"LobbyBook",
         R"({"current_chapter":2,"available_chaptes":[{"lang":"Russian","max_chapter":3},{"lang":"Klingon"},{"lang":"russian"}]})",
         [&] {
             auto lobby = Value<SC::LobbyBookInfo>([&](auto ok, auto fail) { _controller->LobbyBook(_token, b1, ok, fail); });
             std::string out = std::to_string(lobby.currentChapter);
             for (const auto& a : lobby.availableChapters) {
                 // Language names are matched with their case: "Russian" gives 30, while "Klingon"
                 // and "russian" both fall back to 10. A missing max_chapter is 0, hence "30:3
                 // 10:0 10:0".
                 out += " " + std::to_string(static_cast<int>(a.language)) + ":" + std::to_string(a.maxChapter);
             }
             return out;
         },
         "2 30:3 10:0 10:0"},
        {"Books", R"({"books":[{"id":"b9","available_chaptes":4,"readtime":1.5}]})",
         [&] {
             auto books = Value<SC::AvailableBooksInfo>([&](auto ok, auto fail) { _controller->Books(_token, ok, fail); });
             // The reply names no last open book, so its id is empty and the brackets hold
             // nothing. In this reply available_chaptes is a plain number, not a list as for the
             // lobby.
             return "[" + books.lastOpenBook.id + "] " + books.books.at(0).bookItem.id + " " +
                    std::to_string(books.books.at(0).availableChapters);
         },
         "[] b9 4"},
        {"UserProfiles", R"({"profiles":[{"id":"p1","crystals":7,"active":true},{"id":"p2"}]})",
         [&] {
             auto profiles = Value<std::vector<SC::ProfileInfo>>([&](auto ok, auto fail) { _controller->UserProfiles(_token, ok, fail); });
             // Missing crystals read as 0 and a missing active flag as false. The id and the
             // number are joined without a gap, so p1 with 7 gives "p17+ " and p2 with 0 gives
             // "p20-".
             return profiles.at(0).id + std::to_string(profiles.at(0).crystals) + (profiles.at(0).active ? "+ " : "- ") +
                    profiles.at(1).id + std::to_string(profiles.at(1).crystals) + (profiles.at(1).active ? "+" : "-");
         },
         "p17+ p20-"},
        {"CheckShowAd", R"({"show_ad":false})",
         [&] { return std::string(Value<bool>([&](auto ok, auto fail) { _controller->CheckShowAd(_token, ok, fail); }) ? "yes" : "no"); },
         "no"},
    };
    // The lobby state exists once a chapter was set.
    Complete([&](auto ok, auto fail) { _controller->BookSetChapter(_token, b1, 2, {}, Version(2, 0), base::DateTime(2026, 1, 1), ok, fail); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.endpoint);
        // Set just before the call it is meant for and used up by it, so no case can leave a
        // changed reply behind for the next.
        SetFault(c.endpoint, servers::Fault{.body = servers::BodyFault::Text, .bodyText = c.body, .times = 1});
        EXPECT_EQ(c.read(), c.result);
    }
}

TEST_F(ServerValuesTest, AnInkSavePostsItsRecordThenThePaidData) {
    struct Case {
        std::vector<SC::PaidItem> paid;
        std::vector<SC::AccrualItem> accruals;
        nlohmann::json paidData;
    };
    const base::DateTime bought(2021, 3, 5, 7, 4, 9);
    // In the expected JSON an empty list needs json::array(), because bare braces would not make
    // an array. The client has to send [] and not leave the key out when nothing was paid or
    // accrued.
    const std::vector<Case> cases = {
        {{}, {}, {{"crystals", 55}, {"paid_items", nlohmann::json::array()}, {"accruals", nlohmann::json::array()}}},
        {{{"Go with him", 15, bought, "Quorvane.Talewind.DialogueResponseItem"}},
         {{5, bought, "watchAd"}},
         {{"crystals", 40},
          {"paid_items",
           {{{"id", "Go with him"}, {"crystal_price", 15}, {"datetime", "2021-03-05 07:04:09"},
             {"data", "Quorvane.Talewind.DialogueResponseItem"}}}},
          {"accruals", {{{"crystals", 5}, {"datetime", "2021-03-05 07:04:09"}, {"data", "watchAd"}}}}}},
    };
    SC::BookProfileData record;
    record.bookID = 7;
    for (const Case& c : cases) {
        ClearSeen();
        Complete([&](auto ok, auto fail) {
            // paidData is const here, and operator[] on a const json requires the key to exist, so
            // each case must have "crystals". The same number is both the argument and the
            // expected value.
            _controller->InkBookSave(_token, 7, record, Version(2, 0), base::DateTime(2026, 3, 5), c.paidData["crystals"],
                                     c.paid, c.accruals, ok, fail);
        });
        auto seen = Seen();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].target, "/api/v2/user/game/inkBooks/7");
        auto fields = seen[0].fields;
        // Has to be fatal, because fields[3] is read below.
        ASSERT_EQ(fields.size(), 4u);
        EXPECT_EQ(fields[0], (std::pair<std::string, std::string>{"data", record.ToJson()}));
        EXPECT_EQ(fields[3].first, "paid_data");
        // The JSON is sent in its compact form on one line. The next check compares parsed values,
        // so the order of the keys does not matter.
        EXPECT_EQ(fields[3].second.find('\n'), std::string::npos);
        EXPECT_EQ(nlohmann::json::parse(fields[3].second), c.paidData);
    }
}

TEST_F(ServerValuesTest, AnInkBookReadsAsARecordOrNone) {
    RequestError missing = Error<std::shared_ptr<SC::BookProfileData>>(
        [&](auto ok, auto fail) { _controller->InkBook(_token, SC::BookItem::Of("101"), ok, fail); });
    EXPECT_EQ(missing.Code(), 404) << "nothing stored yet";

    // The server accepts the save as it stands; the client rejects it on reading, because "two"
    // does not fit the record's chapter.
    StoreRawSave("user/game/inkBooks/101", R"({"chapter":"two"})", "2.0", {{"paid_data", "{}"}});
    RequestError bad = Error<std::shared_ptr<SC::BookProfileData>>(
        [&](auto ok, auto fail) { _controller->InkBook(_token, SC::BookItem::Of("101"), ok, fail); });
    EXPECT_EQ(bad.Code(), 200);
    EXPECT_EQ(bad.Text(), std::string("Can't parse ink book ") + R"({"chapter":"two"})");

    // The unreadable save is still stored, but the fault replaces the reply. A reply with empty
    // data counts as success and hands over a null pointer, so callers must check for it before
    // use.
    SetFault("InkBook", servers::Fault{.body = servers::BodyFault::EmptyData, .times = 1});
    auto none = Value<std::shared_ptr<SC::BookProfileData>>(
        [&](auto ok, auto fail) { _controller->InkBook(_token, SC::BookItem::Of("101"), ok, fail); });
    EXPECT_EQ(none, nullptr) << "no record, not a new one";
}

TEST_F(ServerValuesTest, TheErrorTextFormShowsTheRequestAndMasksTheToken) {
    SetFault("AddSocial", servers::Fault{.status = 404, .statusCode = 17, .statusText = "busy", .times = 1});
    RequestError error = Error<bool>(
        [&](auto ok, auto fail) { _controller->AddSocial(_token, {"fb-1", "Facebook"}, ok, fail); });
    // The text joins the HTTP code and status line (404) with the server's own status and text
    // (17, busy), then lists headers and form fields as "name - value". Only the Authorization
    // value is masked; the form fields are shown in full.
    EXPECT_EQ(error.ToString(), "[POST] " + _server->baseUrl() + "user/socials/ > 404 : HTTP/1.1 404 Not Found | 17 : busy " +
                                    "\n Headers: Authorization - *** \n Body: id - fb-1, type - Facebook");
    EXPECT_EQ(error.Headers().at("Authorization"), "Bearer " + _token) << "the record keeps what was sent";
}

// Ids are percent-encoded before they go into the path: a slash becomes %2F, a space %20, ?
// becomes %3F and # becomes %23, while dots stay. Left as it is, "user/packs/x/../../crystals"
// would resolve to "user/crystals", and a ? or # would cut the path short.
TEST_F(ServerValuesTest, IdsStayInsideTheirPathSegment) {
    struct Case {
        std::function<void(SC::Done, SC::Failure)> call;
        std::string target;
    };
    const std::vector<Case> cases = {
        {[&](auto ok, auto fail) { _controller->BuyPack(_token, SC::PackItem::Of("x/../../crystals"), ok, fail); },
         "user/packs/x%2F..%2F..%2Fcrystals"},
        {[&](auto ok, auto fail) { _controller->DeleteSocial(_token, "a b?c#d", ok, fail); },
         "user/socials/a%20b%3Fc%23d/delete"},
        {[&](auto ok, auto fail) {
             _controller->ConsumeAddCrystals(_token, SC::PackActionItem::Of("../../packs/rm_big"), ok, fail);
         },
         "user/actions/..%2F..%2Fpacks%2Frm_big/consume/crystals"},
        {[&](auto ok, auto fail) {
             _controller->Book(_token, SC::BookItem::Of("a b?c#d"), [ok](const SaveBook&) { ok(); }, fail);
         },
         "user/game/books/a%20b%3Fc%23d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        ClearSeen();
        Outcome<bool> outcome;
        c.call(outcome.OnValue(), outcome.OnError());
        Wait(outcome);
        ASSERT_TRUE(outcome.error);
        EXPECT_EQ(outcome.error->Code(), 404);
        auto seen = Seen();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].target, "/api/v2/" + c.target);
    }
    // The balance is still the starting 100, so none of the odd ids reached an endpoint that
    // changes crystals.
    EXPECT_EQ(Value<int32_t>([&](auto ok, auto fail) { _controller->Crystals(_token, ok, fail); }), 100);
}

} // namespace
} // namespace profiletest
