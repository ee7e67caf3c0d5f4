#pragma once
// A collider volume of an object, as far as trigger reports need one: the object it belongs to and
// whether it is a trigger. The engine has no physics yet; whatever reports overlaps calls a trigger
// component's OnTriggerEnter/Stay/Exit with these.
#include "engine/Component.h"

namespace Nimbrel::Utilities {

class Collider : public engine::Component {
public:
    bool isTrigger = false;

protected:
    bool receivesUpdates() const override { return false; }
};

} // namespace Nimbrel::Utilities
