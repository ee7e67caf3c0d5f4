/*
 * Pairs a base date with the clock reading at which it was set and adds the seconds elapsed since
 * then.
 */
#include "app/MServerTime.h"

#include "engine/Time.h"

namespace Quorvane::Talewind {

MServerTime::MServerTime() : MServerTime([] { return double(engine::Time::realtimeSinceStartup()); }) {}

MServerTime::MServerTime(Clock clock) : _clock(std::move(clock)) {
    // Gives Time() a base before the first server report.
    SetTime(base::DateTime::UtcNow());
    SetBaseTime.Subscribe([this](const base::DateTime& time) { SetTime(time); }).AddTo(lifetimeDisposables);
}

void MServerTime::SetTime(base::DateTime time) {
    internetTime = time;
    _baseSetAt = _clock();
}

// A base of 12:00:00 set at reading 50 gives 12:00:30 at reading 80.
base::DateTime MServerTime::Time() const { return internetTime + base::TimeSpan::FromSeconds(_clock() - _baseSetAt); }

} // namespace Quorvane::Talewind
