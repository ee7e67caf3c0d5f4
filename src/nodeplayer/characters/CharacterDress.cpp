/*
 * Makes a waking dress check `masterPose`: first that it is set, then that it is a scene object.
 */
#include "nodeplayer/characters/CharacterDress.h"

#include "engine/GameObject.h"
#include "foundation/utilities/Assert.h"

namespace Talewind::Game::Characters {

void CharacterDress::Awake() {
    ASSERT_IS_SET(gameObject()->name, masterPose);
    ASSERT_IS_SCENE_OBJECT(gameObject()->name, masterPose);
}

} // namespace Talewind::Game::Characters
