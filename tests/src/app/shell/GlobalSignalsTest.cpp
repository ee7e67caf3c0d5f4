/*
 * Runs the global signal list through a bus: every type is declared, subscribed to and fired once,
 * and one signal with nested data is checked for arriving whole.
 */
#include "app/GlobalSignals.h"

#include "di/SignalBus.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

using namespace Quorvane::Talewind;

namespace {

class GlobalSignalsTest : public testsupport::EngineTest {};

TEST_F(GlobalSignalsTest, EverySignalIsDistinctAndReachesItsSubscribers) {
    di::SignalBus bus;
    GlobalSignals::ForEach([&]<class T>() { bus.Declare<T>(); });  // a duplicate would throw
    int delivered = 0;
    std::vector<rx::Disposable> subs;
    GlobalSignals::ForEach([&]<class T>() { subs.push_back(bus.Subscribe<T>([&](const T&) { ++delivered; })); });
    GlobalSignals::ForEach([&]<class T>() { bus.Fire(T{}); });
    // One subscriber and one firing per type make the count equal to the length of the list, so
    // adding or removing a global signal changes this number.
    EXPECT_EQ(delivered, 30);
}

TEST_F(GlobalSignalsTest, SignalsCarryTheirFields) {
    di::SignalBus bus;
    GlobalSignals::ForEach([&]<class T>() { bus.Declare<T>(); });
    OnRewardedVideoFinishedSignal got;
    // The signal is copied out, so its fields can be checked after Fire has returned.
    auto sub = bus.Subscribe<OnRewardedVideoFinishedSignal>([&](const OnRewardedVideoFinishedSignal& s) { got = s; });
    bus.Fire(OnRewardedVideoFinishedSignal{MAds::RewardedVideoPlacements::FreeCrystals, RewardData{5, 1, {"hat"}}});
    EXPECT_EQ(got.Placement, MAds::RewardedVideoPlacements::FreeCrystals);
    EXPECT_EQ(got.Reward.crystalsCount, 5);
    EXPECT_EQ(got.Reward.items, std::vector<std::string>{"hat"});
}

} // namespace
