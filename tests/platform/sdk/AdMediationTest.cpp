/*
 * Runs AdMediation through loading, showing, capping and failing ads, with durations and outcomes
 * dictated by the settings. A test normally calls Start, asks for an ad, lets time pass with Wait
 * or Step, and then compares the event names gathered in a shared list. Finished shows are also
 * read back from the impressions file. Events arrive on a later frame than the call that causes
 * them, so a Step or Wait has to come between the call and the check. The second fixture adds an
 * offscreen display and judges by pixels whether the ad covers the game.
 */
#include "SdkTest.h"

#include "sdk/AdMediation.h"
#include "sdk/AdScreen.h"

#include "engine/GameObject.h"

#include "ui/Canvas.h"
#include "ui/EventSystem.h"
#include "ui/Image.h"
#include "ui/Input.h"
#include "ui/RectTransform.h"
#include "ui/render/Display.h"

#include <gtest/gtest.h>

namespace {

/// Records every ad event by name, in order.
class AdMediationTest : public sdktest::SdkTest {
protected:
    // The base set-up comes first, then the durations from which the waits in the tests are worked
    // out: 1 second to load, 5 for an interstitial, 10 for a rewarded video. Changing one of them
    // means recalculating those waits.
    void SetUp() override {
        SdkTest::SetUp();
        settings().ads.loadSeconds = 1;
        settings().ads.interstitialSeconds = 5;
        settings().ads.rewardedSeconds = 10;
        auto& e = sdk::AdMediation::events();
        Record(e.interstitialReady, "interstitialReady");
        Record(e.interstitialShowSucceeded, "interstitialShowSucceeded");
        Record(e.interstitialClicked, "interstitialClicked");
        Record(e.interstitialOpened, "interstitialOpened");
        Record(e.interstitialClosed, "interstitialClosed");
        Record(e.rewardedOpened, "rewardedOpened");
        Record(e.rewardedClosed, "rewardedClosed");
        Record(e.rewardedStarted, "rewardedStarted");
        Record(e.rewardedEnded, "rewardedEnded");
        // Failures carry their code in the same string, as in "interstitialShowFailed 509", so one
        // list comparison checks order, name and code together.
        e.interstitialLoadFailed.AddListener([this](const sdk::AdError& r) { Add("interstitialLoadFailed", r); });
        e.interstitialShowFailed.AddListener([this](const sdk::AdError& r) { Add("interstitialShowFailed", r); });
        e.rewardedShowFailed.AddListener([this](const sdk::AdError& r) { Add("rewardedShowFailed", r); });
        e.rewardedAvailabilityChanged.AddListener([this](bool a) { seen.push_back(a ? "available" : "unavailable"); });
        e.rewarded.AddListener([this](const sdk::AdPlacement& p) { seen.push_back("rewarded " + p.placementName); });
    }
    void Record(engine::Event<>& event, std::string name) {
        // The name is captured by value because the parameter is gone by the time the event is
        // raised.
        event.AddListener([this, name] { seen.push_back(name); });
    }
    void Add(const std::string& name, const sdk::AdError& error) {
        seen.push_back(name + " " + std::to_string(error.code));
    }
    void Start() {
        sdk::AdMediation::SetClientSideCallbacks(true);
        sdk::AdMediation::Init("1a2b3c4d", {sdk::AdUnit::RewardedVideo, sdk::AdUnit::Interstitial});
        // Slightly more than the 1 second load, so a rewarded video is on offer afterwards and
        // "available" is already in the list. Tests therefore clear the list or expect that entry
        // first. An interstitial still needs its own LoadInterstitial call.
        Wait(1.2);
    }
    // Reads the file again on each call, so a result kept in a variable does not grow with later
    // shows.
    std::vector<nlohmann::json> Impressions() { return sdk::SdkFiles::ReadLines(sdk::AdMediation::impressionsPath()); }

    std::vector<std::string> seen;
};

using Seen = std::vector<std::string>;

TEST_F(AdMediationTest, AnInterstitialLoadsThenShowsThenClosesWithItsEventsInOrder) {
    Start();
    sdk::AdMediation::LoadInterstitial();
    EXPECT_FALSE(sdk::AdMediation::IsInterstitialReady());
    Wait(1);
    ASSERT_TRUE(sdk::AdMediation::IsInterstitialReady());
    // Drops the entries from start-up and loading, so that the comparisons below begin with the
    // show.
    seen.clear();

    sdk::AdMediation::ShowInterstitial("Startup");
    EXPECT_TRUE(seen.empty()) << "nothing is raised inside the call";
    // Readiness is used up at once by the show call, while the events wait for the next frame.
    EXPECT_FALSE(sdk::AdMediation::IsInterstitialReady());
    Step();
    EXPECT_EQ(seen, (Seen{"interstitialOpened", "interstitialShowSucceeded"}));
    sdk::AdMediation::ClickShownAd();
    Wait(5);
    EXPECT_EQ(seen, (Seen{"interstitialOpened", "interstitialShowSucceeded", "interstitialClicked", "interstitialClosed"}));
    EXPECT_FALSE(sdk::AdMediation::isShowing());
    auto lines = Impressions();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["unit"], "interstitial");
    EXPECT_EQ(lines[0]["placement"], "Startup");
    EXPECT_EQ(lines[0]["result"], "completed");
    EXPECT_EQ(lines[0]["clicks"], 1);
}

TEST_F(AdMediationTest, InterstitialsThatAreNotReadyFailToShow) {
    Start();
    // Nothing has been loaded yet, so this show is refused with 509.
    sdk::AdMediation::ShowInterstitial();
    Step();
    settings().ads.interstitialLoad = sdk::Outcome::Failure;
    sdk::AdMediation::LoadInterstitial();
    Wait(1);
    // A hanging load reports neither success nor failure. After 30 seconds the list still ends
    // with the failure of the load before it.
    settings().ads.interstitialLoad = sdk::Outcome::Hang;
    sdk::AdMediation::LoadInterstitial();
    Wait(30);
    EXPECT_EQ(seen, (Seen{"available", "interstitialShowFailed 509", "interstitialLoadFailed 509"}));
    EXPECT_FALSE(sdk::AdMediation::IsInterstitialReady());
}

TEST_F(AdMediationTest, ARewardedVideoWatchedToTheEndRewardsBeforeItCloses) {
    Start();
    ASSERT_TRUE(sdk::AdMediation::IsRewardedVideoAvailable());
    seen.clear();
    sdk::AdMediation::ShowRewardedVideo("FreeCrystals");
    Step();
    EXPECT_EQ(seen, (Seen{"rewardedOpened", "rewardedStarted", "unavailable"}));
    // One frame plus 9 seconds stays below the video's 10. The next 1.5 seconds take it past the
    // end, and a further 1.5 leave room for the 1 second load of the following video.
    Wait(9);
    EXPECT_TRUE(sdk::AdMediation::isShowing()) << "still on screen before its time";
    Wait(1.5);
    EXPECT_EQ(seen, (Seen{"rewardedOpened", "rewardedStarted", "unavailable", "rewardedEnded", "rewarded FreeCrystals",
                          "rewardedClosed"}));
    Wait(1.5);
    EXPECT_TRUE(sdk::AdMediation::IsRewardedVideoAvailable()) << "the next video loads after the show";
}

TEST_F(AdMediationTest, ARewardedVideoClosedEarlyGivesNoReward) {
    Start();
    settings().ads.rewardedShow = sdk::AdShowOutcome::ClosedEarly;
    sdk::AdMediation::ShowRewardedVideo("FreeKeys");
    // By now the video has been closed early, but its successor has not finished loading. The
    // second show is refused with 509 and adds no line to the impressions.
    Wait(5.5);
    sdk::AdMediation::ShowRewardedVideo("FreeKeys");  // not available again yet
    Step();
    Seen expected = {"available", "rewardedOpened", "rewardedStarted", "unavailable", "rewardedClosed", "rewardedShowFailed 509"};
    EXPECT_EQ(seen, expected);
    ASSERT_EQ(Impressions().size(), 1u);
    EXPECT_EQ(Impressions()[0]["result"], "closedEarly");
}

TEST_F(AdMediationTest, TheCloseButtonEndsASkippableAdOnly) {
    Start();
    settings().ads.rewardedSkippable = false;
    sdk::AdMediation::ShowRewardedVideo("FreeCrystals");
    Wait(2);
    // With skipping turned off this call has no effect: the video is still up a second later, runs
    // its full time and gives its reward once.
    sdk::AdMediation::SkipShownAd();
    Wait(1);
    EXPECT_TRUE(sdk::AdMediation::isShowing());
    Wait(9);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "rewarded FreeCrystals"), 1);

    sdk::AdMediation::LoadInterstitial();
    Wait(1.2);
    sdk::AdMediation::ShowInterstitial();
    Wait(1);
    // The same call ends the interstitial after about 1 of its 5 seconds, and the impression is
    // recorded as closed early.
    sdk::AdMediation::SkipShownAd();
    Step(2);
    EXPECT_FALSE(sdk::AdMediation::isShowing());
    EXPECT_EQ(seen.back(), "interstitialClosed");
    EXPECT_EQ(Impressions().back()["result"], "closedEarly");
}

TEST_F(AdMediationTest, APlacementIsCappedByTheSettingsAndByItsCountAcrossARestart) {
    // A placement listed here is capped from the start, without having been shown. The other kind
    // of cap, below, depends on a count.
    settings().ads.cappedPlacements = {"FreeKeys"};
    // Two shows within 24 hours. The placement is open before the first and the second show and
    // capped after them; a third attempt fails with 524.
    settings().ads.placementCaps["FreeCrystals"] = {2, 24};
    settings().ads.rewardedSeconds = 1;
    Start();
    EXPECT_TRUE(sdk::AdMediation::IsRewardedVideoPlacementCapped("FreeKeys"));
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(sdk::AdMediation::IsRewardedVideoPlacementCapped("FreeCrystals"));
        sdk::AdMediation::ShowRewardedVideo("FreeCrystals");
        // Covers the 1 second video and the 1 second load of the next, so the second round has a
        // video to show.
        Wait(3);
    }
    EXPECT_TRUE(sdk::AdMediation::IsRewardedVideoPlacementCapped("FreeCrystals"));
    seen.clear();
    sdk::AdMediation::ShowRewardedVideo("FreeCrystals");
    Step();
    EXPECT_EQ(seen, (Seen{"rewardedShowFailed 524"}));

    sdk::SdkRuntime::Reset();
    // The cap is entered again after the reset, but no video is shown again. The placement is
    // still capped, so the count of two must have outlived the reset.
    settings().ads.placementCaps["FreeCrystals"] = {2, 24};
    EXPECT_TRUE(sdk::AdMediation::IsRewardedVideoPlacementCapped("FreeCrystals"));
    sdk::SdkRuntime::SetClockOffset(base::TimeSpan::FromHours(25));
    EXPECT_FALSE(sdk::AdMediation::IsRewardedVideoPlacementCapped("FreeCrystals")) << "the window has passed";
}

TEST_F(AdMediationTest, NoVideoIsOfferedWithoutFillOrInternet) {
    settings().ads.rewardedAvailable = false;
    Start();
    EXPECT_FALSE(sdk::AdMediation::IsRewardedVideoAvailable());
    // The change is picked up while running, without another Init: the video appears within the
    // 1.2 seconds. Losing the network below withdraws it in the same way.
    settings().ads.rewardedAvailable = true;
    Wait(1.2);
    EXPECT_TRUE(sdk::AdMediation::IsRewardedVideoAvailable());
    settings().reachability = sdk::NetworkReachability::NotReachable;
    Wait(1.2);
    EXPECT_FALSE(sdk::AdMediation::IsRewardedVideoAvailable());
    // Without a network the load fails with 520, not with the 509 of a load whose outcome is set
    // to fail.
    sdk::AdMediation::LoadInterstitial();
    Wait(1.2);
    EXPECT_EQ(seen, (Seen{"available", "unavailable", "interstitialLoadFailed 520"}));
}

TEST_F(AdMediationTest, AHangingShowNeverOpens) {
    Start();
    settings().ads.rewardedShow = sdk::AdShowOutcome::Hang;
    seen.clear();
    sdk::AdMediation::ShowRewardedVideo("FreeCrystals");
    Wait(30);
    EXPECT_TRUE(seen.empty());
    // The show counts as running although no opened event was raised, so isShowing does not prove
    // that the ad got as far as opening.
    EXPECT_TRUE(sdk::AdMediation::isShowing());
}

TEST_F(AdMediationTest, WithoutAnAppKeyNoAdIsServed) {
    // The expectation is placed before the call that writes the message.
    ExpectLogged("[Ads] no app key given");
    sdk::AdMediation::Init("", {sdk::AdUnit::Interstitial});
    EXPECT_FALSE(sdk::AdMediation::isInitialized());
    sdk::AdMediation::LoadInterstitial();
    Step();
    EXPECT_EQ(seen, (Seen{"interstitialLoadFailed 508"}));
}

TEST_F(AdMediationTest, ThePausedAppHoldsTheAdsClock) {
    Start();
    sdk::AdMediation::ShowRewardedVideo("FreeCrystals");
    Step();
    sdk::AdMediation::OnApplicationPause(true);
    // Twice the length of the video passes while paused, and none of it counts. After resuming,
    // 10.5 seconds are enough to finish it.
    Wait(20);
    EXPECT_TRUE(sdk::AdMediation::isShowing());
    sdk::AdMediation::OnApplicationPause(false);
    Wait(10.5);
    EXPECT_FALSE(sdk::AdMediation::isShowing());
}

/// The shown ad as a player sees it: a screen over the game in an offscreen frame.
class AdScreenTest : public AdMediationTest {
protected:
    void SetUp() override {
        AdMediationTest::SetUp();
        ui::Input::Reset();
        ui::DisplayOptions o;
        o.mode = ui::DisplayMode::Offscreen;
        // The display is opened before the canvas is created. If that fails, the fatal assertion
        // leaves SetUp and GoogleTest skips the test body.
        ASSERT_TRUE(ui::Display::Open(o));
        engine::GameObject::Create("EventSystem")->AddComponent<ui::EventSystem>();
        // The game: a plain red canvas.
        auto* game = engine::GameObject::Create("Game")->AddComponent<ui::Canvas>();
        auto* image = engine::GameObject::Create("Backdrop", game->transform())->AddComponent<ui::Image>();
        ui::RectTransform* rt = ui::RectOf(image->gameObject());
        // Anchors at opposite corners with zero offsets stretch the image over its whole parent,
        // so the sampled pixel is red whenever nothing covers the game.
        rt->SetAnchors({0, 0}, {1, 1});
        rt->SetOffsetMin({0, 0});
        rt->SetOffsetMax({0, 0});
        image->color = engine::Color::red();
    }
    void TearDown() override {
        AdMediationTest::TearDown();
        ui::Display::Close();
        ui::Input::Reset();
    }
    // Samples the middle of the width but a quarter of the height: (270, 240) on a 540x960
    // display.
    engine::Color32 Middle() { return ui::Display::ReadPixel(ui::Display::width() / 2, ui::Display::height() / 4); }
};

TEST_F(AdScreenTest, TheShownAdCoversTheGameAndClosesAfterItsTime) {
    Start();
    Step();
    EXPECT_EQ(Middle(), (engine::Color32{255, 0, 0, 255}));
    sdk::AdMediation::ShowRewardedVideo("FreeCrystals");
    Step(2);
    engine::Color32 covered = Middle();
    // The backdrop alone has a red value of 255, so a value under 60 shows that something else is
    // drawn there.
    EXPECT_LT(covered.r, 60) << "the ad's screen is over the game";
    ASSERT_TRUE(ui::Display::SaveFrame((persistent.path() / "ad.png").string()));
    Wait(9.5);
    EXPECT_LT(Middle().r, 60);
    Wait(1);
    EXPECT_EQ(Middle(), (engine::Color32{255, 0, 0, 255}));
    EXPECT_FALSE(sdk::AdMediation::isShowing());
}

TEST_F(AdScreenTest, TappingTheCloseButtonSkipsTheAd) {
    Start();
    sdk::AdMediation::LoadInterstitial();
    Wait(1.2);
    sdk::AdMediation::ShowInterstitial();
    Step(2);
    // The close button sits in the top right corner; screen points count from the bottom left.
    engine::Vector2 close{ui::Display::width() * 0.885f, ui::Display::height() * 0.95f};
    // Down and Up at the same point make one tap. Both are only queued here and are handled during
    // the steps that follow.
    ui::Input::QueuePointer(ui::PointerInput::Kind::Down, close);
    ui::Input::QueuePointer(ui::PointerInput::Kind::Up, close);
    Step(3);
    EXPECT_FALSE(sdk::AdMediation::isShowing());
    EXPECT_EQ(seen.back(), "interstitialClosed");
    EXPECT_EQ(Middle(), (engine::Color32{255, 0, 0, 255}));
}

} // namespace
