// Every operation of the game server client against the local game server: what goes on the wire (method,
// path as spelt, form field names in order, the bearer header, no body where none belongs) and what the
// reply decodes to, in one scripted session.
#include "GameServerClientTest.h"

#include "foundation/utilities/Json.h"

#include <sstream>

namespace profiletest {
namespace {

using SC = ServerController;
using Talewind::Version;
using Talewind::Game::SaveBook;
using BookItem = SC::BookItem;
using PackItem = SC::PackItem;
using PackActionItem = SC::PackActionItem;

// Runs the game server client's operations as one table-driven session and checks both sides of
// each call: the decoded reply and the single request the server saw. Each Row holds the expected
// method, path and field names, a callback that makes the call, and the expected result as text.
// Json, Join, KeyIds and Done turn the differing reply types into strings, so one loop can compare
// them all. The rows share a token, a profile id and the server's state, so their order is part of
// the test.
std::string Json(const auto& record) { return Nimbrel::Utilities::Utils::SerializeToJson(record); }

/// The elements' texts joined by blanks.
template <class Element, class Show>
std::string Join(const std::vector<Element>& elements, Show show) {
    // A blank goes before each element but the first, so an empty list gives an empty string.
    std::ostringstream out;
    for (size_t i = 0; i < elements.size(); ++i) out << (i ? " " : "") << show(elements[i]);
    return out.str();
}

// Works for any element type with an id member, such as packs, actions and labels.
std::string KeyIds(const auto& keys) {
    return Join(keys, [](const auto& key) { return key.id; });
}

// One step of the session. Nothing is sent while the table is being built; the call happens when
// the loop invokes run.
struct Row {
    std::string method;
    std::string path; // after the base address
    // Names in the order they are sent. An empty list also means that the request must have no
    // body.
    std::vector<std::string> fields;
    // The callbacks capture the test's locals by reference, so a Row must not outlive the test
    // body.
    std::function<std::string()> run; // the decoded result as text
    // Worked out while the table is built, before any request, so it cannot depend on a reply.
    std::string result;
};

class ServerOperationsTest : public GameServerClientTest {
protected:
    // Builds an equal save on each call, so the save that is sent and the expected text computed
    // in the table agree without sharing an object. QuestProgress and InkRecord serve the same
    // way.
    SaveBook NodeSave() {
        SaveBook save;
        save.variables.SetBool("metTheFox", 1, true);
        save.variables.SetString("hero", 0, "Mira");
        return save;
    }
    Talewind::SaveQuests QuestProgress() {
        Talewind::SaveQuests quests;
        // A reference into quests, so the entry added below is part of what is returned.
        auto& done = quests.Get(Talewind::Quests::Quest::Item::Of("dq_read"))
                         .questActions.Get(Talewind::QuestActions::QuestActionItem::Of("qa_b1_ch1"))
                         .completeChapterQuestActionSave;
        done.push_back({BookItem::Of("b1"), 1});
        return quests;
    }
    SC::BookProfileData InkRecord() {
        SC::BookProfileData record;
        record.bookID = 101;
        record.chapter = 1;
        record.purchasedDresses = {3, 4};
        record.isChapterStarted = true;
        return record;
    }
    // Adapts operations whose success carries no value to the text results of the table. The
    // callback gets both handlers from Complete and must pass them on to the client.
    std::string Done(const std::function<void(SC::Done, SC::Failure)>& call) {
        Complete([&](auto ok, auto fail) { call(ok, fail); });
        return "done";
    }
};

TEST_F(ServerOperationsTest, EveryOperationSendsItsRequestAndDecodesItsReply) {
    // Declared before the rows because their callbacks capture both by reference. The login row
    // fills the token and the profile list row fills the id, and later rows read them when they
    // run.
    std::string token;
    std::string profileId;
    const Version version(2, 1, 3);
    const base::DateTime modified(2026, 3, 5, 6, 0, 0);
    SC& c = *_controller;
    const std::vector<std::string> saveFields = {"data", "version", "client_updated_at"};

    // The rows run from top to bottom against one account, so moving, adding or removing one can
    // change what later rows should expect. Purchases in particular supply the actions consumed
    // after them and the bought marks shown near the end.
    std::vector<Row> rows = {
        {"POST", "user/login", {"accountID", "accountType", "deviceId", "profileID"},
         [&] {
             token = Value<std::string>(
                 [&](auto ok, auto fail) { c.Login("player-1", "GooglePlayGames", "device-1", "legacy-1", ok, fail); });
             IssuedTokens().push_back(token);
             // The token's value is not known in advance, so only its length of 64 is compared.
             return std::to_string(token.size());
         },
         "64"},
        {"GET", "user/check", {}, [&] { return Done([&](auto ok, auto fail) { c.CheckToken(token, ok, fail); }); },
         "done"},
        {"POST", "user/socials/", {"id", "type"},
         [&] { return Done([&](auto ok, auto fail) { c.AddSocial(token, {"fb-1", "Facebook"}, ok, fail); }); }, "done"},
        {"GET", "user/socials/", {},
         [&] {
             auto socials = Value<std::vector<SC::SocialItemInfo>>(
                 [&](auto ok, auto fail) { c.GetSocials(token, ok, fail); });
             // The server's own id comes first, then the id and type that were sent. The delete
             // row that follows uses that first id, 1.
             return Join(socials, [](const auto& s) { return s.id + ":" + s.socialId + ":" + s.socialType; });
         },
         "1:fb-1:Facebook"},
        {"POST", "user/socials/1/delete", {},
         [&] { return Done([&](auto ok, auto fail) { c.DeleteSocial(token, "1", ok, fail); }); }, "done"},
        {"GET", "user/profiles/", {},
         [&] {
             auto profiles =
                 Value<std::vector<SC::ProfileInfo>>([&](auto ok, auto fail) { c.UserProfiles(token, ok, fail); });
             // Saved for the choose row below. An empty list gives an empty id instead of an
             // invalid index.
             profileId = profiles.empty() ? "" : profiles[0].id;
             return Join(profiles, [](const auto& p) { return std::to_string(p.crystals) + (p.active ? " active" : ""); });
         },
         "100 active"},
        {"POST", "user/profiles/choose", {"id"},
         [&] { return Done([&](auto ok, auto fail) { c.ChooseProfile(token, profileId, ok, fail); }); }, "done"},
        {"GET", "user/crystals", {},
         [&] { return std::to_string(Value<int32_t>([&](auto ok, auto fail) { c.Crystals(token, ok, fail); })); },
         "100"},
        {"GET", "user/tickets", {},
         [&] { return std::to_string(Value<int32_t>([&](auto ok, auto fail) { c.Tickets(token, ok, fail); })); }, "3"},
        {"GET", "user/actions", {},
         [&] { return KeyIds(Value<std::vector<PackActionItem>>([&](auto ok, auto fail) { c.PackActions(token, ok, fail); })); },
         "daily_reward"},
        {"POST", "user/packs/ev_winter_bundle", {},
         [&] { return Done([&](auto ok, auto fail) { c.BuyPack(token, PackItem::Of("ev_winter_bundle"), ok, fail); }); },
         "done"},
        {"POST", "user/actions/crystals_50/consume/crystals", {},
         [&] {
             // This action comes from the ev_winter_bundle bought in the row before; until then
             // only daily_reward was pending. The tickets_3 row depends on the same purchase.
             return Done([&](auto ok, auto fail) { c.ConsumeAddCrystals(token, PackActionItem::Of("crystals_50"), ok, fail); });
         },
         "done"},
        {"POST", "user/actions/tickets_3/consume/ticket", {},
         [&] {
             return Done([&](auto ok, auto fail) { c.ConsumeAddTickets(token, PackActionItem::Of("tickets_3"), ok, fail); });
         },
         "done"},
        {"GET", "user/check_show_ad", {},
         [&] { return std::string(Value<bool>([&](auto ok, auto fail) { c.CheckShowAd(token, ok, fail); }) ? "True" : "False"); },
         "True"},
        {"POST", "user/ad_box", {}, [&] { return Done([&](auto ok, auto fail) { c.AdViewed(token, ok, fail); }); }, "done"},
        {"GET", "user/ad_box", {},
         [&] {
             auto ad = Value<SC::AdInfo>([&](auto ok, auto fail) { c.GetAd(token, ok, fail); });
             // Expects 4/5 after the one ad view posted in the row above. The literal date can
             // match only if the server's clock does not follow real time.
             return std::to_string(ad.adCount) + "/" + std::to_string(ad.maxCount) + " " + ad.time.ToString("yyyy-MM-dd HH:mm:ss");
         },
         "4/5 2026-03-05 07:00:00"},
        {"POST", "user/reports", {"name", "email", "message"},
         [&] {
             // The last text, "extra", gets no form field of its own: only name, email and message
             // are expected.
             return Done([&](auto ok, auto fail) { c.SendUserReport(token, "Mira", "mira@example.org", "Hi", "extra", ok, fail); });
         },
         "done"},
        {"GET", "user/books", {},
         [&] {
             auto books = Value<SC::AvailableBooksInfo>([&](auto ok, auto fail) { c.Books(token, ok, fail); });
             // Each book shows as id:chapters, so b3:0 is listed although it has no available
             // chapter. The expected text ends right after "last=", which means an empty last-book
             // id at this point.
             return Join(books.books, [](const auto& b) { return b.bookItem.id + ":" + std::to_string(b.availableChapters); }) +
                    " last=" + books.lastOpenBook.id;
         },
         "b1:2 b2:3 b3:0 101:4 102:2 last="},
        {"POST", "user/game/books/b1", saveFields,
         [&] { return Done([&](auto ok, auto fail) { c.BookSave(token, BookItem::Of("b1"), NodeSave(), version, modified, ok, fail); }); },
         "done"},
        {"GET", "user/game/books/b1", {},
         [&] { return Json(Value<SaveBook>([&](auto ok, auto fail) { c.Book(token, BookItem::Of("b1"), ok, fail); })); },
         Json(NodeSave())},
        {"POST", "user/lobby/books/b1/set_current_chapter", {"chapter", "data", "version", "client_updated_at"},
         [&] {
             return Done([&](auto ok, auto fail) {
                 c.BookSetChapter(token, BookItem::Of("b1"), 1, NodeSave(), version, modified, ok, fail);
             });
         },
         "done"},
        {"GET", "user/lobby/books/b1", {},
         [&] {
             auto lobby = Value<SC::LobbyBookInfo>([&](auto ok, auto fail) { c.LobbyBook(token, BookItem::Of("b1"), ok, fail); });
             // The leading 1 is the chapter set by the row above. The pairs after it are the
             // language's numeric value and its highest chapter, so renumbering that enum would
             // break the expected text.
             return std::to_string(lobby.currentChapter) + " " + Join(lobby.availableChapters, [](const auto& a) {
                        return std::to_string(static_cast<int>(a.language)) + ":" + std::to_string(a.maxChapter);
                    });
         },
         "1 10:2 30:2"},
        {"POST", "user/books/b1/chapter_finish", {"readtime", "ad_shown", "chapter"},
         [&] {
             return std::to_string(Value<int32_t>([&](auto ok, auto fail) {
                 // The arguments go chapter, time, ad flag, while the form sends readtime,
                 // ad_shown, chapter; the row's field list fixes the latter order. For chapter 1
                 // the decoded reply is 2.
                 c.BookChapterFinish(token, BookItem::Of("b1"), 1, 12.5f, true, ok, fail);
             }));
         },
         "2"},
        {"POST", "user/packs/wr_b1_hat", {},
         [&] { return Done([&](auto ok, auto fail) { c.BuyPack(token, PackItem::Of("wr_b1_hat"), ok, fail); }); }, "done"},
        {"POST", "user/actions/dress_b1_hat/consume/books/b1", saveFields,
         [&] {
             return Done([&](auto ok, auto fail) {
                 // Consumes the action gained from the wr_b1_hat purchase just above and sends the
                 // book save in the same request, hence the three save fields.
                 c.ConsumeBookSave(token, PackActionItem::Of("dress_b1_hat"), BookItem::Of("b1"), NodeSave(), version,
                                   modified, ok, fail);
             });
         },
         "done"},
        {"POST", "user/game/inkBooks/101", {"data", "version", "client_updated_at", "paid_data"},
         [&] {
             return Done([&](auto ok, auto fail) {
                 // The amount and the two empty lists add a single field, paid_data, to the usual
                 // three. The path spells inkBooks with a capital B while the chapter and consume
                 // rows use inkbooks; paths are compared exactly, so the two spellings must not be
                 // unified.
                 c.InkBookSave(token, 101, InkRecord(), version, modified, 60, {}, {}, ok, fail);
             });
         },
         "done"},
        {"GET", "user/game/inkBooks/101", {},
         [&] {
             auto record = Value<std::shared_ptr<SC::BookProfileData>>(
                 [&](auto ok, auto fail) { c.InkBook(token, BookItem::Of("101"), ok, fail); });
             // A null record turns into "none", which fails the comparison instead of being
             // dereferenced.
             return record ? record->ToJson() : "none";
         },
         InkRecord().ToJson()},
        {"POST", "user/lobby/inkbooks/101/set_current_chapter", {"chapter", "data", "version", "client_updated_at"},
         [&] {
             return Done([&](auto ok, auto fail) {
                 c.InkBookSetChapter(token, BookItem::Of("101"), 1, InkRecord(), version, modified, ok, fail);
             });
         },
         "done"},
        {"POST", "user/packs/ev_winter_outfit", {},
         [&] { return Done([&](auto ok, auto fail) { c.BuyPack(token, PackItem::Of("ev_winter_outfit"), ok, fail); }); },
         "done"},
        {"POST", "user/actions/ink_101_outfit/consume/inkbooks/101", saveFields,
         [&] {
             return Done([&](auto ok, auto fail) {
                 // Depends on the ev_winter_outfit purchase in the row above, as the hat's row
                 // does on its pack.
                 c.ConsumeInkBookSave(token, PackActionItem::Of("ink_101_outfit"), BookItem::Of("101"), InkRecord(),
                                      version, modified, ok, fail);
             });
         },
         "done"},
        {"GET", "user/realmarket/packs", {},
         [&] {
             auto packs = Value<std::vector<SC::AvailableRealmarketPacksInfo>>(
                 [&](auto ok, auto fail) { c.AvailableRealmarketPacks(token, ok, fail); });
             return Join(packs, [](const auto& p) {
                 // Labels and packs are both separated by blanks, so "best sale" at the end of the
                 // expected text is two labels of rm_big and not a further pack.
                 return p.packItem.id + ":" + p.storeId + ":" + std::to_string(p.reward) + ":" + KeyIds(p.labelItems);
             });
         },
         "rm_small:crystals_small:100:popular rm_big:crystals_big:500:best sale"},
        {"GET", "user/books/b1/dressroom/packs", {},
         [&] {
             auto packs = Value<std::vector<SC::AvailableWardrobePackInfo>>(
                 [&](auto ok, auto fail) { c.AvailableWardrobePacks(token, BookItem::Of("b1"), ok, fail); });
             return Join(packs, [](const auto& p) {
                 // A pack without labels ends in a bare colon, as wr_b1_coat_red:30: does. The hat
                 // is still listed although it was bought earlier.
                 return p.packItem.id + ":" + std::to_string(p.crystalsPrice) + ":" + KeyIds(p.labelItems);
             });
         },
         "wr_b1_hat:30:new wr_b1_coat_red:30:"},
        {"GET", "user/books/b1/dressroom/packs/bought", {},
         [&] {
             // Holds just the hat, because that is the wardrobe pack this session has bought.
             return KeyIds(Value<std::vector<PackItem>>(
                 [&](auto ok, auto fail) { c.WardrobeBoughtPacks(token, BookItem::Of("b1"), ok, fail); }));
         },
         "wr_b1_hat"},
        {"GET", "user/books/b1/chapters/0/packs", {},
         [&] {
             auto packs = Value<std::vector<SC::AvailableBookChapterPackInfo>>(
                 [&](auto ok, auto fail) { c.AvailableBookChapterPacks(token, BookItem::Of("b1"), 0, ok, fail); });
             return Join(packs, [](const auto& p) { return p.packItem.id + ":" + std::to_string(p.crystalsPrice); });
         },
         "ch_b1_0_oilskin:20"},
        {"GET", "user/books/b1/chapters/0/packs/bought", {},
         [&] {
             // The brackets make an empty list visible as "[]" in the result.
             return "[" + KeyIds(Value<std::vector<PackItem>>(
                              [&](auto ok, auto fail) { c.BookChapterBoughtPacks(token, BookItem::Of("b1"), 0, ok, fail); })) +
                    "]";
         },
         "[]"},
        {"GET", "user/mainmenu/events", {},
         [&] {
             auto events = Value<std::vector<SC::ShopEventInfo>>([&](auto ok, auto fail) { c.ShopEvents(token, ok, fail); });
             return Join(events, [](const auto& e) {
                 // A plus marks a bought pack and a minus one that is not. Both show a plus
                 // because the bundle and the outfit were bought in earlier rows.
                 return e.shopEventItem.id + " " + e.endDate.ToString("yyyy-MM-dd HH:mm:ss") + " " +
                        Join(e.items, [](const auto& p) { return p.packItem.id + (p.isBought ? "+" : "-"); });
             });
         },
         "winter 2030-01-01 00:00:00 ev_winter_outfit+ ev_winter_bundle+"},
        {"GET", "user/mainmenu/quests", {},
         [&] {
             auto quests = Value<SC::AvailableQuestsInfo>([&](auto ok, auto fail) { c.AvailableQuests(token, ok, fail); });
             // Generic so that it serves both the normal and the daily list. In the expected text
             // a bar separates the two, and ids within one quest are separated by blanks.
             auto show = [](const auto& q) {
                 return q.questItem.id + " rewards " + KeyIds(q.rewards) + " actions " + KeyIds(q.actions);
             };
             return Join(quests.quests, show) + " | " + Join(quests.dailyQuests, show);
         },
         "q_first_chapter rewards crystals_50 actions qa_b1_ch0 | dq_read rewards crystals_50 tickets_3 actions "
         "qa_b1_ch1 qa_b2_ch0"},
        {"POST", "user/mainmenu/quests/dq_read", {"status"},
         [&] {
             return Done([&](auto ok, auto fail) {
                 c.QuestComplete(token, Talewind::Quests::Quest::Item::Of("dq_read"), SC::QuestStatus::Complete, ok, fail);
             });
         },
         "done"},
        {"POST", "user/quests", {"data", "version"},
         [&] { return Done([&](auto ok, auto fail) { c.QuestsSave(token, QuestProgress(), version, ok, fail); }); }, "done"},
        {"GET", "user/quests", {},
         [&] { return Json(Value<Talewind::SaveQuests>([&](auto ok, auto fail) { c.Quests(token, ok, fail); })); },
         Json(QuestProgress())},
    };

    for (const Row& row : rows) {
        // Adds the method and path to any failure inside this pass; without it the shared checks
        // would not tell which row failed.
        SCOPED_TRACE(row.method + " " + row.path);
        // Forgets the requests of earlier rows, so the count below covers this row's call alone.
        ClearSeen();
        // Must come before the checks on the request, since this is what sends it. A wrong result
        // is recorded without stopping, so the request is still examined.
        EXPECT_EQ(row.run(), row.result);
        auto seen = Seen();
        // Exactly one request: a hidden retry or an extra call would fail here. It ends the whole
        // test, because the lines below index the first entry.
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].method, row.method);
        // The full path is compared as sent, so the trailing slash of user/socials/ and
        // user/profiles/ counts.
        EXPECT_EQ(seen[0].target, "/api/v2/" + row.path);
        std::vector<std::string> names;
        for (const auto& field : seen[0].fields) names.push_back(field.first);
        EXPECT_EQ(names, row.fields);
        // Built after the row has run, because the login row sets the token during its own pass.
        std::vector<std::string> bearer = {"Bearer " + token};
        // Login must carry no authorization header at all. Comparing whole lists also catches a
        // header that is sent twice.
        EXPECT_EQ(seen[0].authorization, row.path == "user/login" ? std::vector<std::string>{} : bearer);
        // Also covers POST rows without fields, such as buying a pack: they must send zero body
        // bytes, not an empty form.
        if (row.method == "GET" || row.fields.empty()) {
            EXPECT_EQ(seen[0].bodyBytes, 0u);
        }
    }
}

} // namespace
} // namespace profiletest
