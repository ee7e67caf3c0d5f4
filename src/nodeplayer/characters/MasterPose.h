#pragma once
// Makes one rig follow another: every bone of this object's hierarchy that is joined to a bone of the
// master rig takes, in each fixed-rate physics step, the master bone's world position, world rotation
// and local scale. Bones are joined by name, from the master root down: a master bone whose name this
// hierarchy lacks is left out together with everything below it.
#include "engine/Component.h"
#include "engine/Transform.h"

#include <vector>

namespace Talewind::Utilities {

class MasterPose : public engine::Component {
public:
    struct Join {
        engine::ObjectRef<engine::Transform> bone;    // of the master rig
        engine::ObjectRef<engine::Transform> ownBone; // under this object, copying it
    };

    /// Root of the rig to follow: set in the template or by JoinBones.
    engine::ObjectRef<engine::Transform> masterBone;

    /// Follows the rig under `bone`: joins its bones anew and copies the pose at once.
    void JoinBones(engine::Transform* bone);
    /// The joined pairs, in the order they were found.
    const std::vector<Join>& joins() const { return _joins; }
    /// Copies the pose over the joins, in order (what each physics step does).
    void CopyPose();

protected:
    void Start() override;
    void FixedUpdate() override { CopyPose(); }

private:
    void Rebuild();
    void Visit(engine::Transform& bone, const std::vector<engine::Transform*>& own);

    std::vector<Join> _joins;
};

} // namespace Talewind::Utilities
