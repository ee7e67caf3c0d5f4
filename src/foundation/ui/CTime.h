#pragma once
// The time contract of the state-machine shell.
#include "base/DateTime.h"
#include "foundation/ui/DIContract.h"
#include "rx/ReactiveCommand.h"

namespace Quorvane::Talewind {

class CTime : public Common::DIContract {
public:
    /// In: the base date and time the implementation counts from.
    rx::ReactiveCommand<base::DateTime> SetBaseTime;

    /// The current date and time; this base gives its stored value, which nothing sets (the earliest
    /// representable date and time).
    virtual base::DateTime Time() const { return _time; }

private:
    base::DateTime _time{}; // ticks 0: 0001-01-01 00:00:00
};

} // namespace Quorvane::Talewind
