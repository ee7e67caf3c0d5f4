/*
 * Answers each time query from the device's UTC clock and gives SetBaseTime a subscriber that does
 * nothing.
 */
#include "app/MLocalTimeImpl.h"

namespace Quorvane::Talewind {

MLocalTimeImpl::MLocalTimeImpl() {
    SetBaseTime.Subscribe([](const base::DateTime&) {}).AddTo(lifetimeDisposables);
}

base::DateTime MLocalTimeImpl::Time() const { return base::DateTime::UtcNow(); }

} // namespace Quorvane::Talewind
