/*
 * Holds a queue of delayed callbacks that Tick counts down and delivers in the Input phase; the
 * first After call hooks Tick in. It also answers for the device clock and network state, and
 * Reset returns the shared state and the services to their start.
 */
#include "sdk/SdkRuntime.h"

#include "sdk/AdMediation.h"
#include "sdk/AndroidNotificationCenter.h"
#include "sdk/AppsFlyer.h"
#include "sdk/DevToDev.h"
#include "sdk/DeveloperOptionsPanel.h"
#include "sdk/Facebook.h"
#include "sdk/PlayGames.h"
#include "sdk/SdkConfig.h"
#include "sdk/Store.h"
#include "sdk/VK.h"

#include "engine/Application.h"
#include "engine/Time.h"

#include <algorithm>
#include <vector>

namespace sdk {

namespace {

struct Pending {
    int id;
    double remaining;
    std::function<void()> callback;
};

struct Runtime {
    std::vector<Pending> pending;
    int nextId = 0;
    int hook = 0;
    base::TimeSpan clockOffset;
};

Runtime& R() {
    static Runtime runtime;
    return runtime;
}

void Tick() {
    Runtime& r = R();
    if (r.pending.empty()) return;
    double dt = engine::Time::unscaledDeltaTime();
    // Due ids are collected first because a callback may add or erase entries, which would break a
    // loop over the vector. Order is by position, not by time: 0.5 s queued before 0.1 s still
    // goes first when one long frame makes both due.
    std::vector<int> due;
    for (Pending& p : r.pending) {
        p.remaining -= dt;
        if (p.remaining <= 1e-9) due.push_back(p.id);
    }
    // Delivered in the order they were asked for; an answer may queue or cancel others.
    for (int id : due) {
        auto it = std::find_if(r.pending.begin(), r.pending.end(), [id](const Pending& p) { return p.id == id; });
        // An earlier callback in this frame cancelled the entry or reset the queue.
        if (it == r.pending.end()) continue;
        // Taken out of the queue before the call, so the callback no longer counts as pending and
        // may change the vector freely.
        auto callback = std::move(it->callback);
        r.pending.erase(it);
        callback();
    }
}

} // namespace

int SdkRuntime::After(double seconds, std::function<void()> callback) {
    Runtime& r = R();
    if (r.hook == 0) r.hook = engine::Application::AddPhaseHook(engine::FramePhase::Input, Tick);
    int id = ++r.nextId;
    // A negative delay is treated as 0.
    r.pending.push_back({id, std::max(0.0, seconds), std::move(callback)});
    return id;
}

void SdkRuntime::Cancel(int id) {
    std::erase_if(R().pending, [id](const Pending& p) { return p.id == id; });
}

size_t SdkRuntime::pendingCount() { return R().pending.size(); }

// The offset is added on each read, so the shifted clock keeps running.
base::DateTime SdkRuntime::Now() { return base::DateTime::Now() + R().clockOffset; }

base::DateTime SdkRuntime::UtcNow() { return base::DateTime::UtcNow() + R().clockOffset; }

void SdkRuntime::SetClockOffset(base::TimeSpan offset) { R().clockOffset = offset; }

NetworkReachability SdkRuntime::internetReachability() { return SdkSettings::Get().reachability; }

// nextId and hook are kept on purpose: an id from before the reset cannot match a later entry, and
// Tick is not hooked in a second time.
void SdkRuntime::Reset() {
    R().pending.clear();
    R().clockOffset = base::TimeSpan();
    SdkSettings::Reload();
    SdkConfig::Reload();
    AdMediation::Reset();
    AppsFlyer::Reset();
    DevToDev::Reset();
    Facebook::Reset();
    VK::Reset();
    PlayGamesPlatform::Reset();
    Store::Reset();
    AndroidNotificationCenter::Reset();
    DeveloperOptionsPanel::Reset();
}

} // namespace sdk
