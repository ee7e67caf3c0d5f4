#pragma once
// What the stand-ins share at run time: delayed answers on the frame loop, the device clock and the
// network state.
//
// Answers of the stand-ins never arrive inside the call that asked for them: they are queued and
// delivered on the main thread in the Input phase of a later frame, once the given time has passed on
// the step clock (unscaled frame time), as a phone SDK delivers its callbacks on the main thread.
#include "sdk/SdkSettings.h"

#include "base/DateTime.h"
#include "base/TimeSpan.h"

#include <functional>

namespace sdk {

class SdkRuntime {
public:
    /// Runs `callback` in the Input phase of the first frame by which `seconds` of step time have
    /// passed (0: the next frame). Returns an id for Cancel.
    static int After(double seconds, std::function<void()> callback);
    static void Cancel(int id);
    /// Answers waiting to be delivered.
    static size_t pendingCount();

    /// The device's local time: the machine's, moved by the offset tests set.
    static base::DateTime Now();
    static base::DateTime UtcNow();
    static void SetClockOffset(base::TimeSpan offset);

    /// The device's internet reachability (from the settings).
    static NetworkReachability internetReachability();

    /// Every stand-in back to its first state: pending answers dropped, settings and configuration
    /// read again, clock offset cleared, in-memory state of each service forgotten (files stay).
    /// For tests and for a simulated restart of the process.
    static void Reset();
};

} // namespace sdk
