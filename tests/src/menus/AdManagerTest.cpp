// The scene shell's ad facade over the ad SDK's stand-in: without an adapter, rewarded videos watched or
// closed early, what keeps a video from showing, interstitials, SDK failures, a disabled adapter, and
// the one facade that survives later scenes.
#include "menus/AdManager.h"
#include "menus/IronSourceController.h"

#include "platform/sdk/SdkTest.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "sdk/AdMediation.h"

#include <memory>
#include <string>

namespace Talewind::Advertisement {
namespace {

class AdManagerTest : public sdktest::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        settings().ads.loadSeconds = 1;
        settings().ads.interstitialSeconds = 3;
        settings().ads.rewardedSeconds = 5;
        // Filled through a mutable pointer first, because the fixture and the adapter hold the
        // configuration as const.
        auto content = std::make_shared<Configs::ConfigData>();
        content->advertisement.androidKey = "1a2b3c4d";
        config = content;
    }
    /// The facade with its adapter on one object, as a scene sets them up before they wake.
    IronSourceController* MakeAds() {
        engine::GameObject* go = engine::GameObject::Create("Ads");
        // While the object is inactive neither component wakes, so the adapter has its
        // configuration and the facade its adapter before activation wakes them together.
        go->SetActive(false);
        auto* facade = go->AddComponent<AdManager>();
        auto* made = go->AddComponent<IronSourceController>();
        made->config = config;
        facade->adController = made;
        go->SetActive(true);
        return made;
    }
    /// MakeAds started, with a video and an interstitial loaded.
    void StartAds() {
        adapter = MakeAds();
        Step();
        // Loading takes 1 s, so after 1.2 s both kinds of ad are ready unless a test has set
        // something against it.
        Wait(1.2);
    }
    /// Asks for a rewarded video through the facade, counting its two outcomes, and waits until it closed.
    void Watch() {
        AdManager::Instance()->ShowRewarded([this] { ++finished; }, [this] { ++unfinished; });
        // With 5 s per video this waits 5.5 s. It waits as long when nothing was shown, which
        // gives a wrong, late callback time to be counted.
        Wait(settings().ads.rewardedSeconds + 0.5);
    }

    std::shared_ptr<const Configs::ConfigData> config;
    IronSourceController* adapter = nullptr;
    int finished = 0;
    int unfinished = 0;
};

TEST_F(AdManagerTest, WithoutAnAdapterEveryCallLogsAndNothingIsShown) {
    ExpectLogged(AdManager::kNoAdapter);
    // No scene has set up a facade here, so asking for the instance creates one on an object of
    // its own, without an adapter.
    AdManager* ads = AdManager::Instance();
    EXPECT_EQ(ads->gameObject()->name, "[AdManager]");
    EXPECT_FALSE(ads->CanShowRewarded());
    EXPECT_FALSE(ads->CanShowInterstitial());
    ads->ShowRewarded([this] { ++finished; }, [this] { ++unfinished; });
    ads->ShowInterstitial();
    Wait(2);
    EXPECT_FALSE(sdk::AdMediation::isShowing());
    EXPECT_EQ(finished + unfinished, 0);
    // Two questions and two show calls, each logging the error once, make four.
    EXPECT_EQ(log.Count(engine::LogType::Error, "adController not set"), 4u);
}

TEST_F(AdManagerTest, AWatchedVideoCallsFinishedOnceAndOneClosedEarlyCallsCloseUnfinished) {
    StartAds();
    EXPECT_EQ(log.Count(engine::LogType::Log, "[Ads] integration: started"), 1u) << "the integration check ran";
    ASSERT_TRUE(AdManager::Instance()->CanShowRewarded());
    Watch();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(unfinished, 0);
    EXPECT_FALSE(adapter->isVideoFinished) << "cleared once the video closed";
    // The outcome is read when a video is shown, so changing it between two shows affects the
    // second alone. The wait after it covers the loading of that next video.
    settings().ads.rewardedShow = sdk::AdShowOutcome::ClosedEarly;
    Wait(1.2);
    ASSERT_TRUE(AdManager::Instance()->CanShowRewarded());
    Watch();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(unfinished, 1);
    // One line is written per video shown, the one closed early included, hence two.
    const auto shows = sdk::SdkFiles::ReadLines(sdk::AdMediation::impressionsPath());
    ASSERT_EQ(shows.size(), 2u);
    EXPECT_EQ(shows[0].at("placement"), "FreeCrystals");
}

/// What keeps a rewarded video from showing.
struct NoVideo {
    const char* name;
    // Changes the settings before the adapter exists, so that the cause holds from its very first
    // request.
    std::function<void(sdk::SdkSettings&)> set;
};

// Found by GoogleTest through argument lookup; a failure then prints the cause's name instead of
// the raw bytes of the struct.
void PrintTo(const NoVideo& c, std::ostream* os) { *os << c.name; }

class AdManagerNoVideo : public AdManagerTest, public ::testing::WithParamInterface<NoVideo> {};

TEST_P(AdManagerNoVideo, NothingShowsAndNeitherCallbackRuns) {
    GetParam().set(settings());
    StartAds();
    EXPECT_FALSE(AdManager::Instance()->CanShowRewarded());
    // The video is asked for although the facade has just said no: the show call itself has to
    // refuse, and not rely on callers asking first.
    Watch();
    EXPECT_FALSE(sdk::AdMediation::isShowing());
    EXPECT_EQ(finished + unfinished, 0);
    EXPECT_TRUE(sdk::SdkFiles::ReadLines(sdk::AdMediation::impressionsPath()).empty());
}

// The causes lie in three places: the network, the supply of videos, and the cap on FreeCrystals,
// the placement that the rewarded videos use. The name given to a row ends up in the test's name,
// so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Causes, AdManagerNoVideo,
    ::testing::Values(NoVideo{"Offline", [](sdk::SdkSettings& s) { s.reachability = sdk::NetworkReachability::NotReachable; }},
                      NoVideo{"NoFill", [](sdk::SdkSettings& s) { s.ads.rewardedAvailable = false; }},
                      NoVideo{"Capped", [](sdk::SdkSettings& s) { s.ads.cappedPlacements = {"FreeCrystals"}; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdManagerTest, AClosedInterstitialStartsLoadingTheNext) {
    StartAds();
    ASSERT_TRUE(AdManager::Instance()->CanShowInterstitial());
    AdManager::Instance()->ShowInterstitial();
    EXPECT_TRUE(sdk::AdMediation::isShowing());
    // The interstitial on screen is used up and its successor is not requested until it closes.
    EXPECT_FALSE(AdManager::Instance()->CanShowInterstitial());
    Wait(settings().ads.interstitialSeconds + 0.2);
    ASSERT_FALSE(sdk::AdMediation::isShowing());
    // Loading starts again at the close and takes 1 s, so this second wait is needed before the
    // next one is ready.
    Wait(1.2);
    EXPECT_TRUE(AdManager::Instance()->CanShowInterstitial());
}

TEST_F(AdManagerTest, SdkFailuresAreWarnedWithTheComponentsNameAndCallNothing) {
    settings().ads.interstitialLoad = sdk::Outcome::Failure;
    // Here the video loads normally and fails only when shown, which is why CanShowRewarded is
    // still true below.
    settings().ads.rewardedShow = sdk::AdShowOutcome::ShowFailed;
    StartAds();
    EXPECT_EQ(log.Count(engine::LogType::Warning, "[Ads] InterstitialAdLoadFailedEvent error:"), 1u);
    ASSERT_TRUE(AdManager::Instance()->CanShowRewarded());
    Watch();
    EXPECT_EQ(log.Count(engine::LogType::Warning, "[Ads] RewardedVideoAdShowFailedEvent error:"), 1u);
    // A failed show counts as neither watched nor closed early, so the caller hears nothing.
    EXPECT_EQ(finished + unfinished, 0);
}

TEST_F(AdManagerTest, AVideoClosingWhileTheAdapterIsDisabledReachesNoCallback) {
    StartAds();
    AdManager::Instance()->ShowRewarded([this] { ++finished; }, [this] { ++unfinished; });
    ASSERT_TRUE(sdk::AdMediation::isShowing());
    // The video stays on screen and ends by itself in the SDK. Only the adapter stops listening,
    // so the end is not passed on to either callback.
    adapter->SetEnabled(false);
    Wait(settings().ads.rewardedSeconds + 0.5);
    EXPECT_FALSE(sdk::AdMediation::isShowing());
    EXPECT_EQ(finished + unfinished, 0);
}

TEST_F(AdManagerTest, ASecondFacadeInALaterSceneRemovesItselfAndTheFirstKeepsItsAdapter) {
    // Both scenes build a full facade with adapter, but only the first one's adapter is kept in
    // the fixture, to be compared after the second scene has loaded.
    engine::SceneManager::RegisterScene("First", "Scenes/First", 0, [this](engine::Scene&) { adapter = MakeAds(); });
    engine::SceneManager::RegisterScene("Second", "Scenes/Second", 1, [this](engine::Scene&) { MakeAds(); });
    ASSERT_TRUE(engine::SceneManager::LoadScene("Scenes/First"));
    Wait(1.2);
    AdManager* first = AdManager::Instance();
    ASSERT_TRUE(engine::SceneManager::LoadScene("Scenes/Second"));
    Wait(1.2);
    EXPECT_EQ(AdManager::Instance(), first);
    EXPECT_EQ(engine::FindObjectsOfType<AdManager>().size(), 1u);
    // Facade and adapter share one object, so the second adapter has to disappear along with the
    // second facade.
    EXPECT_EQ(engine::FindObjectsOfType<IronSourceController>().size(), 1u);
    EXPECT_EQ(first->adController.Get(), adapter);
    EXPECT_EQ(log.Count(engine::LogType::Warning, "Init called again"), 0u) << "the SDK starts once";
    // The video loaded in the first scene is still ready, as the surviving adapter went on working
    // across the change of scene.
    EXPECT_TRUE(first->CanShowRewarded());
}

} // namespace
} // namespace Talewind::Advertisement
