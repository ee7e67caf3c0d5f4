#pragma once
// Marks the root of a location template: the locations controller shows only templates that carry it.
#include "engine/Component.h"

namespace Quorvane::Talewind {

class LocationInfoComponent : public engine::Component {
protected:
    bool receivesUpdates() const override { return false; }
};

} // namespace Quorvane::Talewind
