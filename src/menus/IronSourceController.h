#pragma once
// The ad adapter over the ad mediation SDK (platform/sdk/AdMediation.h). When its screen starts it
// turns on the SDK's client-side callbacks and starts the SDK with the content configuration's Android
// key for rewarded videos and interstitials, then loads the first interstitial. It listens to the SDK
// only while enabled: a video that closes while it is disabled reaches no callback.
//
// A rewarded video: the SDK's reward event marks the video finished; its close event then calls the
// stored `finished`, or `closeUnfinished` without the reward, and clears the mark. The callbacks stay
// until the next ShowRewarded replaces them. A closed interstitial loads the next one.
#include "engine/Event.h"
#include "menus/AdManager.h"

#include <string>
#include <vector>

namespace Talewind::Advertisement {

class IronSourceController : public AdController {
public:
    /// The rewarded-video placement.
    std::string rubiesPlacementAd = "FreeCrystals";
    Callback onRewardedVideoEnd;
    Callback onRewardedVideoClosedUnfinished;
    /// The SDK reported the reward for the video being shown.
    bool isVideoFinished = false;

    bool CanShowInterstitial() const override;
    void ShowInterstitial() override;
    /// The device reaches the internet, a video is loaded and the placement is not capped, in that order.
    bool CanShowRewarded() const override;
    void ShowRewarded(Callback finished, Callback closeUnfinished) override;

    /// Starts the SDK, logs its integration check and loads an interstitial.
    void Init();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    bool receivesUpdates() const override { return false; }

private:
    void OnRewarded();
    void OnRewardedVideoClosed();
    void Warn(const char* event, const std::string& description) const;

    std::vector<engine::EventConnection> _connections;
};

} // namespace Talewind::Advertisement
