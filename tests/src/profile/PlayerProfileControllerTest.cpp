// The player profile controller over the real profile store synced with the local profile server:
// spends and the chapter reward as the book scene asks for them, the book records, the last opened
// book, start-up and reloads.
#include "ProfileTest.h"

#include "app/App.h"
#include "base/DateTime.h"
#include "app/GlobalSignals.h"
#include "app/ILoadingUIProvider.h"
#include "di/SignalBus.h"
#include "ink/RecordJson.h"
#include "ink/library/LibraryManager.h"
#include "menus/MAnalytics.h"
#include "menus/SettingsController.h"
#include "profile/PlayerProfileController.h"

namespace profiletest {
namespace {

using Analytics::MAnalytics;

// An item priced in crystals and keys. The id is built from the crystals alone, so items that
// differ only in keys share it.
class Item : public IGameItem {
public:
    Item(int32_t crystals, int32_t keys) : _crystals(crystals), _keys(keys) {}
    int32_t CrystalsPrice() const override { return _crystals; }
    int32_t KeysPrice() const override { return _keys; }
    std::string Id() const override { return "answer_" + std::to_string(_crystals); }

private:
    int32_t _crystals, _keys;
};

// Fixes the language to English, so that which books count as available does not depend on the
// machine running the test.
class EnglishSettings : public SettingsController {
public:
    ::Talewind::Localization::Language LanguageSystemEnum() const override { return ::Talewind::Localization::Language::English; }
    void ScheduleCacheClear() override {}
};

class NoLoading : public ILoadingUIProvider {
public:
    void ShowLoading(const std::string&, const std::string&) override {}
    void Hide(const std::string&, bool) override {}
    void ClearDescriptors() override {}
};

/// A book with one chapter, localised in English unless `russianOnly`.
LibBook Book(int32_t id, bool russianOnly = false) {
    LibBook book;
    book.id = id;
    LibChapter chapter;
    chapter.name = "ch1";
    // The story is keyed by language, 30 for Russian and 10 for English. With only the first, the
    // book exists in the library but cannot be shown under EnglishSettings.
    chapter.inkByLanguage = {{russianOnly ? 30 : 10, "ch1", "Books/b/ch1.json"}};
    book.chapters = {chapter};
    return book;
}

class PlayerProfileControllerTest : public ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        // The signals are declared before anything subscribes to them or the controller is
        // resolved.
        bus = &container.InstallSignalBus();
        container.DeclareSignal<ChangeCrystalsCountSignal>();
        container.DeclareSignal<ChangeKeysCountSignal>();
        container.DeclareSignal<ShowShopSignal>();
        container.DeclareSignal<MAnalytics::SendEventSignal>();
        container.DeclareSignal<PlayerProfileController::ProfileReloadedSignal>();
        // The three handlers write to one list of texts, so a test can check which signals came,
        // in what order, and that no others of these kinds did.
        bus->Subscribe<ChangeCrystalsCountSignal>([this](const auto& s) { signals.push_back("crystals " + std::to_string(s.NewCount)); })
            .AddTo(subscriptions);
        bus->Subscribe<ChangeKeysCountSignal>([this](const auto& s) { signals.push_back("keys " + std::to_string(s.NewCount)); })
            .AddTo(subscriptions);
        bus->Subscribe<PlayerProfileController::ProfileReloadedSignal>([this](const auto&) { signals.push_back("reloaded"); })
            .AddTo(subscriptions);
        LibraryData data;
        // Book 3 has no English story, 2 is the fallback and the memory entry picks 3. The
        // start-up tests rely on this: the preferred book is unusable until a test replaces it.
        data.books.books = {Book(1), Book(2), Book(3, true)};
        data.commonConfig.fallbackStartBookID = 2;
        data.commonConfig.booksByMemory = {BookBySystemMemory{0, 3}};
        library.LinkData(std::move(data));
        // The container gets pointers to members of this fixture, so it must be disposed while
        // they still exist, which TearDown does.
        container.Bind<LibraryManager>().FromInstance(&library);
        container.Bind<SettingsController>().FromInstance(static_cast<SettingsController*>(&settings));
        container.Bind<ILoadingUIProvider>().FromInstance(static_cast<ILoadingUIProvider*>(&loading));
        container.Bind<PlayerProfileController>().AsSingle();
        // The buffer is static and start-up writes to it, so it is set to 1 here and again in
        // TearDown to keep one test's book out of the next.
        App::Buffers::bookID.SetValue(1);
    }
    void TearDown() override {
        // The subscriptions belong to the container's bus and capture this fixture, so they end
        // before the container does.
        subscriptions.Dispose();
        container.Dispose();
        App::Buffers::bookID.SetValue(1);
        ProfileTest::TearDown();
    }

    /// The synced profile of a clean device (50 crystals, 3 keys from the server's seed) and the
    /// controller, initialised.
    PlayerProfileController& Started() {
        // The store has to hold a profile before the controller starts, because the controller's
        // Init publishes the counts from it.
        StartStore();
        EXPECT_EQ(Await(store().Init()), InitStatus::Success);
        PlayerProfileController& controller = *container.Resolve<PlayerProfileController>();
        Await(controller.Init());
        return controller;
    }
    // Needs a loaded profile, as the pointer is dereferenced unchecked. It is looked up on each
    // call, so after a reload it gives the new record.
    PlayerProfileData& profile() { return *store().PlayerProfileData.Value(); }
    /// The profile as the device stored it.
    PlayerProfileData Stored() {
        // Parsed anew from the preference store, so it shows what was really saved and not what
        // the controller holds in memory.
        PlayerProfileData stored;
        RecordJson::FromText(engine::PlayerPrefs::GetString("playerProfile"), stored);
        return stored;
    }

    di::SignalBus* bus = nullptr;
    LibraryManager library;
    EnglishSettings settings;
    NoLoading loading;
    std::vector<std::string> signals;
    rx::CompositeDisposable subscriptions;
};

TEST_F(PlayerProfileControllerTest, ASpendTakesWhatTheBalancesCoverAndIsRecordedAndSaved) {
    struct Case {
        const char* what;
        int32_t crystals, keys, discount;
        int32_t crystalsAfter, keysAfter;
        std::vector<std::string> signals;
        bool recorded;
    };
    // For 12 crystals and 2 keys the balances go from 50 and 3 to 38 and 1, with a signal for
    // each. A balance that does not change sends none: a price of 12 with a discount of 12
    // announces only the keys. If either balance is too small, neither is touched.
    const std::vector<Case> cases = {
        {"a price of exactly the balance", 50, 0, 0, 0, 3, {"crystals 0"}, true},
        {"crystals and keys", 12, 2, 0, 38, 1, {"crystals 38", "keys 1"}, true},
        {"a discount of the whole price takes only the keys", 12, 1, 12, 50, 2, {"keys 2"}, true},
        {"a discount above the price never adds crystals", 5, 0, 9, 50, 3, {}, true},
        {"too few crystals", 51, 0, 0, 50, 3, {}, false},
        {"too few keys", 1, 4, 0, 50, 3, {}, false},
    };
    PlayerProfileController& controller = Started();
    std::vector<const IGameItem*> bought;
    controller.PlayerBoughtItem.Subscribe([&](const IGameItem* item) { bought.push_back(item); }).AddTo(subscriptions);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts again from 50 and 3. Saving matters for the refused spends, whose
        // stored balances are compared too and would otherwise be left over from the case before.
        profile().crystalsCount = 50;
        profile().keysCount = 3;
        controller.Save();
        controller.CrystalsCountRx.SetValue(50);
        store().CurrencyMovements().ClearAccountedData();
        // Emptied after the resets above, so that only what the spend itself causes is compared.
        signals.clear();
        bought.clear();
        const Item item(c.crystals, c.keys);
        controller.OnPlayerBoughtItem(item, c.discount);
        EXPECT_EQ(profile().crystalsCount, c.crystalsAfter);
        EXPECT_EQ(profile().keysCount, c.keysAfter);
        EXPECT_EQ(controller.CrystalsCountRx.Value(), c.crystalsAfter);
        EXPECT_EQ(signals, c.signals);
        // The list holds pointers to an item local to this round, so only its size is read and it
        // is emptied in the next round.
        EXPECT_EQ(bought.size(), c.recorded ? 1u : 0u);
        const auto& purchases = store().CurrencyMovements().GetCrystalPurchases();
        ASSERT_EQ(purchases.size(), c.recorded ? 1u : 0u);
        if (c.recorded) {
            // The recorded price is what was left after the discount, so 12 with a discount of 12
            // is recorded as 0.
            EXPECT_EQ(purchases[0].crystalPrice, c.crystals - c.discount);
        }
        EXPECT_EQ(Stored().crystalsCount, c.crystalsAfter);
        EXPECT_EQ(Stored().keysCount, c.keysAfter);
    }
}

TEST_F(PlayerProfileControllerTest, TheChapterRewardAddsTheStaticRewardRecordsItAndSavesWithoutASignal) {
    PlayerProfileController& controller = Started();
    signals.clear();
    controller.DoRewardOnFinishChapter();
    // Taken from the static data, so the test follows a changed reward. It must be above 0, or the
    // balance checks would also pass if no reward were given.
    const int32_t reward = network->StaticData().General->ChapterRewardCrystals;
    ASSERT_GT(reward, 0);
    EXPECT_EQ(profile().crystalsCount, 50 + reward);
    EXPECT_EQ(controller.CrystalsCount(), 50 + reward);
    EXPECT_EQ(controller.CrystalsCountRx.Value(), 50 + reward);
    EXPECT_EQ(Stored().crystalsCount, 50 + reward);
    // The new balance reaches observers through CrystalsCountRx alone; unlike a spend, the reward
    // sends no crystal count signal.
    EXPECT_TRUE(signals.empty());
    const auto& accruals = store().CurrencyMovements().GetAccruals();
    ASSERT_EQ(accruals.size(), 1u);
    EXPECT_EQ(accruals[0].crystals, reward);
    EXPECT_EQ(accruals[0].data, "chapterFinish");
}

TEST_F(PlayerProfileControllerTest, AChapterRewardThatWouldPassThirtyTwoBitsIsRefusedAndTheBalanceKept) {
    ExpectLogged("does not fit the balance");
    PlayerProfileController& controller = Started();
    // At 2147483647 a reward of even one crystal no longer fits, so the whole reward is refused
    // and not cut down to the limit.
    profile().crystalsCount = INT32_MAX;
    controller.DoRewardOnFinishChapter();
    EXPECT_EQ(profile().crystalsCount, INT32_MAX);
    EXPECT_TRUE(store().CurrencyMovements().GetAccruals().empty()) << "nothing the server would add up";
}

TEST_F(PlayerProfileControllerTest, BookRecordsAreMadeOnceMovedToTheEndWhenHandedBackAndStoredInThePlayerProfile) {
    PlayerProfileController& controller = Started();
    // Asking for an unknown id creates an empty record. 4 and 5 are not in the library of this
    // fixture, so the records do not depend on it.
    auto first = controller.GetBookById(4);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->bookID, 4);
    EXPECT_EQ(first->chapter, 0);
    EXPECT_FALSE(first->isChapterStarted);
    // The same pointer comes back, so whoever holds the record sees the changes made through
    // another call.
    EXPECT_EQ(controller.GetBookById(4), first);
    auto second = controller.GetBookById(5);
    EXPECT_EQ(profile().books->size(), 2u);

    // The runner hands back the record the book scene was given: the profile keeps that very record.
    first->chapter = 1;
    // The records stood as 4, 5 and now stand as 5, 4. The pointer comparison below shows that the
    // entry was moved and not copied, so the book scene keeps writing to the record the profile
    // saves.
    controller.SetBookProfile(*first);
    ASSERT_EQ(profile().books->size(), 2u);
    EXPECT_EQ(profile().books->at(0), second);
    EXPECT_EQ(profile().books->at(1), first);
    controller.Save();
    ASSERT_TRUE(Stored().books.has_value());
    ASSERT_EQ(Stored().books->size(), 2u);
    EXPECT_EQ(Stored().books->at(1)->bookID, 4);
    EXPECT_EQ(Stored().books->at(1)->chapter, 1);

    // A record of its own replaces the book's.
    BookProfileData other;
    other.bookID = 5;
    other.chapter = 3;
    // This record was never given out by the controller, so it replaces the old one for book 5 and
    // goes to the end: the count stays 2 and chapter 3 is found at index 1.
    controller.SetBookProfile(other);
    ASSERT_EQ(profile().books->size(), 2u);
    EXPECT_EQ(profile().books->at(1)->chapter, 3);
    EXPECT_EQ(controller.GetBookById(5)->chapter, 3);

    // MemoryItems returns a reference into the profile, so an item pushed here is saved without a
    // separate setter.
    controller.MemoryItems().push_back("letter");
    controller.Save();
    ASSERT_TRUE(Stored().memoryItems.has_value());
    EXPECT_EQ(*Stored().memoryItems, std::vector<std::string>{"letter"});
}

TEST_F(PlayerProfileControllerTest, WithoutAProfileBookRecordsAreNeitherGivenNorKept) {
    // The store is started but its Init is left out, so there is no profile yet. Asking for a
    // record gives null, and handing one in must not create a profile.
    StartStore();
    PlayerProfileController& controller = *container.Resolve<PlayerProfileController>();
    EXPECT_EQ(controller.GetBookById(1), nullptr);
    BookProfileData record;
    record.bookID = 1;
    controller.SetBookProfile(record);
    EXPECT_EQ(store().PlayerProfileData.Value(), nullptr);
}

TEST_F(PlayerProfileControllerTest, StartUpFallsBackFromABookThatCannotBeShownAndPublishesTheCounts) {
    StartStore();
    ASSERT_EQ(Await(store().Init()), InitStatus::Success);
    // No book has the id 9. It is written after the store has loaded and before the controller
    // starts, so that start-up is what has to replace it.
    profile().lastOpenedBook = 9;
    PlayerProfileController& controller = *container.Resolve<PlayerProfileController>();
    // Resolving the controller does not initialise it; only Init turns this on.
    EXPECT_FALSE(controller.IsInited().Value());
    Await(controller.Init());
    EXPECT_TRUE(controller.IsInited().Value());
    EXPECT_EQ(controller.LastOpenedBook(), 2);
    EXPECT_EQ(App::Buffers::bookID.Value(), 2);
    EXPECT_EQ(controller.CrystalsCountRx.Value(), 50);
    EXPECT_EQ(controller.KeysCountRx.Value(), 3);

    struct Case {
        int32_t stored, chosen;
    };
    // 3 is the device's book by memory but has no English story; 2 is the fallback.
    for (const Case& c : {Case{1, 1}, Case{9, 2}, Case{3, 2}}) {
        controller.SetLastOpenedBook(c.stored);
        controller.ValidateLastOpenedBook();
        EXPECT_EQ(controller.LastOpenedBook(), c.chosen) << c.stored;
    }
    // Index 2 is book 3, now with an English story. The stored 9 then leads to 3 and not to 2,
    // which shows that the book by memory comes before the fallback.
    library.EditableData().books.books[2] = Book(3);
    controller.SetLastOpenedBook(9);
    controller.ValidateLastOpenedBook();
    EXPECT_EQ(controller.LastOpenedBook(), 3);
}

TEST_F(PlayerProfileControllerTest, NoAvailableBookIsLoggedAndTheStoredOneKept) {
    // The memory entry and the fallback now both name book 3, which cannot be shown, so no
    // candidate is left for the stored 9.
    library.EditableData().commonConfig.fallbackStartBookID = 3;
    ExpectLogged("Invalid book id 9");
    StartStore();
    ASSERT_EQ(Await(store().Init()), InitStatus::Success);
    profile().lastOpenedBook = 9;
    PlayerProfileController& controller = *container.Resolve<PlayerProfileController>();
    Await(controller.Init());
    EXPECT_EQ(controller.LastOpenedBook(), 9);
}

TEST_F(PlayerProfileControllerTest, AReloadedProfileIsAnnouncedWithItsCrystals) {
    PlayerProfileController& controller = Started();
    signals.clear();
    // A copy in a new record, so the controller has to take the values from the replaced profile
    // and not from the one it started with.
    auto reloaded = std::make_shared<PlayerProfileData>(profile());
    reloaded->crystalsCount = 70;
    reloaded->lastOpenedBook = 9;
    // The new profile is put in place before the reload is announced, because the controller reads
    // it when the announcement comes.
    store().PlayerProfileData.SetValue(reloaded);
    store().ProfileReloaded.Execute();
    // The balance went from 50 to 70, yet the list holds only the reload: the crystals are
    // published through CrystalsCountRx. The stored book is checked again as well, so 9 becomes 2.
    EXPECT_EQ(signals, std::vector<std::string>{"reloaded"});
    EXPECT_EQ(controller.CrystalsCountRx.Value(), 70);
    EXPECT_EQ(controller.LastOpenedBook(), 2);
}

TEST_F(PlayerProfileControllerTest, TheShopAndAnalyticsGoToTheProjectBus) {
    PlayerProfileController& controller = Started();
    int shops = 0;
    std::vector<MAnalytics::SendEventSignal> events;
    bus->Subscribe<ShowShopSignal>([&](const auto&) { ++shops; }).AddTo(subscriptions);
    bus->Subscribe<MAnalytics::SendEventSignal>([&](const auto& e) { events.push_back(e); }).AddTo(subscriptions);
    controller.ShowShop();
    controller.SendAnalyticsEvent(MAnalytics::EventType::PayedCloth, {{"Book", "1"}, {"Item", "hat"}});
    EXPECT_EQ(shops, 1);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, MAnalytics::EventType::PayedCloth);
    // The parameters are compared as an ordered list of pairs, so they must arrive in the order in
    // which they were given.
    EXPECT_EQ(events[0].parameters, (std::vector<std::pair<std::string, std::string>>{{"Book", "1"}, {"Item", "hat"}}));
}

} // namespace
} // namespace profiletest
