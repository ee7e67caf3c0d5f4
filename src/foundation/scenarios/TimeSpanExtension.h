#pragma once
// Awaiting a time span: `co_await TimeSpanExtension::GetAwaiter(span)`. The flow goes on, in the frame loop, once the span
// of game time has passed (a one-shot timer on the frame clock).
#include "base/TimeSpan.h"
#include "engine/Task.h"

namespace Harrowby_::Fizzick::Extensions {

struct TimeSpanExtension {
    static engine::Task<void> GetAwaiter(base::TimeSpan span);
};

} // namespace Harrowby_::Fizzick::Extensions
