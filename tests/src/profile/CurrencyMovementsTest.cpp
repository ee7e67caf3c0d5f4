// The crystal movements kept in the preference store between two applied server profiles.
#include "profile/CurrencyMovementsCollector.h"

#include "engine/PlayerPrefs.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

using namespace Quorvane::Talewind;

namespace {

// A priced item whose id is made from its price, so 10 gives dress_10 and items of different
// prices have different ids.
class Item : public IGameItem {
public:
    explicit Item(int32_t price) : _price(price) {}
    int32_t CrystalsPrice() const override { return _price; }
    int32_t KeysPrice() const override { return 0; }
    std::string Id() const override { return "dress_" + std::to_string(_price); }

private:
    int32_t _price;
};

// The preference store outlives a collector, so it is emptied before and after each test. The base
// fixture is set up first and torn down last, around both deletions.
class CurrencyMovementsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::PlayerPrefs::DeleteAll();
    }
    void TearDown() override {
        engine::PlayerPrefs::DeleteAll();
        EngineTest::TearDown();
    }
    const base::DateTime at = base::DateTime(2026, 3, 5, 7, 0, 0, base::DateTimeKind::Utc);
};

TEST_F(CurrencyMovementsTest, OnlyItemsWithAPriceAndPositiveGrantsAreRecorded) {
    struct Case {
        int32_t itemPrice, paid;
        bool recorded;
    };
    // The item's own price decides, not the amount paid: 10 paid with 0 is recorded at price 0,
    // while an item priced 0 or -3 is left out even with 25 paid.
    for (const Case& c : {Case{10, 10, true}, Case{10, 0, true}, Case{0, 25, false}, Case{-3, 25, false}}) {
        engine::PlayerPrefs::DeleteAll();
        CurrencyMovementsCollector movements;
        movements.AddPurchase(Item(c.itemPrice), c.paid, at, "wardrobe");
        EXPECT_EQ(movements.GetCrystalPurchases().size(), c.recorded ? 1u : 0u) << c.itemPrice;
        // A refused purchase must not even create the key, not just leave an empty list under it.
        EXPECT_EQ(engine::PlayerPrefs::HasKey(CurrencyMovementsCollector::CrystalPurchasesPrefsKey), c.recorded);
        if (c.recorded) {
            EXPECT_EQ(movements.GetCrystalPurchases()[0],
                      (PurchaseForCrystalsData{Item(c.itemPrice).Id(), "wardrobe", "2026-03-05T07:00:00.0000000Z", c.paid}));
        }
    }
    for (int32_t amount : {0, -5}) {
        CurrencyMovementsCollector movements;
        movements.AddCrystalAccrual(amount, at, "watchAd");
        EXPECT_TRUE(movements.GetAccruals().empty()) << amount;
    }
}

TEST_F(CurrencyMovementsTest, TheListsAreStoredAndReadBackByTheNextCollector) {
    {
        CurrencyMovementsCollector movements;
        // Given in local time, yet the stored text below is in UTC. The expected string therefore
        // holds in whatever time zone the test runs.
        movements.AddCrystalAccrual(5, at.ToLocalTime(), "watchAd");
        movements.AddPurchase(Item(20), 20, at, "book 3");
    }
    // The exact text is compared, so a change to a field name or to the date format shows here;
    // lists already stored on a device depend on both.
    EXPECT_EQ(engine::PlayerPrefs::GetString(CurrencyMovementsCollector::AccrualsPrefsKey),
              R"([{"crystals":5,"data":"watchAd","datetime":"2026-03-05T07:00:00.0000000Z"}])");
    CurrencyMovementsCollector again;
    ASSERT_EQ(again.GetAccruals().size(), 1u);
    ASSERT_EQ(again.GetCrystalPurchases().size(), 1u);
    EXPECT_EQ(again.GetCrystalPurchases()[0].crystalPrice, 20);
}

TEST_F(CurrencyMovementsTest, ClearingDeletesBothKeysAndANewCollectorStartsEmpty) {
    CurrencyMovementsCollector movements;
    movements.AddCrystalAccrual(5, at, "watchAd");
    movements.AddPurchase(Item(20), 20, at, "book 3");
    movements.ClearAccountedData();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(CurrencyMovementsCollector::AccrualsPrefsKey));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(CurrencyMovementsCollector::CrystalPurchasesPrefsKey));
    // The new collector has only the store to read from, so it shows that the clearing went
    // further than the first one's memory.
    CurrencyMovementsCollector again;
    EXPECT_TRUE(again.GetAccruals().empty());
    EXPECT_TRUE(again.GetCrystalPurchases().empty());
}

TEST_F(CurrencyMovementsTest, RemovingTheCountedOnesKeepsThoseRecordedSince) {
    CurrencyMovementsCollector movements;
    movements.AddCrystalAccrual(50, at, "initialCrystals");
    // This is a copy, not a reference, so the accrual added next is not part of it. It stands for
    // the list a server has already counted.
    const auto sent = movements.GetAccruals();
    movements.AddCrystalAccrual(5, at.AddSeconds(1), "watchAd");
    movements.RemoveAccounted({}, sent);
    ASSERT_EQ(movements.GetAccruals().size(), 1u);
    EXPECT_EQ(movements.GetAccruals()[0].data, "watchAd");
    // A fresh collector also finds one entry, which shows that the removal was written to the
    // store.
    EXPECT_EQ(CurrencyMovementsCollector().GetAccruals().size(), 1u);
}

TEST_F(CurrencyMovementsTest, AStoredListThatIsNotJsonReadsEmptyAndIsOverwritten) {
    ExpectLogged("\"accruals\" does not read");
    // Written before the collector is made, so that the bad text is what it finds on reading. The
    // list then starts empty, and the next accrual replaces the text with a valid one.
    engine::PlayerPrefs::SetString(CurrencyMovementsCollector::AccrualsPrefsKey, "{not json");
    CurrencyMovementsCollector movements;
    EXPECT_TRUE(movements.GetAccruals().empty());
    movements.AddCrystalAccrual(5, at, "watchAd");
    EXPECT_EQ(CurrencyMovementsCollector().GetAccruals().size(), 1u);
}

} // namespace
