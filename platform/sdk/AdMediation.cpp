/*
 * Plays the part of an ad network from one static State: requests are checked against it at once,
 * and their results arrive later through SdkRuntime::After. An accepted show passes from BeginShow
 * to OpenScreen and then to an AdScreen, which reports back through OnScreenEnded or OnScreenLost.
 * The `shown` field is the lock of that path: it is set on acceptance and has to be cleared again
 * before another ad can start. Rewarded availability is kept up by PollRewarded, which schedules
 * its own next run.
 */
#include "sdk/AdMediation.h"

#include "sdk/AdScreen.h"
#include "sdk/SdkFiles.h"
#include "sdk/SdkRuntime.h"

#include "engine/Debug.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <optional>

namespace sdk {

using nlohmann::json;

namespace {

constexpr const char* kWho = "Ads";

enum class Loading { Idle, Loading, Ready };
enum class Shown { None, Interstitial, Rewarded };

struct State {
    bool initialized = false;
    bool clientSideCallbacks = false;
    bool paused = false;
    bool interstitialUnit = false;
    bool rewardedUnit = false;
    Loading interstitial = Loading::Idle;
    bool rewardedAvailable = false;  // as last reported
    // Handle of the waiting PollRewarded call, kept so that OnScreenEnded can cancel it.
    int rewardedPoll = 0;
    // Set as soon as a show is accepted, a frame before `screen` exists; code that needs the
    // screen must test `screen` as well.
    Shown shown = Shown::None;
    std::string placement;
    int clicks = 0;
    engine::ObjectRef<AdScreen> screen;
    // Empty means the log has not been read yet, which differs from a map without shows.
    std::optional<std::map<std::string, std::vector<base::DateTime>>> rewardedShows;  // read once
    AdEvents events;
};

State& S() {
    static State state;
    return state;
}

const AdsSettings& Settings() { return SdkSettings::Get().ads; }

bool Reachable() { return SdkRuntime::internetReachability() != NetworkReachability::NotReachable; }

void Later(std::function<void()> fn) { SdkRuntime::After(0, std::move(fn)); }

// Takes the event as a member pointer, so it is looked up in the state at delivery; the error
// travels inside the task and needs nothing from the caller's stack.
void FailLater(engine::Event<const AdError&> AdEvents::*event, int32_t code, std::string description) {
    Later([event, error = AdError{code, std::move(description)}] { (S().events.*event).Invoke(error); });
}

// Show times of rewarded videos by placement, read from the impression log on first use. Lines of
// other units and lines without a readable time are passed over.
std::map<std::string, std::vector<base::DateTime>>& RewardedShows() {
    State& s = S();
    if (!s.rewardedShows) {
        s.rewardedShows.emplace();
        for (const json& line : SdkFiles::ReadLines(AdMediation::impressionsPath())) {
            base::DateTime time;
            if (line.value("unit", "") != "rewardedVideo" || !SdkFiles::TryParseTime(line.value("time", json()), time)) continue;
            (*s.rewardedShows)[line.value("placement", "")].push_back(time);
        }
    }
    return *s.rewardedShows;
}

void ReportRewardedAvailability(bool available) {
    State& s = S();
    if (s.rewardedAvailable == available) return;
    // Stored before the event goes out, so a listener that asks IsRewardedVideoAvailable gets the
    // new answer.
    s.rewardedAvailable = available;
    s.events.rewardedAvailabilityChanged.Invoke(available);
}

/// A video is on offer once the network has filled the unit: re-checked every load time.
void PollRewarded() {
    State& s = S();
    s.rewardedPoll = 0;
    if (!s.initialized || !s.rewardedUnit) return;
    // During a rewarded show the availability stays at the false that OpenScreen reported, however
    // often the poll runs.
    if (s.shown != Shown::Rewarded) ReportRewardedAvailability(Settings().rewardedAvailable && Reachable());
    // The lower bound keeps a load time of 0 from turning this into a check on every frame.
    s.rewardedPoll = SdkRuntime::After(std::max(0.1, Settings().loadSeconds), PollRewarded);
}

void RecordImpression(const char* unit, const std::string& placement, bool completed, int clicks) {
    base::DateTime now = SdkRuntime::UtcNow();
    SdkFiles::AppendLine(AdMediation::impressionsPath(),
                         {{"time", SdkFiles::TimeText(now)},
                          {"unit", unit},
                          {"placement", placement},
                          {"result", completed ? "completed" : "closedEarly"},
                          {"clicks", clicks}},
                         kWho);
    if (std::string_view(unit) == "rewardedVideo") RewardedShows()[placement].push_back(now);
}

void OpenScreen(Shown kind) {
    const AdsSettings& a = Settings();
    bool rewarded = kind == Shown::Rewarded;
    double seconds = rewarded ? a.rewardedSeconds : a.interstitialSeconds;
    AdShowOutcome outcome = rewarded ? a.rewardedShow : a.interstitialShow;
    // An early close comes at half the running time, so a 30 s ad closes at 15 s; a negative value
    // tells the screen never to do so.
    double closeEarlyAt = outcome == AdShowOutcome::ClosedEarly ? seconds / 2 : -1;
    // The screen is stored before the opening events, so a listener can already skip or click the
    // ad.
    S().screen = AdScreen::Show(rewarded ? "Rewarded video" : "Advertisement", seconds,
                                rewarded ? a.rewardedSkippable : a.interstitialSkippable, closeEarlyAt);
    if (rewarded) {
        S().events.rewardedOpened.Invoke();
        S().events.rewardedStarted.Invoke();
        ReportRewardedAvailability(false);
    } else {
        S().events.interstitialOpened.Invoke();
        S().events.interstitialShowSucceeded.Invoke();
    }
}

/// Starts a show that the checks allowed: opens the screen next frame, or fails or hangs as set.
void BeginShow(Shown kind, std::string placement) {
    State& s = S();
    bool rewarded = kind == Shown::Rewarded;
    AdShowOutcome outcome = rewarded ? Settings().rewardedShow : Settings().interstitialShow;
    auto showFailed = rewarded ? &AdEvents::rewardedShowFailed : &AdEvents::interstitialShowFailed;
    // Returns before `shown` is set, so a failed show does not block the next one.
    if (outcome == AdShowOutcome::ShowFailed) return FailLater(showFailed, AdMediation::kShowFailed, "Show failed");
    s.shown = kind;
    s.placement = std::move(placement);
    s.clicks = 0;
    // A hanging show keeps `shown` set without a screen that could end it, so further show
    // requests fail as already showing until Reset.
    if (outcome == AdShowOutcome::Hang) return;
    Later([kind] {
        // The state may have been reset during the wait; the screen opens only if this kind of
        // show is still pending.
        if (S().shown == kind) OpenScreen(kind);
    });
}

} // namespace

void AdMediation::SetClientSideCallbacks(bool enabled) { S().clientSideCallbacks = enabled; }

void AdMediation::Init(std::string_view appKey, const std::vector<AdUnit>& units) {
    State& s = S();
    if (s.initialized) {
        engine::Debug::LogWarning("[Ads] Init called again; ignored");
        return;
    }
    // `initialized` stays false here, so Init can be called again with a key.
    if (appKey.empty()) {
        engine::Debug::LogError("[Ads] no app key given; no ads are served");
        return;
    }
    s.initialized = true;
    s.interstitialUnit = std::find(units.begin(), units.end(), AdUnit::Interstitial) != units.end();
    s.rewardedUnit = std::find(units.begin(), units.end(), AdUnit::RewardedVideo) != units.end();
    // Rewarded videos are unavailable until this first poll, one load time after Init.
    if (s.rewardedUnit) s.rewardedPoll = SdkRuntime::After(Settings().loadSeconds, PollRewarded);
}

bool AdMediation::isInitialized() { return S().initialized; }

void AdMediation::ValidateIntegration() {
    const State& s = S();
    engine::Debug::Log(fmt::format("[Ads] integration: {}, app key {}, units:{}{}, client-side callbacks {}",
                                   s.initialized ? "started" : "not started", s.initialized ? "set" : "missing",
                                   s.rewardedUnit ? " RewardedVideo" : "", s.interstitialUnit ? " Interstitial" : "",
                                   s.clientSideCallbacks ? "on" : "off"));
}

void AdMediation::OnApplicationPause(bool paused) { S().paused = paused; }

bool AdMediation::isPaused() { return S().paused; }

// Moves the interstitial from Idle to Loading and, after the load time, to Ready or back to Idle.
// A call while one is loading or ready does nothing and raises no event.
void AdMediation::LoadInterstitial() {
    State& s = S();
    if (!s.initialized || !s.interstitialUnit) {
        return FailLater(&AdEvents::interstitialLoadFailed, kNotInitialised, "Interstitial unit not initialised");
    }
    if (s.interstitial != Loading::Idle) return;
    s.interstitial = Loading::Loading;
    // The outcome is fixed when the request is made. Being offline now means failure, even if the
    // settings ask for a hang.
    Outcome outcome = Reachable() ? Settings().interstitialLoad : Outcome::Failure;
    // The state stays at Loading, so later load requests are ignored too.
    if (outcome == Outcome::Hang) return;
    SdkRuntime::After(Settings().loadSeconds, [outcome] {
        State& st = S();
        // A Reset during the load leaves nothing to finish.
        if (st.interstitial != Loading::Loading) return;
        // The network is checked a second time, so a connection lost during the load also fails
        // it.
        if (outcome == Outcome::Success && Reachable()) {
            st.interstitial = Loading::Ready;
            st.events.interstitialReady.Invoke();
            return;
        }
        // Back to Idle before the event, so a listener can request the next load from inside it.
        st.interstitial = Loading::Idle;
        // The error tells the network state at the end of the load: a request made offline reports
        // no fill if the connection has come back by then.
        AdError error = Reachable() ? AdError{kNoFill, "No ads to show"} : AdError{kNoInternet, "Internet connection unavailable"};
        st.events.interstitialLoadFailed.Invoke(error);
    });
}

bool AdMediation::IsInterstitialReady() { return S().interstitial == Loading::Ready; }

void AdMediation::ShowInterstitial(std::string_view placement) {
    State& s = S();
    if (s.shown != Shown::None) return FailLater(&AdEvents::interstitialShowFailed, kShowFailed, "An ad is already showing");
    if (s.interstitial != Loading::Ready) return FailLater(&AdEvents::interstitialShowFailed, kNoFill, "No ads to show");
    // The loaded ad is used up here, even if BeginShow then fails; another show needs a new
    // LoadInterstitial.
    s.interstitial = Loading::Idle;
    BeginShow(Shown::Interstitial, std::string(placement));
}

bool AdMediation::IsRewardedVideoAvailable() { return S().rewardedAvailable; }

// A placement is capped if the settings list it outright, or if its shows within the last `hours`
// have reached `limit`. With a limit of 3 in 24 hours, the third show caps it until the oldest of
// the three is 24 hours old.
bool AdMediation::IsRewardedVideoPlacementCapped(std::string_view placement) {
    const AdsSettings& a = Settings();
    std::string name(placement);
    if (std::find(a.cappedPlacements.begin(), a.cappedPlacements.end(), name) != a.cappedPlacements.end()) return true;
    auto cap = a.placementCaps.find(name);
    if (cap == a.placementCaps.end()) return false;
    base::DateTime since = SdkRuntime::UtcNow().AddHours(-cap->second.hours);
    // A placement that was never shown gets an empty list here and counts as 0 shows.
    const auto& shows = RewardedShows()[name];
    auto recent = std::count_if(shows.begin(), shows.end(), [since](base::DateTime t) { return t > since; });
    return recent >= cap->second.limit;
}

void AdMediation::ShowRewardedVideo(std::string_view placement) {
    State& s = S();
    if (s.shown != Shown::None) return FailLater(&AdEvents::rewardedShowFailed, kShowFailed, "An ad is already showing");
    if (!s.rewardedAvailable) return FailLater(&AdEvents::rewardedShowFailed, kNoFill, "No ads to show");
    if (IsRewardedVideoPlacementCapped(placement)) {
        return FailLater(&AdEvents::rewardedShowFailed, kCapped, fmt::format("Placement {} is capped", placement));
    }
    BeginShow(Shown::Rewarded, std::string(placement));
}

AdEvents& AdMediation::events() { return S().events; }

bool AdMediation::isShowing() { return S().shown != Shown::None; }

void AdMediation::SkipShownAd() {
    if (AdScreen* screen = S().screen.Get()) screen->Skip();
}

void AdMediation::ClickShownAd() { OnScreenClicked(); }

void AdMediation::OnScreenClicked() {
    State& s = S();
    // Taps count only while a screen is up, not for a show that hangs or has yet to open.
    if (s.shown == Shown::None || !s.screen) return;
    ++s.clicks;
    // Clicks on a rewarded video go into the impression log but raise no event.
    if (s.shown == Shown::Interstitial) Later([] { S().events.interstitialClicked.Invoke(); });
}

void AdMediation::OnScreenEnded(bool completed) {
    State& s = S();
    Shown kind = s.shown;
    std::string placement = s.placement;
    // Kind and placement are copied and the lock is released before any event, so a listener of
    // the closing events can ask for the next show. If the state was reset meanwhile, the kind is
    // None and nothing is recorded or raised.
    s.shown = Shown::None;
    s.screen.Reset();
    if (kind == Shown::Interstitial) {
        RecordImpression("interstitial", placement, completed, s.clicks);
        s.events.interstitialClosed.Invoke();
    } else if (kind == Shown::Rewarded) {
        RecordImpression("rewardedVideo", placement, completed, s.clicks);
        if (completed) {
            s.events.rewardedEnded.Invoke();
            s.events.rewarded.Invoke(AdPlacement{placement, "Reward", 1});
        }
        s.events.rewardedClosed.Invoke();
        // The next video loads from now.
        SdkRuntime::Cancel(S().rewardedPoll);
        // Each poll schedules its successor, so without cancelling the waiting one first, two
        // chains of polls would run side by side.
        S().rewardedPoll = SdkRuntime::After(Settings().loadSeconds, PollRewarded);
    }
}

// The screen was destroyed before its ad ended: no impression is written and no closing event or
// reward is raised, but the next show is free to start.
void AdMediation::OnScreenLost() {
    State& s = S();
    s.shown = Shown::None;
    s.screen.Reset();
}

std::filesystem::path AdMediation::impressionsPath() { return SdkFiles::Path("ads/impressions.jsonl"); }

// The events are part of the state, so their listeners go as well.
void AdMediation::Reset() { S() = State{}; }

} // namespace sdk
