/*
 * Sends events to three analytics services and reads back the JSON lines they write. AppsFlyer
 * writes at the call, while DevToDev gathers events and writes them when its buffer fills, when it
 * is flushed or when the app quits. DevToDev tests therefore flush before reading the file, and
 * the failure tests switch one service off to see that the other still delivers. The remaining
 * tests cover bad or absent keys, and check that keys stay out of the log.
 */
#include "SdkTest.h"

#include "sdk/AppsFlyer.h"
#include "sdk/DevToDev.h"
#include "sdk/Facebook.h"
#include "sdk/SdkConfig.h"

#include "engine/Application.h"

#include <gtest/gtest.h>

using nlohmann::json;

namespace {

class AnalyticsTest : public sdktest::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        // DevToDev is started for each test with the configured keys. AppsFlyer gets no such call
        // here: sending an event is enough.
        sdk::DevToDev::Initialize(sdk::SdkConfig::Value("devToDev", "appId"), sdk::SdkConfig::Value("devToDev", "secretKey"));
    }
    // These helpers read the file afresh, so a test can call them before and after a flush to see
    // the difference.
    std::vector<json> AppsFlyerLines() { return sdk::SdkFiles::ReadLines(sdk::AppsFlyer::filePath()); }
    std::vector<json> DevToDevLines() { return sdk::SdkFiles::ReadLines(sdk::DevToDev::filePath()); }
};

TEST_F(AnalyticsTest, BothProvidersWriteTheirEventsAsJsonLines) {
    sdk::AppsFlyer::SendEvent("pur_crystals_100", {{"af_revenue", "0.99"}, {"af_currency", "USD"}});
    sdk::AppsFlyer::SendEvent("all_purchases", {});
    sdk::CustomEventParams params;
    params.AddParam("Place", "Menu");
    sdk::DevToDev::CustomEvent("EnterShop", params);
    sdk::DevToDev::SendBufferedEvents();

    auto af = AppsFlyerLines();
    ASSERT_EQ(af.size(), 2u);
    EXPECT_EQ(af[0]["event"], "pur_crystals_100");
    EXPECT_EQ(af[0]["values"], (json{{"af_revenue", "0.99"}, {"af_currency", "USD"}}));
    // An event without values is still written with an empty object, not with null or an absent
    // field.
    EXPECT_EQ(af[1]["values"], json::object());
    auto dtd = DevToDevLines();
    ASSERT_EQ(dtd.size(), 1u);
    EXPECT_EQ(dtd[0]["kind"], "custom");
    EXPECT_EQ(dtd[0]["name"], "EnterShop");
    EXPECT_EQ(dtd[0]["params"], (json{{"Place", "Menu"}}));
}

TEST_F(AnalyticsTest, AFailingAttributionServiceDoesNotStopTheOtherProvider) {
    settings().analytics.appsFlyerFails = true;
    sdk::AppsFlyer::SendEvent("rw_ads", {});
    sdk::DevToDev::CustomEvent("AdViewed");
    sdk::DevToDev::SendBufferedEvents();

    EXPECT_TRUE(AppsFlyerLines().empty());
    // The refused event costs one warning and no exception. It leaves no line in the AppsFlyer
    // file, and the DevToDev event sent after it arrives as usual.
    EXPECT_EQ(log.Count(engine::LogType::Warning, "[AppsFlyer] event rw_ads was not sent"), 1u);
    ASSERT_EQ(DevToDevLines().size(), 1u);
}

TEST_F(AnalyticsTest, AFailingAnalyticsServiceKeepsItsBatchForLaterAndTheOtherStillSends) {
    settings().analytics.devToDevFails = true;
    sdk::DevToDev::CustomEvent("GameStart");
    sdk::AppsFlyer::SendEvent("int_ads", {});
    sdk::DevToDev::SendBufferedEvents();
    EXPECT_TRUE(DevToDevLines().empty());
    // A failed flush keeps the event in the buffer. Once the service works again, the next flush
    // writes both events, oldest first.
    EXPECT_EQ(sdk::DevToDev::bufferedCount(), 1u);
    EXPECT_EQ(AppsFlyerLines().size(), 1u);

    settings().analytics.devToDevFails = false;
    sdk::DevToDev::CustomEvent("LoadingGame");
    sdk::DevToDev::SendBufferedEvents();
    auto lines = DevToDevLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["name"], "GameStart");
    EXPECT_EQ(lines[1]["name"], "LoadingGame");
}

TEST_F(AnalyticsTest, EventsStayBufferedUntilTheBatchIsFullOrTheAppQuits) {
    // With a size of 3, "a" and "b" wait, and "c" writes the three together and empties the
    // buffer. "d" then waits alone until Quit brings the file to 4 lines.
    settings().analytics.devToDevBufferSize = 3;
    sdk::DevToDev::CustomEvent("a");
    sdk::DevToDev::CustomEvent("b");
    EXPECT_TRUE(DevToDevLines().empty());
    sdk::DevToDev::CustomEvent("c");
    EXPECT_EQ(DevToDevLines().size(), 3u);
    EXPECT_EQ(sdk::DevToDev::bufferedCount(), 0u);

    sdk::DevToDev::CustomEvent("d");
    engine::Application::Quit();
    // There is no Step in between, so the flush has to happen inside Quit itself.
    EXPECT_EQ(DevToDevLines().size(), 4u);
}

TEST_F(AnalyticsTest, ProgressionsAndPurchasesAreWrittenWithEveryField) {
    sdk::ProgressionEventParams shop;
    shop.source = "Game";
    shop.spent = {{"crystals_100", 100}};
    shop.earned = {{"gp.1", 100}};
    shop.successfulCompletion = true;
    sdk::DevToDev::StartProgressionEvent("Shop", shop);
    sdk::DevToDev::EndProgressionEvent("Shop", shop);
    sdk::DevToDev::InAppPurchase("PayedCloth", "Hair", 1, 30, "Crystals");
    sdk::DevToDev::RealPayment("GPA.1", 0.99f, "crystals_100100", "USD");
    sdk::DevToDev::SendBufferedEvents();

    auto lines = DevToDevLines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["kind"], "progressionStart");
    EXPECT_EQ(lines[1]["kind"], "progressionEnd");
    EXPECT_EQ(lines[1]["source"], "Game");
    EXPECT_EQ(lines[1]["spent"], (json{{"crystals_100", 100}}));
    EXPECT_EQ(lines[1]["earned"], (json{{"gp.1", 100}}));
    EXPECT_EQ(lines[1]["successfulCompletion"], true);
    // Comparing the whole object also catches surplus fields. The time depends on the clock, so
    // the expected value is borrowed from the line itself.
    EXPECT_EQ(lines[2], (json{{"kind", "inAppPurchase"}, {"purchaseId", "PayedCloth"}, {"purchaseType", "Hair"},
                              {"purchaseAmount", 1}, {"purchasePrice", 30}, {"purchaseCurrency", "Crystals"},
                              {"time", lines[2]["time"]}}));
    EXPECT_EQ(lines[3]["kind"], "realPayment");
    EXPECT_EQ(lines[3]["inAppName"], "crystals_100100");
    // The price is passed as a float, so it is compared as one: 0.99f widened to a double is not
    // exactly 0.99.
    EXPECT_FLOAT_EQ(lines[3]["price"].get<float>(), 0.99f);
}

TEST_F(AnalyticsTest, KeysOfTheWrongShapeStopTheServiceWithoutShowingThem) {
    // Each pair spoils one half: first the id, then the key. Either fault alone must stop the
    // service.
    const char* cases[][2] = {{"not-a-guid", "Ab11Vt28Ys56Bs24Gd98Bk59Ce49Hk33"},
                              {"8f14e45f-ceea-467a-9575-6d7c0d1f2a3b", "short-secret"}};
    for (auto& c : cases) {
        // Clearing limits the search below to messages written in this round.
        log.Clear();
        sdk::DevToDev::Initialize(c[0], c[1]);
        // SetUp had already started the service, so a refused Initialize also ends the earlier
        // good state. Events sent afterwards are dropped, not buffered.
        EXPECT_FALSE(sdk::DevToDev::isInitialized());
        sdk::DevToDev::CustomEvent("GameStart");
        EXPECT_EQ(sdk::DevToDev::bufferedCount(), 0u);
        for (const auto& e : log.entries()) {
            EXPECT_EQ(e.message.find(c[0]), std::string::npos) << e.message;
            EXPECT_EQ(e.message.find(c[1]), std::string::npos) << e.message;
        }
    }
}

TEST_F(AnalyticsTest, AttributionWithoutConfiguredKeysSendsNothing) {
    WriteFile(data.path() / "config" / "sdk.json", R"({"devToDev": {}})");
    // The reset follows the file change, so the services start over with a configuration that has
    // no AppsFlyer section.
    sdk::SdkRuntime::Reset();
    sdk::AppsFlyer::SendEvent("rw_ads", {});
    EXPECT_FALSE(sdk::AppsFlyer::isInitialized());
    EXPECT_TRUE(AppsFlyerLines().empty());
    EXPECT_TRUE(log.Contains("appsFlyer.devKey is not set"));
}

TEST_F(AnalyticsTest, NoConfiguredSecretEverReachesTheLog) {
    sdk::AppsFlyer::SendEvent("rw_ads", {});
    sdk::Facebook::Init();
    // Initialisation finishes on a frame, so without this step the next call would take the
    // uninitialised path.
    Step();
    sdk::Facebook::LogAppEvent("fb_mobile_purchase", 4.99f);
    sdk::DevToDev::CustomEvent("GameStart");
    sdk::DevToDev::SendBufferedEvents();
    for (const auto& e : log.entries()) {
        // The search looks for these literals, so they must match the configured keys. With other
        // keys in the configuration the loop would pass without checking them.
        for (const char* secret : {"devkey-for-tests", "Ab11Vt28Ys56Bs24Gd98Bk59Ce49Hk33", "1234567890"}) {
            EXPECT_EQ(e.message.find(secret), std::string::npos) << e.message;
        }
    }
}

TEST_F(AnalyticsTest, AppEventsOfTheSocialLibraryNeedItInitialised) {
    sdk::Facebook::LogAppEvent("fb_mobile_purchase", 4.99f);
    EXPECT_EQ(log.Count(engine::LogType::Warning, "SDK is not initialised"), 1u);
    bool completed = false;
    sdk::Facebook::Init([&] { completed = true; });
    EXPECT_FALSE(sdk::Facebook::IsInitialized());
    Step();
    EXPECT_TRUE(completed);
    sdk::Facebook::LogAppEvent("fb_mobile_purchase", 4.99f, {{"fb_currency", "USD"}});
    auto lines = sdk::SdkFiles::ReadLines(sdk::Facebook::eventsPath());
    // One line, not two: the event logged before initialisation was dropped with a warning and was
    // not sent later.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "fb_mobile_purchase");
    EXPECT_FLOAT_EQ(lines[0]["valueToSum"].get<float>(), 4.99f);
    EXPECT_EQ(lines[0]["params"], (json{{"fb_currency", "USD"}}));
}

} // namespace
