// One player's session against the seeded game server, as the screens would run it: sign-in, books, a node
// and an ink save read back, a pack bought and its actions consumed once, quests completed and saved.
#include "GameServerClientTest.h"

#include "foundation/utilities/Json.h"

namespace profiletest {
namespace {

using SC = ServerController;
using Talewind::Version;

// Signs one player in, then sends saves, a purchase, reward actions and quest progress through the
// game server client and checks what comes back. The token kept at sign-in goes with each later
// call, and the steps must stay in order because balances and pending actions build on one
// another. Crystals() and Pending() send a new query each time they are called.
class SeededAccountTest : public GameServerClientTest {
protected:
    int32_t Crystals() { return Value<int32_t>([&](auto ok, auto fail) { _controller->Crystals(_token, ok, fail); }); }
    // Keeps the order of the reply, so comparisons against it check order as well as content.
    std::vector<std::string> Pending() {
        std::vector<std::string> ids;
        for (const auto& action : Value<std::vector<SC::PackActionItem>>(
                 [&](auto ok, auto fail) { _controller->PackActions(_token, ok, fail); })) {
            ids.push_back(action.id);
        }
        return ids;
    }
    std::string _token;
};

TEST_F(SeededAccountTest, APlayersSessionRoundTrips) {
    _token = Login("seeded-player");
    const auto b1 = SC::BookItem::Of("b1");
    const Version version(2, 0);
    const base::DateTime now(2026, 3, 5, 7, 0, 0);

    auto books = Value<SC::AvailableBooksInfo>([&](auto ok, auto fail) { _controller->Books(_token, ok, fail); });
    // Stops the test on a wrong size, since the next line indexes the first book.
    ASSERT_EQ(books.books.size(), 5u);
    EXPECT_EQ(books.books[0].bookItem.id, "b1");

    Talewind::Game::SaveBook node;
    node.variables.SetInt("trust", 0, 3);
    Complete([&](auto ok, auto fail) { _controller->BookSave(_token, b1, node, version, now, ok, fail); });
    auto nodeBack = Value<Talewind::Game::SaveBook>([&](auto ok, auto fail) { _controller->Book(_token, b1, ok, fail); });
    EXPECT_EQ(nodeBack.variables.GetInt("trust", 0, 0), 3);

    SC::BookProfileData ink;
    ink.bookID = 101;
    ink.chapter = 2;
    Complete([&](auto ok, auto fail) { _controller->InkBookSave(_token, 101, ink, version, now, 100, {}, {}, ok, fail); });
    auto inkBack = Value<std::shared_ptr<SC::BookProfileData>>(
        [&](auto ok, auto fail) { _controller->InkBook(_token, SC::BookItem::Of("101"), ok, fail); });
    // The pointer is dereferenced below, so a null record has to end the test here.
    ASSERT_TRUE(inkBack);
    EXPECT_EQ(inkBack->chapter, 2);

    EXPECT_EQ(Crystals(), 100);
    // Buying takes 60 crystals (100 to 40) and queues two actions behind daily_reward. The 50
    // crystals are not credited until their action is consumed.
    Complete([&](auto ok, auto fail) { _controller->BuyPack(_token, SC::PackItem::Of("ev_winter_bundle"), ok, fail); });
    EXPECT_EQ(Crystals(), 40) << "the balance falls by the pack's price";
    EXPECT_EQ(Pending(), (std::vector<std::string>{"daily_reward", "crystals_50", "tickets_3"}));

    const auto crystals50 = SC::PackActionItem::Of("crystals_50");
    Complete([&](auto ok, auto fail) { _controller->ConsumeAddCrystals(_token, crystals50, ok, fail); });
    // Repeats the same id on purpose. The balance of 90 checked further down is 40 + 50, so it
    // also shows that the refused call credited nothing; a second credit would give 140.
    RequestError again =
        Error<bool>([&](auto ok, auto fail) { _controller->ConsumeAddCrystals(_token, crystals50, ok, fail); });
    EXPECT_EQ(again.Code(), 404) << "an action is consumed once";
    Complete([&](auto ok, auto fail) {
        _controller->ConsumeAddTickets(_token, SC::PackActionItem::Of("tickets_3"), ok, fail);
    });
    EXPECT_EQ(Crystals(), 90);
    EXPECT_EQ(Value<int32_t>([&](auto ok, auto fail) { _controller->Tickets(_token, ok, fail); }), 6);
    EXPECT_EQ(Pending(), (std::vector<std::string>{"daily_reward"}));

    // The rewards carry the same ids as the actions consumed above, so a consumed id can become
    // pending again.
    Complete([&](auto ok, auto fail) {
        _controller->QuestComplete(_token, Talewind::Quests::Quest::Item::Of("dq_read"), SC::QuestStatus::Complete, ok,
                                   fail);
    });
    EXPECT_EQ(Pending(), (std::vector<std::string>{"daily_reward", "crystals_50", "tickets_3"})) << "the quest's rewards";

    Talewind::SaveQuests progress;
    // Starts from an empty object, so the chain relies on Get handing back a modifiable entry for
    // an id not yet present.
    progress.Get(Talewind::Quests::Quest::Item::Of("q_first_chapter"))
        .questActions.Get(Talewind::QuestActions::QuestActionItem::Of("qa_b1_ch0"))
        .completeChapterQuestActionSave.push_back({b1, 0});
    Complete([&](auto ok, auto fail) { _controller->QuestsSave(_token, progress, version, ok, fail); });
    auto progressBack = Value<Talewind::SaveQuests>([&](auto ok, auto fail) { _controller->Quests(_token, ok, fail); });
    // Compares the serialized texts, which covers the whole nested structure in one check.
    EXPECT_EQ(Nimbrel::Utilities::Utils::SerializeToJson(progressBack), Nimbrel::Utilities::Utils::SerializeToJson(progress));
}

} // namespace
} // namespace profiletest
