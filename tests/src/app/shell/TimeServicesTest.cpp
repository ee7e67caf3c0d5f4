/*
 * Checks a server clock that adds the seconds passed on an injected clock to the last base date it
 * was given, and a local clock that is not moved by such a base.
 */
#include "app/MLocalTimeImpl.h"
#include "app/MServerTime.h"

#include "support/EngineTest.h"

#include <gtest/gtest.h>

using namespace Quorvane::Talewind;
using base::DateTime;
using base::TimeSpan;

namespace {

class TimeServicesTest : public testsupport::EngineTest {
protected:
    // The lambda below reads this member on each call, so a test moves time just by assigning it.
    double now = 100;  // seconds of the fake real-time clock
    MServerTime::Clock clock = [this] { return now; };
    const DateTime serverDate = DateTime(2026, 3, 1, 12, 0, 0);
};

TEST_F(TimeServicesTest, ServerTimeCountsFromTheMomentTheBaseWasSet) {
    MServerTime time(clock);
    // Ten seconds pass before the base is set. A count from construction would give 12:00:10 here
    // instead of 12:00:00.
    now = 110;
    time.SetBaseTime.Execute(serverDate);
    EXPECT_EQ(time.Time(), serverDate);
    now = 112.5;
    EXPECT_EQ(time.Time(), serverDate + TimeSpan::FromSeconds(2.5));
    time.SetBaseTime.Execute(serverDate + TimeSpan::FromSeconds(60));
    EXPECT_EQ(time.Time(), serverDate + TimeSpan::FromSeconds(60));
}

TEST_F(TimeServicesTest, ServerTimeFollowsTheDeviceClockUntilABaseArrives) {
    // The device is read somewhere between these two calls, so the result can only be bounded from
    // both sides.
    DateTime before = DateTime::UtcNow();
    MServerTime time(clock);
    DateTime after = DateTime::UtcNow();
    now += 30;
    EXPECT_GE(time.Time(), before + TimeSpan::FromSeconds(30));
    EXPECT_LE(time.Time(), after + TimeSpan::FromSeconds(30));
}

TEST_F(TimeServicesTest, DisposedServerTimeIgnoresNewBases) {
    MServerTime time(clock);
    time.SetBaseTime.Execute(serverDate);
    time.Dispose();
    // The fake clock stands still here, so taking this base would show as 13:00.
    time.SetBaseTime.Execute(serverDate + TimeSpan::FromSeconds(3600));
    EXPECT_EQ(time.Time(), serverDate);
}

TEST_F(TimeServicesTest, LocalTimeIgnoresTheServerBase) {
    MLocalTimeImpl time;
    time.SetBaseTime.Execute(serverDate);
    DateTime device = DateTime::UtcNow();
    EXPECT_GE(time.Time(), device);
    EXPECT_LT(time.Time(), device + TimeSpan::FromSeconds(3600));
}

} // namespace
