#pragma once
// Time counted forward from the last date the profile server reported (until then, from the device's
// UTC time at construction), by the real time passed since that base was set.
#include "di/DiContainer.h"
#include "foundation/ui/CTime.h"
#include "rx/Disposable.h"

#include <functional>

namespace Quorvane::Talewind {

class MServerTime : public CTime, public di::IDisposable {
public:
    /// Seconds of real time since some fixed moment.
    using Clock = std::function<double()>;

    /// Counts by the engine's real time since start-up.
    MServerTime();
    explicit MServerTime(Clock clock);

    base::DateTime Time() const override;
    /// Replaces the base; subscribed to SetBaseTime.
    void SetTime(base::DateTime time);
    void Dispose() override { lifetimeDisposables.Clear(); }

private:
    Clock _clock;
    base::DateTime internetTime;
    double _baseSetAt = 0;  // clock reading when internetTime was set
    rx::CompositeDisposable lifetimeDisposables;
};

} // namespace Quorvane::Talewind
