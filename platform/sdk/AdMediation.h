#pragma once
// Stand-in for the ad mediation SDK: interstitials and rewarded videos with placements and capping.
//
// Init starts the SDK with the app's key for the given ad units. Interstitials are loaded on request
// (LoadInterstitial) and take ads.loadSeconds; rewarded videos load by themselves after Init and again
// after each show, and availability follows ads.rewardedAvailable and the network. A shown ad is an
// AdScreen over the game for ads.interstitialSeconds or ads.rewardedSeconds of step time; its close
// button (when the ad is skippable) ends it early, and a rewarded video closed early gives no reward.
// All events are raised on the main thread in the Input phase of a later frame, never inside the call.
//
// Event order of a rewarded video watched to the end: rewardedOpened, rewardedStarted,
// rewardedAvailabilityChanged(false), ... rewardedEnded, rewarded(placement), rewardedClosed; closed
// early: rewardedOpened, rewardedStarted, rewardedAvailabilityChanged(false), ... rewardedClosed.
// An interstitial: interstitialOpened, interstitialShowSucceeded, [interstitialClicked], interstitialClosed.
//
// Every shown ad is one line of <persistent data>/sdk/ads/impressions.jsonl:
//   {"time": "<UTC>", "unit": "interstitial" | "rewardedVideo", "placement": "...",
//    "result": "completed" | "closedEarly", "clicks": 0}
// The lines of rewarded videos also count towards placement capping (ads.placementCaps) across launches.
#include "engine/Event.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace sdk {

enum class AdUnit : int32_t { RewardedVideo = 0, Interstitial = 1 };

struct AdError {
    int32_t code = 0;
    std::string description;
};

struct AdPlacement {
    std::string placementName;
    std::string rewardName;
    int32_t rewardAmount = 0;
};

struct AdEvents {
    engine::Event<> interstitialReady;
    engine::Event<const AdError&> interstitialLoadFailed;
    engine::Event<> interstitialShowSucceeded;
    engine::Event<const AdError&> interstitialShowFailed;
    engine::Event<> interstitialClicked;
    engine::Event<> interstitialOpened;
    engine::Event<> interstitialClosed;

    engine::Event<> rewardedOpened;
    engine::Event<> rewardedClosed;
    engine::Event<bool> rewardedAvailabilityChanged;
    engine::Event<> rewardedStarted;
    engine::Event<> rewardedEnded;
    engine::Event<const AdPlacement&> rewarded;
    engine::Event<const AdError&> rewardedShowFailed;
};

class AdMediation {
public:
    /// Error codes of AdError.
    static constexpr int32_t kNotInitialised = 508;
    static constexpr int32_t kNoFill = 509;
    static constexpr int32_t kShowFailed = 510;
    static constexpr int32_t kNoInternet = 520;
    static constexpr int32_t kCapped = 524;

    /// Events come on the main thread either way; the flag is kept for ValidateIntegration.
    static void SetClientSideCallbacks(bool enabled);
    /// Starts the SDK; an empty key leaves it stopped (with an error that does not show keys).
    static void Init(std::string_view appKey, const std::vector<AdUnit>& units);
    static bool isInitialized();
    /// Logs what the SDK was started with (units, callbacks), never the key.
    static void ValidateIntegration();
    /// While paused, a shown ad's clock stands still.
    static void OnApplicationPause(bool paused);
    static bool isPaused();

    static void LoadInterstitial();
    static bool IsInterstitialReady();
    static void ShowInterstitial(std::string_view placement = "DefaultInterstitial");

    static bool IsRewardedVideoAvailable();
    static bool IsRewardedVideoPlacementCapped(std::string_view placement);
    static void ShowRewardedVideo(std::string_view placement = "DefaultRewardedVideo");

    static AdEvents& events();

    /// True from a show request until the ad closed (also for a show that hangs).
    static bool isShowing();
    /// The close button of the shown ad (tests; does nothing when the ad is not skippable).
    static void SkipShownAd();
    /// A tap on the shown ad's body.
    static void ClickShownAd();

    static std::filesystem::path impressionsPath();
    static void Reset();

    // Called by the ad screen.
    static void OnScreenEnded(bool completed);
    static void OnScreenClicked();
    static void OnScreenLost();
};

} // namespace sdk
