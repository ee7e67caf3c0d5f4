/*
 * Checks how the settings file becomes the settings object. A test writes JSON to the path that
 * SdkSettings reports, calls Reload and reads the result through settings(). The write has to come
 * first, since Reload is the step that takes the new text in. One test covers valid values for
 * several sections, the other wrong names, wrong kinds of value and text that is not JSON, which
 * end in a default and a logged message.
 */
#include "SdkTest.h"

#include "sdk/Sdk.h"

#include <gtest/gtest.h>

namespace {

using SdkSettingsTest = sdktest::SdkTest;

TEST_F(SdkSettingsTest, TheSettingsFileChoosesEveryOutcome) {
    WriteFile(sdk::SdkSettings::filePath(), R"({
      "network": {"reachability": "NotReachable"},
      "ads": {"interstitialLoad": "hang", "interstitialShow": "showFailed", "rewardedShow": "closedEarly",
              "rewardedAvailable": false, "rewardedSkippable": false, "loadSeconds": 0.5,
              "cappedPlacements": ["FreeKeys"], "placementCaps": {"FreeCrystals": {"limit": 3, "hours": 12}}},
      "analytics": {"appsFlyerFails": true, "devToDevBufferSize": 4},
      "social": {"vk": {"outcome": "cancel", "seconds": 2}, "apple": {"outcome": "failure", "error": "denied"},
                 "facebook": {"account": {"id": "fb-1", "name": "Bo"}}},
      "store": {"init": "failure", "purchase": "hang"},
      "notifications": {"bannerSeconds": 2.5}
    })");
    sdk::SdkSettings::Reload();
    const sdk::SdkSettings& s = settings();
    EXPECT_EQ(s.reachability, sdk::NetworkReachability::NotReachable);
    EXPECT_EQ(s.ads.interstitialLoad, sdk::Outcome::Hang);
    EXPECT_EQ(s.ads.interstitialShow, sdk::AdShowOutcome::ShowFailed);
    EXPECT_EQ(s.ads.rewardedShow, sdk::AdShowOutcome::ClosedEarly);
    EXPECT_FALSE(s.ads.rewardedAvailable);
    EXPECT_FALSE(s.ads.rewardedSkippable);
    EXPECT_DOUBLE_EQ(s.ads.loadSeconds, 0.5);
    EXPECT_EQ(s.ads.cappedPlacements, std::vector<std::string>{"FreeKeys"});
    // This has to stop the test when the key is absent, because at() below would throw.
    ASSERT_EQ(s.ads.placementCaps.count("FreeCrystals"), 1u);
    EXPECT_EQ(s.ads.placementCaps.at("FreeCrystals").limit, 3);
    EXPECT_DOUBLE_EQ(s.ads.placementCaps.at("FreeCrystals").hours, 12);
    EXPECT_TRUE(s.analytics.appsFlyerFails);
    EXPECT_EQ(s.analytics.devToDevBufferSize, 4);
    EXPECT_EQ(s.social.vk.outcome, sdk::Outcome::Cancel);
    EXPECT_DOUBLE_EQ(s.social.vk.seconds, 2);
    EXPECT_EQ(s.social.apple.outcome, sdk::Outcome::Failure);
    EXPECT_EQ(s.social.apple.error, "denied");
    // The account is optional, so its presence is asserted before the arrow reads through it.
    ASSERT_TRUE(s.social.facebook.account.has_value());
    EXPECT_EQ(s.social.facebook.account->id, "fb-1");
    EXPECT_EQ(s.social.playGames.outcome, sdk::Outcome::Success) << "what the file leaves out keeps its default";
    EXPECT_EQ(s.store.init, sdk::Outcome::Failure);
    // A purchase has no Outcome value: "hang" sets this flag, while a reason name such as
    // UserCancelled goes into purchaseFailure.
    EXPECT_TRUE(s.store.purchaseHangs);
    EXPECT_DOUBLE_EQ(s.notifications.bannerSeconds, 2.5);
}

TEST_F(SdkSettingsTest, BadSettingsFallBackToTheDefaultsWithAWarning) {
    struct Case {
        const char* file;
        const char* warning;
    };
    const Case cases[] = {
        {R"({"ads": {"rewardedShow": "sometimes"}})", "ads.rewardedShow is not one of the known names"},
        {R"({"social": {"vk": {"seconds": "two"}}})", "social.vk.seconds has the wrong kind of value"},
        {R"({"store": {"purchase": "Refunded"}})", "store.purchase is neither success, hang nor a failure reason name"},
        {R"({"ads": {"cappedPlacements": ["FreeKeys", 3]}})", "ads.cappedPlacements holds an entry that is not a text"},
    };
    for (const Case& c : cases) {
        // Clearing the log per case makes the count of one belong to this file alone.
        log.Clear();
        WriteFile(sdk::SdkSettings::filePath(), c.file);
        sdk::SdkSettings::Reload();
        EXPECT_EQ(log.Count(engine::LogType::Warning, c.warning), 1u) << c.file;
    }
    // Still the result of the last case: the number 3 was skipped and the text beside it kept. A
    // case added after it would change what is read here.
    EXPECT_EQ(settings().ads.cappedPlacements, std::vector<std::string>{"FreeKeys"});

    WriteFile(sdk::SdkSettings::filePath(), "{\"ads\": ");
    // Announced before Reload, because the message is logged during that call.
    ExpectLogged("settings.json is not a JSON object");
    sdk::SdkSettings::Reload();
    EXPECT_EQ(settings().ads.rewardedShow, sdk::AdShowOutcome::Completed);
    EXPECT_TRUE(std::filesystem::exists(sdk::SdkSettings::filePath())) << "the developer's file is left where it is";
}

} // namespace
