/*
 * Checks that the player component works directly on the stored preferences instead of keeping
 * copies, and pins the moments at which values in memory reach the device. The fixture gives each
 * test its own stored preferences and a live component; the tests change a value on one side and
 * read it on the other. Wherever a device write is in question, NewProcess comes before the read,
 * because the value would otherwise come from memory and prove nothing.
 */
#include "nodeplayer/PlayerController.h"

#include "engine/Application.h"
#include "engine/GameObject.h"

#include "support/EngineTest.h"
#include "support/StoredPreferences.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using Talewind::PlayerPreferences;
using Talewind::Game::PlayerController;
using Talewind::Game::Books::Book;
using Talewind::Game::Characteristics::Characteristic;

class PlayerFacade : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        stored = std::make_unique<testsupport::StoredPreferences>();
        player = engine::GameObject::Create("Player")->AddComponent<PlayerController>();
    }
    void TearDown() override {
        // The component has to go while the stored preferences still exist, so they are released
        // only after the reset.
        engine::Application::Reset(); // the facade writes once more as it goes
        stored.reset();
        EngineTest::TearDown();
    }
    static void NewProcess() { testsupport::StoredPreferences::NewProcess(); }
    // Reads what has reached the device. The values in memory are dropped first, so a count that
    // was set but not yet written is lost by the call itself.
    static int32_t StoredCrystals() {
        NewProcess();
        return PlayerPreferences::PlayerCrystals.Get();
    }

    std::unique_ptr<testsupport::StoredPreferences> stored;
    PlayerController* player = nullptr;
};

TEST_F(PlayerFacade, MembersAreTheCachedStoredValues) {
    // Addresses are compared, not contents: an equal copy would pass a value check, yet changes
    // made to it would never be stored.
    EXPECT_EQ(&player->Books(), &PlayerPreferences::Books.Get());
    EXPECT_EQ(&player->Books(), &player->Books());
    EXPECT_EQ(&player->Settings(), &PlayerPreferences::Settings.Get());
    EXPECT_EQ(&player->AvailableQuests(), &PlayerPreferences::AvailableQuests.Get());
    EXPECT_EQ(&player->Quests(), &PlayerPreferences::Quests.Get());
    PlayerPreferences::UserToken.Set("token-1");
    PlayerPreferences::UserIdType.Set("guest");
    PlayerPreferences::Version.Set(Talewind::Version(1, 4, 2));
    EXPECT_EQ(player->UserToken(), "token-1");
    EXPECT_EQ(player->UserIdType(), "guest");
    EXPECT_EQ(player->Version(), Talewind::Version(1, 4, 2));
    player->SetCrystals(12);
    player->SetShopOpenReason(Talewind::ShopOpenReasonType::BuyItemsFromInkBook);
    EXPECT_EQ(PlayerPreferences::PlayerCrystals.Get(), 12);
    EXPECT_EQ(PlayerPreferences::ShopOpenReason.Get(), Talewind::ShopOpenReasonType::BuyItemsFromInkBook);
    // The working copy of the books is an object of its own and starts empty, apart from the
    // stored books.
    EXPECT_NE(&player->ProgressBooks(), &player->Books());
    EXPECT_TRUE(player->ProgressBooks().books.empty());
}

TEST_F(PlayerFacade, TheContractsReachTheSameValues) {
    Talewind::IPackActionable& packs = *player;
    Talewind::IShopable& shop = *player;
    Talewind::ITokenalbe& token = *player;
    Talewind::IQuestable& quests = *player;
    PlayerPreferences::UserToken.Set("t");
    packs.SetCrystals(30);
    EXPECT_EQ(shop.Crystals(), 30);
    EXPECT_EQ(token.UserToken(), "t");
    EXPECT_EQ(&packs.Books(), &player->Books());
    EXPECT_EQ(&quests.Quests(), &player->Quests());
}

struct WritePoint {
    const char* what;
    std::function<void(PlayerController*)> send;
    bool writes;
};

TEST_F(PlayerFacade, StoredValuesReachTheDeviceOnlyAtTheWritePoints) {
    const WritePoint points[] = {
        {"pause", [](PlayerController*) { engine::Application::SendApplicationPause(true); }, true},
        {"resume", [](PlayerController*) { engine::Application::SendApplicationPause(false); }, false},
        {"focus lost", [](PlayerController*) { engine::Application::SendApplicationFocus(false); }, true},
        {"focus regained", [](PlayerController*) { engine::Application::SendApplicationFocus(true); }, false},
        {"a frame", [](PlayerController*) { engine::Application::Step(1.0 / 60); }, false},
        {"quit", [](PlayerController*) { engine::Application::Quit(); }, true},
        {"destroy", [](PlayerController* p) {
             engine::Object::Destroy(p->gameObject());
             engine::Application::Step(1.0 / 60);
         }, true},
    };
    for (const auto& point : points) {
        // The reset comes first because the leaving facade writes once more; the zero saved below
        // then replaces whatever it wrote.
        engine::Application::Reset();
        NewProcess();
        PlayerPreferences::PlayerCrystals.Set(0);
        PlayerPreferences::Save();
        auto* facade = engine::GameObject::Create("Player")->AddComponent<PlayerController>();
        facade->SetCrystals(77); // waits in memory
        EXPECT_EQ(StoredCrystals(), 0) << point.what;
        // The check above dropped the waiting 77 from memory, so it is set again for the event to
        // have something to write.
        facade->SetCrystals(77);
        point.send(facade);
        EXPECT_EQ(StoredCrystals(), point.writes ? 77 : 0) << point.what;
    }
}

TEST_F(PlayerFacade, APauseWritesTheLastCheckpointNotTheWorkingCopy) {
    const Book::Item book = Book::Item::Of("b1");
    const Characteristic::Item strength = Characteristic::Item::Of("strength");
    player->ProgressBooks().Get(book).Characteristics().Add(strength, 0, 3);
    // The assignment goes through the returned reference and copies the books into the stored
    // value. The 5 added afterwards changes only the working copy, so the pause writes 3.
    player->Books() = player->ProgressBooks(); // a checkpoint
    player->ProgressBooks().Get(book).Characteristics().Add(strength, 0, 5);
    engine::Application::SendApplicationPause(true);
    NewProcess();
    EXPECT_EQ(PlayerPreferences::Books.Get().Get(book).Characteristics().Get(strength, 0, 0), 3);
}

} // namespace
