#pragma once
// The dressing room as the stage sees it: it takes the figure it shows from the character that
// carries the wardrobe marker.
#include "engine/Component.h"

namespace Quorvane::Talewind {

class WardrobeCharacterInfoComponent;

class DressingRoomController : public engine::Component {
public:
    /// The figure the dressing room shows from now on (an object of the stage, not owned).
    virtual void SetPrefab(WardrobeCharacterInfoComponent* prefab) = 0;
};

} // namespace Quorvane::Talewind
