#pragma once
// Time by the device clock; the base time the server reports is ignored.
#include "di/DiContainer.h"
#include "foundation/ui/CTime.h"
#include "rx/Disposable.h"

namespace Quorvane::Talewind {

class MLocalTimeImpl : public CTime, public di::IDisposable {
public:
    MLocalTimeImpl();
    /// The device's current UTC date and time.
    base::DateTime Time() const override;
    void Dispose() override { lifetimeDisposables.Clear(); }

private:
    rx::CompositeDisposable lifetimeDisposables;
};

} // namespace Quorvane::Talewind
