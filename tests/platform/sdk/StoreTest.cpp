/*
 * Takes the store through start-up, purchases and restarts. Start adds the listeners, initialises
 * the store with a small catalogue and waits; Buy starts a purchase and waits for its answer,
 * which the listeners collect in the fixture's lists. Outcomes come from settings().store, set
 * before the purchase they should affect. SdkRuntime::Reset plays the end of the app, after which
 * Start has to be called again.
 */
#include "SdkTest.h"

#include "sdk/Store.h"

#include <gtest/gtest.h>

namespace {

class StoreTest : public sdktest::SdkTest {
protected:
    // The last field is the id used in the store, and when empty the product's own id serves. So
    // starter is priced from the gp.starter entry, while not_in_store matches no entry of the
    // configuration.
    std::vector<sdk::ProductDefinition> Catalogue() {
        return {{"crystals_100", sdk::ProductType::Consumable, "", ""},
                {"30days_crystals", sdk::ProductType::NonConsumable, "", ""},
                {"starter", sdk::ProductType::NonConsumable, "", "gp.starter"},
                {"not_in_store", sdk::ProductType::Consumable, "", ""}};
    }
    void Start() {
        // The listeners come before Initialize, so that a purchase left over from an earlier run,
        // answered during start-up, is caught as well. Reset drops them, so a second Start does
        // not count answers twice.
        sdk::Store::initialized().AddListener([this] { ++initialized; });
        sdk::Store::purchaseSucceeded().AddListener([this](const sdk::Product& p) { succeeded.push_back(p); });
        sdk::Store::purchaseFailed().AddListener([this](const sdk::Product& p, sdk::PurchaseFailureReason r) {
            failed.emplace_back(p.definition.id, std::string(sdk::PurchaseFailureReasonName(r)));
        });
        sdk::Store::Initialize(Catalogue());
        Wait(0.5);
    }
    void Buy(const char* id) {
        sdk::Store::InitiatePurchase(id);
        // Longer than a purchase takes by default, so the answer is in the lists when Buy returns,
        // unless the purchase hangs.
        Wait(1.5);
    }

    // These belong to the test and not to the runtime, so they keep their contents across a Reset.
    int initialized = 0;
    std::vector<sdk::Product> succeeded;
    std::vector<std::pair<std::string, std::string>> failed;
};

TEST_F(StoreTest, InitialisationPricesTheProductsTheStoreSells) {
    Start();
    EXPECT_EQ(initialized, 1);
    ASSERT_TRUE(sdk::Store::isInitialized());
    const sdk::Product* p = sdk::Store::GetProduct("crystals_100");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->metadata.localizedPriceString, "$0.99");
    EXPECT_DOUBLE_EQ(p->metadata.localizedPrice, 0.99);
    EXPECT_EQ(p->metadata.isoCurrencyCode, "USD");
    // A product that was not bought has no transaction yet.
    EXPECT_EQ(p->transactionID, "");
    const sdk::Product* starter = sdk::Store::GetProduct("starter");
    ASSERT_NE(starter, nullptr) << "found by its store id";
    EXPECT_EQ(starter->metadata.localizedPriceString, "1.49 EUR");
    EXPECT_EQ(sdk::Store::GetProduct("not_in_store"), nullptr);
}

TEST_F(StoreTest, ProductsAreUnknownUntilTheStoreHasStarted) {
    sdk::Store::Initialize(Catalogue());
    // Initialize returns before the store is ready; products can be found only after some frames
    // have passed.
    EXPECT_EQ(sdk::Store::GetProduct("crystals_100"), nullptr);
    settings().store.init = sdk::Outcome::Failure;
    sdk::SdkRuntime::Reset();
    // Set after the Reset as well, so that the fresh runtime starts with this outcome. The
    // listener below follows the Reset for the same reason.
    settings().store.init = sdk::Outcome::Failure;
    std::vector<sdk::InitializationFailureReason> reasons;
    sdk::Store::initializeFailed().AddListener([&](sdk::InitializationFailureReason r) { reasons.push_back(r); });
    sdk::Store::Initialize(Catalogue());
    Wait(0.5);
    EXPECT_EQ(reasons, std::vector{sdk::InitializationFailureReason::PurchasingUnavailable});
    EXPECT_FALSE(sdk::Store::isInitialized());
}

TEST_F(StoreTest, ASucceedingPurchaseCarriesATransactionAndIsRecorded) {
    Start();
    Buy("crystals_100");
    ASSERT_EQ(succeeded.size(), 1u);
    EXPECT_EQ(succeeded[0].definition.id, "crystals_100");
    EXPECT_FALSE(succeeded[0].transactionID.empty());
    auto records = sdk::Store::purchases();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].transactionId, succeeded[0].transactionID);
    EXPECT_EQ(records[0].productId, "crystals_100");
    EXPECT_DOUBLE_EQ(records[0].price, 0.99);
    EXPECT_EQ(records[0].currency, "USD");

    Buy("crystals_100");
    ASSERT_EQ(succeeded.size(), 2u);
    EXPECT_NE(succeeded[1].transactionID, succeeded[0].transactionID) << "consumables can be bought again";
}

TEST_F(StoreTest, APurchaseFailsWithTheReasonOfTheSettings) {
    Start();
    // The reason stays in force until it is changed, so each round adds one failure, in this
    // order.
    for (auto reason : {sdk::PurchaseFailureReason::UserCancelled, sdk::PurchaseFailureReason::PaymentDeclined}) {
        settings().store.purchaseFailure = reason;
        Buy("crystals_100");
    }
    EXPECT_TRUE(succeeded.empty());
    std::vector<std::pair<std::string, std::string>> expected = {{"crystals_100", "UserCancelled"},
                                                                 {"crystals_100", "PaymentDeclined"}};
    EXPECT_EQ(failed, expected);
    // Only purchases that succeed are recorded.
    EXPECT_TRUE(sdk::Store::purchases().empty());
}

TEST_F(StoreTest, UnsellableAndRepeatedPurchasesFailWithTheirReasons) {
    Start();
    Buy("not_in_store");
    Buy("30days_crystals");
    // The first purchase of this non-consumable succeeds and is the single success counted below;
    // this second one is refused as a duplicate.
    Buy("30days_crystals");
    // Switched on only now, because the purchases above need their answers. The next call stays
    // open, and the Buy after it is refused since one purchase is already pending.
    settings().store.purchaseHangs = true;
    sdk::Store::InitiatePurchase("crystals_100");
    Buy("crystals_100");
    std::vector<std::pair<std::string, std::string>> expected = {{"not_in_store", "ProductUnavailable"},
                                                                 {"30days_crystals", "DuplicateTransaction"},
                                                                 {"crystals_100", "ExistingPurchasePending"}};
    EXPECT_EQ(failed, expected);
    EXPECT_EQ(succeeded.size(), 1u);
    EXPECT_TRUE(sdk::Store::isPurchaseInProgress()) << "the hanging purchase never answers";
}

TEST_F(StoreTest, OwnedProductsKeepTheirReceiptAcrossARestart) {
    Start();
    Buy("30days_crystals");
    Buy("crystals_100");
    // Index 0 is the 30 day product because it was bought first.
    std::string transaction = succeeded[0].transactionID;

    sdk::SdkRuntime::Reset();
    initialized = 0;
    Start();
    const sdk::Product* sub = sdk::Store::GetProduct("30days_crystals");
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(sub->hasReceipt);
    EXPECT_EQ(sub->transactionID, transaction);
    // A consumable keeps no receipt after a restart, yet its purchase record stays, which makes
    // two records in all.
    EXPECT_FALSE(sdk::Store::GetProduct("crystals_100")->hasReceipt);
    EXPECT_EQ(sdk::Store::purchases().size(), 2u);
}

TEST_F(StoreTest, APurchaseLeftUnansweredWhenTheAppEndedIsAnsweredAfterTheNextStart) {
    settings().store.purchaseHangs = true;
    Start();
    sdk::Store::InitiatePurchase("crystals_100");
    // Far longer than Buy waits, so the empty list means a hang and not a slow answer.
    Wait(5);
    EXPECT_TRUE(succeeded.empty());

    sdk::SdkRuntime::Reset();  // the app ends during the purchase and starts again
    Start();
    ASSERT_EQ(succeeded.size(), 1u);
    EXPECT_EQ(succeeded[0].definition.id, "crystals_100");
    EXPECT_EQ(sdk::Store::purchases().size(), 1u);
    EXPECT_FALSE(sdk::Store::isPurchaseInProgress());

    // Another restart must not deliver the same purchase again, so the count stays at one.
    sdk::SdkRuntime::Reset();
    Start();
    EXPECT_EQ(succeeded.size(), 1u) << "answered once";
}

TEST_F(StoreTest, TheSettingsFileChoosesThePurchaseOutcome) {
    WriteFile(sdk::SdkSettings::filePath(), R"({"store": {"purchase": "UserCancelled", "purchaseSeconds": 0},
                                               "ads": {"rewardedSeconds": "long"}})");
    sdk::SdkSettings::Reload();
    EXPECT_EQ(settings().store.purchaseFailure, sdk::PurchaseFailureReason::UserCancelled);
    EXPECT_EQ(settings().ads.rewardedSeconds, 15) << "a member of the wrong kind keeps its default";
    EXPECT_EQ(log.Count(engine::LogType::Warning, "ads.rewardedSeconds has the wrong kind of value"), 1u);
    Start();
    sdk::Store::InitiatePurchase("crystals_100");
    // With purchaseSeconds at 0 a single frame is enough for the answer.
    Step();
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0].second, "UserCancelled");
}

TEST_F(StoreTest, FailureReasonNamesReadBack) {
    // Walks the values 0 to 7 through name and back; a reason added after 7 needs a higher bound
    // here.
    for (int i = 0; i <= 7; ++i) {
        auto reason = static_cast<sdk::PurchaseFailureReason>(i);
        EXPECT_EQ(sdk::ParsePurchaseFailureReason(sdk::PurchaseFailureReasonName(reason)), reason);
    }
    // Names are matched with their exact capitals, and an unknown one gives no value instead of a
    // default.
    EXPECT_EQ(sdk::ParsePurchaseFailureReason("usercancelled"), std::nullopt);
}

} // namespace
