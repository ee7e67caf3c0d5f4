/*
 * Connects the ad adapter interface to the mediation SDK, whose state is global and whose results
 * arrive as events. Start initialises the SDK and requests the first interstitial; each closed
 * interstitial requests the next. For a rewarded video, ShowRewarded stores the two callbacks, the
 * reward event sets a flag, and the close event uses the flag to pick which one runs.
 */
#include "menus/IronSourceController.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "sdk/AdMediation.h"
#include "sdk/SdkRuntime.h"

namespace Talewind::Advertisement {

void IronSourceController::Start() {
    // Set ahead of Init, so the option is in place when the SDK starts.
    sdk::AdMediation::SetClientSideCallbacks(true);
    Init();
}

void IronSourceController::Init() {
    // Reads `config` without a check, so it must be assigned before Start.
    sdk::AdMediation::Init(config->Advertisement().androidKey, {sdk::AdUnit::RewardedVideo, sdk::AdUnit::Interstitial});
    sdk::AdMediation::ValidateIntegration();
    sdk::AdMediation::LoadInterstitial();
}

void IronSourceController::OnApplicationPause(bool paused) { sdk::AdMediation::OnApplicationPause(paused); }

void IronSourceController::OnEnable() {
    sdk::AdEvents& events = sdk::AdMediation::events();
    auto nothing = [] {};
    // Every connection is kept so that OnDisable can end it; the handlers capturing `this` must
    // not outlive the component.
    auto add = [this](engine::EventConnection connection) { _connections.push_back(std::move(connection)); };
    add(events.interstitialReady.Connect(nothing));
    add(events.interstitialLoadFailed.Connect(
        [this](const sdk::AdError& e) { Warn("InterstitialAdLoadFailedEvent", e.description); }));
    add(events.interstitialShowSucceeded.Connect(nothing));
    add(events.interstitialShowFailed.Connect(
        [this](const sdk::AdError& e) { Warn("InterstitialAdShowFailedEvent", e.description); }));
    add(events.interstitialClicked.Connect(nothing));
    add(events.interstitialOpened.Connect(nothing));
    // A shown interstitial is used up, so the next one is requested as soon as it closes, to be
    // ready for a later call.
    add(events.interstitialClosed.Connect([] { sdk::AdMediation::LoadInterstitial(); }));
    add(events.rewardedOpened.Connect(nothing));
    add(events.rewardedClosed.Connect([this] { OnRewardedVideoClosed(); }));
    add(events.rewardedAvailabilityChanged.Connect([](bool) {}));
    add(events.rewardedStarted.Connect(nothing));
    add(events.rewardedEnded.Connect(nothing));
    add(events.rewarded.Connect([this](const sdk::AdPlacement&) { OnRewarded(); }));
    add(events.rewardedShowFailed.Connect(
        [this](const sdk::AdError& e) { Warn("RewardedVideoAdShowFailedEvent", e.description); }));
}

void IronSourceController::OnDisable() {
    for (engine::EventConnection& connection : _connections) connection.Disconnect();
    // Emptied so that enabling again starts a new list instead of adding to dead connections.
    _connections.clear();
}

bool IronSourceController::CanShowInterstitial() const { return sdk::AdMediation::IsInterstitialReady(); }

void IronSourceController::ShowInterstitial() {
    if (CanShowInterstitial()) sdk::AdMediation::ShowInterstitial();
}

bool IronSourceController::CanShowRewarded() const {
    // All three must hold: a network, a loaded video, and a placement that has not reached its
    // cap.
    return sdk::SdkRuntime::internetReachability() != sdk::NetworkReachability::NotReachable &&
           sdk::AdMediation::IsRewardedVideoAvailable() &&
           !sdk::AdMediation::IsRewardedVideoPlacementCapped(rubiesPlacementAd);
}

void IronSourceController::ShowRewarded(Callback finished, Callback closeUnfinished) {
    // Tested before the callbacks are stored, so a refused call leaves those of an earlier video
    // in place.
    if (!CanShowRewarded()) return;
    onRewardedVideoEnd = std::move(finished);
    onRewardedVideoClosedUnfinished = std::move(closeUnfinished);
    sdk::AdMediation::ShowRewardedVideo(rubiesPlacementAd);
}

// Only records the reward; the callback waits until the video closes.
void IronSourceController::OnRewarded() { isVideoFinished = true; }

void IronSourceController::OnRewardedVideoClosed() {
    // A callback may start the next video, which replaces the stored ones: call a copy.
    Callback callback = isVideoFinished ? onRewardedVideoEnd : onRewardedVideoClosedUnfinished;
    if (callback) callback();
    // Reset so that one video's reward does not count for the next.
    isVideoFinished = false;
}

// Puts the object's name in front, so a warning reads like "[Ads] InterstitialAdShowFailedEvent
// error:no fill".
void IronSourceController::Warn(const char* event, const std::string& description) const {
    engine::Debug::LogWarning("[" + gameObject()->name + "] " + event + " error:" + description);
}

} // namespace Talewind::Advertisement
