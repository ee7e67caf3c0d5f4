/*
 * Turns a time span into an awaitable task by passing its total seconds to a timer.
 */
#include "foundation/scenarios/TimeSpanExtension.h"

#include "rx/Observable.h"
#include "rx/Timers.h"

namespace Harrowby_::Fizzick::Extensions {

engine::Task<void> TimeSpanExtension::GetAwaiter(base::TimeSpan span) {
    co_await rx::Timer(span.TotalSeconds());
}

} // namespace Harrowby_::Fizzick::Extensions
